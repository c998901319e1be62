/*
 * Keeps one set of links per thread, created with empty links on the first call.
 */
#include "guide/functionopen/FeatureGuideLinks.h"

namespace Zel::NewHand::Controller {

FeatureGuideLinks& FeatureGuideLinks::Get() {
    static thread_local FeatureGuideLinks links;
    return links;
}

}  // namespace Zel::NewHand::Controller
