// Tasks, titles and the profile in the local run: the main screen's task button opens the task window, a done
// main task is claimed with its reward pop-up, the title window wears a title the dev server granted, and the
// profile's rename window renames the player; the profile's portrait and nationality windows change the
// portrait and the nationality; the main screen's task shortcut claims the done main task and then leads to
// the level-up hint, and the becoming-stronger window opens its tabs, the recommended line-ups and a row's
// feature.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;

// One scripted run covers three features in turn, so the profile part starts from the player left
// by the task and title parts. The rename types only "Hannah" and expects "AnnHannah": the typed
// text is added after the name already in the input field, so changing the dev server's player
// name also changes this result.
TEST(TaskLocalRun, ClaimsADoneTaskWearsATitleAndRenamesThePlayer) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // The process id keeps test binaries that run at the same time in separate directories. The
    // prefix differs between the tests here because tests run in one process share the same id.
    const fs::path dir = fs::temp_directory_path() / ("zel-task-localrun-" + std::to_string(getpid()));
    // Process ids get reused, so a directory left by an earlier run is emptied first; old client
    // data would change what the script finds.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string main = "/Main/ui/mainui/main_ui_view/";
    const std::string task = "/Main/ui/task/task_view/core/";
    const std::string title = "/Main/ui/player_title/player_title_view/core/";
    const std::string info = "/Main/ui/player_info/";
    // The steps depend on their order. Each window is opened by an earlier press and closed before
    // the next button of the main screen is pressed. An until step stands before a press wherever
    // the node or its text appears only after a reply; it can wait for a node alone or, as with
    // "finishTask Claim", for a node showing a given text.
    const std::vector<std::string> lines = {
        "wait 1",
        "until 30 " + main + "bottomBar/btnTask/reminder",
        "press " + main + "bottomBar/btnTask",
        "until 30 " + task + "scrollView/grid0/200101/finishTask Claim",
        "press " + task + "scrollView/grid0/200101/btnMain",
        "until 30 GetAwardView  active",
        "wait 2",
        "press " + task + "closeBtn",
        "wait 1",
        "press " + main + "btnRBMenu",
        "press " + main + "goBottomRightSubMenu/Table/btnPlayerTitle",
        "press " + title + "tabs/tab1",
        "until 30 " + title + "svItems/gdItems/title2/goWearBtn",
        "press " + title + "svItems/gdItems/title2/goWearBtn",
        "until 30 " + title + "sprWearingTitle/lbWearingTitle Veteran",
        "press " + title + "btnClose",
        "wait 1",
        "press " + main + "playerPanel/heroAvatar",
        "until 30 " + info + "player_info_view/core/m_scrollView/m_grid/row0",
        "press " + info + "player_info_view/core/btnChangeName",
        "until 30 " + info + "change_name_view/core/m_inputLabel",
        "type " + info + "change_name_view/core/m_inputLabel Hannah",
        "press " + info + "change_name_view/core/btnBuy",
        "until 30 player AnnHannah",
        "views",
    };
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    // The data file is taken from the source directory, so the run doesn't depend on the working
    // directory. Task 200101 has to be claimable and title 2 wearable in that file, or the until
    // steps wait in vain.
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 120);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    // The exit status isn't the only sign of success: the text "error:" anywhere in the output
    // fails the test too.
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    // The client repeats the argument of a fulfilled until step in quotes after "shown", which is
    // why these strings carry escaped quotes. Whoever edits such a step in the script has to edit
    // its copy here.
    TestSupport::ExpectInOrder(
        out, {"shown \"" + task + "scrollView/grid0/200101/finishTask Claim\"",
              "shown \"" + title + "sprWearingTitle/lbWearingTitle Veteran\"", "shown \"player AnnHannah\""});
    // The screen shows only the client's side, so the dev server's log is read to prove that the
    // requests reached it. It must be read before the directory is removed at the end.
    const std::string log = TestSupport::DevServerLog(dir / "data");
    EXPECT_NE(log.find("tasks: task 200101 claimed"), std::string::npos) << log;
    EXPECT_NE(log.find("tasks: title 2 worn"), std::string::npos) << log;
    EXPECT_NE(log.find("tasks: rename to AnnHannah"), std::string::npos) << log;
    // With an error code passed in, a failed removal doesn't throw, so leftover files can't fail a
    // test that has otherwise passed.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The shortcut entry is pressed twice with different results. While its label reads "Main (done)"
