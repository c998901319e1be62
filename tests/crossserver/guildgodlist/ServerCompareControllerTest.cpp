// The guild god lists' state: the information tab's button asks for it, the reply stores my score and opens
// the god-list screen (or asks for the last ranking first), a refusal changes nothing, and the guild's own
// record carries the guild's score.
#include <gtest/gtest.h>

#include "crossserver/serverguild/ServerGuildInfoView.h"
#include "crossserver/serverguild/ServerGuildView.h"
#include "engine/device/Device.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;
using C = ServerCompareController;

// The cross-server calendar opened so that now (noon) is day `day`, whatever the device's zone.
void CalendarDay(CrossServerWorld& w, int64_t day) {
    const int64_t open = static_cast<int64_t>(CrossServerWorld::Noon) - 12 * 3600 - (day - 1) * 86400;
    w.Settings().serverCompareOpenDateTime =
        static_cast<std::time_t>(open + Engine::Device::Get().timeZoneOffset());
}

P::Lobby2Client_CGGodRankInfo_Ret State(uint32_t ret, std::vector<uint32_t> values, bool rankGot = false) {
    P::Lobby2Client_CGGodRankInfo_Ret s;
    s.set_ret(ret);
    for (uint32_t v : values) s.add_value(v);
    s.add_got_reward_task_id(7);
    s.set_rank_got(rankGot);
    return s;
}

TEST(ServerCompareController, TheGodListButtonAsksForMyStateWhoseReplyOpensTheGodListScreen) {
    CrossServerWorld w;
    CalendarDay(w, 2);  // no reward window is open
    w.InGuild(3, {CrossServerWorld::GuildMember(CrossServerWorld::Me, 3)});
    w.ui->Open(Zel::ServerGuild::View::ServerGuildView::PrefabPath);
    w.Step();
    auto* info = w.ui->Get<Zel::ServerGuild::View::ServerGuildView>(
                         Zel::ServerGuild::View::ServerGuildView::PrefabPath)
                     ->sgiv.get();
    ASSERT_TRUE(info);
    info->ClickGlodRankBtn();
    EXPECT_EQ(w.Sent<P::Client2Lobby_CGGodRankInfo_Req>().size(), 1u);

    w.Deliver(P::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET, State(19384038, {1, 2}));
    EXPECT_EQ(w.FlyTexts().back(), w.Word(19384038));
    EXPECT_TRUE(w.compare->lobbyGodRankInfo.Values().empty()) << "a refusal stores nothing";
    EXPECT_FALSE(w.ui->IsOpening(C::GodsListViewPath));

    std::vector<uint32_t> values(13, 0);
    values[12] = 340;
    w.Deliver(P::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET, State(0, values, true));
    EXPECT_EQ(w.compare->myScore, 340u);
    EXPECT_TRUE(w.compare->lobbyGodRankInfo.RankGot());
    EXPECT_EQ(w.compare->lobbyGodRankInfo.GotRewardTaskId(), std::vector<uint32_t>{7});
    EXPECT_TRUE(w.ui->IsOpening(C::GodsListViewPath));
    EXPECT_TRUE(w.Sent<P::Client2Lobby_GetLastCGGodRank_Req>().empty());

    // While the screen is open a new state only refreshes the model.
    values[12] = 5;
    w.Deliver(P::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET, State(0, values));
    EXPECT_EQ(w.compare->myScore, 5u);
    EXPECT_TRUE(w.Sent<P::Client2Lobby_GetLastCGGodRank_Req>().empty());
}

TEST(ServerCompareController, AStateWithALastCompetitionAsksForItsRankingInsteadOfOpening) {
    CrossServerWorld w;
    CalendarDay(w, 21);  // Q's rewards: the first day of loop 1
    w.Deliver(P::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET, State(0, {1}));
    ASSERT_TRUE(w.compare->LastCompare);
    auto asked = w.Sent<P::Client2Lobby_GetLastCGGodRank_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->compare_id(), 2u);
    EXPECT_FALSE(w.ui->IsOpening(C::GodsListViewPath));
    EXPECT_EQ(w.compare->myScore, 0u) << "a state shorter than the score's place scores nothing";
    // The ranking, asked for the god lists and not for the auction, is kept and opens the screen.
    P::Lobby2Client_GetLastCGGodRank_Ret ranking;
    ranking.set_ret(0);
    auto* first = ranking.add_info();
    first->set_guild_name("top");
    first->set_photo(1);
    first->set_title("T");
    first->set_rank(1);
    first->set_value(900);
    ranking.set_my_rank(4);
    ranking.set_my_value(120);
    w.Deliver(P::LOBBY2CLIENT_GET_LAST_CG_GOD_RANK_RET, ranking);
    EXPECT_EQ(w.compare->ServerLastGodRankInfo().MyRank, 4u);
    EXPECT_EQ(w.compare->ServerLastGodRankInfo().MyValue, 120u);
    ASSERT_EQ(w.compare->ServerLastGodRankInfo().ClientRankList.size(), 1u);
    EXPECT_EQ(w.compare->ServerLastGodRankInfo().ClientRankList[0].guild_name(), "top");
    EXPECT_TRUE(w.ui->IsOpening(C::GodsListViewPath));
    EXPECT_FALSE(w.ui->IsOpening(ServerGuildAuctionProxy::ChooseViewPath)) << "no auction waits for it";
}

TEST(ServerCompareController, MyGuildsRecordCarriesTheGuildsGodListScore) {
    CrossServerWorld w;
    auto info = CrossServerWorld::GuildInfo(77);
    info.set_godrankscore(9000);
    w.guild->SetMyServerGuildInfo(info, 1);
    EXPECT_EQ(w.compare->groupScore, 9000u);
}

}  // namespace
