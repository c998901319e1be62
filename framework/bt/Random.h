/*
 * Decides by chance at its start whether the child runs at all. The decision holds until Reset,
 * since later ticks go to OnUpdate, which only forwards to the child.
 */
#pragma once

#include <cstdint>
#include <limits>

#include "engine/Random.h"
#include "framework/bt/Decorator.h"

namespace GameBase::BT {

// At each start runs its child with the chance odds/99 (a draw from 0 to 98 below the odds); otherwise it
// succeeds without running it.
template <class T>
class Random final : public Decorator<T> {
public:
    explicit Random(uint8_t odds) : _odds(odds) {}

    std::string TypeName() const override { return "Random"; }

protected:
    ENodeStatus OnStart() override {
        // A number from the engine's shared generator seeds a private source, replaced at each
        // start.
        int seed =
            Engine::Random::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        _sysRandom = std::make_unique<Engine::RandomSource>(static_cast<uint32_t>(seed));
        // Odds of 0 never run the child and odds of 99 or more always do; the child's first tick
        // happens within this start.
        if (_sysRandom->Range(0, 99) < _odds)
            return this->OnUpdate(0);
        return ENodeStatus::Success;
    }
    ENodeStatus OnUpdate(float deltaTime) override { return this->Child().Update(deltaTime); }
    void OnReset() override {
        _sysRandom.reset();
        Decorator<T>::OnReset();
    }
    void DescribeFields(FieldList& out) const override {
        out.emplace_back("_odds", FieldText(_odds));
        out.emplace_back("_sysRandom", _sysRandom ? std::string("System.Random") : std::string("null"));
        Decorator<T>::DescribeFields(out);
    }

private:
    uint8_t _odds;
    std::unique_ptr<Engine::RandomSource> _sysRandom;
};

}  // namespace GameBase::BT
