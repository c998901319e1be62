/*
 * Writes one log line per start and takes two ticks to finish, because OnStart reports Running and
 * the following OnUpdate succeeds whatever the elapsed time.
 */
#pragma once

#include <optional>

#include "framework/bt/Action.h"
#include "framework/log/MDebug.h"

namespace GameBase::BT {

// Logs its description when it starts and succeeds on the next tick.
template <class T>
class SimpleAction final : public Action<T> {
public:
    explicit SimpleAction(std::optional<std::string> desc) : _desc(std::move(desc)) {}

    std::string TypeName() const override { return "SimpleAction"; }

protected:
    ENodeStatus OnStart() override {
        // Without a description the line is just "Running:"; the dump below shows that case as
        // "null".
        MDebug::Log("Running:" + _desc.value_or(""));
        return ENodeStatus::Running;
    }
    ENodeStatus OnUpdate(float) override { return ENodeStatus::Success; }
    void OnReset() override {}
    void DescribeFields(FieldList& out) const override {
        out.emplace_back("_desc", _desc ? *_desc : std::string("null"));
        Action<T>::DescribeFields(out);
    }

private:
    std::optional<std::string> _desc;
};

}  // namespace GameBase::BT
