#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "protocol/proto/login.pb.h"

namespace Zel::Login {

// The broadcast notices the game server sent, waiting to scroll across the screen.
class NoticeProxy final : public Engine::Component {
    ZEL_COMPONENT(NoticeProxy)

public:
    static constexpr const char* NOTICE_VIEW = "ui/notice/notice_view";
    static constexpr const char* LOTTERY_VIEW = "ui/lottery/lottery_view";

    static thread_local NoticeProxy* instance;
    static NoticeProxy* Instance() { return instance; }

    // Whether notices may play (the game has been entered and nothing holds them back).
    bool isLoading = false;

    void AddNotices(const std::vector<Protocol::ClientNoticeInfo>& notices);
    // Takes the oldest waiting notice; false when there is none.
    bool PopNotice(Protocol::ClientNoticeInfo& out);
    const std::vector<Protocol::ClientNoticeInfo>& Notices() const { return m_notices; }
    // Opens the notice view on the notice layer when notices wait, isLoading holds, the lottery view is
    // closed and the player's level reaches the global setting noticeLimit. Returns whether it opened (or was
    // open).
    bool PlayNotice();

    Engine::Event<> noticeChangedHandler;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Protocol::ClientNoticeInfo> m_notices;
};

}  // namespace Zel::Login
