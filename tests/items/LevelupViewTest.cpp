// The player level-up view opened by the game core's level trigger.
#include <gtest/gtest.h>

#include "campaign/mapnew/MapProxy.h"
#include "engine/ui/UISprite.h"
#include "framework/hub/INotification.h"
#include "items/rewards/LevelupView.h"
#include "tests/items/ItemsWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace ItemsTest;
using Zel::Game::EBaseResType;
using Zel::Levelup::View::LevelupView;

// Records the notifications it receives as "name:type", so one string comparison checks both the
// event and the level it carries. A notification without a type is written as "null".
struct Seen {
    std::vector<std::string> events;
    bool On(Observers::INotification* n) {
        events.push_back(n->Name() + ":" + n->Type().value_or("null"));
        return true;
    }
};

// Each test gets its own client, an observer for the closing notification and a counter for the
// action handed to the level trigger.
struct Levelup : ::testing::Test {
    ItemsWorld world;
    Seen seen;
    int closed = 0;
    // Within the fixture this name means the view's path and hides the protocol alias P that comes
    // with ItemsTest.
    const char* P = LevelupView::PrefabPath;

    Levelup() {
        world.hub->RegisterObserver(LevelupView::LEVEL_UP, Observers::NotifyCallback(&seen, &Seen::On));
    }
    // The login's level, then the server's base-info update of a level-up with its rewards credited.
    LevelupView* LevelUp(uint32_t from, uint32_t to, uint32_t staminaAfter, uint32_t energyAfter) {
        world.game->SetBaseRes(EBaseResType::Level, from);
        // The second write leaves the game with an old and a new level, and that difference is
        // what the trigger reports. With a single write there is no gain.
        world.game->SetBaseRes(EBaseResType::Level, to);
        world.game->SetBaseRes(EBaseResType::TiLi, staminaAfter);
        world.game->SetBaseRes(EBaseResType::JingLi, energyAfter);
        // The action is only handed over here. It runs when the view closes, which is when the
        // counter moves.
        EXPECT_TRUE(world.game->TriggerLevel([this] { ++closed; }));
        // A step of zero seconds lets the view open and fill its labels without using up any of
        // its entrance time.
        world.Step(0.0);
        return world.ui->Get<LevelupView>(P);
    }
};

TEST_F(Levelup, ShowsTheLevelsTheRewardsAndTheOpenedFunction) {
    LevelupView* view = LevelUp(9, 10, 80, 30);
    ASSERT_TRUE(view);
    EXPECT_EQ(world.Text(P, "core/lvOld"), "9");
    EXPECT_EQ(world.Text(P, "core/lvNew"), "10");
    EXPECT_EQ(world.Text(P, "core/lvName"), ItemsWorld::Word(10010108) + ":");
    // Level 10 gives 30 stamina and 10 energy; the update has already credited them.
    EXPECT_EQ(world.Text(P, "core/tiLiOld"), "50");
    EXPECT_EQ(world.Text(P, "core/tiLiNew"), "80");
    EXPECT_EQ(world.Text(P, "core/jingLiOld"), "20");
    EXPECT_EQ(world.Text(P, "core/jingLiNew"), "30");
    // The old values on screen are worked out backwards, 80 - 30 = 50 and 30 - 10 = 20. The
    // player's own totals must stay as they were, since crediting them again would give the reward
    // twice.
    EXPECT_EQ(world.game->GetBaseRes(EBaseResType::TiLi), 80u);
    EXPECT_EQ(world.game->GetBaseRes(EBaseResType::JingLi), 30u);
    // Level 10 opens the arena; the next function, 27, opens at 15.
    EXPECT_EQ(world.Text(P, "core/open1/openName1"), ItemsWorld::Word(10310030));
    EXPECT_EQ(view->openIcon1->spriteName(), "icon_arena");
    // A function that is still closed shows a sentence with its opening level, 15, filled in,
    // where the opened one shows its plain name.
    EXPECT_EQ(world.Text(P, "core/open2/openName2"),
              GameBase::Language::Language::GetLanguageById(10310031, 15u));
    EXPECT_EQ(view->openIcon2->spriteName(), "icon_hidden");
}

