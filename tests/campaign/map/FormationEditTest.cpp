/*
 * Checks edits of the formation lists, the server's replies to them, the support bonus tiers and
 * the ordering of heroes. A test sets the player's level, heroes and saved lists with Player,
 * loads a controller's temporary list from the saved one, then edits it or delivers a reply and
 * compares the two. An edit touches the temporary list alone and the saved one changes with an
 * accepted reply, so both are looked at. Where table rows edit a formation, each row gets its own
 * FormationWorld.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/map/ArrangeHeroUtil.h"
#include "campaign/map/CheerData.h"
#include "framework/net/CommandName.h"
#include "protocol/proto/battle.pb.h"
#include "tests/campaign/map/FormationWorld.h"
#include "ui/alert/FlyWord.h"

namespace {

using FormationTest::FormationWorld;
using Zel::Map::Model::CheerData;
using List = std::vector<uint32_t>;
namespace P = Zel::Protocol;

// The content pack opens sortie seats at levels 1, 1, 3, 10, 15, 20 and support seats at 20, 25, 30, 35,
// 40, 45.
struct EditCase {
    const char* name;
    uint32_t level;
    // Becomes the saved formation and, copied from it, the temporary list. It may be shorter than
    // the six seats.
    List start;
    // Edits that return nothing are written as "call, 0", so for them the expected result is 0 and
    // says nothing about a seat.
    std::function<int32_t(Zel::Map::Controller::ArrangeHeroController&)> edit;
    // The seat index the edit reports, counted from 0, or -1 when it placed or removed nobody.
    int32_t result;
    // The length counts as well as the heroes. An add or swap that passes its first checks pads
    // the list to six with zeros, even if it then finds no seat; a removal, a hero already listed
    // or an index outside 0 to 5 leaves the length alone.
    List after;
};

// Adding without a seat number respects the locks: at level 1 seats 0 and 1 are open, so with both
// taken the add gives -1 although seats 2 to 5 are empty. Adding with a seat number does not: seat
// 3 opens at level 10 and still takes 103 at level 1.
TEST(FormationEdit, SortieListEditsFollowTheSeatRules) {
    using C = Zel::Map::Controller::ArrangeHeroController;
    const std::vector<EditCase> cases = {
        {"first free open seat",
         1,
         {},
         [](C& c) { return c.AddTempSortieHero(101); },
         0,
         {101, 0, 0, 0, 0, 0}},
        {"already listed stays unpadded", 1, {101}, [](C& c) { return c.AddTempSortieHero(101); }, -1, {101}},
        {"open seats full",
         1,
         {101, 102},
         [](C& c) { return c.AddTempSortieHero(103); },
         -1,
         {101, 102, 0, 0, 0, 0}},
        {"skips a taken seat",
         5,
         {101, 0, 0},
         [](C& c) { return c.AddTempSortieHero(103); },
         1,
         {101, 103, 0, 0, 0, 0}},
        {"positional add fills a locked seat",
         1,
         {101, 102},
         [](C& c) { return c.AddTempSortieHero(3, 103), 0; },
         0,
         {101, 102, 0, 103, 0, 0}},
        {"positional add outside the seats",
         1,
         {101},
         [](C& c) { return c.AddTempSortieHero(6, 103), 0; },
         0,
         {101}},
        {"remove gives its seat", 1, {0, 102}, [](C& c) { return c.RemoveTempSortieHero(102); }, 1, {0, 0}},
        {"remove of an unlisted hero", 1, {101}, [](C& c) { return c.RemoveTempSortieHero(105); }, -1, {101}},
        {"swap below the seats",
         1,
         {101, 102},
         [](C& c) { return c.ChangeSeatTempSortieHero(-1, 2), 0; },
         0,
         {101, 102}},
        {"swap above the seats",
         1,
         {101, 102},
         [](C& c) { return c.ChangeSeatTempSortieHero(0, 6), 0; },
         0,
         {101, 102}},
        {"swap with an empty seat",
         1,
         {101},
         [](C& c) { return c.ChangeSeatTempSortieHero(0, 4), 0; },
         0,
         {0, 0, 0, 0, 101, 0}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        FormationWorld world;
        world.Player(c.level, {{101, 10}, {102, 10}, {103, 10}}, c.start);
        // The edits work on this list. The last check of the loop also shows that it shares no
        // storage with the saved formation.
        world.sortie->SetTempSortieHeroList(world.game->GetFormation());
        EXPECT_EQ(c.edit(*world.sortie), c.result);
        EXPECT_EQ(*world.sortie->GetTempSortieHeroIDList(), c.after);
        // Edits never reach the player's formation before the server confirms them.
        EXPECT_EQ(*world.game->GetFormation(), c.start);
    }
}

// Level 5 passes the first three opening levels (1, 1, 3) and level 19 the first five. Level 0
// passes none of them and still counts one seat.
TEST(FormationEdit, UnlockedSeatsCountFromSeatZero) {
    const std::vector<std::pair<uint32_t, int32_t>> cases = {{0, 1}, {1, 2},  {2, 2}, {3, 3},
                                                             {5, 3}, {19, 5}, {20, 6}};
    for (auto [level, count] : cases) {
        FormationWorld world;
        world.Player(level, {});
        EXPECT_EQ(world.sortie->UnlockedSortieHeroCount(), count) << "level " << level;
    }
}

// The override leaves function 15 as the only row, so a seat's opening level can't be looked up.
// The add then throws instead of taking the seat for open or locked.
TEST(FormationEdit, AMissingSeatRowIsRefusedLoudly) {
    FormationWorld world;
    world.overrides->Put("config/function", "FunctionId,OpenConditionLv,OpenConditionVip,ISShow\n15,1,0,1\n");
    world.Player(10, {{101, 10}});
    EXPECT_THROW(world.sortie->AddTempSortieHero(101), std::runtime_error);
}

TEST(FormationReply, AcceptedChangeUpdatesThePlayerAndTellsTheListenersInOrder) {
    FormationWorld world;
    world.Player(30, {{101, 10}, {102, 10}, {103, 10}}, {101}, {103});
    world.support->SetTempSupportHeroIDList(world.game->GetSupportFormation());
    // Both listeners write into this one vector, so it records the order of the two events as well
    // as their sizes.
    std::vector<std::string> heard;
    world.proxy->Event_ChangeFormationHandler.Add(
        &heard, [&](const List& l) { heard.push_back("sortie " + std::to_string(l.size())); });
    world.proxy->Event_ChangeSupportFormationHandler.Add(
        &world, [&](const List& l) { heard.push_back("support " + std::to_string(l.size())); });
    P::LOBBY2CLIENT_ChangeFormation_Ret ret;
    ret.set_ret(0);
    // The zeros travel with the list and must be kept: they hold 101 at seat 2 instead of letting
    // it close up to seat 1.
    for (uint32_t id : {102u, 0u, 101u, 0u, 0u, 0u}) ret.add_formation(id);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHANGE_FORMATION_RET), ret);
    world.Step();
    EXPECT_EQ(*world.game->GetFormation(), (List{102, 0, 101, 0, 0, 0}));
    // An empty assist list empties the player's support list; the temporary one keeps its entries.
    EXPECT_TRUE(world.game->GetSupportFormation()->empty());
    EXPECT_EQ(*world.support->GetTempSupportHeroIDList(), (List{103}));
    EXPECT_EQ(heard, (std::vector<std::string>{"sortie 6", "support 0"}));
}

TEST(FormationReply, RefusedChangeShowsTheWordAndChangesNothing) {
    FormationWorld world;
    world.Player(30, {{101, 10}, {102, 10}}, {101, 0, 0, 0, 0, 0});
    world.sortie->SetTempSortieHeroList(world.game->GetFormation());
    // The temporary list now differs from the saved one, as it would while a request is waiting
    // for its answer.
    world.sortie->AddTempSortieHero(102);
    int fired = 0;
    world.proxy->Event_ChangeFormationHandler.Add(&fired, [&](const List&) { ++fired; });
    P::LOBBY2CLIENT_ChangeFormation_Ret ret;
    // Any ret other than the 0 of an accepted change is a refusal here, and its number selects the
    // text that flies.
    ret.set_ret(10170060);
    // The refusal carries a list too, which the player's formation must not take over.
    ret.add_formation(102);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHANGE_FORMATION_RET), ret);
    world.Step();
    auto words = world.root->GetComponentsInChildren<Zel::UI::FlyWord>();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0]->text, "You don't own that hero");
    EXPECT_EQ(*world.game->GetFormation(), (List{101, 0, 0, 0, 0, 0}));
    EXPECT_EQ(fired, 0);
}

// A tier is reached when enough heroes have its level, and the call returns the tier after the
// last one reached. Levels 45 and 31 reach tier 1 (one at 30) but not tier 2 (two at 40), giving
// 2. Six heroes at 100 stop at 3, whose level 999 marks the end.
TEST(SupportBonus, TiersFollowTheSupportHeroesLevels) {
    FormationWorld world;
    world.overrides->Put(
        "config/cheer",
        "CheerId,CheerLv,CheerNum,Cheerpro\n1,30,1,4:100:0:0:0\n2,40,2,4:200:0:0:0\n3,999,6,0\n");
    struct Case {
        List levels;
        uint32_t next;
    };
    for (const Case& c : std::vector<Case>{
             {{}, 1}, {{45, 31}, 2}, {{41, 45}, 3}, {{29}, 1}, {{100, 100, 100, 100, 100, 100}, 3}}) {
        // A copy is passed because the call gets a list it may change, and the failure message
        // still prints the case's own levels.
        List levels = c.levels;
        EXPECT_EQ(CheerData::GetNextIdByLevel(levels), c.next) << ::testing::PrintToString(c.levels);
    }
    // Ids outside the table are pulled to its ends: 0 gives the first row and 99 the last.
    EXPECT_EQ(CheerData::GetDataById(0)->id, 1u);
    EXPECT_EQ(CheerData::GetDataById(99)->id, 3u);
    EXPECT_FLOAT_EQ(CheerData::GetDataById(2)->pdBaseValue.hpMax, 200.0f);
}

// The tiers are walked in order and the walk stops at the first that can't be reached. A count of
// 0 is not reached, so the answer stays 1 although two heroes at 50 would satisfy tier 2. With row
// 2 absent the answer is 2, and row 3 is not considered.
TEST(SupportBonus, ATableWithAGapOrAZeroCountGrantsNothingBeyondIt) {
    FormationWorld world;
    world.overrides->Put("config/cheer",
                         "CheerId,CheerLv,CheerNum,Cheerpro\n1,10,0,0\n2,10,1,0\n3,999,6,0\n");
    List levels = {50, 50};
    EXPECT_EQ(CheerData::GetNextIdByLevel(levels), 1u);
    // Drops the rows already read, so that the next call reads the second table and not the first.
    CheerData::Clear();
    world.overrides->Put("config/cheer",
                         "CheerId,CheerLv,CheerNum,Cheerpro\n1,10,1,0\n3,10,1,0\n4,999,6,0\n");
    levels = {50, 50};
    EXPECT_EQ(CheerData::GetNextIdByLevel(levels), 2u);
}

TEST(SupportBonus, TheTierInEffectNeedsTheSupportFunction) {
    FormationWorld world;
    // Function 150 opens at level 20; the heroes reach tier 2 (two heroes at 40).
    world.Player(19, {{101, 45}, {102, 41}}, {}, {0, 101, 0, 102});
    // Passing true asks for the tier in effect and false for the one after it, here 2 and 3. Below
    // the function's level there is no tier in effect, and the result is null.
    EXPECT_EQ(world.support->GetCurrentEffectCheerData(true), nullptr);
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 20);
    ASSERT_NE(world.support->GetCurrentEffectCheerData(true), nullptr);
    EXPECT_EQ(world.support->GetCurrentEffectCheerData(true)->id, 2u);
    EXPECT_EQ(world.support->GetCurrentEffectCheerData(false)->id, 3u);
}

// Only the step from 19 to 20 crosses the opening level of the support function; 18 to 19 and 20
// to 25 stay on one side of it. The player owns one hero, so the expected 1 must be looked at
// again if more are added.
TEST(SupportBonus, PlayerLevelCrossingTheSupportLevelRecomputesOnce) {
    FormationWorld world;
    world.Player(18, {{101, 45}});
    int recomputed = 0;
    world.heroes->setHeroPropertyHandler.Add(&recomputed, [&](uint64_t) { ++recomputed; });
    const std::vector<std::pair<uint32_t, int>> steps = {{19, 0}, {20, 1}, {25, 0}};
    for (auto [level, expected] : steps) {
        // Each step is judged by its own calls, not by the running total.
        recomputed = 0;
        world.game->SetBaseRes(Zel::Game::EBaseResType::Level, level);
        EXPECT_EQ(recomputed, expected) << "to level " << level;
    }
}

TEST(ArrangeHeroUtilRules, ComparersAndTheEmptySeatQuestion) {
    FormationWorld world;
    world.Player(5, {{101, 30}, {102, 12}, {24, 1}});
    auto a = world.heroes->GetHero(101);
    auto b = world.heroes->GetHero(102);
    List sortie = {102};
    // A positive result puts the first hero after the second: 102 leads by being seated, though
    // 101 has the higher level. By level alone, 30 goes before 12 and the sign turns.
    EXPECT_GT(Zel::Map::ArrangeHeroUtil::CompareSortieHeroes(*a, *b, &sortie), 0);  // in the sortie first
    EXPECT_LT(Zel::Map::ArrangeHeroUtil::CompareHeroesByLevel(*a, *b), 0);
    EXPECT_EQ(Zel::Map::ArrangeHeroUtil::CompareHeroesByLevel(*a, *a), 0);
    // Three seats are open at level 5.
    List two = {101, 102};
    EXPECT_TRUE(Zel::Map::ArrangeHeroUtil::HasEmptySoriteSlot(&two));
    List three = {101, 102, 24};
    EXPECT_FALSE(Zel::Map::ArrangeHeroUtil::HasEmptySoriteSlot(&three));
    EXPECT_FALSE(Zel::Map::ArrangeHeroUtil::HasUnusedHeroAndEmptySlot(&three, nullptr,
                                                                      Zel::Game::EArrangeHeroType::Sortie));
    // The list leaves a seat and hero 24 free, yet the type Null belongs to neither side and gives
    // false.
    EXPECT_FALSE(Zel::Map::ArrangeHeroUtil::HasUnusedHeroAndEmptySlot(&two, nullptr,
                                                                      Zel::Game::EArrangeHeroType::Null));
}

}  // namespace
