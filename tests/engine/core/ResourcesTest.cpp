// The built-in folder lookup: how a path finds its file, and that the kept folder listings follow the folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Resources.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own content folder on disk with an empty "ui" inside, and removes it
// afterwards.
class FolderLookup : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep test processes running at the same time out of
        // each other's folders.
        m_root =
            fs::temp_directory_path() / ("zel-resources-" + std::to_string(getpid()) + "-" + info->name());
        // Clears what an aborted earlier run with the same process id may have left behind.
        fs::remove_all(m_root);
        fs::create_directories(m_root / "ui");
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload reports failure without throwing, so a failed cleanup does not
        // fail the test.
        fs::remove_all(m_root, ec);
    }
    void Write(const std::string& relative, const std::string& body) {
        fs::create_directories((m_root / relative).parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before a lookup follows.
        std::ofstream(m_root / relative, std::ios::binary) << body;
    }
    // Moves the folder's modification time well into the past, as for content that has sat unchanged.
    void Age(const std::string& folder, int minutes) {
        fs::last_write_time(m_root / folder,
                            fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
    }
    std::string Body(std::string_view path) {
        auto asset = Engine::Resources::FindInFolder(m_root.string(), path);
        // Joins content and extension so one string shows both which file was found and how its
        // name was split: "ui/view" gives "<v/>.xml", and a file without an extension gives its
        // content alone.
        return asset ? asset->bytes + asset->extension : std::string("(none)");
    }

    fs::path m_root;
};

TEST_F(FolderLookup, APathNamesItsFileWithOrWithoutTheExtension) {
    Write("ui/view.xml", "<v/>");
    Write("ui/b.json", "b");
    Write("ui/b.xml", "<b/>");
    Write("ui/some.name.txt", "dotted");
    Write("ui/plain", "plain");
    Write("ui/deep/inner.xml", "<i/>");
    // "ui/b" fits both b.json and b.xml, and the JSON file is expected. In "ui/some.name" the dot
    // belongs to the name, so .txt is still found. Folders themselves do not count as files.
    struct Case {
        const char* path;
        const char* expected;
    } cases[] = {
        {"ui/view", "<v/>.xml"},  {"ui/view.xml", "<v/>.xml"},
        {"ui/b", "b.json"},       {"ui/some.name", "dotted.txt"},
        {"ui/plain", "plain"},    {"ui/deep/inner", "<i/>.xml"},
        {"ui/missing", "(none)"}, {"nofolder/view", "(none)"},
        {"ui/deep", "(none)"},    {"ui/", "(none)"},
    };
    for (int round = 0; round < 2; ++round) {  // a fresh listing, then a settled, kept one
        for (const auto& c : cases) EXPECT_EQ(Body(c.path), c.expected) << c.path << " in round " << round;
        Age("ui", 10);
        Age("ui/deep", 10);
    }
}

TEST_F(FolderLookup, AKeptListingFollowsFilesAddedAndRemoved) {
    Write("ui/a.xml", "<a/>");
    Age("ui", 30);
    EXPECT_EQ(Body("ui/a"), "<a/>.xml");
    EXPECT_EQ(Body("ui/new"), "(none)");  // listed and kept now

    Write("ui/new.xml", "<new/>");
    fs::remove(m_root / "ui/a.xml");
    // Both times are long past, but 20 minutes ago differs from the 30 of the first listing, and
    // that difference is what marks the folder as changed.
    Age("ui", 20);  // changed, and settled again
    EXPECT_EQ(Body("ui/new"), "<new/>.xml");
    EXPECT_EQ(Body("ui/a"), "(none)");
}

TEST_F(FolderLookup, AFileAddedJustAfterALookupIsFound) {
    // The folder was created moments ago in SetUp, so its modification time may barely differ
    // after the write below. A listing kept from this miss would hide the new file.
    EXPECT_EQ(Body("ui/late"), "(none)");
    Write("ui/late.xml", "<late/>");
    EXPECT_EQ(Body("ui/late"), "<late/>.xml");
}

TEST_F(FolderLookup, ExistsFindsTheFileAndRefusesUnsafePaths) {
    Write("ui/here.xml", "<h/>");
    Age("ui", 10);
    Engine::Resources resources;
    resources.contentRoot(m_root.string());
    EXPECT_TRUE(resources.Exists("ui/here"));
    EXPECT_FALSE(resources.Exists("ui/gone"));
    EXPECT_FALSE(resources.Exists("../ui/here"));
    EXPECT_FALSE(resources.Exists("/ui/here"));
}

}  // namespace
