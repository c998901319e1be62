#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {
class UISprite;
}

namespace Zel::Chat::View::microphone {

// The loudspeaker of a voice bubble: while a message plays its two waves appear one after the other and
// vanish in a 1.2 s loop; at rest every sprite shows. Layout parts: the sprites "s0" (speaker), "s1", "s2"
// (waves).
class SoundCarttonView final : public Engine::Component {
    ZEL_COMPONENT(SoundCarttonView)

public:
    static constexpr const char* TaskName = "StartPlay";

    std::vector<Engine::Ref<Engine::UISprite>> spriteList;

    void PlayCartton();
    void StopCartton();
    bool Playing() const { return m_playing; }

protected:
    void Awake() override;

private:
    Engine::Task StartPlay();
    void Show(size_t index, bool on);
    void Bind();
    bool m_bound = false;
    bool m_playing = false;
};

}  // namespace Zel::Chat::View::microphone
