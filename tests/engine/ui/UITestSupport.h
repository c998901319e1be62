#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIRoot.h"
#include "tests/support/SourcePaths.h"

namespace Engine::UITests {

// A view component for the fixture layouts: records the handlers the layout binds to it.
class TestView : public Component, public UILayoutTarget {
    ZEL_COMPONENT(TestView)

public:
    Ref<UILabel> title;
    std::string mode;
    bool titleBoundAtAwake = false;
    std::vector<std::string> calls;

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& v) override {
        if (key == "title") {
            title = v.ComponentAt<UILabel>();
            return title.assigned();
        }
        if (key == "mode")
            return mode = std::string(v.text()), true;
        return false;
    }

protected:
    void Awake() override {
        titleBoundAtAwake = static_cast<bool>(title);
        auto record = [this](std::string name) {
            RegisterMessage(name, [this, name](const MessageArg& arg) {
                std::string entry = name;
                if (auto* i = std::get_if<int>(&arg))
                    entry += "(" + std::to_string(*i) + ")";
                calls.push_back(entry);
            });
        };
        for (const char* n :
             {"ClickConfirm", "ClickClose", "ClickTab", "NameChanged", "NameSubmitted", "Clicked"})
            record(n);
    }
};

// A client with the UI toolkit installed, fixture content, and a UI root whose camera maps one pixel of the
// 1280 x 720 screen to one UI unit, with the screen centre at the root's origin.
class UITest : public ::testing::Test {
protected:
    UITest() {
        ComponentRegistry::Register<TestView>();
        UILayout::Install();
        Resources::Get().contentRoot(std::string(ZEL_FIXTURES) + "/ui");
        UICamera::SetScreenSize(1280, 720);
        root = SceneObject::Create("ui_root");
        root->AddComponent<UIRoot>()->manualHeight = 720;
        root->GetComponent<UIRoot>()->UpdateScale();
        SceneObject::Create("camera", root)->AddComponent<UICamera>();
    }

    SceneObject* Open(std::string_view path) { return Resources::Get().Instantiate(path, root); }

    // Screen point of a UI position under the root.
    static Vector2 Screen(float x, float y) { return {640 + x, 360 + y}; }

    Runtime runtime;
    SceneObject* root = nullptr;
};

}  // namespace Engine::UITests
