/*
 * Rebuilds the shop's rows from the controller's goods and reveals them together after RowDelay.
 * RefreshAllGoods stops the earlier reveal, fills one inactive clone of the template per good,
 * keyed by goodIndex, and starts a coroutine that sorts the rows, refreshes their limits,
 * activates them and plays their tweens. The grid's own sort and the coroutine use the same
 * comparison, so reveal order and placement agree. The last layout comes from the end of a tween,
 * or from the coroutine when no tween was started.
 */
#include "economy/shop/GoodListView.h"

#include <vector>

#include "economy/shop/GoodView.h"
#include "economy/shop/ShopController.h"
#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Shop::View {

using Controller::ShopController;

void GoodListView::Awake() {
    const Engine::UIBinder b(gameObject());
    goodTemplate = gameObject()->Find("goodTemplate");
    scrollView = b.TryGet<Engine::UIScrollView>("scrollView");
    grid = b.TryGet<Engine::UIGrid>("scrollView/grid");
    gridTrans = grid ? grid->gameObject() : nullptr;
    goodParent = scrollView ? scrollView->gameObject() : nullptr;
    if (goodTemplate)
        goodTemplate->SetActive(false);
    if (grid) {
        grid->sorting = Engine::UIGrid::Sorting::Custom;
        // A child without a GoodView, or with one not filled yet, enters the comparison as null.
        grid->onCustomSort = [](Engine::SceneObject* a, Engine::SceneObject* b) {
            const GoodView* va = a ? a->GetComponent<GoodView>() : nullptr;
            const GoodView* vb = b ? b->GetComponent<GoodView>() : nullptr;
            return ShopController::CustomSortForGoodsList(va ? va->goodInfo() : nullptr,
                                                          vb ? vb->goodInfo() : nullptr);
        };
    }
}

void GoodListView::Layout() {
    if (grid)
        grid->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
}

void GoodListView::RefreshAllGoods(bool playEffect) {
    // A reveal still waiting from the last call would otherwise enable operation again before the
    // new rows are shown.
    StopRefreshEffect();
    if (gridTrans)
        UI::TransformUtil::ClearChildren(gridTrans.get(), true);
    Layout();
    _cloneGoodsViewDic.clear();
    const ShopController* c = ShopController::Instance();
    const std::vector<Model::GoodsInfo>* goods = c ? c->CurrentGoodsList() : nullptr;
    if (goods && goodTemplate && gridTrans)
        for (const Model::GoodsInfo& good : *goods) {
            Engine::SceneObject* o = Engine::SceneObject::Instantiate(goodTemplate.get(), gridTrans.get());
            o->name("good" + std::to_string(good.goodIndex));
            o->SetActive(false);
            auto* row = o->GetComponent<GoodView>();
            // A clone without a GoodView stays inactive, since the reveal only walks the rows
            // stored below.
            if (!row)
                continue;
            // The list's onBuy is read at the click, so it may be set or replaced after the rows
            // are built.
            row->onBuy = [this](const Model::GoodsInfo& g) {
                if (onBuy)
                    onBuy(g);
            };
            row->SetGoodData(&good);
            _cloneGoodsViewDic[good.goodIndex] = row;
        }
    Layout();
    StartCoroutine(PlayGoodsEffectCoroutine(playEffect), "PlayGoodsEffectCoroutine");
}

Engine::Task GoodListView::PlayGoodsEffectCoroutine(bool playEffect) {
    std::vector<GoodView*> rows;
    for (auto& [index, ref] : _cloneGoodsViewDic)
        if (GoodView* row = ref.get())
            rows.push_back(row);
    // The map yields rows by goodIndex; this puts them in the shop's order. The comparison is
    // three-way, so `< 0` makes it the strict "comes before" that a sort needs.
    Engine::SafeSort(rows, [](const GoodView* a, const GoodView* b) {
        return ShopController::CustomSortForGoodsList(a->goodInfo(), b->goodInfo()) < 0;
    });
    // Rows can be destroyed during the wait, so they are held as refs and checked again afterwards
    // instead of being kept as raw pointers.
    std::vector<Engine::Ref<GoodView>> refs(rows.begin(), rows.end());
    co_await Engine::WaitSeconds(RowDelay);
    bool tweened = false;
    for (const Engine::Ref<GoodView>& ref : refs) {
        GoodView* row = ref.get();
        if (!row)
            continue;
        row->UpdateRestrict();
        row->UpdateGoodsRestriction();
        row->UpdateGoodsSoldoutStat();
        row->gameObject()->SetActive(true);
        if (!playEffect || !row->enterTween)
            continue;
        Engine::TweenScale* tween = row->enterTween.get();
        tween->ResetToBeginning();
        // A row's tween can be played more than once; the check keeps the handler registered a
        // single time.
        if (!tween->onFinished.Contains(this, &GoodListView::OnFinishModelMove))
            tween->onFinished.Add(this, &GoodListView::OnFinishModelMove);
        tween->PlayForward();
        tweened = true;
    }
    if (ShopController* c = ShopController::Instance())
        c->EnableOperation(true);
    // Played rows lay the grid out when their tween ends.
    if (!tweened)
        Layout();
}

void GoodListView::OnFinishModelMove() {
    Layout();
}

// Refills the row in place without a new layout; a good whose goodIndex has no row is ignored.
void GoodListView::RefreshOneGood(const Model::GoodsInfo& goods) {
    auto it = _cloneGoodsViewDic.find(goods.goodIndex);
    if (it != _cloneGoodsViewDic.end() && it->second)
        it->second->SetGoodData(&goods);
}

void GoodListView::StopRefreshEffect() {
    StopCoroutine(std::string_view("PlayGoodsEffectCoroutine"));
}

}  // namespace Zel::Shop::View
