#pragma once

#include <cstdint>

#include "engine/Event.h"

namespace Zel::Game {

// The shared multicast delegate types on which controllers and proxies declare their change notifications.
struct DelegatesDefine {
    using VOID_VOID_delegate = Engine::Event<>;
    using VOID_BOOL_delegate = Engine::Event<bool>;
    using VOID_INT_delegate = Engine::Event<int32_t>;
    using VOID_UINT_delegate = Engine::Event<uint32_t>;
    using VOID_UINT_BOOL_delegate = Engine::Event<uint32_t, bool>;
};

}  // namespace Zel::Game
