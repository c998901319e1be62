#pragma once

#include <concepts>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/bt/ENodeStatus.h"
#include "framework/lang/Format.h"

namespace GameBase::BT {

// Name and value of one field, for the debugging dump.
using FieldList = std::vector<std::pair<std::string, std::string>>;

// Text of a field value in the dump; "null" for a missing one.
template <class V>
std::string FieldText(const V& value) {
    if constexpr (std::is_pointer_v<V>) {
        if (!value)
            return "null";
        if constexpr (requires(std::ostream & os) { os << *value; }) {
            std::ostringstream ss;
            ss << *value;
            return ss.str();
        } else {
            return typeid(*value).name();
        }
    } else if constexpr (std::is_arithmetic_v<V>) {
        return Zel::FormatArg(value).Write("");
    } else if constexpr (requires(std::ostream & os) { os << value; }) {
        std::ostringstream ss;
        ss << value;
        return ss.str();
    } else {
        return typeid(V).name();
    }
}

// A behaviour-tree node acting for a context of type T (the battle's fighter, for instance). A node is
// Waitting until ticked; the first Update starts it (OnStart), later ones step it (OnUpdate) while it runs;
// once it reports Success or Failure it keeps that status, running nothing, until Reset.
template <class T>
class Node {
public:
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    ENodeStatus Update(float deltaTime) {
        ENodeStatus next;
        if (_currentStatus == ENodeStatus::Running)
            next = OnUpdate(deltaTime);
        else if (_currentStatus == ENodeStatus::Waitting)
            next = OnStart();
        else
            return _currentStatus;
        if (next == ENodeStatus::Waitting)
            throw std::logic_error("you can not return a waitting status!!!");
        _currentStatus = next;
        return next;
    }

    void Reset() {
        _currentStatus = ENodeStatus::Waitting;
        OnReset();
    }

    ENodeStatus Status() const { return _currentStatus; }

    const T& Context() const { return _context; }
    // Stores the context here and in the whole subtree.
    void Context(const T& value) {
        _context = value;
        for (auto& child : _children) child->Context(value);
    }

    // Appends a child; the kind decides whether it keeps it.
    virtual void AddChild(std::unique_ptr<Node> node) {
        if (m_hasChildren && node)
            _children.push_back(std::move(node));
    }

    bool HasChildren() const { return m_hasChildren; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }

    virtual std::string TypeName() const = 0;

    std::string ToString() const { return ToString("-"); }
    // The node's fields on one line after the prefix, then each child with the prefix extended by "-".
    std::string ToString(const std::string& prefix) const {
        FieldList fields;
        DescribeFields(fields);
        std::string out = prefix;
        if (!fields.empty()) {
            out += " [";
            for (size_t i = 0; i < fields.size(); ++i) {
                if (i > 0)
                    out += ",";
                out += fields[i].first + ":" + fields[i].second;
            }
            out += "]";
        }
        out += "\n";
        if (m_hasChildren) {
            std::string childPrefix = prefix.empty() ? prefix : prefix + "-";
            for (const auto& child : _children) out += child->ToString(childPrefix);
        }
        return out;
    }

protected:
    explicit Node(bool hasChildren) : m_hasChildren(hasChildren) {}

    virtual ENodeStatus OnStart() = 0;
    virtual ENodeStatus OnUpdate(float deltaTime) = 0;
    virtual void OnReset() = 0;

    // The node's fields for the dump, its own kind's first, then those of its bases.
    virtual void DescribeFields(FieldList& out) const {
        out.emplace_back("_currentStatus", StatusName(_currentStatus));
        out.emplace_back("_context", FieldText(_context));
        out.emplace_back("_children", m_hasChildren ? "List(" + std::to_string(_children.size()) + ")"
                                                    : std::string("null"));
    }

    // Child `index`; std::out_of_range when there is none.
    Node& ChildAt(size_t index) const {
        if (index >= _children.size())
            throw std::out_of_range(TypeName() + " has no child " + std::to_string(index));
        return *_children[index];
    }

    ENodeStatus _currentStatus = ENodeStatus::Waitting;
    T _context{};
    std::vector<std::unique_ptr<Node>> _children;

private:
    bool m_hasChildren;
};

}  // namespace GameBase::BT
