#pragma once

#include "framework/bt/Decorator.h"

namespace GameBase::BT {

// The top of a tree: the child's Running and Success pass, anything else is Failure.
template <class T>
class Root final : public Decorator<T> {
public:
    std::string TypeName() const override { return "Root"; }

protected:
    ENodeStatus OnUpdate(float deltaTime) override {
        ENodeStatus s = this->Child().Update(deltaTime);
        return (s == ENodeStatus::Running || s == ENodeStatus::Success) ? s : ENodeStatus::Failure;
    }
};

}  // namespace GameBase::BT
