/*
 * Checks the advice table and the search that the proxy runs over it. A search starts at the
 * current position, takes the first shown row whose function passes its test, and leaves the
 * position on that row; a search without a hit starts a one-minute wait that ends by moving the
 * position back to 0. Most cases build a small table in memory and replace the function tests with
 * fixed answers, so the row numbers expected follow from the two lists alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "guide/aide/AideData.h"
#include "tests/guide/aide/AideWorld.h"

namespace {

using AideTest::AideWorld;
using AideTest::kFunctions;
using Zel::Aide::Model::AideData;
using Zel::Aide::Model::AideProxy;
using Zel::Game::FunctionType;

constexpr const char* kHeader = "Order,FunctionID,WordsID,IconAtlas,Iconid,IconName,IsShow\n";

// Only the order, the function and IsShow vary; the text and icon columns are the same in each
// row, so tests built on this tell rows apart by id or function. The closing newline lets rows be
// joined directly.
std::string Row(uint32_t order, FunctionType function, uint32_t isShow = 1) {
    return std::to_string(order) + "," + std::to_string(static_cast<uint32_t>(function)) +
           ",97101001,main,i," + "97101021," + std::to_string(isShow) + "\n";
}

// Rows 1 to 15 in the order of the tests, every one shown.
std::string FullTable() {
    std::string table = kHeader;
    for (size_t i = 0; i < kFunctions.size(); ++i) table += Row(static_cast<uint32_t>(i + 1), kFunctions[i]);
    return table;
}

TEST(AideData, ReadsTheTableByOrderAndOnlyIsShowOneTakesPart) {
    // The three rows from Row cover IsShow 1, 0 and 2; the fourth is written out by hand because
    // Row cannot leave IsShow empty. Just the 1 counts as shown.
    AideWorld world(std::string(kHeader) + Row(1, FunctionType::Treasure, 1) +
                    Row(2, FunctionType::Elite, 0) + Row(3, FunctionType::Crusade, 2) +
                    "4,40,97101005,main,icon_crusade,97101025,\n");
    ASSERT_EQ(AideData::GetDataCout(), 4u);
    auto first = AideData::GetAideData(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->functionID, 76);
    EXPECT_EQ(first->wordsID, 97101001u);
    EXPECT_EQ(first->iconAtlas, "main");
    EXPECT_EQ(first->iconName, 97101021u);
    EXPECT_TRUE(first->isShow());
    EXPECT_FALSE(AideData::GetAideData(2)->isShow());
    EXPECT_FALSE(AideData::GetAideData(3)->isShow());
    EXPECT_FALSE(AideData::GetAideData(4)->isShow());
    // A number past the last row gives null, which the search has to cope with when the table has
    // gaps.
    EXPECT_FALSE(AideData::GetAideData(5));
    // Clear drops the cache: the next use reads the table again.
    world.memory->Put("config/aide", std::string(kHeader) + Row(1, FunctionType::Epic));
    // Still 4 although the stored table now has a single row: replacing the text alone changes
    // nothing until Clear.
    EXPECT_EQ(AideData::GetDataCout(), 4u);
    AideData::Clear();
    EXPECT_EQ(AideData::GetDataCout(), 1u);
    EXPECT_EQ(AideData::GetAideData(1)->functionID, 88);
}

TEST(AideData, TheContentTableSuggestsEachOfTheFifteenFunctionsOnce) {
    AideWorld world;
    ASSERT_EQ(AideData::GetDataCout(), kFunctions.size());
    // Row i + 1 must belong to kFunctions[i], so reordering the content table or the list requires
    // the same change in the other. Each row also needs a text that the language table can supply.
    for (size_t i = 0; i < kFunctions.size(); ++i) {
        auto row = AideData::GetAideData(static_cast<uint32_t>(i + 1));
        ASSERT_TRUE(row) << i + 1;
        EXPECT_EQ(static_cast<FunctionType>(row->functionID), kFunctions[i]) << i + 1;
        EXPECT_TRUE(row->isShow());
        EXPECT_NE(world.language->GetLanguageById(row->wordsID), "") << i + 1;
    }
}

TEST(AideProxy, RegistersTheFifteenTestsInOrderOnce) {
    AideWorld world;
    EXPECT_TRUE(world.proxy->totalCanShowAideDic.empty());
    world.proxy->SetTotalCanShowAideDic();
    std::vector<FunctionType> keys;
    for (const auto& [function, test] : world.proxy->totalCanShowAideDic) keys.push_back(function);
    // Compares the order as well as the contents, so the container has to iterate in the order of
    // registration.
    EXPECT_EQ(keys, kFunctions);
    // A table already filled is kept as it is.
    world.proxy->totalCanShowAideDic.clear();
    world.proxy->totalCanShowAideDic.insert({FunctionType::Treasure, [] { return true; }});
    world.proxy->SetTotalCanShowAideDic();
    // Still 1 and not 15: registration fills just an empty table, which is what lets a test
    // install its own answers first.
    EXPECT_EQ(world.proxy->totalCanShowAideDic.size(), 1u);
}

TEST(AideProxy, BeforeTheTestsEverySearchFindsNothingAndOneWaitRuns) {
    AideWorld world(FullTable());
    EXPECT_FALSE(world.proxy->CanShowAideBtn());
    EXPECT_TRUE(world.proxy->OnRepeating());
    EXPECT_FALSE(world.proxy->NextAideData());
    world.Step(30.0);
    world.proxy->CurIndex(4);
    // The wait began with the first search at 0 s and this one fails at 30 s. Had it restarted the
    // wait, the end would come at 90 s; the checks below see it running at 59 s and over at 60.5
    // s.
    EXPECT_FALSE(world.proxy->CanShowAideBtn());  // during the wait: no second one
    EXPECT_EQ(world.changes, 0);
    world.Step(29.0);
    EXPECT_TRUE(world.proxy->OnRepeating());
    world.Step(1.5);
    EXPECT_FALSE(world.proxy->OnRepeating());
    EXPECT_EQ(world.proxy->CurIndex(), 0);
    EXPECT_EQ(world.changes, 1);
    // Two more minutes bring no further change: a finished wait does not repeat unless another
    // search fails.
    world.Step(120.0);
    EXPECT_EQ(world.changes, 1);
}

TEST(AideProxy, TheFirstHitFromTheCurrentPositionIsTheSuggestion) {
    AideWorld world(FullTable());
    world.Tests({FunctionType::Treasure, FunctionType::Break});
    EXPECT_TRUE(world.proxy->CanShowAideBtn());
    EXPECT_EQ(world.Suggested(), 3u);
    EXPECT_EQ(world.proxy->CurIndex(), 2);
    // From the suggestion itself the same row is found again; from the next one the later hit.
    EXPECT_TRUE(world.proxy->CanShowAideBtn());
    EXPECT_EQ(world.Suggested(), 3u);
    // Position 3 starts the search at row 4, past the Treasure hit in row 3, so Break in row 12 is
    // found and the position becomes 11.
    world.proxy->CurIndex(3);
    EXPECT_TRUE(world.proxy->CanShowAideBtn());
    EXPECT_EQ(world.Suggested(), 12u);
    EXPECT_EQ(world.proxy->CurIndex(), 11);
    EXPECT_FALSE(world.proxy->OnRepeating());
}

TEST(AideProxy, HiddenRowsRowsWithoutATestAndGapsAreSkipped) {
    // 1: not shown; 2: a function without a test; 3: missing; 4: the hit.
    AideWorld world(std::string(kHeader) + Row(1, FunctionType::Treasure, 0) + Row(2, FunctionType::Aide) +
                    Row(4, FunctionType::Elite) + Row(5, FunctionType::Crusade));
    // Epic and Break have no row in this table; they are registered to bring the number of tests
    // to five, which sets how many rows can be tried.
    world.Tests({FunctionType::Treasure, FunctionType::Elite, FunctionType::Crusade},
                {FunctionType::Treasure, FunctionType::Elite, FunctionType::Crusade, FunctionType::Epic,
                 FunctionType::Break});
    EXPECT_TRUE(world.proxy->CanShowAideBtn());
    EXPECT_EQ(world.Suggested(), 4u);
    // Only as many rows as there are tests are tried: with four tests row 5 is out of reach.
    world.proxy->totalCanShowAideDic.erase(FunctionType::Break);
    world.proxy->CurIndex(4);
    EXPECT_FALSE(world.proxy->CanShowAideBtn());
    // The failed search also drops row 4, which was held from the search before.
    EXPECT_FALSE(world.proxy->NextAideData());
}

TEST(AideProxy, ARowPastTheFifteenthIsNeverSuggested) {
    std::string table = kHeader;
    for (size_t i = 0; i < kFunctions.size(); ++i)
        table += Row(static_cast<uint32_t>(i + 1), kFunctions[i], 0);
    // Row 16 is shown and its test passes, so the limit of fifteen tests is the one thing that
    // keeps it out, both from the top and from position 15.
    table += Row(16, FunctionType::Treasure);
    AideWorld world(table);
    world.Tests(kFunctions);
    EXPECT_FALSE(world.proxy->CanShowAideBtn());
    world.proxy->CurIndex(15);
    EXPECT_FALSE(world.proxy->CanShowAideBtn());
    EXPECT_FALSE(world.proxy->NextAideData());
}

TEST(AideProxy, GetCurAideDataKeepsTheHeldSuggestionElseSearchesFromTheTop) {
    AideWorld world(FullTable());
    world.Tests({FunctionType::Elite, FunctionType::GodWeapon});
    // Starting at row 7 makes the hit row 15. A fresh search from the top would give row 4, so
    // getting 15 back below proves that the held suggestion was returned.
    world.proxy->CurIndex(6);
    ASSERT_TRUE(world.proxy->CanShowAideBtn());
    EXPECT_EQ(world.Suggested(), 15u);
    auto held = world.proxy->GetCurAideData();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->id, 15u);
    EXPECT_EQ(world.proxy->CurIndex(), 14);
    // Nothing held: from the top.
    world.proxy->CurIndex(15);
    // This search starts past the last row and finds nothing, which empties the held suggestion;
    // the wait it starts does not stop the search from the top below.
    EXPECT_FALSE(world.proxy->CanShowAideBtn());
    auto fresh = world.proxy->GetCurAideData();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->id, 4u);
    EXPECT_EQ(world.proxy->CurIndex(), 3);
}

TEST(AideProxy, DelayDoneOnceAMinuteOfServerTimeHasPassed) {
    AideWorld world;
    EXPECT_EQ(world.proxy->hideBtnServerTime, AideProxy::NeverHidden);
    EXPECT_TRUE(world.proxy->DelayDone());
    const int64_t now = world.game->ServerTimeTicksSEC();
    struct Case {
        int64_t hiddenAgo;
        bool done;
    };
    // The limit is inclusive: 59 seconds is too early, 60 is enough. The case of -30 puts the
    // hiding 30 seconds ahead of the server clock, which counts as not done.
    for (Case c : {Case{0, false}, Case{59, false}, Case{60, true}, Case{61, true}, Case{-30, false}}) {
        world.proxy->hideBtnServerTime = now - c.hiddenAgo;
        EXPECT_EQ(world.proxy->DelayDone(), c.done) << "hidden " << c.hiddenAgo << " s ago";
    }
    world.proxy->hideBtnServerTime = now;
    // Only the server clock moves here, with no step of the world, so the delay is measured in
    // server time and not in frames.
    world.game->SetServerTime(static_cast<uint32_t>(now + 60));
    EXPECT_TRUE(world.proxy->DelayDone());
}

TEST(AideProxy, IsASingleton) {
    AideWorld world;
    Engine::SceneObject* other = Engine::SceneObject::Create("other", world.root);
    try {
        // The exception comes out of AddComponent itself, so the second instance is refused at
        // once and the first stays registered, as the last two checks confirm.
        other->AddComponent<AideProxy>();
        FAIL() << "a second proxy woke";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "AideProxy must be singleton");
    }
    try {
        other->AddComponent<AideTest::AideController>();
        FAIL() << "a second controller woke";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "AideController must be singleton");
    }
    EXPECT_EQ(AideProxy::Instance(), world.proxy);
    EXPECT_EQ(AideTest::AideController::Instance(), world.aide);
}

}  // namespace
