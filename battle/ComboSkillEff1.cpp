/*
 * Runs the combination cut-in from start to close. A list of one or two combinations picks the
 * band, which is shown and filled while the other is hidden; the view then waits for the end event
 * of that band's animation. That event, or a list no bound band can take, leads to End, which
 * closes the view and tells the listeners of onEndAction. Awake has to bind the bands before
 * PlayComboSkill is called.
 */
#include "battle/ComboSkillEff1.h"

#include "battle/ComboSkillEff1_1.h"
#include "battle/ComboSkillEff1_2.h"
#include "battle/ComboSkillInfo.h"
#include "engine/ui/UIBinder.h"
#include "ui/UIMgr.h"
#include "ui/effect/FxEventDispatcher.h"

namespace Zel::Battle::View {

void ComboSkillEff1::Awake() {
    Engine::SceneObject* root = gameObject();
    // References that are already set are kept; the lookups by name fill the gaps.
    if (!comboSkillEff1_1)
        comboSkillEff1_1 = Engine::UIBinder(root).TryGet<ComboSkillEff1_1>("comboSkillEff1_1");
    if (!comboSkillEff1_2)
        comboSkillEff1_2 = Engine::UIBinder(root).TryGet<ComboSkillEff1_2>("comboSkillEff1_2");
    if (effectRoots.empty())
        if (Engine::SceneObject* roots = root->Find("effectRoots"))
            for (int i = 0; i < roots->childCount(); ++i) effectRoots.emplace_back(roots->GetChild(i));
}

void ComboSkillEff1::OnDestroy() {
    if (UI::FxEventDispatcher* d = _dispatcher.get())
        d->onFxEndAction.Remove(this, &ComboSkillEff1::OnFxEndAction);
}

void ComboSkillEff1::Effect(size_t root) {
    // An index past the bound roots is skipped, so a layout with fewer roots just shows fewer
    // effects.
    if (root < effectRoots.size() && effectRoots[root])
        if (auto* ui = UI::UIMgr::instance)
            ui->AddEffect(effectRoots[root].get(), DECORATIVE_EFFECT, gameObject(), true);
}

void ComboSkillEff1::Listen(Engine::SceneObject* band) {
    UI::FxEventDispatcher* dispatcher =
        band ? band->GetComponentInChildren<UI::FxEventDispatcher>(true) : nullptr;
    _dispatcher = dispatcher;
    if (dispatcher)
        dispatcher->onFxEndAction.Add(this, &ComboSkillEff1::OnFxEndAction);
}

void ComboSkillEff1::PlayComboSkill(const ComboList& list) {
    // The copy shares ownership of the infos, so they live at least as long as this view holds the
    // list.
    _cacheComboSkillInfoList = list;
    ComboSkillEff1_1* one = comboSkillEff1_1.get();
    ComboSkillEff1_2* two = comboSkillEff1_2.get();
    if (list.size() == 1 && one) {
        Effect(0);
        if (two)
            two->gameObject()->SetActive(false);
        one->gameObject()->SetActive(true);
        one->PlayComboSkill(list.front());
        Listen(one->gameObject());
        return;
    }
    if (list.size() == 2 && two) {
        // Root 0 belongs to the single band, roots 1 and 2 to the pair.
        Effect(1);
        Effect(2);
        if (one)
            one->gameObject()->SetActive(false);
        two->gameObject()->SetActive(true);
        two->PlayComboSkill(list[0], list[1]);
        Listen(two->gameObject());
        return;
    }
    End();
}

void ComboSkillEff1::OnFxEndAction(UI::FxEventDispatcher* dispatcher) {
    // Unsubscribing before End keeps a second end event of the same dispatcher from closing the
    // view twice.
    if (dispatcher)
        dispatcher->onFxEndAction.Remove(this, &ComboSkillEff1::OnFxEndAction);
    _dispatcher.reset();
    End();
}

void ComboSkillEff1::End() {
    // Closing outside a frame destroys the view at once: its listeners are taken first.
    Engine::Event<> end = onEndAction;
    // Members are off limits from here on, as this object may be gone once Close returns.
    if (auto* ui = UI::UIMgr::instance)
        ui->Close(PATH);
    end.Invoke();
}

}  // namespace Zel::Battle::View