TEST_F(Levelup, RewardsOfSeveralLevelsAddUp) {
    // The view takes the sum of the rewards off the credited totals: 100 - 26 = 74 stamina and 40
    // - 11 = 29 energy.
    LevelUp(1, 3, 100, 40);
    EXPECT_EQ(world.Text(P, "core/tiLiOld"), "74");    // 12 + 14
    EXPECT_EQ(world.Text(P, "core/jingLiOld"), "29");  // 5 + 6
}

TEST_F(Levelup, TapsCountOnlyHalfASecondAfterTheEntranceThenCloseNotifyAndRunTheAction) {
    LevelUp(1, 2, 62, 25);
    const Engine::SceneObject* hint = world.In(P, "clickScreenLabel");
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->activeSelf());
    // This tap falls inside the entrance and must be ignored, as must the next two.
    world.Touch(P, "mask");
    // Three steps of 0.1 seconds finish the entrance. The hint appears now, but the half second
    // before taps count only starts here.
    world.Step(0.1, 3);  // the entrance ends
    EXPECT_TRUE(hint->activeSelf());
    world.Touch(P, "mask");
    // Only 0.2 seconds have passed since the entrance, so the next tap still leaves the view open
    // and sends nothing.
    world.Step(0.1, 2);
    world.Touch(P, "mask");
    EXPECT_TRUE(world.ui->IsOpening(P));
    EXPECT_TRUE(seen.events.empty());
    // Another 0.3 seconds make up the half second, and the following tap is the first that closes
    // the view.
    world.Step(0.1, 3);
    world.Touch(P, "mask");
    world.Step(0.0);
    EXPECT_FALSE(world.ui->IsOpening(P));
    EXPECT_EQ(seen.events, std::vector<std::string>{"LEVEL_UP:2"});
    EXPECT_EQ(closed, 1);
    // The stored action is gone once it has run, so a later close cannot run it a second time.
    EXPECT_FALSE(world.game->LevelUpCloseAction());
}

TEST_F(Levelup, AutoAdvanceClosesByItselfAfterTheEntrance) {
    auto* map = world.root->AddComponent<Zel::MapNew::Model::MapProxy>();
    // The flag is set before the view opens, and no tap is made in this test.
    map->isAutoCarry = true;
    LevelUp(1, 3, 100, 40);
    // The view is still open after 0.6 seconds and closed after 1.0, so the automatic close falls
    // between the two. It sends the same notification and runs the same action as a tap.
    world.Step(0.1, 6);
    EXPECT_TRUE(world.ui->IsOpening(P));
    world.Step(0.1, 4);
    EXPECT_FALSE(world.ui->IsOpening(P));
    EXPECT_EQ(seen.events, std::vector<std::string>{"LEVEL_UP:3"});
    EXPECT_EQ(closed, 1);
}

TEST_F(Levelup, AMissingLevelRowShowsOnlyTheLevels) {
    ZelTest::LogCapture log;
    LevelUp(2, 30, 70, 30);  // the demo's level table ends at 22
    EXPECT_EQ(world.Text(P, "core/lvOld"), "2");
    EXPECT_EQ(world.Text(P, "core/lvNew"), "30");
    // Without a row there is no reward to subtract, so the label stays empty instead of showing a
    // made-up amount. The log names the table, and the player's stamina is left at 70.
    EXPECT_EQ(world.Text(P, "core/tiLiNew"), "");
    EXPECT_TRUE(log.Contains("config/playerexp"));
    EXPECT_EQ(world.game->GetBaseRes(EBaseResType::TiLi), 70u);
}

TEST_F(Levelup, NoLevelGainOpensNothing) {
    // A first level, as a login sets it, is no gain, so the trigger returns false and opens no
    // view.
    world.game->SetBaseRes(EBaseResType::Level, 4);
    EXPECT_FALSE(world.game->TriggerLevel([this] { ++closed; }));
    EXPECT_FALSE(world.ui->IsOpening(P));
}

}  // namespace
