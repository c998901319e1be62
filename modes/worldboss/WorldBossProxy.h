#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "modes/worldboss/WorldBossInfo.h"

namespace Zel::Protocol {
class ClientFriendInfo;
class ClientRankList;
class RebelArmyInfo;
}  // namespace Zel::Protocol

namespace Zel::WorldBoss::Model {

// The world boss's state: the boss found in a campaign battle, the boss under attack, the harm of the last
// attack, the share offer and the flag that a boss is there. A singleton component of the start scene; it
// provides the world-boss red dot to the reminder feed.
class WorldBossProxy final : public Engine::Component {
    ZEL_COMPONENT(WorldBossProxy)

public:
    static thread_local WorldBossProxy* instance;
    static WorldBossProxy* Instance() { return instance; }

    std::shared_ptr<WorldBossInfo> newWorldBossInfo;
    std::shared_ptr<WorldBossInfo> currentAttackWorldBossInfo;
    uint64_t harm = 0;

    // Reading returns the flag and clears it.
    bool ShouldShareMyBoss();
    void ShouldShareMyBoss(bool value) { _shouldShareMyBoss = value; }
    bool WorldBossReminder() const { return _hasWorldBoss; }
    bool WorldBossExploitReminder() const;
    // The red dot of the main screen's and the mode hub's world-boss buttons.
    bool MainUIReminder() const;
    // Fires updateMainUIReminderHandler only when the flag changes.
    void SetWorldBossReminder(bool flag);

    // The daily resets: kind 10 sets my exploits and exploit rank, kind 11 my harm rank.
    void DailyRefreshExploits(uint32_t value);
    void DailyRefreshHarm(uint32_t value);

    using RefreshDelegate = Engine::Event<>;
    RefreshDelegate updateMainUIReminderHandler;
    Engine::Event<> DailyRefreshHandler;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _shouldShareMyBoss = false;
    bool _hasWorldBoss = false;
};

// My standing in today's exploit and harm rankings.
class WorldBossLeaderboardProxy final : public Engine::Component {
    ZEL_COMPONENT(WorldBossLeaderboardProxy)

public:
    static constexpr uint32_t RankHarm = 10, RankExploits = 11;
    static thread_local WorldBossLeaderboardProxy* instance;
    static WorldBossLeaderboardProxy* Instance() { return instance; }

    uint32_t myExploitRanking = 0;
    uint64_t myExploitValue = 0;
    uint32_t myHarmRanking = 0;
    uint64_t myHarmValue = 0;

    // Kind 10 sets my harm rank; kind 11 my exploit rank and exploits; then the handler fires for any kind.
    void ReceiveRankInfo(const Protocol::ClientRankList& list, uint32_t kind);
    // My exploits, harm, ranks and attack tokens as the server counts them; then the leaderboard
    // controller's refreshRankHandler fires.
    void Refresh(const Protocol::RebelArmyInfo& info);
    void DailyRefreshExpoits(uint32_t value);
    void DailyRefreshHarm(uint32_t value);

    Engine::Event<const Protocol::ClientRankList&, uint32_t> receiveRankInfoHandler;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Relays the recommended players and the removal of one that was asked to be a friend.
class WorldBossFriendProxy final : public Engine::Component {
    ZEL_COMPONENT(WorldBossFriendProxy)

public:
    static thread_local WorldBossFriendProxy* instance;
    static WorldBossFriendProxy* Instance() { return instance; }

    void ReceiveRecommendFriendList(const std::vector<Protocol::ClientFriendInfo>& list);
    void RemoveFriendInfo(int64_t charId);

    Engine::Event<const std::vector<Protocol::ClientFriendInfo>&> receivedRecommendFriendListDelegate;
    Engine::Event<int64_t> removeFriendInfoDelegate;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::WorldBoss::Model
