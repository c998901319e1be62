// The guide in the local run: a new account is led into the tutorial, the prepared account plays on freely.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/LocalClient.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;
using TestSupport::ClientRun;
using TestSupport::ExpectInOrder;
using TestSupport::RunLocalClient;

struct GuideLocalRun : ::testing::Test {
    fs::path data;
    void SetUp() override {
        ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        data = fs::temp_directory_path() / ("zel-guiderun-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(data);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(data, ec);
        fs::remove(data.string() + ".script", ec);
    }
};

// The dev server starts a created character at the first step: the first battle is hidden in the demo
// settings, so the guide passes on to the first campaign stage, whose story plays over the main screen.
TEST_F(GuideLocalRun, ANewAccountIsLedIntoTheTutorial) {
    ClientRun run =
        RunLocalClient(data, "until 30 ui/story/story_view\nviews\n", "--user guide-new --name Neomi");
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {"character creation: creating Neomi", "home scene: home_new", "> until",
                            "shown \"ui/story/story_view\"", "> views", "ui/mainui/main_ui_view"});
    // The creation is not offered a second time.
    const size_t views = run.out.rfind("> views");
    ASSERT_NE(views, std::string::npos);
    EXPECT_EQ(run.out.find("ui/create_player/create_player_view", views), std::string::npos) << run.out;
}

// The prepared account's stored progress is the guide's end: no overlay and no tutorial story.
TEST_F(GuideLocalRun, ThePreparedAccountMeetsNoGuide) {
    ClientRun run = RunLocalClient(data, "wait 2\nviews\n");
    EXPECT_EQ(run.status, 0) << run.out;
    const size_t views = run.out.rfind("> views");
    ASSERT_NE(views, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ui/newhand/newhand_view", views), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ui/story/story_view", views), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ui/mainui/main_ui_view", views), std::string::npos) << run.out;
}

}  // namespace
