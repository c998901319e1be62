// The team war's model: reward times left, titles by wins, the team's seats through moves, quits and fights,
// and the fight result seen from either side.
#include <gtest/gtest.h>

#include "crossserver/teamwar/ServerTeamData.h"
#include "crossserver/teamwar/ServerTeamWarInfo.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;
using Zel::Game::ERefershType;
using Zel::ServerTeamWar::Model::ServerTeamData;
using Zel::ServerTeamWar::Model::ServerTeamRankingData;
using Zel::ServerTeamWar::Model::ServerTeamWarInfo;

// The times left are free plus bought minus used, held at zero. The counts are uint32_t, so the
// case of 2 free, 0 bought and 3 used would come out as 4294967295 if the subtraction were done
// without a check.
TEST(ServerTeamWarProxy, RemainingRewardTimesNeverWrap) {
    struct Case {
        uint32_t free, bought, used, left;
    };
    for (const Case& c :
         {Case{2, 0, 3, 0}, Case{2, 1, 1, 2}, Case{0, 0, 0, 0}, Case{2, 0, 2, 0}, Case{3, 2, 0, 5}}) {
        // A new world for each case keeps the bought and used counts of one case out of the next.
        CrossServerWorld w;
        w.Settings().serverTeamWarSourceTimes = c.free;
        w.game->SetBuyTimes(ERefershType::ServerTeamWarCanGetRewardTimes, c.bought);
        w.game->SetRefreshCount(ERefershType::ServerTeamWarCanGetRewardTimes, c.used);
        EXPECT_EQ(w.team->GetRemainRewardTimes(), c.left)
            << c.free << " free, " << c.bought << " bought, " << c.used;
    }
}

// A title is held from its win count up to the next one. With rows at 0, 10 and 30 wins, 9 wins
// still give 14836001, 10 and 29 give 14836002, and 45 stays on the last, 14836003.
TEST(ServerTeamData, TitlesFollowTheWinsOnTheSortedTable) {
    CrossServerWorld w;
    ASSERT_EQ(ServerTeamData::GetTotalCount(), 3);
    EXPECT_EQ(ServerTeamData::GetDataByIndex(0)->winTimes, 0u);
    EXPECT_EQ(ServerTeamData::GetDataByIndex(2)->winTimes, 30u);
    // The index just past the last row gives null, so callers can probe an index without checking
    // the count first.
    EXPECT_FALSE(ServerTeamData::GetDataByIndex(3));
    struct Case {
        uint32_t wins, name;
    };
    for (const Case& c :
         {Case{0, 14836001}, Case{9, 14836001}, Case{10, 14836002}, Case{29, 14836002}, Case{45, 14836003}})
        EXPECT_EQ(ServerTeamData::GetCurrentRankId(c.wins), c.name) << c.wins << " wins";
    // Rewards come by place whatever the file order.
    ASSERT_EQ(ServerTeamRankingData::GetTotalCount(), 3);
    EXPECT_EQ(ServerTeamRankingData::GetDataByIndex(0)->rank, 1u);
    EXPECT_EQ(ServerTeamRankingData::GetDataByIndex(0)->rewardItems.size(), 2u);
    EXPECT_EQ(ServerTeamRankingData::GetDataByIndex(2)->rank, 3u);
}

TEST(ServerTeamData, ASmallestTitleAboveTheWinsStillNamesTheFirstAndAnEmptyTableNone) {
    CrossServerWorld w;
    w.memory->Put("config/yuanmen", "id,wincount,name,property\n1,5,14836001,\n2,12,14836002,\n");
    Zel::Game::ConfigCacheRegistry::ClearAll();
    // Three wins lie below the smallest threshold of 5, and the first title is still given; 12
    // wins meet the second threshold exactly and take it.
    EXPECT_EQ(ServerTeamData::GetCurrentRankId(3), 14836001u);
    EXPECT_EQ(ServerTeamData::GetCurrentRankId(12), 14836002u);
    w.memory->Put("config/yuanmen", "id,wincount,name,property\n");
    // The start-up's clear drops the cached rows: the next read sees the new table.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    EXPECT_EQ(ServerTeamData::GetCurrentRankId(3), 0u);
    EXPECT_EQ(ServerTeamWarProxy::GetWinRank(3), "");
}

TEST(ServerTeamWarProxy, AFightRemovesRobotsAndUnreadiesTheMembersButNotTheLeader) {
    CrossServerWorld w;
    // Member takes id, seat, leader flag, ready flag and robot flag. Both robots have id 0, and
    // the count of five shows that the team does not merge members by id.
    w.Players({w.Member(900, 1, true, true), w.Member(901, 2, false, true), w.Member(902, 3, false, true),
               w.Member(0, 4, false, true, true), w.Member(0, 5, false, true, true)});
    ASSERT_EQ(w.team->Members().size(), 5u);
    w.team->ResetTeamStatAfterBattle();
    ASSERT_EQ(w.team->Members().size(), 3u);
    EXPECT_TRUE(w.team->GetPlayerAtPos(1)->isready());
    EXPECT_FALSE(w.team->GetPlayerAtPos(2)->isready());
    EXPECT_FALSE(w.team->GetPlayerAtPos(3)->isready());
    EXPECT_FALSE(w.team->GetPlayerAtPos(4));
    // IsLeader and ImReady answer for the player's own character, which is 900 in this world.
    EXPECT_TRUE(w.team->IsLeader());
    EXPECT_TRUE(w.team->ImReady());
}

