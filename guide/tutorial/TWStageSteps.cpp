/*
 * Guides the player through the tutorial steps from 900 to 1700: stage battles, opening an item
 * from the bag, filling a formation seat, a chapter chest and strengthening the main hero. Start
 * skips a step whose goal is already met, or else observes views and guide events; each handler
 * then sends a progress code, clears the old pointer and places the next one. Stage steps share
 * the TWStageRoute handlers, which lead from the chapter map through the detail view and battle to
 * the result. Pointers into freshly opened views are set from coroutines that first wait for the
 * frame to end. Ended() guards many handlers against notifications that arrive late.
 */
#include "guide/tutorial/TWStageSteps.h"

#include "battle/BattleProxy.h"
#include "battle/BattleResultView.h"
#include "battle/BattleSoldierInfo.h"
#include "battle/BattleSoldierItem.h"
#include "battle/BattleView.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/hub/BattleTypeTemplate.h"
#include "campaign/hub/ChapterInfoDetailView.h"
#include "campaign/hub/SelectBattleTypeView.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/ChangeFormationItem.h"
#include "campaign/map/ChangeFormationView.h"
#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapChestNode.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Notification.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/StepHelpers.h"
#include "guide/task/TaskProxy.h"
#include "guide/tutorial/TWHomeSteps.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "heroscreens/view/HeroDetailView.h"
#include "heroscreens/view/HeroViewStrengthen.h"
#include "heroscreens/view/StrengthenSuccessView.h"
#include "home/mainui/MainUIView.h"
#include "items/itembag/ItemBagView.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "items/rewards/GetHeroView.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::NewHand::Controller {

using GameBase::MDebug;

namespace {

using Hub = MapNew::View::SelectBattleTypeView;
using Page = MapNew::View::ChapterInfoView;
using Detail = MapNew::View::ChapterInfoDetailView;
using Result = Battle::View::BattleResultView;

Model::NewHandProxy* Proxy() {
    return Model::NewHandProxy::instance;
}

// Sets the shared rule that leaves a combination as the player's only release; without a proxy the
// call does nothing.
void MustCombo(bool on) {
    if (Model::NewHandProxy* proxy = Proxy())
        proxy->newHandMustComboSkill = on;
}

// Gives 0 when there is no game proxy, so a test such as "more than 2" fails and the step that
// asks goes on.
uint32_t SortieCount() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetFormationHeroCount() : 0;
}

// The stage detail view's fight button (the parent of its label).
Engine::SceneObject* FightButton() {
    // Null when the detail view is closed or its label has no object; the result goes straight to
    // Point.
    Detail* detail = OpenedView<Detail>(Detail::m_strPrefabPath);
    return detail ? ParentOf(detail->m_lbFight.get()) : nullptr;
}

// The item stack, or null while the item list has not come (an owned count of 0 reads the same).
std::shared_ptr<Item::Model::ItemInfo> Owned(uint32_t itemId) {
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    return items ? items->GetItemInfo(itemId) : nullptr;
}

}  // namespace

// --- the stage route

bool TWStageRoute::PassWonStage(int32_t index) {
    // An open stage is still to be played, so the step runs. Otherwise the step is reported and
    // ended here, and on true the caller must return from Start before it observes anything.
    if (StageOpen(index))
        return false;
    Report();
    End();
    return true;
}

// Shared main-screen prompt. A talk id of 0 leaves the text out, as TW01200 does; TW00900 and
// TW01600 pass their own TALK.
bool TWStageRoute::PromptTaskShortcut(Observers::INotification* note, bool invisible, uint32_t talk) {
    if (!IsOpen(note) || Ended())
        return true;
    EnsureOverlay();
    Clear();
    if (invisible)
        Invisible();
    Point(TaskShortcut(), Engine::Vector2{0, -20});
    if (talk)
        Talk(talk, Engine::Vector3{20, -20, 0});
    return true;
}

bool TWStageRoute::OpenedSelectChapterView(Observers::INotification* note) {
    if (!IsOpen(note) || Ended())
        return true;
    // A code of 0 means that the step has none for this point, so nothing is sent.
    if (m_codes.chapterMap)
        Leave(m_codes.chapterMap);
    // Only takes the old prompt down. The next pointer comes from NewChapterCoroutine once the
    // chapter's opening animation has been announced.
    Clear();
    Mask(true);
    Invisible();
    return true;
}

bool TWStageRoute::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler(Observers::INotification*) {
    if (!Ended())
        StartCoroutine(NewChapterCoroutine(), "NewChapterCoroutine");
    return true;
}

bool TWStageRoute::OpenedChapterInfoDetailView(Observers::INotification* note) {
    if (!IsOpen(note) || Ended())
        return true;
    // Sent on opening, before the coroutine's wait, so the code doesn't depend on the fight button
    // being found.
    if (m_codes.detail)
        Leave(m_codes.detail);
    StartCoroutine(OpenedChapterInfoDetailViewCoroutine(), "OpenedChapterInfoDetailViewCoroutine");
    return true;
}

void TWStageRoute::EnterBattleHandler() {
    if (Ended())
        return;
    Leave(m_codes.enter);
    Mask(false);
    Clear();
    Talk(0, {});
    // The end of the battle is hooked only after its entry, so BattleEndHandler cannot run for
    // this step earlier.
    HookBattleEnd();
}

// Reports but does not end: the step has to live on until the result view closes, where
// OpenedBattleResultView ends it.
void TWStageRoute::BattleEndHandler(Battle::Model::EBattleEndType, uint8_t) {
    Leave(m_codes.end);
    Report();
    Clear();
    Talk(0, {});
}

bool TWStageRoute::OpenedBattleResultView(Observers::INotification* note) {
    if (Ended())
        return true;
    if (IsOpen(note)) {
        // The mask is lifted while the result is shown and put back at its close, before the step
        // ends.
        Mask(false);
    } else if (IsClose(note)) {
        Mask(true);
        Leave(m_codes.resultClose);
        End();
    }
    return true;
}

