#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "campaign/mapnew/ChapterInfo.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "framework/Hook.h"
#include "game/EBaseResType.h"
#include "game/EMapSubType.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UICenterOnChild;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Observers {
class INotification;
}

namespace Zel::MapNew::View {

class ChapterChestSubNode;
class MapTemplate;

// The chapter map: one page per chapter scrolled sideways, with the stage and chest nodes of the track that
// the campaign controller shows (its DefaultMapType and DefaultChapterId). The player switches tracks, pages
// between chapters, opens stages, takes star chests, reads the challenge letter and reaches the epic boss,
// the auto-sweep selection and auto-advance. At most five pages live, the current one and its neighbours
// visible.
class ChapterInfoView final : public UI::BaseView {
    ZEL_COMPONENT(ChapterInfoView)

public:
    static constexpr const char* PrefabPath = "ui/map_new/chapter_info_view";
    static constexpr const char* ACHIEVABLE_VIEW = "ui/map_new/chapter_achievable_view";
    static constexpr const char* NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP = "NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP";
    static constexpr const char* NEW_HAND_REFRESHED_CHAPTER_LIST = "NEW_HAND_REFRESHED_CHAPTER_LIST";
    static constexpr const char* NEW_HAND_SWITCHED_TO_NEXT_CHAPTER = "NEW_HAND_SWITCHED_TO_NEXT_CHAPTER";
    static constexpr const char* NEW_HAND_SWITCHED_MODE = "NEW_HAND_SWITCHED_MODE";
    static constexpr size_t MAX_PAGES = 5;

    // The tints of a page's background by the chapter's state.
    static constexpr Engine::Color NEW_CHAPTER_COLOR_GRAY_MASK{0.55f, 0.55f, 0.55f, 1};
    static constexpr Engine::Color NEW_CHAPTER_COLOR_PURPLE_MASK{0.62f, 0.45f, 0.85f, 1};
    static constexpr Engine::Color NEW_CHAPTER_COLOR_RED_MASK{0.85f, 0.4f, 0.4f, 1};

    static ChapterInfoView* Current();

    // The views under which the finger does not point.
    static constexpr const char* FINGER_BLOCKING_VIEWS[] = {"ui/map_new/chapter_achievable_view",
                                                            "ui/map_new/chapter_info_detail_view",
                                                            "ui/recharge_shop/recharge_shop_view",
                                                            "ui/alert/buy_game_res_tips_view",
                                                            "ui/alert/level_up_alert_view",
                                                            "ui/task/task_view",
                                                            "ui/map_new/chapter_challenge_letter_view",
                                                            "ui/story/story_view",
                                                            "ui/treasure/treasure_alert_view",
                                                            "ui/world_boss/world_boss_main_view",
                                                            "ui/world_boss/world_boss_notification_view"};
    static constexpr const char* WEB_VIEW_INGAME = "ui/web_view_ingame";
    static constexpr const char* NOTIFICATION_USER_OPERATION = "NOTIFICATION_USER_OPERATION";

    // Restarts the finger task: after 1 s without a further chapter it points at the newest stage; with one,
    // after 10 s at the right page button.
    bool TryShowFinger();

    // Refresh entries.
    void RefreshSize();
    void DoneRefreshSize();
    // True when the shown page is the stage's chapter and has no node for it.
    bool PageLacksStage(uint32_t stage) const;
    void refreshDefaultChapter();
    void Proc_ChallengeRes(uint32_t mapId);
    void RefreshChapterMapChestAtIndex(uint32_t index);
    void RefreshChestProgress();
    void RefreshRemainTimes();
    void RefreshFuncButtons();
    void SetBaseResHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void ShowUnlockingChapterEffect();
    void RefreshChallengeLetter();
    void RefreshEpicBossHint();
    void RefreshEpicBossReminder();
    void SetMapSubType(Game::EMapSubType type);

