#pragma once

#include "engine/Vector.h"

namespace Zel::UI {

class LocalPositionClip;

// Small animations built in code.
class AnimationUtil {
public:
    // Slides the player's object in: a clip on its local x and y with keys (0, start), (shakeTime, end +
    // shakeOffset) and (length, end), flat at every key, played at once. Nothing without a player.
    static void PlayEasyInAnimation(LocalPositionClip* player, Engine::Vector2 start, Engine::Vector2 end,
                                    Engine::Vector2 shakeOffset, float shakeTime, float length);
};

}  // namespace Zel::UI
