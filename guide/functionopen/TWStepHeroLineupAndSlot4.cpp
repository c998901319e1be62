/*
 * Leads the player through a tutorial by lighting one control at a time and waiting for the note
 * that the next screen or list sends. The handlers in SlotFourPeriod cover the recycle, shop and
 * bag screens; a period's Start observes those it needs, and virtual hooks such as RecycleClosed,
 * ShopClosed and AwardCloseTarget bend the path for it. Periods hand over by name through
 * NextPeriod, in the order task, recycle, shop, bag, and one with nothing to do passes on or ends
 * the chain straight from its opening checks. Delayed steps look their view up by path when they
 * run and do nothing if it is gone.
 */
#include "guide/functionopen/TWStepHeroLineupAndSlot4.h"

#include "economy/shop/BuyGoodChooseNumView.h"
#include "economy/shop/GoodListView.h"
#include "economy/shop/GoodView.h"
#include "economy/shop/GoodsInfo.h"
#include "economy/shop/ShopController.h"
#include "economy/shop/ShopView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "game/EItemType.h"
#include "game/FunctionType.h"
#include "guide/newhand/NewHandController.h"
#include "guide/task/TaskInfo.h"
#include "guide/task/TaskProxy.h"
#include "guide/task/TaskView.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "heroscreens/view/HeroListView.h"
#include "home/mainui/MainUIView.h"
#include "items/bag/BagNewTabTemplate.h"
#include "items/bag/BagNewTemplate.h"
#include "items/bag/BagNewView.h"
#include "items/itembag/CombineChipView.h"
#include "items/model/ItemData.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "items/recycle/RecycleGetRewardView.h"
#include "items/recycle/RecycleView.h"
#include "items/recycle/SelectItemTempletView.h"
#include "items/recycle/SelectItemView.h"

