/*
 * Keeps the queue of notice texts in playing order and decides when the bar may open.
 * NoticeController adds texts and then asks for PlayNotice; an open NoticeView takes them from the
 * front with PopNotice and hears of new ones through noticeChangedHandler. Texts that come out
 * empty are logged and do not enter the queue.
 */
#include "startup/NoticeProxy.h"

#include <algorithm>

#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "startup/NoticeView.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Login {

thread_local NoticeProxy* NoticeProxy::instance = nullptr;

void NoticeProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "NoticeProxy must be singleton");
}

void NoticeProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

// Keeps the list sorted from high to low. With 5, 3, 3, 0 waiting, a new 3 goes in front of the 0,
// behind both equal ones; when nothing ranks lower, it goes to the end.
void NoticeProxy::Queue(std::string text, uint32_t priority) {
    // After every notice of the same or a higher priority.
    auto at = std::find_if(m_notices.begin(), m_notices.end(),
                           [priority](const Notice& waiting) { return waiting.priority < priority; });
    m_notices.insert(at, Notice{std::move(text), priority});
}

void NoticeProxy::AddNotices(const std::vector<Protocol::ClientNoticeInfo>& notices) {
    bool queued = false;
    for (const Protocol::ClientNoticeInfo& notice : notices) {
        std::string text = UI::UIUtil::GetNoticeDesc(notice);
        if (text.empty()) {
            GameBase::MDebug::LogWarning("notice " + std::to_string(notice.id()) + " has no text to show");
            continue;
        }
        Queue(std::move(text), ServerNoticePriority);
        queued = true;
    }
    // Raised once, after the whole batch is in, so a listener finds the final order.
    if (queued)
        noticeChangedHandler.Invoke();
}

void NoticeProxy::AddTaskNotice(const Protocol::LOBBY2CLIENT_NoticeByTask_Ntf& notice, uint32_t priority) {
    std::string text = UI::UIUtil::GetNoticeTaskDesc(notice);
    if (text.empty()) {
        GameBase::MDebug::LogWarning("task notice " + std::to_string(notice.noticeid()) +
                                     " has no text to show");
        return;
    }
    Queue(std::move(text), priority);
    noticeChangedHandler.Invoke();
}

bool NoticeProxy::PopNotice(Notice& out) {
    if (m_notices.empty())
        return false;
    out = std::move(m_notices.front());
    m_notices.erase(m_notices.begin());
    return true;
}

bool NoticeProxy::PlayNotice() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui || m_notices.empty() || !isLoading || ui->IsOpening(LOTTERY_VIEW))
        return false;
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    // Without a GameProxy the level counts as 0, so the bar opens only if the limit is 0 too.
    const uint32_t level = proxy ? proxy->GetBaseRes(Game::EBaseResType::Level) : 0;
    if (level < Game::GameData::GetGameData().noticeLimit)
        return false;
    return ui->Open<NoticeView>(NOTICE_VIEW, UI::EUILayer::Notice) != nullptr;
}

}  // namespace Zel::Login
