// The ghost mode in the local run: the main screen's ghost button opens the mode (function 140), its battle
// button the opponent screen, whose challenge is fought in a real battle; its result goes to the dev server,
// and leaving the result screen comes back to the opponent screen with the next opponent. The lottery, the
// diagrams and resolving in the same way. And the dev server's ghost answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/features/GhostFeature.h"
#include "devserver/features/RecruitFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/ghost.pb.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shop.pb.h"
#include "tests/support/FeatureReplies.h"
#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
namespace P = Zel::Protocol;
using TestSupport::AppDir;
using Zel::DevServer::GhostFeature;

TEST(GhostLocalRun, TheGhostButtonLeadsToAChallengeFoughtInBattleAndBackToTheOpponentScreen) {
    // The test drives the two built programs as separate processes, so it stops here with a hint
    // if the client has not been built.
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // The process id in the name keeps test processes that run at the same time out of each
    // other's data, and clearing the directory first drops what an earlier process with the same
    // id may have left.
    const fs::path dir = fs::temp_directory_path() / ("zel-ghost-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string g = "/Main/ui/ghost/";
    // Seven fights: five free ones and two of the demo player's VIP 1.
    const std::string script =
        "press /Main/ui/mainui/main_ui_view/btnGhost\n"
        "until 30 " +
        g +
        "ghost_view/core/res3 Diagrams activated: 0\nviews\n"
        "press " +
        g +
        "ghost_view/core/btnBattle\n"
        "until 30 " +
        g +
        "ghost_battle_view/core/challengeDesc Fights left: 7\n"
        "press " +
        g +
        "ghost_battle_view/core/btnChallenge\n"
        "until 60 ui/battle/battle_view\n"
        "until 240 /Main/ui/battle/battle_result_view\nwait 3\n"
        "press /Main/ui/battle/battle_result_view/bg\n"
        "until 120 " +
        g + "ghost_battle_view/core/title\nviews\n";
    // The script is run by the real client against a dev server loaded with the shipped
    // local.json, so the numbers expected below, such as the seven fights, depend on that data
    // file as well as on the code.
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 200);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    // The order carries the meaning: the opponent screen has to show up again after the battle
    // result, and the last entry comes from the closing views command, which shows that the screen
    // is really open.
    TestSupport::ExpectInOrder(
        out, {"shown \"" + g + "ghost_view/core/res3 Diagrams activated: 0\"", "ui/ghost/ghost_view",
              "shown \"" + g + "ghost_battle_view/core/challengeDesc Fights left: 7\"",
              "shown \"ui/battle/battle_view\"", "shown \"/Main/ui/battle/battle_result_view\"",
              "shown \"" + g + "ghost_battle_view/core/title\"", "ui/ghost/ghost_battle_view"});
    // The main screen already filled the model before the mode opened; the fight's result was reported.
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    // The last entry repeats the start of the one before it on purpose: it stands for the later
    // line that reports the fight's result, whichever way it went.
    TestSupport::ExpectInOrder(
        dev, {"ghost: entered with opponent 1 and 1 chapters", "ghost: ranking of 3 players",
              "ghost: fight 1 against opponent 1", "ghost: fight "});
    // The outcome of the real battle is not fixed, so both are accepted: a win moves on to
    // opponent 2, a loss keeps opponent 1.
    EXPECT_TRUE(dev.find("ghost: fight won, next opponent 2") != std::string::npos ||
                dev.find("ghost: fight lost, next opponent 1") != std::string::npos)
        << dev;
    // With an error code the removal does not throw, so a failed cleanup cannot fail the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The lottery draws ghost items (the free single draw, then a paid five-fold one) with their adventure
// points; a diagram of the chart takes two of them and raises the chapter's count; the bag resolves the rest,
// all preselected, into ghost coins.
TEST(GhostLocalRun, TheLotteryDrawsGhostItemsADiagramTakesTwoAndTheBagResolvesTheRest) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-ghost-lottery-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string g = "/Main/ui/ghost/";
    const std::string lottery = g + "ghost_lottery_view/core/",
                      result = g + "ghost_lottery_reward_view/core/";
    const std::string chart = g + "ghost_chart_view/core/", diagram = g + "ghost_diagram_view/core/";
    const std::string bag = g + "ghost_bag_view/core/", select = g + "ghost_select_view/core/";
    // Each press is preceded by a wait for something the step before must have produced; the free
    // label giving way to the cost, for example, shows that the free draw is used up. The amounts
    // build on each other: one draw and then five at 10 points each make 60 points and six items,
    // the diagram takes two, and the four left pay 50 coins. Changing a price, the pool or the
    // resolve values in local.json changes these lines.
    const std::vector<std::string> lines = {
        "press /Main/ui/mainui/main_ui_view/btnGhost",
        "until 30 " + g + "ghost_view/core/res3 Diagrams activated: 0",
        "press " + g + "ghost_view/core/btnLottery",
        "until 10 " + lottery + "btnLottery1/free",
        "press " + lottery + "btnLottery1",
        "until 10 " + result + "slots/s1/coinTemplate(Clone) +10 adventure",
        "wait 1",
        "press " + result + "buttons/btnClose",
        "until 10 " + lottery + "btnLottery1/cost",
        "press " + lottery + "btnLottery5",
        "until 10 " + result + "slots/s4/coinTemplate(Clone) +10 adventure",
        "until 10 " + lottery + "points Adventure points: 60",
        "wait 1",
        "press " + result + "buttons/btnClose",
        "press " + lottery + "btnChart",
        "until 10 " + chart + "list/grid/chapter1/activeCount 0/2",
        "press " + chart + "list/grid/chapter1",
        "until 10 " + diagram + "list/grid/diagram1001/btnActivate",
        "wait 1",
        "press " + diagram + "list/grid/diagram1001/btnActivate",
        "until 10 " + chart + "list/grid/chapter1/activeCount 1/2",
        "press " + diagram + "btnClose",
        "wait 1",
        "press " + chart + "btnBag",
        "until 10 " + bag + "list/grid/item126100004",
        "wait 1",
        "press " + bag + "btnBatch",
        "until 10 " + select + "list/grid/item126100004/select",
        "wait 1",
        "press " + select + "btnConfirm",
        "until 10 " + bag + "ghostCoin 50",
        "views",
        "state",
    };
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 200);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    TestSupport::ExpectInOrder(out, {"shown \"" + result + "slots/s1/coinTemplate(Clone) +10 adventure\"",
                                     "shown \"" + lottery + "btnLottery1/cost\"",
                                     "shown \"" + result + "slots/s4/coinTemplate(Clone) +10 adventure\"",
                                     "shown \"" + lottery + "points Adventure points: 60\"",
                                     "shown \"" + chart + "list/grid/chapter1/activeCount 1/2\"",
                                     "shown \"" + select + "list/grid/item126100004/select\"",
                                     "shown \"" + bag + "ghostCoin 50\"", "ui/ghost/ghost_bag_view"});
    // Every ghost item went: two into the diagram, the rest resolved.
    EXPECT_EQ(out.find("item 1261", out.rfind("> state")), std::string::npos) << out;
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    // For each draw the recruitment logs first and the ghost feature after it, because the points
    // are added once the draw has succeeded. The points logged are the running total, 10 and then
    // 60, not the gain of that draw.
    TestSupport::ExpectInOrder(
        dev, {"recruit: draw 10 gave 1", "ghost: draw 10 of 1, adventure points 10",
              "recruit: draw 12 gave 5", "ghost: draw 12 of 5, adventure points 60",
              "ghost: diagram 1001 at level 1, value 10", "ghost: 4 items can be resolved",
              "ghost: resolved 126100001x1,126100002x1,126100003x1,126100004x1 for 50 coins"});
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// --- the dev server's side

