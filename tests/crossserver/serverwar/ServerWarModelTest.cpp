// The country war's week worked out from the clock, the model's opponent order and reward quests, and the
// rank-reward table.
#include <gtest/gtest.h>

#include "crossserver/serverwar/ServerWarRankData.h"
#include "guide/task/TaskInfo.h"
#include "tests/crossserver/serverwar/ServerWarWorld.h"

namespace {

using namespace ServerWarTest;
using W = ServerWarWorld;
using Zel::ServerWar::ServerWarStatus;
using Zel::ServerWar::Model::ServerWarRankData;
using E = EServerWarStatus;

// Times in these tests are plain seconds counted from a Monday's midnight on the wall clock, so
// Mon + 4 * D + 22 * H reads as Friday 22:00.
constexpr int64_t Mon = W::Monday, H = W::Hour, D = W::Day;

// The score stage runs from Monday 10:00 to Friday 22:00 and the championship from Saturday 20:00
// to 22:00. A boundary second still belongs to the stage before it: at 10:00:00 the status waits,
// at 10:00:01 it runs. The rows marked "exactly" and their neighbours one second later pin that,
// so a change from > to >= in the schedule shows up here.
TEST(ServerWarSchedule, TheStatusOverAWeekWithItsBoundariesAndSecondsLeft) {
    Zel::Game::GameData s;
    W::Schedule(s);
    struct Case {
        const char* when;
        int64_t now;
        E status;
        // The absolute time at which the current status ends, not a duration. After Saturday 22:00
        // it lies in the next week: Mon + 7 * D + 10 * H.
        int64_t boundary;
        // -1 means that the stage is not running, while 0 is a real value: the last second of a
        // running stage, as on Friday at 22:00 exactly.
        int jifenLeft, zhengbaLeft;
    };
    // From Monday 10:00 to Friday 22:00 are 4 days and 12 hours, 345,600 + 43,200 = 388,800
    // seconds; one second in, 388,799 are left. The championship's two hours give 7,199 in the
    // same way.
    const Case cases[] = {
        {"Mon 09:00", Mon + 9 * H, E::JifenWaiting, Mon + 10 * H, -1, -1},
        {"Mon 10:00 exactly", Mon + 10 * H, E::JifenWaiting, Mon + 10 * H, -1, -1},
        {"Mon 10:00:01", Mon + 10 * H + 1, E::JifenRunning, Mon + 4 * D + 22 * H, 388'799, -1},
        {"Wed 12:00", Mon + 2 * D + 12 * H, E::JifenRunning, Mon + 4 * D + 22 * H, 2 * 86400 + 10 * 3600, -1},
        {"Fri 22:00 exactly", Mon + 4 * D + 22 * H, E::JifenRunning, Mon + 4 * D + 22 * H, 0, -1},
        {"Fri 22:00:01", Mon + 4 * D + 22 * H + 1, E::ZhengbaWaiting, Mon + 5 * D + 20 * H, -1, -1},
        {"Sat 20:00:01", Mon + 5 * D + 20 * H + 1, E::ZhengbaRunning, Mon + 5 * D + 22 * H, -1, 7199},
        {"Sat 21:00", Mon + 5 * D + 21 * H, E::ZhengbaRunning, Mon + 5 * D + 22 * H, -1, 3600},
        {"Sat 23:00", Mon + 5 * D + 23 * H, E::JifenWaiting, Mon + 7 * D + 10 * H, -1, -1},
        {"Sun 12:00", Mon + 6 * D + 12 * H, E::JifenWaiting, Mon + 7 * D + 10 * H, -1, -1},
    };
    // Status and seconds left are asked separately for the same moment, so the two calculations
    // have to agree on which stage runs.
    for (const Case& c : cases) {
        const ServerWarStatus st = ServerWarUtil::StatusAt(c.now, s);
        EXPECT_EQ(st.eServerWarStatus, c.status) << c.when;
        EXPECT_EQ(st.dateTime, c.boundary) << c.when;
        EXPECT_EQ(ServerWarUtil::LeftSecondAt(c.now, s, E::JifenRunning), c.jifenLeft) << c.when;
        EXPECT_EQ(ServerWarUtil::LeftSecondAt(c.now, s, E::ZhengbaRunning), c.zhengbaLeft) << c.when;
    }
}

TEST(ServerWarSchedule, ABoundaryWhoseHourPassedTodayIsAWeekAheadAndATieGoesToTheChampionship) {
    // Wednesday 15:00; a boundary on Wednesday at 14:00 lies next Wednesday, at 16:00 today.
    const int64_t wed = Mon + 2 * D + 15 * H;
    // The arguments are now, the weekday from 1 for Monday, and the hour. The result is the next
    // such moment: 14:00 is already past at 15:00, so it moves from day 2 of this week to day 9,
    // while 16:00 stays on day 2.
    EXPECT_EQ(ServerWarUtil::CalServerWarTime(wed, 3, 14), Mon + 9 * D + 14 * H);
    EXPECT_EQ(ServerWarUtil::CalServerWarTime(wed, 3, 16), Mon + 2 * D + 16 * H);
    EXPECT_EQ(ServerWarUtil::CalServerWarTime(wed, 1, 0), Mon + 7 * D);
    EXPECT_EQ(ServerWarUtil::WeekdayOf(Mon + 6 * D + 23 * H), 7);
    // The score stage ends as the championship begins: while the score stage runs the status reads the
    // championship's waiting.
    Zel::Game::GameData s;
    // Only the end of the score stage is moved, to Saturday 20:00, after the schedule is filled
    // in; the championship's start stays where it was, so both boundaries fall on the same second.
    W::Schedule(s);
    s.jifenDayOfWeekEnd = 6;
    s.jifenHourEnd = 20;
    const ServerWarStatus st = ServerWarUtil::StatusAt(Mon + 2 * D, s);
    EXPECT_EQ(st.eServerWarStatus, E::ZhengbaWaiting);
    EXPECT_EQ(st.dateTime, Mon + 5 * D + 20 * H);
    // A week numbered from Sunday as 0 is turned into one that ends with Sunday as 7; the other
    // days keep their number.
    EXPECT_EQ(ServerWarUtil::GetDayOfWeekChinese(0), 7);
    EXPECT_EQ(ServerWarUtil::GetDayOfWeekChinese(3), 3);
}

TEST(ServerWarSchedule, TheLiveStatusFollowsTheServerClockAndItsZone) {
    W w;
    // The world's clock starts in the waiting time, so the first two checks give the state before
    // zone and clock are changed.
    EXPECT_EQ(ServerWarUtil::ServerWarStatus().eServerWarStatus, E::JifenWaiting);
    EXPECT_EQ(ServerWarUtil::JifenWarLeftSecond(), -1);
    // Server clock 05:00 UTC in zone +5 is 10:00:01 on the wall.
    w.game->ServerTimezone(5);
    // The zone's five hours are added to the server clock: 05:00:01 becomes 10:00:01, one second
    // past the opening boundary, hence again 388,799 seconds. Without the zone the status would
    // still be waiting.
    w.At(Mon + 5 * H + 1);
    EXPECT_EQ(ServerWarUtil::ServerWarStatus().eServerWarStatus, E::JifenRunning);
    EXPECT_EQ(ServerWarUtil::JifenWarLeftSecond(), 388'799);
}

TEST(ServerWarModel, OpponentsAreSortedByPowerThenIdAndEveryWriteFires) {
    W w;
    int fired = 0;
    w.war->updateJifenOpponentsHandler.Add(&fired, [&fired] { ++fired; });
    // Player takes the id and then the power. 900 comes first; the two players with 500 are
    // ordered by the higher id, so 13 stands before 11. The tie rule keeps the order independent
    // of how the server listed them.
    w.war->JifenOpponentList(
        {W::Player(11, 500), W::Player(12, 900), W::Player(13, 500), W::Player(14, 100)});
    std::vector<uint64_t> ids;
    for (const auto& p : *w.war->JifenOpponentList()) ids.push_back(p.battle_player().charid());
    EXPECT_EQ(ids, (std::vector<uint64_t>{12, 13, 11, 14}));
    // An empty list is a write like any other: it fires the handler a second time, and the getter
    // then returns a list that exists but has no entries, which differs from a null one.
    w.war->JifenOpponentList({});
    EXPECT_EQ(fired, 2);
    ASSERT_TRUE(w.war->JifenOpponentList());
    EXPECT_TRUE(w.war->JifenOpponentList()->empty());
    // The championship keeps the server's order.
    w.war->ZhengbaOpponentList({W::Player(1, 1), W::Player(2, 9)});
    EXPECT_EQ((*w.war->ZhengbaOpponentList())[0].battle_player().charid(), 1u);
    int scores = 0;
    w.war->changeScoreHandler.Add(&scores, [&scores](uint32_t) { ++scores; });
    w.war->Score(3);
    w.war->Score(3);
    EXPECT_EQ(scores, 2) << "a write fires also when the value did not change";
}

TEST(ServerWarModel, AQuestUpdateReplacesItsEntryAndAnUnknownIdChangesNothing) {
    W w;
    auto a = std::make_shared<Zel::Task::Model::TaskInfo>(3);
    auto b = std::make_shared<Zel::Task::Model::TaskInfo>(5);
    // The list is assigned directly, without going through an update, so the handler added below
    // sees just the two updates.
    w.war->JifenRewardList = {a, b};
    std::vector<uint32_t> fired;
    w.war->updateRewardStatusHandler.Add(&fired, [&fired](const auto& t) { fired.push_back(t->uiId); });
    auto fresh = std::make_shared<Zel::Task::Model::TaskInfo>(5);
    fresh->curCount = 7;
    w.war->UpdateRewardStatus(fresh);
    // The pointers are compared: the entry becomes the very object passed in, and b is no longer
    // in the list. Whoever kept b would not see the new count.
    EXPECT_EQ(w.war->JifenRewardList[1], fresh);
    // Id 77 is not listed. It is neither appended nor announced, so the handler has seen quest 5
    // alone.
    w.war->UpdateRewardStatus(std::make_shared<Zel::Task::Model::TaskInfo>(77));
    EXPECT_EQ(w.war->JifenRewardList.size(), 2u);
    EXPECT_EQ(fired, (std::vector<uint32_t>{5}));
}

TEST(ServerWarModel, TheRankTableByKindByRankRangeAndAfterClear) {
    W w;
    // The nine rows are six for the score stage and three for the championship across all servers;
    // the personal kind has none and gives an empty list.
    EXPECT_EQ(ServerWarRankData::GetServerWarRankDataList().size(), 9u);
    EXPECT_EQ(ServerWarRankData::GetServerWarRankData(EServerWarRankType::Jifen).size(), 6u);
    EXPECT_TRUE(ServerWarRankData::GetServerWarRankData(EServerWarRankType::ZhengbaPersonal).empty());
    struct Case {
        uint32_t rank, rowId;
    };
    // The rows cover ranks 1, 2 to 3 and 4 to 10. Rank 3 still finds row 8, rank 11 lies past the
    // last range and rank 0 before the first; both give a null row, written here as id 0.
    for (const Case& c :
         {Case{1, 7}, Case{2, 8}, Case{3, 8}, Case{4, 9}, Case{10, 9}, Case{11, 0}, Case{0, 0}}) {
        auto row =
            ServerWarRankData::GetServerWarRankDataByRank(EServerWarRankType::ZhengbaAllServer, c.rank);
        EXPECT_EQ(row ? row->id : 0u, c.rowId) << "rank " << c.rank;
    }
    ASSERT_EQ(ServerWarRankData::GetServerWarRankDataList()[6]->rewards.size(), 1u);
    EXPECT_EQ(ServerWarRankData::GetServerWarRankDataList()[6]->rewards[0].count, 50u);
    // Replacing the table's text does not touch the rows already parsed. Clear drops them, and the
    // next read parses the new text: one row of type 2, the personal championship, whose prize 0
    // yields an empty reward list.
    w.memory->Put("config/serverwarrank", "id,rank,type,onlineprize\n1,1,2,0\n");
    EXPECT_EQ(ServerWarRankData::GetServerWarRankDataList().size(), 9u) << "cached until cleared";
    ServerWarRankData::Clear();
    ASSERT_EQ(ServerWarRankData::GetServerWarRankDataList().size(), 1u);
    EXPECT_TRUE(ServerWarRankData::GetServerWarRankDataList()[0]->rewards.empty());
    EXPECT_EQ(ServerWarRankData::GetServerWarRankData(EServerWarRankType::ZhengbaPersonal).size(), 1u);
}

}  // namespace
