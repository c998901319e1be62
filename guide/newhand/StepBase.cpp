/*
 * Holds the behaviour that guide steps share. A step learns its index when it wakes, waits for
 * screens, stories or battles through coroutines, callbacks and hub messages, points at objects
 * through the guide controller, and reports its end to that controller. StepBaseParallel adds a
 * built-in watch on the main screen, a count of battles entered and ready-made observer pairs for
 * other screens. Its subscriptions are removed with a newly built callback, so object and method
 * have to be the same as on registering.
 */
#include "guide/newhand/StepBase.h"

#include "battle/BattleProxy.h"
#include "campaign/story/StoryController.h"
#include "framework/hub/Facade.h"
#include "framework/hub/Notification.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/StepHelpers.h"
#include "guide/newhand/TutorialFunctions.h"
#include "home/mainui/MainUIView.h"
#include "ui/UIMgr.h"

namespace Zel::NewHand::Controller {

using GameBase::MDebug;

// The index is looked up by class name, so renaming a step class affects it. EndGuidedBattle later
// sends this index to the controller.
void StepBase::Awake() {
    if (Model::NewHandProxy* proxy = Model::NewHandProxy::instance)
        stepIndex = proxy->GetStepIndex(ClassName());
}

// The list is emptied even when the hub is already gone, so a second call finds nothing to remove.
void StepBase::StopObserving() {
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        for (const auto& [name, callback] : m_observed) hub->RemoveObserver(name, callback);
    m_observed.clear();
}

// The finished mark is set before the controller is looked up, so it holds even without one. A
// leavePoint of 0 means that none is sent: Finish(0) just ends the step.
void StepBase::Finish(uint32_t leavePoint) {
    m_finished = true;
    NewHandController* guide = NewHandController::instance;
    if (!guide)
        return;
    guide->FinshStep(this);
    if (leavePoint != 0)
        guide->SyncLeavePoint(leavePoint);
}

// Does not set m_finished or call FinshStep, so the step itself is not ended here. Unlike Finish,
// it passes leavePoint on even when it is 0.
void StepBase::EndGuidedBattle(uint32_t leavePoint) {
    NewHandController* guide = NewHandController::instance;
    if (!guide)
        return;
    guide->SyncServerStep(stepIndex);
    guide->ShowMask(false);
    guide->ClearExceptGameObject();
    guide->SyncLeavePoint(leavePoint);
}

const char* StepBase::MainScreenPath() {
    return UI::UIMgr::MAIN_UI_VIEW;
}

// WaitingForBattleToFight finds the wait by this coroutine name, so the two strings have to stay
// equal.
void StepBase::WhenBattleFights(std::function<void()> arm) {
    StartCoroutine(WaitForBattleToFight(std::move(arm)), "WaitForBattleToFight");
}

bool StepBase::WaitingForBattleToFight() const {
    return IsCoroutineRunning("WaitForBattleToFight");
}

// Checks once a frame until the battle fights, then calls arm once. If the battle model disappears
// first, the wait ends without calling it. There is no test for an empty arm, so it must hold a
// function.
Engine::Task StepBase::WaitForBattleToFight(std::function<void()> arm) {
    while (!BattleFighting()) {
        if (!Battle::Model::BattleProxy::instance)
            co_return;
        co_await Engine::NextFrame();
    }
    arm();
}

void StepBase::Trace(const char* code) {
    if (code)
        GameBase::MDebug::Log(code);
}

// Lets a step run its handler at once when the main screen is already open, as if the open message
// had just come. False means the handler was not called. The note lives on this stack frame, so
// the handler must not keep the pointer.
bool StepBase::CallWithMainScreenOpen(const std::function<void(Observers::INotification*)>& handler) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui || !ui->IsOpening(UI::UIMgr::MAIN_UI_VIEW))
        return false;
    Observers::Notification note(UI::UIMgr::MAIN_UI_VIEW, {}, std::string("open"));
    handler(&note);
    return true;
}

// Without a story controller, done runs immediately, so a step that continues from it does not get
// stuck.
void StepBase::PlayStory(uint32_t storyId, std::function<void()> done) {
    if (Story::StoryController* stories = Story::StoryController::Instance())
        stories->PlayStory(storyId, std::move(done));
    else if (done)
        done();
}

Engine::Task StepBase::AtEndOfFrame(std::function<void()> act) {
    co_await Engine::EndOfFrame();
    if (act)
        act();
}