struct GhostDevServer : ::testing::Test {
    // The test framework builds a new fixture for each test, so fights, refreshes, diagrams and
    // points counted in the feature never carry over from one test to the next.
    std::unique_ptr<GhostFeature> feature = std::make_unique<GhostFeature>();
    // The feature changes this account in place; the tests prepare items and diamonds in it before
    // a request and read the effect back from it afterwards.
    Zel::DevServer::DevAccount account;
    // Replies pile up here over all requests of a test, which is why the tests send several
    // requests first and then check the answers by index.
    ZelTest::FeatureReplies replies;

    void SetUp() override {
        // The limits are as small as they can be while still showing both sides: one free fight,
        // so the second is refused; one free refresh, so the second costs 20; two opponents, so
        // the choice comes round to the first again. Only 126100002 has a resolve value, which
        // leaves the other items to serve as refused cases.
        feature->Configure(nlohmann::json::parse(R"({"ghost": {"opponents": 2, "freeFights": 1,
            "freeRefreshes": 1, "refreshPrice": 20, "winRewards": [[126100001, 1]], "winCoins": 10,
            "diagrams": [{"id": 1001, "chapter": 1, "items": [126100001, 126100002], "max": 2},
                         {"id": 1003, "chapter": 2, "items": [126100003], "max": 1}],
            "achievements": [10, 30], "resolve": {"126100002": 5}}})"));
        account.accountId = 9;
        account.character.name = "Ann";
        account.character.heroes = {{101, 12, 5}};
        // Enough for one paid refresh at 20 but not for a second, which leaves 10.
        account.character.diamonds = 30;
    }
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        // A true result means that the feature took the request as its own, even if its answer is
        // a refusal. The assertion only leaves this helper, not the calling test, so the tests
        // also assert the number of replies before they index into them.
        ASSERT_TRUE(replies.AskFeature(*feature, account, cmd, req));
    }
    template <class T>
    std::vector<T> Got(uint32_t cmd) {
        // Gives every reply of this kind collected so far, in the order sent, so the index matches
        // the order of the requests.
        return replies.All<T>(cmd);
    }
    void Upgrade(uint32_t id) {
        P::CLIENT2LOBBY_UpgradeDiagram_Req req;
        req.set_diagramid(id);
        Ask(P::CLIENT2LOBBY_UPGRADEDIAGRAM_REQ, req);
    }
};

