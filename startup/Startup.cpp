#include "startup/Startup.h"

#include "framework/log/MDebug.h"
#include "framework/net/WordText.h"
#include "game/GameController.h"
#include "ui/Alert.h"

namespace Zel::Login {

thread_local Startup* Startup::instance = nullptr;

void Startup::Awake() {
    Engine::ClaimSingleton(instance, this, "Startup must be singleton");
}

void Startup::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void Startup::ConnectGameServerComplete(bool connected) {
    UI::Alert::HideWaitingView();
    if (connected) {
        // FIXME: log in to the game server here (again after a reconnection) once the authentication exists.
        GameBase::MDebug::Log(_isReconnect ? "game server reconnected" : "game server connected");
        return;
    }
    UI::Alert::Confirm("", Net::WordText(10040051), [] { Game::GameController::ReLoadGame(); });
    // FIXME: close the loading view too once the loading view exists.
}

}  // namespace Zel::Login