namespace Zel::NewHand::Controller {

namespace {

// Shared by the Talk calls below. Its x and y repeat TALK_X and TALK_Y of the first period's
// class, so the two places have to change together.
constexpr Engine::Vector3 kTalkAt{-200, 90, 0};
using BagView = BagNew::View::BagNewView;
using RecycleView = Recycle::View::RecycleView;
using SelectView = Recycle::View::SelectItemView;

}  // namespace

// --- the shared sub-steps

void SlotFourPeriod::OnDestroy() {
    FunctionOpenStep::OnDestroy();
    // The handler is bound to this object; left in the controller's list, it would be called on a
    // destroyed step at the next purchase. The flag limits the removal to periods that did go
    // through WatchPurchases.
    if (m_watchingPurchases)
        if (Shop::Controller::ShopController* shops = Shop::Controller::ShopController::Instance())
            shops->refreshPurchaseGoodsHandler.Remove(this, &SlotFourPeriod::RefreshPurchaseGoodsHandler);
    m_watchingPurchases = false;
}

// The same five pairs are removed whichever period is running, although the recycle period, for
// one, takes only the sub-menu pair of them. The purchase handler is not dropped here but in
// OnDestroy.
void SlotFourPeriod::UnRegisterStep() {
    RemoveObserverMainUISubMenuOpened();
    RemoveObserverTaskView();
    RemoveObserverTaskViewChangeToggle();
    RemoveObserverShopView();
    RemoveObserverBuyGoodChooseNumView();
    FunctionOpenStep::UnRegisterStep();
}

void SlotFourPeriod::WatchPurchases() {
    if (Shop::Controller::ShopController* shops = Shop::Controller::ShopController::Instance()) {
        shops->refreshPurchaseGoodsHandler.Add(this, &SlotFourPeriod::RefreshPurchaseGoodsHandler);
        // Set only once the handler has been added: without a shop controller nothing is watched
        // and OnDestroy has nothing to remove.
        m_watchingPurchases = true;
    }
}

bool SlotFourPeriod::OpenRecycleView(Note* note) {
    BeginNote();
    if (IsOpenNote(note)) {
        StartCoroutine(Later(0, [this] {
            auto* view = Get<RecycleView>(RECYCLE_VIEW);
            const int32_t tab = RecycleTab();
            // RecycleTab is virtual, so the index is checked against the list that is really
            // there: tab 0 needs at least one toggle, tab 1 at least two.
            if (!view || tab < 0 || view->toggleList.size() <= static_cast<size_t>(tab))
                return;
            Engine::UIToggle* real = view->toggleList[tab].get();
            // What the player taps is a copy. Its callback goes through RecycleChangeItemChain,
            // which finds the real toggle again and turns it on.
            HighlightToggleCopy(real, real ? real->group : 0, [this] { RecycleChangeItemChain(); });
        }));
    } else if (IsCloseNote(note)) {
        RecycleClosed();
    }
    return true;
}

void SlotFourPeriod::RecycleChangeItemChain() {
    auto* view = Get<RecycleView>(RECYCLE_VIEW);
    const int32_t tab = RecycleTab();
    if (view && tab >= 0 && view->toggleList.size() > static_cast<size_t>(tab))
        if (Engine::UIToggle* real = view->toggleList[tab].get())
            real->Set(true);
}

bool SlotFourPeriod::RecycleViewChangeToggle(Note* note) {
    // A change to another tab is refused before BeginNote, so the present highlight stays. With
    // the default RecycleTab only a body of 0 goes on to light the choose button.
    if (!BodyIs<int32_t>(note, RecycleTab()))
        return false;
    BeginNote();
    if (auto* view = Get<RecycleView>(RECYCLE_VIEW))
        Highlight(view->tutorialChooseItemBtn.get());
    return true;
}

bool SlotFourPeriod::OpenRecycleSelectItemView(Note* note) {
    BeginNote();
    if (IsOpenNote(note)) {
        StartCoroutine(Later(0, [] {
            auto* view = Get<SelectView>(SELECT_ITEM_VIEW);
            if (!view)
                return;
            for (const auto& cell : view->templetList) {
                // The first cell that holds the hero order is taken. If the list has none, nothing
                // is lit.
                if (!cell || !cell->CurrRes() || cell->CurrRes()->subId != HERO_ORDER)
                    continue;
                Engine::SceneObject* clone = Highlight(cell->gameObject());
                // The clone has a template component of its own, so the id is carried over by hand
                // to make it name the same item as the real cell.
                if (auto* copy =
                        clone ? clone->GetComponent<Recycle::View::SelectItemTempletView>() : nullptr)
                    copy->templetID = cell->templetID;
                break;
            }
        }));
    } else if (IsCloseNote(note)) {
        // Closing the picker returns the player to the recycle screen, where the operate button is
        // next. This happens whether or not a hero order was picked.
        if (auto* view = Get<RecycleView>(RECYCLE_VIEW))
            Highlight(view->tutorialOperBtn.get());
    }
    return true;
}

// Picking another item returns false and leaves the highlight where it is. Picking the hero order
// moves it to the picker's close button, and the close note then continues in
// OpenRecycleSelectItemView.
bool SlotFourPeriod::ChosenHeroOrder(Note* note) {
    if (!BodyIs<uint32_t>(note, HERO_ORDER))
        return false;
    Clear();
    if (auto* view = Get<SelectView>(SELECT_ITEM_VIEW))
        Highlight(view->tutorialCloseBtn.get());
    return true;
}

bool SlotFourPeriod::OpenGetRewardConfirmView(Note* note) {
    // Calls Clear directly instead of BeginNote, so highlights go even for a guide whose BeginNote
    // keeps them. A close note does no more than this; the reward pop-up's own notes carry on from
    // there.
    Clear();
    if (IsOpenNote(note))
        StartCoroutine(Later(0, [] {
            using Confirm = Recycle::View::RecycleGetRewardView;
            if (auto* view = Get<Confirm>(RECYCLE_CONFIRM_VIEW))
                Highlight(view->tutorialConfirmBtn.get());
        }));
    return true;
}

bool SlotFourPeriod::OpenShopView(Note* note) {
    BeginNote();
    if (IsOpenNote(note)) {
        if (shopMask == ShopMask::HideUntilFrameEnd)
            Mask(false);
        // The mode is handed in as a parameter, not captured. A coroutine's parameters are copied
        // into its frame, while the captures stay in the lambda object, which is gone once this
        // statement ends and long before the waits are over.
        StartCoroutine([](ShopMask mask) -> Engine::Task {
            if (mask == ShopMask::ClearFirst)
                Clear();
            co_await Engine::EndOfFrame();
            if (mask != ShopMask::ClearFirst)
                Mask(true);
            // The goods are read after the half second, not before, so cells added to the grid in
            // the meantime are found too.
            co_await Engine::WaitSeconds(0.5);
            auto* shop = Get<Shop::View::ShopView>(Shop::View::ShopView::PrefabPath);
            Engine::SceneObject* grid = shop && shop->goods ? shop->goods->gridTrans.get() : nullptr;
            if (!grid)
                co_return;
            for (const auto& child : grid->children()) {
                auto* good = child->GetComponent<Shop::View::GoodView>();
                const Shop::Model::GoodsInfo* info = good ? good->goodInfo() : nullptr;
                if (!info || info->resDatas.empty() || info->resDatas.front().subId != SOUL_ID)
                    continue;
                // The soul can be on offer more than once. An entry without a price, or with 104
                // as its first price, is passed over: given the soul for 104 and then the soul for
                // another currency, the second one is lit.
                const auto prices = info->priceTypes();
                if (prices.empty() || prices.front().subId == DIAMOND)
                    continue;
                Engine::SceneObject* clone = Highlight(child.get(), Engine::Vector2{160, 0});
                if (NewHandController* guide = Guide(); guide && clone)
                    guide->CloneGoodsInfo(clone, child.get());
                break;
            }
        }(shopMask));
    } else if (IsCloseNote(note)) {
        ShopClosed();
    }
    return true;
}

bool SlotFourPeriod::OpenBuyGoodChooseNumView(Note* note) {
    BeginNote();
    if (IsOpenNote(note)) {
        using Count = Shop::View::BuyGoodChooseNumView;
        auto* view = Get<Count>(Count::PrefabPath);
        // The confirm button itself (its label sits inside it).
        Engine::UIButton* button = view ? view->btnConfim.get() : nullptr;
        if (button)
            Highlight(button->gameObject());
    } else if (IsCloseNote(note)) {
        // RefreshPurchaseGoodsHandler lights this same button after a purchase, so whichever of
        // the two events comes last, the guide ends up on the shop's close button.
        if (auto* shop = Get<Shop::View::ShopView>(Shop::View::ShopView::PrefabPath))
            Highlight(shop->closeBtn.get());
    }
    return true;
}

// Neither argument is read: a purchase of any goods moves the guide on, not just one of the soul.
void SlotFourPeriod::RefreshPurchaseGoodsHandler(const Shop::Model::GoodsInfo&,
                                                 const std::vector<Game::GameResData>&) {
    BeginNote();
    if (auto* shop = Get<Shop::View::ShopView>(Shop::View::ShopView::PrefabPath))
        Highlight(shop->closeBtn.get());
}

bool SlotFourPeriod::InitedNewItemBagTabs(Note*) {
    Clear();
    // The highlights are cleared at once and again after the wait, because another note may have
    // lit something in between. The wait is 0.5 s unless a period changes bagTabsWait, as the bag
    // period does with 1 s.
    StartCoroutine(Later(bagTabsWait, [this] {
        Clear();
        auto* bag = Get<BagView>(BAG_VIEW);
        Engine::SceneObject* tabs = bag && bag->gdTabs ? bag->gdTabs->gameObject() : nullptr;
        Engine::SceneObject* tab = tabs ? tabs->GetChild(SOUL_TAB_INDEX) : nullptr;
        Engine::SceneObject* clone = Highlight(tab);
        auto* copy = clone ? clone->GetComponent<BagNew::View::BagNewTabTemplate>() : nullptr;
        if (copy && copy->toggle) {
            // The clone would otherwise keep the group number of the real tabs. It is taken out of
            // their group before its own listener is added.
            copy->toggle->group = 0;
            // The listener sits on the cloned toggle and not on this step, so it holds a Ref and
            // does nothing when the step no longer exists.
            Engine::Ref<SlotFourPeriod> self(this);
            copy->toggle->onChange.Add(copy->toggle.get(), [self](Engine::UIToggle*) {
                if (SlotFourPeriod* step = self.get())
                    step->NewItemBagChangeItemChain();
            });
        }
    }));
    return true;
}

// Finds the tab by the same child index that was used for the highlight, 1 being the second tab,
// and turns the real toggle on. RefreshedItemBagList then waits for the list note with that index
// in its body.
void SlotFourPeriod::NewItemBagChangeItemChain() {
    auto* bag = Get<BagView>(BAG_VIEW);
    Engine::SceneObject* tabs = bag && bag->gdTabs ? bag->gdTabs->gameObject() : nullptr;
    Engine::SceneObject* tab = tabs ? tabs->GetChild(SOUL_TAB_INDEX) : nullptr;
    auto* real = tab ? tab->GetComponent<BagNew::View::BagNewTabTemplate>() : nullptr;
    if (real && real->toggle)
        real->toggle->Set(true);
}

bool SlotFourPeriod::RefreshedItemBagList(Note* note) {
    if (!BodyIs<int32_t>(note, SOUL_TAB_INDEX))
        return false;
    // A list the period does not want to answer is still reported as handled, and the highlight
    // stays as it was.
    if (!AnswerBagList())
        return true;
    Clear();
    StartCoroutine(Later(0.5, [this] {
        Clear();
        auto* bag = Get<BagView>(BAG_VIEW);
        if (!bag)
            return;
        for (BagNew::View::BagNewTemplate* cell : bag->Cells()) {
            if (!cell || cell->ItemId() != SOUL_ID)
                continue;
            Engine::SceneObject* clone = Highlight(cell->gameObject(), Engine::Vector2{130, 0});
            if (auto* copy = clone ? clone->GetComponent<BagNew::View::BagNewTemplate>() : nullptr)
                copy->CloneTutorialObject(*cell);
            // This has to leave the whole step. With a break the code would run on to
            // SoulCellMissing and end the guide although the soul was found.
            return;
        }
        // Reached only when the bag is there but no cell holds the soul. A missing bag view
        // returns earlier and ends nothing.
        SoulCellMissing();
    }));
    return true;
}

bool SlotFourPeriod::OpenCombineChipView(Note* note) {
    BeginNote();
    if (IsOpenNote(note)) {
        using Combine = Item::View::CombineChipView;
        auto* view = Get<Combine>(COMBINE_VIEW);
        // The object to light is reached as the parent of the confirm label, so this relies on the
        // prefab keeping the label directly beneath it.
        Engine::UILabel* label = view ? view->m_lbConfirmCombine.get() : nullptr;
        if (label && label->gameObject())
            Highlight(label->gameObject()->parent());
    }
    return true;
}

bool SlotFourPeriod::OpenGetAwardView(Note* note) {
    Clear();
    if (IsOpenNote(note)) {
        Mask(false);
        // Drops the timer of an earlier pop-up; the name must match the one given to Invoke. With
        // pop-ups opening at 0 s and 1.5 s, the second closes at 3.5 s and not at 2 s.
        CancelInvoke("GetAwardViewAutoClose");
        Invoke("GetAwardViewAutoClose", 2.0f, [this] { GetAwardViewAutoClose(); });
    } else if (IsCloseNote(note)) {
        Mask(true);
        // The target is virtual because the screen under the pop-up differs: the recycle screen by
        // default, the bag in the bag period.
        if (Engine::SceneObject* close = AwardCloseTarget())
            Highlight(close);
    }
    return true;
}

Engine::SceneObject* SlotFourPeriod::AwardCloseTarget() {
    auto* recycle = Get<RecycleView>(RECYCLE_VIEW);
    return recycle ? recycle->tutorialCloseBtn.get() : nullptr;
}

void SlotFourPeriod::GetAwardViewAutoClose() {
    CloseView(GET_AWARD_VIEW);
}

// --- period 1: the task

void TWStepHeroLineupAndSlot4::Start() {
    StepBaseParallel::Start();
    // If the step is already ending once the base's Start has run, no observers are taken and no
    // purchases are watched.
    if (Ending())
        return;
    RegisterObserverMainUISubMenuOpened();
    RegisterObserverTaskView();
    // OpenGetAwardView is not virtual, so the class named in the pointer decides which version
    // runs. This period uses its own, and the recycle, shop and bag periods name the base's.
    Observe(GET_AWARD_VIEW, &TWStepHeroLineupAndSlot4::OpenGetAwardView);
    Observe(BAG_VIEW, &TWStepHeroLineupAndSlot4::OpenNewItemBagView);
    Observe(NEW_HAND_INITED_NEW_BAG_TABS, &SlotFourPeriod::InitedNewItemBagTabs);
    Observe(NEW_HAND_REFRESHED_NEW_BAG_LIST, &SlotFourPeriod::RefreshedItemBagList);
    Observe(HERO_VIEW, &TWStepHeroLineupAndSlot4::OpenedHeroView);
    Observe(COMBINE_VIEW, &SlotFourPeriod::OpenCombineChipView);
    Observe(GET_HERO_VIEW, &TWStepHeroLineupAndSlot4::OpenGetHeroView);
    Observe(RECYCLE_VIEW, &SlotFourPeriod::OpenRecycleView);
    Observe(SELECT_ITEM_VIEW, &SlotFourPeriod::OpenRecycleSelectItemView);
    Observe(NEW_HAND_RECYCLE_SELECT_VIEW_SELECTED, &SlotFourPeriod::ChosenHeroOrder);
    Observe(RECYCLE_CONFIRM_VIEW, &SlotFourPeriod::OpenGetRewardConfirmView);
    RegisterObserverShopView();
    RegisterObserverBuyGoodChooseNumView();
    Observe(NEW_HAND_RECYCLE_VIEW_CHANGE_TOGGLE, &SlotFourPeriod::RecycleViewChangeToggle);
    RegisterObserverTaskViewChangeToggle();
    WatchPurchases();
}

void TWStepHeroLineupAndSlot4::OpenedMainUIView(MainUI::MainUIView*) {
    if (Ending())
        return;
    PreOpenChildMainUIView();
    Task::Model::TaskProxy* tasks = Task::Model::TaskProxy::Instance();
    Task::Model::TaskProxy::Entry task = tasks ? tasks->GetTask(TASK_ID) : nullptr;
    // A missing proxy, an unknown task and a task already collected are treated alike: there is
    // nothing to show, and the chain moves straight on to recycling.
    if (!task || task->isGet) {
        NextPeriod(PERIOD_RECYCLE);
        return;
    }
    PlayStoryThen(700000008, &TWStepHeroLineupAndSlot4::TaskStoryDone);
}

void TWStepHeroLineupAndSlot4::TaskStoryDone() {
    Open();
    Highlight(MainWidget(&MainUI::MainUIView::btnTask));
}

bool TWStepHeroLineupAndSlot4::OpenedMainUISubMenu(Note* note) {
    if (!IsOpenNote(note))
        return true;
    Clear();
    static const MainScreenButton kButtons[] = {&MainUI::MainUIView::btnTask, &MainUI::MainUIView::btnRecycle,
                                                &MainUI::MainUIView::btnSystemShop};
    // The count of openings picks the button: the first lights the task, the second the recycle,
    // the third the system shop. It then stays at 3, so a fourth opening only clears the
    // highlights.
    if (_openedMainUISubMenuTimes < 3) {
        Highlight(MainWidget(kButtons[_openedMainUISubMenuTimes]));
        ++_openedMainUISubMenuTimes;
    }
    return true;
}

Engine::Task TWStepHeroLineupAndSlot4::HighlightTaskTab() {
    co_await Engine::NextFrame();
    auto* view = Get<Task::View::TaskView>(Task::View::TaskView::PATH);
    if (!view || view->toggleList.size() < 2 || !view->toggleList[1])
        co_return;
    Engine::Ref<TWStepHeroLineupAndSlot4> self(this);
    HighlightTabCopy(view->toggleList[1].get(), [self] {
        if (TWStepHeroLineupAndSlot4* step = self.get())
            step->TaskViewTagsClickHandler();
    });
}

bool TWStepHeroLineupAndSlot4::OpenTaskView(Note* note) {
    Clear();
    if (IsOpenNote(note)) {
        Open();
        StartCoroutine(HighlightTaskTab());
    } else if (IsCloseNote(note)) {
        // Closing the task view is the way on to the recycle period. A tab change takes the other
        // way out, through a story to EndGuide.
        CloseGuideView();
        NextPeriod(PERIOD_RECYCLE);
    }
    return true;
}

void TWStepHeroLineupAndSlot4::TaskViewTagsClickHandler() {
    auto* view = Get<Task::View::TaskView>(Task::View::TaskView::PATH);
    if (view && view->toggleList.size() > 1 && view->toggleList[1])
        view->toggleList[1]->Set(true);
}

// The note's body is not read, so a change to any tab sets off the final story.
bool TWStepHeroLineupAndSlot4::TaskViewChangeToggle(Note*) {
    Clear();
    Mask(false);
    PlayStoryThen(700000021, &TWStepHeroLineupAndSlot4::FinalStoryDone);
    return true;
}

void TWStepHeroLineupAndSlot4::FinalStoryDone() {
    EndGuide();
}

bool TWStepHeroLineupAndSlot4::OpenGetAwardView(Note* note) {
    Clear();
    NewHandController* guide = Guide();
    if (!guide)
        return true;
    if (IsOpenNote(note)) {
        ++_getAwardSequence;
        // Only the mask's alpha changes here, whereas the base's version hides the mask, and there
        // is no timer to close the pop-up. The close note has to arrive for the alpha to be
        // restored.
        guide->SetMaskAlphaAsInvisible();
    } else if (IsCloseNote(note)) {
        guide->ResetMaskAlpha();
        // The count rises on opening and is read on closing. Pop-up 1 leads to the task view's
        // close button, 2 to the recycle screen's, 3 to the bag's, and later ones to nothing. The
        // flag is set at the first close, so a further close note while the count is still 1 goes
        // to the bag's button instead.
        if (_getAwardSequence == 1 && !hasGotTastReward) {
            hasGotTastReward = true;
            if (auto* task = Get<Task::View::TaskView>(Task::View::TaskView::PATH))
                Highlight(task->closeBtn.get());
        } else if (_getAwardSequence == 1 || _getAwardSequence == 3) {
            if (auto* bag = Get<BagView>(BAG_VIEW))
                Highlight(bag->goCloseBtn.get());
        } else if (_getAwardSequence == 2) {
            if (auto* recycle = Get<RecycleView>(RECYCLE_VIEW))
                Highlight(recycle->tutorialCloseBtn.get());
        }
    }
    return true;
}

void TWStepHeroLineupAndSlot4::RecycleClosed() {
    // The mask is off while the story plays, and RecycleStoryDone puts it back before lighting the
    // shop button.
    Mask(false);
    PlayStoryThen(700000048, &TWStepHeroLineupAndSlot4::RecycleStoryDone);
}

void TWStepHeroLineupAndSlot4::RecycleStoryDone() {
    Mask(true);
    ForceItem(SOUL_ID);
    Highlight(MainWidget(&MainUI::MainUIView::btnShop));
}

void TWStepHeroLineupAndSlot4::ShopClosed() {
    Talk(900001128, kTalkAt);
    ForceItem(SOUL_ID);
    Highlight(MainWidget(&MainUI::MainUIView::btnBagNewHero));
}

bool TWStepHeroLineupAndSlot4::OpenNewItemBagView(Note* note) {
    // Opening the bag only clears. The tab is lit later by InitedNewItemBagTabs, once the bag
    // reports that its tabs are ready.
    Clear();
    if (IsCloseNote(note)) {
        Talk(900001129, kTalkAt);
        Highlight(MainWidget(&MainUI::MainUIView::btnHero));
    }
    return true;
}

bool TWStepHeroLineupAndSlot4::OpenedHeroView(Note*) {
    return true;
}

// Unlike the bag period's version, this one has no timer and does not end the chain. It leads back
// to the bag's close button, and closing the bag continues in OpenNewItemBagView.
bool TWStepHeroLineupAndSlot4::OpenGetHeroView(Note* note) {
    Clear();
    if (IsOpenNote(note)) {
        Mask(false);
    } else if (IsCloseNote(note)) {
        Mask(true);
        if (auto* bag = Get<BagView>(BAG_VIEW))
            Highlight(bag->goCloseBtn.get());
    }
    return true;
}

// --- period 2: the recycle

void TWStepHeroLineupAndSlot4_1::Start() {
    StepBaseParallel::Start();
    RegisterObserverMainUISubMenuOpened();
    Observe(GET_AWARD_VIEW, &SlotFourPeriod::OpenGetAwardView);
    Observe(RECYCLE_VIEW, &SlotFourPeriod::OpenRecycleView);
    Observe(SELECT_ITEM_VIEW, &SlotFourPeriod::OpenRecycleSelectItemView);
    Observe(NEW_HAND_RECYCLE_SELECT_VIEW_SELECTED, &SlotFourPeriod::ChosenHeroOrder);
    Observe(RECYCLE_CONFIRM_VIEW, &SlotFourPeriod::OpenGetRewardConfirmView);
    Observe(NEW_HAND_RECYCLE_VIEW_CHANGE_TOGGLE, &SlotFourPeriod::RecycleViewChangeToggle);
    ForceItem(HERO_ORDER);
    // Both the type and the id have to match, and empty entries or entries without data are
    // skipped. A missing proxy counts as not owning the item, which sends the chain on to the
    // shop.
    bool owned = false;
    if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance())
        for (const auto& item : items->GetItemInfoList())
            if (item && item->data && item->data->itemType == static_cast<Game::EItemType>(9) &&
                item->data->itemId == HERO_ORDER) {
                owned = true;
                break;
            }
    if (!owned) {
        Clear();
        NextPeriod(PERIOD_SHOP);
        return;
    }
    Open();
    Mask(false);
    PlayStoryThen(700000047, &TWStepHeroLineupAndSlot4_1::StoryDone);
}

