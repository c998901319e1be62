// The server's god-list calendar: the day counted from the server's opening, the loops past the first
// one, and which competitions run and which reward window is open, on the rows of the worked example.
#include <gtest/gtest.h>

#include <type_traits>

#include "crossserver/guildgodlist/ServerCompareData.h"
#include "crossserver/guildgodlist/ServerCompareRankData.h"
#include "crossserver/guildgodlist/ServerCompareTaskData.h"
#include "tests/crossserver/godslist/GodsListWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace GodsListTest;

// Checks the calendar arithmetic and the table lookups of the god-list rows, without messages or
// screens. GetCompareDataListByTime takes the seconds since the server's opening and returns a
// Schedule: FirstCompare and list hold the running task rows, ThisCompare the running ranked row
// and LastCompare the ranked row whose reward window is open. GodsListWorld supplies the default
// tables; a test that needs others puts its own text in the world's memory and calls
// CompareData::Clear so that the rows are read again. A null row is turned into 0, which lets the
// expected values write "none" as a number.
uint32_t Id(const CompareData::Ptr& row) {
    return row ? row->compareId : 0;
}
std::vector<uint32_t> Ids(const std::vector<CompareData::Ptr>& rows) {
    std::vector<uint32_t> out;
    for (const auto& r : rows) out.push_back(r->compareId);
    return out;
}

TEST(CompareSchedule, TheWorkedExampleOverDaysAndLoops) {
    GodsListWorld w;
    // With both at 7 the loop is (day - 1) / 7: day 7 gives 0, days 8 and 14 give 1, day 15 gives
    // 2.
    ASSERT_EQ(CompareData::MaxDay(), 7u);
    ASSERT_EQ(CompareData::GetLoopDay(), 7u);
    struct Case {
        int64_t day;
        uint32_t loop;
        bool lastLoopDay;
        // Expected ids, with 0 where no row is expected.
        uint32_t first, running, last;
        std::vector<uint32_t> list;
    };
    // A = 1, A' = 2, B = 3, B' = 4, C = 5.
    const Case cases[] = {
        {1, 0, false, 1, 2, 0, {1, 5}}, {2, 0, false, 1, 2, 0, {1, 5}}, {5, 0, false, 3, 4, 2, {3}},
        {7, 0, false, 3, 4, 0, {3}},   // the first loop's last day is still loop 0
        {8, 1, true, 1, 2, 4, {1}},    // C's shifted window matches, but C has no loop
        {12, 1, false, 3, 4, 2, {3}},  // A''s shifted reward window
        {14, 1, false, 3, 4, 0, {3}},   {15, 2, true, 1, 2, 4, {1}},
    };
    for (const Case& c : cases) {
        // One hour into the day. Day 1 starts at second 0, hence day - 1.
        const CompareData::Schedule s = CompareData::GetCompareDataListByTime((c.day - 1) * Day + 3600);
        EXPECT_EQ(s.nowDay, c.day);
        EXPECT_EQ(s.LoopNum, c.loop) << "day " << c.day;
        EXPECT_EQ(s.isTheLastLoopDay, c.lastLoopDay) << "day " << c.day;
        EXPECT_EQ(Id(s.FirstCompare), c.first) << "day " << c.day;
        EXPECT_EQ(Id(s.ThisCompare), c.running) << "day " << c.day;
        // Days 8 and 15 still show row 4 from the loop that has just ended, although they already
        // count as the next loop. Day 1 has no loop before it and gives 0.
        EXPECT_EQ(Id(s.LastCompare), c.last) << "day " << c.day;
        EXPECT_EQ(Ids(s.list), c.list) << "day " << c.day;
    }
}

TEST(CompareSchedule, DaysBeginAtTheOpeningInstantAndTruncateTowardZero) {
    GodsListWorld w;
    struct Case {
        int64_t seconds;
        int32_t day;
        bool anything;
    };
    // The day is seconds / Day + 1 in integer division, which drops the fraction towards zero: -10
    // gives 0 + 1 = 1, -Day gives -1 + 1 = 0 and -3 * Day - 5 gives -3 + 1 = -2. Ten seconds
    // before the opening therefore already find day 1's competitions, while days 0 and -2 find
    // none.
    const Case cases[] = {
        {0, 1, true},   {Day - 1, 1, true}, {Day, 2, true},
        {-10, 1, true}, {-Day, 0, false},   {-3 * Day - 5, -2, false},
    };
    for (const Case& c : cases) {
        const CompareData::Schedule s = CompareData::GetCompareDataListByTime(c.seconds);
        EXPECT_EQ(s.nowDay, c.day) << c.seconds;
        EXPECT_EQ(s.FirstCompare != nullptr, c.anything) << c.seconds;
    }
}

