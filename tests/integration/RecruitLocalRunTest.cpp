// Recruitment in the local run: the main screen's recruit button, a free hero draw and its results, a paid
// draw again, then one astrology reading; and the dev server's own refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "devserver/features/RecruitFeature.h"
#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;
using TestSupport::ExpectInOrder;

struct RecruitRun {
    std::string out, dev;
    int status = -1;
};

// Runs the client on a fresh data folder against the data file changed by `edit`.
RecruitRun RunWith(const std::string& name, const std::string& script,
                   const std::function<void(nlohmann::json&)>& edit) {
    const fs::path dir = fs::temp_directory_path() / ("zel-recruit-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json");
    nlohmann::json data = nlohmann::json::parse(in);
    if (edit)
        edit(data);
    const fs::path devData = dir / "local.json";
    std::ofstream(devData) << data.dump();
    TestSupport::ClientRun run = TestSupport::RunLocalClient(dir / "data", script, "", devData.string(), 60);
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    std::error_code ec;
    fs::remove_all(dir, ec);
    return {run.out, dev, run.status};
}

const std::string kLottery = "/Main/ui/lottery/lottery_view/core/";
const std::string kReward = "/Main/ui/lottery/lottery_reward_view/core/";
// The main screen lays out its buttons in its first frames; the first press waits for them, not for the
// server.
const std::string kOpen = "wait 0.5\npress /Main/ui/mainui/main_ui_view/tableTopRight/btnLottery\nuntil 60 " +
                          kLottery + "objNormal/btnOne\n";
// A draw's results are in once its start effect has played and the buttons are back.
// The cost confirmation of a paid draw, confirmed.
const std::string kConfirm =
    "until 60 /Main/ui/treasure/treasure_alert_res_view/core/btnConfirm\n"
    "press /Main/ui/treasure/treasure_alert_res_view/core/btnConfirm\n";
const std::string kRevealed =
    "until 60 " + kReward + "tranFxStartRecruit/ui_zhaomuxiaoguo\nuntil 60 " + kReward + "buttonPanel\n";

TEST(RecruitLocalRun, AFreeDrawThenAPaidDrawAgainThenOneAstrologyReading) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // The price of drawing again comes with the server's new cooldown, after the results.
    const std::string script = kOpen + "press " + kLottery + "objNormal/btnOne\n" + kRevealed + "until 30 " +
                               kReward + "buttonPanel/btnOneTimes/labelOnePrice text=\"280\"\n" +
                               "screen\npress " + kReward + "buttonPanel/btnOneTimes\n" + kRevealed +
                               "until 30 diamonds 220\nstate\npress " + kReward +
                               "buttonPanel/closeBtn\npress " + kLottery +
                               "btnAstrology\nuntil 60 /Main/ui/lottery/lottery_astrology_view/core/btnOnce\n"
                               "press /Main/ui/lottery/lottery_astrology_view/core/btnOnce\n"
                               "until 60 /Main/fly_word\nscreen\nviews\n";
    RecruitRun run = RunWith("flow", script, {});
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {
                               "pressed /Main/ui/mainui/main_ui_view/tableTopRight/btnLottery",
                               "shown \"" + kLottery + "objNormal/btnOne",
                               "pressed " + kLottery + "objNormal/btnOne",
                               "> screen",
                               // The free draw's one card: the first entry of the hero pool.
                               kReward + "grid/0/iconResRoot/game_res_big_view/count  UILabel  text=\"10\"",
                               // Drawing again is paid now: the diamond price of the data file.
                               kReward + "buttonPanel/btnOneTimes/labelOnePrice  UILabel  text=\"280\"",
                               "pressed " + kReward + "buttonPanel/btnOneTimes",
                               // 500 diamonds of the recharge key, less the paid draw.
                               "diamonds 220",
                               "pressed /Main/ui/lottery/lottery_astrology_view/core/btnOnce",
                               "shown \"/Main/fly_word",
                               "/Main/fly_word/label  UILabel  text=\"The stars gave:",
                               "> views",
                               "ui/lottery/lottery_astrology_view",
                           });
    // The reading lifted its input mask: no mask is open at the end.
    EXPECT_EQ(run.out.find("ui/mask/mask_view", run.out.rfind("> views")), std::string::npos) << run.out;
    ExpectInOrder(run.dev, {"recruit: box info", "recruit: lucky users 1", "recruit: draw 4 gave 1",
                            "recruit: draw 5 gave 1", "recruit: draw 7 gave 1"});
}

