#pragma once

namespace Zel::Guild {

// The guild model as the scripts read it (GuildProxy with the own guild and its lists and red points), added
// to every interpreter created afterwards. Called at start-up with the features' registrations.
void RegisterGuildScriptTypes();

}  // namespace Zel::Guild
