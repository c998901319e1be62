// The dev server's country war: its week on its own clock, the country chosen once, only drawn and unbeaten
// opponents attacked while a stage runs, a won result's score, rewards and quest progress, bought challenges
// and the reward quests claimed once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/CountryWarFeature.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/social.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::CountryWarFeature;
using F = CountryWarFeature;

// All times here are in seconds, so offsets add up directly: Monday + 6 * D + 20 * H is Sunday
// 20:00, 590400 seconds after the week's start.
constexpr int64_t Monday = 1'799'020'800, H = 3600, D = 86400;  // 2027-01-04 00:00 UTC

// Each test gets its own fixture, so a chosen country, a beaten opponent or a claimed quest never
// carries over to the next test. The clock starts at Monday noon, inside phase 2, and a test that
// needs another moment assigns `now`.
struct CountryWarDevServer : ::testing::Test {
    ZelTest::FeatureReplies replies;
    Zel::DevServer::DevAccount account;
    CountryWarFeature war;
    int64_t now = Monday + 12 * H;
    // The expectations below rest on these numbers: scores 40 and 30 put a newcomer third, a win
    // pays two of item 5001, and one win completes the quest.
    void SetUp() override {
        account.accountId = 9;
        account.character.name = "Ann";
        account.character.heroes = {{101, 12, 5}};
        war.Configure(nlohmann::json::parse(R"({"countryWar": {
            "players": [{"charId": 41, "name": "Cao", "power": 900, "country": 1, "score": 40, "heroes": [102]},
                        {"charId": 42, "name": "Liu", "power": 800, "country": 2, "score": 30, "heroes": [103]}],
            "rewards": [[5001, 2]],
            "quests": [{"id": 97106101, "wins": 1, "rewards": [[5001, 1]]}]}})"));
        // The clock reads `now` at each call, so a later assignment moves the war's time without
        // configuring it again. Capturing `this` holds because the feature is a member of the same
        // fixture.
        war.clock = [this] { return now; };
    }
    template <class Req>
    bool Ask(uint32_t cmd, const Req& req) {
        // The result tells whether the feature took the request as its own, not whether it granted
        // it: a refused claim still returns true and carries its refusal in the reply's `ret`.
        return replies.AskFeature(war, account, cmd, req);
    }
    uint32_t Attack(uint64_t enemy) {
        P::CLIENT2LOBBY_ServerWarAttack_Req req;
        req.set_enemy_charid(enemy);
        Ask(P::CLIENT2LOBBY_SERVERWARATTACK_REQ, req);
        return replies.Last<P::LOBBY2CLIENT_ServerWarAttack_Ret>(P::LOBBY2CLIENT_SERVERWARATTACK_RET)->ret();
    }
    // Reports the end of the fight that `Attack` opened, so a successful `Attack` must come first;
    // otherwise the reply carries kNoAttack.
    P::LOBBY2CLIENT_ServerWarAttackResult_Ret Result(bool win) {
        P::CLIENT2LOBBY_ServerWarAttackResult_Req req;
        req.set_iswin(win);
        req.set_isskip(0);
        Ask(P::CLIENT2LOBBY_SERVERWARATTACKRESULT_REQ, req);
        return *replies.Last<P::LOBBY2CLIENT_ServerWarAttackResult_Ret>(
            P::LOBBY2CLIENT_SERVERWARATTACKRESULT_RET);
    }
    P::LOBBY2CLIENT_ServerWarGetScoreInfo_Ret Info() {
        Ask(P::CLIENT2LOBBY_SERVERWARGETSCOREINFO_REQ, P::CLIENT2LOBBY_ServerWarGetScoreInfo_Req());
        return *replies.Last<P::LOBBY2CLIENT_ServerWarGetScoreInfo_Ret>(
            P::LOBBY2CLIENT_SERVERWARGETSCOREINFO_RET);
    }
};

