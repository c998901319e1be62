#pragma once

namespace Zel::TeamBattle::View {

// Makes the raid lobby's screens known to the layouts and links the raid to what sits above the battle: the
// common battle entry for its map, the chat for the raid screen's channels and the chat's raid tags, and the
// friends for the invitation list.
void RegisterTeamRaidViews();

}  // namespace Zel::TeamBattle::View
