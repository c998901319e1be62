#include "framework/effect/UVAnimation.h"

#include "engine/Time.h"
#include "engine/effects/Material.h"
#include "engine/effects/Renderer.h"

namespace GameBase::Effect {

namespace {

float Wrap(float value) {
    if (value > 1)
        return value - 1;
    if (value < -1)
        return value + 1;
    return value;
}

}  // namespace

void UVAnimation::Start() {
    if (auto* renderer = GetComponent<Engine::Renderer>())
        _material = renderer->sharedMaterial();
}

void UVAnimation::Update() {
    if (!_material)
        return;
    float dt = ignoreTimeScale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    if (speedX != 0)
        _textureOffset.x = Wrap(_textureOffset.x + speedX * dt);
    if (speedY != 0)
        _textureOffset.y = Wrap(_textureOffset.y + speedY * dt);
    _material->mainTextureOffset = _textureOffset;
}

}  // namespace GameBase::Effect