// --- 900

void TW00900::Start() {
    if (PassWonStage(1))
        return;
    // Comes after the stage check, so a step that is passed over leaves the combination rule as it
    // was.
    MustCombo(false);
    WhenMainScreenOpens(&TW00900::OpenedMainUIView);
    Observe(UI::UIUtil::OPEN_VIEW_START_MOVE, &TW00900::OpenViewStartMove);
    Observe(Hub::PREFAB_PATH, &TWStep::OpenSelectBattleTypeView);
    Observe(Page::PrefabPath, &TW00900::OpenedSelectChapterView);
    Observe(NewHandController::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP,
            &TW00900::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler);
    Observe(Detail::m_strPrefabPath, &TW00900::OpenedChapterInfoDetailView);
    Observe(Result::PrefabPath, &TW00900::OpenedBattleResultView);
    Observe(NewHandController::NEW_HAND_CLICKED_SPEED_UP, &TW00900::ClickedSpeedUpHandler);
    Observe(NewHandController::NEW_HAND_CLICKED_AUTO_SKILL, &TW00900::ClickedAutoSkillHandler);
    HookEnterBattle();
}

bool TW00900::OpenedMainUIView(Observers::INotification* note) {
    return PromptTaskShortcut(note, true, TALK);
}

bool TW00900::OpenViewStartMove(Observers::INotification* note) {
    // The event's body names the view that starts to move; only the hub concerns this step.
    if (!NoteBodyIs(note, Hub::PREFAB_PATH))
        return false;
    Invisible();
    return true;
}

void TW00900::EnterBattleHandler() {
    // The base method has the same check, but it returns only from itself; without this one an
    // ended step would still hook anger and ultimates below.
    if (Ended())
        return;
    TWStageRoute::EnterBattleHandler();
    HookAnger();
    HookDaZhao();
}

// Reacts to any anger change of an own fighter, not only to full anger, so the speed prompt comes
// early in the battle and may be set up repeatedly.
void TW00900::ChangeSoldierAngerHandler(Battle::Soldier::SoldierInstance* soldier, float, float) {
    if (OwnFighter(soldier) && !Ended())
        OnSpeedBtn();
}

void TW00900::PointAtSpeedButton() {
    Battle::View::BattleView* hud = Hud();
    Point(hud ? hud->speedBtn.get() : nullptr);
}

// Pauses the battle until ClickedSpeedUpHandler releases it. Clear comes before the new pointer,
// so repeated calls replace the prompt instead of stacking copies.
void TW00900::OnSpeedBtn() {
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance)
        battle->Pause(true);
    Clear();
    if (NewHandController* guide = G())
        guide->OpenNewHandView();
    Talk(SPEED_TALK, Engine::Vector3{-350, 20, 0});
    PointAtSpeedButton();
}

// Undoes what OnSpeedBtn set up: the pause, the pointer, the text and the mask. The step ends
// here, while the battle is still running.
bool TW00900::ClickedSpeedUpHandler(Observers::INotification*) {
    if (Ended())
        return true;
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance)
        battle->Pause(false);
    Clear();
    Talk(0, {});
    Mask(false);
    End();
    return true;
}

bool TW00900::ClickedAutoSkillHandler(Observers::INotification* note) {
    if (Ended())
        return true;
    Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance;
    // A speed other than x1 means the speed-up has already happened, so this click finishes the
    // step as a speed click would. At x1 the player is shown the speed button again.
    if (battle && battle->CurrentSpeed() != Game::GameData::GetGameData().battleSpeedx1speed)
        return ClickedSpeedUpHandler(note);
    if (NewHandController* guide = G())
        guide->OpenNewHandView();
    Talk(SPEED_TALK, Engine::Vector3{-350, 20, 0});
    PointAtSpeedButton();
    return true;
}

void TW00900::PlayDaZhaoAction(Battle::Soldier::SoldierInstance* soldier) {
    UltimateReleased(soldier, 80600104, 80600105);
}

// The route's version leaves the mask alone; here it is lifted as well, as the battle is over.
void TW00900::BattleEndHandler(Battle::Model::EBattleEndType endType, uint8_t stars) {
    TWStageRoute::BattleEndHandler(endType, stars);
    Mask(false);
}

// Unlike the route's handler, this one ends the step as soon as the result opens and does not wait
// for it to close.
bool TW00900::OpenedBattleResultView(Observers::INotification* note) {
    if (Ended())
        return true;
    if (IsOpen(note)) {
        Mask(false);
        Leave(80600107);
        End();
    } else {
        Mask(true);
    }
    return true;
}

// --- 1000

void TW01000::Start() {
    // Owning the hero is this step's goal, so there is nothing left to teach.
    if (OwnsHero(HERO)) {
        Report();
        End();
        return;
    }
    WhenMainScreenOpens(&TW01000::OpenedMainUIView);
    Observe(Item::View::ItemBagView::m_strPrefabPath, &TW01000::OpenedItemBagView);
    Observe(GET_AWARD_VIEW, &TW01000::OpenedGetAwardView);
    Observe(NewHandController::NEW_HAND_OPEN_MAIN_UI_SUB_MENU, &TW01000::OpenedSubMenu);
}

// PlayStroy1End puts the target item on the guide, which outlives this step; it is reset to 0 here
// so that it does not reach into later steps.
void TW01000::OnDestroy() {
    if (NewHandController* guide = G())
        guide->SpeicificItemID(0);
    TWStep::OnDestroy();
}

bool TW01000::OpenedMainUIView(Observers::INotification* note) {
    if (Ended())
        return true;
    EnsureOverlay();
    Mask(true);
    if (!IsOpen(note))
        return true;
    // Without the item the bag would have nothing for this lesson, so the step is reported and
    // passed before its story starts.
    if (!Owned(TARGET_ITEM_ID)) {
        Report();
        End();
        return false;
    }
    Leave(80600108);
    PlayStroy1Start();
    return true;
}