TEST_F(GhostDevServer, FightsAreCountedAndAWinMovesToTheNextOpponent) {
    Ask(P::CLIENT2LOBBY_GENERALEXERCISE_REQ, P::CLIENT2LOBBY_GeneralExercise_Req());
    P::CLIENT2LOBBY_GeneralExerciseResult_Req result;
    result.set_iswin(true);
    Ask(P::CLIENT2LOBBY_GENERALEXERCISERESULT_REQ, result);
    // The only free fight was used by the first start, and the win in between does not give it
    // back, so this start is refused with kNoFights.
    Ask(P::CLIENT2LOBBY_GENERALEXERCISE_REQ, P::CLIENT2LOBBY_GeneralExercise_Req());
    auto starts = Got<P::LOBBY2CLIENT_GeneralExercise_Ret>(P::LOBBY2CLIENT_GENERALEXERCISE_RET);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].ret(), 0u);
    EXPECT_EQ(starts[0].self().hero_size(), 1);
    EXPECT_EQ(starts[1].ret(), GhostFeature::kNoFights);
    auto results = Got<P::LOBBY2CLIENT_GeneralExerciseResult_Ret>(P::LOBBY2CLIENT_GENERALEXERCISERESULT_RET);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].id(), 2u);
    // One source is the reward item and the other the 10 coins of the win.
    EXPECT_EQ(results[0].sources_size(), 2);
    EXPECT_EQ(account.character.items[126100001], 1u);
}

