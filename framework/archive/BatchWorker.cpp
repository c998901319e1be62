/*
 * Passes the thread id to setpriority, so Linux renices only the calling thread.
 */
#include "framework/archive/BatchWorker.h"

#include <sys/resource.h>
#include <unistd.h>

namespace GameBase::Util {

void LowerThisThreadPriority() {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
}

}  // namespace GameBase::Util
