#pragma once

#include <cstdint>

#include "framework/bt/Decorator.h"

namespace GameBase::BT {

// Runs its child again after each success, `loop` times in all (0: for ever); a child failure ends it.
template <class T>
class Repeater final : public Decorator<T> {
public:
    explicit Repeater(uint32_t loop) : _loop(loop) {}

    std::string TypeName() const override { return "Repeater"; }

protected:
    ENodeStatus OnUpdate(float deltaTime) override {
        ENodeStatus s = this->Child().Update(deltaTime);
        if (s == ENodeStatus::Running || s == ENodeStatus::Failure)
            return s;
        if (_loop != 0 && ++_currentCount >= _loop)
            return ENodeStatus::Success;
        // The next repetition begins now; a child that succeeds at once is counted on the next tick.
        this->Child().Reset();
        this->Child().Update(deltaTime);
        return ENodeStatus::Running;
    }
    void OnReset() override {
        _currentCount = 0;
        Decorator<T>::OnReset();
    }
    void DescribeFields(FieldList& out) const override {
        out.emplace_back("_loop", FieldText(_loop));
        out.emplace_back("_currentCount", FieldText(_currentCount));
        Decorator<T>::DescribeFields(out);
    }

private:
    uint32_t _loop;
    uint32_t _currentCount = 0;
};

}  // namespace GameBase::BT
