/*
 * Fills the raid bar's labels and red point from GuildRaidProxy and passes its button messages on
 * to the controller, the UI manager, the help alert or the ranking callback. Awake subscribes to
 * two delegates that redraw the attack count and the red point, and OnDestroy takes both off
 * again. Between those signals the bar keeps showing what it last read, as nothing here polls.
 */
#include "social/guild/GuildRaidFrame.h"

#include "game/GameProxy.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildCopy.h"
#include "social/guild/GuildRaidProxy.h"
#include "social/guild/GuildRaidViewUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildRaidViewUtil;
using Controller::GuildController;
using Controller::GuildCopy;
using Model::GuildRaidProxy;
constexpr uint32_t kRankGuildMapHarm = 21;
}  // namespace

void GuildRaidFrame::Awake() {
    RegisterMessage("ClickHelp", [this](const Engine::MessageArg&) { ClickHelp(); });
    RegisterMessage("ClickAddTimes", [this](const Engine::MessageArg&) { ClickAddTimes(); });
    RegisterMessage("ClickReset", [this](const Engine::MessageArg&) { ClickReset(); });
    RegisterMessage("ClickClearReward", [this](const Engine::MessageArg&) { ClickClearReward(); });
    RegisterMessage("ClickRanking", [this](const Engine::MessageArg&) { ClickRanking(); });
    // Each delegate added in Awake needs its removal in OnDestroy, so that no handler stays behind
    // for a destroyed bar.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->refreshPurchaseTimesDelegate.Add(this, &GuildRaidFrame::RefreshRemainTimes);
    if (GuildController* c = GuildController::Instance())
        c->refreshFirstClearRewardReminderHandler.Add(this, &GuildRaidFrame::RefreshFirstClearReminder);
    Engine::SceneObject* self = gameObject();
    // The delegates report only later changes, so both values are drawn once here.
    RefreshFirstClearReminder();
    RefreshRemainTimes();
    U::Word(U::Get<Engine::UILabel>(self, "btnReset/lbReset"), 14450003);
    U::Word(U::Get<Engine::UILabel>(self, "btnClearReward/lbClearReward"), 14450004);
    U::Word(U::Get<Engine::UILabel>(self, "btnRanking/lbRanking"), 14450005);
}

// The singletons are looked up again and tested for null instead of being kept from Awake, so
// teardown also works when one is already gone.
void GuildRaidFrame::OnDestroy() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->refreshPurchaseTimesDelegate.RemoveAll(this);
    if (GuildController* c = GuildController::Instance())
        c->refreshFirstClearRewardReminderHandler.RemoveAll(this);
}

void GuildRaidFrame::RefreshRemainTimes() {
    GuildRaidProxy* raid = GuildRaidProxy::Instance();
    // Without a raid proxy the label shows 0 attacks.
    U::Word(U::Get<Engine::UILabel>(gameObject(), "lbRemainTimes"), 14450006,
            raid ? raid->RemainTimes() : 0u);
}

void GuildRaidFrame::RefreshFirstClearReminder() {
    GuildRaidProxy* raid = GuildRaidProxy::Instance();
    // Without a raid proxy the red point is hidden.
    U::Show(gameObject()->Find("btnClearReward/redPoint"), raid && raid->ShowFistClearRewardRemind());
}

void GuildRaidFrame::ClickHelp() {
    UI::Alert::Help(14450900);
}

void GuildRaidFrame::ClickAddTimes() {
    if (GuildController* guild = GuildController::Instance())
        guild->BuyGuildBattleTimes();
}

void GuildRaidFrame::ClickReset() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(GuildCopy::RAID_RESET_VIEW);
}

void GuildRaidFrame::ClickClearReward() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(GuildCopy::RAID_FIRST_CLEAR_REWARD_VIEW);
}

// The callback may be unset; the tap then does nothing.
void GuildRaidFrame::ClickRanking() {
    // The leaderboards ask for it afresh and open the raid damage ranking when it arrives.
    if (UI::UIUtil::requestRankData)
        UI::UIUtil::requestRankData(kRankGuildMapHarm, true);
}

}  // namespace Zel::Guild::View
