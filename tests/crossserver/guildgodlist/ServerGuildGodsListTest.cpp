// The cross-server guild's god lists: their calendar from the cross-server opening (and its auction
// windows), my and my guild's scores, the recent joiners who do not count, and the guild screens.
#include <gtest/gtest.h>

#include <ctime>

#include "crossserver/godslist/GodsListParts.h"
#include "crossserver/guildgodlist/RankTemplate3.h"
#include "crossserver/guildgodlist/ServerCompareRankData.h"
#include "crossserver/guildgodlist/ServerGuildGodsListRankView.h"
#include "crossserver/guildgodlist/ServerGuildGodsListRewardView.h"
#include "crossserver/guildgodlist/ServerGuildGodsListView.h"
#include "engine/device/Device.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/crossserver/CrossServerWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace CrossServerTest;
using Zel::ServerGuildGodList::Model::ServerCompareData;
using Zel::ServerGuildGodList::View::ServerGuildGodsListRankView;
using Zel::ServerGuildGodList::View::ServerGuildGodsListRewardView;
using Zel::ServerGuildGodList::View::ServerGuildGodsListView;
constexpr int64_t Day = 86400;

std::string Label(Engine::SceneObject* o) {
    auto* l = o ? o->GetComponent<Engine::UILabel>() : nullptr;
    return l ? l->text() : std::string("<none>");
}

// The device's time zone for a scope.
struct DeviceZone {
    int32_t previous;
    explicit DeviceZone(int32_t secondsEast) : previous(Engine::Device::Get().timeZoneOffset()) {
        Engine::Device::Get().timeZoneOffset(secondsEast);
    }
    ~DeviceZone() { Engine::Device::Get().timeZoneOffset(previous); }
};

// The calendar's P and Q ranked rows and a task row (days 1-20, stars) with three tasks; the cross-server
// calendar opened so that now (noon) is day `day`, in a server zone of `zone` hours, on a device in UTC.
struct GuildListWorld : CrossServerWorld {
    DeviceZone device{0};
    int64_t open = 0;
    explicit GuildListWorld(int64_t day = 2, int32_t zone = 0) {
        memory->Put("config/servercompare",
                    "CompareId,Name,Type,HaveRank,TimeBegin,TimeEnd,RwdTimeBegin,RwdTimeEnd,AucTimeBegin,"
                    "AucTimeEnd,RankID,Describe,loopDays,RankType\n"
                    "1,19384001,2,1,1,3,4,4,4,5,1,19100963,20,1\n"
                    "2,19384001,2,1,4,20,21,21,21,22,2,19100964,20,2\n"
                    "3,19100973,1,1,1,20,0,0,0,0,1,0,20,7\n");
        memory->Put("config/servercomparetask",
                    "Id,CompareId,GroupId,TitleText,DescribeText,TargetX,Points,Award\n"
                    "401,3,1,19100968,19100965,10,50,2:5001:1\n"
                    "402,3,1,19100968,19100965,30,100,\n"
                    "403,3,1,19100968,19100965,60,200,\n");
        memory->Put("config/servercomparerank",
                    "Id,RankID,RankIndex,Awards\n1,1,1,1:104:100\n2,1,3,\n3,1,10,\n");
        Zel::Game::ConfigCacheRegistry::ClearAll();
        game->playerInfo()->serverTimezoneDValue = zone;
        open = static_cast<int64_t>(Noon) - 12 * 3600 - (day - 1) * Day;
        // The configured date is read at midnight; the zone hours come on top.
        Settings().serverCompareOpenDateTime = static_cast<std::time_t>(open - int64_t{zone} * 3600);
    }
    P::Lobby2Client_CGGodRankInfo_Ret State(uint32_t stars, uint32_t score = 0, bool rankGot = false) {
        P::Lobby2Client_CGGodRankInfo_Ret s;
        s.set_ret(0);
        std::vector<uint32_t> values(13, 0);
        values[7] = stars;
        values[12] = score;
        for (uint32_t v : values) s.add_value(v);
        s.set_rank_got(rankGot);
        return s;
    }
    // I joined the guild `joinedAfter` seconds after calendar day `day` began.
    void Joined(int64_t day, int64_t joinedAfter) {
        InGuild(1, {GuildMember(Me, 1, 30, 1000, 0,
                                static_cast<uint32_t>(open + (day - 1) * Day + joinedAfter))});
    }
};

