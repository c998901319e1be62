#pragma once

#include "framework/bt/Composite.h"

namespace GameBase::BT {

// The first child that runs or fails decides; Success when all succeed or there are none.
template <class T>
class Sequence : public Composite<T> {
public:
    std::string TypeName() const override { return "Sequence"; }

protected:
    ENodeStatus OnUpdate(float deltaTime) override {
        for (auto& child : this->_children) {
            ENodeStatus s = child->Update(deltaTime);
            if (s == ENodeStatus::Running || s == ENodeStatus::Failure)
                return s;
        }
        return ENodeStatus::Success;
    }
};

}  // namespace GameBase::BT