TEST(CompareSchedule, TheLaterOfTwoRunningRankedRowsIsTheRunningOneAndOnlyHaveRankOneOffersTheLeaderboard) {
    GodsListWorld w;
    w.memory->Put("config/compare",
                  "CompareId,Type,HaveRank,TimeBegin,TimeEnd,RwdTimeBegin,RwdTimeEnd,RankID,loopDays\n"
                  "1,2,1,1,5,6,6,1,5\n"
                  "2,2,2,2,3,4,4,2,5\n"
                  "3,1,0,1,5,0,0,1,5\n");
    // Without this, rows read from an earlier table could still answer the lookups.
    CompareData::Clear();
    // 2 * Day is day 3, when row 1 (days 1 to 5) and row 2 (days 2 to 3) both run; second 0 is day
    // 1, when only row 1 of the two does. Row 3 runs on both days and comes last in the table, but
    // as Type 1 it is no candidate.
    EXPECT_EQ(Id(CompareData::GetCompareDataListByTime(2 * Day).ThisCompare), 2u);
    EXPECT_EQ(Id(CompareData::GetCompareDataListByTime(0).ThisCompare), 1u);
    EXPECT_TRUE(CompareData::GetCompareData(1)->isHaveRank());
    // Row 2 has HaveRank 2. It was accepted as the running ranked row above, yet it offers no
    // leaderboard.
    EXPECT_FALSE(CompareData::GetCompareData(2)->isHaveRank());
    EXPECT_FALSE(CompareData::GetCompareData(3)->isHaveRank());
    // loopDay equal to maxDay: day maxDay + k * loopDay + 1 is a last loop day for every k.
    for (int64_t k : {0, 1, 4})
        EXPECT_TRUE(CompareData::GetCompareDataListByTime((5 + k * 5) * Day).isTheLastLoopDay) << k;
    // The partner is the row of the other Type with the same RankID: rows 1 and 3 share RankID 1,
    // while row 2 has 2.
    EXPECT_EQ(Id(CompareData::GetCompareDataByRankId(*CompareData::GetCompareData(1))), 3u);
}

TEST(CompareSchedule, ATableWithoutALoopRunsNothingPastItsFirstLoopAndSaysSo) {
    GodsListWorld w;
    w.memory->Put("config/compare",
                  "CompareId,Type,TimeBegin,TimeEnd,RwdTimeBegin,RwdTimeEnd,RankID,loopDays\n"
                  "1,2,1,3,4,5,1,0\n"
                  "2,1,1,3,0,0,1,0\n");
    CompareData::Clear();
    // Day 2 lies within the table's three days, where loopDays is not needed, so the 0 does not
    // matter yet.
    EXPECT_EQ(Id(CompareData::GetCompareDataListByTime(Day).FirstCompare), 2u);
    // Capturing starts after the lookup inside the first loop, so the message found below comes
    // from the one past it.
    ZelTest::LogCapture captured;
    const CompareData::Schedule s = CompareData::GetCompareDataListByTime(10 * Day);
    EXPECT_EQ(s.nowDay, 11);
    EXPECT_EQ(s.LoopNum, 0u);
    EXPECT_FALSE(s.FirstCompare || s.ThisCompare || s.LastCompare);
    EXPECT_TRUE(captured.Contains("no row has loopDays")) << "a config error, not a division by zero";
    // An empty table: no rows, nothing to say.
    w.memory->Put("config/compare", "CompareId,Type,TimeBegin,TimeEnd,loopDays\n");
    CompareData::Clear();
    EXPECT_FALSE(CompareData::GetCompareDataListByTime(10 * Day).FirstCompare);
}

