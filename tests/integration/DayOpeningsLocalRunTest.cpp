// The first main screen of the day in the local run: the views it opens by itself (the reward panel, then the
// welfare window over it), in that order and once: not again later in the run, nor in a second run of the
// same day on the same device.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/LocalClient.h"

namespace {

namespace fs = std::filesystem;

const std::string kPanel = "ui/diao_chan_reward/diao_chan_reward_view";
const std::string kWelfare = "ui/activity/activity_view";

// What the console printed after the last "> views" of the output.
std::string LastViews(const std::string& out) {
    const size_t at = out.rfind("> views");
    return at == std::string::npos ? std::string() : out.substr(at);
}

TEST(DayOpeningsLocalRun, TheFirstMainScreenOfTheDayOpensThePanelThenTheWelfareWindowOnce) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-day-openings-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path data = dir / "data";
    ASSERT_TRUE(TestSupport::DayOpeningsDue(data, ""));
    const TestSupport::ClientRun first =
        TestSupport::RunLocalClientAsIs(data,
                                        "until 60 /Main/ui/activity/activity_view/btnClose\nviews\n" +
                                            TestSupport::CloseDayOpenings() + "wait 3\nviews\n",
                                        "", TestSupport::ShippedDevServerData(), 90);
    EXPECT_EQ(first.status, 0) << first.out;
    // Bottom first: the panel, then the welfare window over it.
    TestSupport::ExpectInOrder(first.out, {"> views", kPanel, kWelfare, "> views"});
    const std::string after = LastViews(first.out);
    EXPECT_EQ(after.find(kPanel), std::string::npos) << after;
    EXPECT_EQ(after.find(kWelfare), std::string::npos) << "the later passes open nothing\n" << after;
    // The welfare window showed today on this device: the next login of the day opens neither.
    EXPECT_FALSE(TestSupport::DayOpeningsDue(data, ""));
    const TestSupport::ClientRun second = TestSupport::RunLocalClient(data, "wait 3\nviews\n");
    EXPECT_EQ(second.status, 0) << second.out;
    const std::string views = LastViews(second.out);
    ASSERT_FALSE(views.empty()) << second.out;
    EXPECT_NE(views.find("ui/mainui/main_ui_view"), std::string::npos) << views;
    EXPECT_EQ(views.find(kPanel), std::string::npos) << views;
    EXPECT_EQ(views.find(kWelfare), std::string::npos) << views;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
