#pragma once

#include "framework/bt/Condition.h"

namespace GameBase::BT {

// Ticks the condition on every update and switches branch (resetting the old one) when its outcome changes.
// A finished condition reports the same outcome until something resets it.
template <class T>
class ConditionPerUpdate final : public Condition<T> {
public:
    std::string TypeName() const override { return "ConditionPerUpdate"; }

protected:
    ENodeStatus OnUpdate(float deltaTime) override {
        ENodeStatus s = this->ChildAt(0).Update(deltaTime);
        if (s == ENodeStatus::Success || s == ENodeStatus::Failure) {
            Node<T>* branch = &this->ChildAt(s == ENodeStatus::Success ? 1 : 2);
            if (branch != this->_selectedNode) {
                if (this->_selectedNode)
                    this->_selectedNode->Reset();
                this->_selectedNode = branch;
            }
        }
        return this->_selectedNode ? this->_selectedNode->Update(deltaTime) : ENodeStatus::Running;
    }
};

}  // namespace GameBase::BT
