#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResRecoveTimerType.h"

namespace Engine {
class UILabel;
}

namespace Zel::PlayerInfoMsg::View {

// One live row of the profile: a pool (stamina, energy, punitive attempts) with its cap, or the time to its
// next point or to full.
class PlayerInfoTemplate final : public Engine::Component {
    ZEL_COMPONENT(PlayerInfoTemplate)

public:
    static constexpr uint32_t WordFull = 13390031;

    void SetData(uint32_t index);
    static std::string CalcTime(Game::EBaseResRecoveTimerType type);

private:
    Engine::Ref<Engine::UILabel> m_contentLabel;
};

}  // namespace Zel::PlayerInfoMsg::View
