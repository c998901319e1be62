// The team war's rankings: the leaderboard arrives with the full reply, an empty one shows only its notice on
// the first tab, every tab is rebuilt when chosen, rewards by place and titles from the most wins down.
#include <gtest/gtest.h>

#include "crossserver/teamwar/ServerTeamWarRankingView.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;
using Zel::ServerTeamWar::View::ServerTeamWarRankingView;

ServerTeamWarRankingView* Board(CrossServerWorld& w, std::vector<P::ClientServerTeamPlayer> players) {
    P::LOBBY2CLIENT_ServerTeamGetHonorRank_Ret ret;
    ret.set_ret(0);
    ret.set_onlymine(false);
    for (auto& p : players) *ret.add_item() = p;
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMGETHONORRANK_RET, ret);
    w.Step();
    return w.ui->Get<ServerTeamWarRankingView>(ServerTeamWarRankingView::PrefabPath);
}

TEST(ServerTeamWarRankingView, AnEmptyLeaderboardShowsItsNoticeOnlyOnTheFirstTab) {
    CrossServerWorld w;
    ServerTeamWarRankingView* view = Board(w, {});
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->NoRankingShown());
    EXPECT_TRUE(view->Rows().empty());
    view->CreateItems(1);
    EXPECT_FALSE(view->NoRankingShown());
    const std::string place =
        GameBase::Language::Language::GetLanguageById(ServerTeamWarRankingView::WordPlace, 3u);
    ASSERT_EQ(view->Rows().size(), 3u);
    EXPECT_EQ(view->Rows()[0], "2") << "place 1 shows its picture, not its number";
    EXPECT_EQ(view->Rows()[2], "1") << "rewards by place: the third's one reward";
    view->CreateItems(2);
    EXPECT_FALSE(view->NoRankingShown());
    ASSERT_EQ(view->Rows().size(), 3u);
    EXPECT_EQ(view->Rows()[0],
              w.Word(14836003) + "|" + GameBase::Language::Language::GetLanguageById(14835012, 30u));
    view->CreateItems(2);
    EXPECT_EQ(view->Rows().size(), 3u) << "rebuilt, not added to";
}

TEST(ServerTeamWarRankingView, LeaderboardRowsNamePlayersPlacesAndHonour) {
    CrossServerWorld w;
    auto p = CrossServerWorld::Member(5, 1);
    p.set_honor(300);
    p.set_honor_rank(4);
    ServerTeamWarRankingView* view = Board(w, {p});
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->NoRankingShown());
    ASSERT_EQ(view->Rows().size(), 1u);
    EXPECT_EQ(view->Rows()[0], "p5|" + GameBase::Language::Language::GetLanguageById(14835013, 4u) + "|" +
                                   GameBase::Language::Language::GetLanguageById(14835011, 300u));
}

}  // namespace