void TWStepHeroLineupAndSlot4_1::StoryDone() {
    Mask(true);
    ForceItem(HERO_ORDER);
    // Opening the menu behind this button sends the sub-menu note, and OpenedMainUISubMenu then
    // lights the recycle button inside it.
    Highlight(MainWidget(&MainUI::MainUIView::btnRBMenu));
}

bool TWStepHeroLineupAndSlot4_1::OpenedMainUISubMenu(Note* note) {
    if (!IsOpenNote(note))
        return true;
    Clear();
    Highlight(MainWidget(&MainUI::MainUIView::btnRecycle));
    return true;
}

// --- period 3: the shop

void TWStepHeroLineupAndSlot4_2::Start() {
    // Set before the shop observer is taken, because OpenShopView reads the mode when the open
    // note arrives.
    shopMask = ShopMask::ClearFirst;
    StepBaseParallel::Start();
    RegisterObserverMainUISubMenuOpened();
    Observe(GET_AWARD_VIEW, &SlotFourPeriod::OpenGetAwardView);
    RegisterObserverShopView();
    RegisterObserverBuyGoodChooseNumView();
    WatchPurchases();
    bool buyable = false;
    if (Shop::Controller::ShopController* shops = Shop::Controller::ShopController::Instance()) {
        // The shops must be loaded and the first one selected before CurrentGoodsList is asked,
        // since it returns the goods of the selected shop. The selection is made on the shared
        // controller and stays after this check.
        shops->LoadShops(Game::FunctionType::GeneralShop);
        shops->SetCurrentShopByIndex(0);
        if (const std::vector<Shop::Model::GoodsInfo>* goods = shops->CurrentGoodsList())
            for (const Shop::Model::GoodsInfo& good : *goods)
                if (!good.resDatas.empty() && good.resDatas.front().subId == SOUL_ID && !good.sale &&
                    good.remainCanBuyNum != 0) {
                    buyable = true;
                    break;
                }
    }
    ForceItem(SOUL_ID);
    if (!buyable) {
        Clear();
        NextPeriod(PERIOD_BAG);
        return;
    }
    Open();
    Mask(false);
    PlayStoryThen(700000048, &TWStepHeroLineupAndSlot4_2::StoryDone);
}

