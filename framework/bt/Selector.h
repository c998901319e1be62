#pragma once

#include "framework/bt/Composite.h"

namespace GameBase::BT {

// The first child that runs or succeeds decides; Failure when all fail or there are none.
template <class T>
class Selector : public Composite<T> {
public:
    std::string TypeName() const override { return "Selector"; }

protected:
    ENodeStatus OnUpdate(float deltaTime) override {
        for (auto& child : this->_children) {
            ENodeStatus s = child->Update(deltaTime);
            if (s == ENodeStatus::Running || s == ENodeStatus::Success)
                return s;
        }
        return ENodeStatus::Failure;
    }
};

}  // namespace GameBase::BT
