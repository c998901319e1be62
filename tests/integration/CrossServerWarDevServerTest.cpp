// The dev server's team war and city war: a room filled with robots, ready marks, seat moves that keep the
// seats, the scripted fight; cities held by others fought for, the "take it" and "attack it" answers, holds,
// extensions up to two, give-ups and the log.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/CenterCityFeature.h"
#include "devserver/features/TeamWarFeature.h"
#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::CenterCityFeature;
using Zel::DevServer::TeamWarFeature;

// Sends protobuf requests to the team war and city features in process and checks the packets they
// answer with. Each test configures its own feature from a JSON literal, passes requests through
// replies.AskFeature, then reads the newest packet of an id with replies.Last or counts them with
// replies.Count. The feature keeps seats, ready marks and city holders between requests, so the
// later steps of a test depend on the earlier ones. gtest builds the fixture anew for each test,
// so every test starts with account 9, its two heroes and no collected packets.
struct WarDevServer : ::testing::Test {
    ZelTest::FeatureReplies replies;
    Zel::DevServer::DevAccount account;
    void SetUp() override {
        account.accountId = 9;
        account.character.name = "Ann";
        account.character.heroes = {{101, 12, 5}, {105, 8, 3}};
    }
};

// Sets nothing but the type, so every other field of the request keeps its protobuf default.
P::CLIENT2LOBBY_ServerTeamOp_Req Op(P::EServerTeamOpType type) {
    P::CLIENT2LOBBY_ServerTeamOp_Req req;
    req.set_type(type);
    return req;
}

