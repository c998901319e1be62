#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EQuality.h"

namespace Engine {
class UILabel;
class UIToggle;
}  // namespace Engine

namespace Zel::BagNew::View {

// One quality toggle of the quality chooser, captioned in that quality's colour.
class BagNewQualityTemplate final : public Engine::Component {
    ZEL_COMPONENT(BagNewQualityTemplate)

public:
    static constexpr uint32_t WordQualityBase = 17919010;

    Engine::Ref<Engine::UILabel> lbQuality;
    Engine::Ref<Engine::UIToggle> toggle;

    void SetData(Game::EQuality quality);
    Game::EQuality Quality() const { return _quality; }

protected:
    void Awake() override;

private:
    Game::EQuality _quality = Game::EQuality::Null;
};

}  // namespace Zel::BagNew::View
