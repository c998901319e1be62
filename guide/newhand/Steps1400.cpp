/*
 * Walks the player through training hero 9 up to level 3: main screen, formation seat, detail
 * screen, train tab, first experience item, and back out. Window notifications carry the way in
 * and out, while the hero proxy's experience and level callbacks drive the loop in the middle.
 * That loop returns to the item until HeroToTrain() turns false, then stores the step and plays
 * the closing story. Coroutines wait for the frame's end before looking up widgets, and the
 * formation screen's closing finishes the step.
 */
#include "guide/newhand/Steps1400.h"

#include "engine/ui/UILabel.h"
#include "framework/log/MDebug.h"
#include "guide/newhand/HeroDetailGuide.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/HeroArrangeAvatarView.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "heroscreens/view/HeroDetailView.h"
#include "heroscreens/view/HeroViewTrain.h"
#include "heroscreens/view/HeroViewTrainItem.h"
#include "home/mainui/MainUIView.h"
#include "ui/UIMgr.h"

namespace Zel::NewHand::Controller {

using GameBase::MDebug;

namespace {

// Hero 9 owned and still below the level the lesson brings it to.
bool HeroToTrain() {
    // Serves both as the entry test in Start and as the loop test in AfterExperience. At level 2
    // it is true, at level 3 false; a missing proxy or an unowned hero also gives false, so Start
    // then finishes at once.
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    auto hero = heroes ? heroes->GetHero(Step01400::HERO) : nullptr;
    return hero && hero->level < Step01400::TARGET_LEVEL;
}

// The first experience item of the open train tab, arrow a little to its left.
void PointToFirstItem(Engine::SceneObject* panel, bool talk) {
    // Accepts a null panel, which TrainPanel returns when the screen is closed, and does nothing
    // when the tab has no items yet. The talk is given on the first visit only; the repeats from
    // AfterExperience move the arrow silently.
    NewHandController* guide = Guide();
    auto* train = panel ? panel->GetComponent<Hero::View::HeroViewTrain>() : nullptr;
    if (!guide || !train || train->HeroViewTrainItemList().empty() || !train->HeroViewTrainItemList().front())
        return;
    guide->ExceptGameObject(train->HeroViewTrainItemList().front()->iconRoot.get(), Engine::Vector2{-10, 0});
    if (talk)
        guide->GuiderTalk(Step01400::ITEM_TALK, Engine::Vector3{-250, 45, 0});
}

Engine::SceneObject* TrainPanel() {
    using Detail = Hero::View::HeroDetailView;
    Detail* detail = OpenedView<Detail>(Detail::PrefabPath);
    // Index 2 needs at least three tabs: with a size of 2, 2 <= 2 holds and the function returns
    // null instead of reading past the end.
    if (!detail || detail->contentList.size() <= Step01400::TRAIN_TAB)
        return nullptr;
    return detail->contentList[Step01400::TRAIN_TAB].get();
}

}  // namespace

void Step01400::Start() {
    MDebug::Log("1400");
    if (!HeroToTrain()) {
        MDebug::Log("1401");
        Finish();
        return;
    }
    WhenMainScreenOpens(&Step01400::OpenedMainUIView);
    Observe(Hero::View::HeroArrangeView::PrefabPath, &Step01400::OpenedHeroArrangeView);
    Observe(Hero::View::HeroDetailView::PrefabPath, &Step01400::OpenedHeroDetailView);
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance) {
        heroes->setExpHandler.Add(this, &Step01400::SetExpHandler);
        heroes->setLevelHandler.Add(this, &Step01400::SetLevelHandler);
        // Remembers that the callbacks were added, so OnDestroy has nothing to remove after an
        // early finish in Start.
        m_heroHooked = true;
    }
}

// The story comes before the hint: the hero button is highlighted by PlayStory1Comp, not here.
bool Step01400::OpenedMainUIView(Observers::INotification* note) {
    NewHandController* guide = Guide();
    if (!IsOpen(note) || !guide || Finished())
        return true;
    guide->SyncLeavePoint(80600107);
    OpenWithoutMask();
    PlayStoryThen(STORY_HERO, &Step01400::PlayStory1Comp);
    return true;
}

void Step01400::PlayStory1Comp() {
    if (NewHandController* guide = Guide()) {
        guide->OpenNewHandView();
        guide->ExceptGameObject(MainScreenWidget(&MainUI::MainUIView::btnHero));
    }
}

bool Step01400::OpenedHeroArrangeView(Observers::INotification* note) {
    NewHandController* guide = Guide();
    if (!guide || Finished())
        return true;
    if (IsOpen(note)) {
        StartCoroutine(PointToSecondSeat(), "PointToSecondSeat");
        guide->SyncLeavePoint(80700101);
    } else if (IsClose(note)) {
        guide->SyncServerStep(stepIndex);
        Finish(80700106);
    }
    return true;
}

