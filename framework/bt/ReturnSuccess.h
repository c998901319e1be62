/*
 * Ticks the child and lets Running and Success through, so this node never reports Failure,
 * although the child itself still holds it.
 */
#pragma once

#include "framework/bt/Decorator.h"

namespace GameBase::BT {

// The child's Failure becomes Success.
template <class T>
class ReturnSuccess final : public Decorator<T> {
public:
    std::string TypeName() const override { return "ReturnSuccess"; }

protected:
    ENodeStatus OnUpdate(float deltaTime) override {
        ENodeStatus s = this->Child().Update(deltaTime);
        return s == ENodeStatus::Failure ? ENodeStatus::Success : s;
    }
};

}  // namespace GameBase::BT
