/*
 * Fills the battle-mode hub and keeps the reminder dots on its cards current. InitFixedObjects
 * collects the cards from the layout and gives each a mode from the global setting; from then on
 * cards are looked up by mode, not by position. The Reset... methods read the reminder feed or the
 * campaign model, and almost all pass the answer through SetReminder. They run once when the view
 * starts and again on the events joined in RegisterDelegates. A click goes through ClickFunction,
 * which opens the mode and records whether OnDestroy should load the home scene.
 */
#include "campaign/hub/SelectBattleTypeView.h"

#include <algorithm>
#include <string>

#include "campaign/hub/BattleTypeTemplate.h"
#include "campaign/map/MapProxy.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/SceneObject.h"
#include "game/EMapSubType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

namespace R = Zel::UI::Reminder;

using Game::FunctionType;

namespace {
UI::ReminderFeed& Feed() {
    return UI::ReminderFeed::Get();
}
}  // namespace

void SelectBattleTypeView::RegisterDelegates() {
    // The modes' models answer through the reminder feed, but the cards redraw only on the events below (the
    // features join the modes' own).
    if (Map::Model::MapProxy* proxy = Map::Model::MapProxy::instance) {
        // The daily refresh and the purchase event share one handler, because both can change the
        // remaining attempts that the dot is computed from.
        proxy->DailyRefreshHandler.Add(this, &SelectBattleTypeView::ResetGodChallengeReminder);
        // Covers the MapProxy subscription only. The other two are removed without a flag.
        m_hooked = true;
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->refreshPurchaseTimesDelegate.Add(this, &SelectBattleTypeView::ResetGodChallengeReminder);
    // The hook may be unset, and calling an empty std::function throws, hence the test here and in
    // UnregisterDelegates.
    if (followFeatureEvents)
        followFeatureEvents(*this, true);
}

void SelectBattleTypeView::UnregisterDelegates() {
    if (m_hooked)
        if (Map::Model::MapProxy* proxy = Map::Model::MapProxy::instance)
            proxy->DailyRefreshHandler.Remove(this, &SelectBattleTypeView::ResetGodChallengeReminder);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->refreshPurchaseTimesDelegate.Remove(this, &SelectBattleTypeView::ResetGodChallengeReminder);
    if (followFeatureEvents)
        followFeatureEvents(*this, false);
}

void SelectBattleTypeView::InitFixedObjects() {
    // Starting from an empty list keeps a second run from adding every card twice, which would
    // shift the pairing with the modes.
    battleTypes.clear();
    // Children without a BattleTypeTemplate are skipped and take no index. If the first and third
    // child are cards and the second isn't, they become cards 0 and 1 and get modes[0] and
    // modes[1].
    if (Engine::SceneObject* cards = gameObject()->Find("core/cards"))
        for (const auto& child : cards->children())
            if (auto* card = child->GetComponent<BattleTypeTemplate>())
                battleTypes.emplace_back(card);
    const std::vector<uint32_t>& modes = Game::GameData::GetGameData().selectBattleTypeMode;
    for (size_t i = 0; i < battleTypes.size(); ++i) {
        BattleTypeTemplate* card = battleTypes[i].get();
        if (!card)
            continue;
        // A setting shorter than the layout leaves the remaining cards empty rather than reading past it.
        card->enmType = i < modes.size() ? static_cast<FunctionType>(modes[i]) : FunctionType::Null;
    }
    // The message carries the card's position in battleTypes. An argument that isn't an int, or
    // one out of range, is ignored: with six cards 0 to 5 are accepted, while -1 and 6 do nothing.
    RegisterMessage("ClickCard", [this](const Engine::MessageArg& arg) {
        if (const int* index = std::get_if<int>(&arg);
            index && *index >= 0 && *index < static_cast<int>(battleTypes.size()))
            if (BattleTypeTemplate* card = battleTypes[*index].get())
                ClickFunction(card->enmType);
    });
}

void SelectBattleTypeView::OnStartProc() {
    // The whole view is animated when the layout has no core node.
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::FullScreenView);
    ResetTreasureChapterChestReminder();
    ResetHasExploitRewardToReceiveReminder();
    ResetCrossServerFightReminder();
    ResetServerTeamWarReminder();
    const auto& modes = Game::GameData::GetGameData().selectBattleTypeMode;
    // This refresh runs only if the setting lists 109. The others need no such test, since they do
    // nothing when their mode has no card.
    if (std::find(modes.begin(), modes.end(), 109u) != modes.end())
        ResetUnchartedReminder();
    ResetArenaShopReminder();
    ResetGodChallengeReminder();
    ResetTerritoryReminder();
}

