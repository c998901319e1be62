/*
 * Turns the server's guild notices and replies into model changes, then into delegate calls on the
 * owning controller. A route table binds command names to the handlers. A typical handler unpacks
 * its message, shows any refusal, updates the guild proxy and then fires the delegate, so
 * listeners read fresh data. Replies that do not name their subject are matched with the request
 * fields kept in this object. Changes of the own guild all run through UpdateMyGuildInfo, which
 * compares old and new to decide who is told. Each handler returns true, even when it could not
 * use the message.
 */
#include "social/guild/GuildBase.h"

#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "protocol/proto/packet_def.pb.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::Guild::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::GuildProxy;
namespace P = Zel::Protocol;

// Empty until installed. Being thread_local, it has a separate value on each thread, so it must be
// installed on the thread that handles the member-list reply.
thread_local std::function<bool()> GuildBase::quietMemberListRefusal;

namespace {
constexpr uint32_t WordCreated = 14409920;
constexpr uint32_t WordApproved = 14409921;
constexpr uint32_t WordRejected = 14409922;
// The base equals the rejection word, so operation 0 would show the wrong text: operation 1 gives
// 14409923 and operation 4 gives 14409926. OnOperateGuildMemberRet checks the range before adding.
constexpr uint32_t WordOperateBase = 14409922;  // + operation 1..4
constexpr uint32_t WordLeft = 14409909;
constexpr uint32_t WordRemoved = 14409910;

void FlyInfo(uint32_t word) {
    UI::Alert::FlyWordsB(Language::GetLanguageById(word));
}

// Null is logged here, so callers need only skip their model update. The notice and reply handlers
// that use it still fire their delegates afterwards.
GuildProxy* Proxy() {
    GuildProxy* proxy = GuildProxy::Instance();
    if (!proxy)
        MDebug::LogError("guild message without the guild model");
    return proxy;
}

using Route = Observers::Route<GuildBase>;
// Built on the first call and kept for the life of the program. The message type a handler asks
// MessageOf for must agree with the command it is paired with here; the compiler does not check
// that.
const std::vector<Route>& Routes() {
    using B = GuildBase;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GUILDINFO_NTF), &B::OnGuildInfoNtf},
        {Net::CommandName(P::LOBBY2CLIENT_GUILDAPPLY_NTF), &B::OnGuildApplyNtf},
        {Net::CommandName(P::LOBBY2CLIENT_GUILDMEMBER_NTF), &B::OnGuildMemberNtf},
        {Net::CommandName(P::LOBBY2CLIENT_GUILDSTATE_NTF), &B::OnGuildStateNtf},
        {Net::CommandName(P::LOBBY2CLIENT_GETGUILDLIST_RET), &B::OnGetGuildListRet},
        {Net::CommandName(P::LOBBY2CLIENT_CREATEGUILD_RET), &B::OnCreateGuildRet},
        {Net::CommandName(P::LOBBY2CLIENT_QUITGUILD_RET), &B::OnQuitGuildRet},
        {Net::CommandName(P::LOBBY2CLIENT_APPLYGUILD_RET), &B::OnApplyGuildRet},
        {Net::CommandName(P::LOBBY2CLIENT_APPLYGUILDRESPOND_RET), &B::OnApplyGuildRespondRet},
        {Net::CommandName(P::LOBBY2CLIENT_GETGUILDAPPLYLIST_RET), &B::OnGetGuildApplyListRet},
        {Net::CommandName(P::LOBBY2CLIENT_OPERATEGUILDMEMBER_RET), &B::OnOperateGuildMemberRet},
        {Net::CommandName(P::LOBBY2CLIENT_MODIFYGUILDTEXT_RET), &B::OnModifyGuildTextRet},
        {Net::CommandName(P::LOBBY2CLIENT_GETGUILDMEMBERLIST_RET), &B::OnGetGuildMemberListRet},
        {Net::CommandName(P::LOBBY2CLIENT_GETGUILDSTATE_RET), &B::OnGetGuildStateRet},
    };
    return routes;
}
}  // namespace

void GuildBase::RegisterProtocol() {
    _routes.Register(this, Routes(), "GuildBase");
}

void GuildBase::RemoveProtocol() {
    _routes.Remove();
}

// --- the own guild