TEST(ServerTeamWarProxy, TheLeaderQuittingHandsTheFlagToTheNamedSeat) {
    CrossServerWorld w;
    w.Players({w.Member(901, 1, true), w.Member(900, 2), w.Member(902, 3)});
    EXPECT_FALSE(w.team->IsLeader());
    // The second argument is the seat of the next leader, not an id. Seat 2 holds the player's own
    // character, so IsLeader turns from false to true.
    w.team->RemoveMemberById(901, 2);
    EXPECT_FALSE(w.team->GetPlayerById(901));
    EXPECT_TRUE(w.team->GetPlayerAtPos(2)->isleader());
    EXPECT_FALSE(w.team->GetPlayerAtPos(3)->isleader());
    EXPECT_TRUE(w.team->IsLeader());
}

TEST(ServerTeamWarProxy, MovesPutMembersAtTheirNewSeatsAndRefuseSeatsOutsideTheTeam) {
    CrossServerWorld w;
    w.Players({w.Member(900, 1, true), w.Member(901, 2), w.Member(903, 9)});
    EXPECT_EQ(w.team->Members().size(), 2u) << "seat 9 is no seat";
    google::protobuf::RepeatedPtrField<P::ServerTeamPos> moves;
    auto add = [&](uint64_t id, uint32_t pos) {
        auto* m = moves.Add();
        m->set_charid(id);
        m->set_pos(pos);
    };
    // The two members trade seats through separate moves. When 900 goes to seat 2, 901 is still
    // listed there, so simply overwriting the seat would lose 901 before its own move is read.
    add(900, 2);
    add(901, 1);
    // 900 is named twice: the move to seat 2 counts, and the later one to seat 7 is refused
    // without taking the member out of seat 2.
    add(900, 7);
    w.team->UpdatePos(moves);
    ASSERT_TRUE(w.team->GetPlayerAtPos(1) && w.team->GetPlayerAtPos(2));
    EXPECT_EQ(w.team->GetPlayerAtPos(1)->battle_player().charid(), 901u);
    EXPECT_EQ(w.team->GetPlayerAtPos(2)->battle_player().charid(), 900u);
    // The seat number stored in the member has to change together with its place in the team.
    EXPECT_EQ(w.team->GetPlayerAtPos(2)->pos(), 2u);
    // The list is reused, so without clearing it the earlier moves would be applied a second time.
    moves.Clear();
    add(901, 4);
    w.team->UpdatePos(moves);
    // A move to a free seat empties the old one, so the member is not found at both.
    EXPECT_FALSE(w.team->GetPlayerAtPos(1));
    EXPECT_EQ(w.team->GetPlayerAtPos(4)->battle_player().charid(), 901u);
}

// Builds one fight with two members a side: ids 1 and 2 against 11 and 12, each in seats 1 and 2.
// Turn positions count from 0, so the first turn sets member 1 against member 12. The second turn
// names position 5, which the first side does not have.
P::ClientServerTeamBattleResult Result(uint32_t myteam, uint32_t winteam) {
    P::ClientServerTeamBattleResult r;
    for (uint64_t id : {1, 2}) *r.add_item1() = CrossServerWorld::Member(id, static_cast<uint32_t>(id));
    for (uint64_t id : {11, 12})
        *r.add_item2() = CrossServerWorld::Member(id, static_cast<uint32_t>(id - 10));
    r.set_myteam(myteam);
    r.set_winteam(winteam);
    // The MVPs are added with the second side's member first, so keeping the reply's order would
    // give the wrong names when the fight is seen from side 1.
    r.add_mvp(12);
    r.add_mvp(2);
    auto* t = r.add_turn();
    t->set_pos1(0);
    t->set_pos2(1);
    t->set_hp1(300);
    t->set_hp2(1000);
    t->set_dead2(true);
    auto* bad = r.add_turn();
    bad->set_pos1(5);
    bad->set_pos2(0);
    bad->set_hp1(0);
    bad->set_hp2(0);
    return r;
}

TEST(ServerTeamWarInfo, MyTeamIsReadFromTheSideTheResultNames) {
    // With myteam 2, the members come from item2 and the duel's own half from pos2, hp2 and dead2.
    // Position 1 is then member 12, whose hero is 1012.
    const ServerTeamWarInfo second(Result(2, 2));
    EXPECT_TRUE(second.IsWin());
    ASSERT_EQ(second.myTeamMembers.size(), 2u);
    EXPECT_EQ(second.myTeamMembers[0].charId, 11u);
    const auto* duel = second.GetRound(0);
    ASSERT_TRUE(duel);
    EXPECT_EQ(duel->myTeamFighterPos, 1);
    EXPECT_EQ(duel->myTeamFighterHeroId, 1012u);
    EXPECT_EQ(duel->myTeamFighterDamage, 1000u);
    EXPECT_TRUE(duel->myTeamFighterDead);
    EXPECT_FALSE(duel->oppTeamFighterDead);
    EXPECT_EQ(duel->oppTeamFighterHeroId, 1001u);
    // MVP names in member order, my team first.
    EXPECT_EQ(second.MvpNames(), (std::vector<std::string>{"p12", "p2"}));
    const ServerTeamWarInfo first(Result(1, 2));
    // The same winner, side 2, is a defeat when the result names side 1 as the player's own.
    EXPECT_FALSE(first.IsWin());
    EXPECT_EQ(first.MvpNames(), (std::vector<std::string>{"p2", "p12"}));
    // A position the team does not hold has no fighter.
    EXPECT_EQ(first.GetRound(1)->myTeamFighterHeroId, 0u);
    EXPECT_FALSE(const_cast<ServerTeamWarInfo&>(first).GetMyTeamMemberAtPos(5));
    // The result has two turns, so round index 2 is past the end and gives null.
    EXPECT_FALSE(first.GetRound(2));
}

}  // namespace
