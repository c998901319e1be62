#pragma once

#include "engine/Component.h"
#include "engine/motion/AnimationCurve.h"

namespace Zel::UI {

// Plays a clip built at run time on its object's local position: one curve for x and one for y (z is left as
// it is), sampled from time 0 to the last key, on real time so that a frozen game does not hold a panel
// half-way. Playing again restarts the clip.
class LocalPositionClip final : public Engine::Component {
    ZEL_COMPONENT(LocalPositionClip)

public:
    void SetCurves(Engine::AnimationCurve x, Engine::AnimationCurve y);
    // Samples time 0 at once; the last key's time is reached on the first frame at or after it.
    void Play();
    void Stop() { m_playing = false; }
    bool isPlaying() const { return m_playing; }
    // The time of the last key of either curve.
    float length() const;

protected:
    void Update() override;

private:
    void Sample(float time);

    Engine::AnimationCurve m_x;
    Engine::AnimationCurve m_y;
    bool m_playing = false;
    double m_start = 0;
};

}  // namespace Zel::UI
