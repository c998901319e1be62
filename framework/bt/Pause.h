#pragma once

#include "engine/Random.h"
#include "framework/bt/Action.h"

namespace GameBase::BT {

// Waits a time, then succeeds. A time of 0 or less succeeds at once.
template <class T>
class Pause final : public Action<T> {
public:
    explicit Pause(float time) : _time(time) {}
    // The time is drawn once, here, so every start of this node waits the same.
    Pause(float timeMin, float timeMax) : _time(Engine::Random::Range(timeMin, timeMax)) {}

    std::string TypeName() const override { return "Pause"; }
    float Time() const { return _time; }

protected:
    ENodeStatus OnStart() override {
        _elapseTime = 0;
        return OnUpdate(0);
    }
    ENodeStatus OnUpdate(float deltaTime) override {
        _elapseTime += deltaTime;
        return _elapseTime >= _time ? ENodeStatus::Success : ENodeStatus::Running;
    }
    void OnReset() override { _elapseTime = 0; }
    void DescribeFields(FieldList& out) const override {
        out.emplace_back("_time", FieldText(_time));
        out.emplace_back("_elapseTime", FieldText(_elapseTime));
        Action<T>::DescribeFields(out);
    }

private:
    float _time = 0;
    float _elapseTime = 0;
};

}  // namespace GameBase::BT
