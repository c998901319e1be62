/*
 * Carries the cross-server guild's traffic with the lobby server: the SendMsg methods build
 * requests, and the routed handlers take the replies. A handler normally checks the result code,
 * updates ServerGuildProxy and then opens or closes screens or invokes a delegate, in that order,
 * so that whoever reacts finds the new data. A few replies do not repeat what was asked, so
 * m_applyGuildID and typeIndex carry it from request to reply. Start and OnDestroy also add and
 * remove the entry that opens the guild from the game's function windows.
 */
#include "crossserver/serverguild/ServerGuildController.h"

#include "crossserver/auction/ServerGuildAuctionProxy.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "protocol/proto/cross_guild.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "social/guild/GuildModifyText.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::ServerGuild::Controller {

using GameBase::Language::Language;
using Model::ServerGuildProxy;
namespace P = Zel::Protocol;

// The instance and the close hooks are per thread: a hook set on one thread is not seen on
// another.
thread_local ServerGuildController* ServerGuildController::instance = nullptr;
thread_local ServerGuildController::CloseHook ServerGuildController::closeListView;
thread_local ServerGuildController::CloseHook ServerGuildController::closeMainView;
thread_local ServerGuildController::CloseHook ServerGuildController::closeManageView;
thread_local ServerGuildController::CloseHook ServerGuildController::closeOfferView;

namespace {
ServerGuildProxy* Proxy() {
    return ServerGuildProxy::Instance();
}
// Null while there is no game proxy or no player, so callers have to test it.
Game::PlayerInfo* Me() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->playerInfo() : nullptr;
}
void FlyWord(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
void OpenView(const char* path) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(path);
}
// The screen's own close when it is open and installed it, else the view manager's.
void CloseView(const char* path, const ServerGuildController::CloseHook& hook) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // A screen that is not open is left alone, even when its hook is still set.
    if (!ui || !ui->IsOpening(path))
        return;
    if (hook)
        hook();
    else
        ui->Close(path);
}
// Replies that failed show their word and stop; the message is null when the body is not of its type.
template <class T>
std::shared_ptr<T> Accepted(Observers::INotification* n) {
    // A nonzero ret() is itself the id of the word to show. Callers cannot tell a refusal from a
    // body of the wrong type, as both give null; a handler with something to undo on refusal has
    // to do so on null or read the message itself.
    auto msg = Observers::MessageOf<T>(n);
    if (!msg)
        return nullptr;
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return nullptr;
    }
    return msg;
}
}  // namespace

// Pairs each reply's command name with its handler. A new reply needs an entry here, or its
// handler is not called.
const std::vector<ServerGuildController::Route>& ServerGuildController::Routes() {
    using C = ServerGuildController;
    // Built on the first call and shared afterwards; the entries name member functions and hold no
    // controller.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GET_CENTER_GUILD_LIST_RET),
         &C::LOBBY2CLIENT_GET_CENTER_GUILD_LIST_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_CREATE_CENTER_GUILD_RET),
         &C::LOBBY2CLIENT_CREATE_CENTER_GUILD_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_APPLY_CENTER_GUILD_RET),
         &C::LOBBY2CLIENT_APPLY_CENTER_GUILD_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_CENTER_GUILD_APPLY_LIST_RET),
         &C::LOBBY2CLIENT_GET_CENTER_GUILD_APPLY_LIST_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_MANAGE_CENTER_GUILD_APPLY_RET),
         &C::LOBBY2CLIENT_MANAGE_CENTER_GUILD_APPLY_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_MANAGE_APPLY_ALL_RET),
         &C::LOBBY2CLIENT_MANAGE_APPLY_ALL_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SET_AUTO_AGREE_RET), &C::LOBBY2CLIENT_SET_AUTO_AGREE_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SET_CENTER_GUILD_NOTIFY_RET),
         &C::LOBBY2CLIENT_SET_CENTER_GUILD_NOTIFY_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_CENTER_GUILD_MEMBERS_RET),
         &C::LOBBY2CLIENT_GET_CENTER_GUILD_MEMBERS_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_MANAGE_MEMBER_RET), &C::LOBBY2CLIENT_MANAGE_MEMBER_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_CENTER_GUILD_INFO_RET),
         &C::LOBBY2CLIENT_GET_CENTER_GUILD_INFO_RET_Handler},
    };
    return routes;
}

