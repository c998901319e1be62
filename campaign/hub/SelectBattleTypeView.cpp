#include "campaign/hub/SelectBattleTypeView.h"

#include <algorithm>
#include <string>

#include "campaign/formation/MapProxy.h"
#include "campaign/hub/BattleTypeTemplate.h"
#include "campaign/map/MapProxy.h"
#include "engine/SceneObject.h"
#include "game/EMapSubType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

using Game::FunctionType;

void SelectBattleTypeView::RegisterDelegates() {
    // The other modes' models raise their own refreshes once they exist; the formation and the player state
    // already do.
    if (Map::Model::MapProxy* proxy = Map::Model::MapProxy::instance) {
        proxy->DailyRefreshHandler.Add(this, &SelectBattleTypeView::ResetGodChallengeReminder);
        m_hooked = true;
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->refreshPurchaseTimesDelegate.Add(this, &SelectBattleTypeView::ResetGodChallengeReminder);
}

void SelectBattleTypeView::UnregisterDelegates() {
    if (m_hooked)
        if (Map::Model::MapProxy* proxy = Map::Model::MapProxy::instance)
            proxy->DailyRefreshHandler.Remove(this, &SelectBattleTypeView::ResetGodChallengeReminder);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->refreshPurchaseTimesDelegate.Remove(this, &SelectBattleTypeView::ResetGodChallengeReminder);
}

void SelectBattleTypeView::InitFixedObjects() {
    battleTypes.clear();
    if (Engine::SceneObject* cards = gameObject()->Find("core/cards"))
        for (const auto& child : cards->children())
            if (auto* card = child->GetComponent<BattleTypeTemplate>()) battleTypes.emplace_back(card);
    const std::vector<uint32_t>& modes = Game::GameData::GetGameData().selectBattleTypeMode;
    for (size_t i = 0; i < battleTypes.size(); ++i) {
        BattleTypeTemplate* card = battleTypes[i].get();
        if (!card) continue;
        // A setting shorter than the layout leaves the remaining cards empty rather than reading past it.
        card->enmType = i < modes.size() ? static_cast<FunctionType>(modes[i]) : FunctionType::Null;
    }
    RegisterMessage("ClickCard", [this](const Engine::MessageArg& arg) {
        if (const int* index = std::get_if<int>(&arg); index && *index >= 0 &&
                                                       *index < static_cast<int>(battleTypes.size()))
            if (BattleTypeTemplate* card = battleTypes[*index].get()) ClickFunction(card->enmType);
    });
}

void SelectBattleTypeView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::FullScreenView);
    ResetTreasureChapterChestReminder();
    ResetHasExploitRewardToReceiveReminder();
    ResetCrossServerFightReminder();
    ResetServerTeamWarReminder();
    const auto& modes = Game::GameData::GetGameData().selectBattleTypeMode;
    if (std::find(modes.begin(), modes.end(), 109u) != modes.end()) ResetUnchartedReminder();
    ResetArenaShopReminder();
    ResetGodChallengeReminder();
    ResetTerritoryReminder();
}

BattleTypeTemplate* SelectBattleTypeView::GetButtonByFunc(FunctionType func) const {
    for (const auto& ref : battleTypes)
        if (BattleTypeTemplate* card = ref.get(); card && card->enmType == func) return card;
    return nullptr;
}

void SelectBattleTypeView::SetReminder(FunctionType func, bool waiting) {
    BattleTypeTemplate* card = GetButtonByFunc(func);
    if (!card) return;
    Game::GameProxy* game = Game::GameProxy::Instance();
    card->ShowReminder(game && game->FunctionIsOpen(func, false) && waiting);
}

// Until the treasure, world-boss, cross-server, uncharted, shop, arena and territory models exist nothing waits
// in those modes; their cards keep the dot off.
void SelectBattleTypeView::ResetTreasureChapterChestReminder() { SetReminder(FunctionType::Treasure, false); }
void SelectBattleTypeView::ResetHasExploitRewardToReceiveReminder() { SetReminder(FunctionType::RebelArmy, false); }
void SelectBattleTypeView::ResetCrossServerFightReminder() {
    if (BattleTypeTemplate* card = GetButtonByFunc(FunctionType::ServerWar)) card->ShowReminder(false);
}
void SelectBattleTypeView::ResetServerTeamWarReminder() { SetReminder(FunctionType::ServerTeamWar, false); }
void SelectBattleTypeView::ResetUnchartedReminder() { SetReminder(FunctionType::Uncharted, false); }
void SelectBattleTypeView::ResetArenaShopReminder() { SetReminder(FunctionType::Arena, false); }
void SelectBattleTypeView::ResetTerritoryReminder(uint32_t) { SetReminder(FunctionType::Territory, false); }

void SelectBattleTypeView::ResetGodChallengeReminder() {
    uint32_t remain = 0, total = 0;
    bool show = false;
    if (const MapNew::Model::MapProxy* campaign = MapNew::Model::MapProxy::Instance())
        campaign->CalTotalRemainTimes(Game::EMapSubType::GodChallenge, remain, total, show);
    SetReminder(FunctionType::DailyCopymap, remain != 0);
}

void SelectBattleTypeView::ClickFunction(FunctionType func) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !game->FunctionIsOpen(func, true)) return;
    if (func != FunctionType::NormalCopymap)
        if (Game::GameController* controller = Game::GameController::Instance())
            controller->ShouldBlockMainUIGuideChecking = false;
    whenExitLoadHome = func != FunctionType::Plant;
    game->OpenFunctionWindow(func, 0);
}

void SelectBattleTypeView::RealClose() {
    if (Game::GameController* controller = Game::GameController::Instance()) {
        controller->ShouldBlockMainUIGuideChecking = false;
        controller->IsGuidingToBattle = false;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance()) ui->Close(PREFAB_PATH);
}

void SelectBattleTypeView::OnDestroy() {
    BaseView::OnDestroy();
    Game::GameController* controller = Game::GameController::Instance();
    if (whenExitLoadHome && controller && !controller->WaitingEnterBattle()) controller->LoadHome();
}

}  // namespace Zel::MapNew::View
