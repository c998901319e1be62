// The dev server's cross-server guild and auction: applying to an open and a closed guild, founding for
// diamonds, the applications and member changes of a founded guild, and bids, buy-outs and abandoned bids.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/ServerGuildFeature.h"
#include "protocol/proto/cross_guild.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::ServerGuildFeature;

// Guild 502 leaves out "open" and so takes applications; 503 leaves it out too but is full with 20
// members. The lot starts at 10, rises by 2 and can be bought outright for 60.
constexpr const char* kData = R"({"serverGuild": {
    "createCost": 100,
    "guilds": [{"id": 501, "name": "Open", "members": 3, "open": true}, {"id": 502, "name": "Closed"},
               {"id": 503, "name": "Full", "members": 20}],
    "applicants": [{"charId": 70001, "name": "Lea"}, {"charId": 70002, "name": "Max"}],
    "lots": [{"id": 1, "item": 5001, "base": 10, "up": 2, "fix": 60}]}})";

struct ServerGuildDevServer : ::testing::Test {
    ZelTest::FeatureReplies replies;
    Zel::DevServer::DevAccount account;
    ServerGuildFeature f;
    void SetUp() override {
        // This id is also the player's charid in the guild: the leave request below names member
        // 9.
        account.accountId = 9;
        account.character.name = "Ann";
        // Pays the founding cost of 100 once, leaving 50, and is the starting balance for the
        // bids.
        account.character.diamonds = 150;
        f.Configure(nlohmann::json::parse(kData));
    }
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        ASSERT_TRUE(replies.AskFeature(f, account, cmd, req));
    }
    // Sends the same founding request whenever it is called and leaves the reply to the caller, so
    // a test can found twice and compare the outcomes.
    void Found() {
        P::Client2Lobby_CreateCenterGuild_Req req;
        req.set_name("Mine");
        req.set_title("M");
        req.set_photo(2);
        req.set_background(3);
        Ask(P::CLIENT2LOBBY_CREATE_CENTER_GUILD_REQ, req);
    }
};

// Applies to the three guilds in turn, then reads the list and the player's own guild again to see
// that the replies match what the server kept.
TEST_F(ServerGuildDevServer, AnOpenGuildTakesMeAtOnceAClosedOneKeepsTheApplicationAFullOneRefuses) {
    P::Client2Lobby_GetCenterGuildList_Req list;
    list.set_page(1);
    Ask(P::CLIENT2LOBBY_GET_CENTER_GUILD_LIST_REQ, list);
    auto page =
        replies.Last<P::Lobby2Client_GetCenterGuildList_Ret>(P::LOBBY2CLIENT_GET_CENTER_GUILD_LIST_RET);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->items_size(), 3);
    EXPECT_EQ(page->total_page(), 1u);
    struct Case {
        uint32_t guild, ret;
        bool member;
    };
    // The open guild comes last because joining it makes the player a member, which would disturb
    // the other two applications. The closed guild also answers 0, but without guild info: the
    // application was stored, not granted. The full guild refuses with kFull.
    for (const Case& c :
         {Case{503, ServerGuildFeature::kFull, false}, Case{502, 0, false}, Case{501, 0, true}}) {
        P::Client2Lobby_ApplyCenterGuild_Req apply;
        apply.set_guildid(c.guild);
        Ask(P::CLIENT2LOBBY_APPLY_CENTER_GUILD_REQ, apply);
        auto ret = replies.Last<P::Lobby2Client_ApplyCenterGuild_Ret>(P::LOBBY2CLIENT_APPLY_CENTER_GUILD_RET);
        ASSERT_TRUE(ret);
        EXPECT_EQ(ret->ret(), c.ret) << c.guild;
        EXPECT_EQ(ret->has_info(), c.member) << c.guild;
    }
    // The list is asked for again because the first page was read before the applications. Index 1
    // is guild 502, the second in the data, now marked as applied to.
    Ask(P::CLIENT2LOBBY_GET_CENTER_GUILD_LIST_REQ, list);
    page = replies.Last<P::Lobby2Client_GetCenterGuildList_Ret>(P::LOBBY2CLIENT_GET_CENTER_GUILD_LIST_RET);
    EXPECT_TRUE(page->items(1).isapply());
    // The request names no guild and is answered with the player's own.
    P::Client2Lobby_GetCenterGuildInfo_Req info;
    Ask(P::CLIENT2LOBBY_GET_CENTER_GUILD_INFO_REQ, info);
    auto mine =
        replies.Last<P::Lobby2Client_GetCenterGuildInfo_Ret>(P::LOBBY2CLIENT_GET_CENTER_GUILD_INFO_RET);
    ASSERT_TRUE(mine && mine->has_info());
    EXPECT_EQ(mine->info().synopsis().guildid(), 501u);
    // The three members from the data plus the player who just joined.
    EXPECT_EQ(mine->info().synopsis().membernum(), 4u);
    // An ordinary member has job level 1; a founder gets 3, as the founding test shows.
    EXPECT_EQ(mine->self_job_lv(), 1u);
}

