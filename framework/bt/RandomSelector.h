#pragma once

#include "framework/bt/Selector.h"
#include "framework/bt/ShuffleChildren.h"

namespace GameBase::BT {

// A Selector whose children are shuffled at every start; the order stays in the list after a reset.
template <class T>
class RandomSelector final : public Selector<T> {
public:
    std::string TypeName() const override { return "RandomSelector"; }

protected:
    ENodeStatus OnStart() override {
        ShuffleChildren(this->_children);
        return this->OnUpdate(0);
    }
};

}  // namespace GameBase::BT