void TW01000::PlayStroy1Start() {
    Clear();
    Mask(false);
    // The story runs without the mask, and PlayStroy1End is handed over as its continuation; it
    // restores the overlay and the mask.
    PlayStoryThen(STORY, &TW01000::PlayStroy1End);
}

void TW01000::PlayStroy1End() {
    EnsureOverlay();
    Invisible();
    Mask(true);
    // Set before the bag button is pointed at, so the guide already knows the item when the player
    // opens the bag.
    if (NewHandController* guide = G())
        guide->SpeicificItemID(TARGET_ITEM_ID);
    Point(MainScreenWidget(&MainUI::MainUIView::btnNewBag));
    Leave(80700101);
}

// The bag is reached in two clicks: btnNewBag opens the sub menu, and only then can btnBag be
// pointed at.
bool TW01000::OpenedSubMenu(Observers::INotification* note) {
    if (!IsOpen(note) || Ended())
        return true;
    Clear();
    Point(MainScreenWidget(&MainUI::MainUIView::btnBag));
    return true;
}

// Closing the bag ends the step whether or not the award window has been seen.
bool TW01000::OpenedItemBagView(Observers::INotification* note) {
    if (Ended())
        return true;
    if (IsOpen(note)) {
        Leave(80700102);
        StartCoroutine(OpenedItemBagViewCoroutine(), "OpenedItemBagViewCoroutine");
    } else if (IsClose(note)) {
        Leave(80700104);
        Clear();
        Talk(0, {});
        Report();
        End();
    }
    return true;
}

Engine::Task TW01000::OpenedItemBagViewCoroutine() {
    Clear();
    // The view's widgets are looked up after the frame has ended. The bag may have closed by then,
    // in which case nothing is pointed at.
    co_await Engine::EndOfFrame();
    using Bag = Item::View::ItemBagView;
    if (Bag* bag = OpenedView<Bag>(Bag::m_strPrefabPath))
        Point(bag->m_multiNormalSelect.get());
}

bool TW01000::OpenedGetAwardView(Observers::INotification* note) {
    if (Ended())
        return true;
    if (IsOpen(note)) {
        Leave(80700103);
        Clear();
        Mask(false);
        // An earlier timer is dropped first, so reopening the window leaves one pending close with
        // its full delay of 2.
        CancelInvoke("GetHeroViewAutoClose");
        Invoke("GetHeroViewAutoClose", 2, [] { GetHeroViewAutoClose(); });
    } else if (IsClose(note)) {
        Mask(true);
        // No bag open: nothing to point at; the bag's own close still ends the step.
        using Bag = Item::View::ItemBagView;
        if (Bag* bag = OpenedView<Bag>(Bag::m_strPrefabPath))
            Point(bag->tutorialCloseBtn.get());
    }
    return true;
}

// Static and free of step state, so the timer's call needs nothing from this object.
void TW01000::GetHeroViewAutoClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(Item::View::GetHeroView::m_strPrefabPath);
}

// --- 1100

void TW01100::Start() {
    Observe(Map::View::ArrangeHeroMainView::PREFAB_PATH, &TW01100::OpenedHeroArrangeView);
    Observe(Map::View::ChangeFormationView::PREFAB_PATH, &TW01100::OpenedHeroListView);
    Observe(NewHandController::NEW_HAND_REFRESHED_HERO_ARRANGE_LIST, &TW01100::RefreshedArrangeHeroList);
    WhenMainScreenOpens(&TW01100::OpenedMainUIView);
}

bool TW01100::OpenedMainUIView(Observers::INotification* note) {
    if (!IsOpen(note) || Ended())
        return true;
    // Passed when the hero is already in the formation or three or more heroes are: a count of 3
    // passes, 2 goes on, and so does the 0 of a missing game proxy.
    if (InSortie(HERO) || SortieCount() > 2) {
        Report();
        End();
        return false;
    }
    EnsureOverlay();
    PlayStroy1Start();
    return true;
}

void TW01100::PlayStroy1Start() {
    Clear();
    Leave(80700105);
    Mask(false);
    // The mask is down for the story; PlayStroy1End raises it again and points at the formation
    // button.
    PlayStoryThen(STORY, &TW01100::PlayStroy1End);
}

void TW01100::PlayStroy1End() {
    EnsureOverlay();
    Mask(true);
    Clear();
    Point(MainScreenWidget(&MainUI::MainUIView::btnHeroFormation));
}

bool TW01100::RefreshedArrangeHeroList(Observers::INotification*) {
    // The list can refresh more than once while the screen is open; only the first refresh may
    // send the code and place the seat pointer.
    if (refreshed || Ended())
        return true;
    refreshed = true;
    Leave(80700106);
    Clear();
    StartCoroutine(OpenedHeroArrangeViewCoroutine(), "OpenedHeroArrangeViewCoroutine");
    return true;
}

Engine::Task TW01100::OpenedHeroArrangeViewCoroutine() {
    co_await PointAtFormationSeat(1);
}

// Opening leads to the hero entry and closing to the view's close button. The code is sent on
// opening only; the closing one is sent in ClosedHeroListView.
bool TW01100::OpenedHeroListView(Observers::INotification* note) {
    if (Ended())
        return true;
    if (IsOpen(note)) {
        Clear();
        StartCoroutine(OpenedHeroListViewCoroutine(), "OpenedHeroListViewCoroutine");
        Leave(80700107);
    } else if (IsClose(note)) {
        StartCoroutine(ClosedHeroListViewCoroutine(), "ClosedHeroListViewCoroutine");
    }
    return true;
}

Engine::Task TW01100::OpenedHeroListViewCoroutine() {
    // The sortie list shows seat 2 at entry 1.
    co_await PointAtSortieEntry(1, 2);
}

