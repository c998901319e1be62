#pragma once

#include <cstdint>

namespace Zel::Net {

// The login server's message ids.
enum class EProtocolId : uint16_t {
    LOGIN_RET = 7680,
    ACCOUNT_LOGIN_REQ = 7681,
    PLATFORM_LOGIN_REQ = 7683,
    SERVER_LIST_RET = 7712,
    SERVER_LIST_REQ = 7713,
    SERVER_CHOOSE_RET = 7714,
    SERVER_CHOOSE_REQ = 7715,
    LAST_LOGIN_SERVER_LIST_RET = 7718,
};

}  // namespace Zel::Net
