#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UITexture;
}  // namespace Engine
namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::WorldBoss::Model {
class WorldBossInfo;
}

namespace Zel::WorldBoss::View {

// Builds a boss figure of the boss's hero under `root`, drawn one above the panel of `panelObject`, in the
// "idle" pose with its particles at 0.4. Null (logged) without root or hero row.
Battle::Soldier::SoldierInstance* CreateBossFigure(Engine::SceneObject* root,
                                                   Engine::SceneObject* panelObject, uint32_t heroId);

// One boss of the main list: its figure with name and health, and who found it. Tapping it opens the detail.
class WorldBossButtonView final : public Engine::Component {
    ZEL_COMPONENT(WorldBossButtonView)

public:
    static constexpr uint32_t WordDiscoverer = 14100225;
    static constexpr const char* DETAIL_VIEW = "ui/world_boss/world_boss_detail_view";
    // How far the figure's head label moves from its place.
    static constexpr Engine::Vector3 HeadLabelShift{0, 0, 80};

    Engine::Ref<Engine::SceneObject> parentPanel;
    Engine::Ref<Engine::SceneObject> modelRootTran;
    Engine::Ref<Engine::UILabel> labelDiscovererName;

    void SetInfo(std::shared_ptr<Model::WorldBossInfo> info);
    const std::shared_ptr<Model::WorldBossInfo>& _WorldBossInfo() const { return _worldBossInfo; }
    void Click();
    Battle::Soldier::SoldierInstance* Figure() const { return m_figure; }

protected:
    void Awake() override;

private:
    std::shared_ptr<Model::WorldBossInfo> _worldBossInfo;
    Battle::Soldier::SoldierInstance* m_figure = nullptr;
};

// The world boss's main screen ("ui/world_boss/world_boss_main_view"): the bosses there for the player, the
// day's standing and the ways to the exploit rewards, the shop, the leaderboard and the friends.
class WorldBossMainView final : public UI::BaseView {
    ZEL_COMPONENT(WorldBossMainView)

public:
    static constexpr const char* PATH = "ui/world_boss/world_boss_main_view";
    static constexpr const char* EXPLOIT_REWARD_VIEW = "ui/world_boss/exploit_reward_view";
    static constexpr const char* LEADERBOARD_VIEW = "ui/world_boss/world_boss_leaderboard_view";
    static constexpr const char* FRIEND_VIEW = "ui/world_boss/world_boss_friend_view";
    static constexpr const char* SHARE_VIEW = "ui/world_boss/world_boss_share_view";
    static constexpr const char* REFRESHED_LIST = "NEW_HAND_REFRESHED_WORLDBOSS_LIST";
    static constexpr uint32_t WordTitle = 14100201, WordMyExploitRanking = 14100202,
                              WordSingleAttackRanking = 14100203, WordTodayExploit = 14100204,
                              WordValue = 14100205, WordNotRanked = 14100213, WordNoBoss = 14100211,
                              WordGoToChapter = 14100212, WordExploitReward = 14100221, WordShop = 14100222,
                              WordLeaderboard = 14100223, WordFriend = 14100224, HelpText = 900008001;
    static constexpr uint32_t HeroPicture = 40;

    void SetInfo(const std::vector<std::shared_ptr<Model::WorldBossInfo>>& list);
    void RefreshRanking();
    void DailyRefresh();
    void RefreshReminder();
    void ClickGoToNormalChapter();
    void ClickExploitReward();
    void ClickBattleAchievementShop();
    void ClickLeaderboard();
    void ClickFriend();
    void ClickHelp();

    // The list's buttons, in order.
    std::vector<WorldBossButtonView*> Buttons() const;

protected:
    void InitFixedObjects() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnStartProc() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    Engine::Ref<Engine::SceneObject> grid, worldBossButtonViewPrefab, noWorldBossTipBoard,
        m_spriteHasExploitRewardToReceiveReminder;
    Engine::Ref<Engine::SceneObject> scrollView;  // the list's panel, above which the figures are drawn
    Engine::Ref<Engine::UILabel> labelTitle, labelMyExploitRanking, labelSingleAttackRanking,
        labelTodayExploitInTotal, labelMyExploitRankingValue, labelSingleAttackRankingValue,
        labelTodayExploitInTotalValue, noWorldBossTipLabel, goToNormalChapterLabel, labelExploitReward,
        labelBattleAchievementShop, labelLeaderboard, labelFriend;
    Engine::Ref<Engine::UITexture> textureHero, textureBG;
};

}  // namespace Zel::WorldBoss::View
