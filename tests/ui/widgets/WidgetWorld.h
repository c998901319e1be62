#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UILayout.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "tests/ui/UIWorld.h"
#include "ui/alert/FlyWord.h"
#include "ui/widgets/RegisterWidgets.h"

namespace WidgetTest {

// The view world of the UI tests with the common widgets registered and a player state.
struct WidgetWorld : UITest::UIWorld {
    Zel::Game::GameProxy* game = nullptr;

    WidgetWorld() {
        Zel::UI::RegisterWidgets();
        game = root->AddComponent<Zel::Game::GameProxy>();
        game->SetPlayerInfo(std::make_unique<Zel::Game::PlayerInfo>());
        Step(0.0);
    }

    // Builds a layout given as text under the UI root.
    Engine::SceneObject* Build(const std::string& xml) {
        std::string error;
        Engine::SceneObject* o = Engine::UILayout::Build(xml, root, "test layout", &error);
        EXPECT_NE(o, nullptr) << error;
        return o;
    }

    std::vector<std::string> FlyingTexts() const {
        std::vector<std::string> out;
        for (Zel::UI::FlyWord* f : root->GetComponentsInChildren<Zel::UI::FlyWord>(true))
            out.push_back(f->text);
        return out;
    }
};

}  // namespace WidgetTest
