// The dev server as a child process: its standard input takes our command lines, and a child that stopped
// reading makes a failed write, not the end of this process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/DevServerProcess.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct ChildLog : ::testing::Test {
    fs::path log;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        log = fs::temp_directory_path() /
              ("zel-devserver-process-" + std::to_string(getpid()) + "-" + info->name() + ".log");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove(log, ec);
    }
    // Waits until the child's output holds `text`.
    bool LogSays(const std::string& text) {
        for (int i = 0; i < 200; ++i) {
            if (Read(log).find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST_F(ChildLog, CommandLinesReachTheChildsInputInOrder) {
    ZelApp::DevServerProcess child;
    std::string error;
    ASSERT_TRUE(child.Start(
        "/bin/sh", {"-c", "echo ready login=11 game=12; while read line; do echo \"got $line\"; done"},
        log.string(), 5, &error))
        << error;
    EXPECT_EQ(child.loginPort(), 11);
    EXPECT_EQ(child.gamePort(), 12);
    EXPECT_TRUE(child.Send("pay 1001 3501"));
    EXPECT_TRUE(child.Send("drop"));
    EXPECT_FALSE(child.Send("pay 1\nquit"));  // one command a line
    ASSERT_TRUE(LogSays("got drop"));
    const std::string out = Read(log);
    EXPECT_NE(out.find("got pay 1001 3501\ngot drop\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("quit"), std::string::npos) << out;
    child.Stop();
    EXPECT_FALSE(child.Send("pay 1001 3501"));
}

TEST_F(ChildLog, AChildThatStoppedReadingMakesTheWriteFail) {
    ZelApp::DevServerProcess child;
    std::string error;
    ASSERT_TRUE(child.Start("/bin/sh", {"-c", "echo ready login=1 game=2; exec 0<&-; exec sleep 30"},
                            log.string(), 5, &error))
        << error;
    // The shell closes its input right after the ready line: wait for that before writing.
    bool failed = false;
    for (int i = 0; i < 200 && !failed; ++i) {
        failed = !child.Send("pay 1 2");
        if (!failed)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(failed);  // and this process is still here to say so
    child.Stop();
}

}  // namespace
