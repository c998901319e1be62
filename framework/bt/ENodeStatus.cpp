/*
 * Turns a node status into readable text.
 */
#include "framework/bt/ENodeStatus.h"

namespace GameBase::BT {

std::string StatusName(ENodeStatus status) {
    switch (status) {
        case ENodeStatus::Waitting:
            return "Waitting";
        case ENodeStatus::Running:
            return "Running";
        case ENodeStatus::Success:
            return "Success";
        case ENodeStatus::Failure:
            return "Failure";
    }
    // A value that matches none of the cases comes out as its number instead of failing.
    return std::to_string(static_cast<int32_t>(status));
}

}  // namespace GameBase::BT