TEST_F(GhostDevServer, RefreshesAreFreeFirstThenPaidUntilTheDiamondsRunShort) {
    // With two opponents the first refresh is free and moves from 1 to 2, the second costs 20 of
    // the 30 diamonds and wraps round to 1, and the third is refused because only 10 are left. The
    // refusal takes nothing, so those 10 must still be there at the end.
    for (int k = 0; k < 3; ++k)
        Ask(P::CLIENT2LOBBY_REFRESHEXERCISEBOSS_REQ, P::CLIENT2LOBBY_RefreshExerciseBoss_Req());
    auto rets = Got<P::LOBBY2CLIENT_RefreshExerciseBoss_Ret>(P::LOBBY2CLIENT_REFRESHEXERCISEBOSS_RET);
    ASSERT_EQ(rets.size(), 3u);
    EXPECT_EQ(rets[0].ret(), 0u);
    EXPECT_EQ(rets[0].id(), 2u);
    EXPECT_EQ(rets[1].ret(), 0u);
    EXPECT_EQ(rets[1].id(), 1u);
    EXPECT_EQ(rets[2].ret(), GhostFeature::kNoDiamonds);
    EXPECT_EQ(account.character.diamonds, 10u);
}

TEST_F(GhostDevServer, DiagramsNeedTheirItemsOpenTheNextChapterAndRaiseTheValueForAchievements) {
    Upgrade(1001);  // items missing
    // Item 126100003 is already held when 1003 is first tried, so that refusal can only come from
    // the closed chapter and not from a missing item.
    account.character.items = {{126100001, 2}, {126100002, 1}, {126100003, 1}};
    Upgrade(1003);  // chapter 2 not open yet
    Upgrade(1001);
    Upgrade(1003);
    auto rets = Got<P::LOBBY2CLIENT_UpgradeDiagram_Ret>(P::LOBBY2CLIENT_UPGRADEDIAGRAM_RET);
    ASSERT_EQ(rets.size(), 4u);
    EXPECT_EQ(rets[0].ret(), GhostFeature::kItemMissing);
    EXPECT_EQ(rets[1].ret(), GhostFeature::kNoDiagram);
    EXPECT_EQ(rets[2].ret(), 0u);
    EXPECT_EQ(rets[2].diagram().level(), 1u);
    // One level of 1001 is enough to open chapter 2, although that diagram can still go up to
    // level 2.
    EXPECT_EQ(rets[2].unlockmaxid(), 2u);
    EXPECT_EQ(rets[3].ret(), 0u);
    // Counting the key checks that the entry itself is gone once its last piece is used, not
    // merely left at zero. Reading it with the index operator would insert a zero entry and hide
    // the difference.
    EXPECT_EQ(account.character.items.count(126100002), 0u);
    P::CLIENT2LOBBY_DiagramAchieveActivate_Req two, one;
    two.set_id(2);
    one.set_id(1);
    // The second achievement is asked for while none is active yet, so it is refused and the first
    // one is then granted. Sent the other way round, the requests would no longer test that steps
    // cannot be skipped.
    Ask(P::CLIENT2LOBBY_DIAGRAMACHIEVEACTIVATE_REQ, two);
    Ask(P::CLIENT2LOBBY_DIAGRAMACHIEVEACTIVATE_REQ, one);
    auto achieved =
        Got<P::LOBBY2CLIENT_DiagramAchieveActivate_Ret>(P::LOBBY2CLIENT_DIAGRAMACHIEVEACTIVATE_RET);
    ASSERT_EQ(achieved.size(), 2u);
    EXPECT_EQ(achieved[0].ret(), GhostFeature::kNotReached) << "not the next one";
    EXPECT_EQ(achieved[1].maxid(), 1u);
    P::LOBBY2CLIENT_CharInfo info;
    // The activated achievement must also reach the character message of a login, not just the
    // reply to the request.
    feature->AddToCharInfo(account, info);
    EXPECT_EQ(info.diagramachievemaxid(), 1u);
}

