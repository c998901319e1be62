#include "guide/functionopen/StepHeroLineupAndSlot4.h"

#include <string>

#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/SelectHeroBtnView.h"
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
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "guide/newhand/NewHandController.h"
#include "guide/task/TaskView.h"
#include "hero/model/HeroInfo.h"
#include "items/itembag/CombineChipView.h"
#include "items/itembag/ItemBagView.h"
#include "items/recycle/RecycleGetRewardView.h"
#include "items/recycle/RecycleView.h"
#include "items/recycle/SelectItemTempletView.h"
#include "items/recycle/SelectItemView.h"
#include "ui/util/TransformUtil.h"
#include "ui/widgets/ItemBtnView.h"

namespace Zel::NewHand::Controller {

namespace {

constexpr Engine::Vector3 kTalkAt{-200, 90, 0};
using RecycleView = Recycle::View::RecycleView;
using SelectView = Recycle::View::SelectItemView;
using ItemBag = Item::View::ItemBagView;
using Arrange = Map::View::ArrangeHeroMainView;

Engine::SceneObject* ChildOf(const Engine::Ref<Engine::SceneObject>& parent, const char* name) {
    return UI::TransformUtil::FindChildAccurately(parent.get(), name);
}

}  // namespace

void StepHeroLineupAndSlot4::Start() {
    StepBaseParallel::Start();
    RegisterObserverMainUISubMenuOpened();
    RegisterObserverTaskView();
    Observe(GET_AWARD_VIEW, &StepHeroLineupAndSlot4::OpenGetAwardView);
    Observe(RECYCLE_VIEW, &StepHeroLineupAndSlot4::OpenRecycleView);
    Observe("NEW_HAND_RECYCLE_VIEW_CHANGE_TOGGLE", &StepHeroLineupAndSlot4::RecycleViewChangeToggle);
    Observe(SELECT_ITEM_VIEW, &StepHeroLineupAndSlot4::OpenRecycleSelectItemView);
    Observe("NEW_HAND_RECYCLE_SELECT_VIEW_SELECTED", &StepHeroLineupAndSlot4::ChosenHeroOrder);
    Observe(RECYCLE_CONFIRM_VIEW, &StepHeroLineupAndSlot4::OpenGetRewardConfirmView);
    RegisterObserverShopView();
    RegisterObserverBuyGoodChooseNumView();
    Observe(ITEM_BAG_VIEW, &StepHeroLineupAndSlot4::OpenItemBagView);
    Observe("NEW_HAND_ITEM_BAG_VIEW_CHANGE_TOGGLE", &StepHeroLineupAndSlot4::ItemBagViewChangeToggle);
    Observe("NEW_HAND_ITEM_HERO_SOUL_CLICK", &StepHeroLineupAndSlot4::HeroSoulClickHandler);
    Observe(COMBINE_VIEW, &StepHeroLineupAndSlot4::OpenCombineChipView);
    Observe(GET_HERO_VIEW, &StepHeroLineupAndSlot4::OpenGetHeroView);
    Observe(HERO_VIEW, &StepHeroLineupAndSlot4::OpenedHeroView);
    Observe(ARRANGE_VIEW, &StepHeroLineupAndSlot4::OpenArrangeHeroView);
    if (Shop::Controller::ShopController* shops = Shop::Controller::ShopController::Instance()) {
        shops->refreshPurchaseGoodsHandler.Add(this, &StepHeroLineupAndSlot4::RefreshPurchaseGoodsHandler);
        m_watchingPurchases = true;
    }
}

void StepHeroLineupAndSlot4::OnDestroy() {
    FunctionOpenStep::OnDestroy();
    RemoveObserverMainUISubMenuOpened();
    RemoveObserverTaskView();
    RemoveObserverShopView();
    RemoveObserverBuyGoodChooseNumView();
    if (m_watchingPurchases)
        if (Shop::Controller::ShopController* shops = Shop::Controller::ShopController::Instance())
            shops->refreshPurchaseGoodsHandler.Remove(this,
                                                      &StepHeroLineupAndSlot4::RefreshPurchaseGoodsHandler);
    m_watchingPurchases = false;
}

// 1. Back on the main screen the guide begins again, its counters with it.
void StepHeroLineupAndSlot4::OpenedMainUIView(MainUI::MainUIView*) {
    PreOpenChildMainUIView();
    _getAwardSequence = 0;
    _openedMainUISubMenuTimes = 0;
    hasGotTastReward = false;
    PlayStoryThen(700000008, &StepHeroLineupAndSlot4::TaskStoryDone);
}

void StepHeroLineupAndSlot4::TaskStoryDone() {
    Open();
    Highlight(MainWidget("btnBWTreasures"));
}

// 2.
bool StepHeroLineupAndSlot4::OpenedMainUISubMenu(Note* note) {
    if (!IsOpenNote(note))
        return true;
    if (_openedMainUISubMenuTimes == 0)
        Highlight(MainWidget("btnTask"));
    else if (_openedMainUISubMenuTimes == 1)
        Highlight(MainWidget("btnSystemShop"));
    else
        return true;
    ++_openedMainUISubMenuTimes;
    return true;
}

// 3 and 6.
bool StepHeroLineupAndSlot4::OpenTaskView(Note* note) {
    if (IsOpenNote(note)) {
        Open();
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
                    scroll->MoveRelative({0, grid->cellHeight * static_cast<float>(index), 0});
                    Highlight(child.get());
                    return;
                }
                ++index;
            }
            EndGuide();
        }));
    } else if (IsCloseNote(note)) {
        CloseGuideView();
        PlayStoryThen(700000047, &StepHeroLineupAndSlot4::RecycleStoryDone);
    }
    return true;
}

