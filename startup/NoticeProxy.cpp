#include "startup/NoticeProxy.h"

#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "ui/UIMgr.h"

namespace Zel::Login {

thread_local NoticeProxy* NoticeProxy::instance = nullptr;

void NoticeProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "NoticeProxy must be singleton");
}

void NoticeProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void NoticeProxy::AddNotices(const std::vector<Protocol::ClientNoticeInfo>& notices) {
    m_notices.insert(m_notices.end(), notices.begin(), notices.end());
    noticeChangedHandler.Invoke();
}

bool NoticeProxy::PopNotice(Protocol::ClientNoticeInfo& out) {
    if (m_notices.empty())
        return false;
    out = m_notices.front();
    m_notices.erase(m_notices.begin());
    return true;
}

bool NoticeProxy::PlayNotice() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui || m_notices.empty() || !isLoading || ui->IsOpening(LOTTERY_VIEW))
        return false;
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    const uint32_t level = proxy ? proxy->GetBaseRes(Game::EBaseResType::Level) : 0;
    if (level < Game::GameData::GetGameData().noticeLimit)
        return false;
    return ui->Open(NOTICE_VIEW, UI::EUILayer::Notice) != nullptr;
}

}  // namespace Zel::Login