void TWStepHeroLineupAndSlot4_2::StoryDone() {
    ForceItem(SOUL_ID);
    Mask(true);
    Highlight(MainWidget(&MainUI::MainUIView::btnShop));
}

bool TWStepHeroLineupAndSlot4_2::OpenedMainUISubMenu(Note* note) {
    if (!IsOpenNote(note))
        return true;
    Clear();
    Highlight(MainWidget(&MainUI::MainUIView::btnSystemShop));
    return true;
}

// --- period 4: the bag and the combine

void TWStepHeroLineupAndSlot4_3::Start() {
    // Has to come before the tabs note can arrive, as InitedNewItemBagTabs reads the value when it
    // starts its wait.
    bagTabsWait = 1.0;
    StepBaseParallel::Start();
    RegisterObserverMainUISubMenuOpened();
    Observe(GET_AWARD_VIEW, &SlotFourPeriod::OpenGetAwardView);
    Observe(GET_HERO_VIEW, &TWStepHeroLineupAndSlot4_3::OpenGetHeroView);
    Observe(BAG_VIEW, &TWStepHeroLineupAndSlot4_3::OpenNewItemBagView);
    Observe(NEW_HAND_INITED_NEW_BAG_TABS, &SlotFourPeriod::InitedNewItemBagTabs);
    Observe(NEW_HAND_REFRESHED_NEW_BAG_LIST, &SlotFourPeriod::RefreshedItemBagList);
    Observe(COMBINE_VIEW, &SlotFourPeriod::OpenCombineChipView);
    Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    Item::Model::ItemProxy::Stack soul = items ? items->GetItemInfo(SOUL_ID) : nullptr;
    // This is the last period, so with no soul, or one that cannot be combined yet, it ends the
    // chain instead of handing on to another period.
    if (!soul || !soul->CanCombine()) {
        Clear();
        EndChain();
        return;
    }
    Open();
    Talk(900001128, kTalkAt);
    ForceItem(SOUL_ID);
    Highlight(MainWidget(&MainUI::MainUIView::btnNewBag));
}

