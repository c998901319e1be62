#pragma once

#include <cstdint>
#include <string>

namespace GameBase::BT {

enum class ENodeStatus : int32_t {
    Waitting = 0,  // not started, or reset
    Running = 1,
    Success = 2,
    Failure = 3,
};

std::string StatusName(ENodeStatus status);

}  // namespace GameBase::BT
