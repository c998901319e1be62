// The guild in the local run: the main screen's guild button opens the list of the dev server's guilds, the
// list pages, and a guild founded from the founding panel takes the player in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/features/GuildFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/FeatureReplies.h"
#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
namespace P = Zel::Protocol;
using Zel::DevServer::GuildFeature;

using TestSupport::AppDir;

// The data file of the local run with the account raised to the guild's opening level.
fs::path DataFileAtLevel(const fs::path& dir, uint32_t level) {
    // The shipped data is read from the source tree and only a changed copy is written below the
    // test's folder, so a run never edits the file the other tests start from.
    std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json");
    nlohmann::json data = nlohmann::json::parse(in);
    // operator[] on a mutable json object inserts a key that is missing, so the level is set
    // whether or not the account entry already carries one.
    data["accounts"]["local"]["level"] = level;
    const fs::path file = dir / "local.json";
    // The stream is a temporary that closes at the end of this statement, so the copy is complete
    // on disk before its path is handed to the dev server.
    std::ofstream(file) << data.dump();
    return file;
}

// Hands back the client's output and puts the exit status into the reference, so a test can check
// the status and print the whole output as the reason when it fails.
std::string RunClient(const fs::path& data, const fs::path& devData, const std::string& script, int& status) {
    TestSupport::ClientRun run = TestSupport::RunLocalClient(data, script, "", devData.string(), 30);
    status = run.status;
    return run.out;
}