TEST(ServerGuildGodList, TheScheduleCountsFromTheCrossServerOpeningWithItsZone) {
    struct Case {
        int64_t day;
        int32_t zone;
        uint32_t running, last, first;
    };
    const Case cases[] = {{2, 0, 1, 0, 3}, {4, 8, 2, 1, 3}, {21, 0, 1, 2, 3}, {22, 8, 1, 0, 3}};
    for (const Case& c : cases) {
        GuildListWorld w(c.day, c.zone);
        w.compare->CreateGodRankinfoDic();
        EXPECT_EQ(w.compare->nowDay, c.day);
        auto id = [](const ServerCompareData::Ptr& r) { return r ? r->compareId : 0u; };
        EXPECT_EQ(id(w.compare->ThisCompare), c.running) << c.day;
        EXPECT_EQ(id(w.compare->LastCompare), c.last) << c.day;
        EXPECT_EQ(id(w.compare->FirstCompare), c.first) << c.day;
    }
}

TEST(ServerGuildGodList, PastTheFirstLoopTheAuctionsFollowOnlyTwentyDayRows) {
    GuildListWorld w;
    // A ranked row repeating every 7 days runs again in loop 1 (days 8 to 10) in the schedule, but the
    // auctions past the first loop follow only rows of loop length 20.
    w.memory->Put(
        "config/servercompare",
        "CompareId,Type,TimeBegin,TimeEnd,RwdTimeBegin,RwdTimeEnd,AucTimeBegin,AucTimeEnd,loopDays\n"
        "1,2,1,3,4,4,4,5,7\n");
    ServerCompareData::Clear();
    auto id = [](const ServerCompareData::Ptr& r) { return r ? r->compareId : 0u; };
    EXPECT_EQ(id(ServerCompareData::GetAuctionCompareData(2).nowCompareData), 1u);
    const auto nine = ServerCompareData::GetAuctionCompareData(9);
    EXPECT_EQ(nine.loopNum, 1u);
    EXPECT_FALSE(nine.nowCompareData);
    EXPECT_FALSE(ServerCompareData::GetAuctionCompareData(11).guildAuctionData);
    EXPECT_EQ(id(ServerCompareData::GetCompareDataListByTime(8 * Day + 10).ThisCompare), 1u);
    const auto eleven = ServerCompareData::GetAuctionCompareData(11);
    EXPECT_EQ(eleven.loopNum, 2u);
    // Without any loop length the lookup past the first loop finds nothing and says why.
    w.memory->Put(
        "config/servercompare",
        "CompareId,Type,TimeBegin,TimeEnd,RwdTimeBegin,RwdTimeEnd,AucTimeBegin,AucTimeEnd,loopDays\n"
        "1,2,1,3,4,4,4,5,0\n");
    ServerCompareData::Clear();
    EXPECT_FALSE(ServerCompareData::GetAuctionCompareData(9).nowCompareData);
    EXPECT_FALSE(ServerCompareData::GetCompareDataListByTime(9 * Day).ThisCompare);
}

TEST(ServerGuildGodList, TheCalendarDayAcrossTheOpeningInstantAndUnderAnotherDeviceZone) {
    GuildListWorld w(1, 8);
    const int64_t open = ServerGuildAuctionProxy::GetAuctionOpenTime();
    EXPECT_EQ(open, w.open);
    struct Case {
        int64_t offset, day;
    };
    for (const Case& c : {Case{-Day - 1, 0}, Case{-10, 1}, Case{0, 1}, Case{Day - 1, 1}, Case{Day, 2}})
        EXPECT_EQ(ServerGuildAuctionProxy::DayNumber(open + c.offset, open), c.day) << c.offset;
    {
        DeviceZone east(2 * 3600);
        EXPECT_EQ(ServerGuildAuctionProxy::GetAuctionOpenTime(), w.open - 2 * 3600);
        EXPECT_EQ(ServerGuildAuctionProxy::CompetitionDayStart(3), w.open - 2 * 3600 + 2 * Day);
    }
}

TEST(ServerGuildGodList, TheCompetitionsStartLeavesOutTheServerZone) {
    constexpr int64_t Zone = 8 * 3600;
    struct Case {
        const char* name;
        int64_t joinedAfter;  // after the start of calendar day 1, where the running competition P begins
        bool recent;
    };
    // The start is the configured midnight, eight hours before the calendar's day 1 begins.
    const Case cases[] = {{"before the midnight", -Zone - 1, false},
                          {"at the midnight", -Zone, true},
                          {"an hour before day 1", -3600, true},
                          {"at day 1", 0, true}};
    for (const Case& c : cases) {
        GuildListWorld w(2, 8);
        w.Joined(1, c.joinedAfter);
        w.Deliver(P::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET, w.State(5));
        EXPECT_EQ(w.compare->IsRecentlyJoined, c.recent) << c.name;
        EXPECT_EQ(*w.compare->GetThisServerCompareRankTime(), w.open - Zone) << c.name;
    }
}

