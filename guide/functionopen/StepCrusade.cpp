/*
 * Leads the player through the crusade to its shop and on to the purchase of one item. Before a
 * battle the main screen tells a story and points at the building, the hub points at the mode's
 * card, and the crusade view points at its shop button. The shop and the quantity chooser follow
 * without asking whether a battle was fought, and the chooser's closing ends the guide. After a
 * battle the main screen reopens the road instead of telling the story.
 */
#include "guide/functionopen/StepCrusade.h"

#include "economy/shop/BuyGoodChooseNumView.h"
#include "economy/shop/GoodListView.h"
#include "economy/shop/ShopView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "ui/BaseView.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::NewHand::Controller {

void StepCrusade::RegisterStep() {
    Observe(HOME_SUB_FUNC_VIEW, &StepCrusade::OpenedHomeNewSubFuncViewHandler);
    RegisterObserverSelectBattleTypeView();
    RegisterObserverCrusadeView();
    RegisterObserverShopView();
    RegisterObserverBuyGoodChooseNumView();
}

void StepCrusade::UnRegisterStep() {
    RemoveObserverSelectBattleTypeView();
    RemoveObserverCrusadeView();
    RemoveObserverShopView();
    RemoveObserverBuyGoodChooseNumView();
    ModeOpeningGuide::UnRegisterStep();
}

void StepCrusade::OpenedMainUIView(MainUI::MainUIView*) {
    if (!_isFighted()) {
        StoryToBuilding(STORY_OPEN, NPC);
        return;
    }
    // Once: every later return to the main screen would otherwise open both views over it again.
    if (m_reopenedRoad)
        return;
    // Set before the opening starts, so a further main-screen call already finds it; it lasts as
    // long as this step object.
    m_reopenedRoad = true;
    UI::UIUtil::OpenSelectBattleTypeView([] {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Open(CRUSADE_VIEW);
    });
}

bool StepCrusade::OpenSelectBattleTypeView(Note* note) {
    if (!IsOpen(note) || _isFighted())
        return true;
    Clear();
    OpenSelectBattleTypeViewCoroutine(Function());
    return true;
}

bool StepCrusade::OpenCrusadeView(Note* note) {
    if (!IsOpen(note))
        return true;
    Clear();
    AtFrameEnd([this] { OpenCrusadeViewCoroutine(); });
    return true;
}

void StepCrusade::OpenCrusadeViewCoroutine() {
    // Tested at the end of the frame, when the view may already be gone. After a battle the old
    // pointer has been cleared by the handler, but no story is played.
    if (!ViewObject(CRUSADE_VIEW) || _isFighted())
        return;
    Mask(false);
    // The callback captures nothing and looks the view up again, because it can close while the
    // story plays.
    PlayStoryThen(STORY_VIEW, [] {
        ForceItem(ITEM);
        Mask(true);
        // The crusade view's `core`, which every view has.
        UI::BaseView* crusade = OpenedView<UI::BaseView>(CRUSADE_VIEW);
        Highlight(
            UI::TransformUtil::FindChildAccurately(crusade ? crusade->core.get() : nullptr, SHOP_BUTTON));
    });
}

bool StepCrusade::OpenShopView(Note* note) {
    if (!IsOpen(note))
        return true;
    Clear();
    AtFrameEnd([this] { OpenShopViewCoroutine(); });
    return true;
}

void StepCrusade::OpenShopViewCoroutine() {
    Mask(false);
    PlayStoryThen(STORY_SHOP, [this] { PointAtGoods(); });
}

void StepCrusade::PointAtGoods() {
    Mask(true);
    auto* shop = OpenedView<Shop::View::ShopView>(SHOP_VIEW);
    Shop::View::GoodListView* goods = shop ? shop->goods.get() : nullptr;
    Engine::SceneObject* grid = goods ? goods->gridTrans.get() : nullptr;
    // front() below needs at least one row, so an empty grid must leave here.
    if (!grid || grid->children().empty())
        return;
    // The first row is the fallback when the hook is not installed or no row sells the item. If
    // the second and third rows both sell 125000070, the third is lit.
    Engine::SceneObject* target = grid->children().front().get();
    // The last row selling the item wins, as the rows are enumerated.
    if (const auto& firstResId = NewHandController::goodsFirstResId)
        for (const auto& row : grid->children())
            if (firstResId(row.get()) == ITEM)
                target = row.get();
    Engine::SceneObject* copy = Highlight(target, GOODS_ARROW);
    // The copy is filled from the row it was made from, which needs both the guide view and a
    // copy.
    if (NewHandController* guide = Guide(); guide && copy)
        guide->CloneGoodsInfo(copy, target);
}

bool StepCrusade::OpenBuyGoodChooseNumView(Note* note) {
    // Ahead of the test because opening and closing both need the old pointer gone.
    Clear();
    if (IsOpen(note)) {
        auto* chooser = OpenedView<Shop::View::BuyGoodChooseNumView>(CHOOSER);
        Engine::UIButton* confirm = chooser ? chooser->btnConfim.get() : nullptr;
        Highlight(confirm ? confirm->gameObject() : nullptr);
    } else if (IsClose(note)) {
        Clear();
        Mask(false);
        // Closing is the only condition: the handler does not look at whether anything was bought.
        PlayStoryThen(STORY_END, [this] { EndGuide(); });
    }
    return true;
}

}  // namespace Zel::NewHand::Controller
