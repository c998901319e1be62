#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {
class Material;
}

namespace GameBase::Effect {

// Scrolls the main texture offset of the object's shared material at a constant speed, kept within (-1, 1].
// A template sets its settings as attributes of its element.
class UVAnimation final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(UVAnimation)

public:
    float speedX = 0.1f;
    float speedY = 0.1f;
    bool ignoreTimeScale = false;

    Engine::Vector2 TextureOffset() const { return _textureOffset; }

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Engine::Material> _material;
    Engine::Vector2 _textureOffset;
};

}  // namespace GameBase::Effect
