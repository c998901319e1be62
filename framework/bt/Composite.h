#pragma once

#include "framework/bt/Node.h"

namespace GameBase::BT {

// Any number of children, ticked through their own Update (a finished child only reports its status).
template <class T>
class Composite : public Node<T> {
protected:
    Composite() : Node<T>(true) {}

    ENodeStatus OnStart() override { return this->OnUpdate(0); }
    void OnReset() override {
        for (auto& child : this->_children) child->Reset();
    }
};

}  // namespace GameBase::BT