Engine::Task TW01100::ClosedHeroListViewCoroutine() {
    // The helper decides when the closed list is done with, and then calls PlayStory2Comp.
    co_await AfterSortieListClosed([this] { PlayStory2Comp(); });
}

// Plays no story: it only leads on to the close-button prompt.
void TW01100::PlayStory2Comp() {
    ClosedHeroListView();
}

void TW01100::ClosedHeroListView() {
    Leave(80700108);
    Clear();
    Point(ArrangeCloseButton());
}

// Opening is left to RefreshedArrangeHeroList, as the seats can be pointed at only once the list
// is filled. Closing the formation screen ends the step.
bool TW01100::OpenedHeroArrangeView(Observers::INotification* note) {
    if (!IsClose(note) || Ended())
        return true;
    Leave(80700109);
    Clear();
    Report();
    End();
    return true;
}

// --- 1200

void TW01200::Start() {
    if (PassWonStage(2))
        return;
    // Must stay behind the stage check: a step that is passed over would otherwise leave the rule
    // on, since OnDestroy does not clear it.
    MustCombo(true);
    WhenMainScreenOpens(&TW01200::OpenedMainUIView);
    HookEnterBattle();
    Observe(Hub::PREFAB_PATH, &TWStep::OpenSelectBattleTypeView);
    Observe(Page::PrefabPath, &TW01200::OpenedSelectChapterView);
    Observe(NewHandController::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP,
            &TW01200::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler);
    Observe(Detail::m_strPrefabPath, &TW01200::OpenedChapterInfoDetailView);
    Observe(Result::PrefabPath, &TW01200::OpenedBattleResultView);
}

void TW01200::OnDestroy() {
    // The rule is left as it is: a battle without the player's release keeps it for the script's later
    // battles, and the end of the guide clears it.
    TWStep::OnDestroy();
}

bool TW01200::OpenedMainUIView(Observers::INotification* note) {
    return PromptTaskShortcut(note, false, 0);
}

void TW01200::EnterBattleHandler() {
    // Checked here as well because the base's own return would not stop the two hooks below.
    if (Ended())
        return;
    TWStageRoute::EnterBattleHandler();
    HookCombo(true);
    HookAnger();
}

// _waitingAngerFull is a latch. It lets one lesson be queued when the pair is full and blocks
// further anger changes until ShowComboLesson finds the anger spent and sets it again.
void TW01200::ChangeSoldierAngerHandler(Battle::Soldier::SoldierInstance* soldier, float, float) {
    if (!OwnFighter(soldier) || !_waitingAngerFull || Ended())
        return;
    Battle::View::BattleView* hud = Hud();
    // The HUD is used below without a null check, so ComboPairAtFullAnger has to answer false for
    // a null HUD.
    if (!ComboPairAtFullAnger(hud))
        return;
    _waitingAngerFull = false;
    // Off at once: the pair's combination is kept for the player while the lesson waits for a fighting wave.
    hud->AutoReleaseSkill(false);
    WhenBattleFights([this] { ShowComboLesson(); });
}

void TW01200::ShowComboLesson() {
    Battle::View::BattleView* hud = Hud();
    // Checked again because the fight went on during the wait. Example: both are full and the
    // latch drops, one fighter releases, the pair is no longer full, so the latch is set again and
    // the next full pair queues a new lesson.
    if (!ComboPairAtFullAnger(hud)) {
        // A release spent the anger while the lesson waited: it waits for both to be full again.
        _waitingAngerFull = true;
        return;
    }
    // Items 1 and 2 are taken unchecked; the pair check above vouches for both.
    Battle::View::BattleSoldierItem* first = hud->battleSoldierItemList[1].get();
    Battle::View::BattleSoldierItem* second = hud->battleSoldierItemList[2].get();
    EnsureOverlay();
    Clear();
    // Each copy carries its portrait's fighter and takes the drag itself.
    HighlightHudItem(1);
    HighlightHudItem(2);
    Point(hud->lineListComboSkillCan.get());
    Invisible();
    Mask(true);
    NewHandController* guide = G();
    if (guide)
        guide->HideArrow();
    // Observed from the lesson on, not from Start, and stopped again by the player's combination.
    Observe(NewHandController::NEW_HAND_BATTLE_VIEW_LINELISTCAMBOSKILLACTIVED_CHANGE,
            &TW01200::ChangeLineListCamboSkillActived);
    // Drawn after HideArrow, which would otherwise remove it. Without a guide only the arrow is
    // left out.
    if (guide)
        guide->ShowDragArrow(first->gameObject()->position(), second->gameObject()->position());
    Talk(TALK, Engine::Vector3{-40, 20, 0});
    // The freeze comes last, when the portraits, arrow and text are all in place.
    FreezeBattle();
}

bool TW01200::ChangeLineListCamboSkillActived(Observers::INotification*) {
    NewHandController* guide = G();
    Battle::View::BattleView* hud = Hud();
    // Returns false and keeps the old pointer when the guide, its view or the HUD is gone.
    if (!guide || !guide->GetNewHandView() || !hud)
        return false;
    if (Engine::SceneObject* old = _lineListCamboSkillActivedGo.get())
        guide->ClearExceptGameObject(old);
    // Kept so that the next change can hand this pointer to the guide as the old one.
    _lineListCamboSkillActivedGo = Point(hud->lineListCamboSkillActived.get());
    guide->HideArrow();
    return true;
}

void TW01200::PlayComboSkillActoin(bool isEnemy) {
    if (isEnemy)
        return;
    // The player has made the combination, so other releases are allowed again. Enemy combinations
    // return above and leave both rule and lesson standing.
    MustCombo(false);
    StopObserving(NewHandController::NEW_HAND_BATTLE_VIEW_LINELISTCAMBOSKILLACTIVED_CHANGE,
                  &TW01200::ChangeLineListCamboSkillActived);
    Clear();
    Mask(false);
    Leave(80800104);
}