void ServerGuildController::Awake() {
    Engine::ClaimSingleton(instance, this, "ServerGuildController must be singleton");
}

void ServerGuildController::RegisterProtocol() {
    m_routes.Register(this, Routes(), "ServerGuildController");
}

void ServerGuildController::UnregisterProtocol() {
    m_routes.Remove();
}

void ServerGuildController::Start() {
    RegisterProtocol();
    // A player with a guild only triggers a request here, and the main view opens when the info
    // reply arrives. Without a guild, or without player data, the guild list opens directly. The
    // lambda looks up the controller when it runs and so keeps no pointer to this one.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::ServerGuild, [](uint64_t) {
            const Game::PlayerInfo* me = Me();
            if (me && me->serverGuildID != 0) {
                if (ServerGuildController* c = Instance())
                    c->SendMsg_GetCenterGuildInfo();
            } else {
                OpenView(ListViewPath);
            }
        });
}

void ServerGuildController::OnDestroy() {
    UnregisterProtocol();
    // Only the controller that holds the singleton slot removes the window entry, so a surplus
    // copy cannot take it from the active one. The test reads instance and therefore comes before
    // ReleaseSingleton.
    if (instance == this)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->RemoveFunctionWindow(Game::FunctionType::ServerGuild);
    Engine::ReleaseSingleton(instance, this);
}

// --- requests

void ServerGuildController::SendMsg_GetCenterGuildList(uint32_t page) {
    P::Client2Lobby_GetCenterGuildList_Req req;
    req.set_page(page);
    Game::GameController::SendProtocol(req);
}

void ServerGuildController::SendMsg_CreateCenterGuild(const std::string& name, const std::string& flag,
                                                      uint32_t photoID, uint32_t bg) {
    P::Client2Lobby_CreateCenterGuild_Req req;
    req.set_name(name);
    req.set_title(flag);
    req.set_photo(photoID);
    req.set_background(bg);
    Game::GameController::SendProtocol(req);
}

void ServerGuildController::SendMsg_ApplyCenterGuild(uint32_t guildID) {
    // The reply handler takes the guild from here and not from the message. There is one slot,
    // holding the latest application.
    m_applyGuildID = guildID;
    P::Client2Lobby_ApplyCenterGuild_Req req;
    req.set_guildid(guildID);
    Game::GameController::SendProtocol(req);
}

void ServerGuildController::SendMsg_GetCenterGuildApplyList() {
    Game::GameController::SendProtocol(P::Client2Lobby_GetCenterGuildApplyList_Req());
}

void ServerGuildController::SendMsg_ManageCenterGuildApply(uint64_t charID, bool isAgree) {
    P::Client2Lobby_ManageCenterGuildApply_Req req;
    req.set_charid(charID);
    req.set_isagree(isAgree);
    Game::GameController::SendProtocol(req);
}

void ServerGuildController::SendMsg_ManageApplyAll(uint32_t type) {
    // Kept for the reply, which uses it to choose the word to show. 1 accepts all applicants; any
    // other value is sent as a refusal, and 2 is the one that has a word for it.
    typeIndex = type;
    P::Client2Lobby_ManageApplyAll_Req req;
    req.set_all_agree(type == 1);
    Game::GameController::SendProtocol(req);
}

void ServerGuildController::SendMsg_SetAutoAgree(bool autoAgree, uint64_t effectValue) {
    P::Client2Lobby_SetAutoAgree_Req req;
    req.set_autoagree(autoAgree);
    req.set_effect(effectValue);
    Game::GameController::SendProtocol(req);
}

// Type 0 is the inside board and 1 the outside board, as the reply handler sorts them.
void ServerGuildController::SendMsg_SetCenterGuildNotify(uint32_t type, const std::string& content) {
    P::Client2Lobby_SetCenterGuildNotify_Req req;
    req.set_type(type);
    req.set_content(content);
    Game::GameController::SendProtocol(req);
}

void ServerGuildController::SendMsg_GetCenterGuildMembers() {
    Game::GameController::SendProtocol(P::Client2Lobby_GetCenterGuildMembers_Req());
}

// A level of 0 takes the member out of the guild; the reply handler treats it so for the player's
// own character.
void ServerGuildController::SendMsg_ManageMember(uint64_t charID, uint32_t classLV) {
    P::Client2Lobby_ManageMember_Req req;
    req.set_charid(charID);
    req.set_joblv(classLV);
    Game::GameController::SendProtocol(req);
}

