#pragma once

namespace Zel::Features {

// The chat lines of the cross-server guild's channel name their sender's job from that guild's member list
// and rights table.
void LinkChat();

}  // namespace Zel::Features
