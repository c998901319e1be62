#pragma once

namespace Zel::ServerWar {

// The country war's model as the scripts see it: ServerWarProxy.instance with its values, the schedule of
// ServerWarUtil and the war's enumerations.
void RegisterServerWarScriptTypes();

}  // namespace Zel::ServerWar
