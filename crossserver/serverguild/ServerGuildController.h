#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class CenterGuildInfo;
}

namespace Zel::ServerGuild::Controller {

// The cross-server guild's server dialogue: the guild list, founding and applying, the applications, the
// notices, the members and their jobs, and my guild's information. Replies fill the guild's model and open
// or close its screens. A singleton component of the start scene.
class ServerGuildController final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildController)

public:
    static thread_local ServerGuildController* instance;
    static ServerGuildController* Instance() { return instance; }

    static constexpr const char* ListViewPath = "ui/server_guild/server_guild_create_view";
    static constexpr const char* MainViewPath = "ui/server_guild/server_guild_view";
    static constexpr const char* ManageViewPath = "ui/server_guild/server_guild_members_manage_view";
    static constexpr const char* OfferViewPath = "ui/server_guild/server_guild_offer_view";
    static constexpr uint32_t WordAllAgreed = 19383035, WordAllRefused = 19383036, WordNoticeSaved = 19383048,
                              WordLeft = 19383075;

    Engine::Event<> refreshGuildListHandler;
    Engine::Event<> changeSignatureDelegate;
    // The answer to my application to a guild of the list: applied (waiting for the guild) or not (refused).
    Engine::Event<uint32_t, bool> applyResultHandler;
    uint32_t typeIndex = 0;

    void SendMsg_GetCenterGuildList(uint32_t page);
    void SendMsg_CreateCenterGuild(const std::string& name, const std::string& flag, uint32_t photoID,
                                   uint32_t bg);
    void SendMsg_ApplyCenterGuild(uint32_t guildID);
    void SendMsg_GetCenterGuildApplyList();
    void SendMsg_ManageCenterGuildApply(uint64_t charID, bool isAgree);
    void SendMsg_ManageApplyAll(uint32_t type);
    void SendMsg_SetAutoAgree(bool autoAgree, uint64_t effectValue);
    void SendMsg_SetCenterGuildNotify(uint32_t type, const std::string& content);
    void SendMsg_GetCenterGuildMembers();
    void SendMsg_ManageMember(uint64_t charID, uint32_t classLV);
    void SendMsg_GetCenterGuildInfo();

    bool LOBBY2CLIENT_GET_CENTER_GUILD_LIST_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_CREATE_CENTER_GUILD_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_APPLY_CENTER_GUILD_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GET_CENTER_GUILD_APPLY_LIST_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_MANAGE_CENTER_GUILD_APPLY_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_MANAGE_APPLY_ALL_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_SET_AUTO_AGREE_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_SET_CENTER_GUILD_NOTIFY_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GET_CENTER_GUILD_MEMBERS_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_MANAGE_MEMBER_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GET_CENTER_GUILD_INFO_RET_Handler(Observers::INotification* n);

    // Installed by the screens: how each closes itself the ordinary way; without one the view manager closes
    // the path at once.
    using CloseHook = std::function<void()>;
    static thread_local CloseHook closeListView, closeMainView, closeManageView, closeOfferView;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<ServerGuildController>;
    static const std::vector<Route>& Routes();
    // The eleven reply handlers at the hub: added when the controller starts, removed when it goes.
    void RegisterProtocol();
    void UnregisterProtocol();
    void Joined(const Protocol::CenterGuildInfo& info, uint32_t jobLv);

    Observers::RouteTable m_routes;
    // The guild of my application under way, 0 when none.
    uint32_t m_applyGuildID = 0;
};

}  // namespace Zel::ServerGuild::Controller