TEST_F(CountryWarDevServer, TheDemoWeekOnTheServersClock) {
    struct Case {
        int64_t at;
        int phase;
    };
    // The cases sit on the edges of the phases. Monday 00:00 sharp still counts as phase 1 and the
    // next second as 2; Sunday 20:00 sharp is still 2 and a second later 3. By Sunday 22:00 it is
    // 4, and just after 23:00 it is back to 1.
    for (const Case& c : {Case{Monday, 1}, Case{Monday + 1, 2}, Case{Monday + 6 * D + 20 * H, 2},
                          Case{Monday + 6 * D + 20 * H + 1, 3}, Case{Monday + 6 * D + 22 * H, 4},
                          Case{Monday + 6 * D + 23 * H + 1, 1}}) {
        now = c.at;
        EXPECT_EQ(war.Phase(), c.phase) << c.at - Monday;
    }
}

TEST_F(CountryWarDevServer, ACountryIsChosenOnceAndThenTheRecordIsReported) {
    auto info = Info();
    EXPECT_EQ(info.status(), 2u);
    // There is no record of the player's own until a country is chosen, though opponents are
    // already drawn.
    EXPECT_FALSE(info.has_self());
    EXPECT_EQ(info.enemy_size(), 2);
    EXPECT_EQ(info.top1_size(), 2);
    P::CLIENT2LOBBY_ServerWarSetCountry_Req req;
    // An unknown country gets the same code as a second choice, and the refusal must not use up
    // the one choice: country 2 is accepted right after it.
    req.set_country(7);
    Ask(P::CLIENT2LOBBY_SERVERWARSETCOUNTRY_REQ, req);
    EXPECT_EQ(
        replies.Last<P::LOBBY2CLIENT_ServerWarSetCountry_Ret>(P::LOBBY2CLIENT_SERVERWARSETCOUNTRY_RET)->ret(),
        F::kCountryTaken);
    req.set_country(2);
    Ask(P::CLIENT2LOBBY_SERVERWARSETCOUNTRY_REQ, req);
    EXPECT_EQ(
        replies.Last<P::LOBBY2CLIENT_ServerWarSetCountry_Ret>(P::LOBBY2CLIENT_SERVERWARSETCOUNTRY_RET)->ret(),
        0u);
    // A different country than the first, so the check on `self` below also shows that the refused
    // request changed nothing.
    req.set_country(3);
    Ask(P::CLIENT2LOBBY_SERVERWARSETCOUNTRY_REQ, req);
    EXPECT_EQ(
        replies.Last<P::LOBBY2CLIENT_ServerWarSetCountry_Ret>(P::LOBBY2CLIENT_SERVERWARSETCOUNTRY_RET)->ret(),
        F::kCountryTaken);
    info = Info();
    ASSERT_TRUE(info.has_self());
    EXPECT_EQ(info.self().country(), 2u);
    EXPECT_EQ(info.myrank(), 3u) << "behind the two others' scores";
}

