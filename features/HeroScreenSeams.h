#pragma once

namespace Zel::Features {

// The hero screens' formation change, fate details, formation screen and ways of getting a resource come
// from the campaign and the items; the bag's hero icons open the hero detail screen.
void LinkHeroScreens();

}  // namespace Zel::Features