    // Handlers of the layout's controls.
    void ClickSwitchNormal();
    void ClickSwitchElite();
    void ClickSwitchEpic();
    void ClickSwitchLegend();
    void ClickPageLeft();
    void ClickPageRight();
    void ClickChallengeLetter();
    void ClickOpenEpicBossStageView();
    void ClickOpenEpicBossView();
    void ClickEpicBossHelp();
    void ClickAchievableHandler();
    void ClickChapterChest(int32_t index);
    void ClickAutoCarryBtn();
    // Closes the guide view unless a function-open guide or the main-line tutorial runs: the campaign
    // screens' taps that lead away from the guide's target do.
    static void GuideCloseRule();
    // The confirm action of auto-advance; `autoUse` lets stamina items pay when stamina runs out.
    void StartAutoCarry(bool autoUse);

    // Guide accessors.
    Engine::SceneObject* GetNewestMap(Game::EMapSubType type) const;
    // The track's tab button (hard, epic, legend; the normal one for any other track).
    Engine::SceneObject* GetMapTypeButton(Game::EMapSubType type) const;
    Engine::SceneObject* GetMapAtIndex(int32_t index) const;
    Engine::SceneObject* GetStageChestAtIndex(int32_t index) const;
    Engine::SceneObject* GetChapterChestAtIndex(int32_t index) const;
    uint32_t GetCurrentChapterViewId() const;

    const std::vector<Engine::Ref<MapTemplate>>& Templates() const { return templates; }
    int32_t CurrentIndex() const { return _currentIndex; }
    MapTemplate* CurrentPage() const;

    Engine::Ref<Engine::UIScrollView> sv;
    Engine::Ref<Engine::UIGrid> gd;
    Engine::Ref<Engine::UICenterOnChild> center;
    Engine::Ref<Engine::SceneObject> templateObj;
    Engine::Ref<Engine::UILabel> lbCurrentSubType, lbChapterName, lbChallengeLetterTitle, lbRemainTimes;
    std::vector<Engine::Ref<Engine::UILabel>> lbSubTypeBtns;
    Engine::Ref<Engine::SceneObject> btnElite, btnEpic, btnLegend;
    Engine::Ref<ChapterChestSubNode> chestNode;
    Engine::Ref<Engine::UISprite> spLeftBtn, spRightBtn;
    Engine::Ref<Engine::SceneObject> goUnlockChapterEffect, goChallengeLetterBtn, remainTimesNode,
        achievableReminder, btnClose;
    Engine::Ref<Engine::SceneObject> goEpicBossHint, goEpicBossHint2, epicBossIconNode, goEpicReminder,
        goLegendReminder;
    Engine::Ref<Engine::UILabel> labelAchievable, lbEpicBossHint, lbEpicBossName, lbEpicBossHintWord,
        lvAutoCarry;
    Engine::Ref<Engine::UISprite> m_AutoCarrySprite;

    Engine::Ref<Engine::SceneObject> _newestMapOne, _newestMapTwo, _newestMapThree;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;
    void RealClose() override;
    void Awake() override;

private:
    void Bind();
    void RefreshChapters(bool onInit);
    void SwitchChapter(bool playScrollEffect);
    void OnCenter();
    void RefreshPageButton();
    // The level-up alert's finger, second step: from the alert to the stage it chose on the current page.
    void PointLevelUpStage();
    void RefreshReminder();
    MapTemplate* NewPage(uint32_t chapterId, Engine::Vector3 position, bool atFront);
    bool OnUserOperation(Observers::INotification* n);
    Engine::Task DelaySwitchChapterToDefault();
    Engine::Task TryShowFingerCoroutine();
    // 0.5 s after a track switch: the guide hand.
    Engine::Task refreshNewHandView();

    std::vector<Engine::Ref<MapTemplate>> templates;
    int32_t _currentIndex = 0;
    uint32_t _initChapterId = 0;
    bool _hasUpdatedSize = false;
    bool _centering = false;
    bool shouldCheckBattleFinger = true;
    bool isWhichNewHand = true;
};

}  // namespace Zel::MapNew::View
