/*
 * Checks ResUtil's path, digest and storage helpers with a live manager, whose flags and base path
 * decide the results, so the path tests set those first and then ask for a path. The storage tests
 * write, find and delete real files under the fixture's data folder, and check that sub-paths
 * leading out of the bundle folder are turned away.
 */
#include <gtest/gtest.h>

#include "tests/framework/res/ResTestSupport.h"

namespace {

using namespace ResTest;

class ResUtilTest : public ResClient {};

TEST_F(ResUtilTest, LocalPathsFollowTheResourceKind) {
    struct Case {
        bool split, ingame;
        const char* kind;
    };
    // Splitting wins over in-game fetching: with both flags on, the kind is still splitres.
    for (Case c : {Case{true, false, "splitres"}, Case{true, true, "splitres"},
                   Case{false, true, "ingameres"}, Case{false, false, "unsplitres"}}) {
        m_mgr->splitRes = c.split;
        m_mgr->ingameDownloadRes = c.ingame;
        EXPECT_EQ(ResUtil::GetLocalPath("ui/hero/icon.png"),
                  m_data.string() + "/" + c.kind + "/android/ab/ui/hero/icon.png");
    }
}

TEST_F(ResUtilTest, RemoteManifestTakesTheSuffixInItsFileNameOnly) {
    m_mgr->basePath = "http://res.example.com/zel/s20/";
    EXPECT_EQ(ResUtil::GetRemoteManifestPath(),
              "http://res.example.com/zel/s20/unsplitres/android/ab/manifest.png");
    // The suffix goes between name and extension, so manifest.png becomes manifest.s20.png while
    // the folders stay as they were.
    ResUtil::dynamicSuffix = ".s20";
    EXPECT_EQ(ResUtil::GetRemoteManifestPath(),
              "http://res.example.com/zel/s20/unsplitres/android/ab/manifest.s20.png");
    // GetRemotePath adds no suffix of its own; the caller builds it into the sub-path, and it
    // appears once in the result.
    EXPECT_EQ(ResUtil::GetRemotePath("ui/a" + ResUtil::dynamicSuffix + ".png"),
              "http://res.example.com/zel/s20/unsplitres/android/ab/ui/a.s20.png");
    // The local name carries no suffix, so the stored manifest is found whichever suffix the
    // server uses.
    EXPECT_EQ(ResUtil::GetLocalManifestPath(), m_data.string() + "/unsplitres/android/ab/manifest.png");
}

TEST_F(ResUtilTest, RemotePathsNeedTheManager) {
    // Without the manager there is no base path to build on, so both calls must throw and not
    // return a partial address.
    Engine::SceneObject::DestroyImmediate(m_root);
    m_root = nullptr;
    try {
        ResUtil::GetRemotePath("ui/a");
        FAIL() << "no error without a bundle manager";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "you must run game first");
    }
    EXPECT_THROW(ResUtil::GetRemotePathRoot("ui/a"), std::runtime_error);
}

TEST_F(ResUtilTest, WhichBundlesAreNeededBeforeEntering) {
    struct Case {
        const char* subPath;
        bool ingameOff, ingameOn;
    };
    // With in-game fetching off, all four paths are needed up front. With it on, a path needs
    // "/config/" inside it: "config/skill" lacks the leading slash and fails, while "a/config/"
    // passes with nothing after it.
    for (Case c : {Case{"ui/config/skill", true, true}, Case{"config/skill", true, false},
                   Case{"ui/hero/icon", true, false}, Case{"a/config/", true, true}}) {
        SCOPED_TRACE(c.subPath);
        m_mgr->ingameDownloadRes = false;
        EXPECT_EQ(ResUtil::PathFileMustBeDownloadedBeforeEnterGame(c.subPath), c.ingameOff);
        m_mgr->ingameDownloadRes = true;
        EXPECT_EQ(ResUtil::PathFileMustBeDownloadedBeforeEnterGame(c.subPath), c.ingameOn);
    }
}

TEST_F(ResUtilTest, DigestIsLowerCaseHex) {
    // Empty input is legal and has a digest of its own.
    EXPECT_EQ(ResUtil::EncryptMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ResUtil::EncryptMD5("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
}

TEST_F(ResUtilTest, LocalFilesAreStoredFoundAndDeleted) {
    std::string bytes = "bundle bytes";
    // Saving and finding take the file name with its extension, but DelLocalAbRes takes the bare
    // sub-path: "ui/a" deletes ui/a.png.
    ASSERT_TRUE(ResUtil::Save2Local("ui/a.png", &bytes));
    std::string where;
    ASSERT_TRUE(ResUtil::ExistsInLocal("ui/a.png", where));
    EXPECT_EQ(where, LocalFile("ui/a").string());
    EXPECT_EQ(ReadAll(where), bytes);
    EXPECT_TRUE(ResUtil::DelLocalAbRes("ui/a"));
    EXPECT_FALSE(ResUtil::ExistsInLocal("ui/a.png", where));
    // A miss also clears the out parameter, so the path from the earlier hit cannot be used by
    // mistake.
    EXPECT_TRUE(where.empty());
    EXPECT_FALSE(ResUtil::DelLocalAbRes("ui/a"));

    // An empty manifest still loads as a non-null one, which keeps it distinct from the null
    // returned once the file is gone.
    ResUtil::SaveManifest2Local(ManifestInfo());
    EXPECT_NE(ResUtil::GetManifestFromLocal(), nullptr);
    EXPECT_TRUE(ResUtil::DelAllLocalAbRes());
    EXPECT_EQ(ResUtil::GetManifestFromLocal(), nullptr);
    // Deleting a tree that is already gone reports false, as the second single delete does above.
    EXPECT_FALSE(ResUtil::DelAllLocalAbRes());
}

TEST_F(ResUtilTest, StoringOutsideTheDataFolderIsRefused) {
    std::string bytes = "x";
    // The first and third climb above the bundle folder, the third from behind an ordinary folder
    // name; the second is absolute. Deleting is held to the same rule as storing.
    for (const char* bad : {"../../outside.png", "/tmp/outside.png", "ui/../../../outside.png"}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        EXPECT_FALSE(ResUtil::Save2Local(bad, &bytes));
        EXPECT_FALSE(ResUtil::DelLocalAbRes(bad));
        EXPECT_TRUE(log.Contains("refused"));
    }
    EXPECT_FALSE(std::filesystem::exists(m_data / "outside.png"));
    EXPECT_FALSE(std::filesystem::exists(m_data.parent_path() / "outside.png"));
}

}  // namespace