TEST_F(WarDevServer, ARoomOfRobotsGetsReadyMovesSeatsAndFightsADuelChain) {
    TeamWarFeature f;
    // Four robots and the account make the five players checked below; the rank of 2 comes back as
    // myrank in the honor board at the end.
    f.Configure(nlohmann::json::parse(R"({"teamWar": {"robots": ["A", "B", "C", "D"], "rank": 2}})"));
    ASSERT_TRUE(
        replies.AskFeature(f, account, P::CLIENT2LOBBY_SERVERTEAMOP_REQ, Op(P::EServerTeamOpType_Create)));
    auto created = replies.Last<P::LOBBY2CLIENT_ServerTeamOp_Ret>(P::LOBBY2CLIENT_SERVERTEAMOP_RET);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->teamid(), 7u);
    auto players = replies.Last<P::LOBBY2CLIENT_ServerTeamPlayers_Ntf>(P::LOBBY2CLIENT_SERVERTEAMPLAYERS_NTF);
    ASSERT_TRUE(players);
    // Fatal on a mismatch, because item(0) and item(4) below need all five entries to exist.
    ASSERT_EQ(players->item_size(), 5);
    EXPECT_TRUE(players->item(0).isleader());
    EXPECT_EQ(players->item(0).battle_player().charid(), 9u);
    EXPECT_TRUE(players->item(4).isrobot());

    replies.AskFeature(f, account, P::CLIENT2LOBBY_SERVERTEAMOP_REQ, Op(P::EServerTeamOpType_DoReady));
    auto ready = replies.Last<P::LOBBY2CLIENT_ServerTeamDoReady_Ntf>(P::LOBBY2CLIENT_SERVERTEAMDOREADY_NTF);
    ASSERT_TRUE(ready);
    EXPECT_TRUE(ready->isready());

    // Positions count from 1 while the lists count from 0: account 9 goes from the first seat to
    // position 3, which is index 2 in the fight result. The robot 900003 takes position 1 in the
    // same request, so the first seat is not left empty.
    P::CLIENT2LOBBY_ServerTeamChangePos_Req move;
    auto* a = move.add_item();
    a->set_charid(9);
    a->set_pos(3);
    auto* b = move.add_item();
    b->set_charid(900003);
    b->set_pos(1);
    replies.AskFeature(f, account, P::CLIENT2LOBBY_SERVERTEAMCHANGEPOS_REQ, move);
    auto moved =
        replies.Last<P::LOBBY2CLIENT_ServerTeamChangePos_Ntf>(P::LOBBY2CLIENT_SERVERTEAMCHANGEPOS_NTF);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->ret(), 0u);
    EXPECT_EQ(moved->item_size(), 2);
    // The pointer still refers to the first entry inside move, so this changes the request already
    // built. Position 6 lies outside the five seats and the whole move has to be refused; the
    // result below still finds account 9 at position 3, so the refusal left the seats alone.
    a->set_pos(6);
    replies.AskFeature(f, account, P::CLIENT2LOBBY_SERVERTEAMCHANGEPOS_REQ, move);
    EXPECT_NE(
        replies.Last<P::LOBBY2CLIENT_ServerTeamChangePos_Ntf>(P::LOBBY2CLIENT_SERVERTEAMCHANGEPOS_NTF)->ret(),
        0u);

    // The ready mark and the seats set above are the state this fight starts from. One request
    // brings both the wait notice and the result, with no further message from the client.
    replies.AskFeature(f, account, P::CLIENT2LOBBY_SERVERTEAMOP_REQ, Op(P::EServerTeamOpType_BeginFight));
    EXPECT_EQ(replies.Count(P::LOBBY2CLIENT_SERVERTEAMWAITFIGHT_NTF), 1u);
    auto result =
        replies.Last<P::LOBBY2CLIENT_ServerTeamFightReuslt_Ntf>(P::LOBBY2CLIENT_SERVERTEAMFIGHTRESULT_NTF);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->res().turn_size(), 5);
    EXPECT_EQ(result->res().winteam(), 1u);
    // My seat moved to 3: the move stays in the result's order.
    EXPECT_EQ(result->res().item1(2).battle_player().charid(), 9u);

    P::CLIENT2LOBBY_ServerTeamGetHonorRank_Req rank;
    // With onlymine false the reply carries the board's entries as well as the account's own rank.
    rank.set_onlymine(false);
    replies.AskFeature(f, account, P::CLIENT2LOBBY_SERVERTEAMGETHONORRANK_REQ, rank);
    auto board =
        replies.Last<P::LOBBY2CLIENT_ServerTeamGetHonorRank_Ret>(P::LOBBY2CLIENT_SERVERTEAMGETHONORRANK_RET);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->myrank(), 2u);
    EXPECT_EQ(board->item_size(), 4);
    // A city packet is not one of the team war's commands, and AskFeature reports that by
    // returning false.
    EXPECT_FALSE(replies.AskFeature(f, account, P::CLIENT2LOBBY_GET_CENTER_CITY_LIST_REQ,
                                    P::Client2Lobby_GetCenterCityList_Req()));
}

