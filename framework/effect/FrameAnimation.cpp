/*
 * Steps through the cells of a sprite sheet by writing a texture offset to a material. OnEnable
 * takes the material and works out the cell size and time per cell; FixedUpdate then counts time,
 * moves the index and writes the offset.
 */
#include "framework/effect/FrameAnimation.h"

#include "engine/effects/Material.h"
#include "engine/effects/Renderer.h"
#include "engine/ui/UILayoutValue.h"
#include "framework/effect/FixedStep.h"

namespace GameBase::Effect {

// True means the value was stored. An unknown name or a value of the wrong type leaves the
// settings as they were.
bool FrameAnimation::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "offsetX") {
        if (auto f = value.Float())
            return offsetX = *f, true;
    } else if (key == "xNum" || key == "yNum" || key == "fps") {
        if (auto i = value.Int()) {
            (key == "xNum" ? xNum : key == "yNum" ? yNum : fps) = *i;
            return true;
        }
    } else if (key == "ignoreTimeScale" || key == "reversePlay") {
        if (auto b = value.Bool()) {
            (key == "ignoreTimeScale" ? ignoreTimeScale : reversePlay) = *b;
            return true;
        }
    }
    return false;
}

void FrameAnimation::OnEnable() {
    if (auto* renderer = GetComponent<Engine::Renderer>())
        _material = renderer->sharedMaterial();
    _startTime = 0;
    _imgIndex = reversePlay ? xNum * yNum : 1;
    // Float division: a count of 0 gives infinity here, and the step below then does nothing.
    _spanX = 1.0f / static_cast<float>(xNum);
    _spanY = 1.0f / static_cast<float>(yNum);
    _imgShowTime = 1.0f / static_cast<float>(fps);
}

void FrameAnimation::FixedUpdate() {
    if (!_material || xNum == 0 || yNum == 0)
        return;
    _startTime += FixedStepSeconds(ignoreTimeScale);
    const int32_t cells = xNum * yNum;
    // At most one cell is passed per fixed step, and the timer restarts from zero.
    if (_startTime > _imgShowTime) {
        _startTime = 0;
        _imgIndex += reversePlay ? -1 : 1;
    }
    if (!reversePlay && _imgIndex > cells)
        _imgIndex = 1;
    if (reversePlay && _imgIndex < 1)
        _imgIndex = cells;
    // With the default 4 by 2 sheet, index 1 gives (0, 0) and index 4 gives (-0.25, 0.5).
    _textureOffset = Engine::Vector2(offsetX + _spanX * static_cast<float>(_imgIndex % xNum),
                                     _spanY * static_cast<float>(_imgIndex / xNum));
    _material->mainTextureOffset = _textureOffset;
}

}  // namespace GameBase::Effect