TEST_F(GhostDevServer, ResolvingTakesTheWholeHeldCountOfTheListedItems) {
    account.character.items = {{126100002, 3}, {126100001, 1}};
    // The list has to be asked for before the batch is resolved, since afterwards the item is no
    // longer held and there would be nothing to list.
    Ask(P::CLIENT2LOBBY_CANRESOLVELIST_REQ, P::CLIENT2LOBBY_CanResolveList_Req());
    P::CLIENT2LOBBY_BatchResolve_Req req;
    req.add_ghostlist(126100002);
    req.add_ghostlist(126100001);  // not resolvable
    Ask(P::CLIENT2LOBBY_BATCHRESOLVE_REQ, req);
    auto list = Got<P::LOBBY2CLIENT_CanResolveList_Ret>(P::LOBBY2CLIENT_CANRESOLVELIST_RET);
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list[0].ghostlist_size(), 1);
    EXPECT_EQ(list[0].ghostlist(0), 126100002u);
    auto resolved = Got<P::LOBBY2CLIENT_BatchResolve_Ret>(P::LOBBY2CLIENT_BATCHRESOLVE_RET);
    ASSERT_EQ(resolved.size(), 1u);
    // The item that cannot be resolved is passed over without refusing the whole batch: only
    // 126100002 pays, 3 pieces at 5 coins each making 15, and the single 126100001 stays in the
    // bag.
    ASSERT_EQ(resolved[0].sources_size(), 1);
    EXPECT_EQ(resolved[0].sources(0).sourcenum(), 15u);
    EXPECT_EQ(account.character.items.count(126100002), 0u);
    EXPECT_EQ(account.character.items[126100001], 1u);
}

// The bag's resolve of one item: the item compound request with operation 2 takes the pieces asked for and
// pays their coins; more pieces than held are refused; any other compound is left to the items.
TEST_F(GhostDevServer, ResolvingSomePiecesOfOneItemPaysTheirCoinsAndLeavesOtherCompoundsAlone) {
    account.character.items = {{126100002, 3}, {126100001, 1}};
    auto compound = [](uint32_t item, uint32_t pieces, uint32_t operation) {
        P::CLIENT2LOBBY_SynWakeEquip_Req req;
        req.set_itemid(item);
        req.set_itemnum(pieces);
        req.set_operate(operation);
        return req;
    };
    // Two of the three pieces go for 2 x 5 = 10 coins. The same request again asks for two while
    // one is left and is refused as a whole, so it neither takes the last piece nor pays for it.
    Ask(P::CLIENT2LOBBY_SYN_WAKEEQUIP_REQ, compound(126100002, 2, 2));
    Ask(P::CLIENT2LOBBY_SYN_WAKEEQUIP_REQ, compound(126100002, 2, 2));  // one piece is left
    auto rets = Got<P::LOBBY2CLIENT_SynWakeEquip_Ret>(P::LOBBY2CLIENT_SYN_WAKEEQUIP_RET);
    ASSERT_EQ(rets.size(), 2u);
    EXPECT_EQ(rets[0].ret(), 0u);
    ASSERT_EQ(rets[0].sources_size(), 1);
    EXPECT_EQ(rets[0].sources(0).sourceid(), 151u);
    EXPECT_EQ(rets[0].sources(0).sourcenum(), 10u);
    EXPECT_EQ(rets[1].ret(), GhostFeature::kItemMissing);
    EXPECT_EQ(account.character.items[126100002], 1u);
    const auto things = Got<P::LOBBY2CLIENT_ReduceThings>(P::LOBBY2CLIENT_REDUCE_THINGS_NTF);
    // Just one notice is expected because the refused request sends none, and its total is the one
    // piece left over, not the two taken away.
    ASSERT_EQ(things.size(), 1u);
    EXPECT_EQ(things[0].items(0).totalnum(), 1u);
    // The first request has the right operation but an item without a resolve value, the second a
    // resolvable item but another operation. Both must be answered with false, so AskFeature is
    // called directly; the Ask helper would count that as a failure.
    for (const auto& other : {compound(126100001, 1, 2), compound(126100002, 1, 1)})
        EXPECT_FALSE(replies.AskFeature(*feature, account, P::CLIENT2LOBBY_SYN_WAKEEQUIP_REQ, other))
            << other.itemid() << " operation " << other.operate();
    EXPECT_EQ(account.character.items[126100001], 1u);
}

