/*
 * Runs its children side by side within one tick and counts their results against two thresholds.
 * The counts start again on each tick, and a finished child answers from its stored status without
 * running again.
 */
#pragma once

#include <cstdint>
#include <limits>

#include "framework/bt/Composite.h"

namespace GameBase::BT {

// Ticks every child each time; succeeds or fails as soon as that many children report so on one tick
// (children that finished earlier count again). A threshold of 0 is never reached.
template <class T>
class Parallel final : public Composite<T> {
public:
    // Replacing 0 by the largest uint32_t lets the comparisons in OnUpdate do without a special
    // case.
    Parallel(uint32_t needSuccessNum, uint32_t needFailureNum)
        : _needSuccessNum(needSuccessNum == 0 ? std::numeric_limits<uint32_t>::max() : needSuccessNum),
          _needFailureNum(needFailureNum == 0 ? std::numeric_limits<uint32_t>::max() : needFailureNum) {}

    std::string TypeName() const override { return "Parallel"; }

protected:
    ENodeStatus OnUpdate(float deltaTime) override {
        uint32_t successes = 0, failures = 0;
        bool running = false;
        // With needSuccessNum 2, a child done on tick 1 and another on tick 3 give counts of 1, 1
        // and 2, so tick 3 succeeds. Reaching a threshold returns at once, leaving later children
        // unticked.
        for (auto& child : this->_children) {
            switch (child->Update(deltaTime)) {
                case ENodeStatus::Running:
                    running = true;
                    break;
                case ENodeStatus::Success:
                    if (++successes >= _needSuccessNum)
                        return ENodeStatus::Success;
                    break;
                case ENodeStatus::Failure:
                    if (++failures >= _needFailureNum)
                        return ENodeStatus::Failure;
                    break;
                case ENodeStatus::Waitting:
                    break;
            }
        }
        // No threshold was met: with no child running this is Success, even for an empty list.
        return running ? ENodeStatus::Running : ENodeStatus::Success;
    }
    void DescribeFields(FieldList& out) const override {
        out.emplace_back("_needSuccessNum", FieldText(_needSuccessNum));
        out.emplace_back("_needFailureNum", FieldText(_needFailureNum));
        Composite<T>::DescribeFields(out);
    }

private:
    uint32_t _needSuccessNum;
    uint32_t _needFailureNum;
};

}  // namespace GameBase::BT
