/*
 * Lets the player pick one of the camp's elite heroes and asks the controller for it. Setup
 * collects the numbered choices from the layout and puts an icon from the proxy's
 * eliteHeroDataList on each; a toggle then records its position in m_chooseIndex, and confirming
 * looks that position up in the same list. Toggles, heads and heroes are matched by position
 * alone, so their order has to agree.
 */
#include "economy/lottery/LotteryAstrologyRewardView.h"

#include "economy/lottery/LotteryController.h"
#include "economy/lottery/LotteryProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "hero/model/HeroData.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Lottery::View::Astrology {

using GameBase::Language::Language;
using Model::LotteryProxy;

void LotteryAstrologyRewardView::InitFixedObjects() {
    Engine::UIBinder parts(gameObject());
    labelTitle = parts.TryGet<Engine::UILabel>("core/title");
    labelDesc = parts.TryGet<Engine::UILabel>("core/desc");
    labelConfirm = parts.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    // The layout decides how many choices there are: hero0, hero1 and so on until a name is
    // missing, so a gap in the numbering ends the search.
    for (int i = 0;; ++i) {
        Engine::SceneObject* choice = gameObject()->Find("core/heroes/hero" + std::to_string(i));
        if (!choice)
            break;
        if (auto* toggle = choice->GetComponent<Engine::UIToggle>()) {
            // A choice without a UIToggle adds no entry here but still adds a head, so every
            // choice needs one for the positions to match.
            m_listToggle.emplace_back(toggle);
            toggle->onChange.Add(this, &LotteryAstrologyRewardView::ClickToggle);
        }
        // A missing head is stored as null to keep its place; the icon loop skips it.
        transformHeads.emplace_back(choice->Find("head"));
    }
    RegisterMessage("ClickConfirmHandler", [this](const Engine::MessageArg&) { ClickConfirmHandler(); });
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
    if (labelTitle)
        labelTitle->text(Language::GetLanguageById(WordTitle));
    if (labelDesc)
        labelDesc->text(Language::GetLanguageById(WordDesc));
    if (labelConfirm)
        labelConfirm->text(Language::GetLanguageById(WordConfirm));
    if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
        // All the toggles get the same group number, which makes them exclude one another.
        const int32_t group = ui->ToggleGroupIndex();
        for (auto& toggle : m_listToggle)
            if (toggle)
                toggle->group = group;
    }
    // Until a toggle reports a change, confirming asks for the first hero.
    m_chooseIndex = 0;
    const LotteryProxy* p = LotteryProxy::Instance();
    for (size_t i = 0; i < transformHeads.size(); ++i) {
        Engine::SceneObject* head = transformHeads[i].get();
        if (!head)
            continue;
        // Clearing comes before the hero check, so an anchor that gets no hero is emptied too.
        UI::TransformUtil::ClearChildren(head, true);
        // A camp with fewer elite heroes than anchors leaves the rest empty.
        if (!p || i >= p->eliteHeroDataList.size() || !p->eliteHeroDataList[i])
            continue;
        UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(head, true);
        if (!icon)
            continue;
        icon->gameObject()->localPosition({0, 0, 0});
        icon->gameObject()->localScale({1, 1, 1});
        icon->isShowTip = false;
        // The choice is the toggle's: the icon takes no touch of its own.
        icon->isEnabledCollider = false;
        icon->isShowName = true;
        icon->equipNewRes.isSwitch = true;
        icon->GameResData(Game::GameResData(Game::EGameResType::HERO, p->eliteHeroDataList[i]->id, 1));
    }
}

void LotteryAstrologyRewardView::OnStartProc() {
    // Animates the core node if there is one, otherwise the whole window.
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
}

void LotteryAstrologyRewardView::ClickToggle(Engine::UIToggle* toggle) {
    // A toggle that was switched off is ignored, so the choice comes from the one switched on, in
    // whichever order the two report.
    if (!toggle || !toggle->value())
        return;
    for (size_t i = 0; i < m_listToggle.size(); ++i)
        if (m_listToggle[i].get() == toggle)
            m_chooseIndex = static_cast<int32_t>(i);
}

void LotteryAstrologyRewardView::ClickConfirmHandler() {
    const LotteryProxy* p = LotteryProxy::Instance();
    auto* c = Controller::LotteryController::Instance();
    // The cast turns a negative index into a huge number, so the single range check below covers
    // both ends.
    const size_t i = static_cast<size_t>(m_chooseIndex);
    if (!p || !c || i >= p->eliteHeroDataList.size() || !p->eliteHeroDataList[i])
        return;
    // The window isn't closed here; this only passes the hero's id on.
    c->CanGetRewardHero(p->eliteHeroDataList[i]->id);
}

void LotteryAstrologyRewardView::ClickCloseHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Lottery::View::Astrology
