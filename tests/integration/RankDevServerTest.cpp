// The dev server's leaderboards and dragon search: rankings with the account among its players, the
// per-hero ranking, and the searches, events and bosses of the dragon search.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/RankFeature.h"
#include "devserver/features/SearchDragonFeature.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::RankFeature;
using Zel::DevServer::SearchDragonFeature;

// Both features answer for one account and their replies gather in one collector, from which the
// helpers read the latest of a kind. Each test builds its own, so moves, events and purchases
// start afresh.
struct Server {
    RankFeature rank;
    SearchDragonFeature search;
    Zel::DevServer::DevAccount account;
    ZelTest::FeatureReplies replies;
    Server() {
        // Level and power put Bea and Cid in opposite orders: Cid leads by level with 40 to 20,
        // Bea by power with 900 to 100. A ranking by the wrong measure therefore shows up in the
        // order of names.
        rank.Configure(nlohmann::json::parse(R"({"rank": {
            "players": [{"charId": 2001, "name": "Bea", "level": 20, "power": 900, "unchartedStars": 7,
                         "heroes": [[102, 20, 4]]},
                        {"charId": 2002, "name": "Cid", "level": 40, "power": 100, "unchartedStars": 12,
                         "heroes": [[102, 35, 2]]}],
            "guilds": [{"name": "Low", "leader": "Bea", "level": 1}, {"name": "High", "leader": "Cid", "level": 5}]}})"));
        // There are two chapters of one step each, to be filled to 20 and 30. A search adds 10, so
        // two searches fill the first. The event list makes the first search plain and gives the
        // second event 2, which brings a rival.
        search.Configure(nlohmann::json::parse(R"({"searchDragon": {
            "chapters": [[20], [30]], "events": [0, 2], "gain": 10, "moves": 3,
            "eventTypes": {"2": 2}, "rewards": [[5001, 1]]}})"));
        account.accountId = 1;
        account.character.name = "Ann";
        account.character.level = 30;
        // The levels 25 and 10 add up to the 35 behind the power of 3500 expected below, which is
        // 100 a level.
        account.character.heroes = {{102, 25, 3}, {101, 10, 1}};
    }
    // The checks are EXPECT because a gtest ASSERT cannot be used in a function that returns a
    // value. Without a reply the caller gets an empty list, and its own size check then fails.
    P::ClientRankList Ranking(P::ERankType type) {
        P::CLIENT2LOBBY_GetRankData_Req req;
        req.set_type(type);
        EXPECT_TRUE(replies.AskFeature(rank, account, P::CLIENT2LOBBY_GETRANKDATA_REQ, req));
        auto ret = replies.Last<P::LOBBY2CLIENT_GetRankData_Ret>(P::LOBBY2CLIENT_GETRANKDATA_RET);
        EXPECT_TRUE(ret);
        return ret ? ret->info() : P::ClientRankList();
    }
    // A refused search is answered with the same message, so callers tell the outcome by ret.
    P::LOBBY2CLIENT_SearchTombGo_Ret Go(uint32_t chapter) {
        P::CLIENT2LOBBY_SearchTombGo_Req req;
        req.set_tomb_id(chapter);
        replies.AskFeature(search, account, P::CLIENT2LOBBY_SEARCHTOMBGO_REQ, req);
        return *replies.Last<P::LOBBY2CLIENT_SearchTombGo_Ret>(P::LOBBY2CLIENT_SEARCHTOMBGO_RET);
    }
    // One request closes both a pending event and a step's boss battle; the boss flag decides
    // which. A win is assumed unless the caller says otherwise.
    P::LOBBY2CLIENT_SearchTombEventDone_Ret Done(uint32_t chapter, bool boss, bool win = true) {
        P::CLIENT2LOBBY_SearchTombEventDone_Req req;
        req.set_choose(1);
        req.set_iswin(win);
        req.set_tomb_id(chapter);
        req.set_isboss(boss);
        replies.AskFeature(search, account, P::CLIENT2LOBBY_SEARCHTOMBEVENTDONE_REQ, req);
        return *replies.Last<P::LOBBY2CLIENT_SearchTombEventDone_Ret>(
            P::LOBBY2CLIENT_SEARCHTOMBEVENTDONE_RET);
    }
};

