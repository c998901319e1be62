#pragma once

#include <cstdint>
#include <memory>

#include "engine/Object.h"
#include "engine/Task.h"
#include "guide/tutorial/TWStep.h"

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::NewHand::Controller {

// What a stage step's campaign route sends at each point; 0: no leave point there.
struct StageRouteCodes {
    uint32_t chapterMap = 0;   // the chapter map opened
    uint32_t detail = 0;       // the stage detail view opened
    uint32_t enter = 0;        // the battle scene loaded
    uint32_t end = 0;          // the battle ended, before the report
    uint32_t resultClose = 0;  // the result view closed, before the end
};

// A stage step's campaign route: the chapter map, its animation, the stage detail view, the battle and its
// result, each with the step's own leave point.
class TWStageRoute : public TWStep {
public:
    // "open": the leave point, the copies go, an invisible mask.
    bool OpenedSelectChapterView(Observers::INotification* note);
    // The newest stage once the chapter map's animation is done.
    bool NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler(Observers::INotification* note);
    // "open": the leave point, then the fight button.
    bool OpenedChapterInfoDetailView(Observers::INotification* note);
    // "open" hides the mask; "close" shows it, sends the leave point and ends the step.
    bool OpenedBattleResultView(Observers::INotification* note);
    // The leave point, the guide out of the way, the battle's end followed.
    void EnterBattleHandler() override;
    // The leave point and the report, whatever the outcome.
    void BattleEndHandler(Battle::Model::EBattleEndType endType, uint8_t stars) override;

protected:
    explicit TWStageRoute(StageRouteCodes codes) : m_codes(codes) {}
    // The stage at `index` of chapter 1 is missing or won: reports, ends and is true.
    bool PassWonStage(int32_t index);
    // The main screen's "open": the task shortcut, with the mask made invisible and a talk when given.
    bool PromptTaskShortcut(Observers::INotification* note, bool invisible, uint32_t talk);

private:
    StageRouteCodes m_codes;
};

// The second stage: in its battle the first own anger change pauses the fight at the speed button; the tap
// ends the step without a report while the battle goes on.
class TW00900 final : public TWStageRoute {
    ZEL_COMPONENT(TW00900)

public:
    static constexpr uint32_t TALK = 900001111;
    static constexpr uint32_t SPEED_TALK = 900001131;

    TW00900() : TWStageRoute({80600101, 80600102, 80600103, 80600106, 0}) {}
    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenViewStartMove(Observers::INotification* note);
    bool OpenedBattleResultView(Observers::INotification* note);
    bool ClickedSpeedUpHandler(Observers::INotification* note);
    bool ClickedAutoSkillHandler(Observers::INotification* note);
    void EnterBattleHandler() override;
    void ChangeSoldierAngerHandler(Battle::Soldier::SoldierInstance* soldier, float oldAnger,
                                   float newAnger) override;
    void PlayDaZhaoAction(Battle::Soldier::SoldierInstance* soldier) override;
    void BattleEndHandler(Battle::Model::EBattleEndType endType, uint8_t stars) override;
    void OnSpeedBtn();

protected:
    void Start() override;

private:
    static void PointAtSpeedButton();
};

// The item bag: story, the bag sub-menu, the use of the target item, the hero display's own close, the bag's
// close.
class TW01000 final : public TWStep {
    ZEL_COMPONENT(TW01000)

public:
    static constexpr uint32_t TARGET_ITEM_ID = 123009000;
    static constexpr uint32_t HERO = 33;
    static constexpr uint32_t STORY = 700000043;
    static constexpr const char* GET_AWARD_VIEW = "ui/get_award/get_award_view";

    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenedSubMenu(Observers::INotification* note);
    bool OpenedItemBagView(Observers::INotification* note);
    bool OpenedGetAwardView(Observers::INotification* note);
    void PlayStroy1Start();
    void PlayStroy1End();
    static void GetHeroViewAutoClose();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task OpenedItemBagViewCoroutine();
};

// The formation again: a further hero into seat 2.
class TW01100 final : public TWStep {
    ZEL_COMPONENT(TW01100)

public:
    static constexpr uint32_t HERO = 33;
    static constexpr uint32_t STORY = 700000044;
    bool refreshed = false;

    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenedHeroArrangeView(Observers::INotification* note);
    bool OpenedHeroListView(Observers::INotification* note);
    bool RefreshedArrangeHeroList(Observers::INotification* note);
    void PlayStroy1Start();
    void PlayStroy1End();
    void PlayStory2Comp();
    void ClosedHeroListView();

protected:
    void Start() override;

private:
    Engine::Task OpenedHeroArrangeViewCoroutine();
    Engine::Task OpenedHeroListViewCoroutine();
    Engine::Task ClosedHeroListViewCoroutine();
};

// The third stage under the combination rule; the rule goes at the first own release, or with the step. In
// its battle, once the heroes of portraits 1 and 2 are both at full anger, the battle freezes and the player
// is shown the drag from one to the other.
class TW01200 final : public TWStageRoute {
    ZEL_COMPONENT(TW01200)

public:
    static constexpr uint32_t TALK = 900001106;
    bool _waitingAngerFull = true;
    Engine::Ref<Engine::SceneObject> _lineListCamboSkillActivedGo;

    TW01200() : TWStageRoute({80800101, 80800102, 80800103, 80800105, 80800106}) {}
    bool OpenedMainUIView(Observers::INotification* note);
    void EnterBattleHandler() override;
    void ChangeSoldierAngerHandler(Battle::Soldier::SoldierInstance* soldier, float oldAnger,
                                   float newAnger) override;
    bool ChangeLineListCamboSkillActived(Observers::INotification* note);
    void PlayComboSkillActoin(bool isEnemy) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Mask, highlights, drag arrow, talk and freeze over the fighting battle.
    void ShowComboLesson();
};

// The first star chest of chapter 1, after a finished task is claimed; ends with the stage detail view.
class TW01300 final : public TWStep {
    ZEL_COMPONENT(TW01300)

public:
    static constexpr uint32_t STORY = 700000046;
    bool MainTaskOpen = false;

    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenedGetAwardView(Observers::INotification* note);
    bool OpenedSelectBattleTypeView(Observers::INotification* note);
    bool OpenedSelectChapterView(Observers::INotification* note);
    bool NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler(Observers::INotification* note);
    bool OpenedChapterInfoDetailView(Observers::INotification* note);
    void PlayStroy1Start();
    void PlayStroy1End();
    void PlayStoryEndNext();
    void PointToStar();

protected:
    void Start() override;

private:
    static bool TaskWaiting();
    Engine::Task OpenedSelectBattleTypeViewCoroutine();
    Engine::Task NewChapterCoroutine();
    Engine::Task OpenChapterInfoDetailViewCoroutine();
    Engine::Task OpenedChapterInfoDetailViewCoroutine();
};

// The fourth stage; normally begins while the previous step's battle is set up and follows that battle.
class TW01400 final : public TWStageRoute {
    ZEL_COMPONENT(TW01400)

public:
    static constexpr uint32_t TALK = 900001111;

    TW01400() : TWStageRoute({0, 0, 80800109, 80800110, 80800111}) {}
    bool OpenedMainUIView(Observers::INotification* note);
    // The chapter map's opening changes nothing here.
    bool OpenedSelectChapterView(Observers::INotification* note);
    bool OnLoadedChapter(Observers::INotification* note);

protected:
    void Start() override;

private:
    Engine::Task OpenedSelectChapterViewCoroutine();
};

// Strengthens the main hero once, when the material suffices.
class TW01500 final : public TWStep {
    ZEL_COMPONENT(TW01500)

public:
    static constexpr uint32_t ITEM = 125000060;
    static constexpr uint32_t ITEM_NEEDED = 45;
    static constexpr uint32_t TALK = 900001317;
    bool refreshed = false;

    // The main hero is owned and never strengthened, and the material is there.
    static bool ShouldRun();
    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenedHeroArrangeView(Observers::INotification* note);
    bool RefreshedArrangeHeroList(Observers::INotification* note);
    bool OpenedHeroDetailView(Observers::INotification* note);
    bool OpenedStrengthenSuccessView(Observers::INotification* note);
    void SetStrengthenLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                                   std::shared_ptr<const Hero::Model::HeroInfo> old);
    void HeroDetailViewChangeTagHandler();
    void PlayStory1Comp();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task OpenedMainUIViewCoroutine();
    // The arrange view's tab 2 and the detail view's tab 3: a tab copy that leads to the strengthening tab.
    Engine::Task OpenedHeroArrangeViewCoroutine();
    Engine::Task OpenedHeroDetailViewCoroutine();
    Engine::Task TabCopyCoroutine(const char* viewPath, int32_t index);
    Engine::Task HeroDetailViewChangeTagCoroutine();
    bool m_heroHooked = false;
};