// Follows one guild from founding to its end. The order matters: an applicant must be taken in
// first so that the founder's attempt to leave is refused, and expelled again so that it succeeds.
TEST_F(ServerGuildDevServer, FoundingPaysAndTheFounderAgreesExpelsAndLeaves) {
    Found();
    auto created =
        replies.Last<P::Lobby2Client_CreateCenterGuild_Ret>(P::LOBBY2CLIENT_CREATE_CENTER_GUILD_RET);
    ASSERT_TRUE(created);
    ASSERT_EQ(created->ret(), 0u);
    EXPECT_EQ(created->self_job_lv(), 3u);
    EXPECT_EQ(created->info().synopsis().title(), "M");
    // The founding cost is taken at once: 150 - 100 = 50.
    EXPECT_EQ(account.character.diamonds, 50u);
    // The second founding must be refused without a charge, so the balance is still 50 afterwards.
    Found();
    EXPECT_NE(
        replies.Last<P::Lobby2Client_CreateCenterGuild_Ret>(P::LOBBY2CLIENT_CREATE_CENTER_GUILD_RET)->ret(),
        0u)
        << "one guild at a time";
    EXPECT_EQ(account.character.diamonds, 50u);

    P::Client2Lobby_ManageCenterGuildApply_Req one;
    one.set_charid(70001);
    one.set_isagree(true);
    Ask(P::CLIENT2LOBBY_MANAGE_CENTER_GUILD_APPLY_REQ, one);
    auto agreed = replies.Last<P::Lobby2Client_ManageCenterGuildApply_Ret>(
        P::LOBBY2CLIENT_MANAGE_CENTER_GUILD_APPLY_RET);
    ASSERT_TRUE(agreed && agreed->has_member());
    EXPECT_EQ(agreed->member().synopsis().charid(), 70001u);
    // One applicant is left, 70002, since 70001 was taken off the list when agreed to. Refusing
    // all therefore returns one charid and no new members.
    P::Client2Lobby_ManageApplyAll_Req all;
    all.set_all_agree(false);
    Ask(P::CLIENT2LOBBY_MANAGE_APPLY_ALL_REQ, all);
    auto refused = replies.Last<P::Lobby2Client_ManageApplyAll_Ret>(P::LOBBY2CLIENT_MANAGE_APPLY_ALL_RET);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->charid_size(), 1);
    EXPECT_EQ(refused->members_size(), 0);

    // Job level 0 means out of the guild: with the player's own charid it is leaving, with another
    // member's it is expelling.
    P::Client2Lobby_ManageMember_Req leave;
    leave.set_charid(9);
    leave.set_joblv(0);
    Ask(P::CLIENT2LOBBY_MANAGE_MEMBER_REQ, leave);
    // The founder can't leave while 70001 is still a member.
    EXPECT_EQ(replies.Last<P::Lobby2Client_ManageMember_Ret>(P::LOBBY2CLIENT_MANAGE_MEMBER_RET)->ret(),
              ServerGuildFeature::kLeaderStays);
    P::Client2Lobby_ManageMember_Req expel;
    expel.set_charid(70001);
    expel.set_joblv(0);
    Ask(P::CLIENT2LOBBY_MANAGE_MEMBER_REQ, expel);
    // The same leave request as before now passes, because the expulsion left the founder alone in
    // the guild. Last then returns this reply and not the one to the expulsion, which the charid 9
    // confirms.
    Ask(P::CLIENT2LOBBY_MANAGE_MEMBER_REQ, leave);
    auto left = replies.Last<P::Lobby2Client_ManageMember_Ret>(P::LOBBY2CLIENT_MANAGE_MEMBER_RET);
    EXPECT_EQ(left->ret(), 0u);
    EXPECT_EQ(left->charid(), 9u);
    P::Client2Lobby_GetCenterGuildInfo_Req info;
    Ask(P::CLIENT2LOBBY_GET_CENTER_GUILD_INFO_REQ, info);
    // Having left, the player has no guild to show, and the info request answers with kNoGuild.
    EXPECT_EQ(replies.Last<P::Lobby2Client_GetCenterGuildInfo_Ret>(P::LOBBY2CLIENT_GET_CENTER_GUILD_INFO_RET)
                  ->ret(),
              ServerGuildFeature::kNoGuild);
}

