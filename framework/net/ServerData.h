#pragma once

#include <cstdint>
#include <string>

#include "framework/net/EServerStatus.h"

namespace Zel::Net {

// One game server of the server list, as the login server sends it; `hasLogined` is the client's own mark.
struct ServerData {
    uint16_t serverId = 0;
    std::string serverName;
    bool canLogin = false;
    EServerStatus eServerStatus = EServerStatus::Normal;
    bool hasLogined = false;
};

}  // namespace Zel::Net
