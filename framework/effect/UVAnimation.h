#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace Engine {
class Material;
}

namespace GameBase::Effect {

// Scrolls the main texture offset of the object's shared material at a constant speed, kept within (-1, 1].
class UVAnimation final : public Engine::Component {
    ZEL_COMPONENT(UVAnimation)

public:
    float speedX = 0.1f;
    float speedY = 0.1f;
    bool ignoreTimeScale = false;

    Engine::Vector2 TextureOffset() const { return _textureOffset; }

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Engine::Material> _material;
    Engine::Vector2 _textureOffset;
};

}  // namespace GameBase::Effect