TEST(RankDevServer, EachKindRanksTheAccountAmongThePlayersByItsMeasure) {
    Server s;
    const P::ClientRankList level = s.Ranking(P::ERankType_PlayerLevel);
    // Sorted by level the three are Cid 40, Ann 30 and Bea 20, so the account is second; ranks
    // count from 1 while items count from 0.
    ASSERT_EQ(level.items_size(), 3);
    EXPECT_EQ(level.items(0).playername(), "Cid");
    EXPECT_EQ(level.items(1).playername(), "Ann");
    EXPECT_EQ(level.myrank(), 2u);
    EXPECT_EQ(level.myvalue(), 30u);
    const P::ClientRankList power = s.Ranking(P::ERankType_AllHeroEffect);
    EXPECT_EQ(power.items(0).playername(), "Ann") << "3500 from the account's hero levels";
    EXPECT_EQ(power.myrank(), 1u);
    const P::ClientRankList guilds = s.Ranking(P::ERankType_Guild);
    ASSERT_EQ(guilds.items_size(), 2);
    EXPECT_EQ(guilds.items(0).playerguild(), "High");
    // This kind is measured by the unchartedStars of the data: 12 for Cid, 7 for Bea and none for
    // Ann, who is still listed, in last place.
    const P::ClientRankList stars = s.Ranking(P::ERankType_SecretHoleStar);
    ASSERT_EQ(stars.items_size(), 3) << "the uncharted star ranking lists the players and the account";
    EXPECT_EQ(stars.items(0).playername(), "Cid");
    EXPECT_EQ(stars.items(0).value(), 12u);
    EXPECT_EQ(stars.items(1).playername(), "Bea");
    EXPECT_EQ(stars.myrank(), 3u) << "the account has no uncharted stars of its own here";
    EXPECT_EQ(s.Ranking(P::ERankType_GuildWar).items_size(), 0) << "a kind without a measure is empty";
}

// Hero 102 is at level 35 with Cid, 25 with Ann and 20 with Bea. The star is no part of the order,
// as Ann's 3 stars against Cid's 2 do not lift her. The second request looks up one player's hero,
// and a template that player does not field is answered with an error code.
TEST(RankDevServer, TheHeroRankingListsThePlayersFieldingThatHeroByItsLevel) {
    Server s;
    P::CLIENT2LOBBY_GetHeroRank_Req req;
    req.set_hero_id(102);
    ASSERT_TRUE(s.replies.AskFeature(s.rank, s.account, P::CLIENT2LOBBY_GETHERORANK_REQ, req));
    auto ret = s.replies.Last<P::LOBBY2CLIENT_GetHeroRank_Ret>(P::LOBBY2CLIENT_GETHERORANK_RET);
    ASSERT_TRUE(ret);
    ASSERT_EQ(ret->item_size(), 3);
    EXPECT_EQ(ret->item(0).name(), "Cid");
    EXPECT_EQ(ret->item(1).name(), "Ann");
    EXPECT_EQ(ret->myrank(), 2u);
    P::CLIENT2LOBBY_GetRankHero_Req hero;
    hero.set_charid(2002);
    hero.set_templateid(102);
    s.replies.AskFeature(s.rank, s.account, P::CLIENT2LOBBY_GETRANKHERO_REQ, hero);
    auto h = s.replies.Last<P::LOBBY2CLIENT_GetRankHero_Ret>(P::LOBBY2CLIENT_GETRANKHERO_RET);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->ret(), 0u);
    EXPECT_EQ(h->level(), 35u);
    hero.set_templateid(999);
    s.replies.AskFeature(s.rank, s.account, P::CLIENT2LOBBY_GETRANKHERO_REQ, hero);
    EXPECT_EQ(s.replies.Last<P::LOBBY2CLIENT_GetRankHero_Ret>(P::LOBBY2CLIENT_GETRANKHERO_RET)->ret(),
              RankFeature::kNoSuchHero);
}

