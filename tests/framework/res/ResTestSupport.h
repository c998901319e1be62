/*
 * Gives the resource tests a small running client: the fixture starts an engine runtime over a
 * fresh temporary data folder, puts the resource components on one root object, and takes both
 * away after the test. Tests place files with StoreLocal, describe them with Entry, and then let
 * time pass through Pump or Frames, which step the runtime by hand. A derived SetUp must call the
 * base one first, because the manager, root and other component pointers are null until it has
 * run.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "devserver/http/ResourceServer.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/archive/SevenZipUtil.h"
#include "framework/lang/Language.h"
#include "framework/res/AssetBundle.h"
#include "framework/res/ManifestInfo.h"
#include "framework/res/ResMgr.h"
#include "framework/res/ResUtil.h"
#include "game/GameProxy.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SourcePaths.h"
#include "ui/UIMgr.h"

namespace ResTest {

using GameBase::ResMgr::AssetBundle;
using GameBase::ResMgr::AssetInfo;
using GameBase::ResMgr::ManifestInfo;
using GameBase::ResMgr::ResUtil;

using LogCapture = ZelTest::LogCapture;

// A file that cannot be opened reads as an empty string and does not throw. Binary mode keeps the
// bytes exact for digest comparisons.
inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Length and digest both come from the served bytes, which are the packed form when a bundle
// travels packed. Passing bytes other than those stored gives an entry that disagrees with its
// file on purpose.
inline std::shared_ptr<AssetInfo> Entry(const std::string& subPath, const std::string& served,
                                        std::vector<std::string> files, int64_t date = 1,
                                        AssetInfo::EZipFlag flag = AssetInfo::EZipFlag::EFileZipNone,
                                        int32_t zippedFileNum = 0) {
    auto e = std::make_shared<AssetInfo>(subPath, static_cast<int64_t>(served.size()), date,
                                         ResUtil::EncryptMD5(served), std::move(files), 3, 0);
    e->ZippedFlag(static_cast<int32_t>(flag));
    e->ZippedFileNum(zippedFileNum);
    return e;
}

// A client with a data folder of its own, the built-in fixture content, a manager object with the resource
// singletons, a view manager for dialogs, and the language service with a small word table.
class ResClient : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_data = std::filesystem::temp_directory_path() /
                 (std::string("zel-res-") + info->test_suite_name() + "-" + info->name());
        // A run killed before TearDown leaves its folder behind, and its files would count as
        // stored bundles in this run.
        std::filesystem::remove_all(m_data);
        std::filesystem::create_directories(m_data);
        m_runtime.dataFolder(m_data.string());
        Engine::Resources::Get().contentRoot(std::string(ZEL_FIXTURES) + "/res/builtin");
        // The suffix is static, so a value set by an earlier test in the same process would carry
        // over into the paths used here.
        ResUtil::dynamicSuffix.clear();
        m_root = Engine::SceneObject::Create("Managers");
        m_root->AddComponent<Zel::Game::GameProxy>();
        m_ui = m_root->AddComponent<Zel::UI::UIMgr>();
        m_language = m_root->AddComponent<GameBase::Language::Language>();
        m_language->InitPreCompileLanguage("3");
        m_lzma = m_root->AddComponent<GameBase::Core::SevenZipUtil>();
        m_mgr = m_root->AddComponent<GameBase::ResMgr::ResMgr>();
    }
    void TearDown() override {
        ResUtil::dynamicSuffix.clear();
        // A test may destroy the root itself and null this pointer; the check prevents a second
        // destroy.
        if (m_root)
            Engine::SceneObject::DestroyImmediate(m_root);
        // The overload with an error code does not throw when removal fails; the next SetUp clears
        // what is left.
        std::error_code ec;
        std::filesystem::remove_all(m_data, ec);
    }

    // Steps frames of 20 ms (with a little real time for the workers) until the condition holds.
    template <class Pred>
    bool Pump(Pred pred, int maxFrames = 4000) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default limit of 4000 frames is 80 s of stepped time and at least 2 s of real time.
        for (int i = 0; i < maxFrames; ++i) {
            if (pred())
                return true;
            m_runtime.Step(0.02);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // The last step may have made the condition true, so it is tested once more.
        return pred();
    }
    // Steps exactly n frames with no early exit, for effects that are due a frame or two later.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            m_runtime.Step(0.02);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    // With the manager's default flags, "ui/a" gives unsplitres/android/ab/ui/a.png under the data
    // folder.
    std::filesystem::path LocalFile(const std::string& subPath) const {
        return m_data / ResUtil::ResKind() / "android" / "ab" / (subPath + ".png");
    }
    // Writes the file alone; listing it in a manifest is left to the caller.
    void StoreLocal(const std::string& subPath, const std::string& bytes) {
        ResUtil::WriteFile(LocalFile(subPath).string(), bytes);
    }

    Engine::Runtime m_runtime;
    std::filesystem::path m_data;
    // The root and component pointers are not deleted by the fixture. Once the root object is
    // destroyed they must not be used.
    Engine::SceneObject* m_root = nullptr;
    Zel::UI::UIMgr* m_ui = nullptr;
    GameBase::Language::Language* m_language = nullptr;
    GameBase::Core::SevenZipUtil* m_lzma = nullptr;
    GameBase::ResMgr::ResMgr* m_mgr = nullptr;
};

}  // namespace ResTest
