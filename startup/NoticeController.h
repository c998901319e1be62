#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/hub/RouteTable.h"
#include "protocol/proto/login.pb.h"

namespace Observers {
class INotification;
}

namespace Zel::Login {

// The game server's broadcast notices: queues them for the notice bar with the task notices whose row asks
// for the bar, hands task notices to the chat when the player's chat-notice setting is on, and claims the
// gift of a notice.
class NoticeController final : public Engine::Component {
    ZEL_COMPONENT(NoticeController)

public:
    static thread_local NoticeController* instance;
    static NoticeController* Instance() { return instance; }

    // Sends CLIENT2LOBBY_GetNoticeItem_Req (cmdId 210121) for the notice.
    void DoGetNoticeItem(uint32_t id);

    // Raised with a notice list for the chat's red packets, and with a task notice for the chat when the
    // chat-notice setting is on; the chat subscribes.
    Engine::Event<const Protocol::LOBBY2CLIENT_Notice_Ntf&> redPacketHandler;
    Engine::Event<const Protocol::LOBBY2CLIENT_NoticeByTask_Ntf&> noticeTaskHandler;

    bool LOBBY2CLIENT_NOTICE_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_NOTICEBYTASK_NTF_Handler(Observers::INotification* n);
    // The gift of a notice: its rewards go to the reward pop-up; a refusal flies its word.
    bool LOBBY2CLIENT_GETNOTICEITEM_RET_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Observers::RouteTable m_routes;
};

}  // namespace Zel::Login
