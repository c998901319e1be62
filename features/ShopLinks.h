#pragma once

namespace Zel::Features {

// The shops read the player's guild standing from the guild feature.
void LinkShop();

}  // namespace Zel::Features
