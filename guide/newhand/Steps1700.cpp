/*
 * Leads the player through one strengthening of the main hero by reacting to views that open and
 * close. Start checks that the lesson can be done, then subscribes to the views and to the hero
 * proxy's strengthen event, and after that each handler highlights the next control or reports a
 * leave point. Pointing at a control is mostly left to coroutines, which look the view and the
 * guide up again when they run. After the result view and its story the handlers lead back out,
 * one close button at a time.
 */
#include "guide/newhand/Steps1700.h"

#include "engine/ui/UILabel.h"
#include "framework/log/MDebug.h"
#include "guide/newhand/HeroDetailGuide.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "heroscreens/view/HeroDetailView.h"
#include "heroscreens/view/HeroViewStrengthen.h"
#include "heroscreens/view/StrengthenSuccessView.h"
#include "home/mainui/MainUIView.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "ui/UIMgr.h"
#include "ui/util/GameUtil.h"

namespace Zel::NewHand::Controller {

using GameBase::MDebug;

namespace {

// The button is the object the label hangs under, so the highlight covers the whole button and not
// just its text.
Engine::SceneObject* LabelButton(Engine::UILabel* label) {
    return label ? label->gameObject()->parent() : nullptr;
}

// The main hero unstrengthened, and enough of the strengthening item for the lesson.
bool LessonPossible() {
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    auto hero = heroes ? heroes->GetHero(UI::GameUtil::GetMainHeroId()) : nullptr;
    // A missing proxy or hero counts the same as a hero above level 0: there is nothing to teach.
    if (!hero || hero->StrengthenLevel() != 0)
        return false;
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::instance;
    auto stack = items ? items->GetItemInfo(Step01700::ITEM) : nullptr;
    // The limit itself is enough: a stack of 45 passes, 44 or no stack at all does not.
    return stack && stack->m_uiCount >= Step01700::ITEM_NEEDED;
}

}  // namespace

void Step01700::Start() {
    MDebug::Log("1700");
    // The skip comes before any subscription, so no handler of this step is left listening, and it
    // sends no leave point or server step.
    if (!LessonPossible()) {
        Finish();
        return;
    }
    WhenMainScreenOpens(&Step01700::OpenedMainUIView);
    Observe(Hero::View::HeroArrangeView::PrefabPath, &Step01700::OpenedHeroArrangeView);
    Observe(Hero::View::HeroDetailView::PrefabPath, &Step01700::OpenedHeroDetailView);
    Observe(Hero::View::StrengthenSuccessView::PrefabPath, &Step01700::OpenedStrengthenSuccessView);
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance) {
        heroes->setStrengthenLevelHandler.Add(this, &Step01700::SetStrengthenLevelHandler);
        // Remembers that the handler was really added, so that OnDestroy removes it only in that
        // case.
        m_heroHooked = true;
    }
}

bool Step01700::OpenedMainUIView(Observers::INotification* note) {
    if (!IsOpen(note) || Finished())
        return true;
    if (NewHandController* guide = Guide())
        guide->OpenNewHandView();
    // The guide is fetched again inside the coroutine because it may be gone by the end of the
    // frame; the pointer checked above is not carried over.
    StartCoroutine(AtEndOfFrame([] {
                       if (NewHandController* guide = Guide()) {
                           guide->ExceptGameObject(MainScreenWidget(&MainUI::MainUIView::btnHero));
                           guide->GuiderTalk(TALK);
                       }
                   }),
                   "PointToHeroButton");
    return true;
}

bool Step01700::OpenedHeroArrangeView(Observers::INotification* note) {
    NewHandController* guide = Guide();
    if (!guide || Finished())
        return true;
    if (IsOpen(note)) {
        guide->SyncLeavePoint(81000101);
        StartCoroutine(PointToDetailButton(), "PointToDetailButton");
    } else if (IsClose(note)) {
        // Closing this screen is the last event of the step. The leave point and the server step
        // go out before Finish, because once Finished() holds these handlers return at once.
        guide->SyncLeavePoint(81000107);
        guide->SyncServerStep(stepIndex);
        Finish();
    }
    return true;
}

