/*
 * Keeps one set of links per thread, built on first use.
 */
#include "modes/plant/PlantLinks.h"

namespace Zel::Plant {

PlantLinks& PlantLinks::Get() {
    static thread_local PlantLinks links;
    return links;
}

}  // namespace Zel::Plant