// Ends in one of two ways. If the seat is not selected, it is highlighted and CHANGE_HERO is
// awaited; if it is selected already, the lesson moves straight on to the develop button.
Engine::Task Step01400::PointToSecondSeat() {
    if (NewHandController* guide = Guide())
        guide->OpenNewHandView();
    co_await Engine::EndOfFrame();
    using Formation = Hero::View::HeroArrangeView;
    Formation* formation = OpenedView<Formation>(Formation::PrefabPath);
    Engine::SceneObject* seat = formation ? formation->GetSpecificPosition(1) : nullptr;
    NewHandController* guide = Guide();
    if (!seat || !guide)
        co_return;
    auto* avatar = seat->GetComponent<Hero::View::HeroArrangeAvatarView>();
    if (avatar && avatar->selectFrame && avatar->selectFrame->activeSelf()) {
        // Called directly, without a notification. The null argument is harmless because the
        // handler does not read its parameter.
        HeroArrangeViewChangeHero(nullptr);
        co_return;
    }
    Observe(Formation::CHANGE_HERO, &Step01400::HeroArrangeViewChangeHero);
    guide->OpenNewHandView();
    guide->ExceptGameObject(seat);
    guide->GuiderTalk(SEAT_TALK, Engine::Vector3{-120, 0, 0});
}

// Works once per registration: it unregisters itself first, so later hero changes on the formation
// screen do not move the highlight back. It also runs with no registration in place when
// PointToSecondSeat calls it directly.
bool Step01400::HeroArrangeViewChangeHero(Observers::INotification*) {
    using Formation = Hero::View::HeroArrangeView;
    StopObserving(Formation::CHANGE_HERO, &Step01400::HeroArrangeViewChangeHero);
    NewHandController* guide = Guide();
    if (!guide)
        return true;
    Formation* formation = OpenedView<Formation>(Formation::PrefabPath);
    Engine::UILabel* develop = formation ? formation->heroDevelop.get() : nullptr;
    guide->OpenNewHandView();
    if (develop)
        guide->ExceptGameObject(develop->gameObject()->parent());
    guide->SyncLeavePoint(80700102);
    return true;
}

bool Step01400::OpenedHeroDetailView(Observers::INotification* note) {
    NewHandController* guide = Guide();
    if (!guide || Finished())
        return true;
    if (IsOpen(note)) {
        // The callback holds a Ref and tests it, not a bare this, because the step may be
        // destroyed before the tab highlight calls back.
        Engine::Ref<Step01400> self(this);
        StartCoroutine(HighlightDetailTab(TRAIN_TAB,
                                          [self] {
                                              if (Step01400* step = self.get())
                                                  step->HeroDetailViewChangeTagHandler();
                                          }),
                       "PointToTrainTab");
        guide->SyncLeavePoint(80700103);
    } else if (IsClose(note)) {
        // Second half of the way out: PlayStory2Comp points at this screen's close button, and its
        // closing points at the formation's.
        PointAtCloseButton<Hero::View::HeroArrangeView>();
    }
    return true;
}

// Opens the train tab and, once OpenDetailTab hands over the panel, points at the first item with
// its talk line.
void Step01400::HeroDetailViewChangeTagHandler() {
    StartCoroutine(
        OpenDetailTab(TRAIN_TAB, [](Engine::SceneObject* panel) { PointToFirstItem(panel, true); }),
        "OpenTrainTab");
    if (NewHandController* guide = Guide())
        guide->SyncLeavePoint(80700104);
}

// Changes to other heroes are ignored. This and SetLevelHandler lead to the same task, since one
// item can raise experience and level together.
void Step01400::SetExpHandler(uint64_t guid, uint32_t, uint32_t) {
    if (guid == HERO)
        RestartExperienceTask();
}

void Step01400::SetLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                std::shared_ptr<const Hero::Model::HeroInfo>) {
    if (guid == HERO)
        RestartExperienceTask();
}

// Stops the running task before starting a new one, so a burst of changes leaves one survivor. If
// experience and level both report for the same item, the second call replaces the first task and
// the closing story is not started twice.
void Step01400::RestartExperienceTask() {
    if (Finished())
        return;
    StopCoroutine("AfterExperience");
    StartCoroutine(AfterExperience(), "AfterExperience");
}

// Decides after each gain whether to go on. The level is read after the frame's end, not at the
// moment of the callback. Going from level 1 to 2 points at the item again; reaching 3 stores the
// step, hides the mask and plays the closing story.
Engine::Task Step01400::AfterExperience() {
    if (NewHandController* guide = Guide())
        guide->SyncLeavePoint(80700105);
    co_await Engine::EndOfFrame();
    if (NewHandController* guide = Guide())
        guide->OpenNewHandView();
    if (HeroToTrain()) {
        co_await Engine::NextFrame();
        // The panel is looked up again after the extra frame, so a detail screen closed in the
        // meantime gives null and no highlight.
        PointToFirstItem(TrainPanel(), false);
        co_return;
    }
    if (NewHandController* guide = Guide()) {
        guide->SyncServerStep(stepIndex);
        guide->ShowMask(false);
    }
    PlayStoryThen(STORY_DONE, &Step01400::PlayStory2Comp);
}

// Starts the way out; OpenedHeroDetailView takes over when the screen closes.
void Step01400::PlayStory2Comp() {
    PointAtCloseButton<Hero::View::HeroDetailView>();
}

void Step01400::OnDestroy() {
    StopObserving();
    if (!m_heroHooked)
        return;
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance) {
        heroes->setExpHandler.Remove(this, &Step01400::SetExpHandler);
        heroes->setLevelHandler.Remove(this, &Step01400::SetLevelHandler);
    }
}

}  // namespace Zel::NewHand::Controller
