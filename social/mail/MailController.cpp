/*
 * Carries the mailbox's traffic between the lobby server and MailProxy. Start ties the handlers to
 * their command names through a route table, and the handlers share one path: unpack the body,
 * fetch the model, check the result code where the message has one, then change the model. The
 * send methods alter nothing locally, so the mailbox moves only when a reply or notice arrives. An
 * open mail window hears of the change through the model's events, not from here.
 */
#include "social/mail/MailController.h"

#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/social.pb.h"
#include "social/mail/MailProxy.h"
#include "social/mail/MailView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Mail::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::MailInfo;
using Model::MailProxy;
namespace P = Zel::Protocol;

thread_local MailController* MailController::instance = nullptr;

namespace {
// A missing model is logged here, so callers only test the pointer and leave.
MailProxy* Proxy() {
    MailProxy* proxy = MailProxy::Instance();
    if (!proxy)
        MDebug::LogError("mail message without the mailbox model");
    return proxy;
}

// A message that is not the one expected is refused with a line and changes nothing.
template <class T>
std::shared_ptr<T> Expect(Observers::INotification* n, const char* what) {
    // A null notification and a body that yields no T both end as a null pointer, which gives
    // callers one test for both. `what` serves only the log line.
    auto msg = n ? n->Body().As<T>() : nullptr;
    if (!msg)
        MDebug::LogError(std::string("S2C: receive null message (") + what + ").");
    return msg;
}

// The range constructor turns each ClientSource into one GameResData, in message order. An empty
// field gives an empty list, which the mail window takes as no award to show.
std::vector<Game::GameResData> Rewards(const google::protobuf::RepeatedPtrField<P::ClientSource>& sources) {
    return std::vector<Game::GameResData>(sources.begin(), sources.end());
}
}  // namespace

const std::vector<MailController::Route>& MailController::Routes() {
    using C = MailController;
    // Built on the first call and shared afterwards. A handler without a row here gets no message
    // through the table.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_MAIL_LIST), &C::S2C_RecvMailList_INFO_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_NEW_MAIL_NTF), &C::S2C_NewMail_INFO_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_READMAIL_RET), &C::S2C_ReadMail_INFO_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_DELMAIL_NTF), &C::S2C_RemoveMail_INFO_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_DELMAIL_RET), &C::LOBBY2CLIENT_DELMAIL_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_READMAILALL_RET), &C::LOBBY2CLIENT_READMAILALL_RET_Handler},
    };
    return routes;
}

void MailController::Awake() {
    Engine::ClaimSingleton(instance, this, "MailController must be singleton.");
}

void MailController::Start() {
    // The table is given this object, so OnDestroy has to remove the routes before the object
    // goes.
    m_routes.Register(this, Routes(), "MailController");
    if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
        // The callback captures nothing, so it holds no pointer to this controller; it looks up
        // the UI manager when it runs.
        proxy->RegisterFunctionWindow(Game::FunctionType::Email, [](uint64_t) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->Open(View::MailView::m_strPrefabPath);
        });
        // Remembers that the window was registered, so that OnDestroy withdraws only what this
        // object added.
        m_window = true;
    }
}

void MailController::OnDestroy() {
    m_routes.Remove();
    if (m_window)
        if (Game::GameProxy* proxy = Game::GameProxy::Instance())
            proxy->RemoveFunctionWindow(Game::FunctionType::Email);
    Engine::ReleaseSingleton(instance, this);
}

void MailController::SendMsg_C2S_ReadMail(uint64_t mailId) {
    P::CLIENT2LOBBY_ReadMail_Req req;
    req.set_instanceid(mailId);
    Game::GameController::SendProtocol(req);
}

void MailController::SendMsg_C2S_DelMail(uint64_t mailId) {
    P::CLIENT2LOBBY_DelMail_Req req;
    // The request takes a list of ids, so one mail goes as a list of one.
    req.add_instanceid(mailId);
    Game::GameController::SendProtocol(req);
}

// Names no mail: the reply lists the ids that were read.
void MailController::SendMsg_C2S_ReadMailAll() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_ReadMailAll_Req());
}

bool MailController::S2C_RecvMailList_INFO_NTF_Handler(Observers::INotification* n) {
    auto msg = Expect<P::LOBBY2CLIENT_MailList>(n, "mail list");
    // Fetched before either result is tested, so a bad message and a missing model are both
    // logged. A refused message returns true just as a handled one does.
    MailProxy* proxy = Proxy();
    if (!msg || !proxy)
        return true;
    std::vector<MailProxy::Mail> mails;
    // Each record becomes a new MailInfo, so after a full list the model holds new objects, and
    // pointers handed out earlier still refer to the old ones.
    for (const P::ClientMailInfo& r : msg->maillist()) mails.push_back(std::make_shared<MailInfo>(r));
    proxy->InitAllMails(mails);
    return true;
}

bool MailController::S2C_NewMail_INFO_NTF_Handler(Observers::INotification* n) {
    auto msg = Expect<P::LOBBY2CLIENT_NewMail_Ntf>(n, "new mail");
    MailProxy* proxy = Proxy();
    if (!msg || !proxy)
        return true;
    proxy->AddMail(std::make_shared<MailInfo>(msg->newmail()));
    return true;
}

bool MailController::S2C_ReadMail_INFO_NTF_Handler(Observers::INotification* n) {
    auto msg = Expect<P::LOBBY2CLIENT_ReadMail_Ret>(n, "read mail");
    MailProxy* proxy = Proxy();
    if (!msg || !proxy)
        return true;
    // A nonzero result is also the language id of the text to show. Leaving here keeps the mail
    // unread and raises no model event.
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    proxy->ReadMail(msg->instanceid(), Rewards(msg->items()));
    return true;
}

bool MailController::S2C_RemoveMail_INFO_NTF_Handler(Observers::INotification* n) {
    auto msg = Expect<P::LOBBY2CLIENT_DelMail_Ntf>(n, "remove mail");
    MailProxy* proxy = Proxy();
    if (!msg || !proxy)
        return true;
    // This notice carries one id and no result code. An id that is no longer held is ignored by
    // the model, so a notice and a delete reply may name the same mail.
    proxy->RemoveMail(msg->instanceid());
    return true;
}

bool MailController::LOBBY2CLIENT_DELMAIL_RET_Handler(Observers::INotification* n) {
    auto msg = Expect<P::LOBBY2CLIENT_DelMail_Ret>(n, "remove mail");
    MailProxy* proxy = Proxy();
    if (!msg || !proxy)
        return true;
    // A refused delete removes nothing: the mails are still on the server.
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    proxy->RemoveMails({msg->instanceid().begin(), msg->instanceid().end()});
    return true;
}

bool MailController::LOBBY2CLIENT_READMAILALL_RET_Handler(Observers::INotification* n) {
    auto msg = Expect<P::LOBBY2CLIENT_ReadMailAll_Ret>(n, "read mail");
    MailProxy* proxy = Proxy();
    if (!msg || !proxy)
        return true;
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    // The rewards of the whole batch come as one list and are passed on together, not split by
    // mail.
    proxy->ReadAllMail({msg->instanceid().begin(), msg->instanceid().end()}, Rewards(msg->sources()));
    return true;
}

}  // namespace Zel::Mail::Controller