Engine::Task Step01700::PointToDetailButton() {
    if (NewHandController* guide = Guide())
        guide->OpenNewHandView();
    // The guide view is up before the wait, while the formation screen and the guide are looked up
    // after it. Either can disappear while the coroutine is suspended, in which case nothing is
    // highlighted.
    co_await Engine::EndOfFrame();
    using Formation = Hero::View::HeroArrangeView;
    Formation* formation = OpenedView<Formation>(Formation::PrefabPath);
    NewHandController* guide = Guide();
    if (formation && guide)
        guide->ExceptGameObject(LabelButton(formation->heroDevelop.get()));
}

bool Step01700::OpenedHeroDetailView(Observers::INotification* note) {
    NewHandController* guide = Guide();
    if (!guide || Finished())
        return true;
    if (IsOpen(note)) {
        guide->SyncLeavePoint(81000102);
        // The callback runs later, when the tab is used, so it holds a Ref instead of a raw this
        // and does nothing if the step has been destroyed by then.
        Engine::Ref<Step01700> self(this);
        StartCoroutine(HighlightDetailTab(STRENGTHEN_TAB,
                                          [self] {
                                              if (Step01700* step = self.get())
                                                  step->HeroDetailViewChangeTagHandler();
                                          }),
                       "PointToStrengthenTab");
    } else if (IsClose(note)) {
        guide->SyncLeavePoint(81000106);
        // With the detail screen gone, the next target is the formation screen's close button,
        // whose use brings the close branch of OpenedHeroArrangeView.
        PointAtCloseButton<Hero::View::HeroArrangeView>();
    }
    return true;
}

void Step01700::HeroDetailViewChangeTagHandler() {
    if (NewHandController* guide = Guide()) {
        guide->SyncLeavePoint(81000103);
        guide->OpenNewHandView();
    }
    // The strengthen button belongs to the tab's panel, so it is looked up only in the callback
    // that receives that panel.
    StartCoroutine(OpenDetailTab(STRENGTHEN_TAB,
                                 [](Engine::SceneObject* panel) {
                                     auto* strengthen = panel->GetComponent<Hero::View::HeroViewStrengthen>();
                                     NewHandController* guide = Guide();
                                     if (strengthen && guide)
                                         guide->ExceptGameObject(LabelButton(strengthen->btnLabel.get()));
                                 }),
                   "OpenStrengthenTab");
}

void Step01700::SetStrengthenLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                          std::shared_ptr<const Hero::Model::HeroInfo>) {
    // Strengthening another hero must not move the lesson on, and neither must an event that
    // arrives after the step has finished.
    if (guid != UI::GameUtil::GetMainHeroId() || Finished())
        return;
    OpenInvisible();
}

bool Step01700::OpenedStrengthenSuccessView(Observers::INotification* note) {
    NewHandController* guide = Guide();
    if (!guide || Finished())
        return true;
    if (IsOpen(note)) {
        guide->SyncLeavePoint(81000104);
        guide->CloseNewHandView();
    } else if (IsClose(note)) {
        guide->SyncLeavePoint(81000105);
        // The guide view closed on opening is brought back here, before the story starts; the
        // story's end continues in PlayStory1Comp.
        OpenWithoutMask();
        PlayStoryThen(STORY, &Step01700::PlayStory1Comp);
    }
    return true;
}

void Step01700::PlayStory1Comp() {
    NewHandController* guide = Guide();
    if (!guide)
        return;
    // Closing the detail screen leads to OpenedHeroDetailView, which then points at the formation
    // screen's close button.
    PointAtCloseButton<Hero::View::HeroDetailView>();
}

void Step01700::OnDestroy() {
    // The strengthen handler was added to the proxy directly, so it is removed by hand below. Left
    // in place, the proxy would go on calling a destroyed step. The proxy is fetched again because
    // it may already be gone.
    StopObserving();
    if (m_heroHooked)
        if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
            heroes->setStrengthenLevelHandler.Remove(this, &Step01700::SetStrengthenLevelHandler);
}

}  // namespace Zel::NewHand::Controller
