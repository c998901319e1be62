// The local run's chat: the main screen's chat button opens the window, a typed line goes to the dev server
// and comes back to the window and to the main-screen strip, after the history of the data file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/LocalClient.h"

namespace {

namespace fs = std::filesystem;

using TestSupport::AppDir;

std::string RunClient(const fs::path& data, const std::string& script, int& status) {
    TestSupport::ClientRun run = TestSupport::RunLocalClient(data, script);
    status = run.status;
    return run.out;
}

TEST(ChatLocalRun, ATypedWorldLineComesBackToTheWindowAndTheMainScreenStrip) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path data = fs::temp_directory_path() / ("zel-chat-localrun-" + std::to_string(getpid()));
    fs::remove_all(data);
    const std::string window = "/Main/ui/chat/chat_view_new/core/";
    const std::string script =
        "press /Main/ui/mainui/main_ui_view/btnChat\nviews\n"
        "type " +
        window + "content0/input Hello from Ann\npress " + window + "btnSend\nscreen\n";
    int status = -1;
    const std::string out = RunClient(data, script, status);
    EXPECT_EQ(status, 0) << out;
    const size_t views = out.find("> views\n");
    ASSERT_NE(views, std::string::npos) << out;
    EXPECT_NE(out.find("ui/chat/chat_view_new", views), std::string::npos) << out;
    EXPECT_NE(out.find("typed \"Hello from Ann\""), std::string::npos) << out;
    const size_t screen = out.rfind("> screen");
    ASSERT_NE(screen, std::string::npos) << out;
    const std::string dump = out.substr(screen);
    // The strip shows the history and the new line, sender first, each in the raid rooms' row, whose chat
    // bubble draws a face token as the face.
    EXPECT_NE(dump.find("chatStrip/scroll/table/"), std::string::npos) << dump;
    EXPECT_NE(dump.find("text=\"Bea:Good morning \""), std::string::npos) << dump;
    EXPECT_NE(dump.find("chatItemView/face(Clone)  UISprite  active  enabled  sprite=chat/@01"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("text=\"Ann:Hello from Ann\""), std::string::npos) << dump;
    // The window's world tab holds the player's own line; the input is empty again.
    EXPECT_NE(dump.find("text=\"Hello from Ann\""), std::string::npos) << dump;
    const std::string dev = TestSupport::DevServerLog(data);
    EXPECT_NE(dev.find("chat line of Ann on channel 1"), std::string::npos) << dev;
    fs::remove_all(data);
}

// A tap on the middle of the main screen's strip opens the chat window on its world tab: no main-screen
// button lies over the strip.
TEST(ChatLocalRun, ATapOnTheStripsCentreOpensTheChatWindow) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path data = fs::temp_directory_path() / ("zel-chat-strip-" + std::to_string(getpid()));
    fs::remove_all(data);
    const std::string strip = "/Main/ui/mainui/main_ui_view/chatStripRoot/chatStrip";
    const std::string out =
        TestSupport::RunLocalClient(data, "press " + strip + "\nviews\n", "--user local").out;
    EXPECT_NE(out.find("> views"), std::string::npos) << out;
    const size_t press = out.find("> press " + strip);
    ASSERT_NE(press, std::string::npos) << out;
    const std::string after = out.substr(press);
    EXPECT_NE(after.find("opened ui/chat/chat_view_new"), std::string::npos) << after;
    EXPECT_EQ(after.find("guild"), std::string::npos) << after;
    fs::remove_all(data);
}

}  // namespace
