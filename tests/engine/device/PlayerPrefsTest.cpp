/*
 * Tests that preferences survive what can happen to their file: a killed process, damage before or
 * during use, a missing folder, and odd keys and values. Most tests point a Runtime at a temporary
 * folder, write through the static PlayerPrefs calls, then create another Runtime on the same
 * folder and read back, so that the values must come from disk. Those calls act on the thread's
 * current runtime, which makes the scopes around each Runtime part of the test. Helpers read and
 * write raw bytes, run SQLite's own integrity check and fork a writer to be killed.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/Runtime.h"
#include "engine/device/PlayerPrefs.h"
#include "tests/engine/device/DeviceTestSupport.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using DeviceTest::LogCapture;
using DeviceTest::TempFolder;

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Sorted because a directory iterator promises no particular order.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Returns "ok" for a sound database, SQLite's description of the first problem otherwise, and
// "cannot open" if the file cannot be opened or the check cannot run. It opens the file read-only,
// so a missing file is not created by the check.
std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // The column text belongs to the statement, so it has been copied into result before this
        // call frees it.
        sqlite3_finalize(s);
    }
    // Also needed when opening failed, since SQLite usually hands back a handle even then.
    sqlite3_close(db);
    return result;
}

// Forks a writer that stores increasing counters (each followed by a mirror text) and reports every counter
// whose SetInt has returned; kills it with SIGKILL after `reports` reports and `extraMicros`. Returns the
// last counter reported, or -1 on failure.
int32_t RunKilledWriter(const std::string& folder, int32_t start, int reports, int extraMicros) {
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // Each side closes the pipe end it does not use. If the parent kept its write end open,
        // its final read loop would wait forever instead of seeing the end of the pipe.
        close(fds[0]);
        try {
            Runtime runtime;
            runtime.dataFolder(folder);
            for (int32_t i = start;; ++i) {
                PlayerPrefs::SetInt("counter", i);
                // Sent after SetInt has returned, so a value seen by the parent is one the store
                // has already accepted. The four bytes are far below the size up to which pipe
                // writes are atomic, so a report is not split.
                if (write(fds[1], &i, sizeof i) != sizeof i)
                    _exit(4);
                // Written after the counter, so at any moment the mirror equals the counter or
                // trails it by one.
                PlayerPrefs::SetString("mirror", std::to_string(i));
            }
        } catch (...) {
        }
        // Leaves without running exit handlers or flushing streams that the child inherited from
        // the test process.
        _exit(3);
    }
    close(fds[1]);
    int32_t last = -1;
    int seen = 0;
    pollfd p{fds[0], POLLIN, 0};
    // The 30 second limit applies to each report, so a writer that is stuck ends the wait. One
    // that has exited closes the pipe, and the short read breaks the loop.
    while (seen < reports && poll(&p, 1, 30000) > 0) {
        int32_t value;
        if (read(fds[0], &value, sizeof value) != sizeof value)
            break;
        last = value;
        ++seen;
    }
    // The writer keeps going during this pause, which moves the kill to another point of its work.
    if (extraMicros > 0)
        usleep(static_cast<useconds_t>(extraMicros));
    kill(pid, SIGKILL);
    int status = 0;
    // Waiting first means the writer is dead and its pipe end closed, so the loop below can read
    // what is left and then stop.
    waitpid(pid, &status, 0);
    // Reports still in the pipe were committed too.
    int32_t value;
    while (read(fds[0], &value, sizeof value) == sizeof value) last = value;
    close(fds[0]);
    // A writer that left by itself, with status 3 or 4, was not interrupted, so the round would
    // prove nothing. ADD_FAILURE is used because the fatal ASSERT macros need a function that
    // returns void.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        ADD_FAILURE() << "writer did not die by SIGKILL (status " << status << ")";
        return -1;
    }
    if (seen < reports) {
        ADD_FAILURE() << "writer reported only " << seen << " values";
        return -1;
    }
    return last;
}

TEST(PlayerPrefsTest, WriterKilledMidWriteLeavesCommittedConsistentStore) {
    TempFolder folder;
    int32_t next = 1;
    // Several rounds on the same file, the kill landing at different points of a write.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The extra delay is 0, 700, 1400 and 2100 microseconds over the four rounds.
        int32_t last = RunKilledWriter(folder.str(), next, 20, round * 700);
        // Twenty reports beginning at next end at next + 19 or later: the first round starts at 1
        // and must reach at least 20.
        ASSERT_GE(last, next + 19);
        // Opens the file just as the killed writer left it, including any unfinished write.
        Runtime runtime;
        runtime.dataFolder(folder.str());
        int32_t stored = PlayerPrefs::GetInt("counter", -1);
        // Every reported value was durable; at most the one in flight got further.
        EXPECT_GE(stored, last);
        // The writer may be killed between storing a counter and reporting it. If 25 was the last
        // report, 26 may already be stored, but 27 cannot be.
        EXPECT_LE(stored, last + 1);
        std::string mirror = PlayerPrefs::GetString("mirror");
        // With 25 stored, the mirror is "25" or, if the kill came before its write, "24".
        EXPECT_TRUE(mirror == std::to_string(stored) || mirror == std::to_string(stored - 1)) << mirror;
        EXPECT_FALSE(PlayerPrefs::Store().inMemory());
        EXPECT_EQ(IntegrityCheck(folder.path() / PlayerPrefs::FileName), "ok");
        // An interrupted write must not be mistaken for damage, which would have moved the file
        // aside and lost its values.
        for (const std::string& name : FilesIn(folder.path()))
            EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
        // Continues above the stored value, so a leftover from an earlier round cannot pass for a
        // new one.
        next = stored + 1;
    }
}

// The inner scope closes the store before its file is read. The 300 values of 200 characters
// amount to 60000 bytes, enough to spread over many pages.
std::string ValidStoreBytes(const fs::path& scratch) {
    {
        Runtime runtime;
        runtime.dataFolder(scratch.string());
        for (int i = 0; i < 300; ++i)
            PlayerPrefs::SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    return ReadFile(scratch / PlayerPrefs::FileName);
}

TEST(PlayerPrefsTest, CorruptFileIsMovedAsideAndAFreshStoreMade) {
    TempFolder scratch;
    std::string valid = ValidStoreBytes(scratch.path());
    // Makes sure the bytes overwritten below lie inside the file.
    ASSERT_GT(valid.size(), 3u * 4096u);
    std::string damaged = valid;
    // Overwrites bytes 4112 to 12287. The first 4096 bytes keep the SQLite header, so the file
    // still looks like a database and the damage has to be found further in.
    for (size_t i = 4096 + 16; i < 3 * 4096; ++i) damaged[i] = static_cast<char>(0x5a);
    std::string garbage;
    while (garbage.size() < 8192) garbage += "this is not a preference store\n";

    struct Case {
        const char* name;
        std::string bytes;
        bool withJournal;
    };
    const Case cases[] = {{"not a database", garbage, true}, {"damaged pages", damaged, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        fs::path file = folder.path() / PlayerPrefs::FileName;
        WriteFile(file, c.bytes);
        if (c.withJournal)
            WriteFile(folder.path() / "prefs.db-journal", "stale journal bytes");
        // With number 1 taken, the damaged file has to be given number 2.
        WriteFile(folder.path() / "prefs.db.corrupt-1", "an earlier one");
        {
            LogCapture log;
            Runtime runtime;
            runtime.dataFolder(folder.str());
            PlayerPrefs::SetInt("after", 7);
            EXPECT_EQ(PlayerPrefs::GetInt("after"), 7);
            // This key was in the store from which the damaged bytes were made, so its absence
            // shows that the new store starts empty.
            EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
            EXPECT_FALSE(PlayerPrefs::Store().inMemory());
            EXPECT_TRUE(log.Contains("corrupt")) << "no log line";
        }
        // Moved aside without overwriting the earlier one; no old journal is left to roll into the new file.
        EXPECT_EQ(ReadFile(folder.path() / "prefs.db.corrupt-2"), c.bytes);
        EXPECT_EQ(ReadFile(folder.path() / "prefs.db.corrupt-1"), "an earlier one");
        EXPECT_FALSE(fs::exists(folder.path() / "prefs.db-journal"));
        // A second runtime proves that the replacement store was written to disk and is accepted
        // when opened again.
        Runtime again;
        again.dataFolder(folder.str());
        EXPECT_EQ(PlayerPrefs::GetInt("after"), 7);
    }
}

TEST(PlayerPrefsTest, FileDamagedWhileOpenIsRecoveredFrom) {
    TempFolder folder;
    LogCapture log;
    Runtime runtime;
    runtime.dataFolder(folder.str());
    for (int i = 0; i < 300; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(200, 'v'));
    fs::path file = folder.path() / PlayerPrefs::FileName;
    // Exactly as long as the file, so the overwrite leaves no original byte and does not change
    // the size.
    std::string junk(static_cast<size_t>(fs::file_size(file)), static_cast<char>(0x5a));
    {
        // Opening for both reading and writing keeps the file from being truncated or replaced, so
        // the junk lands in the very file the store has open. The scope closes the stream and
        // flushes it before the next read.
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    // The read that meets the damage returns the caller's default instead of failing.
    EXPECT_EQ(PlayerPrefs::GetString("key150", "gone"), "gone");
    EXPECT_TRUE(log.Contains("corrupt"));
    PlayerPrefs::SetInt("after", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 3);
    EXPECT_FALSE(PlayerPrefs::Store().inMemory());
    EXPECT_TRUE(fs::exists(folder.path() / "prefs.db.corrupt-1"));
    // Checks that the value set after the recovery went to the new file and not just to memory.
    Runtime reopened;
    reopened.dataFolder(folder.str());
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 3);
}

TEST(PlayerPrefsTest, AnyTextRoundTripsAsKeyAndValue) {
    // Several entries contain SQL quotes, comments, placeholders and wildcards, so the test fails
    // if a key or value is ever treated as part of a statement. The empty key and the empty value
    // are legal, and the last pair checks long texts.
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"plain", "value"},
        {"", "empty key"},
        {"empty value", ""},
        {"quote'single", "it's"},
        {"quote\"double", "\"quoted\""},
        {"'; DROP TABLE prefs; --", "'); DELETE FROM prefs; --"},
        {"key = ?1 OR 1=1", "?2"},
        {"%_wild*", "%"},
        {"back\\slash", "\\\\"},
        {"line\nbreak\ttab\r", "multi\nline"},
        {"中文键", "简体中文與繁體中文"},
        {"한국어 ไทย Tiếng Việt", "日本語"},
        {"🎮 emoji", "🐉"},
        {"  spaced  ", "  "},
        {std::string(20000, 'k'), std::string(100000, 'v')},
    };
    TempFolder folder;
    {
        Runtime runtime;
        runtime.dataFolder(folder.str());
        for (const auto& [key, value] : pairs) PlayerPrefs::SetString(key, value);
        // Read once from the running store and again below after reopening, which separates a
        // fault in reading from one in what was saved.
        for (const auto& [key, value] : pairs)
            EXPECT_EQ(PlayerPrefs::GetString(key, "missing"), value) << key;
    }
    Runtime reopened;
    reopened.dataFolder(folder.str());
    for (const auto& [key, value] : pairs) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        // The label is cut to 40 characters because one of the keys is 20000 long.
        EXPECT_EQ(PlayerPrefs::GetString(key, "missing"), value) << key.substr(0, 40);
    }
    // Keys that differ only by case or trailing space are different keys.
    EXPECT_FALSE(PlayerPrefs::HasKey("PLAIN"));
    EXPECT_FALSE(PlayerPrefs::HasKey("plain "));
}

TEST(PlayerPrefsTest, ReadingAnotherTypeGivesTheDefault) {
    TempFolder folder;
    {
        Runtime runtime;
        runtime.dataFolder(folder.str());
        PlayerPrefs::SetInt("i", 42);
        PlayerPrefs::SetFloat("f", 0.1f);
        PlayerPrefs::SetString("s", "7");
        // Stored first as text and then as a number: the later write replaces the type along with
        // the value, so reading it as text gives the default.
        PlayerPrefs::SetString("retyped", "text first");
        PlayerPrefs::SetInt("retyped", 3);
    }
    Runtime runtime;
    runtime.dataFolder(folder.str());
    struct Row {
        const char* key;
        bool has;
        int32_t asInt;
        float asFloat;
        const char* asText;
    };
    // The defaults -1, -1.5 and "dflt" differ from all stored values, so each column shows clearly
    // whether a value or the default came back. There is no conversion between int and float
    // either: 42 read as a float gives -1.5.
    const Row rows[] = {
        {"i", true, 42, -1.5f, "dflt"},      {"f", true, -1, 0.1f, "dflt"},
        {"s", true, -1, -1.5f, "7"},  // a text that reads as a number is still a text
        {"retyped", true, 3, -1.5f, "dflt"}, {"missing", false, -1, -1.5f, "dflt"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(PlayerPrefs::HasKey(r.key), r.has);
        EXPECT_EQ(PlayerPrefs::GetInt(r.key, -1), r.asInt);
        EXPECT_EQ(PlayerPrefs::GetFloat(r.key, -1.5f), r.asFloat);
        EXPECT_EQ(PlayerPrefs::GetString(r.key, "dflt"), r.asText);
    }
    // Without a second argument the defaults are zero and the empty string.
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
}

TEST(PlayerPrefsTest, NumbersKeepTheirExactValues) {
    const int32_t ints[] = {0, -1, 1, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max()};
    const float floats[] = {0.1f,
                            -8.0f,
                            180.0f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    TempFolder folder;
    {
        Runtime runtime;
        runtime.dataFolder(folder.str());
        for (size_t i = 0; i < std::size(ints); ++i) PlayerPrefs::SetInt("int" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < std::size(floats); ++i)
            PlayerPrefs::SetFloat("float" + std::to_string(i), floats[i]);
        // Kept apart from the table because NaN does not equal itself and would fail the
        // comparison below.
        PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    }
    Runtime runtime;
    runtime.dataFolder(folder.str());
    // The default 5 is not among the stored numbers, so a lost key cannot pass as a match.
    for (size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt("int" + std::to_string(i), 5), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) {
        float got = PlayerPrefs::GetFloat("float" + std::to_string(i), 5.0f);
        EXPECT_EQ(got, floats[i]) << i;
        // Needed for -0.0, which compares equal to 0.0 and would pass the check above even if its
        // sign were lost.
        EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
    }
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 5.0f)));
}

TEST(PlayerPrefsTest, DeleteKeyAndDeleteAllLast) {
    TempFolder folder;
    {
        Runtime runtime;
        runtime.dataFolder(folder.str());
        PlayerPrefs::SetInt("a", 1);
        PlayerPrefs::SetString("b", "2");
        PlayerPrefs::SetFloat("c", 3.0f);
        PlayerPrefs::DeleteKey("a");
        // Deleting a key that does not exist is allowed and leaves the others alone.
        PlayerPrefs::DeleteKey("never set");
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
        EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    }
    {
        // Reopening shows that the single deletion reached the disk, before everything is deleted
        // and checked in the same way.
        Runtime runtime;
        runtime.dataFolder(folder.str());
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_EQ(PlayerPrefs::GetString("b"), "2");
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Save();
        EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    }
    Runtime runtime;
    runtime.dataFolder(folder.str());
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST(PlayerPrefsTest, UnusableFolderKeepsPreferencesInMemory) {
    TempFolder folder;
    WriteFile(folder.path() / "plainfile", "x");
    // A regular file stands where a parent folder would be needed, so this folder cannot be
    // created, whatever rights the test runs with.
    std::string unusable = (folder.path() / "plainfile" / "data").string();
    {
        LogCapture log;
        Runtime runtime;
        runtime.dataFolder(unusable);
        PlayerPrefs::SetInt("k", 5);
        EXPECT_EQ(PlayerPrefs::GetInt("k"), 5);
        EXPECT_TRUE(PlayerPrefs::Store().inMemory());
        EXPECT_TRUE(log.Contains("kept in memory"));
    }
    // A new runtime on the same path starts without the key, since the first one had no file to
    // leave it in.
    Runtime runtime;
    runtime.dataFolder(unusable);
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

TEST(PlayerPrefsTest, FolderLostWhileRunningKeepsEveryValue) {
    TempFolder folder;
    fs::path data = folder.path() / "data";
    LogCapture log;
    Runtime runtime;
    runtime.dataFolder(data.string());
    PlayerPrefs::SetInt("before", 1);
    PlayerPrefs::SetString("text", "kept");
    // Removes the folder together with the file while the store is in use. The next write then
    // switches to memory, and the two values set earlier must come along with the new one.
    fs::remove_all(data);
    PlayerPrefs::SetInt("after", 2);
    EXPECT_TRUE(PlayerPrefs::Store().inMemory());
    EXPECT_TRUE(log.Contains("kept in memory"));
    EXPECT_EQ(PlayerPrefs::GetInt("before"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("text"), "kept");
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 2);
}

TEST(PlayerPrefsTest, EachRuntimeHasItsOwnStore) {
    TempFolder a, b;
    Runtime first;
    first.dataFolder(a.str());
    PlayerPrefs::SetInt("who", 1);
    {
        // Becomes the current runtime for the static calls until the scope ends; after that they
        // reach the first store again and read 1, not 2.
        Runtime second;
        second.dataFolder(b.str());
        EXPECT_FALSE(PlayerPrefs::HasKey("who"));
        PlayerPrefs::SetInt("who", 2);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("who"), 1);
    // Asks the first runtime for its service directly, which ties the path to that runtime's own
    // folder.
    EXPECT_EQ(first.Service<PlayerPrefs>().filePath(), (a.path() / PlayerPrefs::FileName).string());
}

}  // namespace
}  // namespace Engine
