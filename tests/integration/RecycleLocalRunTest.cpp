// Recycling and composing in the local run: the main screen's recycle button, auto-add, the preview and the
// resolve; the compose view with a recipe composed; and the dev server's answers to both.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "devserver/DevServer.h"
#include "devserver/features/EquipFeature.h"
#include "devserver/features/RecycleFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/FeatureReplies.h"
#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
namespace P = Zel::Protocol;
using TestSupport::AppDir;
using TestSupport::ExpectInOrder;
using Zel::DevServer::EquipFeature;
using Zel::DevServer::RecycleFeature;

// Runs the client on a fresh data folder with the account at level 20 holding two green recruit tokens;
// returns the client's output and fills the dev server's log.
std::string RunLocal(const std::string& name, const std::string& script, std::string& dev, int& status) {
    // The test's name and the process id go into the folder name, so the two local runs, or two
    // processes at once, don't share data. Removing the folder first covers a leftover from an
    // earlier process with the same id.
    const fs::path dir = fs::temp_directory_path() / ("zel-recycle-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The shipped data is parsed and changed in memory, then written to the run's own folder, so
    // the file in the source tree stays as it is.
    std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json");
    nlohmann::json data = nlohmann::json::parse(in);
    data["accounts"]["local"]["level"] = 20;
    // The braces make a JSON array, so the list gains the entry [141000100, 2], an item id and its
    // count.
    data["accounts"]["local"]["items"].push_back({141000100, 2});
    const fs::path devData = dir / "local.json";
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the client run below gets its path.
    std::ofstream(devData) << data.dump();
    TestSupport::ClientRun run = TestSupport::RunLocalClient(dir / "data", script, "", devData.string(), 60);
    status = run.status;
    // The log lies under the run's folder and has to be read before that folder is removed.
    const std::string log = TestSupport::DevServerLog(dir / "data");
    dev = log;
    // With an error code the removal doesn't throw, so a failed cleanup can't fail a run that
    // passed.
    std::error_code ec;
    fs::remove_all(dir, ec);
    return run.out;
}

// Drives the two tokens from RunLocal through the recycle view. The script captures the reward
// view with "screen" before confirming it, and takes "state" after the award view is up, so the
// output holds the preview first and the credited account second.
TEST(RecycleLocalRun, AutoAddedTokensArePreviewedThenResolved) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const std::string main = "/Main/ui/mainui/main_ui_view/";
    const std::string part = "/Main/ui/recycle/recycle_view/core/contents/part0/";
    // An "until" comes before a press whose button belongs to a view that was just opened. The
    // "screen" must stay ahead of the confirm press, because the preview text is looked for ahead
    // of the state in the output.
    const std::string script =
        "press " + main + "btnRBMenu\npress " + main + "goBottomRightSubMenu/Table/btnRecycle\nuntil 60 " +
        part + "btnAutoAdd\npress " + part + "btnAutoAdd\npress " + part +
        "btnResolve\nuntil 60 /Main/ui/recycle/recycle_get_reward_view/core/btnConfirm\n"
        "screen\npress /Main/ui/recycle/recycle_get_reward_view/core/btnConfirm\n"
        "until 60 /Main/ui/get_award/get_award_view\nstate\n";
    std::string dev;
    int status = -1;
    const std::string out = RunLocal("resolve", script, dev, status);
    EXPECT_EQ(status, 0) << out;
    // The logged number counts entries, not units: the two tokens are one stack and go out as one
    // thing with the number 2.
    EXPECT_NE(dev.find("recycle: look of 1 things"), std::string::npos) << dev << out;
    EXPECT_NE(dev.find("recycle: resolve of 1 things"), std::string::npos) << dev << out;
    EXPECT_EQ(dev.find("refused"), std::string::npos) << dev;
    // Two tokens at 50 gold each: the preview names the kind and shows the gold; the resolve credits it.
    ExpectInOrder(out, {"> screen", "text=\"Hero decomposition gives:\"", "> state", "gold 5100"});
    // The search starts at the last "> state", so a mention of the token in earlier output doesn't
    // count. Without that marker the search would find nothing and pass, which is why the ordered
    // check above has to look for it too.
    EXPECT_EQ(out.find("item 141000100", out.rfind("> state")), std::string::npos) << "the tokens are gone\n"
                                                                                   << out;
}

