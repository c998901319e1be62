/*
 * Opens and fills the screens of one battle in step with its events. Start opens the HUD, notes
 * the player's level and experience and subscribes to the proxy's end and reward events. BattleEnd
 * then opens the result view with the noted values, and Fill writes the outcome into it, either at
 * once for a duel or when the rewards are set. RegisterBattleViews makes the component classes
 * known by registering them.
 */
#include "battle/BattleScreens.h"

#include "battle/BattleNewHeroView.h"
#include "battle/BattlePassView.h"
#include "battle/BattleProxy.h"
#include "battle/BattleResultView.h"
#include "battle/BattleScreenLinks.h"
#include "battle/BattleSoldierItem.h"
#include "battle/BattleView.h"
#include "battle/SoldierHeadView.h"
#include "engine/ComponentRegistry.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "ui/UIMgr.h"
#include "ui/widgets/NationalSpriteTemp.h"

using GameBase::MDebug;

namespace Zel::Battle::View {

namespace {
Model::BattleProxy* Battle() {
    return Model::BattleProxy::instance;
}

uint32_t PlayerRes(Game::EBaseResType type) {
    Game::GameProxy* gp = Game::GameProxy::Instance();
    // Gives 0 when there is no game proxy or it has no player info yet.
    return gp && gp->playerInfo() ? gp->GetBaseRes(type) : 0;
}
}  // namespace

void BattleScreens::Start() {
    Model::BattleProxy* b = Battle();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // Returning here leaves _subscribed false, so OnDestroy has nothing to undo.
    if (!b || !ui) {
        MDebug::LogWarning(
            "BattleScreens: no battle or no view manager; the battle runs without its screens");
        return;
    }
    // Before the battle's opening frame ends, so the HUD hears the battle start.
    const auto& info = b->BattleStartInfo();
    // A battle without start info still gets the HUD; only a known team raid goes without it.
    if (!info || info->eMapSubType != Game::EMapSubType::Team)
        ui->Open<BattleView>(BattleView::PrefabPath, UI::EUILayer::MainUI);
    // Read now and kept until the end, so the result view receives the values from before the
    // battle.
    _cachedLevel = PlayerRes(Game::EBaseResType::Level);
    _cachedExp = PlayerRes(Game::EBaseResType::Exp);
    b->battleEndHandler.Add(this, &BattleScreens::BattleEnd);
    b->rewardGameResDataListSetHandler.Add(this, &BattleScreens::RewardsSet);
    _subscribed = true;
}

void BattleScreens::OnDestroy() {
    // The proxy may already be gone at teardown; its handlers are touched only if it exists and
    // Start subscribed to it.
    if (Model::BattleProxy* b = Battle(); b && _subscribed) {
        b->battleEndHandler.RemoveAll(this);
        b->rewardGameResDataListSetHandler.RemoveAll(this);
    }
}

void BattleScreens::BattleEnd(Model::EBattleEndType, uint8_t) {
    Model::BattleProxy* b = Battle();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!b || !ui || !b->BattleStartInfo())
        return;
    const Game::EMapSubType type = b->BattleStartInfo()->eMapSubType;
    // Comes before the early returns below, so the hook also runs for battles that show no result
    // view.
    if (closeBattleView)
        closeBattleView(type);
    if (type == Game::EMapSubType::Team || b->IsFirstNewHandBattle() ||
        BattleScreenLinks::Get().IsFirstTutorialBattle())
        return;
    // The end fires again after a reconnection: the view already open is kept as it is.
    if (ui->IsOpening(BattleResultView::PrefabPath))
        return;
    BattleResultView* view = ui->Open<BattleResultView>(BattleResultView::PrefabPath, UI::EUILayer::MainUI);
    if (!view)
        return;
    // Set before InitUI, so the view already has the starting level and experience when it builds
    // itself.
    view->cachedLevel = _cachedLevel;
    view->cachedExp = _cachedExp;
    view->InitUI();
    if (type == Game::EMapSubType::PK)
        Fill();
}

void BattleScreens::RewardsSet() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // Rewards set while no result view is open, as in a team raid, fill nothing.
    if (ui && ui->IsOpening(BattleResultView::PrefabPath))
        Fill();
}

void BattleScreens::Fill() {
    Model::BattleProxy* b = Battle();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    BattleResultView* view = ui ? ui->Get<BattleResultView>(BattleResultView::PrefabPath) : nullptr;
    if (!b || !view)
        return;
    // The stars are read from the proxy at this moment, so a later call shows newer values. The
    // end type passed is None on both paths.
    view->SetBattleResult(Model::EBattleEndType::None, b->StarNum(), b->StarLoseIndex(),
                          b->BattleStartInfo());
}

void RegisterBattleViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<BattleScreens>();
    ComponentRegistry::Register<BattleView>();
    ComponentRegistry::Register<BattleSoldierItem>();
    ComponentRegistry::Register<BattleResultView>();
    ComponentRegistry::Register<SoldierHeadView>();
    ComponentRegistry::Register<FlyTextEnd>();
    ComponentRegistry::Register<FlyTextPools>();
    ComponentRegistry::Register<BattleNewHeroView>();
    ComponentRegistry::Register<BattlePassView>();
    // The head view's country mark, for worlds that build head views without the common widgets.
    ComponentRegistry::Register<PlayerInfoMsg::View::NationalSpriteTemp>();
}

}  // namespace Zel::Battle::View
