#pragma once

#include "framework/net/ServerData.h"

namespace Zel::Login {

// The server list keeps the login server's records as they arrive.
using Net::EServerStatus;
using Net::ServerData;

}  // namespace Zel::Login
