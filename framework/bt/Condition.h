#pragma once

#include "framework/bt/Node.h"

namespace GameBase::BT {

// Children: [0] the condition, [1] the branch for its success, [2] the branch for its failure. Children
// beyond the third are dropped.
template <class T>
class Condition : public Node<T> {
public:
    void AddChild(std::unique_ptr<Node<T>> node) override {
        if (this->_children.size() < 3)
            Node<T>::AddChild(std::move(node));
    }

protected:
    Condition() : Node<T>(true) { this->_children.reserve(3); }

    ENodeStatus OnStart() override { return this->OnUpdate(0); }
    void OnReset() override {
        _selectedNode = nullptr;
        for (auto& child : this->_children) child->Reset();
    }
    void DescribeFields(FieldList& out) const override {
        out.emplace_back("_selectedNode", _selectedNode ? _selectedNode->TypeName() : std::string("null"));
        Node<T>::DescribeFields(out);
    }

    Node<T>* _selectedNode = nullptr;
};

}  // namespace GameBase::BT
