/*
 * Moves an object by sampling two curves against unscaled time. Play stamps the start time and
 * samples 0, then Update samples the elapsed time until the longer curve ends. Set the curves
 * before Play, since a clip of zero length stops at once.
 */
#include "ui/widgets/LocalPositionClip.h"

#include <algorithm>

#include "engine/Time.h"

namespace Zel::UI {

void LocalPositionClip::SetCurves(Engine::AnimationCurve x, Engine::AnimationCurve y) {
    m_x = std::move(x);
    m_y = std::move(y);
}

float LocalPositionClip::length() const {
    float end = 0;
    if (m_x.length() > 0)
        end = std::max(end, m_x.keys().back().time);
    if (m_y.length() > 0)
        end = std::max(end, m_y.keys().back().time);
    return end;
}

void LocalPositionClip::Play() {
    m_playing = true;
    m_start = Engine::Time::unscaledTime();
    Sample(0);
    if (length() <= 0)
        m_playing = false;
}

void LocalPositionClip::Update() {
    if (!m_playing)
        return;
    const float end = length();
    const float t = static_cast<float>(Engine::Time::unscaledTime() - m_start);
    // Sampling at end keeps a late frame on the final pose: with end 0.5 and t 0.52, 0.5 is used.
    if (t >= end) {
        Sample(end);
        m_playing = false;
        return;
    }
    Sample(t);
}

void LocalPositionClip::Sample(float time) {
    Engine::SceneObject* o = gameObject();
    if (!o)
        return;
    Engine::Vector3 p = o->localPosition();
    if (m_x.length() > 0)
        p.x = m_x.Evaluate(time);
    if (m_y.length() > 0)
        p.y = m_y.Evaluate(time);
    o->localPosition(p);
}

}  // namespace Zel::UI
