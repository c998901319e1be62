#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/EBaseResType.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Engine {
class UIButton;
class UILabel;
class UIGrid;
class UIPanel;
class UIScrollView;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Observers {
class INotification;
}

namespace Zel::MapNew::Model {
class MapInfo;
}

namespace Zel::Hero::Model {
class MonsterData;
}

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Hero::View {
class StarView;
}

namespace Zel::MapNew::View {

// The last step before a campaign battle: the stage's boss, rewards, stars and times, and the buttons that
// challenge, sweep, reset, set the formation or overwhelm the stage.
class ChapterInfoDetailView final : public UI::BaseView {
    ZEL_COMPONENT(ChapterInfoDetailView)

public:
    using MapInfoPtr = std::shared_ptr<Model::MapInfo>;
    static constexpr const char* m_strPrefabPath = "ui/map_new/chapter_info_detail_view";
    static constexpr const char* NIANYA_VIEW = "ui/map_new/nianya_map_view";
    static constexpr const char* BACKGROUND = "guanka_chuzhan_guangquan";
    static constexpr const char* HERO_BACKGROUND = "wujiang_xinxibg";
    static constexpr const char* LIST_BACKGROUND = "wujiang_huawen_bg";

    // A challenge request of this screen is on its way (shared by every instance).
    static thread_local bool hasClickedFight;
    // The VIP level's lack tips with their text (the items feature's tips, with their recharge button).
    ZEL_HOOK static thread_local std::function<void(const std::string& text)> showVipLackTips;

    void SetMapInfo(const MapInfoPtr& mi);
    void TutorialHideIndicator() {}

    void ClickFight();
    void ClickClearMap();
    void ClickResetMap();
    void ClickSetHero();
    void ClickNianYa();
    void ClickBackToHome();
    void RealClose() override;

    void Proc_ChallengeRes(uint32_t mapId);
    void Proc_RefreshEnergy(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void Proc_RestMapEvaluationTimes(uint32_t mapId);
    void DailyRefresh();
    bool OnCloseClearMapView(Observers::INotification* n);
    void TcpReConnectedComplete();
    void OnSetFormationListHandler(const std::vector<uint32_t>& list);
    void ShowMyPower();

    // The estimates shown (first-clear or repeat, multiplied by the player level's row on the main tracks).
    Game::GameResData GetCorrespondingRewardExp() const;
    Game::GameResData GetCorrespondingRewardGold() const;
    std::vector<Game::GameResData> GetCorrespondingRewardGoodsList();
    bool TimesUp() const;

    const MapInfoPtr& MapInfo() const { return m_MapInfo; }

    // What the level-up alert's finger points at on this screen: the sweep button, else the reset button.
    Engine::Ref<Engine::SceneObject> newHandObj, newHandObj2;
    const std::vector<Game::GameResData>& ShownDrops() const { return m_shownDrops; }

    // The stage's boss row; null when the stage has no boss.
    std::shared_ptr<const Hero::Model::MonsterData> _enemyData;
    Engine::Ref<Battle::Soldier::SoldierInstance> _soldierInstance;  // the boss figure on show
    Engine::Ref<Engine::UIPanel> uiPanel;  // its sorting order places the boss figure and its effects
    Engine::Ref<Engine::SceneObject> goLeftPanel, transRightPanel;  // the boss part and the details part

    // Widgets of the layout, bound when the screen wakes.
    Engine::Ref<Engine::SceneObject> m_tranChapterModelRoot;
    Engine::Ref<Engine::UITexture> m_textureBg, textureHeroBg;
    Engine::Ref<Engine::UILabel> nextBossNameLabel, m_lbNextBossMapDescription;
    Engine::Ref<Hero::View::StarView> starView;
    Engine::Ref<Engine::UILabel> cousumeTiLi, times, levelLimit, myPowerLabel, recommendPowerLabel;
    Engine::Ref<Engine::SceneObject> m_containerPassReward;
    Engine::Ref<Engine::UILabel> m_lbRewardExp;
    Engine::Ref<Engine::SceneObject> m_sprRewardGold;
    Engine::Ref<Engine::UILabel> m_lbRewardGold, m_RewardTypeLabel;
    Engine::Ref<Engine::UIScrollView> svRewards;
    Engine::Ref<Engine::UIGrid> gdRewards;
    Engine::Ref<Engine::UISprite> sprEliteBossIcon;
    Engine::Ref<Engine::UILabel> lbEliteBossTitle, lbUnlockCondition;
    Engine::Ref<Engine::SceneObject> m_FightBtn;
    Engine::Ref<Engine::UILabel> m_lbFight;
    Engine::Ref<Engine::SceneObject> m_SetFormationBtn;
    Engine::Ref<Engine::UILabel> m_lbSetHero;
    Engine::Ref<Engine::UIButton> m_ClearMapBtn;
    Engine::Ref<Engine::UILabel> m_lbClearMap, m_lbResetMap;
    Engine::Ref<Engine::SceneObject> btn_nianya;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;
    void OnDestroy() override;

private:
    void InitChapterInfoWin();
    void InitMapInfoWin();
    void NianYaState();
    void ResetClearMapButtonAndResetMapButton();
    void ResetTimesLabel();
    void RefreshBossModel();
    // The timed call that makes the boss figure once the screen has opened.
    void DelayCreateModel() { RefreshBossModel(); }
    // One drop's reward icon under the reward grid; false for exp and gold, which get none.
    bool CloneDropItem(const Game::GameResData& res);
    bool FirstClearCase() const;
    Game::GameResData Estimate(uint32_t subId, bool gold) const;
    void Reread();
    // The level-up alert's finger, third step: onto the sweep (or reset) button; and its end there.
    void PointLevelUpTip();
    void EndLevelUpTip();
    // Takes the guided battle's finger away unless a guide runs.
    void CloseTutorialFinger();

    MapInfoPtr m_MapInfo;
    std::vector<Game::GameResData> m_shownDrops;
    bool m_hooked = false;
};

}  // namespace Zel::MapNew::View
