/*
 * Turns three game server messages into notice bar entries, events and reward pop-ups. Start
 * routes the messages here, and OnDestroy removes the routes before the singleton is released.
 * Texts for the bar go to NoticeProxy, which queues them and decides whether the bar may open; the
 * chat is reached through the two events. DoGetNoticeItem sends the request whose answer
 * LOBBY2CLIENT_GETNOTICEITEM_RET_Handler takes. A handler returns false when it finds no message
 * in the notification.
 */
#include "startup/NoticeController.h"

#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/RouteTable.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameResData.h"
#include "startup/NoticeProxy.h"
#include "startup/SettingView.h"
#include "ui/Alert.h"
#include "ui/util/UIUtil.h"

namespace Zel::Login {

thread_local NoticeController* NoticeController::instance = nullptr;

namespace {
// Ties command names to handlers; a further message needs a row here as well as its handler.
const Observers::Route<NoticeController> kRoutes[] = {
    {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_NOTICE_NTF),
     &NoticeController::LOBBY2CLIENT_NOTICE_NTF_Handler},
    {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_NOTICEBYTASK_NTF),
     &NoticeController::LOBBY2CLIENT_NOTICEBYTASK_NTF_Handler},
    {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GETNOTICEITEM_RET),
     &NoticeController::LOBBY2CLIENT_GETNOTICEITEM_RET_Handler},
};
}  // namespace

void NoticeController::Awake() {
    Engine::ClaimSingleton(instance, this, "NoticeController must be singleton");
}

void NoticeController::Start() {
    m_routes.Register(this, kRoutes, "NoticeController");
}

void NoticeController::OnDestroy() {
    m_routes.Remove();
    Engine::ReleaseSingleton(instance, this);
}

void NoticeController::DoGetNoticeItem(uint32_t id) {
    Protocol::CLIENT2LOBBY_GetNoticeItem_Req req;
    req.set_id(id);
    Game::GameController::SendProtocol(req);
}

bool NoticeController::LOBBY2CLIENT_NOTICE_NTF_Handler(Observers::INotification* n) {
    auto msg = n ? n->Body().As<Protocol::LOBBY2CLIENT_Notice_Ntf>() : nullptr;
    if (!msg)
        return false;
    // The queue is filled before PlayNotice, which refuses to open the bar on an empty one. The
    // red packet event below is raised even without a proxy.
    if (NoticeProxy* proxy = NoticeProxy::Instance()) {
        proxy->AddNotices(std::vector<Protocol::ClientNoticeInfo>(msg->item().begin(), msg->item().end()));
        proxy->PlayNotice();
    }
    redPacketHandler.Invoke(*msg);
    return true;
}

bool NoticeController::LOBBY2CLIENT_NOTICEBYTASK_NTF_Handler(Observers::INotification* n) {
    auto msg = n ? n->Body().As<Protocol::LOBBY2CLIENT_NoticeByTask_Ntf>() : nullptr;
    if (!msg)
        return false;
    // The notice row says whether it scrolls in the bar; the chat's own route checks the row for the chat.
    const std::optional<UI::UIUtil::NoticeTaskRow> row =
        UI::UIUtil::noticeTaskRow ? UI::UIUtil::noticeTaskRow(msg->noticeid()) : std::nullopt;
    // Without a row the notice stays out of the bar, but the chat event below is still considered,
    // as the two do not depend on each other.
    if (row && row->Noticeshow == 1)
        if (NoticeProxy* proxy = NoticeProxy::Instance()) {
            proxy->AddTaskNotice(*msg, row->PRI);
            proxy->PlayNotice();
        }
    if (SettingView::ChatNoticeOn())
        noticeTaskHandler.Invoke(*msg);
    return true;
}

bool NoticeController::LOBBY2CLIENT_GETNOTICEITEM_RET_Handler(Observers::INotification* n) {
    auto msg = n ? n->Body().As<Protocol::LOBBY2CLIENT_GetNoticeItem_Ret>() : nullptr;
    if (!msg)
        return false;
    // A non-zero code is itself the word id to show, and the answer counts as handled.
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(GameBase::Language::Language::GetLanguageById(msg->ret()));
        return true;
    }
    std::vector<Game::GameResData> rewards;
    for (const Protocol::ClientSource& source : msg->sources()) rewards.emplace_back(source);
    if (rewards.empty())
        return true;
    Game::GameController* game = Game::GameController::Instance();
    // Rewards without a listener are logged and dropped; they are not kept for later.
    if (!game || game->awardListHandler.Empty()) {
        GameBase::MDebug::LogWarning("the gift of a notice came without a reward pop-up to show it");
        return true;
    }
    game->awardListHandler.Invoke(rewards);
    return true;
}

}  // namespace Zel::Login