// The recruitment takes the ghost draw's price or free draw and gives its rewards; the ghost feature adds the
// adventure points of each draw to the reply and to the account.
TEST_F(GhostDevServer, GhostDrawsAreTheRecruitmentsWithTheAdventurePointsOfEachDraw) {
    // The test owns the recruitment and the ghost feature only reaches it through the raw pointer
    // captured below, so it has to stay alive as long as draws are sent.
    auto recruit = std::make_unique<Zel::DevServer::RecruitFeature>();
    // The draws are priced so that 45 diamonds cover the five-fold draw at 40 and then fall short
    // of box 11 at 10. The pool holds three different items, so six draws go round it exactly
    // twice.
    recruit->Configure(nlohmann::json::parse(R"({"recruit": {"cooldowns": [600, 3600, 3600, 3600],
        "costs": {"11": [[1, 104, 10]], "12": [[1, 104, 40]]},
        "ghostPool": [[2, 126100001, 1], [2, 126100002, 1], [2, 126100003, 1]]}})"));
    // This hook is how a ghost draw gets its price and rewards: the ghost feature hands the
    // request on to the recruitment and works with the reply that comes back.
    feature->recruit = [r = recruit.get()](Zel::DevServer::DevAccount& a, const auto& frame,
                                           const auto& reply) { return r->OnRequest(a, frame, reply); };
    account.character.diamonds = 45;
    auto draw = [&](uint32_t box) {
        P::CLIENT2LOBBY_OpenBox_Req req;
        req.set_openboxtype(static_cast<P::CLIENT2LOBBY_OpenBox_Req_BoxType>(box));
        Ask(P::CLIENT2LOBBY_OPEN_BOX_REQ, req);
    };
    // The order matters: the first draw starts the cooldown that refuses the second, and the
    // five-fold draw spends 40 of the 45 diamonds, which makes the last one too dear. The refused
    // draws change neither diamonds nor points.
    draw(10);
    draw(10);  // the free draw is cooling down
    draw(12);
    draw(11);  // 5 diamonds left
    auto rets = Got<P::LOBBY2CLIENT_OpenBox_Ret>(P::LOBBY2CLIENT_OPEN_BOX_RET);
    ASSERT_EQ(rets.size(), 4u);
    EXPECT_EQ(rets[0].ret(), 0u);
    ASSERT_EQ(rets[0].sources_size(), 1);
    EXPECT_EQ(std::vector<uint32_t>(rets[0].adventure().begin(), rets[0].adventure().end()),
              (std::vector<uint32_t>{10}));
    EXPECT_EQ(rets[1].ret(), Zel::DevServer::RecruitFeature::kNotFree);
    EXPECT_EQ(rets[1].adventure_size(), 0);
    EXPECT_EQ(rets[2].ret(), 0u);
    EXPECT_EQ(rets[2].sources_size(), 5);
    // The reply carries one points entry for each of the five draws rather than a single sum.
    EXPECT_EQ(rets[2].adventure_size(), 5);
    EXPECT_EQ(rets[3].ret(), Zel::DevServer::RecruitFeature::kShort);
    EXPECT_EQ(account.character.diamonds, 5u);
    EXPECT_EQ(account.character.items[126100001], 2u) << "the pool goes round";
    // The points reach the client as its adventure points: 10 after the first draw, 60 after the five.
    std::vector<uint32_t> adventure;
    // An update can hold several attributes, so only the adventure points are picked out. Exactly
    // two values are expected, which also shows that the two refused draws report no points.
    for (const auto& update : Got<P::LOBBY2CLIENT_CharBaseInfoUpdate>(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE))
        for (const auto& attr : update.attrlist())
            if (attr.attrtype() == P::CoinType_Adventures)
                adventure.push_back(attr.attrval());
    // The extra parentheses keep the comma inside the braces from being read as a separator of
    // macro arguments.
    EXPECT_EQ(adventure, (std::vector<uint32_t>{10, 60}));
    // Other draws are not the ghost feature's.
    P::CLIENT2LOBBY_OpenBox_Req hero;
    hero.set_openboxtype(P::CLIENT2LOBBY_OpenBox_Req_BoxType_BOX_TYPE_DiamondFree);
    std::string body;
    P::Encode(hero, &body);
    // The frame is encoded by hand and sent straight to the feature with a reply function that
    // drops everything, since only the returned false counts here.
    EXPECT_FALSE(feature->OnRequest(account, {P::CLIENT2LOBBY_OPEN_BOX_REQ, body}, [](std::string) {}));
}

