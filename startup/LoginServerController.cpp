#include "startup/LoginServerController.h"

#include "framework/net/PPlateformLoginReq.h"
#include "framework/net/ProtocolProxy.h"
#include "framework/net/WordText.h"
#include "game/GameController.h"
#include "ui/Alert.h"

namespace Zel::Login {

thread_local LoginServerController* LoginServerController::instance = nullptr;

void LoginServerController::Awake() {
    Engine::ClaimSingleton(instance, this, "LoginServerController must be singleton");
}

void LoginServerController::OnDestroy() {
    if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance())
        proxy->connectedHandler.Remove(this, &LoginServerController::ConnectConfigServerComplete);
    Engine::ReleaseSingleton(instance, this);
}

void LoginServerController::ConnectConfigServerComplete(bool connected) {
    UI::Alert::HideWaitingView();
    Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance();
    if (proxy)
        proxy->connectedHandler.Remove(this, &LoginServerController::ConnectConfigServerComplete);
    if (!connected) {
        UI::Alert::Confirm("", Net::WordText(10040051), [] { Game::GameController::ReLoadGame(); });
        return;
    }
    if (!proxy)
        return;
    proxy->SendProtocol(Net::PPlateformLoginReq(deviceUid, platformUserId, static_cast<uint16_t>(sdkSign),
                                                deviceName, deviceModel, "", ""));
}

}  // namespace Zel::Login
