/*
 * Hands out one GhostLinks per thread, so functions installed on one thread are not seen from
 * another.
 */
#include "modes/ghost/GhostLinks.h"

namespace Zel::Ghost {

GhostLinks& GhostLinks::Get() {
    static thread_local GhostLinks links;
    return links;
}

}  // namespace Zel::Ghost