// --- 1300

bool TW01300::TaskWaiting() {
    // True while a finished main task still waits for its reward; without a task proxy it reads as
    // false.
    const Task::Model::TaskProxy* tasks = Task::Model::TaskProxy::Instance();
    return tasks && tasks->MainTaskHasFinish();
}

void TW01300::Start() {
    MapNew::Model::MapProxy* maps = MapNew::Model::MapProxy::Instance();
    auto chapter = maps ? maps->GetChapterById(1) : nullptr;
    if (!chapter) {
        // Nothing could ever show the chest: pass on rather than wait for ever.
        MDebug::LogWarning("TW01300: the campaign has no chapter 1; the chest step is passed");
        Report();
        End();
        return;
    }
    // Index 0 is the chapter's first chest, the same one that PointToStar asks the page for. Once
    // it has been collected the step has no goal left.
    if (chapter->IsChapterChestGot(Game::EMapSubType::Normal, 0)) {
        Report();
        End();
        return;
    }
    // These three observers serve both ways into the step, so they are set before the open map is
    // handled below.
    Observe("ui/get_award/get_award_view", &TW01300::OpenedGetAwardView);
    Observe(Detail::m_strPrefabPath, &TW01300::OpenedChapterInfoDetailView);
    Observe(Hub::PREFAB_PATH, &TWStep::OpenSelectBattleTypeView);
    // With the chapter map already open, the way through the main screen and hub is skipped, and
    // so are its observers; the story starts on the spot.
    if (IsViewOpen(Page::PrefabPath)) {
        PlayStroy1Start();
        return;
    }
    // A second handler on the hub's path: besides the shared one, this step points at the hub's
    // first battle type.
    Observe(Hub::PREFAB_PATH, &TW01300::OpenedSelectBattleTypeView);
    Observe(Page::PrefabPath, &TW01300::OpenedSelectChapterView);
    Observe(NewHandController::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP,
            &TW01300::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler);
    WhenMainScreenOpens(&TW01300::OpenedMainUIView);
}

bool TW01300::OpenedMainUIView(Observers::INotification* note) {
    if (IsOpen(note) && !Ended())
        PlayStroy1Start();
    return true;
}

void TW01300::PlayStroy1Start() {
    EnsureOverlay();
    Clear();
    Mask(false);
    PlayStoryThen(STORY, &TW01300::PlayStroy1End);
}

void TW01300::PlayStroy1End() {
    // A waiting task reward comes first: the shortcut is pointed at, and OpenedGetAwardView leads
    // on when the reward window closes. With no reward waiting, the chest prompt follows directly.
    if (!TaskWaiting()) {
        PlayStoryEndNext();
        return;
    }
    EnsureOverlay();
    Mask(true);
    Clear();
    Point(TaskShortcut(), Engine::Vector2{0, -20});
}

void TW01300::PlayStoryEndNext() {
    EnsureOverlay();
    Clear();
    Invisible();
    Mask(true);
    // On the open map the chest can be shown at once; elsewhere the player is sent through the
    // task shortcut first.
    if (IsViewOpen(Page::PrefabPath))
        PointToStar();
    else
        Point(TaskShortcut(), Engine::Vector2{0, -20});
}

void TW01300::PointToStar() {
    Page* page = OpenedView<Page>(Page::PrefabPath);
    if (Engine::SceneObject* chest = page ? page->GetChapterChestAtIndex(0) : nullptr) {
        Clear();
        Engine::SceneObject* copy = Point(chest);
        // The pointer is a copy of the chest. It is given the real chest's index and openable
        // state so that it stands for the same chest.
        auto* real = chest->GetComponent<MapNew::View::MapChestNode>();
        auto* twin = copy ? copy->GetComponent<MapNew::View::MapChestNode>() : nullptr;
        if (real && twin)
            twin->CopyDataForTutorial(real->Index, real->CanOpen());
        // Returns even when the copy has no chest node; the newest stage below is only for a page
        // that is closed or has no such chest.
        return;
    }
    StartCoroutine(OpenChapterInfoDetailViewCoroutine(), "OpenChapterInfoDetailViewCoroutine");
}

Engine::Task TW01300::OpenChapterInfoDetailViewCoroutine() {
    co_await Engine::EndOfFrame();
    // Cleared after the wait, so that anything pointed at during that frame goes too.
    Clear();
    Point(NewestStage(), Engine::Vector2{0, 80});
}

bool TW01300::OpenedGetAwardView(Observers::INotification* note) {
    if (Ended())
        return true;
    // Read anew for each note, as taking the reward can change it between the window's opening and
    // closing.
    const bool waiting = TaskWaiting();
    if (IsOpen(note)) {
        Leave(waiting ? 80800101 : 80800107);
        Clear();
        Mask(false);
        // Remembers that this window opened with a task reward waiting. Opened with waiting true,
        // it sends 80800101; if waiting is false by the close, MainTaskOpen still leads to the
        // chest and not to the newest stage.
        if (waiting)
            MainTaskOpen = true;
    } else if (IsClose(note)) {
        Mask(true);
        if (waiting || MainTaskOpen)
            PlayStoryEndNext();
        else
            StartCoroutine(OpenChapterInfoDetailViewCoroutine(), "OpenChapterInfoDetailViewCoroutine");
    }
    return true;
}

bool TW01300::OpenedSelectBattleTypeView(Observers::INotification* note) {
    if (IsOpen(note) && !Ended())
        StartCoroutine(OpenedSelectBattleTypeViewCoroutine(), "OpenedSelectBattleTypeViewCoroutine");
    return true;
}