// Cards beyond the end of the setting all carry Null, so looking up Null would return the first of
// those.
BattleTypeTemplate* SelectBattleTypeView::GetButtonByFunc(FunctionType func) const {
    for (const auto& ref : battleTypes)
        if (BattleTypeTemplate* card = ref.get(); card && card->enmType == func)
            return card;
    return nullptr;
}

void SelectBattleTypeView::SetReminder(FunctionType func, bool waiting) {
    BattleTypeTemplate* card = GetButtonByFunc(func);
    if (!card)
        return;
    Game::GameProxy* game = Game::GameProxy::Instance();
    // The dot is written on every call, not only when something waits, so a refresh also clears a
    // dot whose reason has gone or whose mode has closed.
    card->ShowReminder(game && game->FunctionIsOpen(func, false) && waiting);
}

void SelectBattleTypeView::ResetTreasureChapterChestReminder() {
    // One of the three answers is enough to light the dot.
    SetReminder(FunctionType::Treasure, Feed().Test(R::TreasureProxy::HasUpopenedChest) ||
                                            Feed().Test(R::TreasureProxy::CanShowReminder(2)) ||
                                            Feed().Test(R::TreasureProxy::CanShowReminder(5)));
}
void SelectBattleTypeView::ResetHasExploitRewardToReceiveReminder() {
    SetReminder(FunctionType::RebelArmy, Feed().Test(R::WorldBossProxy::MainUIReminder));
}
// Switches this dot off directly; neither the feed nor the open state of the mode is asked.
void SelectBattleTypeView::ResetCrossServerFightReminder() {
    if (BattleTypeTemplate* card = GetButtonByFunc(FunctionType::ServerWar))
        card->ShowReminder(false);
}
void SelectBattleTypeView::ResetServerTeamWarReminder() {
    SetReminder(FunctionType::ServerTeamWar, Feed().Test(R::ServerTeamWarController::ShowReminder));
}
void SelectBattleTypeView::ResetUnchartedReminder() {
    SetReminder(FunctionType::Uncharted, Feed().Test(R::UnchartedProxy::OnSaleGoodsInfo) ||
                                             Feed().Test(R::UnchartedProxy::ReadOpenChapterTimes));
}
void SelectBattleTypeView::ResetArenaShopReminder() {
    SetReminder(FunctionType::Arena, Feed().Test(R::ShopController::ArenaReminder) ||
                                         Feed().Test(R::ArenaProxy::CanShowAreneScoreRed));
}
// The territory id is ignored because the card stands for all territories. The parameter lets the
// method be joined to an event that passes an id.
void SelectBattleTypeView::ResetTerritoryReminder(uint32_t) {
    SetReminder(FunctionType::Territory, Feed().Test(R::TerritoryProxy::HasRewardToReceive));
}

// Counts the GodChallenge attempts but marks the DailyCopymap card. With 2 attempts left the dot
// is on, with 0 it is off. Without a campaign model `remain` keeps its initial 0, which also turns
// it off. `total` and `show` are filled by the call and not used.
void SelectBattleTypeView::ResetGodChallengeReminder() {
    uint32_t remain = 0, total = 0;
    bool show = false;
    if (const MapNew::Model::MapProxy* campaign = MapNew::Model::MapProxy::Instance())
        campaign->CalTotalRemainTimes(Game::EMapSubType::GodChallenge, remain, total, show);
    SetReminder(FunctionType::DailyCopymap, remain != 0);
}

// A mode that isn't open stops here, before the guide flag or whenExitLoadHome is touched.
void SelectBattleTypeView::ClickFunction(FunctionType func) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !game->FunctionIsOpen(func, true))
        return;
    if (func != FunctionType::NormalCopymap)
        if (Game::GameController* controller = Game::GameController::Instance())
            controller->ShouldBlockMainUIGuideChecking = false;
    // Set before the window opens, because OnDestroy reads it and opening a mode may take this
    // view down. Plant is the one mode that leaves it false.
    whenExitLoadHome = func != FunctionType::Plant;
    game->OpenFunctionWindow(func, 0);
}

// Ends the guide's hold on the main UI before closing, so the flags don't outlast this view.
void SelectBattleTypeView::RealClose() {
    if (Game::GameController* controller = Game::GameController::Instance()) {
        controller->ShouldBlockMainUIGuideChecking = false;
        controller->IsGuidingToBattle = false;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PREFAB_PATH);
}

void SelectBattleTypeView::OnDestroy() {
    BaseView::OnDestroy();
    Game::GameController* controller = Game::GameController::Instance();
    // Home isn't loaded while a battle is waiting to be entered, as that would compete with the
    // change into the battle. The flag starts out false, so leaving without having opened a mode
    // loads nothing here.
    if (whenExitLoadHome && controller && !controller->WaitingEnterBattle())
        controller->LoadHome();
}

}  // namespace Zel::MapNew::View
