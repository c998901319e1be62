#include "ui/util/AnimationUtil.h"

#include "engine/motion/AnimationCurve.h"
#include "ui/widgets/LocalPositionClip.h"

namespace Zel::UI {

namespace {

Engine::AnimationCurve EasyIn(float start, float overshoot, float end, float shakeTime, float length) {
    // Keys with flat slopes, as a key made from a time and a value has.
    return Engine::AnimationCurve({{0, start, 0, 0}, {shakeTime, overshoot, 0, 0}, {length, end, 0, 0}});
}

}  // namespace

void AnimationUtil::PlayEasyInAnimation(LocalPositionClip* player, Engine::Vector2 start, Engine::Vector2 end,
                                        Engine::Vector2 shakeOffset, float shakeTime, float length) {
    if (!player)
        return;
    player->SetCurves(EasyIn(start.x, end.x + shakeOffset.x, end.x, shakeTime, length),
                      EasyIn(start.y, end.y + shakeOffset.y, end.y, shakeTime, length));
    player->Play();
}

}  // namespace Zel::UI
