#pragma once

#include "engine/Component.h"

namespace Zel::Login {

// The start-up controller: drives the start of the game and hears the outcome of every game-server connect.
class Startup final : public Engine::Component {
    ZEL_COMPONENT(Startup)

public:
    static thread_local Startup* instance;
    static Startup* Instance() { return instance; }

    // Set by the connection front before it reconnects; the login that follows then resumes the game instead
    // of entering it anew.
    bool _isReconnect = false;

    // Subscribed to the connection front's connect outcome from the first game-server connect on.
    void ConnectGameServerComplete(bool connected);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::Login