TEST_F(CountryWarDevServer, OnlyDrawnUnbeatenOpponentsAreAttackedAndAWinCounts) {
    // No configured player has id 77. The refused attack must leave no fight open, which the next
    // line checks by reporting a win.
    EXPECT_EQ(Attack(77), F::kNoOpponent);
    EXPECT_EQ(Result(true).ret(), F::kNoAttack);
    ASSERT_EQ(Attack(41), 0u);
    auto attack = *replies.Last<P::LOBBY2CLIENT_ServerWarAttack_Ret>(P::LOBBY2CLIENT_SERVERWARATTACK_RET);
    EXPECT_EQ(attack.self().battle_player().charid(), 9u);
    ASSERT_EQ(attack.enemy().battle_player().hero_size(), 1);
    EXPECT_EQ(attack.enemy().battle_player().hero(0).templateid(), 102u);
    const auto won = Result(true);
    EXPECT_EQ(won.ret(), 0u);
    ASSERT_EQ(won.sources_size(), 1);
    // The amount comes from the configured reward pair [5001, 2].
    EXPECT_EQ(won.sources(0).sourcenum(), 2u);
    auto quest = replies.Last<P::LOBBY2CLIENT_QuestObj>(P::LOBBY2CLIENT_QUEST_OBJ_NTF);
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->quest().questid(), 97106101u);
    EXPECT_EQ(quest->quest().complete(), 1u);
    // Beaten: not again in this draw, and the info marks him.
    EXPECT_EQ(Attack(41), F::kNoOpponent);
    bool marked = false;
    // The reply is kept in a variable because `enemy()` refers into it; looping over
    // `Info().enemy()` directly could leave the loop reading a destroyed temporary.
    const auto info = Info();
    // `&&` binds tighter than `|=`, so the flag is set only by an entry that is both opponent 41
    // and marked as won.
    for (const auto& e : info.enemy()) marked |= e.battle_player().charid() == 41 && e.win();
    EXPECT_TRUE(marked);
    // Outside the stages nothing is fought or drawn.
    now = Monday + 6 * D + 23 * H + 30 * 60;
    // Opponent 42 is still unbeaten, so only the time, Sunday 23:30, can be the reason for this
    // refusal.
    EXPECT_EQ(Attack(42), F::kNotRunning);
    Ask(P::CLIENT2LOBBY_SERVERWARREFRESHENEMY_REQ, P::CLIENT2LOBBY_ServerWarRefreshEnemy_Req());
    EXPECT_EQ(
        replies.Last<P::LOBBY2CLIENT_ServerWarRefreshEnemy_Ret>(P::LOBBY2CLIENT_SERVERWARREFRESHENEMY_RET)
            ->ret(),
        F::kNotRunning);
}

TEST_F(CountryWarDevServer, ChallengesAreBoughtAndTheQuestIsClaimedOnce) {
    P::CLIENT2LOBBY_BuyPriceTimes_Req buy;
    buy.set_type(P::ePriceType_ServerWarTimes);
    ASSERT_TRUE(Ask(P::CLIENT2LOBBY_BUYPRICETIMES_REQ, buy));
    ASSERT_TRUE(Ask(P::CLIENT2LOBBY_BUYPRICETIMES_REQ, buy));
    // The value is the running count of bought challenges: two purchases give 2.
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_BuyPriceTimes_Ret>(P::LOBBY2CLIENT_BUYPRICETIMES_RET)->value(),
              2u);
    // Returning false leaves the request to the feature that owns that counter; taking it here
    // would swallow arena purchases.
    buy.set_type(P::ePriceType_ArenaTimes);
    EXPECT_FALSE(Ask(P::CLIENT2LOBBY_BUYPRICETIMES_REQ, buy)) << "another feature's counter";
    P::CLIENT2LOBBY_CommitQuestReq claim;
    claim.set_questid(97106101);
    ASSERT_TRUE(Ask(P::CLIENT2LOBBY_COMMIT_QUEST_REQ, claim));
    EXPECT_NE(replies.Last<P::LOBBY2CLIENT_CommitQuestRet>(P::LOBBY2CLIENT_COMMIT_QUEST_RET)->ret(), 0u)
        << "no win yet";
    Attack(41);
    Result(true);
    Ask(P::CLIENT2LOBBY_COMMIT_QUEST_REQ, claim);
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_CommitQuestRet>(P::LOBBY2CLIENT_COMMIT_QUEST_RET)->ret(), 0u);
    // The same claim again: the first one succeeded, so this refusal comes from the quest being
    // claimed already, not from a missing win.
    Ask(P::CLIENT2LOBBY_COMMIT_QUEST_REQ, claim);
    EXPECT_NE(replies.Last<P::LOBBY2CLIENT_CommitQuestRet>(P::LOBBY2CLIENT_COMMIT_QUEST_RET)->ret(), 0u);
    claim.set_questid(200101);
    EXPECT_FALSE(Ask(P::CLIENT2LOBBY_COMMIT_QUEST_REQ, claim)) << "another feature's quest";
    P::LOBBY2CLIENT_CharInfo charInfo;
    war.AddToCharInfo(account, charInfo);
    ASSERT_EQ(charInfo.quests_size(), 1);
    // A claimed quest stays in the character info, flagged as taken, instead of disappearing from
    // the list.
    EXPECT_EQ(charInfo.quests(0).isget(), 1u);
}

}  // namespace
