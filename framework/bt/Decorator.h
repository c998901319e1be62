#pragma once

#include "framework/bt/Node.h"
#include "framework/log/MDebug.h"

namespace GameBase::BT {

// Exactly one child: later children are dropped.
template <class T>
class Decorator : public Node<T> {
public:
    void AddChild(std::unique_ptr<Node<T>> node) override {
        if (this->_children.empty())
            Node<T>::AddChild(std::move(node));
    }

protected:
    Decorator() : Node<T>(true) {}

    ENodeStatus OnStart() override { return this->OnUpdate(0); }
    void OnReset() override { Child().Reset(); }
    void DescribeFields(FieldList& out) const override {
        out.emplace_back("_child", _child ? _child->TypeName() : std::string("null"));
        Node<T>::DescribeFields(out);
    }

    // Looked up once; std::out_of_range (after a warning) when there is no child.
    Node<T>& Child() {
        if (!_child) {
            if (this->_children.size() != 1)
                MDebug::LogWarning("zero or more than one children in decorator node!!!");
            _child = &this->ChildAt(0);
        }
        return *_child;
    }

    Node<T>* _child = nullptr;
};

}  // namespace GameBase::BT
