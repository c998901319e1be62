#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {
class Material;
}

namespace GameBase::Effect {

// Plays a sprite sheet of xNum by yNum cells by moving the main texture offset of the object's shared
// material (so every object sharing the material shows the same cell), one cell per 1/fps seconds, on fixed
// steps. A template sets its settings as attributes of its element.
class FrameAnimation final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(FrameAnimation)

public:
    float offsetX = -0.25f;
    int32_t xNum = 4;
    int32_t yNum = 2;
    int32_t fps = 1;
    bool ignoreTimeScale = true;
    bool reversePlay = false;

    int32_t ImgIndex() const { return _imgIndex; }
    Engine::Vector2 TextureOffset() const { return _textureOffset; }

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    std::shared_ptr<Engine::Material> _material;
    Engine::Vector2 _textureOffset;
    float _startTime = 0;
    int32_t _imgIndex = 1;
    float _spanX = 0;
    float _spanY = 0;
    float _imgShowTime = 0;
};

}  // namespace GameBase::Effect
