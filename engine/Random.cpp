#include "engine/Random.h"

#include "engine/Runtime.h"

namespace Engine {

int RandomSource::Range(int min, int max) {
    if (max <= min)
        return min;
    // Rejection sampling keeps the draw uniform and the sequence the same on every standard library.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    do {
        r = gen_();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

float RandomSource::value() {
    return static_cast<float>(gen_()) / 4294967295.0f;
}

float RandomSource::Range(float min, float max) {
    if (max <= min)
        return min;
    return min + (max - min) * value();
}

RandomSource& Random::Engine() {
    return Runtime::Current().Service<RandomSource>();
}

}  // namespace Engine