Engine::Task TW01300::OpenedSelectBattleTypeViewCoroutine() {
    // The battle types are read after the frame's end, and an empty list or a null first entry
    // leaves the hub without a pointer.
    co_await Engine::EndOfFrame();
    Clear();
    Hub* hub = OpenedView<Hub>(Hub::PREFAB_PATH);
    if (hub && !hub->battleTypes.empty() && hub->battleTypes.front())
        Point(hub->battleTypes.front()->gameObject(), Engine::Vector2{0, -150});
}

bool TW01300::OpenedSelectChapterView(Observers::INotification* note) {
    if (!IsOpen(note) || Ended())
        return true;
    // No pointer yet: NewChapterCoroutine places it when the map's opening animation has been
    // announced.
    Clear();
    Mask(true);
    Invisible();
    return true;
}

bool TW01300::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler(Observers::INotification*) {
    if (!Ended())
        StartCoroutine(NewChapterCoroutine(), "NewChapterCoroutine");
    return true;
}

Engine::Task TW01300::NewChapterCoroutine() {
    // Waits for the end of this frame and then for the next one before the page is asked for its
    // chest.
    co_await Engine::EndOfFrame();
    co_await Engine::NextFrame();
    Invisible();
    PointToStar();
}

bool TW01300::OpenedChapterInfoDetailView(Observers::INotification* note) {
    if (Ended())
        return true;
    // Cleared on opening as well as on closing, since in both cases the old pointer belongs to the
    // view before.
    Clear();
    if (IsOpen(note)) {
        StartCoroutine(OpenedChapterInfoDetailViewCoroutine(), "OpenedChapterInfoDetailViewCoroutine");
    } else if (IsClose(note)) {
        // Closing the stage detail ends the step; it doesn't require that the fight button was
        // used.
        Leave(80800108);
        Report();
        End();
    }
    return true;
}

Engine::Task TW01300::OpenedChapterInfoDetailViewCoroutine() {
    Clear();
    // The button is looked up after the wait; if the view has closed meanwhile, Point gets null.
    co_await Engine::EndOfFrame();
    Detail* detail = OpenedView<Detail>(Detail::m_strPrefabPath);
    Point(detail ? detail->m_FightBtn.get() : nullptr);
}

// --- 1400

void TW01400::Start() {
    if (PassWonStage(3))
        return;
    Clear();
    Observe(Result::PrefabPath, &TW01400::OpenedBattleResultView);
    Observe(Hub::PREFAB_PATH, &TWStep::OpenSelectBattleTypeView);
    HookEnterBattle();
    // An open detail view will send no further opening note, so its button is pointed at right
    // away. The result, hub and battle entry are already covered above; the map and main-screen
    // observers are not needed.
    if (IsViewOpen(Detail::m_strPrefabPath)) {
        Point(FightButton());
        return;
    }
    Observe(Page::PrefabPath, &TW01400::OpenedSelectChapterView);
    Observe(Detail::m_strPrefabPath, &TW01400::OpenedChapterInfoDetailView);
    Observe(NewHandController::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP, &TW01400::OnLoadedChapter);
    WhenMainScreenOpens(&TW01400::OpenedMainUIView);
}

bool TW01400::OpenedMainUIView(Observers::INotification* note) {
    if (!IsOpen(note) || Ended())
        return true;
    EnsureOverlay();
    // Points at the main screen's own btnCopy, where the other stage steps use the task shortcut.
    Point(MainScreenWidget(&MainUI::MainUIView::btnCopy));
    Talk(TALK, Engine::Vector3{0, 0, 0});
    return true;
}

// Deliberately does nothing on the map's opening; OnLoadedChapter clears and points once the map
// is ready.
bool TW01400::OpenedSelectChapterView(Observers::INotification*) {
    return true;
}

bool TW01400::OnLoadedChapter(Observers::INotification*) {
    if (!Ended())
        StartCoroutine(OpenedSelectChapterViewCoroutine(), "OpenedSelectChapterViewCoroutine");
    return true;
}

Engine::Task TW01400::OpenedSelectChapterViewCoroutine() {
    // The old pointer goes before the wait, so it is not left standing over the map for that
    // frame.
    Clear();
    co_await Engine::EndOfFrame();
    Point(NewestStage(), Engine::Vector2{0, 80});
}

// --- 1500

bool TW01500::ShouldRun() {
    // All of it must hold: the main hero exists, was never strengthened, and the material
    // suffices. A hero at level 1, or a stack of ITEM_NEEDED - 1, makes the step end at once; so
    // does a missing hero or item list.
    auto hero = TutorialMainHero();
    auto material = Owned(ITEM);
    return hero && hero->StrengthenLevel() == 0 && material && material->m_uiCount >= ITEM_NEEDED;
}

void TW01500::Start() {
    if (!ShouldRun()) {
        End();
        return;
    }
    WhenMainScreenOpens(&TW01500::OpenedMainUIView);
    Observe(Hero::View::HeroArrangeView::PrefabPath, &TW01500::OpenedHeroArrangeView);
    Observe(NewHandController::NEW_HAND_REFRESHED_HERO_ARRANGE_LIST, &TW01500::RefreshedArrangeHeroList);
    Observe(Hero::View::HeroDetailView::PrefabPath, &TW01500::OpenedHeroDetailView);
    Observe(Hero::View::StrengthenSuccessView::PrefabPath, &TW01500::OpenedStrengthenSuccessView);
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance) {
        heroes->setStrengthenLevelHandler.Add(this, &TW01500::SetStrengthenLevelHandler);
        // Records that the handler was really added, so OnDestroy removes it only in that case.
        m_heroHooked = true;
    }
}

void TW01500::OnDestroy() {
    // Taken off the hero proxy before the base clean-up, as the proxy would otherwise keep a
    // handler of a destroyed step.
    if (m_heroHooked)
        if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
            heroes->setStrengthenLevelHandler.Remove(this, &TW01500::SetStrengthenLevelHandler);
    m_heroHooked = false;
    TWStep::OnDestroy();
}