// mark is taken by value because the coroutine may run on after the caller's string is gone.
Engine::Task StepBase::PointToNewestStage(std::string mark) {
    GameBase::MDebug::Log(mark);
    if (NewHandController* guide = NewHandController::instance)
        guide->OpenNewHandView();
    co_await Engine::EndOfFrame();
    // The controller is looked up again because it may have gone during the wait.
    if (NewHandController* guide = NewHandController::instance)
        guide->ExceptGameObject(NewestStage(), Engine::Vector2{0, 80});
}

// Returns true on every path, also when the note is ignored.
bool StepBase::PointToHubCampaignCard(Observers::INotification* note) {
    NewHandController* guide = NewHandController::instance;
    if (!IsOpen(note) || !guide || Finished())
        return true;
    guide->OpenNewHandView();
    // The lambda captures nothing and looks up the controller and the card when it runs; if either
    // is missing then, nothing is highlighted.
    StartCoroutine(AtEndOfFrame([] {
                       NewHandController* g = NewHandController::instance;
                       if (Engine::SceneObject* card = g ? CampaignCard() : nullptr)
                           g->ExceptGameObject(card, Engine::Vector2{0, -150});
                   }),
                   "PointToHubCard");
    return true;
}

Engine::Task StepBase::PointToFight(std::string mark) {
    co_await Engine::EndOfFrame();
    GameBase::MDebug::Log(mark);
    Model::TutorialMainBattleFunctions::GuideToFightButtonInChapterDetailView(0, 0, 0, 0);
}

namespace {
// The note form of OpenedMainUIView, picked from its overloads.
using NoteHandler = bool (StepBaseParallel::*)(StepBaseParallel::Note*);
// OpenedMainUIView is overloaded, so taking its address needs a target type. Start and OnDestroy
// share this constant and so name the same overload.
constexpr NoteHandler NoteForm = &StepBaseParallel::OpenedMainUIView;
}  // namespace

void StepBaseParallel::Start() {
    m_started = true;
    if (Game::GameController* game = Game::GameController::Instance())
        game->enterBattleHandler.Add(this, &StepBaseParallel::EnterBattleHandler);
    GameBase::Language::Language::Load(NEW_HAND_VIEW);
    // The main screen may have opened before this step started and subscribed, so an open note is
    // made here to take the place of the missed message.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->IsOpening(UI::UIMgr::MAIN_UI_VIEW)) {
        Observers::Notification note(UI::UIMgr::MAIN_UI_VIEW, {}, std::string("open"));
        OpenedMainUIView(&note);
    }
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RegisterObserver(UI::UIMgr::MAIN_UI_VIEW, Observers::NotifyCallback(this, NoteForm));
}

void StepBaseParallel::OnDestroy() {
    NewHandController* controller = NewHandController::instance;
    // The function name is cleared when the step goes, unless a controller exists and asks to keep
    // it.
    if (!(controller && controller->RetainFunctionName()))
        if (Model::NewHandProxy* proxy = Model::NewHandProxy::instance)
            proxy->CurrentFunctionOpenName("");
    // Start makes the subscriptions, so a step destroyed before it started has none to remove.
    if (!m_started)
        return;
    if (Game::GameController* game = Game::GameController::Instance())
        game->enterBattleHandler.Remove(this, &StepBaseParallel::EnterBattleHandler);
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RemoveObserver(UI::UIMgr::MAIN_UI_VIEW, Observers::NotifyCallback(this, NoteForm));
}

bool StepBaseParallel::OpenedMainUIView(Note* note) {
    if (note && note->Type() && *note->Type() == "open") {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        // The view form receives null when there is no UIMgr, so its overrides have to accept
        // null.
        OpenedMainUIView(ui ? ui->Get<MainUI::MainUIView>(UI::UIMgr::MAIN_UI_VIEW) : nullptr);
    }
    return true;
}

// The count rises when a battle is entered, not when the main screen opens.
void StepBaseParallel::EnterBattleHandler() {
    ++_openMainUIViewCount;
}

// True after exactly one battle entered: counts of 0 and 2 both give false.
bool StepBaseParallel::_isFighted() {
    MDebug::Log("openMainUIViewCount:" + std::to_string(_openMainUIViewCount));
    return _openMainUIViewCount == 1;
}

void StepBaseParallel::PreOpenChildMainUIView() {
    if (NewHandController* controller = NewHandController::instance)
        controller->FinishedParallelOpenStep();
}