TEST(ServerGuildGodList, ARecentJoinerSeesNoScoresAndIsUnrankedAndAClaimRaisesBothScoresOfOthers) {
    for (bool recent : {false, true}) {
        GuildListWorld w(2);
        w.Joined(1, recent ? 10 : -10);
        w.Deliver(P::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET, w.State(35, 200));
        w.Step();
        auto* view = w.ui->Get<ServerGuildGodsListView>(ServerGuildGodsListView::PATH);
        ASSERT_TRUE(view) << recent;
        EXPECT_EQ(w.compare->IsRecentlyJoined, recent);
        EXPECT_EQ(view->labelRenctlyJoinedTip->activeSelf(), recent);
        EXPECT_EQ(Label(view->labelMyScore.get()), "200");
        auto rows = view->Rows();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0]->labScore->GetComponent<Engine::UILabel>()->text(), recent ? "" : "50") << recent;
        w.compare->groupScore = 1000;
        P::Lobby2Client_GetCGGodRankTaskReward_Ret ok;
        ok.set_ret(0);
        ok.set_task_id(401);
        ok.set_score(50);
        rows[0]->GetTaskRewardHandler();
        w.Deliver(P::LOBBY2CLIENT_GET_CG_GOD_RANK_TASK_REWARD_RET, ok);
        EXPECT_EQ(w.compare->myScore, recent ? 200u : 250u);
        EXPECT_EQ(w.compare->groupScore, recent ? 1000u : 1050u);
        EXPECT_EQ(Label(view->labelGroupScore.get()), recent ? "1000" : "1050");
        // The running ranking's reward view shows a recent joiner unranked.
        P::Lobby2Client_GetCGGodRank_Ret ranking;
        ranking.set_ret(0);
        ranking.set_my_rank(2);
        ranking.set_my_value(800);
        w.Deliver(P::LOBBY2CLIENT_GET_CG_GODRANK_RET, ranking);
        auto* reward = w.ui->Get<ServerGuildGodsListRewardView>(ServerGuildGodsListRewardView::PATH);
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->inRank, !recent);
        EXPECT_EQ(w.compare->groupScore, 800u) << "the ranking's own value";
    }
}

TEST(ServerGuildGodList, FourDayPeriodsAndTheRankRewardReminder) {
    GuildListWorld w;
    for (auto [day, period] : {std::pair{1, 1u}, {4, 1u}, {5, 2u}, {8, 2u}, {9, 3u}}) {
        w.compare->nowDay = day;
        EXPECT_EQ(w.compare->timeTh(), period) << day;
    }
    w.compare->LastCompare = ServerCompareData::GetCompareData(1);
    w.compare->serverLastGodRankInfo.MyRank = 0;
    w.compare->IsShowRankReminder = true;
    w.compare->FreshRankRewardReminder();
    EXPECT_FALSE(w.compare->IsShowRankReminder) << "unranked";
    w.compare->serverLastGodRankInfo.MyRank = 2;
    w.compare->FreshRankRewardReminder();
    EXPECT_TRUE(w.compare->IsShowRankReminder);
    w.compare->IsRecentlyJoinedForLast = true;
    w.compare->FreshRankRewardReminder();
    EXPECT_FALSE(w.compare->IsShowRankReminder);
}

