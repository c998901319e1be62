/*
 * Scrolls a texture by adding speed times frame time to an offset and writing it to the material.
 * Start finds the material once, and Update does nothing without one.
 */
#include "framework/effect/UVAnimation.h"

#include "engine/Time.h"
#include "engine/effects/Material.h"
#include "engine/effects/Renderer.h"
#include "engine/ui/UILayoutValue.h"

namespace GameBase::Effect {

namespace {

// Drops one whole texture length past either end: 1.02 becomes about 0.02, while exactly 1 stays.
float Wrap(float value) {
    if (value > 1)
        return value - 1;
    if (value < -1)
        return value + 1;
    return value;
}

}  // namespace

bool UVAnimation::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "speedX" || key == "speedY") {
        if (auto f = value.Float()) {
            (key == "speedX" ? speedX : speedY) = *f;
            return true;
        }
    } else if (key == "ignoreTimeScale") {
        if (auto b = value.Bool())
            return ignoreTimeScale = *b, true;
    }
    return false;
}

void UVAnimation::Start() {
    if (auto* renderer = GetComponent<Engine::Renderer>())
        _material = renderer->sharedMaterial();
}

void UVAnimation::Update() {
    if (!_material)
        return;
    // Unscaled time keeps the scroll going while the time scale is 0.
    float dt = ignoreTimeScale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    // An axis with zero speed keeps its last offset.
    if (speedX != 0)
        _textureOffset.x = Wrap(_textureOffset.x + speedX * dt);
    if (speedY != 0)
        _textureOffset.y = Wrap(_textureOffset.y + speedY * dt);
    _material->mainTextureOffset = _textureOffset;
}

}  // namespace GameBase::Effect
