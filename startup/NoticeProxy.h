#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "protocol/proto/login.pb.h"

namespace Zel::Login {

// The notices waiting to scroll across the notice bar: the game server's broadcast notices and the task
// notices whose row asks for the bar. A higher priority plays first; equal ones keep their arrival order.
class NoticeProxy final : public Engine::Component {
    ZEL_COMPONENT(NoticeProxy)

public:
    static constexpr const char* NOTICE_VIEW = "ui/notice/notice_view";
    static constexpr const char* LOTTERY_VIEW = "ui/lottery/lottery_view";
    // A broadcast notice has no row of its own to rank it.
    static constexpr uint32_t ServerNoticePriority = 0;

    struct Notice {
        std::string text;
        uint32_t priority = ServerNoticePriority;
    };

    static thread_local NoticeProxy* instance;
    static NoticeProxy* Instance() { return instance; }

    // Whether notices may play (the game has been entered and nothing holds them back).
    bool isLoading = false;

    // Queues each broadcast notice by its text; one without a text is dropped with a warning.
    void AddNotices(const std::vector<Protocol::ClientNoticeInfo>& notices);
    // Queues a task notice by its text at its row's priority.
    void AddTaskNotice(const Protocol::LOBBY2CLIENT_NoticeByTask_Ntf& notice, uint32_t priority);
    // Takes the first waiting notice; false when there is none.
    bool PopNotice(Notice& out);
    const std::vector<Notice>& Notices() const { return m_notices; }
    // Opens the notice view on the notice layer when notices wait, isLoading holds, the lottery view is
    // closed and the player's level reaches the global setting noticeLimit. Returns whether it opened (or was
    // open).
    bool PlayNotice();

    // Raised when notices were queued.
    Engine::Event<> noticeChangedHandler;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Queue(std::string text, uint32_t priority);

    std::vector<Notice> m_notices;
};

}  // namespace Zel::Login
