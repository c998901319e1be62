#pragma once

#include <atomic>
#include <cstdint>

#include "framework/net/ENetStatus.h"

namespace Zel::Net {

// What the connection front shares with the threads of its connections: the login mode with the framing sizes
// it selects, the network status and the server-closed flag. The main thread writes the mode and the status;
// a receive thread sets the flag. Each field is read on its own, so a stale value costs at most one check.
struct NetContext {
    std::atomic<bool> _isLoginServer{false};
    // Size of the length field of game frames; 2 while the login mode is on.
    std::atomic<int32_t> PACKGE_LEN{4};
    // Header size added to the body when writing any frame and taken off when reading game frames; 4 in login
    // mode.
    std::atomic<int32_t> PROTOCOL_HEAD_LENGTH{8};
    std::atomic<ENetStatus> _eNetStatus{ENetStatus::WIFI};
    std::atomic<bool> _gameServerErr{false};

    void SetLoginMode(bool login) {
        _isLoginServer.store(login);
        PACKGE_LEN.store(login ? 2 : 4);
        PROTOCOL_HEAD_LENGTH.store(login ? 4 : 8);
    }
};

}  // namespace Zel::Net
