/*
 * Builds a whole UI client inside the test process, so that a test can open real view layouts and
 * drive them by frames and taps. The constructor points the runtime at a data folder of its own,
 * registers layouts, motion components and views, adds the content sources, then hangs the hub,
 * view manager and word tables on one root object. After that a test moves time with Step, sends
 * input with Tap and reads the notifications it asked for with Watch from the Seen recorder.
 * Resources, game data and the system language are reached through static calls, so the destructor
 * undoes its settings there for the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRoot.h"
#include "framework/hub/Facade.h"
#include "framework/hub/NotifyCallback.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "tests/support/SourcePaths.h"
#include "tests/support/TestProviders.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"

namespace UITest {

using FolderProvider = ZelTest::FolderProvider;

// Records notifications as "name:type".
struct Seen {
    std::vector<std::string> events;
    bool On(Observers::INotification* n) {
        // A notification without a type is stored as "name:null", which keeps it apart from one
        // with an empty type, stored as "name:".
        events.push_back(n->Name() + ":" + n->Type().value_or("null"));
        return true;
    }
};

// A client on a manual clock with the real view layouts of content/ui, the fixture settings and words of
// tests/fixtures/ui_views, a UI root with its camera, the hub, the view manager and the word tables.
struct UIWorld {
    // Declared first, so it is built before the other members and destroyed after them.
    Engine::Runtime runtime;
    std::filesystem::path data;
    std::shared_ptr<FolderProvider> fixtures;
    Engine::SceneObject* root = nullptr;
    Observers::Facade* hub = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    GameBase::Language::Language* language = nullptr;
    Seen seen;

    UIWorld() {
        // The running test's name is part of the path, so a UIWorld has to be constructed inside a
        // test: gtest has no current test info outside one.
        data = std::filesystem::temp_directory_path() /
               ("zel-ui-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        runtime.dataFolder(data.string());
        Engine::UILayout::Install();
        Engine::RegisterMotionComponents();
        Zel::UI::RegisterViews();
        Engine::Resources::Get().contentRoot(std::string(ZEL_SOURCE_DIR) + "/content");
        fixtures = std::make_shared<FolderProvider>(std::string(ZEL_FIXTURES) + "/ui_views");
        Engine::Resources::Get().AddProvider(fixtures);
        GameBase::Language::Language::SystemLanguage("English");
        Zel::Game::GameData::SetGameData(nullptr);
        Engine::UICamera::SetScreenSize(1280, 720);
        root = Engine::SceneObject::Create("ui_root");
        root->AddComponent<Engine::UIRoot>()->manualHeight = 720;
        root->GetComponent<Engine::UIRoot>()->UpdateScale();
        Engine::SceneObject::Create("camera", root)->AddComponent<Engine::UICamera>();
        hub = root->AddComponent<Observers::Facade>();
        ui = root->AddComponent<Zel::UI::UIMgr>();
        language = root->AddComponent<GameBase::Language::Language>();
        language->InitPreCompileLanguage("3");
        // A step of zero seconds gives the finished tree a first update without moving the clock.
        runtime.Step(0.0);
    }
    ~UIWorld() {
        Engine::Resources::Get().RemoveProvider(fixtures.get());
        Zel::Game::GameData::SetGameData(nullptr);
        GameBase::Language::Language::SystemLanguage("");
        // The error_code overload reports a failed delete instead of throwing; an exception
        // leaving a destructor would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    void Watch(const std::string& name) {
        // Each watched name reports to the same recorder, so events of different names stand in
        // one list in order of arrival.
        hub->RegisterObserver(name, Observers::NotifyCallback(&seen, &Seen::On));
    }
    void Step(double seconds = 1.0 / 30, int frames = 1) { runtime.Step(seconds, frames); }
    // Taps an object through the real hit test.
    bool Tap(Engine::SceneObject* object) {
        Engine::UIDriver driver;
        if (!object)
            return false;
        driver.TapScreen(driver.ScreenPointOf(object));
        // True says that a tap was sent to the object's screen point, not that the object received
        // it.
        return true;
    }
};

}  // namespace UITest
