#pragma once

namespace Zel::Guild {

// The guild window and the screens behind its ritual, technology and war buttons; installs the ritual, the
// technology and the war handlers in the guild controller.
void RegisterGuildWindowViews();

}  // namespace Zel::Guild
