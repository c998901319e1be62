#pragma once

#include "framework/bt/Node.h"

namespace GameBase::BT {

// A leaf: the game's own actions derive from it. Children given to an action are dropped.
template <class T>
class Action : public Node<T> {
public:
    void AddChild(std::unique_ptr<Node<T>>) override {}

protected:
    Action() : Node<T>(false) {}
};

}  // namespace GameBase::BT
