// The treasure model: the shown treasures and their order, fragments and combining, rob targets, the rob
// protection, the boxes of a won rob, energy items, tasks, and what the item model reports.
#include <gtest/gtest.h>

#include "guide/task/ETaskType.h"
#include "guide/task/TaskInfo.h"
#include "modes/treasure/TreasureData.h"
#include "tests/modes/treasure/TreasureWorld.h"

namespace {

using namespace TreasureTest;
using Zel::Treasure::Model::TreasureData;

// Exercises the treasure model directly: tests set the table, the held items or a server notice,
// call the model's operations and count the events it raises. The list of shown treasures rests on
// the open flag of a row and on the fragments held, and lookups by fragment follow its order. Won
// boxes use two lists, the prizes granted and the prizes displayed, and taking from the first also
// shortens the second. Shown returns the treasure ids in the order the model iterates them, so
// comparing with its result checks both membership and order.
std::vector<uint32_t> Shown(TreasureProxy& proxy) {
    std::vector<uint32_t> ids;
    for (const auto& [id, row] : proxy.GetAllTreasureDic()) ids.push_back(id);
    return ids;
}

TEST(TreasureModel, TheTableIsReadWithItsTreasureFragmentsCostAndMap) {
    TreasureWorld world;
    auto row = TreasureData::GetTreasureDataById(2);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->First(), nullptr);
    EXPECT_EQ(row->First()->subId, 3206u);
    EXPECT_FALSE(row->isOpen);
    ASSERT_EQ(row->debris.size(), 2u);
    // The second fragment, 22, is needed twice. The combining tests rest on this count.
    EXPECT_EQ(row->debris[1].count, 2u);
    EXPECT_EQ(row->jingLi, 3u);
    EXPECT_EQ(row->mapID, 971050010u);
    // An unknown id gives null and not an empty row, so callers have to check before they use it.
    EXPECT_EQ(TreasureData::GetTreasureDataById(9), nullptr);
}

// One fragment is enough for a treasure to be listed, even when it is far from being combinable.
TEST(TreasureModel, ShownTreasuresAreTheListedOnesAndThoseWithAFragmentBestQualityFirst) {
    TreasureWorld world;
    EXPECT_EQ(Shown(*world.proxy), (std::vector<uint32_t>{1})) << "only the always listed one";
    EXPECT_FALSE(world.proxy->HasUpopenedChest());
    // 21 brings in treasure 2 although 22 is missing, and 31 brings in both 3 and 4, as the two
    // rows share it.
    world.Hold({{21, 1}, {31, 1}});
    // 3206 and 3207 share quality 6: the smaller treasure id first, then treasure rows 3 before 4.
    EXPECT_EQ(Shown(*world.proxy), (std::vector<uint32_t>{2, 3, 4, 1}));
    // Rows 3 and 4 share fragment 31: the first in the current order answers.
    EXPECT_EQ(world.proxy->GetTreasureDataByDebrisId(31)->id, 3u);
    EXPECT_EQ(world.proxy->GetTreasureDataByDebrisId(99), nullptr);
}

// The comparison decides the display order. A pair that came before each other both ways, or a row
// before itself, would break the strict ordering that sorting relies on.
TEST(TreasureModel, TheOrderIsStrictForEveryPair) {
    TreasureWorld world;
    const auto& rows = TreasureData::GetTreasureData();
    for (const auto& a : rows)
        for (const auto& b : rows)
            EXPECT_FALSE(TreasureProxy::TreasureBefore(*a, *b) && TreasureProxy::TreasureBefore(*b, *a))
                << a->id << " and " << b->id;
    for (const auto& a : rows) EXPECT_FALSE(TreasureProxy::TreasureBefore(*a, *a)) << a->id;
}

