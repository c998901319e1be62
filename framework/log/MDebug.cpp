/*
 * Defines the process-wide log switch, which starts switched on.
 */
#include "framework/log/MDebug.h"

namespace GameBase {

std::atomic<bool> MDebug::enableLog{true};

}  // namespace GameBase
