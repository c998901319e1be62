#pragma once

namespace Zel::Features {

// Gives the views below the guide its view: the finger a view points with, the highlight that leaves one
// object touchable, and whether a guide runs (the function-open guides or the main line).
void LinkGuide();

}  // namespace Zel::Features
