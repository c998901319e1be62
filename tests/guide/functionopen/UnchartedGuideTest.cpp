#include <gtest/gtest.h>

#include "features/FeatureGuideLinks.h"
#include "framework/hub/Notification.h"
#include "game/NewHandHooks.h"
#include "guide/functionopen/FeatureGuideLinks.h"
#include "guide/functionopen/RegisterFunctionOpenComponents.h"
#include "guide/functionopen/StepUncharted.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/RegisterNewHandComponents.h"
#include "modes/uncharted/UnchartedMainView.h"
#include "tests/modes/uncharted/UnchartedWorld.h"

namespace {

using namespace UnchartedTest;
using Zel::NewHand::Controller::FeatureGuideLinks;
using Zel::NewHand::Controller::NewHandController;
using Zel::NewHand::Controller::StepUncharted;
using Zel::NewHand::View::NewHandView;
using Zel::Uncharted::View::UnchartedMainView;
using Zel::Uncharted::View::UnchartedStageTemplate;

struct UnchartedGuideWorld : UnchartedWorld {
    FeatureGuideLinks saved = FeatureGuideLinks::Get();
    Engine::SceneObject* guide = nullptr;
    NewHandController* newhand = nullptr;
    UnchartedGuideWorld() {
        Zel::NewHand::RegisterNewHandComponents();
        Zel::NewHand::RegisterFunctionOpenComponents();
        Zel::Features::LinkFeatureGuides();
        guide = Zel::NewHand::AddNewHandComponents(root);
        newhand = guide->GetComponent<NewHandController>();
        Step();
    }
    ~UnchartedGuideWorld() {
        Zel::NewHand::UninstallNewHandLinks();
        FeatureGuideLinks::Get() = saved;
    }
    NewHandView* Overlay() const { return ui->Get<NewHandView>(NewHandView::PrefabPath); }
    Engine::SceneObject* Highlighted() const {
        NewHandView* v = Overlay();
        return v && !v->_exceptGameObjectList.empty() ? v->_exceptGameObjectList.back().get() : nullptr;
    }
    // With the guide added: its overlay and the real main view, whose run stands at floor 4 with the
    // floors' keepers delivered; null when the view does not open.
    UnchartedMainView* OpenTheFloors() {
        Step();
        newhand->OpenNewHandView();
        auto* view = ui->Open<UnchartedMainView>(UnchartedMainView::PrefabPath);
        Step();
        if (!view)
            return nullptr;
        Run(4, 3);
        Deliver(P::LOBBY2CLIENT_GETSECRETHOLEROBOT_RET, Enemies(4));
        Step();
        return view;
    }
    static P::LOBBY2CLIENT_GetSecretHoleRobot_Ret Enemies(uint32_t firstFloor) {
        P::LOBBY2CLIENT_GetSecretHoleRobot_Ret ret;
        ret.set_floor(firstFloor);
        for (int i = 0; i < 9; ++i) {
            auto* r = ret.add_robot();
            r->set_charname("Keeper " + std::to_string(firstFloor + i / 3));
            r->set_effect64(1000 * (i + 1));
        }
        return ret;
    }
};

// Over the real main view: the newest floor's copy opens the same floor while the real button hides; after
// the battle the view points at its shop button, and the guide's end shows the real floor button again.
TEST(UnchartedGuide, TheNewestFloorsCopyThenTheShopAndTheFloorComesBack) {
    UnchartedGuideWorld w;
    auto* step = w.guide->AddComponent<StepUncharted>();
    UnchartedMainView* view = w.OpenTheFloors();
    ASSERT_NE(view, nullptr);
    Engine::SceneObject* floor = view->GetNewestStage();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(w.Highlighted(), floor);
    EXPECT_FALSE(floor->activeSelf());
    NewHandView* overlay = w.Overlay();
    ASSERT_NE(overlay, nullptr);
    auto* copy = overlay->_exceptCloneGameObjectList.back()->GetComponent<UnchartedStageTemplate>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->StageIndex(), 4);
    // After the battle, back on the view: the shop button.
    w.gc->enterBattleHandler.Invoke();
    w.hub->SendNotification(UnchartedMainView::PrefabPath, {}, std::string("open"));
    w.Step();
    w.Step();
    ASSERT_NE(view->TutorialShopBtn(), nullptr);
    EXPECT_EQ(w.Highlighted(), view->TutorialShopBtn());
    // A further floor refresh in this phase changes nothing.
    w.Deliver(P::LOBBY2CLIENT_GETSECRETHOLEROBOT_RET, UnchartedGuideWorld::Enemies(4));
    EXPECT_EQ(w.Highlighted(), view->TutorialShopBtn());
    w.newhand->FinishStep(step);
    w.Step();
    EXPECT_EQ(w.guide->GetComponent<StepUncharted>(), nullptr);
    EXPECT_TRUE(floor->activeSelf());
}

// Entering the floor's battle: the game controller opens the guide view with its invisible mask, then the
// guide counts the battle and lifts the mask and the floor's copy, so the result screen takes its tap.
TEST(UnchartedGuide, TheFloorsBattleLeavesNoMaskOverTheResultScreen) {
    UnchartedGuideWorld w;
    w.guide->AddComponent<StepUncharted>();
    UnchartedMainView* view = w.OpenTheFloors();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(w.Highlighted(), nullptr);
    NewHandView* overlay = w.Overlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->maskObj->activeSelf());
    const Zel::Game::NewHandHooks& hooks = Zel::Game::NewHandHooks::Get();
    ASSERT_TRUE(hooks.openViewInvisible);
    hooks.openViewInvisible();
    w.gc->enterBattleHandler.Invoke();
    w.Step();
    EXPECT_FALSE(overlay->maskObj->activeSelf());
    EXPECT_EQ(w.Highlighted(), nullptr);
}

}  // namespace
