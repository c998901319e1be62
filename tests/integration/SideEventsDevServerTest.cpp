// The dev server's official rank, duel, sacrifice and wish answers: promotions paid in gold, both duel
// sides, sacrifices priced by the day's count with the one-key discount and the chests, and paid wishes with
// their cards.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/DuelFeature.h"
#include "devserver/features/OfficialRankFeature.h"
#include "devserver/features/SacrificeFeature.h"
#include "devserver/features/VotiveFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::DevAccount;

// Exercises four separate features on one kind of account: Ann, level 30, with 1000 gold and one
// hero. Each test makes its own feature, configures it where it needs data, sends requests through
// AskFeature and reads the latest reply with Last. Replies gather in the fixture until frames is
// cleared, and the features remember ranks, counts and wishes between requests. The steps of a
// test therefore depend on their order, and the expected gold, diamonds and items are running
// totals.
struct SideEventsDevServer : ::testing::Test, ZelTest::FeatureReplies {
    DevAccount account;
    void SetUp() override {
        account.accountId = 1001;
        account.character.name = "Ann";
        account.character.level = 30;
        account.character.gold = 1000;
        account.character.heroes = {{31010201, 20, 1}};
    }
};

TEST_F(SideEventsDevServer, APromotionPaysItsGoldAndTheTopRankIsRefused) {
    Zel::DevServer::OfficialRankFeature rank;
    // The account starts at rank 0. The list gives the price of each next rank, 300 and then 800,
    // so two promotions reach the top.
    rank.Configure(nlohmann::json::parse(
        R"({"officialRank": {"rank": 0, "ranks": [{"gold": 300, "rewards": [[5001, 2]]}, {"gold": 800}]}})"));
    P::LOBBY2CLIENT_CharInfo info;
    rank.AddToCharInfo(account, info);
    EXPECT_EQ(info.position(), 0u);
    // Promoted once, refused for gold, then at the top after gold came.
    struct Case {
        // The gold is what the account holds before the request; ret and position are what is
        // expected after it.
        uint32_t gold, ret, position;
    } cases[] = {{1000, 0, 1},
                 {700, Zel::DevServer::OfficialRankFeature::kNoGold, 1},
                 {900, 0, 2},
                 {900, Zel::DevServer::OfficialRankFeature::kTopRank, 2}};
    for (const Case& c : cases) {
        // Sets the gold afresh, whatever the row before left. The second row is refused because
        // 700 is short of 800, and the fourth although its 900 would have covered either price.
        account.character.gold = c.gold;
        ASSERT_TRUE(
            AskFeature(rank, account, P::CLIENT2LOBBY_UPPOSITION_REQ, P::CLIENT2LOBBY_UpPosition_Req()));
        auto ret = Last<P::LOBBY2CLIENT_UpPosition_Ret>(P::LOBBY2CLIENT_UPPOSITION_RET);
        ASSERT_TRUE(ret);
        EXPECT_EQ(ret->ret(), c.ret) << "with " << c.gold << " gold";
        EXPECT_EQ(rank.RankOf(account), c.position);
    }
    // The gold of the last row, whose request was refused at the top rank.
    EXPECT_EQ(account.character.gold, 900u) << "the refusals took nothing";
    // The first promotion gives 2 of item 5001; the second has no rewards in the data.
    EXPECT_EQ(account.character.items[5001], 2u);
    rank.AddToCharInfo(account, info);
    EXPECT_EQ(info.position(), 2u);
}

TEST_F(SideEventsDevServer, ADuelGivesBothSidesWithTheChallengerRank) {
    Zel::DevServer::DuelFeature duel;
    // The duel feature gets the rank through this hook instead of knowing the rank feature, so a
    // fixed 3 can stand in and be looked for in the reply.
    duel.rankOf = [](const DevAccount&) { return 3u; };
    P::CLIENT2LOBBY_GetPKBattlePlayer_Req req;
    req.set_charid(4242);
    ASSERT_TRUE(AskFeature(duel, account, P::CLIENT2LOBBY_GETPKBATTLEPLAYER_REQ, req));
    auto ret = Last<P::LOBBY2CLIENT_GetPKBattlePlayer_Ret>(P::LOBBY2CLIENT_GETPKBATTLEPLAYER_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_EQ(ret->battle_player().position(), 3u);
    EXPECT_EQ(ret->enemy_player().charid(), 4242u);
    ASSERT_EQ(ret->enemy_player().hero_size(), 1);
    // No player 4242 is set up here, and the feature still answers with an opponent who has one
    // hero of level 10.
    EXPECT_EQ(ret->enemy_player().hero(0).level(), 10u);
    // The account's own id is refused as an opponent.
    req.set_charid(account.accountId);
    AskFeature(duel, account, P::CLIENT2LOBBY_GETPKBATTLEPLAYER_REQ, req);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_GetPKBattlePlayer_Ret>(P::LOBBY2CLIENT_GETPKBATTLEPLAYER_RET)->ret(),
              Zel::DevServer::DuelFeature::kSelf);
}