TEST(ServerGuildGodList, RankingsShowPlayersWithTheGuildScoreLineOrGuildsWithMedals) {
    GuildListWorld w(2);
    w.Joined(1, -10);
    w.Deliver(P::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET, w.State(5, 70));
    P::Lobby2Client_GetCenterRank_Ret players;
    players.set_ret(0);
    players.set_type(P::ECenterRankType_CGPlayerScore);
    players.set_my_rank(1);
    players.set_cg_score(4321);
    auto* e = players.add_rank_list();
    e->set_guild_name("g");
    auto* r = e->mutable_rank_info();
    r->set_type(P::ECenterRankType_CGPlayerScore);
    r->set_charid(5);
    r->set_value(70);
    r->set_charname("Ann");
    r->set_servername("s1");
    r->set_rank(1);
    w.Deliver(P::LOBBY2CLIENT_GET_CENTER_RANK_RET, players);
    auto* view = w.ui->Get<ServerGuildGodsListRankView>(ServerGuildGodsListRankView::PATH);
    ASSERT_TRUE(view);
    EXPECT_EQ(w.compare->groupScore, 4321u);
    EXPECT_TRUE(view->GuildScoreObj->activeSelf());
    EXPECT_EQ(Label(view->GuildScore.get()), w.Word(19383059) + "4321");
    ASSERT_EQ(Zel::GodList::View::Parts::Children(view->m_Grid).size(), 1u);
    EXPECT_EQ(Label(Zel::GodList::View::Parts::Children(view->m_Grid)[0]->Find("name")), "Ann.s1");
    // The competition's players' ranking hides the line.
    players.set_type(P::ECenterRankType_CGGodStarGot);
    w.Deliver(P::LOBBY2CLIENT_GET_CENTER_RANK_RET, players);
    EXPECT_FALSE(view->GuildScoreObj->activeSelf());
    // The guilds' ranking.
    Zel::ServerGuildGodList::Model::ServerRewardGodRankInfo guilds;
    for (uint32_t rank : {2u, 4u}) {
        P::CGGodRank g;
        g.set_guild_name("g" + std::to_string(rank));
        g.set_photo(3);
        g.set_title("T");
        g.set_rank(rank);
        g.set_value(100);
        guilds.ClientRankList.push_back(g);
    }
    view->CreateUIToggle(guilds, 0);
    const auto rows = Zel::GodList::View::Parts::Children(view->Guild_Grid);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Find("medal")->GetComponent<Engine::UISprite>()->spriteName(), "paihangbang_no2_icon");
    EXPECT_TRUE(rows[0]->Find("effect2")->activeSelf());
    EXPECT_FALSE(rows[1]->Find("medal")->activeSelf());
    EXPECT_EQ(Label(rows[1]->Find("rank")), GameBase::Language::Language::GetLanguageById(14200050, 4u));
    EXPECT_EQ(rows[1]->Find("flag")->GetComponent<Engine::UISprite>()->spriteName(), "flag_serverguild_3");
}

// The running ranking's reward view closes at the first negative second before its rewards open (the server's
// twin waits longer); a joiner recent only before the previous competition is unranked in that one's view
// alone.
TEST(ServerGuildGodList, TheRunningRewardViewClosesAtItsFirstNegativeSecondAndTheLastOneCountsItsOwnJoiners) {
    GuildListWorld w(2);
    w.Joined(1, -10);
    w.Deliver(P::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET, w.State(5));
    ASSERT_TRUE(w.compare->ThisCompare);
    w.compare->IsRecentlyJoined = false;
    w.compare->IsRecentlyJoinedForLast = true;
    Zel::ServerGuildGodList::Model::ServerRewardGodRankInfo ranking;
    ranking.MyRank = 3;
    for (bool last : {false, true}) {
        auto* reward = w.ui->Open<ServerGuildGodsListRewardView>(ServerGuildGodsListRewardView::PATH);
        ASSERT_TRUE(reward) << last;
        reward->SetInfo(w.compare->ThisCompare, ranking, last);
        EXPECT_EQ(reward->inRank, !last) << last;
        EXPECT_EQ(Label(reward->LabelMyrank.get()),
                  GameBase::Language::Language::GetLanguageById(14810136, last ? w.Word(13340008) : "3"))
            << last;
        EXPECT_EQ(reward->labelRewardBegin->activeSelf(), !last) << last;
        EXPECT_EQ(reward->labelRewardEnd->activeSelf(), last) << last;
        w.ui->Close(ServerGuildGodsListRewardView::PATH);
        w.Step(1.0, 3);
    }
    // Compare 1's rewards open on day 4: open + 3 days.
    const int64_t opens = w.open + 3 * Day;
    auto* reward = w.ui->Open<ServerGuildGodsListRewardView>(ServerGuildGodsListRewardView::PATH);
    ASSERT_TRUE(reward);
    reward->SetInfo(w.compare->ThisCompare, ranking, false);
    // The server clock runs with the frames: each tick is driven right after the clock is set.
    w.game->SetServerTime(static_cast<uint32_t>(opens));
    reward->RefreshRemainTime();
    w.Step();
    ASSERT_TRUE(w.ui->IsOpening(ServerGuildGodsListRewardView::PATH)) << "no second is negative yet";
    EXPECT_EQ(Label(reward->labelRewardBegin.get()),
              GameBase::Language::Language::GetLanguageById(19384053, Zel::GodList::View::Parts::Span(0)));
    w.game->SetServerTime(static_cast<uint32_t>(opens + 1));
    reward->RefreshRemainTime();
    w.Step(1.0, 5);
    EXPECT_FALSE(w.ui->IsOpening(ServerGuildGodsListRewardView::PATH));
}

