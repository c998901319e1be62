#pragma once

namespace Zel::Features {

// Gives the function-open guides their way to the battle modes' screens (treasure robbing, uncharted floors,
// world boss, official ranks, the arena's cards, the wars' shop buttons), which include the guide and so
// cannot be included by it.
void LinkFeatureGuides();

}  // namespace Zel::Features
