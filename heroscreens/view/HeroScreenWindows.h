#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Engine {
class SceneObject;
}

namespace Zel::Hero::View {

// Puts the hero screens behind the function windows of the player state: the hero functions open the hero
// screen on their tab and hero, the growth functions open the hero detail screen.
class HeroScreenWindows final : public Engine::Component {
    ZEL_COMPONENT(HeroScreenWindows)

public:
    // What a hero function opens: the hero screen's tab, or the detail screen's (detail set), for a hero
    // (0: the main hero).
    static void OpenHeroScreen(uint32_t functionType, uint64_t heroGuid);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool m_registered = false;
};

// Adds the hero screens' start-up component to the persistent root.
void AddHeroViewComponents(Engine::SceneObject* root);

}  // namespace Zel::Hero::View