bool TWStepHeroLineupAndSlot4_3::AnswerBagList() {
    if (hasRefreshedItemBagList)
        return false;
    // Set when the first list arrives, before the soul has been looked for, so a list that fails
    // to show it is not tried again.
    hasRefreshedItemBagList = true;
    return true;
}

bool TWStepHeroLineupAndSlot4_3::OpenedMainUISubMenu(Note* note) {
    if (!IsOpenNote(note))
        return true;
    Clear();
    Highlight(MainWidget(&MainUI::MainUIView::btnBagNewHero));
    return true;
}

bool TWStepHeroLineupAndSlot4_3::OpenNewItemBagView(Note* note) {
    // Only closing clears. On opening, the old highlight stays until InitedNewItemBagTabs removes
    // it.
    if (IsCloseNote(note))
        Clear();
    return true;
}

bool TWStepHeroLineupAndSlot4_3::OpenGetHeroView(Note* note) {
    Clear();
    if (IsOpenNote(note)) {
        Mask(false);
        Invoke("GetHeroViewClose", 2.0f, [this] { GetHeroViewClose(); });
    } else if (IsCloseNote(note)) {
        // The mask stays off here, unlike in the first period, because the chain ends and no
        // further button will be lit.
        Mask(false);
        EndChain();
    }
    return true;
}