// Follows the diamonds of one lot through bidding, giving up and buying, starting from 150.
TEST_F(ServerGuildDevServer, BidsChargeTheDifferenceAndAnAbandonedBidIsReturned) {
    P::Client2Lobby_GetAuctionGoods_Req goods;
    goods.set_type(1);
    Ask(P::CLIENT2LOBBY_GET_AUCTION_GOODS_REQ, goods);
    auto lots = replies.Last<P::Lobby2Client_GetAuctionGoods_Ret>(P::LOBBY2CLIENT_GET_AUCTION_GOODS_RET);
    ASSERT_TRUE(lots);
    ASSERT_EQ(lots->goods_list_size(), 1);
    EXPECT_EQ(lots->goods_list(0).attr().fix_price(), 60u);
    struct Case {
        uint32_t price, ret, diamonds;
    };
    // The first bid of 12 is the base 10 plus one step of 2 and leaves 138. Bidding 12 again is
    // too low and costs nothing. Raising to 20 charges the difference from the earlier bid, 20 -
    // 12 = 8, which leaves 130.
    for (const Case& c : {Case{12, 0, 138}, Case{12, ServerGuildFeature::kTooLow, 138}, Case{20, 0, 130}}) {
        P::Client2Lobby_Bid_Req bid;
        bid.set_type(1);
        bid.set_id(1);
        bid.set_price(c.price);
        Ask(P::CLIENT2LOBBY_BID_REQ, bid);
        auto ret = replies.Last<P::Lobby2Client_Bid_Ret>(P::LOBBY2CLIENT_BID_RET);
        ASSERT_TRUE(ret);
        EXPECT_EQ(ret->ret(), c.ret) << c.price;
        EXPECT_EQ(account.character.diamonds, c.diamonds) << c.price;
    }
    P::Client2Lobby_AbandonBid_Req abandon;
    abandon.set_type(1);
    abandon.set_id(1);
    Ask(P::CLIENT2LOBBY_ABANDON_BID_REQ, abandon);
    auto back = replies.Last<P::Lobby2Client_AbandonBid_Ret>(P::LOBBY2CLIENT_ABANDON_BID_RET);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ret(), 0u);
    // The whole standing bid of 20 comes back, not just the last raise of 8, so the balance is 150
    // again.
    EXPECT_EQ(back->sources().sourcenum(), 20u);
    EXPECT_EQ(account.character.diamonds, 150u);
    // A bid at the fixed price of 60 buys the lot outright, and its status is finished at once.
    // The abandoned bid before it doesn't stand in the way.
    P::Client2Lobby_Bid_Req buy;
    buy.set_type(1);
    buy.set_id(1);
    buy.set_price(60);
    Ask(P::CLIENT2LOBBY_BID_REQ, buy);
    EXPECT_TRUE(replies.Last<P::Lobby2Client_Bid_Ret>(P::LOBBY2CLIENT_BID_RET)->status().finished());
    P::Client2Lobby_GetAuctionRecord_Req records;
    records.set_page(1);
    Ask(P::CLIENT2LOBBY_GET_AUCTION_RECORD_REQ, records);
    auto history = replies.Last<P::Lobby2Client_GetAuctionRecord_Ret>(P::LOBBY2CLIENT_GET_AUCTION_RECORD_RET);
    ASSERT_TRUE(history);
    // The history holds the purchase alone: neither the earlier bids nor the abandoned one left a
    // record. Its fix flag marks a sale at the fixed price.
    ASSERT_EQ(history->record_list_size(), 1);
    EXPECT_TRUE(history->record_list(0).fix());
}

}  // namespace
