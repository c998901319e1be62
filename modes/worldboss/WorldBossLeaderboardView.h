#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine
namespace Zel::WorldBoss::Model {
class WorldBossRankRewardData;
}

namespace Zel::WorldBoss::View {

// One row of either ranking: the place, the player and the value.
class RankingItemView final : public Engine::Component {
    ZEL_COMPONENT(RankingItemView)

public:
    static constexpr uint32_t WordRank = 14100613, WordVip = 14100618, WordPower = 14100606,
                              WordExploits = 14100607, WordHarm = 14100608, WordInspect = 14100609;

    void SetAsExploitRankingItem(const Protocol::ClientRank& rank);
    void SetAsHarmRankingItem(const Protocol::ClientRank& rank);
    // Another player's details from the friend feature; nothing on my own row.
    void ClickCharInfo();
    const Protocol::ClientRank& Rank() const { return _clientRank; }

protected:
    void Awake() override;

private:
    void Bind();
    void Fill(const Protocol::ClientRank& rank, bool exploits);
    bool m_bound = false;
    Protocol::ClientRank _clientRank;
    Engine::Ref<Engine::SceneObject> championSprite, secondPlaceSprite, thirdPlaceSprite, viewDetailsButton;
    Engine::Ref<Engine::UISprite> playerAvatarSprite;
    Engine::Ref<Engine::UILabel> rankingLabel, playerVipLevelLabel, playerLevelLabel, playerNameLabel,
        combatForcesLabel, rankingValueLabel, inspectLabel;
};

// One row of the rank reward table: a band of ranks with its exploit and harm rewards.
class WorldBossRankingRewardItemView final : public Engine::Component {
    ZEL_COMPONENT(WorldBossRankingRewardItemView)

public:
    static constexpr uint32_t WordSingle = 14100613, WordRange = 14100614, WordReward = 14100615;
    void setInfo(int index, const Model::WorldBossRankRewardData& exploit,
                 const Model::WorldBossRankRewardData* harm);

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    Engine::Ref<Engine::UILabel> rankingRangeLabel, exploitRewardLabel, harmRewardLabel;
    Engine::Ref<Engine::SceneObject> bgSprite;
};

// The leaderboard ("ui/world_boss/world_boss_leaderboard_view"): today's exploit and harm rankings and the
// rank rewards, on three tabs.
class WorldBossLeaderboardView final : public UI::BaseView {
    ZEL_COMPONENT(WorldBossLeaderboardView)

public:
    static constexpr const char* PATH = "ui/world_boss/world_boss_leaderboard_view";
    static constexpr uint32_t WordTab1 = 14100601, WordTab2 = 14100602, WordTab3 = 14100603,
                              WordMyRank = 14100604, WordNotRanked = 14100605, WordRankTips = 14100616,
                              WordRangeTitle = 14100610, WordExploitRewardTitle = 14100611,
                              WordHarmRewardTitle = 14100612, WordRewardTips = 14100617;

    void ReceiveRankInfo(const Protocol::ClientRankList& list, uint32_t kind);
    void ClickToggleButton(int index);
    void DailyRefresh();
    // The rows of a list: "exploit", "harm" or "reward".
    size_t RowCount(const char* list) const;

protected:
    void InitFixedObjects() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnStartProc() override;

private:
    void FillRewards();
    bool m_subscribed = false;
    // Tab i shows panel i: the exploit ranking, the harm ranking and the reward table.
    std::vector<Engine::Ref<Engine::SceneObject>> toggles, leaderboards;
    Engine::Ref<Engine::SceneObject> exploitRankingGrid, harmRankingGrid, rankingRewardGrid;
    Engine::Ref<Engine::UIScrollView> exploitRankingScrollView, harmRankingScrollView;
    Engine::Ref<Engine::SceneObject> rankingItemViewPrefab, worldBossRankingRewardItemViewPrefab;
    Engine::Ref<Engine::UILabel> myExploitRankingLabel, myHarmRankingLabel, exploitRankingTipsLabel,
        harmRankingTipsLabel, rankingRangeTitleLabel, exploitRewardTitleLabel, harmRewardTitleLabel,
        rankingRewardTipsLabel;
};

// The add button of a recommended player's row.
class WorldBossFriendItemView final : public Engine::Component {
    ZEL_COMPONENT(WorldBossFriendItemView)

public:
    uint64_t charId = 0;
    void ClickAdd();

protected:
    void Awake() override;
};

// The recommended players to befriend ("ui/world_boss/world_boss_friend_view").
class WorldBossFriendView final : public UI::BaseView {
    ZEL_COMPONENT(WorldBossFriendView)

public:
    static constexpr const char* PATH = "ui/world_boss/world_boss_friend_view";
    static constexpr uint32_t WordTitle = 14100701, WordNoFriend = 14100706;

    void RefreshRecommendFriendList(const std::vector<Protocol::ClientFriendInfo>& list);
    void RemoveFirendInfo(int64_t charId);
    size_t RowCount() const;

protected:
    void InitFixedObjects() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnStartProc() override;

private:
    void Settle();
    bool m_subscribed = false;
    Engine::Ref<Engine::SceneObject> grid, friendInfoTemplatePrefab;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::UILabel> labelTitle, noFriendHintLabel;
};

}  // namespace Zel::WorldBoss::View
