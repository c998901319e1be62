#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace Engine {

// A light as data: kind, colour, intensity, range and spot angle; nothing is lit, the state is what a script
// or a test reads.
class Light final : public Component {
    ZEL_COMPONENT(Light)

public:
    enum class Type { Spot = 0, Directional = 1, Point = 2 };

    Type type = Type::Directional;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
};

}  // namespace Engine
