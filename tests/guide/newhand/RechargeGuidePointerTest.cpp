// The guide's pointer over the recharge window: a drag of the goods takes it away unless a function-open
// guide runs, through the hook the guide installs.
#include <gtest/gtest.h>

#include "economy/recharge/RechargeShopView.h"
#include "engine/ui/UIScrollView.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/RegisterNewHandComponents.h"
#include "tests/economy/recharge/RechargeWorld.h"

namespace {

using namespace RechargeTest;
using Zel::NewHand::Controller::NewHandController;
using Zel::NewHand::View::NewHandView;
using Zel::Recharge::View::RechargeShopView;

// A recharge world with the guide added to the same root and one item good, id 10, on sale. The
// guide is added before any window opens, so its hook is in place when the shop first needs it.
struct GuidedRechargeWorld : RechargeWorld {
    NewHandController* newhand = nullptr;
    GuidedRechargeWorld() {
        Zel::NewHand::RegisterNewHandComponents();
        newhand = Zel::NewHand::AddNewHandComponents(root)->GetComponent<NewHandController>();
        Configure({RechargeWorld::Conf(10, RechargeShopType::Item, 20, "0")});
        Step();
    }
    // This runs before the base world is torn down, so the links are cut while the objects behind
    // them still exist.
    ~GuidedRechargeWorld() { Zel::NewHand::UninstallNewHandLinks(); }
    void DragGoods() {
        // Raises the scroll view's drag event directly, so no finger movement or distance
        // threshold plays a part; the step then lets a closed view disappear.
        In(RechargeShopView::PrefabPath, "core/sv")
            ->GetComponent<Engine::UIScrollView>()
            ->onDragStarted.Invoke();
        Step();
    }
};

TEST(RechargeGuidePointer, ADragOfTheGoodsClosesThePointerOutsideAFunctionOpenGuide) {
    GuidedRechargeWorld w;
    ASSERT_TRUE(RechargeShopView::closeGuideView) << "installed by the guide";
    RechargeShopView::Open(1);
    w.Step();
    w.Step();
    w.newhand->OpenNewHandView();
    w.Step();
    ASSERT_TRUE(w.ui->Get(NewHandView::PrefabPath));
    // A non-empty name is what marks a function-open guide as running; setting it back to empty
    // below ends that state, and the same drag then closes the pointer.
    Zel::NewHand::Model::NewHandProxy::instance->CurrentFunctionOpenName("recharge");
    w.DragGoods();
    EXPECT_TRUE(w.ui->Get(NewHandView::PrefabPath)) << "a function-open guide keeps its pointer";
    Zel::NewHand::Model::NewHandProxy::instance->CurrentFunctionOpenName("");
    w.DragGoods();
    EXPECT_FALSE(w.ui->Get(NewHandView::PrefabPath));
}

// The pointer at a good goes with the window's next positionNewHand notice: a buy click here, a tab change in
// the second round; a later notice finds nothing left to close.
TEST(RechargeGuidePointer, ThePointerAtAGoodGoesWithTheNextBuyClickOrTabChange) {
    GuidedRechargeWorld w;
    Zel::NewHand::Model::NewHandProxy::instance->FinishNewHand();
    // Two goods are needed so that the target, 11, is not the first one: it sits at index 1, and a
    // pointer that fell back to index 0 would fail the finger check below.
    w.Configure({RechargeWorld::Conf(10, RechargeShopType::Item, 20, "0"),
                 RechargeWorld::Conf(11, RechargeShopType::Item, 20, "0")});
    // Opens the shop at good 11 and gives the window and the pointer three frames to appear. Both
    // rounds use it, so they start from the same request.
    auto point = [&] {
        w.game->OpenFunctionWindow(Zel::Game::FunctionType::RechargeItem, 11);
        for (int i = 0; i < 3; ++i) w.Step();
    };
    point();
    auto* view = w.ui->Get<RechargeShopView>(RechargeShopView::PrefabPath);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->GoodList().size(), 2u);
    ASSERT_EQ(view->FingerTarget(), view->GoodList()[1]->gameObject());
    ASSERT_TRUE(w.ui->Get(NewHandView::PrefabPath)) << "the pointer shows";
    view->ClickBuyBtnHandler(view->GoodList()[1]);
    w.Step();
    EXPECT_FALSE(w.ui->Get(NewHandView::PrefabPath)) << "a buy click takes the pointer away";

    w.Step(1.5);
    point();
    ASSERT_TRUE(w.ui->Get(NewHandView::PrefabPath));
    // The shop window is still open here, so this call switches its tab, as the index check on the
    // same view shows; nothing is bought in this round.
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::Vip, 0);
    w.Step();
    EXPECT_EQ(view->CurrentTabSelectedIndex(), 0);
    EXPECT_FALSE(w.ui->Get(NewHandView::PrefabPath)) << "a tab change takes the pointer away";
}

}  // namespace
