/*
 * Ticks the child and lets Running and Failure through, so this node never reports Success,
 * although the child itself still holds it.
 */
#pragma once

#include "framework/bt/Decorator.h"

namespace GameBase::BT {

// The child's Success becomes Failure.
template <class T>
class ReturnFailure final : public Decorator<T> {
public:
    std::string TypeName() const override { return "ReturnFailure"; }

protected:
    ENodeStatus OnUpdate(float deltaTime) override {
        ENodeStatus s = this->Child().Update(deltaTime);
        return s == ENodeStatus::Success ? ENodeStatus::Failure : s;
    }
};

}  // namespace GameBase::BT