// Switches to the second tab and presses compose without picking a recipe or a number, so it
// relies on the recipe the view has selected by itself. The server's log line then shows which
// recipe and how many were really asked for.
TEST(RecycleLocalRun, ARecipeOfTheStuffTabIsComposed) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const std::string main = "/Main/ui/mainui/main_ui_view/";
    const std::string view = "/Main/ui/compose/compose_bag_view/core/";
    // The compose button doesn't finish the job: it leads to a single-select view whose own
    // confirm button must be pressed before the award appears.
    const std::string script =
        "press " + main + "btnNewBag\npress " + main + "goBagSubMenu/Table/btnCompose\nuntil 60 " + view +
        "tabs/tab2\npress " + view + "tabs/tab2\npress " + view +
        "m_spItemInfoWin/btnCompose\nuntil 60 /Main/ui/itembag/use_item_single_select_view/core/"
        "confirmBtn\npress /Main/ui/itembag/use_item_single_select_view/core/confirmBtn\n"
        "until 60 /Main/ui/get_award/get_award_view\nstate\n";
    std::string dev;
    int status = -1;
    const std::string out = RunLocal("compose", script, dev, status);
    EXPECT_EQ(status, 0) << out;
    // The stuff tab's highest recipe, 302: two chips and 300 gold for one item 125000002.
    EXPECT_NE(dev.find("recycle: compose 302 x1"), std::string::npos) << dev << out;
    EXPECT_EQ(dev.find("refused"), std::string::npos) << dev;
    // The amounts are searched from the state's echo onwards, so equal text in earlier output
    // can't satisfy them.
    const size_t state = out.find("> state");
    ASSERT_NE(state, std::string::npos) << out;
    // The 300 gold of the recipe leave 4700 of 5000, the same start from which the resolve test
    // reaches 5100. One composed item makes x2 because one was held before. These numbers depend
    // on the shipped local.json and must follow it when it changes.
    for (const char* line : {"gold 4700", "item 125000002 x2", "item 32003001 x2"})
        EXPECT_NE(out.find(line, state), std::string::npos) << line << "\n" << out;
}

// --- the dev server's side

// The recycling over the equip feature's store of pieces: the account "u" holds 11 and 12 (3101), 13 (3001,
// strengthened) in the bag and 14 (3101) worn by hero 101.
struct RecycleDevServer : ::testing::Test, ZelTest::FeatureReplies {
    // Declared before the recycle feature, which keeps a pointer to it, so it is destroyed after
    // that feature.
    EquipFeature equip;
    RecycleFeature feature;
    Zel::DevServer::DevAccount account;

    void SetUp() override {
        // The key "u" must equal the account's uid set below, or the account would not own these
        // pieces.
        equip.Configure(nlohmann::json::parse(R"({"equip": {"owned": {"u": [
            {"guid": 11, "id": 3101, "part": 1}, {"guid": 12, "id": 3101, "part": 1},
            {"guid": 13, "id": 3001, "part": 1, "streng": 2}, {"guid": 14, "id": 3101, "part": 1, "hero": 101}]}}})"));
        // The returns are keyed by the number of the resolve type, and a row holds a type, an id
        // and the amount for one unit: "4" pays 50 gold per hero card, "1" two of item 5001 per
        // piece, "5" five of item 31010201 per hero. Recipe 21 costs 500 gold, two pieces 3101 and
        // one item 5001, and gives one piece 3002.
        feature.Configure(nlohmann::json::parse(R"({"recycle": {
            "returns": {"1": [[2, 5001, 2]], "4": [[1, 103, 50]], "5": [[2, 31010201, 5]]},
            "compose": {"21": {"gold": 500, "cost": [[4, 3101, 2], [2, 5001, 1]], "target": [4, 3002, 1]}}}})"));
        // Both features work on the same pieces, so the tests can read the effect of a resolve or
        // a compose back through equip.
        feature.store = &equip;
        account.uid = "u";
        account.accountId = 9;
        // Enough for recipe 21 once: 600 - 500 leaves 100, and a second compose falls short.
        account.character.gold = 600;
        account.character.heroes = {{101, 10, 5}, {104, 3, 2}};
        account.character.items = {{141000100, 3}, {5001, 1}};
    }
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        // A failed ASSERT returns from Ask alone, and the calling test goes on.
        ASSERT_TRUE(AskFeature(feature, account, cmd, req));
    }
    template <class Req>
    static Req Items(std::vector<std::tuple<P::EResolveType, uint64_t, uint32_t>> list) {
        // The look and the resolve request have the same items field, so one template builds
        // either from tuples of type, id and number.
        Req req;
        for (auto [type, id, num] : list) {
            P::ResolveItem* item = req.add_items();
            item->set_type(type);
            item->set_id(id);
            item->set_num(num);
        }
        return req;
    }
};