TEST(TreasureModel, CombiningNeedsTheCountOfEveryFragment) {
    struct Case {
        const char* name;
        std::vector<std::pair<uint32_t, uint32_t>> held;
        bool combinable;
        // The number of whole treasures the held fragments allow: for each fragment held divided
        // by needed, rounded down, and the smallest of these.
        uint32_t most;
    };
    const Case cases[] = {
        {"none held", {}, false, 0},
        {"one of each, two needed of 22", {{21, 1}, {22, 1}}, false, 0},
        {"enough for one", {{21, 1}, {22, 2}}, true, 1},
        {"enough for two of 21 but one of 22", {{21, 2}, {22, 3}}, true, 1},
        {"enough for three", {{21, 3}, {22, 7}}, true, 3},
    };
    // Treasure 2 needs one of 21 and two of 22. With 3 and 7 held the bounds are 3 and 7 / 2 = 3,
    // so three can be made; with 2 and 3 they are 2 and 3 / 2 = 1, so one. A new world for each
    // case keeps held items from carrying over.
    for (const Case& c : cases) {
        TreasureWorld world;
        world.Hold(c.held);
        auto row = TreasureData::GetTreasureDataById(2);
        EXPECT_EQ(world.proxy->CanCombineByTreasureData(*row), c.combinable) << c.name;
        EXPECT_EQ(world.proxy->MaxComposeTreasureCount(*row), c.most) << c.name;
    }
}

TEST(TreasureModel, AFragmentEntryOfCountZeroSetsNoBound) {
    TreasureWorld world(
        "TreasureID,TreasureCon,IsOpen,Compose,JingLi,TreasureLv,MapID\n"
        "1,4:3205:1,1,2:11:0;2:12:2,2,1,1\n5,4:3205:1,1,0,2,1,1\n");
    // Fragment 11 is needed zero times and has to be passed over, as dividing by its count is not
    // possible. Fragment 12 then sets the bound alone: 5 / 2 gives 2.
    world.Hold({{12, 5}});
    EXPECT_EQ(world.proxy->MaxComposeTreasureCount(*TreasureData::GetTreasureDataById(1)), 2u);
    auto empty = TreasureData::GetTreasureDataById(5);
    EXPECT_TRUE(empty->debris.empty()) << "a cell \"0\" leaves the list empty";
    // With no fragment to set a bound the result is a marker, not a real amount. Such a treasure
    // is still not combinable, so the marker must not be read as permission.
    EXPECT_EQ(world.proxy->MaxComposeTreasureCount(*empty), TreasureProxy::NoLimit);
    EXPECT_FALSE(world.proxy->CanCombineByTreasureData(*empty));
}

TEST(TreasureModel, ARobListKeepsTheFirstEntryOfACharacterAndTellsTheList) {
    TreasureWorld world;
    google::protobuf::RepeatedPtrField<P::ClientBattlePlayer> players;
    // Character 7 comes twice. The second entry, C, is dropped rather than overwriting A, so three
    // entries leave two players.
    for (auto [id, name] : {std::pair<uint64_t, const char*>{7, "A"}, {8, "B"}, {7, "C"}}) {
        P::ClientBattlePlayer* p = players.Add();
        p->set_charid(id);
        p->set_charname(name);
        p->add_hero()->set_templateid(101);
    }
    // Holds the size of the map handed to the listener, which shows that the event carries the
    // finished list.
    size_t told = 0;
    world.proxy->addPlayerRobToListHandler.Add(&told,
                                               [&](const TreasureProxy::PlayerMap& m) { told = m.size(); });
    world.proxy->SetHasDebrisPlayerList(players);
    EXPECT_EQ(told, 2u);
    ASSERT_NE(world.proxy->GetTreasurePlayerInfoByCharId(7), nullptr);
    EXPECT_EQ(world.proxy->GetTreasurePlayerInfoByCharId(7)->name, "A");
    EXPECT_EQ(world.proxy->GetTreasurePlayerInfoByCharId(7)->heroFateList.size(), 1u);
    EXPECT_EQ(world.proxy->GetTreasurePlayerInfoByCharId(9), nullptr);
}

