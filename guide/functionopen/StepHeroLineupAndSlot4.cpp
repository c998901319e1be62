/*
 * Takes the player through a chain of screens that ends with a particular hero placed in the
 * formation. RegisterStep ties view and action notes to handlers, and each handler lights the
 * widget whose use brings the next note. The recycle, shop and combine stages are forwarded to
 * SlotFourPeriod, which returns control through RecycleClosed and ShopClosed. Stories sit between
 * the large stages: the guide view is closed or its mask dropped, the story plays, and its
 * callback opens the view for the next stage. Two counters and a flag tell apart repeated openings
 * of the same screen, so they must be reset when the guide restarts.
 */
#include "guide/functionopen/StepHeroLineupAndSlot4.h"

#include <memory>
#include <string>

#include "campaign/map/ArrangeHeroBtnTemplate.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/ChangeFormationItem.h"
#include "campaign/map/ChangeFormationView.h"
#include "campaign/map/SelectHeroBtnView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "guide/newhand/NewHandController.h"
#include "guide/task/TaskView.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "home/mainui/MainUIView.h"
#include "items/itembag/ItemBagView.h"
#include "items/recycle/RecycleView.h"
#include "ui/util/TransformUtil.h"
#include "ui/widgets/ItemBtnView.h"

namespace Zel::NewHand::Controller {

namespace {

constexpr Engine::Vector3 kTalkAt{-200, 90, 0};
using RecycleView = Recycle::View::RecycleView;
using ItemBag = Item::View::ItemBagView;
using Arrange = Map::View::ArrangeHeroMainView;

// The name has to match the child object's exactly; after a rename the lookup finds nothing to
// light.
Engine::SceneObject* ChildOf(const Engine::Ref<Engine::SceneObject>& parent, const char* name) {
    return UI::TransformUtil::FindChildAccurately(parent.get(), name);
}

// The hero a button of the formation's list stands for: the screen's own buttons, or the plain ones.
const std::shared_ptr<Hero::Model::HeroInfo>* ListedHero(Engine::SceneObject* child) {
    // The returned pointer refers to the shared pointer held by the component, so it is valid only
    // while that button exists. The caller has to test the returned pointer and then the shared
    // pointer behind it, as either may be null.
    if (auto* own = child->GetComponent<Map::View::ArrangeHeroBtnTemplate>())
        return &own->HeroInfo();
    if (auto* plain = child->GetComponent<Map::View::SelectHeroBtnView>())
        return &plain->HeroInfo();
    return nullptr;
}

}  // namespace

void StepHeroLineupAndSlot4::Start() {
    // Set before the base Start runs, so the choice is already in place for whatever that call
    // sets up.
    shopMask = ShopMask::HideUntilFrameEnd;
    FunctionOpenStep::Start();
}

void StepHeroLineupAndSlot4::RegisterStep() {
    RegisterObserverMainUISubMenuOpened();
    RegisterObserverTaskView();
    Observe(GET_AWARD_VIEW, &StepHeroLineupAndSlot4::OpenGetAwardView);
    Observe(RECYCLE_VIEW, &StepHeroLineupAndSlot4::OpenRecycleView);
    Observe(NEW_HAND_RECYCLE_VIEW_CHANGE_TOGGLE, &StepHeroLineupAndSlot4::RecycleViewChangeToggle);
    Observe(SELECT_ITEM_VIEW, &StepHeroLineupAndSlot4::OpenRecycleSelectItemView);
    Observe(NEW_HAND_RECYCLE_SELECT_VIEW_SELECTED, &StepHeroLineupAndSlot4::ChosenHeroOrder);
    Observe(RECYCLE_CONFIRM_VIEW, &StepHeroLineupAndSlot4::OpenGetRewardConfirmView);
    RegisterObserverShopView();
    RegisterObserverBuyGoodChooseNumView();
    Observe(ITEM_BAG_VIEW, &StepHeroLineupAndSlot4::OpenItemBagView);
    Observe("NEW_HAND_ITEM_BAG_VIEW_CHANGE_TOGGLE", &StepHeroLineupAndSlot4::ItemBagViewChangeToggle);
    Observe("NEW_HAND_ITEM_HERO_SOUL_CLICK", &StepHeroLineupAndSlot4::HeroSoulClickHandler);
    Observe(COMBINE_VIEW, &StepHeroLineupAndSlot4::OpenCombineChipView);
    Observe(GET_HERO_VIEW, &StepHeroLineupAndSlot4::OpenGetHeroView);
    Observe(HERO_VIEW, &StepHeroLineupAndSlot4::OpenedHeroView);
    Observe(Hero::View::HeroArrangeView::PrefabPath, &StepHeroLineupAndSlot4::OpenedHeroArrangeView);
    Observe(ARRANGE_VIEW, &StepHeroLineupAndSlot4::OpenArrangeHeroView);
    Observe(Map::View::ChangeFormationView::PREFAB_PATH, &StepHeroLineupAndSlot4::OpenedSeatsView);
    Observe(NewHandController::NEW_HAND_ARRANGE_ONE_HERO, &StepHeroLineupAndSlot4::ArrangeOneHeroHandler);
    WatchPurchases();
}

bool StepHeroLineupAndSlot4::OpenRecycleView(Note* note) {
    // The SlotFourPeriod qualifier is essential: without it the call would resolve to this same
    // method and recurse without end. The same holds for the other forwarders below.
    return SlotFourPeriod::OpenRecycleView(note);
}

bool StepHeroLineupAndSlot4::RecycleViewChangeToggle(Note* note) {
    return SlotFourPeriod::RecycleViewChangeToggle(note);
}

bool StepHeroLineupAndSlot4::OpenRecycleSelectItemView(Note* note) {
    return SlotFourPeriod::OpenRecycleSelectItemView(note);
}

bool StepHeroLineupAndSlot4::ChosenHeroOrder(Note* note) {
    return SlotFourPeriod::ChosenHeroOrder(note);
}

bool StepHeroLineupAndSlot4::OpenGetRewardConfirmView(Note* note) {
    return SlotFourPeriod::OpenGetRewardConfirmView(note);
}

bool StepHeroLineupAndSlot4::OpenShopView(Note* note) {
    return SlotFourPeriod::OpenShopView(note);
}

bool StepHeroLineupAndSlot4::OpenBuyGoodChooseNumView(Note* note) {
    return SlotFourPeriod::OpenBuyGoodChooseNumView(note);
}

void StepHeroLineupAndSlot4::RefreshPurchaseGoodsHandler(const Shop::Model::GoodsInfo& goods,
                                                         const std::vector<Game::GameResData>& rewards) {
    SlotFourPeriod::RefreshPurchaseGoodsHandler(goods, rewards);
}

bool StepHeroLineupAndSlot4::OpenCombineChipView(Note* note) {
    return SlotFourPeriod::OpenCombineChipView(note);
}

void StepHeroLineupAndSlot4::RecycleChangeItemChain() {
    SlotFourPeriod::RecycleChangeItemChain();
}

// 1. Back on the main screen the guide begins again, its counters with it.
void StepHeroLineupAndSlot4::OpenedMainUIView(MainUI::MainUIView*) {
    PreOpenChildMainUIView();
    // Later handlers branch on these values. A leftover sub menu count of 2, for example, would
    // make OpenedMainUISubMenu light nothing after a restart.
    _getAwardSequence = 0;
    _openedMainUISubMenuTimes = 0;
    hasGotTastReward = false;
    PlayStoryThen(700000008, &StepHeroLineupAndSlot4::TaskStoryDone);
}

void StepHeroLineupAndSlot4::TaskStoryDone() {
    Open();
    Highlight(MainWidget(&MainUI::MainUIView::btnBWTreasures));
}

// 2.
bool StepHeroLineupAndSlot4::OpenedMainUISubMenu(Note* note) {
    if (!IsOpenNote(note))
        return true;
    // The count picks the button: the first opening (0) lights the task button, the second (1) the
    // system shop button. From 2 on, nothing is lit and the count stays put, so the byte cannot
    // wrap. Close notes are filtered out above and do not count.
    if (_openedMainUISubMenuTimes == 0)
        Highlight(MainWidget(&MainUI::MainUIView::btnTask));
    else if (_openedMainUISubMenuTimes == 1)
        Highlight(MainWidget(&MainUI::MainUIView::btnSystemShop));
    else
        return true;
    ++_openedMainUISubMenuTimes;
    return true;
}

// 3 and 6.
bool StepHeroLineupAndSlot4::OpenTaskView(Note* note) {
    if (IsOpenNote(note)) {
        Open();
        // The entry is searched for after a delay, and the view is fetched inside the callback
        // because it may have closed in the meantime.
        StartCoroutine(Later(0.5, [this] {
            auto* view = Get<Task::View::TaskView>(Task::View::TaskView::PATH);
            Engine::UIScrollView* scroll = view ? view->scrollView.get() : nullptr;
            Engine::UIGrid* grid =
                scroll ? scroll->gameObject()->GetComponentInChildren<Engine::UIGrid>() : nullptr;
            if (!grid)
                return;
            int index = 0;
            for (const auto& child : grid->gameObject()->children()) {
                if (child->name() == TASK_ENTRY) {
                    // Scrolls by one cell height for each child ahead of the entry, which assumes
                    // a single column. With a cell height of 100 and the entry third in the grid,
                    // index is 2 and the list moves by 200.
                    scroll->MoveRelative({0, grid->cellHeight * static_cast<float>(index), 0});
                    Highlight(child.get());
                    return;
                }
                ++index;
            }
            // Reached only when the grid exists but lacks the entry; the guide ends, since there
            // is nothing the player could be led to.
            EndGuide();
        }));
    } else if (IsCloseNote(note)) {
        // The guide view is closed so that the story can play without it; RecycleStoryDone opens
        // it again.
        CloseGuideView();
        PlayStoryThen(700000047, &StepHeroLineupAndSlot4::RecycleStoryDone);
    }
    return true;
}

void StepHeroLineupAndSlot4::RecycleStoryDone() {
    Open();
    ForceItem(HERO_ORDER);
    Highlight(MainWidget(&MainUI::MainUIView::btnRecycle));
}

// 4 and 5.
bool StepHeroLineupAndSlot4::OpenGetAwardView(Note* note) {
    Open();
    if (IsOpenNote(note)) {
        // Counted on opening and read on closing, so the close branch knows which reward has just
        // been shown.
        ++_getAwardSequence;
        UI::UIMgr* ui = UI::UIMgr::Instance();
        Highlight(ui ? ui->Get(GET_AWARD_VIEW) : nullptr, Engine::Vector2{0, 190});
    } else if (IsCloseNote(note)) {
        // The first reward leads to the task view's close button, the second to the recycle view's
        // and the third to the item bag's. The flag separates two closes at count 1: the first
        // sets it and lights the task view's button, a further one falls through to the bag. From
        // a count of 4 on, nothing is lit.
        if (_getAwardSequence == 1 && !hasGotTastReward) {
            hasGotTastReward = true;
            if (auto* task = Get<Task::View::TaskView>(Task::View::TaskView::PATH))
                Highlight(task->closeBtn.get());
        } else if (_getAwardSequence == 2) {
            if (auto* recycle = Get<RecycleView>(RECYCLE_VIEW))
                Highlight(recycle->tutorialCloseBtn.get());
        } else if (_getAwardSequence == 3 || _getAwardSequence == 1) {
            if (auto* bag = Get<ItemBag>(ITEM_BAG_VIEW))
                Highlight(ChildOf(bag->m_goCore, "btn_close"));
        }
    }
    return true;
}

// 7 to 12 are the shared recycle sub-steps; 13.
void StepHeroLineupAndSlot4::RecycleClosed() {
    // Closing the guide view here is matched by the Open in ShopStoryDone, once the story has
    // ended.
    CloseGuideView();
    PlayStoryThen(700000048, &StepHeroLineupAndSlot4::ShopStoryDone);
}

void StepHeroLineupAndSlot4::ShopStoryDone() {
    ForceItem(SOUL_ID);
    Open();
    Highlight(MainWidget(&MainUI::MainUIView::btnShop));
}

// 14 to 16 are the shared shop sub-steps; 17.
void StepHeroLineupAndSlot4::ShopClosed() {
    // No story comes between the shop and the bag, so the guide view is not closed here and the
    // bag button is lit straight away.
    Talk(900001128, kTalkAt);
    ForceItem(SOUL_ID);
    Highlight(MainWidget(&MainUI::MainUIView::btnBag));
}

// 18 and 23.
bool StepHeroLineupAndSlot4::OpenItemBagView(Note* note) {
    Open();
    if (IsOpenNote(note)) {
        StartCoroutine(Later(0, [this] {
            auto* bag = Get<ItemBag>(ITEM_BAG_VIEW);
            // Index 1 is read, so at least two toggles are needed; a shorter list or an empty
            // entry lights nothing.
            if (!bag || bag->m_listToggle.size() < 2 || !bag->m_listToggle[1])
                return;
            // What is lit is a copy of the toggle, so the callback has to switch the bag's real
            // one.
            HighlightToggleCopy(bag->m_listToggle[1].get(), 0, [this] { ItemBagChangeItemChain(); });
        }));
    } else if (IsCloseNote(note)) {
        Talk(900001129, kTalkAt);
        Highlight(MainWidget(&MainUI::MainUIView::btnHero));
    }
    return true;
}

void StepHeroLineupAndSlot4::ItemBagChangeItemChain() {
    auto* bag = Get<ItemBag>(ITEM_BAG_VIEW);
    // The bag is looked up and checked anew, because it may have changed or closed since the copy
    // was lit.
    if (bag && bag->m_listToggle.size() > 1 && bag->m_listToggle[1])
        bag->m_listToggle[1]->Set(true);
}

// 19.
bool StepHeroLineupAndSlot4::ItemBagViewChangeToggle(Note* note) {
    // Body 1 matches the toggle index lit by OpenItemBagView. Other tabs return false and leave
    // the highlight as it is.
    if (!BodyIs<int32_t>(note, 1))
        return false;
    Open();
    auto* bag = Get<ItemBag>(ITEM_BAG_VIEW);
    if (Engine::UIGrid* grid = bag ? bag->m_gdItemList.get() : nullptr)
        for (const auto& child : grid->gameObject()->children())
            if (auto* button = child->GetComponent<UI::ItemBtnView>();
                button && button->m_uiItemCfgId == SOUL_ID) {
                // The first button with the soul's id wins, and the return keeps the loop from
                // falling through to EndGuide.
                Highlight(child.get());
                return true;
            }
    // Also reached when the bag or its grid is missing, so a failed lookup ends the guide just as
    // an absent soul does.
    EndGuide();
    return true;
}

// 20.
bool StepHeroLineupAndSlot4::HeroSoulClickHandler(Note* note) {
    // Only a click on the soul itself counts; a click on another item returns false before
    // anything is touched.
    if (!BodyIs<uint32_t>(note, SOUL_ID))
        return false;
    Open();
    if (auto* bag = Get<ItemBag>(ITEM_BAG_VIEW))
        Highlight(ChildOf(bag->m_spItemInfoWin, "btn_combine"));
    return true;
}

// 21 is the shared combine sub-step.

// 22.
bool StepHeroLineupAndSlot4::OpenGetHeroView(Note* note) {
    // Closed on every note from this view, so the guide does not cover the new hero. Only the
    // close note opens it again and points to the bag's close button.
    CloseGuideView();
    if (IsCloseNote(note)) {
        Open();
        if (auto* bag = Get<ItemBag>(ITEM_BAG_VIEW))
            Highlight(ChildOf(bag->m_goCore, "btn_close"));
    }
    return true;
}

// 24.
bool StepHeroLineupAndSlot4::OpenedHeroView(Note*) {
    // Nothing is lit at this stage; the note is merely accepted.
    return true;
}

// The hero button's screen: the guide lights nothing on the way to the formation, so its view goes with
// its mask and the screen's own formation button can be pressed; the formation's opening brings it back.
bool StepHeroLineupAndSlot4::OpenedHeroArrangeView(Note* note) {
    if (IsOpenNote(note))
        CloseGuideView();
    return true;
}

// 25 and 27.
bool StepHeroLineupAndSlot4::OpenArrangeHeroView(Note* note) {
    Open();
    if (IsOpenNote(note)) {
        StartCoroutine(FindHero24());
    } else if (IsCloseNote(note)) {
        // The formation has closed, normally through the button lit by ArrangeOneHeroHandler.
        // Highlight and mask are removed before the end story, whose callback ends the guide.
        Clear();
        Mask(false);
        PlayStoryThen(700000009, &StepHeroLineupAndSlot4::EndStoryDone);
    }
    return true;
}

// The frame task opens the guide view before its wait, so a highlight made in the same frame stays lit.
Engine::Task StepHeroLineupAndSlot4::FindHero24() {
    Open();
    co_await Engine::EndOfFrame();
    // Fetched after the wait, because the view may have closed by the end of the frame. In that
    // case there is no grid and the guide ends.
    auto* view = Get<Arrange>(ARRANGE_VIEW);
    if (Engine::UIGrid* grid = view ? view->m_grid.get() : nullptr)
        for (const auto& child : grid->gameObject()->children()) {
            const auto* hero = child ? ListedHero(child.get()) : nullptr;
            if (hero && *hero && (*hero)->TemplateId() == HERO_ID) {
                // Leaving the coroutine here matters, as the line after the loop ends the guide.
                Highlight(child.get());
                co_return;
            }
        }
    EndGuide();
}

// Hero 24 picked in the list: the seat dialog opens over the formation, under the guide's mask; its first
// open seat, an empty one before a seated one, is lit, so the hero can be put there.
bool StepHeroLineupAndSlot4::OpenedSeatsView(Note* note) {
    if (!IsOpenNote(note))
        return true;
    AtFrameEnd([this] {
        using Seats = Map::View::ChangeFormationView;
        auto* seats = Get<Seats>(Seats::PREFAB_PATH);
        if (!seats)
            return;
        Map::View::ChangeFormationItem* chosen = nullptr;
        // The first open seat is taken, then replaced only if it is occupied and a later open one
        // is empty. For seats {closed, open with hero 5, open and empty, open and empty} the
        // choice moves from the second to the third and stays there. If all open seats are
        // occupied, the first of them remains.
        for (const auto& item : seats->itemList)
            if (item && item->IsOpen() && (!chosen || (chosen->HeroId() != 0 && item->HeroId() == 0)))
                chosen = item.get();
        if (!chosen)
            return;
        Engine::SceneObject* copy = Highlight(chosen->gameObject());
        // The copy needs the original's position, so that it stands for the same seat as the one
        // chosen.
        if (auto* seat = copy ? copy->GetComponent<Map::View::ChangeFormationItem>() : nullptr)
            seat->SetPosition(chosen->Position());
    });
    return true;
}

// 26. The hero is in the formation: only now may the player close it.
bool StepHeroLineupAndSlot4::ArrangeOneHeroHandler(Note*) {
    Open();
    if (auto* view = Get<Arrange>(ARRANGE_VIEW))
        Highlight(view->btnClose.get());
    return true;
}

void StepHeroLineupAndSlot4::EndStoryDone() {
    EndGuide();
}

}  // namespace Zel::NewHand::Controller
