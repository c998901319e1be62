/*
 * Exercises the decision whether the local resources need a check against the server's version.
 * The fixture brings the world up on edition 7 and points resources and game server at port 1 of
 * the loopback address. The tests then prepare the stored version, language and manifest, call
 * StartCheck, and read the outcome from IsChecking and from whether a ResPreload exists.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/PlayerPrefs.h"
#include "framework/res/ResMgr.h"
#include "framework/res/ResPreload.h"
#include "framework/res/ResUtil.h"
#include "startup/CheckResVerController.h"
#include "startup/Startup.h"
#include "tests/startup/StartupTestWorld.h"

namespace {

using GameBase::ResMgr::ResUtil;
using Zel::Login::CheckResVerController;

struct CheckResVer : ::testing::Test {
    StartupTest::StartupWorld world;
    CheckResVerController& check = *CheckResVerController::Instance();

    void SetUp() override {
        world.Channel(7, 1);
        world.Edition(7);  // English
        world.Step();
        GameBase::ResMgr::ResMgr::instance->basePath = "http://127.0.0.1:1/res/v1/";
        Zel::Login::Startup::Instance()->gameHost = "127.0.0.1";
        Zel::Login::Startup::Instance()->gamePort = 1;
    }
    // An empty manifest will do, because the check is skipped with it in place.
    void StoreLocalManifest() { ResUtil::SaveManifest2Local(GameBase::ResMgr::ManifestInfo()); }
};

// Kilobytes round up, so 1025 bytes give 2kb and 1048575 still give 1024kb; from 1048576 on the
// text has two decimals, as 3670016 / 1048576 = 3.50. Of the language patterns only that of the
// language in use is left out.
TEST_F(CheckResVer, SizesAndExclusions) {
    const std::pair<int64_t, const char*> sizes[] = {
        {0, "0kb"},          {1, "1kb"},         {1024, "1kb"},     {1025, "2kb"},
        {1048575, "1024kb"}, {1048576, "1.00M"}, {3670016, "3.50M"}};
    for (const auto& [bytes, text] : sizes) EXPECT_EQ(CheckResVerController::SizeText(bytes), text) << bytes;
    const auto patterns = CheckResVerController::ExclusionPatterns();
    EXPECT_EQ(patterns.size(), 7u);
    EXPECT_EQ(std::count(patterns.begin(), patterns.end(), "^i18n_en_us"), 0);
    EXPECT_EQ(std::count(patterns.begin(), patterns.end(), "^i18n_zh_cn"), 1);
    EXPECT_EQ(std::count(patterns.begin(), patterns.end(), "^i18n_zh_hk"), 1);
}

// The first row matches in all three inputs and each later row spoils exactly one, which shows
// that a single difference is enough to start the check.
TEST_F(CheckResVer, TheCheckIsSkippedOnlyWhenVersionLanguageAndManifestAllMatch) {
    struct Case {
        const char* storedVersion;
        int storedLanguage;
        bool manifest;
        bool skipped;
    } cases[] = {
        {"v1", 3, true, true},
        {"v0", 3, true, false},
        {"v1", 1, true, false},
        {"v1", 3, false, false},
    };
    for (const Case& c : cases) {
        Engine::PlayerPrefs::SetString(CheckResVerController::RES_VER_KEY, c.storedVersion);
        Engine::PlayerPrefs::SetInt(CheckResVerController::LANGUAGE_KEY, c.storedLanguage);
        // Removes the manifest stored by the row before; otherwise the last row would still find
        // one.
        ResUtil::DelAllLocalAbRes();
        if (c.manifest)
            StoreLocalManifest();
        check.StartCheck("v1");
        EXPECT_EQ(!check.IsChecking(), c.skipped)
            << c.storedVersion << " " << c.storedLanguage << " " << c.manifest;
        EXPECT_EQ(GameBase::ResMgr::ResPreload::instance != nullptr, !c.skipped);
        // The next row judges by this same global instance, so a preload left alive would be taken
        // for a new one.
        if (auto* preload = GameBase::ResMgr::ResPreload::instance)
            Engine::SceneObject::DestroyImmediate(preload);
    }
}

TEST_F(CheckResVer, AnEmptyVersionDropsTheLocalTree) {
    StoreLocalManifest();
    ASSERT_TRUE(std::filesystem::exists(ResUtil::GetLocalManifestPath()));
    check.StartCheck("");
    EXPECT_FALSE(check.IsChecking());
    EXPECT_FALSE(std::filesystem::exists(ResUtil::GetLocalManifestPath()));
    // The manifest in memory is an empty object, not null, after the tree is dropped.
    ASSERT_NE(GameBase::ResMgr::ResMgr::instance->localManifest, nullptr);
    EXPECT_TRUE(GameBase::ResMgr::ResMgr::instance->localManifest->Count() == 0u);
    EXPECT_EQ(GameBase::ResMgr::ResPreload::instance, nullptr);
}

}  // namespace