TEST(TreasureModel, AProtectionThatIsOverEndsAtTheFirstCountdown) {
    TreasureWorld world;
    int started = 0, ended = 0;
    world.proxy->startAvoidTimeHandler.Add(&started, [&] { ++started; });
    world.proxy->endAvoidTimeHandler.Add(&ended, [&] { ++ended; });
    P::LOBBY2CLIENT_PrizeInfoNtf notice;
    notice.set_avoidtime(0);
    // The notice arrives through the handler that login and server pushes use, and not by a direct
    // call to the model. A time of 0 lies in the past, yet the start event is still raised.
    world.gc->prizeInfoModelsHandler.Invoke(notice);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(world.proxy->IsOpenAvoidTime());
    // Reading the countdown is not a plain read: once the time is over it gives an empty text,
    // raises the end event and resets the stored time. A screen that polls it thereby ends the
    // protection.
    EXPECT_EQ(world.proxy->GetAvoidTime(), "");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(world.proxy->AvoidTime(), TreasureProxy::AvoidNone);
    // A future end runs: minutes and seconds below an hour.
    world.proxy->SetAvoidTime(world.game->ServerTimeTicksSEC() + 125);
    EXPECT_TRUE(world.proxy->IsOpenAvoidTime());
    // 125 seconds are 2 minutes and 5 seconds. Reading a countdown that still runs leaves the end
    // event alone, so ended stays 1 until the explicit end below.
    EXPECT_EQ(world.proxy->GetAvoidTime(), "02:05");
    world.proxy->EndAvoidHandler();
    EXPECT_FALSE(world.proxy->IsOpenAvoidTime());
    EXPECT_EQ(ended, 2);
}

TEST(TreasureModel, BoxPrizesComeFromTheCacheAndLeaveTheShownList) {
    TreasureWorld world;
    P::RobPrize prize;
    // The displayed list starts as 5001 x2, 5002, 5001 x1 and 6000. The double 5001 shows which of
    // two equal ids is taken out.
    for (auto [id, n] : {std::pair{5001u, 2u}, {5002u, 1u}, {5001u, 1u}, {6000u, 1u}}) {
        P::ClientSource* s = prize.add_show();
        s->set_sourcetype(2);
        s->set_sourceid(id);
        s->set_sourcenum(n);
    }
    world.proxy->SetBattleWinRewardInfo(prize);
    EXPECT_EQ(world.proxy->GetOpenBoxRewardCount(), 1u) << "VIP 0 grants 0 openings, which count as 1";
    google::protobuf::RepeatedPtrField<P::ClientSource> granted;
    // 5001 is among the displayed prizes and 7000 is not, which covers both ways of shortening
    // that list.
    for (uint32_t id : {5001u, 7000u}) {
        P::ClientSource* s = granted.Add();
        s->set_sourcetype(2);
        s->set_sourceid(id);
        s->set_sourcenum(1);
    }
    world.proxy->SetOpenBoxReward(granted);
    // Once prizes are cached, their number is the answer instead of the openings the VIP level
    // grants.
    EXPECT_EQ(world.proxy->GetOpenBoxRewardCount(), 2u);
    int masked = 0;
    world.proxy->showCarttonMaskHanlder.Add(&masked, [&] { ++masked; });
    auto first = world.proxy->GetOpenBoxReward();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->subId, 5001u);
    // The last 5001 of the shown list left it.
    const auto& shown = world.proxy->BattleWinRewardInfo().showRewardList;
    // The reference follows the model's list through both takings. After the first it reads 5001
    // x2, 5002, 6000; after the second, 5002, 6000.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].count, 2u);
    EXPECT_EQ(shown[2].subId, 6000u);
    // One prize is still waiting, so the mask event has to hold off. It comes with the taking of
    // the last one.
    EXPECT_EQ(masked, 0);
    // A prize the boxes do not show takes their first entry.
    auto second = world.proxy->GetOpenBoxReward();
    ASSERT_TRUE(second);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].subId, 5002u);
    EXPECT_EQ(shown[1].subId, 6000u);
    EXPECT_EQ(masked, 1);
    // An empty cache gives an empty result and not an error.
    EXPECT_FALSE(world.proxy->GetOpenBoxReward());
}