void TWStepHeroLineupAndSlot4_3::GetHeroViewClose() {
    CloseView(GET_HERO_VIEW);
}

Engine::SceneObject* TWStepHeroLineupAndSlot4_3::AwardCloseTarget() {
    auto* bag = Get<BagView>(BAG_VIEW);
    return bag ? bag->goCloseBtn.get() : nullptr;
}

// --- the arrange period

void TWStepHeroLineupAndSlot4_4::Start() {
    StepBaseParallel::Start();
    Observe(Hero::View::HeroArrangeView::PrefabPath, &TWStepHeroLineupAndSlot4_4::OpenedHeroArrangeView);
    Observe(Hero::View::HeroListView::PrefabPath, &TWStepHeroLineupAndSlot4_4::OpenedHeroListView);
    Observe(NewHandController::NEW_HAND_REFRESHED_HERO_ARRANGE_LIST,
            &TWStepHeroLineupAndSlot4_4::RefreshedArrangeHeroList);
    Open();
    Talk(900001129, kTalkAt);
    Highlight(MainWidget(&MainUI::MainUIView::btnHero));
}

bool TWStepHeroLineupAndSlot4_4::RefreshedArrangeHeroList(Note*) {
    if (refreshed)
        return true;
    // The list can be refreshed many times while seats are changed, but only the first note starts
    // the delayed highlight and sends the leave point.
    refreshed = true;
    StartCoroutine(Later(1.0, [] {
        Clear();
        ForceItem(HERO_ID);
        using Arrange = Hero::View::HeroArrangeView;
        // Positions count from 0, so 3 is the fourth seat.
        if (auto* view = Get<Arrange>(Arrange::PrefabPath))
            Highlight(view->GetSpecificPosition(3));
    }));
    // Runs at once, without waiting for the one-second step started above.
    if (NewHandController* guide = Guide())
        guide->SyncLeavePoint(LEAVE_POINT);
    return true;
}

