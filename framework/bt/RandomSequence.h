#pragma once

#include "framework/bt/Sequence.h"
#include "framework/bt/ShuffleChildren.h"

namespace GameBase::BT {

// A Sequence whose children are shuffled at every start; the order stays in the list after a reset.
template <class T>
class RandomSequence final : public Sequence<T> {
public:
    std::string TypeName() const override { return "RandomSequence"; }

protected:
    ENodeStatus OnStart() override {
        ShuffleChildren(this->_children);
        return this->OnUpdate(0);
    }
};

}  // namespace GameBase::BT