// The three daily moves are traced through the whole test: two searches fill chapter 1, the third
// goes to chapter 2 and a fourth is refused. Closing an event or beating a boss costs no move.
TEST(SearchDragonDevServer, SearchesFillTheStepRaiseARivalAndABeatenBossOpensTheNextChapter) {
    Server s;
    P::CLIENT2LOBBY_GetSearchTombInfo_Req info;
    ASSERT_TRUE(s.replies.AskFeature(s.search, s.account, P::CLIENT2LOBBY_GETSEARCHTOMBINFO_REQ, info));
    auto ntf = s.replies.Last<P::LOBBY2CLIENT_GetSearchTombInfo_Ntf>(P::LOBBY2CLIENT_GETSEARCHTOMBINFO_NTF);
    ASSERT_TRUE(ntf);
    EXPECT_EQ(ntf->max_tomb_id(), 1u);
    EXPECT_EQ(ntf->self().charname(), "Ann");

    auto first = s.Go(1);
    EXPECT_EQ(first.ret(), 0u);
    EXPECT_EQ(first.tomb_imp().rate(), 10u);
    EXPECT_EQ(first.sources_size(), 1) << "no event: the search finds the rewards";
    auto second = s.Go(1);
    EXPECT_EQ(second.tomb_imp().event(), 2u);
    ASSERT_TRUE(second.tomb_imp().has_opponent());
    // Ann's first hero has level 25, and half of it is cut down to 12.
    EXPECT_EQ(second.tomb_imp().opponent().hero(0).level(), 12u) << "the rival at half the levels";
    EXPECT_EQ(s.Done(1, false).done_event(), 2u);
    // The first answer used up the event, so the same request is refused when sent again.
    EXPECT_EQ(s.Done(1, false).ret(), SearchDragonFeature::kNoEvent) << "nothing pending any more";

    // The boss can be fought now because two searches of 10 have filled the step's 20. It is the
    // chapter's only step, so the win raises the highest open chapter from 1 to 2.
    const auto boss = s.Done(1, true);
    EXPECT_EQ(boss.ret(), 0u);
    EXPECT_EQ(boss.max_tomb_id(), 2u) << "the last step's boss beaten opens chapter 2";
    EXPECT_EQ(s.Go(2).ret(), 0u);
    EXPECT_EQ(s.Go(2).ret(), SearchDragonFeature::kNoMoves) << "three moves a day";
    // No moves are left at this point either, so this answer also shows that the chapter is
    // checked before the moves.
    EXPECT_EQ(s.Go(3).ret(), SearchDragonFeature::kNotOpen);
}

TEST(SearchDragonDevServer, APurchaseOfMovePointsLetsTheSearchGoOnAndOtherPurchasesAreLeftToOthers) {
    Server s;
    // Configuring again with no daily moves makes the first search fail, so the later ones can
    // only draw on what was bought.
    s.search.Configure(nlohmann::json::parse(R"({"searchDragon": {"moves": 0, "boughtMoves": 2}})"));
    EXPECT_EQ(s.Go(1).ret(), SearchDragonFeature::kNoMoves);
    P::CLIENT2LOBBY_BuyPriceTimes_Req buy;
    buy.set_type(P::ePriceType_TombMoveBuyedTimes);
    ASSERT_TRUE(s.replies.AskFeature(s.search, s.account, P::CLIENT2LOBBY_BUYPRICETIMES_REQ, buy));
    auto bought = s.replies.Last<P::LOBBY2CLIENT_BuyPriceTimes_Ret>(P::LOBBY2CLIENT_BUYPRICETIMES_RET);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->ret(), 0u);
    EXPECT_EQ(bought->type(), P::ePriceType_TombMoveBuyedTimes);
    // The value is the number of purchases made, not the points gained: one purchase counts as 1
    // here but pays for the two searches that follow.
    EXPECT_EQ(bought->value(), 1u) << "the first purchase";
    EXPECT_EQ(s.Go(1).ret(), 0u);
    EXPECT_EQ(s.Go(1).ret(), 0u);
    EXPECT_EQ(s.Go(1).ret(), SearchDragonFeature::kNoMoves) << "two points bought";
    buy.set_type(P::ePriceType_TombItemBuyedTimes);
    ASSERT_TRUE(s.replies.AskFeature(s.search, s.account, P::CLIENT2LOBBY_BUYPRICETIMES_REQ, buy));
    bought = s.replies.Last<P::LOBBY2CLIENT_BuyPriceTimes_Ret>(P::LOBBY2CLIENT_BUYPRICETIMES_RET);
    // A shared counter would give 2 here, after the purchase of move points above.
    EXPECT_EQ(bought->value(), 1u) << "fight points are counted apart";
    buy.set_type(P::ePriceType_ArenaAttackTimes);
    // False means that the feature did not take the request, which leaves a purchase of arena
    // attacks open to another feature.
    EXPECT_FALSE(s.replies.AskFeature(s.search, s.account, P::CLIENT2LOBBY_BUYPRICETIMES_REQ, buy));
}

}  // namespace
