/*
 * Tests the two log front ends and the log file. MDebug obeys a global switch, TimeDebug does not,
 * and LogFile appends time-stamped lines to a file whose path is static. Both fixtures therefore
 * reset the static state they touch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "framework/log/LogFile.h"
#include "framework/log/MDebug.h"
#include "framework/log/TimeDebug.h"
#include "tests/framework/net/NetTestWorld.h"

namespace {

using GameBase::MDebug;
using GameBase::TimeDebug;
using GameBase::Util::LogFile;

// The switch is static, so it is restored in the destructor, which runs even when an ASSERT leaves
// the test body early.
struct LogSwitch : ::testing::Test {
    ~LogSwitch() override { MDebug::enableLog = true; }
};

TEST_F(LogSwitch, OffWritesNothingAtAnyLevel) {
    ZelNetTest::LogCapture logs;
    MDebug::enableLog = false;
    MDebug::Log("info line");
    MDebug::LogWarning("warning line");
    MDebug::LogError("error line");
    EXPECT_TRUE(logs.Entries().empty());
    // Switching back on shows that the capture does receive lines, so the emptiness checked above
    // means something.
    MDebug::enableLog = true;
    MDebug::LogError("error line");
    ASSERT_EQ(logs.Entries().size(), 1u);
    EXPECT_EQ(logs.Entries()[0].first, Engine::LogLevel::Error);
}

TEST_F(LogSwitch, TimeDebugIgnoresTheSwitch) {
    ZelNetTest::LogCapture logs;
    MDebug::enableLog = false;
    TimeDebug::Log("load");
    ASSERT_EQ(logs.Entries().size(), 1u);
    EXPECT_TRUE(logs.Entries()[0].second.starts_with("load:"));
    EXPECT_EQ(TimeDebug::Line("x", 3.25f), "x:3.25");
}

class LogFileTest : public ::testing::Test {
protected:
    // Initialised while the fixture is being constructed, when GoogleTest already knows the
    // current test.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("zel-logfile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        LogFile::outpath("");
        std::filesystem::remove_all(folder);
    }
};

TEST_F(LogFileTest, CreatesThenAppendsBelowEarlierLines) {
    Engine::Runtime runtime;
    runtime.dataFolder(folder.string());
    LogFile::outpath("");
    {
        // The inner block closes the stream, so this line is on disk before LogFile appends to the
        // same file.
        std::ofstream earlier(folder / "outLog.txt");
        earlier << "from an earlier run\n";
    }
    LogFile::Log("first");
    EXPECT_EQ(LogFile::outpath(), (folder / "outLog.txt").string());
    LogFile::Log("second");
    std::ifstream in(folder / "outLog.txt");
    std::string a, b, c;
    std::getline(in, a);
    std::getline(in, b);
    std::getline(in, c);
    EXPECT_EQ(a, "from an earlier run");
    EXPECT_TRUE(std::regex_match(b, std::regex(R"(\d\d:\d\d:\d\d\.\d\d\d first)"))) << b;
    EXPECT_TRUE(std::regex_match(c, std::regex(R"(\d\d:\d\d:\d\d\.\d\d\d second)"))) << c;
}

// Each part is padded with zeros, the milliseconds to three digits: 7 becomes "007".
TEST_F(LogFileTest, TimeStampFormat) {
    std::tm t{};
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 3;
    EXPECT_EQ(LogFile::TimeStamp(t, 7), "09:05:03.007");
}

TEST_F(LogFileTest, FailedWriteIsReportedAndNotRaised) {
    ZelNetTest::LogCapture logs;
    // The parent folder does not exist, so the file cannot be opened. The failure must show up as
    // one log entry, not as an exception.
    LogFile::outpath((folder / "missing" / "outLog.txt").string());
    EXPECT_NO_THROW(LogFile::Log("lost"));
    EXPECT_EQ(logs.Count("Log Exception, info="), 1u);
}

}  // namespace