void GuildBase::UpdateMyGuildInfo(std::shared_ptr<Model::GuildInfo> info) {
    // Reset before the early return, so that OnGuildInfoNtf, which reads the flag right after this
    // call, never sees a join left over from an earlier update.
    _joinedNewGuild = false;
    GuildProxy* proxy = Proxy();
    if (!proxy)
        return;
    // Holding the shared pointer keeps the old guild alive for the comparison, whatever the proxy
    // does with its own copy.
    const std::shared_ptr<Model::GuildInfo> old = proxy->MyGuildInfo();
    bool level = false, ritual = false, text = false, levelExp = false, leader = false, position = false,
         tech = false, gone = false, members = false;
    // A guild arriving while the model holds none counts as a join. Only the shop refresh is
    // flagged here; the join delegate is fired by OnGuildInfoNtf.
    if (!old && info) {
        _joinedNewGuild = true;
        P::CLIENT2LOBBY_GetGuildWarInfo_Req war;
        GuildController::Send(war);
        level = true;
    } else if (old && info) {
        ritual = old->todayRitualProgress != info->todayRitualProgress;
        text = old->notice != info->notice || old->manifesto != info->manifesto;
        level = old->level != info->level;
        // A level change counts as an experience change too, because exp alone may be equal on
        // both sides: going from level 3 with 0 exp to level 4 with 0 exp must still refresh the
        // display.
        levelExp = level || old->exp != info->exp;
        leader = old->leader != info->leader;
        position = old->myPosition != info->myPosition;
        tech = old->techLevel != info->techLevel || old->techExp != info->techExp;
        members = old->memberCount != info->memberCount;
    } else if (old && !info) {
        // The rest of the guild data goes together with the guild itself, before the leave
        // delegate runs below.
        proxy->ClearAllGuildInfo();
        gone = true;
        level = true;
    } else {
        level = true;
    }
    // Stored after the comparison and before any delegate is called, so listeners that ask the
    // proxy get the new state. info is moved from here and must not be read further down.
    proxy->SetMyGuildInfo(std::move(info));

    GuildController& c = _owner;
    if (level)
        // The guild shop's goods and its red point depend on the guild level.
        GuildProxy::RefreshGuildShop();
    if (ritual)
        c.RefreshGuildRitualProgress();
    if (text)
        CallRefreshDelegate(c.refreshGuildTextHandler);
    if (levelExp)
        CallRefreshDelegate(c.refreshGuildLvExpHandler);
    if (leader)
        CallRefreshDelegate(c.refreshGuildLeaderHandler);
    if (position) {
        CallRefreshDelegate(c.refreshMyPositionHandler);
        c.NotifyMainReminder();
    }
    if (tech)
        CallRefreshDelegate(c.refreshGuildTechHandler);
    if (gone)
        OnLeftGuildSuccess();
    // The member count has no delegate of its own and shares the one for level and experience.
    if (members)
        CallRefreshDelegate(c.refreshGuildLvExpHandler);
}

// The controller's flag tells a departure the player asked for from a removal. It is cleared on
// use, so a later removal is not announced as a voluntary leave.
void GuildBase::OnLeftGuildSuccess() {
    if (_owner.IsApplyingQuitGuild) {
        _owner.IsApplyingQuitGuild = false;
        FlyInfo(WordLeft);
    } else {
        FlyInfo(WordRemoved);
    }
    CallRefreshDelegate(_owner.leftGuildHandler);
}

// --- notices

bool GuildBase::OnGuildInfoNtf(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GuildInfo_Ntf>(n);
    if (!msg)
        return true;
    // An unset message field reads as a default instance in protobuf, so going on would replace
    // the player's guild with an empty one. Losing the guild is signalled by passing null to
    // UpdateMyGuildInfo instead.
    if (!msg->has_info()) {
        MDebug::LogWarning("guild notice without a guild; ignored");
        return true;
    }
    UpdateMyGuildInfo(std::make_shared<Model::GuildInfo>(msg->info()));
    if (_joinedNewGuild) {
        _joinedNewGuild = false;
        CallRefreshDelegate(_owner.joinedGuildHandler);
        // Set only by a founding, so joining through an accepted application fires the join
        // delegate without opening the main screen. Cleared at once so that it serves a single
        // join.
        if (_openMainOnJoin) {
            _openMainOnJoin = false;
            _owner.OpenGuildMain();
        }
    }
    return true;
}

bool GuildBase::OnGuildApplyNtf(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GuildApply_Ntf>(n);
    if (!msg)
        return true;
    if (GuildProxy* proxy = Proxy())
        proxy->AddApproval(msg->apply());
    CallRefreshDelegate(_owner.refreshGuildApprovalHandler);
    _owner.NotifyMainReminder();
    return true;
}

bool GuildBase::OnGuildMemberNtf(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GuildMember_Ntf>(n);
    if (!msg)
        return true;
    if (GuildProxy* proxy = Proxy())
        proxy->RefreshSpecificMemberInfo(msg->member());
    CallRefreshDelegate(_owner.refreshGuildMemberHandler);
    return true;
}

bool GuildBase::OnGuildStateNtf(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GuildState_Ntf>(n);
    if (!msg)
        return true;
    if (GuildProxy* proxy = Proxy())
        proxy->SetGuildNews(msg->item());
    CallRefreshDelegate(_owner.refreshGuildNewsHandler);
    return true;
}

// --- replies

