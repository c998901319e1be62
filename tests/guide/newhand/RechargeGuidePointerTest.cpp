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

struct GuidedRechargeWorld : RechargeWorld {
    NewHandController* newhand = nullptr;
    GuidedRechargeWorld() {
        Zel::NewHand::RegisterNewHandComponents();
        newhand = Zel::NewHand::AddNewHandComponents(root)->GetComponent<NewHandController>();
        Configure({RechargeWorld::Conf(10, RechargeShopType::Item, 20, "0")});
        Step();
    }
    ~GuidedRechargeWorld() { Zel::NewHand::UninstallNewHandLinks(); }
    void DragGoods() {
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
    Zel::NewHand::Model::NewHandProxy::instance->CurrentFunctionOpenName("recharge");
    w.DragGoods();
    EXPECT_TRUE(w.ui->Get(NewHandView::PrefabPath)) << "a function-open guide keeps its pointer";
    Zel::NewHand::Model::NewHandProxy::instance->CurrentFunctionOpenName("");
    w.DragGoods();
    EXPECT_FALSE(w.ui->Get(NewHandView::PrefabPath));
}

}  // namespace
