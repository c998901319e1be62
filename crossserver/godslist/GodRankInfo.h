#pragma once

#include <cstdint>

#include "crossserver/godslist/CompareTaskData.h"
#include "crossserver/godslist/TaskGroup.h"

namespace Zel::GodList::Model {

// The task group of one running task competition of the server's god lists; its leaderboard kind is an
// ERankType (0 when the quantity has none).
using GodRankInfo = TaskGroup<CompareTaskData, int32_t>;

}  // namespace Zel::GodList::Model
