#pragma once

namespace Zel::Features {

// Hero unlocking shows an unlocked hero in the reward feature's hero-obtained view.
void LinkHeroAwake();

}  // namespace Zel::Features
