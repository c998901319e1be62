#pragma once

namespace Zel::Features {

// The shops read the player's guild level, arena rank, crusade record and uncharted stars from those
// features, the guild window's shop button opens the guild shop; the hero-token recycle view opens the
// recruit preview.
void LinkShop();

}  // namespace Zel::Features
