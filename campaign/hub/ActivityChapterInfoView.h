#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/EBaseResType.h"
#include "game/EMapSubType.h"
#include "game/ERefershType.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Observers {
class INotification;
}

namespace Engine {
class UIGrid;
class UILabel;
class UIPanel;
class UIScrollView;
class UITexture;
}  // namespace Engine

namespace Zel::MapNew::Model {
class ActivityInfo;
class MapInfo;
}  // namespace Zel::MapNew::Model

namespace Zel::Hero::Model {
class MonsterData;
}

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::MapNew::View {

class MapBtnView;

// One daily-activity or god-challenge chapter: its stages as buttons and, for the chosen one, the boss,
// rewards and the challenge and formation buttons, with the day's remaining times of an activity chapter.
class ActivityChapterInfoView final : public UI::BaseView {
    ZEL_COMPONENT(ActivityChapterInfoView)

public:
    using MapInfoPtr = std::shared_ptr<Model::MapInfo>;
    using ActivityInfoPtr = std::shared_ptr<Model::ActivityInfo>;
    static constexpr const char* m_strPrefabPath = "ui/map_new/activity_chapter_info_view";
    static constexpr const char* BACKGROUND = "guanka_chuzhan_guangquan";
    static constexpr const char* HERO_BACKGROUND = "wujiang_xinxibg";
    static constexpr const char* LIST_BACKGROUND = "wujiang_huawen_bg";

    // Called by the opener before the first frame.
    void SetActivityInfoAndType(const ActivityInfoPtr& info, Game::ERefershType type);
    void MapInfo(const MapInfoPtr& mi);
    void NavigateToMap(const MapInfoPtr& mi) { MapInfo(mi); }

    void ClickMapBtn(View::MapBtnView* button);
    void ClickFight();
    void ClickSetHero();
    void ClickBackToHome();
    void ClickBuyTodayTimes();
    void ClickResetMap() {}
    void ClickConfimResetMap();
    void RealClose() override;

    void RefreshRemainTimes();
    void ShowMyPower();
    void Proc_PlayerLvUp(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void OnSetFormationListHandler(const std::vector<uint32_t>&) {}
    void DailyRefresh() { hasClickedFight = false; }
    // Offered for an activity notice, a reset of the shown stage and a closed sweep screen; nothing
    // subscribes them here.
    void Proc_ActivityNotify(uint32_t activityId, bool open);
    void Proc_RestMapEvaluationTimes(uint32_t mapId);
    bool OnCloseClearMapView(Observers::INotification*);
    // Hides the reset button.
    void ResetClearMapButtonAndResetMapButton();
    // Sweeps one tap could run on the shown stage: stamina, the stage's times left, at most 10.
    uint32_t GetDisplayCanChallengeTimes() const;
    uint32_t CalcCanChallengeTimes() const { return GetDisplayCanChallengeTimes(); }
    bool TimesUp() const;
    // Outside a god challenge, always true; in one, whether the player owns the shown stage's named hero.
    bool RequiredGodHeroNotFit() const;

    Game::GameResData GetCorrespondingRewardExp() const { return Estimate(101); }
    Game::GameResData GetCorrespondingRewardGold() const { return Estimate(103); }
    std::vector<Game::GameResData> GetCorrespondingRewardGoodsList();

    const MapInfoPtr& MapInfo() const { return m_MapInfo; }
    const ActivityInfoPtr& ActivityInfo() const { return m_ActivityInfo; }
    // The chosen stage button; setting one moves the chosen mark and colours to it.
    View::MapBtnView* MapBtnView() const;
    void MapBtnView(View::MapBtnView* button);
    Game::EMapSubType CurrentMapSubType() const { return m_eCurMapSubType; }
    Game::ERefershType RefreshType() const { return m_eRefershType; }
    const std::vector<Game::GameResData>& ShownDrops() const { return m_shownDrops; }
    // The stage buttons, in list order.
    std::vector<View::MapBtnView*> Buttons() const;

    // Set once a challenge request has left this screen; a new screen starts clear.
    bool hasClickedFight = false;

    // The shown stage's boss row (null without one) and its figure.
    std::shared_ptr<const Hero::Model::MonsterData> _enemyData;
    Engine::Ref<Battle::Soldier::SoldierInstance> _soldierInstance;

    // Widgets of the layout, bound once.
    Engine::Ref<Engine::SceneObject> m_tranChapterModelRoot;
    Engine::Ref<Engine::UIPanel> uiPanel;
    Engine::Ref<Engine::UITexture> m_textureBg, textureHeroBg, textureListBg;
    Engine::Ref<Engine::UILabel> nextBossNameLabel, m_lbNextBossMapDescription, myPowerLabel,
        recommendPowerLabel;
    Engine::Ref<Engine::SceneObject> m_containerPassReward;
    Engine::Ref<Engine::UILabel> m_lbRewardExp;
    Engine::Ref<Engine::SceneObject> m_sprRewardGold;
    Engine::Ref<Engine::UILabel> m_lbRewardGold, m_RewardTypeLabel;
    Engine::Ref<Engine::UIScrollView> svRewards;
    Engine::Ref<Engine::UIGrid> gdRewards;
    Engine::Ref<Engine::SceneObject> m_FightBtn;
    Engine::Ref<Engine::UILabel> m_lbFight, m_lbSetHero, m_lbClearMap, m_lbResetMap;
    Engine::Ref<Engine::UIScrollView> m_svMapList;
    Engine::Ref<Engine::UIGrid> m_gdMapList;
    Engine::Ref<Engine::SceneObject> m_T_MapBtn;
    Engine::Ref<Engine::UILabel> m_lbActivityDescription, lbActivityRemainTimes;
    Engine::Ref<Engine::SceneObject> BuyTimesBtn;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;
    void OnDestroy() override;

private:
    // The tutorial finger goes when no guide holds the screen.
    void CloseTutorialFinger();
    // Binds the layout's widgets to the members below; the first call holds.
    void BindWidgets();
    void InitChapterInfoWinEx();
    View::MapBtnView* CloneMapBtn(Engine::SceneObject* templ, const MapInfoPtr& mi);
    void ResetNewMapIndicator();
    void NavigateTo(View::MapBtnView* button);
    void InitMapInfoWin();
    void RefreshBossModel();
    // The timed call that makes the boss figure once the screen has opened.
    void DelayCreateModel() { RefreshBossModel(); }
    // One drop's reward icon under the reward grid; false for exp and gold, which get none.
    bool CloneDropItem(const Game::GameResData& res);
    void ResetMapBtn();
    Game::GameResData Estimate(uint32_t subId) const;

    ActivityInfoPtr m_ActivityInfo;
    Game::EMapSubType m_eCurMapSubType = Game::EMapSubType::Activity;
    Game::ERefershType m_eRefershType = static_cast<Game::ERefershType>(128);
    MapInfoPtr m_MapInfo;
    Engine::Ref<View::MapBtnView> _mapBtnView;
    std::optional<tsl::ordered_map<uint32_t, Engine::Ref<View::MapBtnView>>> m_dictMapBtn;
    std::vector<Game::GameResData> m_shownDrops;
    bool m_hooked = false;
    bool m_bound = false;
};

}  // namespace Zel::MapNew::View
