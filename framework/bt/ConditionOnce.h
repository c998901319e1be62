#pragma once

#include "framework/bt/Condition.h"

namespace GameBase::BT {

// Decides once: the branch chosen by the condition's first outcome stays until reset.
template <class T>
class ConditionOnce final : public Condition<T> {
public:
    std::string TypeName() const override { return "ConditionOnce"; }

protected:
    ENodeStatus OnUpdate(float deltaTime) override {
        if (!this->_selectedNode) {
            ENodeStatus s = this->ChildAt(0).Update(deltaTime);
            if (s == ENodeStatus::Running)
                return ENodeStatus::Running;
            this->_selectedNode = &this->ChildAt(s == ENodeStatus::Success ? 1 : 2);
        }
        return this->_selectedNode->Update(deltaTime);
    }
};

}  // namespace GameBase::BT
