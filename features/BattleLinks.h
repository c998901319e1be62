#pragma once

namespace Zel::Features {

// Connects the battle's steps into the features above it: the home town it puts away before the fight, the
// support and festivity rows of a server battle player, the HUD it closes at its end, the treasure's close of
// the result screen, the guild technology's share of its experience, the challenge-chapter selection it
// returns to and the titles over the home town's players.
void LinkBattle();

}  // namespace Zel::Features