TEST_F(WarDevServer, ARoomIJoinIsLedByARobotThatStartsOnceIAmReady) {
    TeamWarFeature f;
    // No rank is given here, as this test never asks for the honor board.
    f.Configure(nlohmann::json::parse(R"({"teamWar": {"robots": ["A", "B", "C", "D"]}})"));
    replies.AskFeature(f, account, P::CLIENT2LOBBY_SERVERTEAMOP_REQ, Op(P::EServerTeamOpType_Join));
    auto players = replies.Last<P::LOBBY2CLIENT_ServerTeamPlayers_Ntf>(P::LOBBY2CLIENT_SERVERTEAMPLAYERS_NTF);
    ASSERT_TRUE(players);
    ASSERT_EQ(players->item_size(), 5);
    // The joined room is ordered differently from a created one: a robot leads at index 0, the
    // account follows at index 1, and the remaining robots come after it, ending with D at index
    // 4. The robots are ready on arrival, so the account's own mark is the one the start waits
    // for.
    EXPECT_TRUE(players->item(0).isleader());
    EXPECT_TRUE(players->item(0).isrobot());
    EXPECT_EQ(players->item(1).battle_player().charid(), 9u);
    EXPECT_FALSE(players->item(1).isleader());
    EXPECT_FALSE(players->item(1).isready());
    EXPECT_TRUE(players->item(4).isready());
    EXPECT_EQ(players->item(4).battle_player().charname(), "D");
    replies.AskFeature(f, account, P::CLIENT2LOBBY_SERVERTEAMOP_REQ, Op(P::EServerTeamOpType_DoReady));
    auto ready = replies.Last<P::LOBBY2CLIENT_ServerTeamDoReady_Ntf>(P::LOBBY2CLIENT_SERVERTEAMDOREADY_NTF);
    ASSERT_TRUE(ready);
    EXPECT_TRUE(ready->isready());
    // No BeginFight is sent in this test: the DoReady request alone has to produce the wait notice
    // and the result.
    EXPECT_EQ(replies.Count(P::LOBBY2CLIENT_SERVERTEAMWAITFIGHT_NTF), 1u) << "the robot leader starts";
    auto result =
        replies.Last<P::LOBBY2CLIENT_ServerTeamFightReuslt_Ntf>(P::LOBBY2CLIENT_SERVERTEAMFIGHTRESULT_NTF);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->res().item1(1).battle_player().charid(), 9u);
    // After the fight I am not ready again: the next ready starts the next fight.
    replies.AskFeature(f, account, P::CLIENT2LOBBY_SERVERTEAMOP_REQ, Op(P::EServerTeamOpType_DoReady));
    EXPECT_TRUE(replies.Last<P::LOBBY2CLIENT_ServerTeamDoReady_Ntf>(P::LOBBY2CLIENT_SERVERTEAMDOREADY_NTF)
                    ->isready());
    // Packets pile up in replies through the test, so the count covers both fights: 1 after the
    // first ready, 2 after the second.
    EXPECT_EQ(replies.Count(P::LOBBY2CLIENT_SERVERTEAMWAITFIGHT_NTF), 2u);
}

// The request type cannot be deduced from the argument, so callers name it. It fits any message
// with a cityid field, here the attack, hold and drop requests.
template <class Req>
Req ForCity(uint32_t city) {
    Req r;
    r.set_cityid(city);
    return r;
}