bool TW01500::OpenedMainUIView(Observers::INotification* note) {
    if (Ended())
        return true;
    EnsureOverlay();
    // Done for each main-screen note, opening or not, before any prompt is set.
    if (NewHandController* guide = G())
        guide->ResetMaskAlpha();
    if (IsOpen(note)) {
        Leave(80800112);
        StartCoroutine(OpenedMainUIViewCoroutine(), "OpenedMainUIViewCoroutine");
    }
    return true;
}

Engine::Task TW01500::OpenedMainUIViewCoroutine() {
    Clear();
    co_await Engine::EndOfFrame();
    Point(MainScreenWidget(&MainUI::MainUIView::btnHero));
    Talk(TALK, Engine::Vector3{0, 0, 0});
}

bool TW01500::RefreshedArrangeHeroList(Observers::INotification*) {
    // Only the first refresh of the hero list sends the code and starts the tab pointer; later
    // ones would place it again.
    if (refreshed || Ended())
        return true;
    refreshed = true;
    Leave(80900101);
    StartCoroutine(OpenedHeroArrangeViewCoroutine(), "OpenedHeroArrangeViewCoroutine");
    return true;
}

Engine::Task TW01500::OpenedHeroArrangeViewCoroutine() {
    // The strengthen tab is toggle 2 here but toggle 3 in the detail view, so the index has to
    // match the view that is passed.
    co_await TabCopyCoroutine(Hero::View::HeroArrangeView::PrefabPath, 2);
}

Engine::Task TW01500::OpenedHeroDetailViewCoroutine() {
    co_await TabCopyCoroutine(Hero::View::HeroDetailView::PrefabPath, 3);
}

Engine::Task TW01500::TabCopyCoroutine(const char* viewPath, int32_t index) {
    Clear();
    co_await Engine::EndOfFrame();
    std::vector<Engine::Ref<Engine::UIToggle>>* toggles = nullptr;
    // Compares the path pointers, not their text, so callers must pass HeroArrangeView::PrefabPath
    // itself; an equal string stored elsewhere would be looked up as the detail view.
    if (auto* screen = OpenedView<Hero::View::HeroArrangeView>(viewPath);
        screen && viewPath == Hero::View::HeroArrangeView::PrefabPath)
        toggles = &screen->toggleList;
    else if (auto* detail = OpenedView<Hero::View::HeroDetailView>(viewPath))
        toggles = &detail->toggleList;
    // Catches a closed view, a short list and an empty entry; a negative index becomes a huge
    // size_t and fails here too. The old pointer is already cleared by then.
    if (!toggles || static_cast<size_t>(index) >= toggles->size() || !(*toggles)[static_cast<size_t>(index)])
        co_return;
    // The player clicks a copy of the tab, so the helper is given the callback that carries out
    // the real change.
    co_await PointAtTabCopy((*toggles)[static_cast<size_t>(index)]->gameObject(),
                            [this] { HeroDetailViewChangeTagHandler(); });
}

void TW01500::HeroDetailViewChangeTagHandler() {
    Leave(80900103);
    StartCoroutine(HeroDetailViewChangeTagCoroutine(), "HeroDetailViewChangeTagCoroutine");
}

Engine::Task TW01500::HeroDetailViewChangeTagCoroutine() {
    Clear();
    using Screen = Hero::View::HeroArrangeView;
    if (Screen* screen = OpenedView<Screen>(Screen::PrefabPath);
        screen && screen->toggleList.size() > 2 && screen->toggleList[2]) {
        // The click landed on the copy, so the real toggle is switched by code: its value is set
        // and the screen's own click handler is called to change the content.
        screen->toggleList[2]->value(true);
        screen->ClickToggleHandler(screen->toggleList[2].get());
    }
    co_await Engine::NextFrame();
    co_await Engine::EndOfFrame();
    // Looked up again, as the screen may have closed during the two waits and the earlier pointer
    // must not be used after them.
    Screen* screen = OpenedView<Screen>(Screen::PrefabPath);
    if (!screen || screen->contentList.size() < 3 || !screen->contentList[2])
        co_return;
    // Entry 2 of contentList belongs to toggle 2. The pointer goes on the label's parent, so the
    // whole button is shown and not just its text.
    auto* panel = screen->contentList[2]->GetComponent<Hero::View::HeroViewStrengthen>();
    if (panel && panel->btnLabel)
        Point(panel->btnLabel->gameObject()->parent());
}

// The strengthening has gone through, so the button prompt is taken down; the next prompt comes
// when the success view closes. The hero and levels are not looked at.
void TW01500::SetStrengthenLevelHandler(uint64_t, uint32_t, uint32_t,
                                        std::shared_ptr<const Hero::Model::HeroInfo>) {
    Clear();
    Invisible();
}

bool TW01500::OpenedStrengthenSuccessView(Observers::INotification* note) {
    if (Ended())
        return true;
    if (IsOpen(note)) {
        Leave(80900104);
        Mask(false);
        return true;
    }
    // Each note other than an opening is treated as the close: the mask returns, and
    // PlayStory1Comp leads the player out.
    Mask(true);
    Leave(80900105);
    Clear();
    PlayStory1Comp();
    return true;
}

// Plays no story: it points at the close button of the hero screen, whose closing ends the step.
void TW01500::PlayStory1Comp() {
    Invisible();
    Clear();
    Point(HeroArrangeCloseButton());
}

bool TW01500::OpenedHeroDetailView(Observers::INotification* note) {
    if (Ended())
        return true;
    if (IsOpen(note)) {
        Leave(80900102);
        StartCoroutine(OpenedHeroDetailViewCoroutine(), "OpenedHeroDetailViewCoroutine");
        return true;
    }
    // The detail view has closed, so what remains is to leave the hero screen beneath it.
    Leave(80900106);
    Clear();
    Point(HeroArrangeCloseButton());
    return true;
}