void ServerGuildController::SendMsg_GetCenterGuildInfo() {
    Game::GameController::SendProtocol(P::Client2Lobby_GetCenterGuildInfo_Req());
}

// --- replies

bool ServerGuildController::LOBBY2CLIENT_GET_CENTER_GUILD_LIST_RET_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::Lobby2Client_GetCenterGuildList_Ret>(n);
    if (!msg)
        return true;
    if (ServerGuildProxy* proxy = Proxy())
        proxy->SetGuildList(msg->total_page(), msg->page(), {msg->items().begin(), msg->items().end()});
    // Listeners are told after the page is stored, and only for an accepted reply.
    refreshGuildListHandler.Invoke();
    return true;
}

// Shared by founding a guild and by an application that is accepted at once. The proxy and the
// player's guild id are set before the main view opens, so the view starts with the new guild, and
// the function window takes the member's branch from now on.
void ServerGuildController::Joined(const P::CenterGuildInfo& info, uint32_t jobLv) {
    if (ServerGuildProxy* proxy = Proxy())
        proxy->SetMyServerGuildInfo(info, jobLv);
    if (Game::PlayerInfo* me = Me())
        me->serverGuildID = info.synopsis().guildid();
    CloseView(ListViewPath, closeListView);
    OpenView(MainViewPath);
}

bool ServerGuildController::LOBBY2CLIENT_CREATE_CENTER_GUILD_RET_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::Lobby2Client_CreateCenterGuild_Ret>(n);
    if (msg && msg->has_info())
        Joined(msg->info(), msg->self_job_lv());
    return true;
}

bool ServerGuildController::LOBBY2CLIENT_APPLY_CENTER_GUILD_RET_Handler(Observers::INotification* n) {
    // Reads the message without Accepted, because a refusal must also clear the pending guild and
    // reach the listeners of applyResultHandler.
    auto msg = Observers::MessageOf<P::Lobby2Client_ApplyCenterGuild_Ret>(n);
    if (!msg)
        return true;
    // Taken and cleared before the branches, so that no outcome leaves an old id behind. There are
    // three: an error reports false for this guild, a reply with guild info means the player has
    // joined, and a reply without it means the application is waiting.
    const uint32_t guild = m_applyGuildID;
    m_applyGuildID = 0;
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        applyResultHandler.Invoke(guild, false);
        return true;
    }
    if (msg->has_info()) {
        Joined(msg->info(), msg->self_job_lv());
        return true;
    }
    // Waiting for the guild: the row keeps its mark until the page is fetched again.
    if (ServerGuildProxy* proxy = Proxy())
        if (P::CenterGuildSynopsis* row = proxy->FindListGuild(guild))
            row->set_isapply(true);
    applyResultHandler.Invoke(guild, true);
    return true;
}

bool ServerGuildController::LOBBY2CLIENT_GET_CENTER_GUILD_APPLY_LIST_RET_Handler(
    Observers::INotification* n) {
    auto msg = Accepted<P::Lobby2Client_GetCenterGuildApplyList_Ret>(n);
    if (msg)
        if (ServerGuildProxy* proxy = Proxy())
            proxy->SetApplyInfoList(msg->list());
    return true;
}

bool ServerGuildController::LOBBY2CLIENT_MANAGE_CENTER_GUILD_APPLY_RET_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::Lobby2Client_ManageCenterGuildApply_Ret>(n);
    ServerGuildProxy* proxy = Proxy();
    if (!msg || !proxy)
        return true;
    // The applicant is handled in the list for both answers; a member is added only when the
    // answer was yes and the reply carries one.
    proxy->RefreshApplyInfosList(msg->charid(), msg->isagree());
    if (msg->isagree() && msg->has_member())
        proxy->AddMemberInfoList({&msg->member()});
    return true;
}

bool ServerGuildController::LOBBY2CLIENT_MANAGE_APPLY_ALL_RET_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::Lobby2Client_ManageApplyAll_Ret>(n);
    if (!msg)
        return true;
    ServerGuildProxy* proxy = Proxy();
    if (proxy && msg->members_size() > 0) {
        // The pointers lead into msg, which stays alive until this handler returns.
        std::vector<const P::CenterGuildMember*> members;
        for (const P::CenterGuildMember& m : msg->members()) members.push_back(&m);
        proxy->AddMemberInfoList(members);
    }
    // Other values of typeIndex show no word, but the list is still refreshed and the view closed.
    if (typeIndex == 1)
        FlyWord(WordAllAgreed);
    else if (typeIndex == 2)
        FlyWord(WordAllRefused);
    if (proxy)
        proxy->RefreshAllApplyInfosList();
    CloseView(ManageViewPath, closeManageView);
    return true;
}