TEST_F(WarDevServer, CitiesAreFoughtForHeldExtendedTwiceAndGivenUp) {
    CenterCityFeature f;
    // City 102 starts in Bo's hands with one hero, while 101 is not mentioned and so counts as
    // empty. The hold time of 100 and the 50 per extension give the totals checked further down.
    f.Configure(nlohmann::json::parse(R"({"centerCity": {"holdTime": 100, "holdTimeAdd": 50,
        "holders": [{"city": 102, "charId": 77, "name": "Bo", "heroes": [101]}]}})"));
    replies.AskFeature(f, account, P::CLIENT2LOBBY_GET_CENTER_CITY_LIST_REQ,
                       P::Client2Lobby_GetCenterCityList_Req());
    auto list = replies.Last<P::Lobby2Client_GetCenterCityList_Ret>(P::LOBBY2CLIENT_GET_CENTER_CITY_LIST_RET);
    ASSERT_TRUE(list);
    // Just the held city is listed; the empty 101 is missing from the list but can still be named
    // in a request.
    ASSERT_EQ(list->city_list_size(), 1);
    EXPECT_EQ(list->city_list(0).master().charname(), "Bo");

    // An empty city is "take it", a held one is "attack it".
    replies.AskFeature(f, account, P::CLIENT2LOBBY_ATTACK_CITY_REQ,
                       ForCity<P::Client2Lobby_AttackCity_Req>(101));
    EXPECT_EQ(replies.Last<P::Lobby2Client_AttackCity_Ret>(P::LOBBY2CLIENT_ATTACK_CITY_RET)->ret(),
              CenterCityFeature::kEmpty);
    replies.AskFeature(f, account, P::CLIENT2LOBBY_HOLD_CITY_REQ, ForCity<P::Client2Lobby_HoldCity_Req>(102));
    EXPECT_EQ(replies.Last<P::Lobby2Client_HoldCity_Ret>(P::LOBBY2CLIENT_HOLD_CITY_RET)->ret(),
              CenterCityFeature::kHeld);

    // This attack also opens the fight that the result request below settles. The reply carries
    // both line-ups: the account's two heroes from the fixture and Bo's hero 101 from the
    // configuration.
    replies.AskFeature(f, account, P::CLIENT2LOBBY_ATTACK_CITY_REQ,
                       ForCity<P::Client2Lobby_AttackCity_Req>(102));
    auto attack = replies.Last<P::Lobby2Client_AttackCity_Ret>(P::LOBBY2CLIENT_ATTACK_CITY_RET);
    ASSERT_EQ(attack->ret(), 0u);
    EXPECT_EQ(attack->self().hero_size(), 2);
    EXPECT_EQ(attack->enemy().hero(0).templateid(), 101u);
    // The result names no city, so the feature has to remember the one from the attack just
    // before. Sent without that attack, it would have no city to hand over.
    P::Client2Lobby_AttackCityResult_Req won;
    won.set_iswin(true);
    replies.AskFeature(f, account, P::CLIENT2LOBBY_ATTACK_CITY_RESULT_REQ, won);
    auto result = replies.Last<P::Lobby2Client_AttackCityResult_Ret>(P::LOBBY2CLIENT_ATTACK_CITY_RESULT_RET);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->city().master().charid(), 9u);
    EXPECT_EQ(result->sources_size(), 1);

    P::Client2Lobby_AddHoldTime_Req extend;
    extend.set_cityid(102);
    // add_times is the number of the extension, not an amount to add on top: step 1 gives 100 + 50
    // = 150 and step 2 gives 100 + 100 = 200. Were the steps summed, the second would give 250.
    // Step 3 goes past the limit and is refused.
    for (uint32_t step : {1u, 2u, 3u}) {
        extend.set_add_times(step);
        replies.AskFeature(f, account, P::CLIENT2LOBBY_ADD_HOLD_TIME_REQ, extend);
        auto ret = replies.Last<P::Lobby2Client_AddHoldTime_Ret>(P::LOBBY2CLIENT_ADD_HOLD_TIME_RET);
        if (step <= 2) {
            EXPECT_EQ(ret->ret(), 0u) << step;
            EXPECT_EQ(ret->total_time(), 100 + 50 * step);
        } else {
            EXPECT_NE(ret->ret(), 0u) << "two extensions at most";
        }
    }
    P::Client2Lobby_GetCityMasterChangeList_Req log;
    log.set_list_max_id(0);
    replies.AskFeature(f, account, P::CLIENT2LOBBY_GET_CITY_MASTER_CHANGE_LIST_REQ, log);
    auto changes = replies.Last<P::Lobby2Client_GetCityMasterChangeList_Ret>(
        P::LOBBY2CLIENT_GET_CITY_MASTER_CHANGE_LIST_RET);
    // One entry, for the win over Bo. The configured holder, the two refused requests and the
    // extensions leave no trace in the log.
    ASSERT_EQ(changes->change_list_size(), 1);
    EXPECT_EQ(changes->change_list(0).losername(), "Bo");

    // Giving the city up makes it empty again, so the same hold request that was answered with
    // kHeld at the start now succeeds without a fight.
    replies.AskFeature(f, account, P::CLIENT2LOBBY_DROP_CITY_REQ, ForCity<P::Client2Lobby_DropCity_Req>(102));
    EXPECT_EQ(replies.Last<P::Lobby2Client_DropCity_Ret>(P::LOBBY2CLIENT_DROP_CITY_RET)->ret(), 0u);
    replies.AskFeature(f, account, P::CLIENT2LOBBY_HOLD_CITY_REQ, ForCity<P::Client2Lobby_HoldCity_Req>(102));
    EXPECT_EQ(replies.Last<P::Lobby2Client_HoldCity_Ret>(P::LOBBY2CLIENT_HOLD_CITY_RET)->ret(), 0u);
}

}  // namespace