TEST_F(GhostDevServer, EachVipLevelAddsItsFights) {
    // The extra fights are looked up by VIP level, counted from 0: level 0 adds 0 and gives 1
    // fight, level 1 adds 2 and gives 3, and level 2 lies past the end of the list, so it falls
    // back to the single free one.
    feature->Configure(nlohmann::json::parse(R"({"ghost": {"freeFights": 1, "vipFights": [0, 2]}})"));
    struct Case {
        uint32_t vip, fights;
    };
    for (const Case c : {Case{0, 1}, Case{1, 3}, Case{2, 1}}) {  // a level beyond the list adds none
        // A new account id starts each case with no fights used; with a shared id the fights of
        // the case before would count against this one.
        account.accountId = 100 + c.vip;
        account.character.vipLevel = c.vip;
        // Without this the replies of earlier cases would be collected again and the indexes below
        // would be off.
        replies.frames.clear();
        // One request more than allowed is sent, so that the last permitted fight and the first
        // refused one are both seen.
        for (uint32_t k = 0; k < c.fights + 1; ++k)
            Ask(P::CLIENT2LOBBY_GENERALEXERCISE_REQ, P::CLIENT2LOBBY_GeneralExercise_Req());
        auto starts = Got<P::LOBBY2CLIENT_GeneralExercise_Ret>(P::LOBBY2CLIENT_GENERALEXERCISE_RET);
        ASSERT_EQ(starts.size(), c.fights + 1) << c.vip;
        EXPECT_EQ(starts[c.fights - 1].ret(), 0u) << c.vip;
        EXPECT_EQ(starts[c.fights].ret(), GhostFeature::kNoFights) << c.vip;
    }
}

// The ranked players come with their battle records: the others' from the data, the player's own.
TEST_F(GhostDevServer, TheRankingCarriesEveryPlayersHeroes) {
    feature->Configure(nlohmann::json::parse(R"({"ghost": {"rank": [{"name": "Kai", "server": "S2",
        "value": 40, "count": 3, "level": 30, "vip": 2, "photo": 101, "power": 52000, "heroes": [101, 102]}]}})"));
    Ask(P::CLIENT2LOBBY_GETGLOBALSERVERRANK_REQ, P::CLIENT2LOBBY_GetGlobalServerRank_Req());
    auto rets = Got<P::LOBBY2CLIENT_GetGlobalServerRank_Ret>(P::LOBBY2CLIENT_GETGLOBALSERVERRANK_RET);
    ASSERT_EQ(rets.size(), 1u);
    // The data names only one ranked player; the second entry is the asking account itself, added
    // by the feature.
    ASSERT_EQ(rets[0].data_size(), 2);
    const P::ClientBattlePlayer& kai = rets[0].data(0).battle_player();
    EXPECT_EQ(kai.charname(), "Kai");
    EXPECT_EQ(kai.charlevel(), 30u);
    EXPECT_EQ(kai.viplevel(), 2u);
    // The battle record carries the configured power under the name effect.
    EXPECT_EQ(kai.effect(), 52000u);
    ASSERT_EQ(kai.hero_size(), 2);
    EXPECT_EQ(kai.hero(1).templateid(), 102u);
    // The player's own record is built from the account, so the name and the one hero are those
    // given in SetUp.
    const P::ClientBattlePlayer& me = rets[0].data(1).battle_player();
    EXPECT_EQ(me.charname(), "Ann");
    ASSERT_EQ(me.hero_size(), 1);
    EXPECT_EQ(me.hero(0).templateid(), 101u);
    // Ranks count from 1: the account has activated no diagrams and stands behind the configured
    // value of 40.
    EXPECT_EQ(rets[0].myrank(), 2u);
}

}  // namespace