bool TW01500::OpenedHeroArrangeView(Observers::INotification* note) {
    // Only the close matters here; the opening is handled by RefreshedArrangeHeroList once the
    // list is filled.
    if (!IsClose(note) || Ended())
        return true;
    Leave(80900107);
    Report();
    End();
    return true;
}

// --- 1600

void TW01600::Start() {
    // Stage 4 is this step's goal. From here on the route's shared handlers do most of the work,
    // with the main-screen and hub prompts set by the step itself.
    if (PassWonStage(4))
        return;
    WhenMainScreenOpens(&TW01600::OpenedMainUIView);
    Observe(Page::PrefabPath, &TW01600::OpenedSelectChapterView);
    Observe(Detail::m_strPrefabPath, &TW01600::OpenedChapterInfoDetailView);
    Observe(UI::UIUtil::OPEN_VIEW_START_MOVE, &TW01600::OpenViewStartMove);
    Observe(NewHandController::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP,
            &TW01600::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler);
    HookEnterBattle();
    Observe(Result::PrefabPath, &TW01600::OpenedBattleResultView);
    Observe(Hub::PREFAB_PATH, &TWStep::OpenSelectBattleTypeView);
}

bool TW01600::OpenedMainUIView(Observers::INotification* note) {
    return PromptTaskShortcut(note, true, TALK);
}

bool TW01600::OpenViewStartMove(Observers::INotification* note) {
    // Other views start their move with the same event; they are left to other observers by
    // returning false.
    if (!NoteBodyIs(note, Hub::PREFAB_PATH))
        return false;
    Clear();
    Invisible();
    return true;
}

// --- 1700

void TW01700::Start() {
    // Start makes no check for a goal already met: this step runs until a battle is entered.
    WhenMainScreenOpens(&TW01700::OpenedMainUIView);
    Observe(Page::PrefabPath, &TW01700::OpenedSelectChapterView);
    Observe(Detail::m_strPrefabPath, &TW01700::OpenedChapterInfoDetailView);
    Observe(NewHandController::NEW_HAND_SWITCHED_TO_NEXT_CHAPTER,
            &TW01700::NEW_HAND_SWITCHED_TO_NEXT_CHAPTER_Handler);
    Observe(NewHandController::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP,
            &TW01700::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler);
    Observe(Hub::PREFAB_PATH, &TWStep::OpenSelectBattleTypeView);
    Observe(GET_AWARD_VIEW, &TW01700::OpenedGetAwardView);
    HookEnterBattle();
}

bool TW01700::OpenedMainUIView(Observers::INotification* note) {
    if (!IsOpen(note) || Ended())
        return true;
    Leave(81000106);
    PlayStroy1Start();
    return true;
}

void TW01700::PlayStroy1Start() {
    Mask(false);
    // PlayStroy1End follows the story and brings back the overlay and mask that the story goes
    // without.
    PlayStoryThen(STORY, &TW01700::PlayStroy1End);
}

void TW01700::PlayStroy1End() {
    EnsureOverlay();
    Invisible();
    Mask(true);
    Clear();
    Point(TaskShortcut(), Engine::Vector2{0, -20});
}

bool TW01700::OpenedGetAwardView(Observers::INotification* note) {
    if (Ended())
        return true;
    if (IsOpen(note)) {
        Leave(81100101);
        Clear();
        Mask(false);
    } else if (IsClose(note)) {
        // After the reward the player is sent to the task shortcut a second time, now to go on to
        // the chapter map.
        Mask(true);
        Clear();
        Point(TaskShortcut(), Engine::Vector2{0, -20});
    }
    return true;
}

bool TW01700::OpenedSelectChapterView(Observers::INotification* note) {
    if (!IsOpen(note) || Ended())
        return true;
    // Sends its own code here instead of the route's, and leaves the mask as it is.
    Leave(81100102);
    Clear();
    Invisible();
    return true;
}

bool TW01700::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler(Observers::INotification*) {
    if (!Ended())
        StartCoroutine(NewChapterCoroutine(), "NewChapterCoroutine");
    return true;
}

Engine::Task TW01700::NewChapterCoroutine() {
    co_await Engine::EndOfFrame();
    co_await Engine::NextFrame();
    Invisible();
    Page* page = OpenedView<Page>(Page::PrefabPath);
    // With chapter 2 already in view there is no switch to wait for, so its newest stage is
    // pointed at. With chapter 1 in view the right-hand button is pointed at, and the switch event
    // starts the same coroutine.
    if (page && page->GetCurrentChapterViewId() == 2) {
        StartCoroutine(SwitchedToNewChapterCoroutine(), "SwitchedToNewChapterCoroutine");
        co_return;
    }
    if (page && page->spRightBtn)
        Point(ButtonOf(page->spRightBtn->gameObject()));
}

bool TW01700::NEW_HAND_SWITCHED_TO_NEXT_CHAPTER_Handler(Observers::INotification*) {
    if (Ended())
        return true;
    // Sent only for a real switch of chapter; a map that opens on chapter 2 goes past this code.
    Leave(81100103);
    StartCoroutine(SwitchedToNewChapterCoroutine(), "SwitchedToNewChapterCoroutine");
    return true;
}

Engine::Task TW01700::SwitchedToNewChapterCoroutine() {
    Clear();
    co_await Engine::EndOfFrame();
    // Looked up after the wait, so the stage is taken from the chapter now shown.
    Point(NewestStage(), Engine::Vector2{0, 80});
}

void TW01700::EnterBattleHandler() {
    if (Ended())
        return;
    // Sent before the guide is finished, since the step is gone afterwards. The route's version is
    // not called, so no battle end is hooked.
    Leave(81100105);
    Model::NewHandProxy* proxy = Proxy();
    if (!proxy)
        return;
    // Destroys this step with every other one on the guide's object.
    proxy->FinishNewHand();
}

}  // namespace Zel::NewHand::Controller
