#pragma once

#include <cstdint>

namespace Zel::Battle::Model {

// The battle's own seeded generator (xorshift64*, seeded through splitmix64). Fixed arithmetic, so a seed
// gives the same draws on every machine; every chance roll of a fight comes from here.
class BattleRandom {
public:
    explicit BattleRandom(int32_t seed = 0) { Seed(seed); }
    void Seed(int32_t seed) {
        uint64_t z = static_cast<uint64_t>(static_cast<uint32_t>(seed)) + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        state_ = (z ^ (z >> 31)) | 1u;
    }
    // An integer from lo up to hi - 1; lo when hi <= lo.
    int32_t Next(int32_t lo, int32_t hi) {
        if (hi <= lo)
            return lo;
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
        return static_cast<int32_t>(lo + static_cast<int64_t>(NextU64() % span));
    }
    int32_t Next(int32_t hi) { return Next(0, hi); }
    // [0, 1).
    double NextDouble() { return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0); }
    uint64_t draws() const { return draws_; }

private:
    uint64_t NextU64() {
        ++draws_;
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    uint64_t state_ = 1;
    uint64_t draws_ = 0;
};

}  // namespace Zel::Battle::Model
