/*
 * Builds a complete client around the real start scene, so that start-up tests can drive it frame
 * by frame on a clock they move themselves. The StartupWorld constructor resets the process-wide
 * state, installs the content providers and loads scene 0; a test then puts in a channel table,
 * announces an edition through the bridge and steps frames. The in-memory provider is held by both
 * the world and the resource system, so a table written later still reaches the client. What came
 * of it is read back through the view manager.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/device/BridgeHost.h"
#include "engine/device/Device.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/res/ResUtil.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameData.h"
#include "startup/StartScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SourcePaths.h"
#include "tests/support/TestProviders.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"
#include "ui/alert/SelectView.h"

namespace StartupTest {

using LogCapture = ZelTest::LogCapture;

using MemoryProvider = ZelTest::MemoryProvider;

// The real view layouts of the content pack ("ui/..." only), so that tests press the views the player sees.
class LayoutProvider : public Engine::ResourceProvider {
public:
    std::optional<Asset> Find(std::string_view path) const override {
        // Other paths get nullopt: "config/sdk_channel" is declined here, while "ui/a/b" is read
        // from content/ui/a/b.xml. A path shorter than three characters simply compares unequal.
        if (path.substr(0, 3) != "ui/")
            return std::nullopt;
        std::filesystem::path file =
            std::filesystem::path(ZEL_SOURCE_DIR) / "content" / (std::string(path) + ".xml");
        std::ifstream in(file, std::ios::binary);
        // A layout that cannot be opened counts as not found, rather than as an asset with empty
        // text.
        if (!in)
            return std::nullopt;
        std::ostringstream ss;
        ss << in.rdbuf();
        return Asset{ss.str(), ".xml"};
    }
};

inline std::string FixturePath() {
    return std::string(ZEL_FIXTURES) + "/startup";
}

// A client on a manual clock with the start-up fixtures as content and the real start scene (scene 0), so
// that a restart builds it again. The Android layer is played by injecting bridge messages.
struct StartupWorld {
    // Declared first, so it exists before the constructor's body sets up the engine, and it is
    // destroyed after the other members.
    Engine::Runtime runtime;
    std::filesystem::path data;
    std::shared_ptr<MemoryProvider> overrides = std::make_shared<MemoryProvider>();
    // Counts runs of the scene builder, which is how a test tells that the game restarted: one
    // more than before.
    int scenesBuilt = 0;

    StartupWorld() {
        // The test info is null outside a running test, so a world has to be created inside one,
        // for example as a fixture member.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        data = std::filesystem::temp_directory_path() /
               (std::string("zel-startup-") + info->test_suite_name() + "-" + info->name());
        // A run that ended before its destructor leaves its folder behind under the same name;
        // clearing it first keeps old data out of this run.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        runtime.dataFolder(data.string());
        GameBase::MDebug::enableLog.store(true);
        GameBase::Language::Language::SystemLanguage("English");
        GameBase::ResMgr::ResUtil::dynamicSuffix.clear();
        // The caches, game data, language and suffix are static and outlive a world, so they are
        // reset here and again in the destructor.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        Engine::Device::Get().deviceUniqueIdentifier("device-1");
        Engine::Device::Get().platformName("Android");
        Engine::Device::Get().deviceModel("Pixel");
        Engine::Resources& resources = Engine::Resources::Get();
        resources.contentRoot(FixturePath());
        resources.AddProvider(std::make_shared<LayoutProvider>());
        resources.AddProvider(overrides);
        Zel::Login::RegisterStartupComponents();
        // The builder captures this world, so it may run only while the world exists.
        Engine::SceneManager::Register(0, "start", [this] {
            ++scenesBuilt;
            Zel::Login::BuildStartScene();
        });
        Engine::SceneManager::LoadScene(0);
        runtime.Step(0.0);
    }
    ~StartupWorld() {
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        GameBase::ResMgr::ResUtil::dynamicSuffix.clear();
        GameBase::Language::Language::SystemLanguage("");
        // The error_code overload reports a failed removal instead of throwing, since an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    // A channel table with one edition whose login server is at this port.
    void Channel(int sdkSign, int loginPort, const std::string& logos = "",
                 const std::string& extra = ",0,,") {
        // `extra` completes the row: it must start with a comma and fill the last three columns,
        // CommentURL, CommentMode and PayUrl. The default ",0,," gives 0 and two empty values.
        overrides->Put(
            "config/sdk_channel",
            "SdkSign,PaySign,LoginHost,LoginPort,Logo,LoginBg,I18n,FanPageURL,ShareWordId,CoinIcon,"
            "PasswordWord,CommentURL,CommentMode,PayUrl\n" +
                std::to_string(sdkSign) + ",1,127.0.0.1," + std::to_string(loginPort) + "," + logos +
                ",texture/login/bg,0_1_3,https://fans.example,0,currency_rmb,0" + extra + "\n");
        // A table that was already parsed would hide the new text, so the caches are dropped after
        // the Put.
        Zel::Game::ConfigCacheRegistry::ClearAll();
    }

    void Bridge(const nlohmann::json& message) { Engine::BridgeHost::Get().Inject(message.dump()); }
    void Edition(int sdkSign) { Bridge({{"event", "edition"}, {"sdkSign", sdkSign}}); }
    void SdkLogin(const std::string& userId, const std::string& token = "") {
        Bridge({{"event", "sdk_login"}, {"userId", userId}, {"token", token}});
    }

    void Step(double seconds = 1.0 / 30, int frames = 1) { runtime.Step(seconds, frames); }

    // Steps frames until `done` holds, giving the network and resource threads real time between frames.
    bool StepUntil(const std::function<bool()>& done, double seconds = 0.05,
                   std::chrono::milliseconds realTimeout = std::chrono::seconds(10)) {
        // Two clocks run here: `realTimeout` limits the real wait, while each frame moves the game
        // by `seconds`, so 20 frames at the default are one game second. The condition is checked
        // after a step, so a frame runs even if it already held.
        auto until = std::chrono::steady_clock::now() + realTimeout;
        while (std::chrono::steady_clock::now() < until) {
            runtime.Step(seconds);
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    static Zel::UI::UIMgr* UI() { return Zel::UI::UIMgr::Instance(); }
    static Zel::UI::SelectView* Dialog() {
        return UI() ? UI()->Get<Zel::UI::SelectView>(Zel::UI::SelectView::PATH) : nullptr;
    }
    // The texts of the flying words on screen, oldest first.
    static std::vector<std::string> FlyTexts() {
        std::vector<std::string> out;
        if (!UI())
            return out;
        // A word being destroyed can still be among the root's children, so it is left out here.
        for (const auto& child : UI()->Root()->children())
            if (auto* word = child->GetComponent<Zel::UI::FlyWord>(); word && !child->destroying())
                out.push_back(word->text);
        return out;
    }
    static std::string Word(uint32_t id) { return GameBase::Language::Language::GetLanguageById(id); }
};

}  // namespace StartupTest
