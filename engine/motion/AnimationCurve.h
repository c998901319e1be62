#pragma once

#include <vector>

namespace Engine {

// One key of a curve: a value at a time, with the slopes on either side (an infinite slope holds the value
// until the next key).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve of Hermite segments between keys, clamped before the first and after the last key. Tweens shape
// their factor with one; the move and scale curves of views and effects are evaluated over time with it.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends (slopes 0), the usual ease in and out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    // Keeps the keys ordered by time; returns the index of the new key.
    int AddKey(Keyframe key);
    int AddKey(float time, float value);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Engine