// Drives the client with one script and then judges it from two sides: the client's printed views
// show which screens were open, the dev server's log shows which requests arrived and how they
// were answered.
TEST(GuildLocalRun, TheGuildButtonOpensTheListWhichPagesAndFoundsAGuild) {
    // Stops before a folder is created or a client started, with a message that tells what to
    // build.
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // The process id keeps test processes running at the same time apart. The folder is emptied
    // first because an old one under a reused id could hold a player who is already in a guild.
    const fs::path dir = fs::temp_directory_path() / ("zel-guild-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path devData = DataFileAtLevel(dir, 20);
    const std::string list = "/Main/ui/guild/guild_list_view/core/";
    // Each command ends with its own newline, since the pieces are joined as they stand. The
    // script prints the views twice, once with the list open and once after the founding, and the
    // checks below rely on these two marks.
    const std::string script =
        "press /Main/ui/mainui/main_ui_view/bottomBar/btnArmyGroup\nviews\n"
        "press " +
        list +
        "btnNext\n"
        "press " +
        list +
        "btnCreate\n"
        "clear " +
        list +
        "createView/nameInput\n"
        "type " +
        list +
        "createView/nameInput Owls\n"
        "press " +
        list + "createView/btnCreate\nviews\n";
    // Starts as a failure, so only a status that the run really reported can satisfy the check for
    // 0.
    int status = -1;
    const std::string out = RunClient(dir / "data", devData, script, status);
    EXPECT_EQ(status, 0) << out;
    // The echo of the first views command marks where its answer begins. The list has to be named
    // after that mark, not merely somewhere in the output.
    const size_t opened = out.find("> views\n");
    ASSERT_NE(opened, std::string::npos) << out;
    EXPECT_NE(out.find("ui/guild/guild_list_view", opened), std::string::npos) << out;
    EXPECT_NE(out.find("typed \"Owls\""), std::string::npos) << out;
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    // Page 1 is asked for when the list opens and page 2 by btnNext. The total of 2 comes from the
    // guilds in the shipped data, so changing their number there can break these two lines.
    EXPECT_NE(dev.find("guild: list page 1 of 2"), std::string::npos) << dev;
    EXPECT_NE(dev.find("guild: list page 2 of 2"), std::string::npos) << dev;
    EXPECT_NE(dev.find("guild: create \"Owls\""), std::string::npos) << dev;
    // A refusal is logged as the same text with " refused" behind it, so the search above would
    // also succeed for a refused founding. Only the absence of the longer text proves that the
    // guild was founded.
    EXPECT_EQ(dev.find("guild: create \"Owls\" refused"), std::string::npos) << dev;
    // Founded: the list closed when the player joined, and the guild's screen opened.
    const size_t last = out.rfind("> views\n");
    // Must stop the test here: a search that starts at npos finds nothing, so the check for the
    // closed list would pass without looking at any output, and substr(npos) would throw.
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(out.find("ui/guild/guild_list_view", last), std::string::npos) << out.substr(last);
    EXPECT_NE(out.find("ui/guild/guild_view", last), std::string::npos) << out.substr(last);
    // With an error code the removal reports trouble instead of throwing, so cleaning up cannot
    // fail the test. A failed ASSERT returns earlier and leaves the folder for inspection.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The founder edits the notice from the information screen: the editor comes up named and filled on its first
// opening, the notice is saved, and the screen shows it.
TEST(GuildLocalRun, TheFounderEditsTheNoticeFromTheInformationScreen) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // Both local run tests may run in one process and then share its id, so the different prefix
    // is what keeps their folders apart.
    const fs::path dir = fs::temp_directory_path() / ("zel-guild-notice-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path devData = DataFileAtLevel(dir, 20);
    const std::string list = "/Main/ui/guild/guild_list_view/core/";
    const std::string info = "/Main/ui/guild/guild_info_view/core/";
    // The until steps hold the script back until the named node, or the node with the given text,
    // is shown. Without them a press could come before the screen it aims at has opened. The
    // screen steps print a node's state for the ordered check below.
    const std::vector<std::string> steps = {
        "press /Main/ui/mainui/main_ui_view/bottomBar/btnArmyGroup",
        "press " + list + "btnCreate",
        "clear " + list + "createView/nameInput",
        "type " + list + "createView/nameInput Owls",
        "press " + list + "createView/btnCreate",
        "until 30 /Main/ui/guild/guild_view/core/btnInfo",
        "press /Main/ui/guild/guild_view/core/btnInfo",
        "until 30 " + info + "btnNotice",
        "screen " + info + "btnNotice/Label",
        "press " + info + "btnNotice",
        "screen " + info + "modifyText/lbTitle",
        "type " + info + "modifyText/insideObj/input Meet at nine",
        "press " + info + "modifyText/btnSubmit",
        "until 30 " + info + "btnNotice/lbNotice Meet at nine",
        "screen " + info + "modifyText",
    };
    std::string script;
    // The steps are written without line ends; each gets its newline here, which is what separates
    // the commands.
    for (const std::string& step : steps) script += step + "\n";
    int status = -1;
    const std::string out = RunClient(dir / "data", devData, script, status);
    EXPECT_EQ(status, 0) << out;
    // A press on a covered button is only told in the output, so it is looked for separately from
    // the exit status.
    EXPECT_EQ(out.find("pressed, but something covers"), std::string::npos) << out;
    // The order carries the meaning: the label is read before the editor opens, the title is
    // already filled and active on the first opening, the notice appears after the submit, and
    // only then is the editor inactive.
    TestSupport::ExpectInOrder(out, {info + "btnNotice/Label  UILabel  text=\"Save\"",
                                     info + "modifyText/lbTitle  UILabel  text=\"Notice\"  active",
                                     "shown \"" + info + "btnNotice/lbNotice Meet at nine\"",
                                     info + "modifyText  GuildModifyText,KeyboardMover  inactive"});
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// --- the dev server's side

struct GuildDevServer : ::testing::Test, ZelTest::FeatureReplies {
    // gtest builds a new fixture for each test, so guilds, applications and diamonds changed in
    // one test do not reach the next.
    GuildFeature feature;
    Zel::DevServer::DevAccount account;

    void SetUp() override {
        // The numbers are chosen for the tests: three guilds at two per page give two pages, guild
        // 2 is full with 5 of 5, guild 1 has room but does not accept everyone, and applicant 77
        // waits for whichever guild is founded.
        feature.Configure(nlohmann::json::parse(R"({"guild": {"pageSize": 2, "createCost": 100,
            "guilds": [{"id": 1, "name": "A", "members": 2, "max": 5}, {"id": 2, "name": "B", "members": 5, "max": 5},
                       {"id": 3, "name": "C", "acceptsAll": true}],
            "applicants": [{"charId": 77, "name": "Finn"}]}})"));
        account.uid = "u";
        // Enough for one founding at 100 but not for two, with 50 left over.
        account.character.diamonds = 150;
        account.accountId = 9;
        account.character.name = "Ann";
    }
    // Sends one request to the feature; the answers are read afterwards with Last. It returns void
    // because ASSERT_TRUE needs that, and a failure leaves only this helper, not the test that
    // called it.
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        ASSERT_TRUE(AskFeature(feature, account, cmd, req));
    }
    // Returns the answer's result word, 0 for a founded guild, or 9999 when no answer came, so
    // that a missing reply cannot pass for a success.
    uint32_t Create(const std::string& name) {
        P::CLIENT2LOBBY_CreateGuild_Req req;
        req.set_name(name);
        req.set_photo(2);
        Ask(P::CLIENT2LOBBY_CREATEGUILD_REQ, req);
        auto ret = Last<P::LOBBY2CLIENT_CreateGuild_Ret>(P::LOBBY2CLIENT_CREATEGUILD_RET);
        return ret ? ret->ret() : 9999;
    }
};

TEST_F(GuildDevServer, PagesTheGuildsAndMarksApplications) {
    P::CLIENT2LOBBY_GetGuildList_Req req;
    // Pages outside the range are answered with the first one: 0 and 7 both give page 1 with two
    // guilds, while 2 gives page 2 with the one guild left over.
    for (uint32_t page : {0u, 2u, 7u}) {
        req.set_page(page);
        Ask(P::CLIENT2LOBBY_GETGUILDLIST_REQ, req);
        auto ret = Last<P::LOBBY2CLIENT_GetGuildList_Ret>(P::LOBBY2CLIENT_GETGUILDLIST_RET);
        ASSERT_TRUE(ret);
        EXPECT_EQ(ret->totalpage(), 2u);
        EXPECT_EQ(ret->page(), page == 2 ? 2u : 1u);
        EXPECT_EQ(ret->items_size(), page == 2 ? 1 : 2);
    }
    P::CLIENT2LOBBY_ApplyGuild_Req apply;
    // Guild 2 is full, guild 8 does not exist and guild 1 has room. The accepted application comes
    // last, so the two refusals are tested while the player has none pending.
    for (auto [id, word] :
         {std::pair{2u, GuildFeature::kFull}, std::pair{8u, GuildFeature::kNoGuild}, std::pair{1u, 0u}}) {
        apply.set_guildid(id);
        Ask(P::CLIENT2LOBBY_APPLYGUILD_REQ, apply);
        EXPECT_EQ(Last<P::LOBBY2CLIENT_ApplyGuild_Ret>(P::LOBBY2CLIENT_APPLYGUILD_RET)->ret(), word) << id;
    }
    // The first entry of page 1 is guild 1, the one just applied to, and a newly fetched list has
    // to carry the mark.
    req.set_page(1);
    Ask(P::CLIENT2LOBBY_GETGUILDLIST_REQ, req);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_GetGuildList_Ret>(P::LOBBY2CLIENT_GETGUILDLIST_RET)->items(0).isapply(),
              1u);
}

