#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"
#include "startup/ServerData.h"

namespace Observers {
class INotification;
}

namespace Zel::Login {

// The login-server dialogue's controller: connects to the edition's login server, sends the platform login,
// asks for the server list, lets the player choose and sends the choice; the accepting answer gives the game
// server, the account and the resource base and version, and hands over to the resource check.
class LoginServerController final : public Engine::Component {
    ZEL_COMPONENT(LoginServerController)

public:
    // Word ids of the login server's refusals.
    static constexpr uint32_t ConnectFailedWord = 10040051;
    static constexpr uint32_t LoginRefusedWord = 10040060;  // {0}: the login server's code
    static constexpr uint32_t ServerMaintainWord = 10040061;
    static constexpr uint32_t ClientTooOldWord = 10040062;   // {0}: the server's version
    static constexpr uint32_t ChooseRefusedWord = 10040063;  // {0}: the login server's code
    static constexpr uint32_t NoLoginServerWord = 10040065;

    static thread_local LoginServerController* instance;
    static LoginServerController* Instance() { return instance; }

    // What the platform login carries: the device's unique identifier, the user id of the platform account
    // login, the edition number, the running platform's name and the device model.
    std::string deviceUid;
    std::string platformUserId;
    int32_t sdkSign = 0;
    std::string deviceName;
    std::string deviceModel;

    // Connects to the login server of the edition's channel row (the device facts and the platform user id
    // are filled in first). A missing row or address is refused with a dialog that restarts the game.
    void StartLogin();

    // Subscribed to the connection front's connect outcome only while connecting to the login server.
    void ConnectConfigServerComplete(bool connected);

    // --- the server list
    const std::vector<ServerData>& ServerDataList() const { return m_serverDataList; }
    const std::string& Note() const { return m_note; }
    uint16_t LastLoginServerId() const { return m_lastLoginServerId; }
    uint16_t SelectedServerId() const { return m_selectedServerId; }
    const ServerData* FindServer(uint16_t serverId) const;
    // Marks a server as the login view's choice; false for an unknown id.
    bool SelectServer(uint16_t serverId);
    // Sends the choice; a server that cannot be entered is refused with a flying word.
    void ChooseServer(uint16_t serverId);

    // --- the login server's answers
    bool LoginComplete(Observers::INotification* n);
    bool ServerListComplete(Observers::INotification* n);
    bool LastLoginServerListComplete(Observers::INotification* n);
    bool ChooseServerComplete(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MarkLogined();
    void RefreshLoginView();

    std::vector<ServerData> m_serverDataList;
    std::vector<uint16_t> m_lastLogined;
    std::string m_note;
    uint16_t m_lastLoginServerId = 0;
    uint16_t m_selectedServerId = 0;
    bool m_choosing = false;
    Observers::RouteTable m_routes;
};

}  // namespace Zel::Login
