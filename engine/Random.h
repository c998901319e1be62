#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace Engine {

// A seedable source of random numbers with the engine's range conventions: integer ranges exclude the upper
// bound, float ranges include both ends. The engine has one per client (Random::Engine()); battles make their
// own.
class RandomSource {
public:
    explicit RandomSource(uint32_t seed = 5489u) : gen_(seed) {}
    void Seed(uint32_t seed) { gen_.seed(seed); }

    // [min, max); min when max <= min.
    int Range(int min, int max);
    // [min, max]; min when max <= min.
    float Range(float min, float max);
    // [0, 1].
    float value();
    bool Coin() { return Range(0, 2) == 1; }
    uint32_t NextUInt() { return static_cast<uint32_t>(gen_()); }

    // Fisher-Yates, each j drawn from [i, count).
    template <class T>
    void Shuffle(std::vector<T>& items) {
        int n = static_cast<int>(items.size());
        for (int i = 0; i < n - 1; ++i) std::swap(items[i], items[Range(i, n)]);
    }
    // Uniform pick; the list must not be empty.
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[Range(0, static_cast<int>(items.size()))];
    }

private:
    std::mt19937 gen_;
};

class Random {
public:
    // The client's own source (a runtime service).
    static RandomSource& Engine();
    static void InitState(uint32_t seed) { Engine().Seed(seed); }
    static int Range(int min, int max) { return Engine().Range(min, max); }
    static float Range(float min, float max) { return Engine().Range(min, max); }
    static float value() { return Engine().value(); }
};

}  // namespace Engine