TEST_F(GuildDevServer, FoundingTakesTheDiamondsOnceAndMakesTheFounderLeader) {
    // The refused names are tried first, because once a guild is founded every further try is
    // answered with kInGuild.
    EXPECT_EQ(Create(""), GuildFeature::kBadName);
    EXPECT_EQ(Create("A"), GuildFeature::kBadName) << "a taken name";
    EXPECT_EQ(Create("Owls"), 0u);
    auto ntf = Last<P::LOBBY2CLIENT_GuildInfo_Ntf>(P::LOBBY2CLIENT_GUILDINFO_NTF);
    ASSERT_TRUE(ntf);
    EXPECT_EQ(ntf->info().myjob(), 1u);
    EXPECT_EQ(ntf->info().info().name(), "Owls");
    EXPECT_EQ(ntf->info().info().photo(), 2u);
    auto coins = Last<P::LOBBY2CLIENT_CharBaseInfoUpdate>(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE);
    ASSERT_TRUE(coins);
    // 150 diamonds less the cost of 100. A charge for either of the two refused names would have
    // left less.
    EXPECT_EQ(coins->attrlist(0).attrval(), 50u);
    EXPECT_TRUE(Last<P::LOBBY2CLIENT_GuildApply_Ntf>(P::LOBBY2CLIENT_GUILDAPPLY_NTF))
        << "the configured applicant";
    // The 50 diamonds left would not pay for a second guild either, so this answer also shows that
    // membership is checked before the cost.
    EXPECT_EQ(Create("Again"), GuildFeature::kInGuild);
    // The leader accepts the applicant, then cannot leave while a member remains.
    P::CLIENT2LOBBY_ApplyGuildRespond_Req answer;
    answer.set_charid(77);
    answer.set_isagree(1);
    Ask(P::CLIENT2LOBBY_APPLyGUILDRESPOND_REQ, answer);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_ApplyGuildRespond_Ret>(P::LOBBY2CLIENT_APPLYGUILDRESPOND_RET)->ret(), 0u);
    // The founder and the accepted applicant make two.
    Ask(P::CLIENT2LOBBY_GETGUILDMEMBERLIST_REQ, P::CLIENT2LOBBY_GetGuildMemberList_Req());
    EXPECT_EQ(
        Last<P::LOBBY2CLIENT_GetGuildMemberList_Ret>(P::LOBBY2CLIENT_GETGUILDMEMBERLIST_RET)->member_size(),
        2);
    Ask(P::CLIENT2LOBBY_QUITGUILD_REQ, P::CLIENT2LOBBY_QuitGuild_Req());
    EXPECT_EQ(Last<P::LOBBY2CLIENT_QuitGuild_Ret>(P::LOBBY2CLIENT_QUITGUILD_RET)->ret(),
              GuildFeature::kLeaderStays);
    P::CLIENT2LOBBY_OperateGuildMember_Req kick;
    kick.set_charid(77);
    // Type 4 removes the member, which is why the quit refused just before is granted just after.
    kick.set_type(4);
    Ask(P::CLIENT2LOBBY_OPERATEGUILDMEMBER_REQ, kick);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_OperateGuildMember_Ret>(P::LOBBY2CLIENT_OPERATEGUILDMEMBER_RET)->ret(),
              0u);
    Ask(P::CLIENT2LOBBY_QUITGUILD_REQ, P::CLIENT2LOBBY_QuitGuild_Req());
    EXPECT_EQ(Last<P::LOBBY2CLIENT_QuitGuild_Ret>(P::LOBBY2CLIENT_QUITGUILD_RET)->ret(), 0u);
}