// Each use defines a matched register and remove method for one hub message. For example, the
// suffix ArenaView gives RegisterObserverArenaView and RemoveObserverArenaView, both using
// "ui/arena/arena_view" and OpenArenaView. OnDestroy above does not call the remove methods, so a
// step that registers one has to see to its removal.
#define ZEL_STEP_OBSERVER_PAIR(Suffix, Name, Handler)                                                 \
    void StepBaseParallel::RegisterObserver##Suffix() {                                               \
        if (Observers::IFacade* hub = Observers::Facade::Instance())                                  \
            hub->RegisterObserver(Name, Observers::NotifyCallback(this, &StepBaseParallel::Handler)); \
    }                                                                                                 \
    void StepBaseParallel::RemoveObserver##Suffix() {                                                 \
        if (Observers::IFacade* hub = Observers::Facade::Instance())                                  \
            hub->RemoveObserver(Name, Observers::NotifyCallback(this, &StepBaseParallel::Handler));   \
    }
// Suffix and message name can differ: SelectChapterView listens for chapter_info_view, while
// ChapterInfoView listens for chapter_info_detail_view.
ZEL_STEP_OBSERVER_PAIR(SelectBattleTypeView, "ui/map_new/select_battle_type_view", OpenSelectBattleTypeView)
ZEL_STEP_OBSERVER_PAIR(ArenaView, "ui/arena/arena_view", OpenArenaView)
ZEL_STEP_OBSERVER_PAIR(ShopView, "ui/shop/shop_view", OpenShopView)
ZEL_STEP_OBSERVER_PAIR(BuyGoodChooseNumView, "ui/shop/buygood_choose_num_view", OpenBuyGoodChooseNumView)
ZEL_STEP_OBSERVER_PAIR(SelectChapterView, "ui/map_new/chapter_info_view", OpenedSelectChapterView)
ZEL_STEP_OBSERVER_PAIR(SelectChallengeChapterView, "ui/map_new/select_challenge_chapter_view",
                       OpenedSelectChallengeChapterView)
ZEL_STEP_OBSERVER_PAIR(ChapterInfoView, "ui/map_new/chapter_info_detail_view", OpenedChapterInfoDetailView)
ZEL_STEP_OBSERVER_PAIR(MainUISubMenuOpened, "NEW_HAND_OPEN_MAIN_UI_SUB_MENU", OpenedMainUISubMenu)
ZEL_STEP_OBSERVER_PAIR(HeroInfoView, "ui/hero/hero_arrange_view", OpenHeroInfoView)
ZEL_STEP_OBSERVER_PAIR(HeroDetailView, "ui/hero/hero_detail_view", OpenHeroDetailView)
ZEL_STEP_OBSERVER_PAIR(HeroDetailViewChangeToggle, "NEW_HAND_HERO_DETAIL_VIEW_CHANGE_TOGGLE",
                       HeroViewChangeToggle)
ZEL_STEP_OBSERVER_PAIR(EquipStrengthenView, "ui/equip/equip_strengthen_view", OpenEquipStrengthenView)
ZEL_STEP_OBSERVER_PAIR(ClickEquipStrengthenHandler, "NEW_HAND_EQUIP_STRENGTHEN_CLICK",
                       ClickEquipStrengthenHandler)
ZEL_STEP_OBSERVER_PAIR(EquipNewStrengthenRefineViewChangeToggle,
                       "NEW_HAND_EQUIPNEW_REFINE_VIEW_CHANGE_TOGGLE",
                       EquipNewStrengthenRefineViewChangeToggle)
ZEL_STEP_OBSERVER_PAIR(EquipNewStrengthRefineView, "ui/equipnew/equip_new_streng_refine_view",
                       OpenEquipNewStrengthRefineView)
ZEL_STEP_OBSERVER_PAIR(ClickEquipNewRefineHandler, "NEW_HAND_EQUIPNEW_REFINE_CLICK",
                       ClickEquipNewRefineHandler)
ZEL_STEP_OBSERVER_PAIR(CrusadeView, "ui/crusade/crusade_view", OpenCrusadeView)
ZEL_STEP_OBSERVER_PAIR(WorldBossNotificationView, "ui/world_boss/world_boss_notification_view",
                       OpenWorldBossNotificationView)
ZEL_STEP_OBSERVER_PAIR(WorldBossMainView, "ui/world_boss/world_boss_main_view", OpenWorldBossMainView)
ZEL_STEP_OBSERVER_PAIR(WorldBossDetailView, "ui/world_boss/world_boss_detail_view", OpenWorldBossDetailView)
ZEL_STEP_OBSERVER_PAIR(TaskView, "ui/task/task_view", OpenTaskView)
ZEL_STEP_OBSERVER_PAIR(TaskViewChangeToggle, "NEW_HAND_TASK_VIEW_CHANGE_TOGGLE", TaskViewChangeToggle)
#undef ZEL_STEP_OBSERVER_PAIR

}  // namespace Zel::NewHand::Controller
