#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Task.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}

namespace Zel::Login {

// The start-up controller: fixes the frame rate and keeps the screen awake, shows the edition's logos, the
// login background and the login view, waits for the edition and the platform login and hands over to the
// login-server dialogue; after the server choice and the resource check it connects to the game server,
// authenticates, waits in the login queue, preloads words, scripts and config caches, authenticates again,
// leads a new account to character creation, and resumes the game after a reconnection.
class Startup final : public Engine::Component {
    ZEL_COMPONENT(Startup)

public:
    static constexpr int32_t StartFrameRate = 30;
    static constexpr float LogoSeconds = 1.5f;
    static constexpr float QueuePollSeconds = 2.0f;
    static constexpr float WordTableRetrySeconds = 1.0f;
    // Game-server login answers.
    static constexpr uint32_t L2C_QUEUE = 17;
    static constexpr uint32_t L2C_DIRTY_WORD = 56;
    static constexpr uint32_t ConnectFailedWord = 10040051;
    // Plain text: the words themselves may be what is damaged.
    static constexpr const char* DamagedDataText = "The game data is damaged; restart the game. ";
    static constexpr const char* LOGO_VIEW = "ui/startup/logo_view";
    static constexpr const char* LOGIN_BG_VIEW = "ui/startup/login_bg_view";
    static constexpr const char* NEW_HAND_CREATED_PLAYER = "NEW_HAND_CREATED_PLAYER";

    static thread_local Startup* instance;
    static Startup* Instance() { return instance; }

    // --- start-up configuration
    // The client's version text, sent to the login server.
    std::string clientVerString = "1.0.0";
    // The resource version the login server announced for the chosen server.
    std::string resVersion;
    // The game server of the chosen server and the account on it.
    std::string gameHost;
    int32_t gamePort = 0;
    uint32_t accountId = 0;
    // The main background picture.
    std::string MainBGTEX;

    // Set by the connection front before it reconnects; the login that follows then resumes the game instead
    // of entering it anew.
    bool _isReconnect = false;

    // Subscribed to the connection front's connect outcome from the first game-server connect on.
    void ConnectGameServerComplete(bool connected);

    // After the resource check: waits until both word tables can be loaded, then connects to the game server.
    void ConnectGameServer();
    // The first authentication on a new game-server connection, and the second one after the queue.
    void SendAuth();
    void SendAuth2();
    void AwaitLoginData();
    // The frame-stepped preload run on every entry to the game server: empties every config cache, reloads
    // the words, the Lua scripts (next frame the UI words) and the global settings, then adds the game's own
    // components (GameController::InitGame).
    Engine::Task PreLoadGameResCoroutine();

    // --- state, for views and tests
    bool IsPreloaded() const { return m_preloaded; }
    // The preload found a table the game cannot run without unusable: the start-up stopped with a dialog.
    bool IsStopped() const { return m_stopped; }
    bool IsInQueue() const { return m_inQueue; }
    uint32_t QueueNumber() const { return m_queueNumber; }
    bool IsGameEntered() const { return m_gameEntered; }

    // --- game-server answers
    bool LOBBY2CLIENT_LOGIN_FAILED_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_AUTH_QUEUE_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_CREATE_CHARACTER_CMD_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_CREATE_CHAR_FAILED_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task StartSequence();
    Engine::Task ConnectGameServerTask();
    Engine::Task PreloadThenAuth2();
    Engine::Task PreloadThenAccept(bool createChar);
    void OnSdkLogin(const std::string& userId);
    void OnLoginComplete();
    void QueueDone();
    void LoginAccepted(bool createChar);
    void OpenCreateView();
    void RefreshLoginView();

    bool m_subscribedToConnect = false;
    Observers::RouteTable m_routes;
    bool m_loginStarted = false;
    bool m_loginViewShown = false;
    bool m_preloaded = false;
    bool m_stopped = false;
    bool m_inQueue = false;
    uint32_t m_queueNumber = 0;
    bool m_gameEntered = false;
};

}  // namespace Zel::Login