TEST_F(GuildDevServer, WithoutEnoughDiamondsNothingIsFounded) {
    // Replaces the fixture's settings as a whole: the cost is far above the 10 diamonds, and no
    // guilds are named, so a guild founded by mistake would be the only entry in the list.
    feature.Configure(nlohmann::json::parse(R"({"guild": {"createCost": 1000}})"));
    account.character.diamonds = 10;
    EXPECT_EQ(Create("Owls"), GuildFeature::kNoDiamonds);
    EXPECT_FALSE(Last<P::LOBBY2CLIENT_GuildInfo_Ntf>(P::LOBBY2CLIENT_GUILDINFO_NTF));
    P::CLIENT2LOBBY_GetGuildList_Req req;
    Ask(P::CLIENT2LOBBY_GETGUILDLIST_REQ, req);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_GetGuildList_Ret>(P::LOBBY2CLIENT_GETGUILDLIST_RET)->items_size(), 0);
}

TEST_F(GuildDevServer, RefusesMalformedData) {
    for (const char* bad :
         {R"({"guild": []})", R"({"guild": {"guilds": {}}})", R"({"guild": {"guilds": [{"id": 0}]}})",
          R"({"guild": {"guilds": [{"id": 1}, {"id": 1}]}})", R"({"guild": {"pageSize": "x"}})"}) {
        // A new feature for each text, so nothing an earlier one set before failing can influence
        // the next.
        GuildFeature f;
        // All the texts are valid JSON, so the throw has to come from Configure. The json
        // library's own exceptions do not derive from std::runtime_error, so one that slipped
        // through unconverted would fail this check.
        EXPECT_THROW(f.Configure(nlohmann::json::parse(bad)), std::runtime_error) << bad;
    }
}

}  // namespace