bool ServerGuildController::LOBBY2CLIENT_SET_AUTO_AGREE_RET_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::Lobby2Client_SetAutoAgree_Ret>(n);
    ServerGuildProxy* proxy = Proxy();
    // The setting is stored only when the player's guild info is already loaded; otherwise the
    // reply is dropped.
    if (msg && proxy && proxy->myServerGuildInfo) {
        proxy->myServerGuildInfo->autoAgree = msg->autoagree();
        proxy->myServerGuildInfo->autoAgreeEffect = msg->effect();
    }
    return true;
}

bool ServerGuildController::LOBBY2CLIENT_SET_CENTER_GUILD_NOTIFY_RET_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::Lobby2Client_SetCenterGuildNotify_Ret>(n);
    if (!msg)
        return true;
    FlyWord(WordNoticeSaved);
    if (ServerGuildProxy* proxy = Proxy()) {
        // A type other than 0 or 1 changes neither board, though the saved word and both
        // notifications below still go out.
        if (msg->type() == 0)
            proxy->SetInsideBoard(msg->content());
        else if (msg->type() == 1)
            proxy->SetOutSideBoard(msg->content());
    }
    changeSignatureDelegate.Invoke();
    Guild::View::GuildModifyText::textSavedElsewhere.Invoke();
    return true;
}

bool ServerGuildController::LOBBY2CLIENT_GET_CENTER_GUILD_MEMBERS_RET_Handler(Observers::INotification* n) {
    using ServerGuildAuction::Model::ServerGuildAuctionProxy;
    ServerGuildAuctionProxy* auction = ServerGuildAuctionProxy::Instance();
    auto msg = Accepted<P::Lobby2Client_GetCenterGuildMembers_Ret>(n);
    if (!msg) {
        // A refusal ends the auction's wait too, so the next member list is not taken for it.
        if (auction)
            auction->isForAuction = false;
        return true;
    }
    // The members are stored first, so that the auction's check runs with the new list in place.
    if (ServerGuildProxy* proxy = Proxy())
        proxy->SetMemberInfoList(msg->members());
    if (auction && auction->isForAuction)
        auction->CheckIsRecentlyJoinedForLast();
    return true;
}

bool ServerGuildController::LOBBY2CLIENT_MANAGE_MEMBER_RET_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::Lobby2Client_ManageMember_Ret>(n);
    if (!msg)
        return true;
    // Any accepted change closes the offer view, whether it concerns the player or someone else.
    CloseView(OfferViewPath, closeOfferView);
    Game::PlayerInfo* me = Me();
    // The player's own character at level 0 has left the guild. The guild id is cleared, so the
    // function window leads to the guild list again, and the return skips the member refresh.
    // Level 0 for anybody else goes on to RefreshMemberInfosList.
    if (me && msg->charid() == me->charId && msg->joblv() == 0) {
        me->serverGuildID = 0;
        FlyWord(WordLeft);
        CloseView(MainViewPath, closeMainView);
        return true;
    }
    if (ServerGuildProxy* proxy = Proxy())
        proxy->RefreshMemberInfosList(msg->charid(), msg->joblv(),
                                      msg->has_leader_replace() ? &msg->leader_replace() : nullptr);
    return true;
}

bool ServerGuildController::LOBBY2CLIENT_GET_CENTER_GUILD_INFO_RET_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::Lobby2Client_GetCenterGuildInfo_Ret>(n);
    if (!msg)
        return true;
    // Without guild data the main view stays closed, as it would have nothing new to show.
    if (!msg->has_info()) {
        GameBase::MDebug::LogWarning("cross-server guild info reply without a guild");
        return true;
    }
    if (ServerGuildProxy* proxy = Proxy())
        proxy->SetMyServerGuildInfo(msg->info(), msg->self_job_lv());
    OpenView(MainViewPath);
    return true;
}

}  // namespace Zel::ServerGuild::Controller