TEST(CompareSchedule, LookupsOfMissingRowsLogAndTasksAndBandsComeInTableOrder) {
    GodsListWorld w;
    ZelTest::LogCapture captured;
    // A missing id gives null as well as a log line, so callers have to test the pointer.
    EXPECT_FALSE(CompareData::GetCompareData(99));
    EXPECT_TRUE(captured.Contains("can not find compareId id:99"));
    EXPECT_FALSE(CompareTaskData::GetCompareTaskData(99));
    EXPECT_FALSE(CompareTaskData::GetCompareTaskDataByCompareId(99));
    EXPECT_TRUE(captured.Contains("can not find compareId:99"));
    const auto tasks = CompareTaskData::GetCompareTaskDataListByCompareId(1);
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0]->targetX, 10u);
    ASSERT_EQ(tasks[0]->CompareTaskReward.size(), 1u);
    EXPECT_EQ(tasks[0]->CompareTaskReward[0].subId, 5001u);
    EXPECT_TRUE(tasks[2]->CompareTaskReward.empty());
    const auto bands = CompareRankData::GetCompareDataListByRankID(1);
    ASSERT_EQ(bands.size(), 5u);
    // rankIndex is the last place of a band, and a band starts right after the one before it.
    // Behind the single places 1, 2 and 3, the 10 here means places 4 to 10.
    EXPECT_EQ(bands[3]->rankIndex, 10u);
    EXPECT_TRUE(CompareRankData::GetCompareDataListByRankID(9).empty());
}

// The reward cells of both god lists go through the rows' write-only `awards` text, and a row's tracked
// quantity reads as the protocol's GodRankType.
template <class Row>
void ExpectAwardsCell(std::vector<Zel::Game::GameResData> Row::*rewards) {
    // The list is passed as a pointer to member, so one check serves several row types whose lists
    // have different names.
    Row row;
    // Entries are split by ';' and their fields by ':'. The second field becomes subId and the
    // third count.
    row.awards("1:103:50;2:5001:3");
    ASSERT_EQ((row.*rewards).size(), 2u);
    EXPECT_EQ((row.*rewards)[0].subId, 103u);
    EXPECT_EQ((row.*rewards)[0].count, 50u);
    EXPECT_EQ((row.*rewards)[1].subId, 5001u);
    EXPECT_EQ((row.*rewards)[1].count, 3u);
    EXPECT_EQ(row.awards(), "") << "the text reads as empty";
    // Setting the text replaces the list instead of adding to it, so the two entries from before
    // must be gone.
    row.awards("");
    EXPECT_TRUE((row.*rewards).empty()) << "an empty cell leaves no reward";
}

TEST(CompareTables, TheRewardCellsGoThroughAwardsAndTheRankTypeIsAGodRankType) {
    ExpectAwardsCell(&CompareRankData::CompareRankReward);
    ExpectAwardsCell(&CompareTaskData::CompareTaskReward);
    ExpectAwardsCell(&Zel::ServerGuildGodList::Model::ServerCompareRankData::CompareRankReward);
    ExpectAwardsCell(&Zel::ServerGuildGodList::Model::ServerCompareTaskData::CompareTaskReward);

    CompareTaskData task;
    task.rankType = 7;
    // Checked while compiling: the accessor has to return the enum itself, and a plain integer in
    // its place would stop the build.
    static_assert(std::is_same_v<decltype(task.godRankType()), Zel::Protocol::GodRankType>);
    EXPECT_EQ(task.godRankType(), Zel::Protocol::GOD_RANK_TYPE_STAR_GOT);
    Zel::ServerGuildGodList::Model::ServerCompareData guild;
    guild.rankType = 2;
    static_assert(std::is_same_v<decltype(guild.godRankType()), Zel::Protocol::GodRankType>);
    EXPECT_EQ(guild.godRankType(), Zel::Protocol::GOD_RANK_TYPE_DIAMON_COST);

    // Read from the table, the cell lands in the row as before.
    GodsListWorld w;
    const auto tasks = CompareTaskData::GetCompareTaskDataListByCompareId(1);
    ASSERT_FALSE(tasks.empty());
    ASSERT_EQ(tasks[0]->CompareTaskReward.size(), 1u);
    EXPECT_EQ(tasks[0]->CompareTaskReward[0].subId, 5001u);
}

}  // namespace
