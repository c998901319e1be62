#pragma once

namespace Zel::Features {

// Hero unlocking shows an unlocked hero in the reward feature's hero-obtained view; the older equipment's
// drop lines lead to the campaign's stages.
void LinkHeroAwake();

}  // namespace Zel::Features
