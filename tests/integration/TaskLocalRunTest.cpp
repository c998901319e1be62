// Tasks and titles in the local run: the main screen's task button opens the task window, a done main task is
// claimed with its reward pop-up, and the title window wears a title the dev server granted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/LocalClient.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;

TEST(TaskLocalRun, TheTaskButtonClaimsADoneTaskAndTheTitleWindowWearsATitle) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-task-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string main = "/Main/ui/mainui/main_ui_view/";
    const std::string task = "/Main/ui/task/task_view/core/";
    const std::string title = "/Main/ui/player_title/player_title_view/core/";
    const std::string script =
        "wait 1\n"
        "until 30 " +
        main +
        "bottomBar/btnTask/reminder\n"
        "press " +
        main +
        "bottomBar/btnTask\n"
        "until 30 " +
        task +
        "scrollView/grid0/200101/finishTask Claim\n"
        "press " +
        task +
        "scrollView/grid0/200101/btnMain\n"
        "until 30 GetAwardView  active\n"
        "wait 2\n"
        "press " +
        task +
        "closeBtn\n"
        "wait 1\n"
        "press " +
        main +
        "btnRBMenu\n"
        "press " +
        main +
        "goBottomRightSubMenu/Table/btnPlayerTitle\n"
        "press " +
        title +
        "tabs/tab1\n"
        "until 30 " +
        title +
        "svItems/gdItems/title2/goWearBtn\n"
        "press " +
        title +
        "svItems/gdItems/title2/goWearBtn\n"
        "until 30 " +
        title +
        "sprWearingTitle/lbWearingTitle Veteran\n"
        "views\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 120);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    TestSupport::ExpectInOrder(out, {"shown \"" + task + "scrollView/grid0/200101/finishTask Claim\"",
                                     "shown \"" + title + "sprWearingTitle/lbWearingTitle Veteran\"",
                                     "ui/player_title/player_title_view"});
    const std::string log = TestSupport::DevServerLog(dir / "data");
    EXPECT_NE(log.find("tasks: task 200101 claimed"), std::string::npos) << log;
    EXPECT_NE(log.find("tasks: title 2 worn"), std::string::npos) << log;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
