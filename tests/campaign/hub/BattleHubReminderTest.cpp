/*
 * Tests when the reminder dots on the battle hub's mode cards go on and off. A shared fixture
 * opens the hub over six configured modes, and answers are put into the global reminder feed under
 * the names the cards ask for. The first two tests fix what the cards draw at start, with no
 * answers and with answers that arrive before or after opening. The last one adds the mode models,
 * raises their events and reads the dots after each. It also counts the listeners before opening
 * and after closing, so the hub must give back what it attached.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "campaign/hub/BattleTypeTemplate.h"
#include "campaign/hub/HubViews.h"
#include "campaign/hub/SelectBattleTypeView.h"
#include "crossserver/teamwar/ServerTeamWarController.h"
#include "economy/shop/ShopController.h"
#include "modes/arena/ArenaProxy.h"
#include "modes/territory/TerritoryController.h"
#include "modes/treasure/TreasureProxy.h"
#include "modes/uncharted/UnchartedController.h"
#include "modes/worldboss/WorldBossProxy.h"
#include "tests/campaign/map/FormationWorld.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace {

namespace R = Zel::UI::Reminder;

using FormationTest::FormationWorld;
using Zel::Game::FunctionType;
using Zel::MapNew::View::SelectBattleTypeView;
using Zel::UI::ReminderFeed;

// The modes whose models are not in this client light their cards' dots from the answers the reminder feed
// holds, as the main screen does; an answer nobody provides keeps the dot off.
class BattleHubReminders : public ::testing::Test {
protected:
    FormationWorld world;

    // The feed is reached through a static accessor and so outlives the fixture, while the world
    // is built anew for each test. Clearing on both sides keeps answers of other tests out of this
    // one and leaves none of this test's lambdas behind.
    void SetUp() override { ReminderFeed::Get().Clear(); }
    void TearDown() override { ReminderFeed::Get().Clear(); }

    // Treasure 76, world boss 43, team war 102, uncharted 109, arena 25 and territory 133, all open at level
    // 40 but the territory (level 50).
    SelectBattleTypeView* Open() {
        // The overriding tables go in first, then the game data is reset, the player set up and
        // the hub opened, so the hub is built from these six modes and their levels.
        world.overrides->Put("config/global", "ModuleOldFlag11,76;43;102;109;25;133\n");
        world.overrides->Put(
            "config/function",
            "FunctionId,OpenConditionLv,OpenConditionVip,ISOrOpen,ISShow\n"
            "76,10,0,0,1\n43,10,0,0,1\n102,10,0,0,1\n109,10,0,0,1\n25,10,0,0,1\n133,50,0,0,1\n");
        Zel::Game::GameData::SetGameData(nullptr);
        world.Player(40, {{101, 10}});
        Zel::MapNew::RegisterHubViews();
        auto* hub = world.ui->Open<SelectBattleTypeView>(SelectBattleTypeView::PREFAB_PATH);
        world.Step(2);
        return hub;
    }
    // Reads the dots by mode; the world boss card goes by RebelArmy. A mode that has no card is
    // left out of the map instead of being entered as false, so the map's size tells whether the
    // six cards exist.
    static std::map<FunctionType, bool> Dots(SelectBattleTypeView* hub) {
        std::map<FunctionType, bool> out;
        for (FunctionType t : {FunctionType::Treasure, FunctionType::RebelArmy, FunctionType::ServerTeamWar,
                               FunctionType::Uncharted, FunctionType::Arena, FunctionType::Territory})
            if (auto* card = hub->GetButtonByFunc(t))
                out[t] = card->ReminderShown();
        return out;
    }
    // Provides a fixed answer and then reports the change to the feed. The lambda keeps its own
    // copy of the value, since the feed calls it after this function has returned.
    static void Answer(const std::string& name, int64_t value) {
        ReminderFeed::Get().Provide(name, [value] { return value; });
        ReminderFeed::Get().Changed(name);
    }
};

TEST_F(BattleHubReminders, ModesWithoutAModelShowNoDot) {
    SelectBattleTypeView* hub = Open();
    ASSERT_NE(hub, nullptr);
    for (const auto& [type, shown] : Dots(hub)) EXPECT_FALSE(shown) << static_cast<int>(type);
    // The loop above would pass on an empty map; the count makes sure six cards were really looked
    // at.
    EXPECT_EQ(Dots(hub).size(), 6u);
}

// The cards draw the answers when the hub starts; an answer that changes while it is open shows only through
// its model's events (next test), so a change the feed alone reports leaves the cards as they were until the
// hub is opened again.
TEST_F(BattleHubReminders, EachCardDrawsItsAnswersAtStartAndNotOnAFeedChangeAlone) {
    Answer(R::WorldBossProxy::MainUIReminder, 1);  // known before the hub opens
    SelectBattleTypeView* hub = Open();
    ASSERT_NE(hub, nullptr);
    struct Step {
        std::string query;
        int64_t value;
        FunctionType card;
        bool shown;  // on the hub opened again
    };
    // Uncharted answers 2 where the others answer 1, which shows that a count above one lights a
    // dot as well.
    const std::vector<Step> steps = {
        {R::TreasureProxy::CanShowReminder(5), 1, FunctionType::Treasure, true},
        {R::ServerTeamWarController::ShowReminder, 1, FunctionType::ServerTeamWar, true},
        {R::UnchartedProxy::ReadOpenChapterTimes, 2, FunctionType::Uncharted, true},
        {R::ArenaProxy::CanShowAreneScoreRed, 1, FunctionType::Arena, true},
        // The territory is not open at level 40: its answer is not shown.
        {R::TerritoryProxy::HasRewardToReceive, 1, FunctionType::Territory, false},
    };
    // The snapshot is taken before any step, with the world boss as the one answer provided. The
    // expected map starts from it and collects the steps, so it ends with five dots on and the
    // territory off.
    const std::map<FunctionType, bool> atStart = Dots(hub);
    // Proves that the cards do read the feed at start. Without this, the unchanged dots in the
    // loop below would also be met by cards that ignore the feed.
    EXPECT_TRUE(atStart.at(FunctionType::RebelArmy));
    std::map<FunctionType, bool> expected = atStart;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.query);
        Answer(s.query, s.value);
        // Compares the whole map, so a feed change that lit a different card than the step's own
        // would fail here too.
        EXPECT_EQ(Dots(hub), atStart);
        expected[s.card] = s.shown;
    }
    world.ui->Close(SelectBattleTypeView::PREFAB_PATH, true);
    world.Step();
    // The pointer is taken again because the earlier one belongs to the closed view. This second
    // start is what makes the answers collected in the loop visible.
    hub = world.ui->Open<SelectBattleTypeView>(SelectBattleTypeView::PREFAB_PATH);
    world.Step(2);
    EXPECT_EQ(Dots(hub), expected);
    // The level that opens the territory shows the answer it already has when the hub is opened again.
    world.ui->Close(SelectBattleTypeView::PREFAB_PATH, true);
    world.Step();
    // The level rises from 40 to 50 while the hub is closed, and the feed is not touched. The
    // territory's answer of 1 from the last step is still there, so only the opening level has
    // changed.
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 50);
    hub = world.ui->Open<SelectBattleTypeView>(SelectBattleTypeView::PREFAB_PATH);
    world.Step(2);
    EXPECT_TRUE(Dots(hub)[FunctionType::Territory]);
}

// The models' events reach the open hub through the client's own wiring, and no longer once it is closed; the
// answers change without telling the feed, so only the events can show them.
TEST_F(BattleHubReminders, TheCardsFollowTheModelsEventsWhileTheHubIsOpen) {
    // Plain pointers to components that the world's root holds. They are still read after the hub
    // has closed, for the listener counts.
    struct Models {
        Zel::WorldBoss::Model::WorldBossProxy* boss;
        Zel::Treasure::Model::TreasureProxy* treasure;
        Zel::ServerTeamWar::Controller::ServerTeamWarController* war;
        Zel::Uncharted::Controller::UnchartedController* uncharted;
        Zel::Shop::Controller::ShopController* shops;
        Zel::Arena::Model::ArenaProxy* arena;
        Zel::Territory::Controller::TerritoryController* territory;
    };
    // The models are added before the hub opens, so that its wiring has them to attach to. The
    // initialisers follow the order of the struct's fields.
    const Models m{world.root->AddComponent<Zel::WorldBoss::Model::WorldBossProxy>(),
                   world.root->AddComponent<Zel::Treasure::Model::TreasureProxy>(),
                   world.root->AddComponent<Zel::ServerTeamWar::Controller::ServerTeamWarController>(),
                   world.root->AddComponent<Zel::Uncharted::Controller::UnchartedController>(),
                   world.root->AddComponent<Zel::Shop::Controller::ShopController>(),
                   world.root->AddComponent<Zel::Arena::Model::ArenaProxy>(),
                   world.root->AddComponent<Zel::Territory::Controller::TerritoryController>()};
    // One reader for each event the hub is expected to follow. They are functions and not numbers
    // because the same list is read twice, before opening and after closing; they refer to m,
    // which lives as long as the list.
    const std::vector<std::function<size_t()>> counts = {
        [&] { return m.boss->updateMainUIReminderHandler.Count(); },
        [&] { return m.boss->DailyRefreshHandler.Count(); },
        [&] { return m.treasure->updataDebrisHandler.Count(); },
        [&] { return m.treasure->addTreasureToList.Count(); },
        [&] { return m.treasure->updateRewardStatusHandler.Count(); },
        [&] { return m.war->battleStartDelegate.Count(); },
        [&] { return m.uncharted->refreshOnSaleDelegate.Count(); },
        [&] { return m.uncharted->refreshRemainTimesDelegate.Count(); },
        [&] { return m.shops->refreshShopsInFuncReminder.Count(); },
        [&] { return m.arena->refreshArenaScoreHandler.Count(); },
        [&] { return m.arena->dailyRefreshArenaHandler.Count(); },
        [&] { return m.territory->refreshTerritoryStatusHandler.Count(); },
    };
    world.Step();
    // The baseline is measured, not taken as zero: an event that already has one listener before
    // the hub opens must be back at one afterwards. The step above lets the models settle first.
    std::vector<size_t> before;
    for (const auto& count : counts) before.push_back(count());
    SelectBattleTypeView* hub = Open();
    ASSERT_NE(hub, nullptr);
    // The territory opens at level 50.
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 50);
    // The two treasure events must carry a row; a default one will do, as the expected dot follows
    // the feed's answer.
    const Zel::Treasure::Model::TreasureProxy::Row row;
    struct Case {
        const char* event;
        std::string query;
        FunctionType card;
        std::function<void()> raise;
    };
    // Several events share a query, such as the three that light the arena card through two
    // queries. Each gets its own case, so a missing listener can't hide behind another event of
    // the same card.
    const std::vector<Case> cases = {
        {"world boss reward", R::WorldBossProxy::MainUIReminder, FunctionType::RebelArmy,
         [&] { m.boss->updateMainUIReminderHandler.Invoke(); }},
        {"world boss day", R::WorldBossProxy::MainUIReminder, FunctionType::RebelArmy,
         [&] { m.boss->DailyRefreshHandler.Invoke(); }},
        {"treasure debris", R::TreasureProxy::HasUpopenedChest, FunctionType::Treasure,
         [&] { m.treasure->updataDebrisHandler.Invoke(row); }},
        {"treasure added", R::TreasureProxy::HasUpopenedChest, FunctionType::Treasure,
         [&] { m.treasure->addTreasureToList.Invoke(row); }},
        {"treasure reward", R::TreasureProxy::CanShowReminder(2), FunctionType::Treasure,
         [&] { m.treasure->updateRewardStatusHandler.Invoke(); }},
        {"team war battle", R::ServerTeamWarController::ShowReminder, FunctionType::ServerTeamWar,
         [&] { m.war->battleStartDelegate.Invoke(); }},
        {"uncharted goods", R::UnchartedProxy::OnSaleGoodsInfo, FunctionType::Uncharted,
         [&] { m.uncharted->refreshOnSaleDelegate.Invoke(); }},
        {"uncharted times", R::UnchartedProxy::ReadOpenChapterTimes, FunctionType::Uncharted,
         [&] { m.uncharted->refreshRemainTimesDelegate.Invoke(); }},
        {"shop dots", R::ShopController::ArenaReminder, FunctionType::Arena,
         [&] { m.shops->refreshShopsInFuncReminder.Invoke(0, false); }},
        {"arena score", R::ArenaProxy::CanShowAreneScoreRed, FunctionType::Arena,
         [&] { m.arena->refreshArenaScoreHandler.Invoke(0, nullptr); }},
        {"arena day", R::ArenaProxy::CanShowAreneScoreRed, FunctionType::Arena,
         [&] { m.arena->dailyRefreshArenaHandler.Invoke(0, nullptr); }},
        {"territory status", R::TerritoryProxy::HasRewardToReceive, FunctionType::Territory,
         [&] { m.territory->refreshTerritoryStatusHandler.Invoke(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        int64_t value = 0;
        // Captured by reference, so that assigning value changes the answer without a word to the
        // feed. The raise that follows is then the only thing that can make the card ask again.
        ReminderFeed::Get().Provide(c.query, [&value] { return value; });
        // The first raise, with the answer at 0, shows that the event alone lights nothing. The
        // raises at 1 and again at 0 show that the card both lights and goes dark.
        c.raise();
        EXPECT_FALSE(hub->GetButtonByFunc(c.card)->ReminderShown());
        value = 1;
        c.raise();
        EXPECT_TRUE(hub->GetButtonByFunc(c.card)->ReminderShown());
        value = 0;
        c.raise();
        EXPECT_FALSE(hub->GetButtonByFunc(c.card)->ReminderShown());
        // The provider refers to value, which ends with this round, so it has to be withdrawn
        // here. It also keeps this answer from lighting the card in a later case.
        ReminderFeed::Get().Withdraw(c.query);
    }
    world.ui->Close(SelectBattleTypeView::PREFAB_PATH, true);
    world.Step();
    // The printed index is the place in counts, starting from 0: event 3 is addTreasureToList and
    // event 11 is the territory status.
    for (size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(counts[i](), before[i]) << "event " << i;
}

}  // namespace