// The fifth stage.
class TW01600 final : public TWStageRoute {
    ZEL_COMPONENT(TW01600)

public:
    static constexpr uint32_t TALK = 900001121;

    TW01600() : TWStageRoute({81000101, 81000102, 81000103, 81000104, 81000105}) {}
    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenViewStartMove(Observers::INotification* note);

protected:
    void Start() override;
};

// The next chapter: story, the task reward, paging to chapter 2, its newest stage; any battle then ends the
// whole guide.
class TW01700 final : public TWStageRoute {
    ZEL_COMPONENT(TW01700)

public:
    static constexpr uint32_t STORY = 700000036;
    static constexpr const char* GET_AWARD_VIEW = "ui/get_award/get_award_view";

    TW01700() : TWStageRoute({0, 81100104, 0, 0, 0}) {}
    bool OpenedMainUIView(Observers::INotification* note);
    // "open": the leave point, the copies go, the mask invisible (its shown state kept).
    bool OpenedSelectChapterView(Observers::INotification* note);
    bool NEW_HAND_SWITCHED_TO_NEXT_CHAPTER_Handler(Observers::INotification* note);
    bool NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler(Observers::INotification* note);
    bool OpenedGetAwardView(Observers::INotification* note);
    void PlayStroy1Start();
    void PlayStroy1End();
    void EnterBattleHandler() override;

protected:
    void Start() override;

private:
    Engine::Task NewChapterCoroutine();
    Engine::Task SwitchedToNewChapterCoroutine();
};

}  // namespace Zel::NewHand::Controller
