#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace Zel::Login {

// The login-server dialogue's controller.
class LoginServerController final : public Engine::Component {
    ZEL_COMPONENT(LoginServerController)

public:
    static thread_local LoginServerController* instance;
    static LoginServerController* Instance() { return instance; }

    // What the platform login carries: the device's unique identifier, the user id of the platform account
    // login, the edition number, the running platform's name and the device model.
    std::string deviceUid;
    std::string platformUserId;
    int32_t sdkSign = 0;
    std::string deviceName;
    std::string deviceModel;

    // Subscribed to the connection front's connect outcome only while connecting to the login server.
    void ConnectConfigServerComplete(bool connected);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::Login
