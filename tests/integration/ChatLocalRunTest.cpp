// The local run's chat: the main screen's chat button opens the window, a typed line goes to the dev server
// and comes back to the window and to the main-screen strip, after the history of the data file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

fs::path AppDir() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app";
}

std::string RunClient(const fs::path& data, const std::string& script, int& status) {
    const fs::path scriptFile = data.string() + ".script";
    std::ofstream(scriptFile) << script;
    const std::string source = ZEL_SOURCE_DIR;
    const std::string command = (AppDir() / "zel-client").string() + " --local --content " + source +
                                "/content --devserver-data " + source + "/devserver/data/local.json --data " +
                                data.string() + " --timeout 30 --script " + scriptFile.string() + " 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    fs::remove(scriptFile);
    return out;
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
    // The strip shows the history and the new line, sender first.
    EXPECT_NE(dump.find("chatStrip/scroll/table/"), std::string::npos) << dump;
    EXPECT_NE(dump.find("text=\"Bea:Good morning \""), std::string::npos) << dump;
    EXPECT_NE(dump.find("text=\"Ann:Hello from Ann\""), std::string::npos) << dump;
    // The window's world tab holds the player's own line; the input is empty again.
    EXPECT_NE(dump.find("text=\"Hello from Ann\""), std::string::npos) << dump;
    std::ifstream devLog(data / "zel-devserver.log");
    std::stringstream dev;
    dev << devLog.rdbuf();
    EXPECT_NE(dev.str().find("chat line of Ann on channel 1"), std::string::npos) << dev.str();
    fs::remove_all(data);
}

}  // namespace