TEST_F(RecycleDevServer, ALookAnswersWithoutTakingAnything) {
    Ask(P::CLIENT2LOBBY_RESOLVELOOK_REQ,
        Items<P::CLIENT2LOBBY_ResolveLook_Req>(
            {{P::EResolveType_HeroCard, 141000100, 2}, {P::EResolveType_Equip, 11, 1}}));
    // Sources come back in the order of the request: two cards at 50 make 100 gold, then the piece
    // gives item 5001.
    auto ret = Last<P::LOBBY2CLIENT_ResolveLook_Ret>(P::LOBBY2CLIENT_RESOLVELOOK_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    ASSERT_EQ(ret->sources_size(), 2);
    EXPECT_EQ(ret->sources(0).sourcenum(), 100u);
    EXPECT_EQ(ret->sources(1).sourceid(), 5001u);
    EXPECT_EQ(account.character.items.at(141000100), 3u);
    // A single frame means the reply came alone, with no notice of reduced things.
    EXPECT_EQ(frames.size(), 1u);
}

TEST_F(RecycleDevServer, AResolveTakesTheThingsAndGivesTheReturns) {
    Ask(P::CLIENT2LOBBY_RESOLVEREQ,
        Items<P::CLIENT2LOBBY_ResolveReq>({{P::EResolveType_HeroCard, 141000100, 3},
                                           {P::EResolveType_HeroDel, 104, 1},
                                           {P::EResolveType_Equip, 12, 1}}));
    auto taken = Last<P::LOBBY2CLIENT_ReduceThings>(P::LOBBY2CLIENT_REDUCE_THINGS_NTF);
    ASSERT_TRUE(taken);
    ASSERT_EQ(taken->items_size(), 1);
    // totalnum is what remains of the stack, not what was taken: all three tokens went, so it is
    // 0.
    EXPECT_EQ(taken->items(0).totalnum(), 0u);
    ASSERT_EQ(taken->heros_size(), 1);
    EXPECT_EQ(taken->heros(0).templateid(), 104u);
    ASSERT_EQ(taken->equipnew_size(), 1);
    EXPECT_EQ(taken->equipnew(0).instanceid(), 12u);
    auto ret = Last<P::LOBBY2CLIENT_ResolveRet>(P::LOBBY2CLIENT_RESOLVERET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    // Three tokens at 50 gold: 600 + 150 = 750.
    EXPECT_EQ(account.character.gold, 750u);
    // A stack that reaches zero is erased from the map, not kept with a count of 0.
    EXPECT_FALSE(account.character.items.contains(141000100));
    EXPECT_EQ(account.character.items.at(31010201), 5u);
    EXPECT_EQ(account.character.heroes.size(), 1u);
    EXPECT_EQ(equip.PiecesOf(account).size(), 3u);
    EXPECT_FALSE(equip.PiecesOf(account).contains(12));
    EXPECT_TRUE(frames.back().first == P::LOBBY2CLIENT_RESOLVERET) << "the things change before the reply";
}

TEST_F(RecycleDevServer, ThingsNotHeldAreRefusedAndNothingChanges) {
    struct Case {
        const char* name;
        std::vector<std::tuple<P::EResolveType, uint64_t, uint32_t>> items;
    };
    // The repeated entries matter most: 2 + 2 tokens exceed the 3 held although either entry alone
    // would fit, so amounts have to be added up over the whole request before anything is taken.
    // Piece 14 is owned but worn by hero 101, which refuses it as well.
    const Case cases[] = {
        {"more tokens than held", {{P::EResolveType_HeroCard, 141000100, 4}}},
        {"the same stack twice",
         {{P::EResolveType_HeroCard, 141000100, 2}, {P::EResolveType_HeroCard, 141000100, 2}}},
        {"a hero not owned", {{P::EResolveType_HeroDel, 777, 1}}},
        {"a piece not owned", {{P::EResolveType_Equip, 99, 1}}},
        {"a worn piece", {{P::EResolveType_Equip, 14, 1}}},
        {"the same piece twice", {{P::EResolveType_Equip, 11, 1}, {P::EResolveType_Equip, 11, 1}}},
        {"nothing", {}},
        {"no kind", {{P::EResolveType_None, 11, 1}}},
    };
    for (const Case& c : cases) {
        // Clearing the frames keeps an earlier case's reply from being read as this one's, and
        // lets the size check prove that no change notice was sent.
        frames.clear();
        Ask(P::CLIENT2LOBBY_RESOLVEREQ, Items<P::CLIENT2LOBBY_ResolveReq>(c.items));
        ASSERT_EQ(frames.size(), 1u) << c.name;
        auto ret = Last<P::LOBBY2CLIENT_ResolveRet>(P::LOBBY2CLIENT_RESOLVERET);
        ASSERT_TRUE(ret) << c.name;
        EXPECT_EQ(ret->ret(), RecycleFeature::kNotHeld) << c.name;
    }
    // The account isn't reset between cases, so one check after the loop covers them together.
    EXPECT_EQ(account.character.gold, 600u);
    EXPECT_EQ(account.character.items.at(141000100), 3u);
    EXPECT_EQ(equip.PiecesOf(account).size(), 4u);
}

TEST_F(RecycleDevServer, AComposeTakesGoldAndUnworkedPiecesAndGivesTheTarget) {
    P::CLIENT2LOBBY_SynSource_Req req;
    req.set_synid(21);
    req.set_synnum(1);
    Ask(P::CLIENT2LOBBY_SYNSOURCE_REQ, req);
    auto ret = Last<P::LOBBY2CLIENT_SynSource_Ret>(P::LOBBY2CLIENT_SYNSOURCE_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    ASSERT_EQ(ret->sources_size(), 1);
    EXPECT_EQ(ret->sources(0).sourceid(), 3002u);
    EXPECT_EQ(account.character.gold, 100u);
    std::vector<std::pair<uint64_t, uint32_t>> pieces;
    // The expected list is in ascending guid order, so the comparison relies on the store being
    // walked that way. The new piece gets guid 15; the freed 11 and 12 are not used again.
    for (const auto& [guid, piece] : equip.PiecesOf(account)) pieces.emplace_back(guid, piece.id);
    // Two unworked 3101 of the bag taken, the worked 3001 and the worn 3101 kept, the new 3002 added.
    EXPECT_EQ(pieces, (std::vector<std::pair<uint64_t, uint32_t>>{{13, 3001}, {14, 3101}, {15, 3002}}));

    // The same recipe again: 100 gold is less than 500, the one item 5001 is spent, and no unworn
    // 3101 is left. Recipe 5, asked afterwards, isn't in the configured data and has its own code.
    frames.clear();
    Ask(P::CLIENT2LOBBY_SYNSOURCE_REQ, req);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_SynSource_Ret>(P::LOBBY2CLIENT_SYNSOURCE_RET)->ret(),
              RecycleFeature::kShort);
    req.set_synid(5);
    Ask(P::CLIENT2LOBBY_SYNSOURCE_REQ, req);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_SynSource_Ret>(P::LOBBY2CLIENT_SYNSOURCE_RET)->ret(),
              RecycleFeature::kUnknownRecipe);
    EXPECT_EQ(account.character.gold, 100u);
}

TEST(RecycleDevServerData, AMalformedKeyIsRefused) {
    RecycleFeature feature;
    // The texts are valid JSON, so the refusal must come from Configure: a list in place of the
    // object, a key that is no number, a row of two values, an equipment entry, a recipe with gold
    // alone. The JSON library's own exceptions don't derive from std::runtime_error, so letting
    // one escape would not pass.
    for (const char* text : {R"({"recycle": []})", R"({"recycle": {"returns": {"x": [[1, 103, 1]]}}})",
                             R"({"recycle": {"returns": {"1": [[1, 103]]}}})",
                             R"({"recycle": {"equipment": {"u": [[1, 3101]]}}})",
                             R"({"recycle": {"compose": {"1": {"gold": 5}}}})"})
        EXPECT_THROW(feature.Configure(nlohmann::json::parse(text)), std::runtime_error) << text;
}

}  // namespace
