/*
 * OnUpdate ticks the child and hands back the flipped result, which Node::Update stores as this
 * node's status, while the child keeps the result it reported itself.
 */
#pragma once

#include "framework/bt/Decorator.h"

namespace GameBase::BT {

// Swaps the child's Success and Failure; Running passes.
template <class T>
class Inverter final : public Decorator<T> {
public:
    std::string TypeName() const override { return "Inverter"; }

protected:
    ENodeStatus OnUpdate(float deltaTime) override {
        ENodeStatus s = this->Child().Update(deltaTime);
        if (s == ENodeStatus::Success)
            return ENodeStatus::Failure;
        if (s == ENodeStatus::Failure)
            return ENodeStatus::Success;
        return s;
    }
};

}  // namespace GameBase::BT