void StepHeroLineupAndSlot4::RecycleStoryDone() {
    Open();
    ForceItem(HERO_ORDER);
    Highlight(MainWidget("btnRecycle"));
}

// 4 and 5.
bool StepHeroLineupAndSlot4::OpenGetAwardView(Note* note) {
    Open();
    if (IsOpenNote(note)) {
        ++_getAwardSequence;
        UI::UIMgr* ui = UI::UIMgr::Instance();
        Highlight(ui ? ui->Get(GET_AWARD_VIEW) : nullptr, Engine::Vector2{0, 190});
    } else if (IsCloseNote(note)) {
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

// 7 and 13.
bool StepHeroLineupAndSlot4::OpenRecycleView(Note* note) {
    Open();
    if (IsOpenNote(note)) {
        StartCoroutine(Later(0, [this] {
            auto* view = Get<RecycleView>(RECYCLE_VIEW);
            if (!view || view->toggleList.size() < 2 || !view->toggleList[1])
                return;
            Engine::UIToggle* real = view->toggleList[1].get();
            Engine::SceneObject* clone = Highlight(real->gameObject());
            if (auto* copy = clone ? clone->GetComponent<Engine::UIToggle>() : nullptr) {
                copy->group = real->group;
                Engine::Ref<StepHeroLineupAndSlot4> self(this);
                copy->onChange.Add(copy, [self](Engine::UIToggle*) {
                    if (StepHeroLineupAndSlot4* step = self.get())
                        step->RecycleChangeItemChain();
                });
            }
        }));
    } else if (IsCloseNote(note)) {
        CloseGuideView();
        PlayStoryThen(700000048, &StepHeroLineupAndSlot4::ShopStoryDone);
    }
    return true;
}

void StepHeroLineupAndSlot4::RecycleChangeItemChain() {
    auto* view = Get<RecycleView>(RECYCLE_VIEW);
    if (view && view->toggleList.size() > 1 && view->toggleList[1])
        view->toggleList[1]->Set(true);
}

void StepHeroLineupAndSlot4::ShopStoryDone() {
    ForceItem(SOUL_ID);
    Open();
    Highlight(MainWidget("btnShop"));
}

// 8.
bool StepHeroLineupAndSlot4::RecycleViewChangeToggle(Note* note) {
    if (!BodyIs<int32_t>(note, 1))
        return false;
    Open();
    if (auto* view = Get<RecycleView>(RECYCLE_VIEW))
        Highlight(view->tutorialChooseItemBtn.get());
    return true;
}

// 9 and 11.
bool StepHeroLineupAndSlot4::OpenRecycleSelectItemView(Note* note) {
    Open();
    if (IsOpenNote(note)) {
        StartCoroutine(Later(0, [] {
            auto* view = Get<SelectView>(SELECT_ITEM_VIEW);
            if (!view)
                return;
            for (const auto& cell : view->templetList)
                if (cell && cell->CurrRes && cell->CurrRes->subId == HERO_ORDER) {
                    Engine::SceneObject* clone = Highlight(cell->gameObject());
                    if (auto* copy =
                            clone ? clone->GetComponent<Recycle::View::SelectItemTempletView>() : nullptr)
                        copy->templetID = cell->templetID;
                    return;
                }
        }));
    } else if (IsCloseNote(note)) {
        if (auto* view = Get<RecycleView>(RECYCLE_VIEW))
            Highlight(view->tutorialOperBtn.get());
    }
    return true;
}

// 10.
bool StepHeroLineupAndSlot4::ChosenHeroOrder(Note* note) {
    if (!BodyIs<uint32_t>(note, HERO_ORDER))
        return false;
    Clear();
    if (auto* view = Get<SelectView>(SELECT_ITEM_VIEW))
        Highlight(view->tutorialCloseBtn.get());
    return true;
}

// 12.
bool StepHeroLineupAndSlot4::OpenGetRewardConfirmView(Note* note) {
    Clear();
    if (IsOpenNote(note))
        StartCoroutine(Later(0, [] {
            using Confirm = Recycle::View::RecycleGetRewardView;
            if (auto* view = Get<Confirm>(RECYCLE_CONFIRM_VIEW))
                Highlight(view->tutorialConfirmBtn.get());
        }));
    return true;
}

// 14 and 17.
bool StepHeroLineupAndSlot4::OpenShopView(Note* note) {
    Open();
    if (IsOpenNote(note)) {
        Mask(false);
        StartCoroutine([]() -> Engine::Task {
            co_await Engine::EndOfFrame();
            Mask(true);
            co_await Engine::WaitSeconds(0.5);
            auto* shop = Get<Shop::View::ShopView>(Shop::View::ShopView::PrefabPath);
            Engine::SceneObject* grid = shop && shop->goods ? shop->goods->gridTrans.get() : nullptr;
            if (!grid)
                co_return;
            for (const auto& child : grid->children()) {
                auto* good = child->GetComponent<Shop::View::GoodView>();
                const Shop::Model::GoodsInfo* info = good ? good->GoodInfo() : nullptr;
                if (!info || info->resDatas.empty() || info->resDatas.front().subId != SOUL_ID)
                    continue;
                const auto prices = info->priceTypes();
                if (prices.empty() || prices.front().subId == DIAMOND)
                    continue;
                Engine::SceneObject* clone = Highlight(child.get(), Engine::Vector2{160, 0});
                if (auto* copy = clone ? clone->GetComponent<Shop::View::GoodView>() : nullptr)
                    copy->SetGoodData(info);
                co_return;
            }
        }());
    } else if (IsCloseNote(note)) {
        Talk(900001128, kTalkAt);
        ForceItem(SOUL_ID);
        Highlight(MainWidget("btnBag"));
    }
    return true;
}

// 15.
bool StepHeroLineupAndSlot4::OpenBuyGoodChooseNumView(Note* note) {
    Open();
    if (IsOpenNote(note)) {
        using Count = Shop::View::BuyGoodChooseNumView;
        auto* view = Get<Count>(Count::PrefabPath);
        if (Engine::UIButton* button = view ? view->btnConfim.get() : nullptr)
            Highlight(button->gameObject());
    } else if (IsCloseNote(note)) {
        if (auto* shop = Get<Shop::View::ShopView>(Shop::View::ShopView::PrefabPath))
            Highlight(shop->closeBtn.get());
    }
    return true;
}

// 16.
void StepHeroLineupAndSlot4::RefreshPurchaseGoodsHandler(const Shop::Model::GoodsInfo&,
                                                         const std::vector<Game::GameResData>&) {
    Open();
    if (auto* shop = Get<Shop::View::ShopView>(Shop::View::ShopView::PrefabPath))
        Highlight(shop->closeBtn.get());
}

// 18 and 23.
bool StepHeroLineupAndSlot4::OpenItemBagView(Note* note) {
    Open();
    if (IsOpenNote(note)) {
        StartCoroutine(Later(0, [this] {
            auto* bag = Get<ItemBag>(ITEM_BAG_VIEW);
            if (!bag || bag->m_listToggle.size() < 2 || !bag->m_listToggle[1])
                return;
            Engine::SceneObject* clone = Highlight(bag->m_listToggle[1]->gameObject());
            if (auto* copy = clone ? clone->GetComponent<Engine::UIToggle>() : nullptr) {
                copy->group = 0;
                Engine::Ref<StepHeroLineupAndSlot4> self(this);
                copy->onChange.Add(copy, [self](Engine::UIToggle*) {
                    if (StepHeroLineupAndSlot4* step = self.get())
                        step->ItemBagChangeItemChain();
                });
            }
        }));
    } else if (IsCloseNote(note)) {
        Talk(900001129, kTalkAt);
        Highlight(MainWidget("btnHero"));
    }
    return true;
}

void StepHeroLineupAndSlot4::ItemBagChangeItemChain() {
    auto* bag = Get<ItemBag>(ITEM_BAG_VIEW);
    if (bag && bag->m_listToggle.size() > 1 && bag->m_listToggle[1])
        bag->m_listToggle[1]->Set(true);
}

// 19.
bool StepHeroLineupAndSlot4::ItemBagViewChangeToggle(Note* note) {
    if (!BodyIs<int32_t>(note, 1))
        return false;
    Open();
    auto* bag = Get<ItemBag>(ITEM_BAG_VIEW);
    if (Engine::UIGrid* grid = bag ? bag->m_gdItemList.get() : nullptr)
        for (const auto& child : grid->gameObject()->children())
            if (auto* button = child->GetComponent<UI::ItemBtnView>();
                button && button->m_uiItemCfgId == SOUL_ID) {
                Highlight(child.get());
                return true;
            }
    EndGuide();
    return true;
}

// 20.
bool StepHeroLineupAndSlot4::HeroSoulClickHandler(Note* note) {
    if (!BodyIs<uint32_t>(note, SOUL_ID))
        return false;
    Open();
    if (auto* bag = Get<ItemBag>(ITEM_BAG_VIEW))
        Highlight(ChildOf(bag->m_spItemInfoWin, "btn_combine"));
    return true;
}

// 21.
bool StepHeroLineupAndSlot4::OpenCombineChipView(Note* note) {
    Open();
    if (IsOpenNote(note)) {
        auto* view = Get<Item::View::CombineChipView>(COMBINE_VIEW);
        Engine::UILabel* label = view ? view->m_lbConfirmCombine.get() : nullptr;
        if (label && label->gameObject())
            Highlight(label->gameObject()->parent());
    }
    return true;
}

// 22.
bool StepHeroLineupAndSlot4::OpenGetHeroView(Note* note) {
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
    return true;
}

// 25 and 27. Nothing reports a hero placed into the formation, so the close button is lit together with
// hero 24: the player places the hero and closes.
bool StepHeroLineupAndSlot4::OpenArrangeHeroView(Note* note) {
    Open();
    if (IsOpenNote(note)) {
        StartCoroutine(Later(0, [this] {
            Open();
            auto* view = Get<Arrange>(ARRANGE_VIEW);
            Engine::UIGrid* grid = view ? view->m_grid.get() : nullptr;
            if (grid)
                for (const auto& child : grid->gameObject()->children()) {
                    auto* button = child->GetComponent<Map::View::SelectHeroBtnView>();
                    const auto& hero = button ? button->HeroInfo() : nullptr;
                    if (hero && hero->TemplateId() == HERO_ID) {
                        Highlight(child.get());
                        Highlight(view->btnClose.get());
                        return;
                    }
                }
            EndGuide();
        }));
    } else if (IsCloseNote(note)) {
        Clear();
        Mask(false);
        PlayStoryThen(700000009, &StepHeroLineupAndSlot4::EndStoryDone);
    }
    return true;
}

void StepHeroLineupAndSlot4::EndStoryDone() {
    EndGuide();
}

}  // namespace Zel::NewHand::Controller
