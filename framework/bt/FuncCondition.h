#pragma once

#include <functional>

#include "framework/bt/Condition.h"

namespace GameBase::BT {

// Success when the function returns true, else Failure. Ticking one without a function is an error.
template <class T>
class FuncCondition final : public Condition<T> {
public:
    explicit FuncCondition(std::function<bool()> func = nullptr) : _Bool(std::move(func)) {}

    std::string TypeName() const override { return "FuncCondition"; }

protected:
    ENodeStatus OnUpdate(float) override {
        if (!_Bool)
            throw std::logic_error("func_condition node has no function");
        return _Bool() ? ENodeStatus::Success : ENodeStatus::Failure;
    }
    void DescribeFields(FieldList& out) const override {
        out.emplace_back("_Bool", _Bool ? std::string("Func`1") : std::string("null"));
        Condition<T>::DescribeFields(out);
    }

private:
    std::function<bool()> _Bool;
};

}  // namespace GameBase::BT
