#pragma once

namespace Zel::Features {

// The shops read the player's guild standing from the guild feature, the guild window's shop button opens
// the guild shop; the hero-token recycle view opens the recruit preview.
void LinkShop();

}  // namespace Zel::Features