bool TWStepHeroLineupAndSlot4_4::OpenedHeroListView(Note* note) {
    Clear();
    if (IsOpenNote(note)) {
        StartCoroutine(Later(0, [] {
            Clear();
            using List = Hero::View::HeroListView;
            auto* view = Get<List>(List::PrefabPath);
            if (!view || view->templateList.empty() || !view->templateList.front())
                return;
            // The first row is lit whichever hero it holds; hero 24 was given to ForceItem
            // earlier, when the arrange list was refreshed.
            Hero::View::HeroListTemplateView* row = view->templateList.front().get();
            Engine::SceneObject* clone = Highlight(row->gameObject(), Engine::Vector2{132, 0});
            if (auto* copy = clone ? clone->GetComponent<Hero::View::HeroListTemplateView>() : nullptr)
                copy->heroInfo = row->heroInfo;
        }));
    } else if (IsCloseNote(note)) {
        // Replaces the hero id set in RefreshedArrangeHeroList, now that the hero list has been
        // left.
        ForceItem(0);
        StartCoroutine(ClosedHeroListViewCoroutine(), "ClosedHeroListViewCoroutine");
    }
    return true;
}

Engine::Task TWStepHeroLineupAndSlot4_4::ClosedHeroListViewCoroutine() {
    Clear();
    if (NewHandController* guide = Guide())
        guide->SetMaskAlphaAsInvisible();
    co_await Engine::WaitSeconds(2.0);
    // The controller is fetched again instead of being kept across the wait, since it may have
    // gone in those two seconds. The second Clear removes anything lit meanwhile.
    if (NewHandController* guide = Guide())
        guide->ResetMaskAlpha();
    Clear();
    using Arrange = Hero::View::HeroArrangeView;
    if (auto* view = Get<Arrange>(Arrange::PrefabPath))
        Highlight(view->closeBtn.get());
}

bool TWStepHeroLineupAndSlot4_4::OpenedHeroArrangeView(Note* note) {
    Clear();
    // The step goes in as a parameter for the same reason as the mask mode in OpenShopView: a
    // capture would not outlive this statement, but the code after the wait still needs the
    // pointer.
    if (IsCloseNote(note))
        StartCoroutine([](TWStepHeroLineupAndSlot4_4* self) -> Engine::Task {
            Clear();
            Mask(false);
            co_await Engine::EndOfFrame();
            self->PlayStoryThen(700000009, &TWStepHeroLineupAndSlot4_4::StoryDone);
        }(this));
    return true;
}

void TWStepHeroLineupAndSlot4_4::StoryDone() {
    EndChain();
}

}  // namespace Zel::NewHand::Controller