TEST_F(SideEventsDevServer, SacrificesGrowInPriceAndTheOneKeyOneIsDiscounted) {
    Zel::DevServer::SacrificeFeature sacrifice;
    // The costs are a price list by how often an altar was used that day: 30 the first time, 50
    // the second, and no third. Altar 3 is closed to this account, whose level is 30. The chest
    // needs 3 sacrifices over the altars together.
    sacrifice.Configure(nlohmann::json::parse(R"({"sacrifice": {
        "altars": [{"id": 1}, {"id": 2}, {"id": 3, "level": 60}], "costs": [30, 50],
        "rewards": [[5001, 1]], "boxes": [{"id": 1, "times": 3, "rewards": [[5001, 4]]}]}})"));
    P::Client2Lobby_FairylandSacrifice_Req one;
    one.set_id(1);
    ASSERT_TRUE(AskFeature(sacrifice, account, P::CLIENT2LOBBY_FAIRYLAND_SACRIFICE_REQ, one));
    auto ret = Last<P::Lobby2Client_FairylandSacrifice_Ret>(P::LOBBY2CLIENT_FAIRYLAND_SACRIFICE_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_EQ(ret->rewards().id(), 1u);
    // 1000 less the first price of 30.
    EXPECT_EQ(account.character.gold, 970u);
    // Altar 1 at 50 and altar 2 at 30 (altar 3 needs level 60): 80, nine tenths.
    ASSERT_TRUE(AskFeature(sacrifice, account, P::CLIENT2LOBBY_ONE_KEY_SACRIFICE_REQ,
                           P::Client2Lobby_OneKeySacrifice_Req()));
    auto all = Last<P::Lobby2Client_OneKeySacrifice_Ret>(P::LOBBY2CLIENT_ONE_KEY_SACRIFICE_RET);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->ret(), 0u);
    EXPECT_EQ(all->rewards_size(), 2);
    // 80 x 9 / 10 = 72, and 970 - 72 = 898.
    EXPECT_EQ(account.character.gold, 898u);
    // One piece from the single sacrifice and one from each of the two altars in the one-key
    // request.
    EXPECT_EQ(account.character.items[5001], 3u);
    // Altar 1 has now been used twice, and the list has two prices.
    AskFeature(sacrifice, account, P::CLIENT2LOBBY_FAIRYLAND_SACRIFICE_REQ, one);
    EXPECT_EQ(Last<P::Lobby2Client_FairylandSacrifice_Ret>(P::LOBBY2CLIENT_FAIRYLAND_SACRIFICE_RET)->ret(),
              Zel::DevServer::SacrificeFeature::kNoMore)
        << "the price list ran out";
    P::Client2Lobby_GetSacrificeBox_Req box;
    box.set_box_index(1);
    // The three sacrifices made so far just reach the chest's threshold. The second request is
    // answered too, but adds nothing: 3 + 4 = 7 items.
    AskFeature(sacrifice, account, P::CLIENT2LOBBY_GET_SACRIFICE_BOX_REQ, box);
    AskFeature(sacrifice, account, P::CLIENT2LOBBY_GET_SACRIFICE_BOX_REQ, box);
    EXPECT_EQ(Count(P::LOBBY2CLIENT_GET_SACRIFICE_BOX_RET), 2u);
    EXPECT_EQ(Last<P::Lobby2Client_GetSacrificeBox_Ret>(P::LOBBY2CLIENT_GET_SACRIFICE_BOX_RET)->ret(),
              Zel::DevServer::SacrificeFeature::kNoMore)
        << "a chest is claimed once";
    EXPECT_EQ(account.character.items[5001], 7u);
    // Leaves only the login message for Last to find.
    frames.clear();
    sacrifice.AddToLoginBundle(account, Sink());
    auto day = Last<P::Lobby2Client_FairylandSacrifice_Ntf>(P::LOBBY2CLIENT_FAIRYLAND_SACRIFICE_NTF);
    ASSERT_TRUE(day);
    // The closed altar is listed too. The counts of 2 and 1 show that the refused sacrifice was
    // not counted.
    ASSERT_EQ(day->tabs_size(), 3);
    EXPECT_EQ(day->tabs(0).times(), 2u);
    EXPECT_EQ(day->tabs(1).times(), 1u);
    EXPECT_EQ(day->got_sacrifice_box_ids_size(), 1);
}

