/*
 * Builds and tears down a headless client for the game tests. The constructor prepares a private
 * data folder and empties the static caches, then creates one root object with the components and
 * runs a first frame that starts them. Tests move the client on from there by stepping frames with
 * a chosen length.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/net/ProtocolConf.h"
#include "framework/net/ProtocolProxy.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "startup/Startup.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SourcePaths.h"
#include "ui/UIMgr.h"

namespace GameTest {

using LogCapture = ZelTest::LogCapture;

// Without a name this gives the fixture folder itself, ending in a slash, which serves as the
// content root.
inline std::string FixturePath(std::string_view name = "") {
    return std::string(ZEL_FIXTURES) + "/game/" + std::string(name);
}

// A client on a manual clock with the game fixtures as content, the English word table, and the persistent
// singletons of the start scene that the game core talks to.
struct GameWorld {
    // Stands first so that it is built before anything else here and destroyed last, after the
    // destructor's body. The raw pointers below own nothing: the components belong to the scene,
    // and a test that restarts the game leaves them dangling.
    Engine::Runtime runtime;
    std::filesystem::path data;
    Engine::SceneObject* root = nullptr;
    Observers::Facade* hub = nullptr;
    Zel::Net::ProtocolConf* conf = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    Zel::Login::Startup* startup = nullptr;
    Zel::Net::ProtocolProxy* net = nullptr;
    GameBase::Language::Language* language = nullptr;
    Zel::Game::GameProxy* proxy = nullptr;
    Zel::Game::GameController* controller = nullptr;

    GameWorld() {
        // The folder is named after the running test, so a world can be built only inside one;
        // outside, gtest has no current test info. Leftovers of an earlier run are deleted first.
        data = std::filesystem::temp_directory_path() /
               ("zel-game-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        runtime.dataFolder(data.string());
        GameBase::Language::Language::SystemLanguage("English");
        Engine::Resources::Get().contentRoot(FixturePath());
        // These caches are static and outlive a world, so they are emptied before the components
        // can read from them, and once more on the way out.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        root = Engine::SceneObject::Create("Main");
        Engine::SceneObject::DontDestroyOnLoad(root);
        hub = root->AddComponent<Observers::Facade>();
        conf = root->AddComponent<Zel::Net::ProtocolConf>();
        ui = root->AddComponent<Zel::UI::UIMgr>();
        startup = root->AddComponent<Zel::Login::Startup>();
        net = root->AddComponent<Zel::Net::ProtocolProxy>();
        language = root->AddComponent<GameBase::Language::Language>();
        proxy = root->AddComponent<Zel::Game::GameProxy>();
        controller = root->AddComponent<Zel::Game::GameController>();
        // Comes before the first frame, so that the words are there when the components start.
        language->InitPreCompileLanguage("3");  // English; loads the word table
        runtime.Step(0.0);                      // starts the components: handlers and the registry go up here
    }
    ~GameWorld() {
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        GameBase::Language::Language::SystemLanguage("");
        // The overload with an error code does not throw on a file system error, which would end
        // the program if it escaped a destructor.
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    void Step(double seconds = 1.0 / 30, int frames = 1) { runtime.Step(seconds, frames); }

    // Steps frames until `done` holds, giving the network threads real time between frames.
    bool StepUntil(const std::function<bool()>& done, double seconds = 1.0 / 30,
                   std::chrono::milliseconds realTimeout = std::chrono::seconds(5)) {
        // The limit is in real time and does not depend on the frame length. With 0.0 seconds per
        // frame, messages are still handled while the game clock stands still.
        auto until = std::chrono::steady_clock::now() + realTimeout;
        while (std::chrono::steady_clock::now() < until) {
            runtime.Step(seconds);
            // Tested after the step, so at least one frame runs even if the condition already
            // held.
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};

}  // namespace GameTest
