#pragma once

#include <cstdint>
#include <string>

#include "startup/EServerStatus.h"

namespace Zel::Login {

// One game server of the server list.
struct ServerData {
    uint16_t serverId = 0;
    std::string serverName;
    bool canLogin = false;
    EServerStatus eServerStatus = EServerStatus::Normal;
    bool hasLogined = false;
};

}  // namespace Zel::Login
