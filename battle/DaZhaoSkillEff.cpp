/*
 * Plays the ultimate cut-in with a single band. PlayDaZhaoSkill adds the decorative effect, shows
 * and fills the band, then subscribes to the dispatcher found below it. The dispatcher's end event
 * leads through OnFxEndAction to End, which closes the view and invokes the listeners.
 */
#include "battle/DaZhaoSkillEff.h"

#include "battle/DaZhaoSkillEff1_1.h"
#include "engine/ui/UIBinder.h"
#include "hero/model/SkillData.h"
#include "ui/UIMgr.h"
#include "ui/effect/FxEventDispatcher.h"

namespace Zel::Battle::View {

void DaZhaoSkillEff::Awake() {
    Engine::SceneObject* root = gameObject();
    if (!daZhaoSkillEff1_1)
        daZhaoSkillEff1_1 = Engine::UIBinder(root).TryGet<DaZhaoSkillEff1_1>("daZhaoSkillEff1_1");
    if (effectRoots.empty())
        if (Engine::SceneObject* roots = root->Find("effectRoots"))
            for (int i = 0; i < roots->childCount(); ++i) effectRoots.emplace_back(roots->GetChild(i));
}

void DaZhaoSkillEff::OnDestroy() {
    // A dispatcher already destroyed or released reads as null and needs no removal.
    if (UI::FxEventDispatcher* d = _dispatcher.get())
        d->onFxEndAction.Remove(this, &DaZhaoSkillEff::OnFxEndAction);
}

void DaZhaoSkillEff::PlayDaZhaoSkill(const Hero::Model::SkillData* daZhaoSkillData, uint32_t heroID) {
    DaZhaoSkillEff1_1* band = daZhaoSkillEff1_1.get();
    // A missing band is handled like missing skill data, since no animation could then raise the
    // end event.
    if (!daZhaoSkillData || !band) {
        End();
        return;
    }
    // The decoration is optional: without a root or the UI manager the band still plays.
    if (!effectRoots.empty() && effectRoots.front())
        if (auto* ui = UI::UIMgr::instance)
            ui->AddEffect(effectRoots.front().get(), DECORATIVE_EFFECT, gameObject(), true);
    band->gameObject()->SetActive(true);
    band->PlayDaZhaoSkill(daZhaoSkillData, heroID);
    UI::FxEventDispatcher* dispatcher =
        band->gameObject()->GetComponentInChildren<UI::FxEventDispatcher>(true);
    _dispatcher = dispatcher;
    if (dispatcher)
        dispatcher->onFxEndAction.Add(this, &DaZhaoSkillEff::OnFxEndAction);
}

void DaZhaoSkillEff::OnFxEndAction(UI::FxEventDispatcher* dispatcher) {
    if (dispatcher)
        dispatcher->onFxEndAction.Remove(this, &DaZhaoSkillEff::OnFxEndAction);
    // Cleared so that OnDestroy has nothing left to unsubscribe.
    _dispatcher.reset();
    End();
}

void DaZhaoSkillEff::End() {
    // Closing outside a frame destroys the view at once: its listeners are taken first.
    Engine::Event<> end = onEndAction;
    if (auto* ui = UI::UIMgr::instance)
        ui->Close(PATH);
    // Runs on the local copy, as the member may have gone with the view.
    end.Invoke();
}

}  // namespace Zel::Battle::View