// the press claims the task and brings the award view; once the description has changed to the
// level 15 goal, the same press brings the level-up alert.
TEST(TaskLocalRun, TheShortcutClaimsAndLeadsOnAndTheStrongerGuideOpensItsFeatures) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-stronger-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string main = "/Main/ui/mainui/main_ui_view/";
    // This path has no closing slash, unlike the prefixes around it, because it is used both as
    // the button to press and as the parent of the two labels.
    const std::string entry = main + "SubViewTaskSHort/task_shortcut_sub_view/goQuestTemplate";
    const std::string stronger = "/Main/ui/stronger/stronger_new_view/core/";
    const std::string recommend = "/Main/ui/hero/recommend_hero_view/core/";
    // The claim comes last on purpose for the first check: the entry must still read done at the
    // start. Both windows opened from the guide are closed before the guide is used again, and the
    // guide is closed before the entry on the main screen is pressed. Row 6 of the second tab is
    // the one about titles, so its button must lead to the title window.
    const std::vector<std::string> lines = {
        "wait 1",
        "until 30 " + entry + "/lbTypeAndProgress Main (done)",
        "press " + main + "btnRBMenu",
        "press " + main + "goBottomRightSubMenu/Table/btnStronger",
        "until 30 " + stronger + "toggle_left/0/ani/label Heroes",
        "press " + stronger + "toggle_left/1",
        "until 30 " + stronger + "scrollView/grid/6/tipsLabel Earn a title",
        "press " + stronger + "tuijianBtn",
        "until 30 " + recommend + "closeBtn",
        "press " + recommend + "closeBtn",
        "wait 1",
        "press " + stronger + "scrollView/grid/6/gotoBtn",
        "until 30 /Main/ui/player_title/player_title_view/core/lbTitle",
        "press /Main/ui/player_title/player_title_view/core/btnClose",
        "wait 1",
        "press " + stronger + "closeBtn",
        "wait 1",
        "press " + entry,
        "until 30 GetAwardView  active",
        "wait 3",
        "until 30 " + entry + "/lbDesc Reach player level 15",
        "press " + entry,
        "until 30 /Main/ui/alert/level_up_alert_view/mask",
        "views",
    };
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 120);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    // The description with level 15 has to come before the alert, which shows that the alert
    // belongs to the new task and not to the claimed one.
    TestSupport::ExpectInOrder(out, {"shown \"" + entry + "/lbTypeAndProgress Main (done)\"",
                                     "shown \"" + stronger + "toggle_left/0/ani/label Heroes\"",
                                     "shown \"" + stronger + "scrollView/grid/6/tipsLabel Earn a title\"",
                                     "shown \"" + recommend + "closeBtn\"",
                                     "shown \"/Main/ui/player_title/player_title_view/core/lbTitle\"",
                                     "shown \"" + entry + "/lbDesc Reach player level 15\"",
                                     "shown \"/Main/ui/alert/level_up_alert_view/mask\""});
    const std::string log = TestSupport::DevServerLog(dir / "data");
    // The guide's windows leave no line that is checked here; the claim is the one step whose
    // effect on the dev server is verified.
    EXPECT_NE(log.find("tasks: task 200101 claimed"), std::string::npos) << log;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(TaskLocalRun, TheProfileChangesThePortraitAndTheNationality) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-profile-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string main = "/Main/ui/mainui/main_ui_view/";
    const std::string info = "/Main/ui/player_info/";
    const std::string profile = info + "player_info_view/core/";
    // The script lists the open views twice, once after each change, and the checks below rest on
    // these two listings. The portrait window has no step that waits for its closing, so the wait
    // before the first listing gives the reply time to arrive.
    const std::vector<std::string> lines = {
        "wait 1",
        "press " + main + "playerPanel/heroAvatar",
        "until 30 " + profile + "m_scrollView/m_grid/row0",
        "press " + profile + "btnChangePhoto",
        "until 30 " + info + "change_photo_view/core/m_scrollView/m_grid/photo102",
        "press " + info + "change_photo_view/core/m_scrollView/m_grid/photo102",
        "wait 1",
        "views",
        "press " + profile + "btnNational",
        "until 30 " + info + "select_national_view/core/scrollView/grid/national2",
        "press " + info + "select_national_view/core/scrollView/grid/national2",
        "until 30 " + info + "confirm_national_view/core/btnChange",
        "press " + info + "confirm_national_view/core/btnChange",
        "until 30 " + profile + "nationalSprite",
        "views",
    };
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 120);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    TestSupport::ExpectInOrder(out,
                               {"shown \"" + info + "change_photo_view/core/m_scrollView/m_grid/photo102\"",
                                "shown \"" + info + "confirm_national_view/core/btnChange\"",
                                "shown \"" + profile + "nationalSprite\""});
    // The open views listed after each change: the profile stays; the portrait window is gone after its
    // reply, the nationality list and its confirm window after theirs.
    EXPECT_NE(out.find("\nui/player_info/player_info_view\n"), std::string::npos) << out;
    // The line breaks around the name make it match a whole line of a listing. A line such as
    // shown "/Main/ui/player_info/change_photo_view/core/..." holds the same name but doesn't
    // match. The search covers both listings, so the portrait window must already be gone in the
    // first.
    for (const char* closed : {"change_photo_view", "select_national_view", "confirm_national_view"})
        EXPECT_EQ(out.find("\nui/player_info/" + std::string(closed) + "\n"), std::string::npos)
            << closed << out;
    // The numbers come from the pressed nodes: photo102 must arrive as portrait 102 and national2
    // as nationality 2.
    const std::string log = TestSupport::DevServerLog(dir / "data");
    EXPECT_NE(log.find("tasks: portrait 102"), std::string::npos) << log;
    EXPECT_NE(log.find("tasks: nationality 2"), std::string::npos) << log;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