// When the day's task competition ends while a previous ranking is held, the screen asks for that ranking
// only to refresh the red points, closes, and its reply does not open the screen again.
TEST(ServerGuildGodList, TheEndOfTheDaysCompetitionClosesTheScreenForGood) {
    GuildListWorld w(21);  // compare 2's rewards: the first day of loop 1
    w.Joined(1, -10);
    w.Deliver(P::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET, w.State(5));
    ASSERT_TRUE(w.compare->LastCompare);
    P::Lobby2Client_GetLastCGGodRank_Ret ranking;
    ranking.set_ret(0);
    ranking.set_my_rank(2);
    w.Deliver(P::LOBBY2CLIENT_GET_LAST_CG_GOD_RANK_RET, ranking);
    w.Step();
    auto* view = w.ui->Get<ServerGuildGodsListView>(ServerGuildGodsListView::PATH);
    ASSERT_TRUE(view);
    ASSERT_TRUE(w.compare->FirstCompare);
    w.ClearSent();
    const int64_t ends = w.open + (int64_t{w.compare->FirstCompare->timeEnd} + w.compare->LoopTime()) * Day;
    // One tick at -2 s: the previous window, long over by then, would otherwise be dropped first.
    w.game->SetServerTime(static_cast<uint32_t>(ends + 2));
    view->RefreshRemainTime();
    const auto asked = w.Sent<P::Client2Lobby_GetLastCGGodRank_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->compare_id(), w.compare->LastCompare->compareId);
    EXPECT_TRUE(w.compare->IsOnlyForCheckReminder);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(ServerGuildGodsListView::PATH));
    w.Deliver(P::LOBBY2CLIENT_GET_LAST_CG_GOD_RANK_RET, ranking);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(ServerGuildGodsListView::PATH));
    EXPECT_FALSE(w.compare->IsOnlyForCheckReminder);
}

// The state's rank_got marks the previous ranking's reward received only while there is a previous ranking.
TEST(ServerGuildGodList, RankGotCountsOnlyWithAPreviousRanking) {
    struct Case {
        int64_t day;
        bool rankGot, got;
    };
    // Day 2 holds no previous ranking; day 21 holds compare 2's.
    for (const Case& c : {Case{2, true, false}, Case{21, false, false}, Case{21, true, true}}) {
        GuildListWorld w(c.day);
        w.Joined(1, -10);
        w.Deliver(P::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET, w.State(5, 0, c.rankGot));
        EXPECT_EQ(static_cast<bool>(w.compare->LastCompare), c.day == 21) << c.day << c.rankGot;
        EXPECT_EQ(w.compare->isGotLastRankReward, c.got) << c.day << c.rankGot;
    }
}

// Each god-list quantity 2-12 has its cross-server ranking at +7; any other has none.
TEST(ServerGuildGodList, EachQuantityMapsToItsCrossServerRanking) {
    using Zel::ServerGuildGodList::Model::ServerCompareProxy;
    const std::pair<uint32_t, int32_t> cases[] = {{0, P::ECenterRankType_None},
                                                  {1, P::ECenterRankType_None},
                                                  {2, P::ECenterRankType_CGGodDiamonCost},
                                                  {7, P::ECenterRankType_CGGodStarGot},
                                                  {11, P::ECenterRankType_CGScore},
                                                  {12, P::ECenterRankType_CGPlayerScore},
                                                  {13, P::ECenterRankType_None}};
    for (auto [quantity, ranking] : cases)
        EXPECT_EQ(ServerCompareProxy::ChangeGodRankType(quantity), ranking) << quantity;
}

// A player missing from the member list keeps the flag as it was, and the log says why.
TEST(ServerGuildGodList, APlayerMissingFromTheMembersKeepsTheJoinFlag) {
    GuildListWorld w(2);
    w.InGuild(1, {CrossServerWorld::GuildMember(CrossServerWorld::Me + 1, 1, 30, 1000, 0, 0)});
    w.Deliver(P::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET, w.State(5));
    ASSERT_TRUE(w.compare->ThisCompare);
    w.compare->IsRecentlyJoined = true;
    ZelTest::LogCapture logs;
    w.compare->CheckIsRecentlyJoined();
    EXPECT_TRUE(w.compare->IsRecentlyJoined);
    EXPECT_TRUE(logs.Contains("char is not in memberInfoList"));
}

TEST(ServerGuildGodList, BeingRemovedFromTheGuildClosesItsGodListScreens) {
    GuildListWorld w(2);
    w.Joined(1, -10);
    w.Deliver(P::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET, w.State(5));
    w.Step();
    ASSERT_TRUE(w.ui->IsOpening(ServerGuildGodsListView::PATH));
    w.guild->beRemovedDelegate.Invoke();
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(ServerGuildGodsListView::PATH));
}

}  // namespace
