/*
 * Checks how the guide's proxy turns the server's value into the step that runs, looks steps up in
 * the script the settings select, tells a function-open guide from the rebel army's, and refuses a
 * second instance. Each test builds a NewHandWorld, whose settings text decides the rules, and
 * reads back the proxy, the stored progress and the opened views. CurrentStep with an argument
 * applies the resume rules at once, so its result is read without stepping a frame.
 */
#include <gtest/gtest.h>

#include "startup/CreateView.h"
#include "tests/guide/newhand/NewHandWorld.h"

namespace {

using namespace NewHandTest;

constexpr uint32_t kDone = NewHandProxy::FINISHED;

// One row: a world is built from settings, server goes into CurrentStep, and the last two fields
// are what must be seen right afterwards.
struct ResumeCase {
    const char* settings;
    uint32_t server;
    uint32_t step;       // the step that runs
    bool createsPlayer;  // progress 300 reported and the creation view opened instead of the first battle
};

// From the server's value to the step that runs, by the global settings.
TEST(NewHandProxy, ResumeRules) {
    // With the first battle hidden, 99 still resumes at 100, while 150 to 299 are raised to 300
    // and reported; 300 itself stays and reports nothing. UseNewHand 0 ends the guide for both
    // server values tried.
    const ResumeCase cases[] = {
        {"UseNewHand,0\nFirstBattle,1\n", 0, kDone, false},
        {"UseNewHand,0\nFirstBattle,1\n", 800, kDone, false},
        {"UseNewHand,1\nFirstBattle,1\n", 0, 100, false},
        {"UseNewHand,1\nFirstBattle,0\n", 50, 100, false},
        {"UseNewHand,1\nFirstBattle,0\n", 99, 100, false},
        {"UseNewHand,1\nFirstBattle,1\nModuleOldFlag1,1\n", 0, 100, false},
        {"UseNewHand,1\nFirstBattle,0\n", 150, 300, true},
        {"UseNewHand,1\nFirstBattle,0\n", 200, 300, true},
        {"UseNewHand,1\nFirstBattle,0\n", 299, 300, true},
        {"UseNewHand,1\nFirstBattle,0\n", 300, 300, false},
        {"UseNewHand,1\nFirstBattle,1\n", 200, 200, false},
        {"UseNewHand,1\nFirstBattle,1\n", 250, 250, false},
        {"UseNewHand,1\nFirstBattle,1\n", 500, 500, false},  // not in the script: kept
        {"UseNewHand,1\nFirstBattle,1\n", kDone, kDone, false},
    };
    for (const ResumeCase& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + " server " + std::to_string(c.server));
        NewHandWorld world(c.settings);
        world.proxy->CurrentStep(c.server);
        EXPECT_EQ(world.proxy->CurrentStep(), c.step);
        EXPECT_EQ(world.proxy->InNewHand(), c.step != kDone);
        // The whole list is compared, so 300 stored twice would also fail the rows that expect it.
        const bool reported = world.NewProgress() == std::vector<int64_t>{300};
        EXPECT_EQ(reported, c.createsPlayer);
        EXPECT_EQ(world.ui->IsOpening(Zel::Login::CreateView::PrefabPath), c.createsPlayer);
    }
}

TEST(NewHandProxy, ScriptsAndTheirNextSteps) {
    {
        // The block destroys this world before the variant one is built, since two proxies may not
        // be alive together.
        NewHandWorld normal;
        EXPECT_EQ(normal.proxy->GetMaxStep(), 2000u);
        // 0 as a starting point leads to the first step and the last step leads to FINISHED; 0 as
        // an answer means no successor, as for 500, which this script lacks, and for FINISHED
        // itself.
        const std::pair<uint32_t, uint32_t> next[] = {{0, 100},     {100, 200},    {400, 600}, {900, 1100},
                                                      {1800, 2000}, {2000, kDone}, {500, 0},   {kDone, 0}};
        for (auto [from, to] : next) EXPECT_EQ(normal.proxy->GetNextStepIndex(from), to) << from;
        EXPECT_EQ(normal.proxy->GetStepType(1300), "Step01300");
        EXPECT_EQ(normal.proxy->GetStepType(500), "");
        EXPECT_EQ(normal.proxy->GetStepType(kDone), "");
        EXPECT_EQ(normal.proxy->GetStepIndex("Step00700"), 700u);
        EXPECT_EQ(normal.proxy->GetStepIndex("TW00700"), 0u);
        // GetStep throws, whereas the lookups above answer an unknown step with 0 or an empty
        // name.
        EXPECT_THROW(normal.proxy->GetStep(16), std::out_of_range);
    }
    // ModuleOldFlag1 selects another script: it has a step 500, ends at 1700 and names its classes
    // with TW.
    NewHandWorld variant("UseNewHand,1\nModuleOldFlag1,1\n");
    EXPECT_EQ(variant.proxy->GetMaxStep(), 1700u);
    EXPECT_EQ(variant.proxy->GetNextStepIndex(400), 500u);
    EXPECT_EQ(variant.proxy->GetNextStepIndex(1700), kDone);
    EXPECT_EQ(variant.proxy->GetStepType(1000), "TW01000");
}

TEST(NewHandProxy, TheRebelArmyGuideIsNoFunctionOpenStep) {
    NewHandWorld world;
    ASSERT_TRUE(world.newhand->LevelupEvent(nullptr) == false);
    world.proxy->CurrentFunctionOpenName("FUNCTION_OPEN_ARENA");
    EXPECT_FALSE(world.proxy->InFunctionOpenStep());  // the parallel-step flag is not set
    world.newhand->ServerNotifiedEvent(nullptr);      // sets the flag; the rebel guide has no class yet
    // Set again so that the check does not depend on what the event did to the name.
    world.proxy->CurrentFunctionOpenName("FUNCTION_OPEN_ARENA");
    EXPECT_TRUE(world.proxy->InFunctionOpenStep());
    // The flag is still set here, so the name alone makes the answer false.
    world.proxy->CurrentFunctionOpenName(NewHandProxy::REBEL_ARMY);
    EXPECT_FALSE(world.proxy->InFunctionOpenStep());
}

TEST(NewHandProxy, IsASingleton) {
    NewHandWorld world;
    Engine::SceneObject* other = Engine::SceneObject::Create("other", world.root);
    try {
        // AddComponent wakes the component at once, so the exception leaves this very call and
        // FAIL is reached only when nothing was thrown.
        other->AddComponent<NewHandProxy>();
        FAIL() << "a second proxy woke";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "NewHandProxy must be singleton");
    }
    // The refused proxy must not have replaced or cleared the shared pointer.
    EXPECT_EQ(NewHandProxy::instance, world.proxy);
}

}  // namespace
