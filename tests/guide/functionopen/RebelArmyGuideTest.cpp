/*
 * Drives the rebel-army guide over real world-boss views and reads the result from the overlay's
 * two lists, the real objects pointed at and the copies drawn of them. Each test builds its own
 * world, adds StepRebelArmy to the guide object by hand rather than through a level-up, then opens
 * views, sends notes or invokes the battle handler. Frames are stepped between an action and its
 * check, because guide work can wait for a frame's end. The guide links and the story player are
 * shared beyond one world, so whatever replaces them has to put them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "features/FeatureGuideLinks.h"
#include "guide/functionopen/FeatureGuideLinks.h"
#include "guide/functionopen/RegisterFunctionOpenComponents.h"
#include "guide/functionopen/StepRebelArmy.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/RegisterNewHandComponents.h"
#include "modes/worldboss/WorldBossDetailView.h"
#include "modes/worldboss/WorldBossMainView.h"
#include "tests/modes/worldboss/WorldBossWorld.h"

namespace {

using namespace WorldBossTest;
using Zel::NewHand::Controller::FeatureGuideLinks;
using Zel::NewHand::Controller::NewHandController;
using Zel::NewHand::Controller::StepRebelArmy;
using Zel::NewHand::View::NewHandView;
using Zel::WorldBoss::View::WorldBossButtonView;
using Zel::WorldBoss::View::WorldBossDetailView;
using Zel::WorldBoss::View::WorldBossMainView;

struct RebelGuideWorld : WorldBossWorld {
    // Initialised before the constructor body runs, so it holds the links as they were before
    // LinkFeatureGuides changes them.
    FeatureGuideLinks saved = FeatureGuideLinks::Get();
    Engine::SceneObject* guide = nullptr;
    NewHandController* newhand = nullptr;
    RebelGuideWorld() {
        Zel::NewHand::RegisterNewHandComponents();
        Zel::NewHand::RegisterFunctionOpenComponents();
        Zel::Features::LinkFeatureGuides();
        guide = Zel::NewHand::AddNewHandComponents(root);
        newhand = guide->GetComponent<NewHandController>();
        Step();
    }
    // This body runs before the base world is torn down and while the saved copy still exists.
    ~RebelGuideWorld() {
        Zel::NewHand::UninstallNewHandLinks();
        FeatureGuideLinks::Get() = saved;
    }
    // Looked up afresh on each call; null once the overlay has closed, which is how a test sees
    // that the guide's end closed it.
    NewHandView* Overlay() const { return ui->Get<NewHandView>(NewHandView::PrefabPath); }
};

// The find's notice and the battle's way back can come in one frame: a guide that starts with the boss-found
// pop-up already open plays its story and points at the pop-up's attack-now button all the same.
TEST(RebelArmyGuide, APopUpOpenBeforeTheGuideStartsIsGuided) {
    RebelGuideWorld w;
    // Opened and stepped before the guide exists, so the guide cannot have heard this opening and
    // has to find the pop-up when it starts.
    Engine::SceneObject* popUp = w.ui->Open(StepRebelArmy::NOTIFICATION_VIEW);
    ASSERT_NE(popUp, nullptr);
    w.Step();
    std::vector<uint32_t> stories;
    Zel::NewHand::Controller::FunctionOpenStep::playStory = [&stories](uint32_t id,
                                                                       std::function<void()> done) {
        stories.push_back(id);
        if (done)
            done();
    };
    w.guide->AddComponent<StepRebelArmy>();
    w.Step();
    w.Step();
    // The player is static and its lambda refers to the local vector, so it is cleared before the
    // vector goes. It comes ahead of the assertions because a failing ASSERT leaves the test at
    // once.
    Zel::NewHand::Controller::FunctionOpenStep::playStory = nullptr;
    EXPECT_EQ(stories, std::vector<uint32_t>{StepRebelArmy::STORY_FOUND});
    NewHandView* overlay = w.Overlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->_exceptGameObjectList.size(), 1u);
    EXPECT_EQ(overlay->_exceptGameObjectList[0].get(), popUp->FindDeep(StepRebelArmy::ATTACK_NOW));
}

// Over the real boss list: the first boss's copy is drawn in the guide's layer and shows the same boss; the
// battle clears the overlay and keeps the guide, which ends on the list's screen after it.
TEST(RebelArmyGuide, TheFirstBossCopyShowsTheSameBossAndTheListAfterTheBattleEndsIt) {
    RebelGuideWorld w;
    w.guide->AddComponent<StepRebelArmy>();
    w.Step();
    // Highlighting makes no copy while the overlay is closed, so it is opened before the list
    // appears.
    w.newhand->OpenNewHandView();
    w.Step();
    w.List({WorldBossWorld::Boss(900, 500)});
    w.Step();
    w.Step();
    auto* main = w.ui->Get<WorldBossMainView>(WorldBossMainView::PATH);
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->Buttons().size(), 1u);
    NewHandView* overlay = w.Overlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->_exceptCloneGameObjectList.size(), 1u);
    EXPECT_EQ(overlay->_exceptGameObjectList[0].get(), main->Buttons()[0]->gameObject());
    auto* copy = overlay->_exceptCloneGameObjectList[0]->GetComponent<WorldBossButtonView>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parentPanel.get(), overlay->gameObject());
    // Without this check two null infos would pass the comparison below as equal.
    ASSERT_NE(copy->_WorldBossInfo(), nullptr);
    EXPECT_EQ(copy->_WorldBossInfo(), main->Buttons()[0]->_WorldBossInfo());
    // Invoked just once: the guides' base counts exactly one battle as fought, and a second would
    // put the guide before its battle again.
    w.gc->enterBattleHandler.Invoke();
    w.Step();
    EXPECT_TRUE(overlay->_exceptCloneGameObjectList.empty());
    EXPECT_NE(w.guide->GetComponent<StepRebelArmy>(), nullptr);
    w.hub->SendNotification(WorldBossMainView::PATH, {}, std::string("open"));
    w.Step();
    w.Step();
    EXPECT_EQ(w.guide->GetComponent<StepRebelArmy>(), nullptr);
    EXPECT_EQ(w.Overlay(), nullptr);
}

// Before the battle the boss detail view's full-force attack is pointed at, found by its name in the real
// layout; once the guide is gone, the detail view opening reaches nothing of it.
TEST(RebelArmyGuide, TheDetailViewsFullForceAttackIsPointedAtBeforeTheBattleOnly) {
    RebelGuideWorld w;
    w.guide->AddComponent<StepRebelArmy>();
    w.Step();
    w.newhand->OpenNewHandView();
    w.Step();
    auto* detail = w.ui->Open<WorldBossDetailView>(WorldBossDetailView::PATH);
    ASSERT_NE(detail, nullptr);
    detail->SetInfo(std::make_shared<Zel::WorldBoss::Model::WorldBossInfo>(WorldBossWorld::Boss(900, 500)));
    w.Step();
    w.Step();
    NewHandView* overlay = w.Overlay();
    ASSERT_NE(overlay, nullptr);
    Engine::SceneObject* button = detail->gameObject()->FindDeep(StepRebelArmy::FULL_FORCE_ATTACK);
    ASSERT_NE(button, nullptr) << "the layout names the button as the guide looks for it";
    ASSERT_EQ(overlay->_exceptGameObjectList.size(), 1u);
    EXPECT_EQ(overlay->_exceptGameObjectList[0].get(), button);
    w.ui->Close(WorldBossDetailView::PATH, true);
    w.Step();
    w.gc->enterBattleHandler.Invoke();
    w.Step();
    // Fetched again because the earlier pointer belongs to the view closed above.
    detail = w.ui->Open<WorldBossDetailView>(WorldBossDetailView::PATH);
    w.Step();
    w.Step();
    EXPECT_TRUE(overlay->_exceptGameObjectList.empty()) << "after the battle the detail view is left alone";
    w.ui->Close(WorldBossDetailView::PATH, true);
    const char* views[] = {StepRebelArmy::NOTIFICATION_VIEW, StepRebelArmy::MAIN_VIEW,
                           StepRebelArmy::DETAIL_VIEW, StepRebelArmy::REFRESHED_LIST};
    // Shows that all four names are observed while the guide lives; otherwise the check after its
    // destruction would also pass for a name never registered.
    for (const char* name : views) EXPECT_TRUE(w.hub->HasObserver(name)) << name;
    Engine::SceneObject::Destroy(w.guide->GetComponent<StepRebelArmy>());
    // A destroyed component stays until the frame ends, so the step comes before the checks.
    w.Step();
    ASSERT_EQ(w.guide->GetComponent<StepRebelArmy>(), nullptr);
    for (const char* name : views) EXPECT_FALSE(w.hub->HasObserver(name)) << name << " left observed";
}

}  // namespace