TEST(TreasureModel, TheVipTableNamesTheFirstLevelWithMoreThanOneOpening) {
    TreasureWorld world;
    EXPECT_EQ(TreasureProxy::NextGiveTimesVipLevel(), 0u) << "VIP 0's row grants 0, not 1";
    world.memory->Put("config/vip", "VipLv,TreasureTimes\n0,1\n1,1\n");
    // Parsed tables are cached, so replacing the file's text has no effect until the cache is
    // cleared.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    // No level grants more than 1, and 0 stands for that. The caller has to read 0 as no such
    // level.
    EXPECT_EQ(TreasureProxy::NextGiveTimesVipLevel(), 0u);
    world.memory->Put("config/vip", "VipLv,TreasureTimes\n0,1\n1,1\n3,2\n");
    Zel::Game::ConfigCacheRegistry::ClearAll();
    // Level 2 has no row: the search goes by the rows there are, and 3 is the first that grants
    // more than 1.
    EXPECT_EQ(TreasureProxy::NextGiveTimesVipLevel(), 3u);
}

TEST(TreasureModel, EnergyItemsAreCountedAndLoweredNeverBelowZero) {
    TreasureWorld world;
    world.Hold({{121000070, 1}});
    int told = 0;
    world.proxy->updateEnergyNumHandler.Add(&told, [&] { ++told; });
    // Reads the number held into the model's own counter and tells the listeners.
    world.proxy->SetEnergyNum();
    EXPECT_EQ(world.proxy->EnergyNum(), 1u);
    world.proxy->EnergyReduce();
    // The second lowering starts from 0. The count is unsigned, so without a floor it would wrap
    // to a huge number. Neither lowering raises the event, hence told stays 1.
    world.proxy->EnergyReduce();
    EXPECT_EQ(world.proxy->EnergyNum(), 0u);
    EXPECT_EQ(told, 1);
}

TEST(TreasureModel, TheItemModelsFragmentsAddOrRefreshTreasures) {
    TreasureWorld world;
    // Lists the treasures before the items arrive, with treasure 1 alone in the list. Whether a
    // fragment adds or refreshes is decided against that list.
    world.proxy->GetAllTreasureDic();
    std::vector<uint32_t> added, refreshed;
    world.proxy->addTreasureToList.Add(&added, [&](const TreasureProxy::Row& r) { added.push_back(r->id); });
    world.proxy->updataDebrisHandler.Add(&refreshed,
                                         [&](const TreasureProxy::Row& r) { refreshed.push_back(r->id); });
    // One batch covers three outcomes: 11 belongs to a listed treasure, 21 to one not listed yet,
    // and 5001 to none.
    world.Add({{11, 1}, {21, 1}, {5001, 3}});
    EXPECT_EQ(refreshed, (std::vector<uint32_t>{1})) << "treasure 1 is shown";
    EXPECT_EQ(added, (std::vector<uint32_t>{2})) << "treasure 2 was not; item 5001 is no fragment";
}

// Builds a task whose finished and claimed states are set separately, since a finished task may
// still be unclaimed.
std::shared_ptr<Zel::Task::Model::TaskInfo> Task(uint32_t id, bool complete, bool got) {
    auto t = std::make_shared<Zel::Task::Model::TaskInfo>(id);
    t->isComplete = complete;
    t->isGet = got;
    return t;
}

TEST(TreasureModel, TasksChangeOnlyThroughTheirOperations) {
    TreasureWorld world;
    int told = 0;
    world.proxy->updateRewardStatusHandler.Add(&told, [&] { ++told; });
    world.proxy->AddTaskInfoToList(Task(5, false, false));
    // An update looks for a task of the same id and returns false without touching the list when
    // there is none. Adding is a separate operation, and neither of these two calls raises the
    // event.
    EXPECT_FALSE(world.proxy->UpdateRewardStatus(Task(6, true, false))) << "not in the list: not added";
    EXPECT_EQ(world.proxy->TreasureRewardList().size(), 1u);
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(world.proxy->UpdateRewardStatus(Task(5, true, false)));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(world.proxy->TreasureRewardList()[0]->isComplete);
    // A removal that finds nothing stays silent as well, so listeners redraw on real changes.
    EXPECT_FALSE(world.proxy->RemoveRewardById(6));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(world.proxy->RemoveRewardById(5));
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(world.proxy->TreasureRewardList().empty());
}

}  // namespace
