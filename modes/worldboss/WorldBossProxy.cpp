/*
 * Keeps the world boss's client state in three singleton components and announces its changes
 * through events. A changed boss flag travels from SetWorldBossReminder through its handler to the
 * reminder feed, whose provider asks MainUIReminder for the current answer. Daily resets enter at
 * WorldBossProxy and are forwarded to the leaderboard proxy, whose fields are also written by rank
 * replies and army info. The friend proxy stores nothing and only relays. Instances are claimed in
 * Awake and released in OnDestroy, so callers check Instance() for null.
 */
#include "modes/worldboss/WorldBossProxy.h"

#include "game/EBaseResType.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "modes/worldboss/ExploitRewardProxy.h"
#include "modes/worldboss/WorldBossLeaderboardController.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::WorldBoss::Model {

namespace R = UI::Reminder;

// Being thread_local, each pointer is set only on the thread that ran Awake; any other thread
// reads null.
thread_local WorldBossProxy* WorldBossProxy::instance = nullptr;
thread_local WorldBossLeaderboardProxy* WorldBossLeaderboardProxy::instance = nullptr;
thread_local WorldBossFriendProxy* WorldBossFriendProxy::instance = nullptr;

// --- WorldBossProxy

void WorldBossProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "WorldBossProxy must be singleton");
    // The provider captures nothing and looks the proxy up on each call, so it answers 0 instead
    // of using a dead pointer once the proxy is gone.
    UI::ReminderFeed::Get().Provide(R::WorldBossProxy::MainUIReminder, [] {
        const WorldBossProxy* proxy = Instance();
        return proxy && proxy->MainUIReminder() ? 1 : 0;
    });
    updateMainUIReminderHandler.Add(
        this, [] { UI::ReminderFeed::Get().Changed(R::WorldBossProxy::MainUIReminder); });
}

void WorldBossProxy::OnDestroy() {
    // Only the claimed instance withdraws the provider, and the test has to come before the
    // release gives up that claim.
    if (instance == this)
        UI::ReminderFeed::Get().Withdraw(R::WorldBossProxy::MainUIReminder);
    Engine::ReleaseSingleton(instance, this);
}

bool WorldBossProxy::ShouldShareMyBoss() {
    // Call this once and keep the result: a second read straight after a true one gives false.
    const bool value = _shouldShareMyBoss;
    _shouldShareMyBoss = false;
    return value;
}

bool WorldBossProxy::WorldBossExploitReminder() const {
    const ExploitRewardProxy* rewards = ExploitRewardProxy::Instance();
    return rewards && rewards->HasExploitRewardToReceive();
}

bool WorldBossProxy::MainUIReminder() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    auto row = Game::FunctionData::GetFunctionData(Game::FunctionType::RebelArmy);
    const uint32_t level = game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
    // The level gate outranks both reasons for the dot. With a required level of 30, a level 29
    // player sees none even with a boss waiting, and level 30 passes. A missing game proxy counts
    // as level 0.
    if (!row || level < row->playerLevel)
        return false;
    return _hasWorldBoss || WorldBossExploitReminder();
}

void WorldBossProxy::SetWorldBossReminder(bool flag) {
    if (_hasWorldBoss == flag)
        return;
    // The flag is stored before the handler fires, because listeners may ask MainUIReminder
    // straight away.
    _hasWorldBoss = flag;
    updateMainUIReminderHandler.Invoke();
}

void WorldBossProxy::DailyRefreshExploits(uint32_t value) {
    // Without a leaderboard proxy the reset is dropped, not kept for later.
    if (WorldBossLeaderboardProxy* board = WorldBossLeaderboardProxy::Instance())
        board->DailyRefreshExpoits(value);
}

void WorldBossProxy::DailyRefreshHarm(uint32_t value) {
    if (WorldBossLeaderboardProxy* board = WorldBossLeaderboardProxy::Instance())
        board->DailyRefreshHarm(value);
}

// --- WorldBossLeaderboardProxy

void WorldBossLeaderboardProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "WorldBossLeaderBoard must be singleton.");
}

void WorldBossLeaderboardProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void WorldBossLeaderboardProxy::ReceiveRankInfo(const Protocol::ClientRankList& list, uint32_t kind) {
    // A harm reply carries over only the rank; myHarmValue is written by Refresh alone.
    if (kind == RankHarm) {
        myHarmRanking = list.myrank();
    } else if (kind == RankExploits) {
        myExploitRanking = list.myrank();
        myExploitValue = list.myvalue();
    }
    // Fired after the fields are set, so a listener can read either the list or the stored
    // standing.
    receiveRankInfoHandler.Invoke(list, kind);
}

void WorldBossLeaderboardProxy::Refresh(const Protocol::RebelArmyInfo& info) {
    myExploitValue = info.dayexploits();
    myExploitRanking = info.dayexploitsrank();
    myHarmValue = info.dayharmbig();
    myHarmRanking = info.dayharmrank();
    // The free attack count belongs to the player record, not to this proxy, and is skipped while
    // there is no player.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        if (Game::PlayerInfo* player = game->playerInfo())
            player->rebelArmyFreeCount = info.freecount();
    // Comes last so that listeners redraw from the new figures.
    if (auto* c = Controller::WorldBossLeaderboardController::Instance())
        c->refreshRankHandler.Invoke();
}

// Unlike Refresh this fires no handler, so a screen has to read the fields again itself.
void WorldBossLeaderboardProxy::DailyRefreshExpoits(uint32_t value) {
    // A new day starts unranked with no exploits (the reset's value, 0 in practice): yesterday's place must
    // not stay on screen until the next rank reply.
    myExploitRanking = value;
    myExploitValue = value;
}

void WorldBossLeaderboardProxy::DailyRefreshHarm(uint32_t value) {
    // The harm value itself is left as it is: only the rank is reset.
    myHarmRanking = value;
}

// --- WorldBossFriendProxy

void WorldBossFriendProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "WorldBossFriendProxy must be singleton");
}

void WorldBossFriendProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void WorldBossFriendProxy::ReceiveRecommendFriendList(const std::vector<Protocol::ClientFriendInfo>& list) {
    // The list is passed by reference and not stored: a listener that needs it later must copy it,
    // and one that subscribes afterwards misses it.
    receivedRecommendFriendListDelegate.Invoke(list);
}

void WorldBossFriendProxy::RemoveFriendInfo(int64_t charId) {
    removeFriendInfoDelegate.Invoke(charId);
}

}  // namespace Zel::WorldBoss::Model