TEST_F(SideEventsDevServer, APaidWishDrawsTheNextRateAndOnlyTheBestWritesACard) {
    Zel::DevServer::VotiveFeature votive;
    // Wishes are paid for in level order and take the rates in list order. A rate is in tenths, so
    // 15 returns one and a half times the diamonds and 50 returns five times.
    votive.Configure(nlohmann::json::parse(R"({"votive": {
        "levels": [{"goods": 9101, "diamonds": 60}, {"goods": 9102, "diamonds": 120}], "rates": [15, 50]}})"));
    frames.clear();
    votive.AddToLoginBundle(account, Sink());
    auto global = Last<P::LOBBY2CLIENTGlobalNtf>(P::LOBBY2CLIENT_GLOBAL_NTF);
    ASSERT_TRUE(global);
    EXPECT_EQ(global->shop_size(), 2);
    // False leaves the payment to others. True means that the goods belong to a wish, even when
    // the wish itself is refused, as in the next call.
    EXPECT_FALSE(votive.OnPayment(account, 3501, Sink())) << "not a wish's goods";
    EXPECT_TRUE(votive.OnPayment(account, 9102, Sink()));
    EXPECT_EQ(Last<P::LOBBY2CLIENT_Votive_Ntf>(P::LOBBY2CLIENT_VOTIVE_NTF)->ret(),
              Zel::DevServer::VotiveFeature::kNoWish)
        << "level 2 before level 1";
    ASSERT_TRUE(votive.OnPayment(account, 9101, Sink()));
    auto first = Last<P::LOBBY2CLIENT_Votive_Ntf>(P::LOBBY2CLIENT_VOTIVE_NTF);
    // The refused payment used up no rate: the first wish that counts still draws 15, and 60 x 15
    // / 10 = 90.
    EXPECT_EQ(first->rate10(), 15u);
    EXPECT_EQ(first->source().sourcenum(), 90u);
    EXPECT_EQ(first->type(), P::VotiveType_Advance);
    P::CLIENT2LOBBY_WriteVotiveMsg_Req write;
    write.set_msg("luck");
    // The instance id ties the message to one wish. This one drew 15, not the best rate of 50, so
    // it may not write a card.
    write.set_instanceid(first->instanceid());
    AskFeature(votive, account, P::CLIENT2LOBBY_WRITEVOTIVEMSG_REQ, write);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_WriteVotiveMsg_Ret>(P::LOBBY2CLIENT_WRITEVOTIVEMSG_RET)->ret(),
              Zel::DevServer::VotiveFeature::kNotBest);
    ASSERT_TRUE(votive.OnPayment(account, 9102, Sink()));
    auto second = Last<P::LOBBY2CLIENT_Votive_Ntf>(P::LOBBY2CLIENT_VOTIVE_NTF);
    EXPECT_EQ(second->rate10(), 50u);
    EXPECT_EQ(second->type(), P::VotiveType_Max);
    EXPECT_EQ(second->total_count(), 2u);
    // The account began without diamonds: 90 from the first wish and 120 x 50 / 10 = 600 from the
    // second.
    EXPECT_EQ(account.character.diamonds, 90u + 600u);
    write.set_instanceid(second->instanceid());
    AskFeature(votive, account, P::CLIENT2LOBBY_WRITEVOTIVEMSG_REQ, write);
    auto cards = Last<P::LOBBY2CLIENT_WriteVotiveMsg_Ret>(P::LOBBY2CLIENT_WRITEVOTIVEMSG_RET);
    EXPECT_EQ(cards->ret(), 0u);
    ASSERT_EQ(cards->cards_size(), 1);
    EXPECT_EQ(cards->cards(0).charname(), "Ann");
    AskFeature(votive, account, P::CLIENT2LOBBY_GETVOTIVEINFO_REQ, P::CLIENT2LOBBY_GetVotiveInfo_Req());
    auto info = Last<P::LOBBY2CLIENT_GetVotiveInfo_Ret>(P::LOBBY2CLIENT_GETVOTIVEINFO_RET);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->type(), P::VotiveType_Max);
    // Both granted wishes are on record, but neither the refused payment nor the refused message
    // left a trace.
    EXPECT_EQ(info->records_size(), 2);
    EXPECT_EQ(info->cards_size(), 1);
}

}  // namespace
