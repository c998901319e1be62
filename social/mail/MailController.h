#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}

namespace Zel::Mail::Controller {

// The mailbox's server dialogue: the full list and new-mail notices, the read, delete and read-all requests
// and their replies. Registers the mail window with the main screen's function switch.
class MailController final : public Engine::Component {
    ZEL_COMPONENT(MailController)

public:
    static thread_local MailController* instance;
    static MailController* Instance() { return instance; }

    void SendMsg_C2S_ReadMail(uint64_t mailId);
    void SendMsg_C2S_DelMail(uint64_t mailId);
    void SendMsg_C2S_ReadMailAll();

    bool S2C_RecvMailList_INFO_NTF_Handler(Observers::INotification* n);
    bool S2C_NewMail_INFO_NTF_Handler(Observers::INotification* n);
    bool S2C_ReadMail_INFO_NTF_Handler(Observers::INotification* n);
    bool S2C_RemoveMail_INFO_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_DELMAIL_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_READMAILALL_RET_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<MailController>;
    static const std::vector<Route>& Routes();

    Observers::RouteTable m_routes;
    bool m_window = false;
};

}  // namespace Zel::Mail::Controller