TEST(RecruitLocalRun, ATenDrawWithTooFewDiamondsPromptsAndSendsNothing) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const std::string script = kOpen + "press " + kLottery + "objNormal/btnTen\n" + kConfirm +
                               "until 60 /Main/ui/alert/select_view\nviews\n";
    RecruitRun run = RunWith("ten", script, {});
    EXPECT_EQ(run.status, 0) << run.out;
    // 500 diamonds and no tokens against 2500: the recharge prompt, and no draw reaches the server.
    ExpectInOrder(run.out, {"pressed " + kLottery + "objNormal/btnTen",
                            "pressed /Main/ui/treasure/treasure_alert_res_view/core/btnConfirm",
                            "shown \"/Main/ui/alert/select_view", "> views", "ui/alert/select_view"});
    EXPECT_EQ(run.dev.find("recruit: draw"), std::string::npos) << run.dev;
}

TEST(RecruitLocalRun, TheDevServerRefusesADrawItCannotCharge) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // The hero cooldown runs from the start and the dev server asks more diamonds than the client's price:
    // the one-draw passes the client's check and the server refuses it.
    const std::string script = kOpen + "press " + kLottery + "objNormal/btnOne\n" + kConfirm +
                               "until 60 /Main/ui/alert/select_view\nviews\n";
    RecruitRun run = RunWith("refused", script, [](nlohmann::json& data) {
        data["recruit"]["startCooldowns"] = {0, 3600, 0, 0};
        data["recruit"]["costs"]["5"] = nlohmann::json::array({nlohmann::json::array({1, 104, 100000})});
    });
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {"shown \"/Main/ui/alert/select_view", "> views", "ui/alert/select_view"});
    EXPECT_NE(run.dev.find("recruit: draw 5 refused (too little to pay)"), std::string::npos) << run.dev;
}

TEST(RecruitFeature, AMalformedKeyIsRefusedWithItsReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    for (const Case& c : std::vector<Case>{
             {R"({"recruit": []})", "recruit: wants an object"},
             {R"({"recruit": {"cooldowns": [1, 2]}})", "cooldowns wants four numbers"},
             {R"({"recruit": {"costs": {"13": [[1, 104, 1]]}}})", "box type 13 is not 1 to 12"},
             {R"({"recruit": {"heroPool": [[3, 101]]}})", "wants [type, id, count]"},
             {R"({"recruit": {"lucky": [{"name": "x"}]}})", "a lucky user wants an id"},
         }) {
        Zel::DevServer::RecruitFeature feature;
        try {
            feature.Configure(nlohmann::json::parse(c.json));
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace

namespace {

// The recruit preview's hero opens its illustrated page, whose rank button asks the server for the hero's
// ranking and shows it in the hero ranking window.
TEST(RecruitLocalRun, TheIllustrationsRankButtonShowsTheHerosRanking) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const std::string preview = "/Main/ui/lottery/recruit_preview_view/core/scrollView/grid/hero102";
    const std::string page = "/Main/ui/lottery/hero_illustration_view/core/";
    const std::string script = kOpen + "press " + kLottery + "btnRecruitPreview\nuntil 30 " + preview +
                               "\npress " + preview + "\nuntil 30 " + page + "rankBtn\npress " + page +
                               "rankBtn\nuntil 30 /Main/ui/rank/rank_hero_view/core/heroName\nviews\n";
    RecruitRun run = RunWith("rank", script, {});
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {"pressed " + kLottery + "btnRecruitPreview", "pressed " + preview,
                            "pressed " + page + "rankBtn", "> views", "ui/lottery/hero_illustration_view",
                            "ui/rank/rank_hero_view"});
}

}  // namespace