bool GuildBase::OnGetGuildListRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetGuildList_Ret>(n);
    if (!msg)
        return true;
    _totalPage = msg->totalpage();
    _currentGuildPage = msg->page();
    // Replaces the previous page rather than appending to it. The page numbers and the list are
    // all stored before the delegate runs, so listeners see one consistent page.
    _lstGuilds.assign(msg->items().begin(), msg->items().end());
    CallRefreshDelegate(_owner.refreshGuildListHandler);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(GuildController::GUILD_LIST_VIEW);
    return true;
}

bool GuildBase::OnCreateGuildRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_CreateGuild_Ret>(n);
    if (!msg || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    FlyInfo(WordCreated);
    // The reply comes before the notice that gives the player the guild; the guild's screen opens with it.
    const GuildProxy* proxy = GuildProxy::Instance();
    // With the guild already in the model, a later notice would not count as a join and would
    // never use the flag, so the screen has to open now.
    if (proxy && proxy->MyGuildInfo())
        _owner.OpenGuildMain();
    else
        _openMainOnJoin = true;
    return true;
}

bool GuildBase::OnQuitGuildRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_QuitGuild_Ret>(n);
    if (!msg || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    // Null takes the "gone" branch, which clears the model and announces the leave. If the model
    // already holds no guild, only the shop is refreshed and no leave message appears.
    UpdateMyGuildInfo(nullptr);
    _owner.ClearFeatureGuildRecords();
    return true;
}

bool GuildBase::OnApplyGuildRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ApplyGuild_Ret>(n);
    // Taken and cleared before the checks, so a refused application leaves no id behind, and a
    // listener that applies again from the delegate does not have its new id wiped.
    const uint32_t guild = _applyingGuildID;
    _applyingGuildID = 0;
    if (!msg || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    CallRefreshDelegate(_owner.applyGuildHandler, guild);
    return true;
}

bool GuildBase::OnApplyGuildRespondRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ApplyGuildRespond_Ret>(n);
    if (!msg || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    // Zero means no answer is pending, so there is no applicant to update.
    if (_approvingCharID == 0)
        return true;
    // Called for a rejection as well as an approval, since either answer settles the application.
    if (GuildProxy* proxy = Proxy())
        proxy->OnMemberApproved(_approvingCharID);
    if (_approvalType == 1)
        FlyInfo(WordApproved);
    else if (_approvalType == 2)
        FlyInfo(WordRejected);
    // Cleared before the delegate, so that a listener may start the next answer from inside it.
    _approvingCharID = 0;
    _approvalType = 0;
    CallRefreshDelegate(_owner.approvalSuccessHandler);
    _owner.NotifyMainReminder();
    return true;
}

bool GuildBase::OnGetGuildApplyListRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetGuildApplyList_Ret>(n);
    if (!msg)
        return true;
    // Unlike the other refusals in this class, this one is also passed on to listeners, who learn
    // that no list is coming.
    if (UI::Alert::FlyRetErr(msg->ret())) {
        CallRefreshDelegate(_owner.retrieveApprovalListFailedHandler);
        return true;
    }
    if (GuildProxy* proxy = Proxy())
        proxy->SetApprovalList({msg->member().begin(), msg->member().end()});
    CallRefreshDelegate(_owner.refreshGuildApprovalHandler);
    _owner.NotifyMainReminder();
    return true;
}

bool GuildBase::OnOperateGuildMemberRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_OperateGuildMember_Ret>(n);
    if (!msg || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    if (_operateType >= 1 && _operateType <= 4)
        FlyInfo(WordOperateBase + _operateType);
    CallRefreshDelegate(_owner.operateMemberSuccessHandler);
    return true;
}

bool GuildBase::OnModifyGuildTextRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ModifyGuildText_Ret>(n);
    if (!msg || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    CallRefreshDelegate(_owner.modifiedGuildTextSuccessHandler);
    return true;
}

bool GuildBase::OnGetGuildMemberListRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetGuildMemberList_Ret>(n);
    if (!msg)
        return true;
    // The farm's screen hides this refusal.
    if (msg->ret() != 0 && quietMemberListRefusal && quietMemberListRefusal())
        return true;
    if (UI::Alert::FlyRetErr(msg->ret()))
        return true;
    if (GuildProxy* proxy = Proxy())
        proxy->SetGuildMemberList({msg->member().begin(), msg->member().end()});
    CallRefreshDelegate(_owner.refreshGuildMemberHandler);
    return true;
}

bool GuildBase::OnGetGuildStateRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetGuildState_Ret>(n);
    if (!msg || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    // Same path as the state notice: both hand their items to SetGuildNews and fire the same
    // delegate.
    if (GuildProxy* proxy = Proxy())
        proxy->SetGuildNews(msg->item());
    CallRefreshDelegate(_owner.refreshGuildNewsHandler);
    return true;
}

}  // namespace Zel::Guild::Controller
