/*
 * Sends the friend requests to the lobby server and turns its replies and notices into changes of
 * the friends' model, followed by events for the views. Requests leave the lists alone; those
 * change when an answer arrives through the routes bound in Start. The handlers share AddFriend
 * and RemoveFriendById, which update FriendProxy first and announce the change afterwards, so a
 * listener that reads the model sees the new state. User lookups also share m_type, which carries
 * the kind of card wanted from the request to its reply. OnDestroy takes back what Start hooked
 * up.
 */
#include "social/friend/FriendController.h"

#include <memory>
#include <string>

#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "home/HomeCameraController.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/social.pb.h"
#include "social/friend/FriendDetailInfoView.h"
#include "social/friend/FriendInfoView.h"
#include "social/friend/FriendProxy.h"
#include "social/friend/FriendView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::Friend::Controller {

using Game::EFriendType;
using GameBase::MDebug;
using GameBase::Language::Language;
using Model::FriendProxy;
namespace P = Zel::Protocol;

thread_local FriendController* FriendController::instance = nullptr;

namespace {
// Logs the absence of the model and still returns null, so each caller has to test the result.
FriendProxy* Proxy() {
    FriendProxy* proxy = FriendProxy::Instance();
    if (!proxy)
        MDebug::LogError("friend message without the friends' model");
    return proxy;
}

// Turns a message's repeated field into the vector that RefreshReminder expects. The entries are
// copied, so the result does not depend on the message.
template <class List>
std::vector<P::ClientFriendInfo> Copy(const List& list) {
    return std::vector<P::ClientFriendInfo>(list.begin(), list.end());
}

// The server's result code is itself the id of the text to show, so no table of errors is needed
// here.
void FlyRet(uint32_t ret) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(ret));
}
}  // namespace

// Pairs each command name with its handler. The entries are member pointers without an object, so
// one static table serves any instance; Start supplies the instance when it registers them. A new
// reply needs an entry here to reach its handler.
const std::vector<FriendController::Route>& FriendController::Routes() {
    using C = FriendController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_FRIENDLIST_RET), &C::LOBBY2CLIENT_FriendList_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ADD_FRIEND_RET), &C::LOBBY2CLIENT_AddFriend_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_DEL_FRIEND_RET), &C::LOBBY2CLIENT_DelFriend_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_OP_APPLYLIST_RET), &C::LOBBY2CLIENT_ApplyList_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ADD_BLACKLIST_RET), &C::LOBBY2CLIENT_AddBlackList_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ENERGYONCE_RET), &C::LOBBY2CLIENT_SendRcvEnergyOnce_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ENERGYALL_RET), &C::LOBBY2CLIENT_SendRcvEnergyAll_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_TARGET_FRIENDINFO_RET),
         &C::LOBBY2CLIENT_GetTargetFriendInfo_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET),
         &C::LOBBY2CLIENTGetTargetUserInfoRet_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_RECOMMAND_FRIENDLIST_RET),
         &C::LOBBY2CLIENTRecommandFriendListRet_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_FRIENDINFO_NTF), &C::LOBBY2CLIENT_FriendInfo_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_FRIENDONLINE_NTF), &C::LOBBY2CLIENT_FriendOnline_Ntf_Handler},
    };
    return routes;
}

void FriendController::Awake() {
    Engine::ClaimSingleton(instance, this, "FriendController must be singleton");
}

void FriendController::Start() {
    m_routes.Register(this, Routes(), "FriendController");
    if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
        // Lets the game open the friends' window by its function type. The callback captures
        // nothing and looks up the UI manager when it runs, so it does not depend on this
        // controller's lifetime.
        proxy->RegisterFunctionWindow(Game::FunctionType::Friend, [](uint64_t) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->Open(View::FriendView::m_strPrefabPath);
        });
        // Remembers that the registration took place, so that OnDestroy removes only what this
        // instance added. m_hooked does the same for the new-day event.
        m_window = true;
    }
    if (Game::GameController* game = Game::GameController::Instance()) {
        game->newDayModelsHandler.Add(this, &FriendController::OnNewDay);
        m_hooked = true;
    }
    // Fills in a player card for the home scene through a static hook, which spares that code from
    // knowing the friends' view. A card without a FriendInfoView is left as it is. The view
    // receives the address of the caller's player data.
    Home::Controller::HomeCameraController::fillPlayerCard = [](Engine::SceneObject* card,
                                                                const Home::Model::HomePlayerInfo& player) {
        if (auto* view = card->GetComponent<View::FriendInfoView>())
            view->SetData(&player);
    };
}

void FriendController::OnDestroy() {
    m_routes.Remove();
    // Only the instance holding the singleton clears the static hook, so a rejected duplicate
    // cannot take it from the live controller. The test needs `instance` unchanged and therefore
    // comes before ReleaseSingleton.
    if (instance == this)
        Home::Controller::HomeCameraController::fillPlayerCard = nullptr;
    if (m_window)
        if (Game::GameProxy* proxy = Game::GameProxy::Instance())
            proxy->RemoveFunctionWindow(Game::FunctionType::Friend);
    if (m_hooked)
        if (Game::GameController* game = Game::GameController::Instance())
            game->newDayModelsHandler.Remove(this, &FriendController::OnNewDay);
    Engine::ReleaseSingleton(instance, this);
}

void FriendController::OnNewDay(const P::LOBBY2CLIENT_NewDayUpdate_Ntf& msg) {
    // The first entry of this type supplies the day's value and ends the search. A message without
    // such an entry changes nothing.
    for (const P::CharInfoReset& reset : msg.resetitem())
        if (reset.type() == P::eCharInfoReset_MapBuyCount) {
            DailyRefresh(reset.value());
            return;
        }
}

// --- requests

void FriendController::RequestFriendList() {
    // The request has no fields. Its reply replaces all four lists in the model.
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_GetFriendInfo_Req());
}

// Sends only the wish to add someone. Success means the application went out, and the list itself
// grows with a later notice.
void FriendController::RequestAddFriendById(uint64_t charId) {
    P::CLIENT2LOBBY_AddFriend_Req req;
    req.set_charid(charId);
    Game::GameController::SendProtocol(req);
}

void FriendController::RequestDelFriendById(uint64_t charId) {
    P::CLIENT2LOBBY_DelFriend_Req req;
    req.set_charid(charId);
    Game::GameController::SendProtocol(req);
}

void FriendController::RequestApplyFriend(uint64_t charId, bool agree) {
    if (charId > UINT32_MAX)
        MDebug::LogWarning("friends: application answer for " + std::to_string(charId) +
                           " goes out as its low 32 bits " + std::to_string(static_cast<uint32_t>(charId)));
    P::CLIENT2LOBBY_OPApplyList_Req req;
    req.set_charid(static_cast<uint32_t>(charId));
    req.set_bagree(agree);
    Game::GameController::SendProtocol(req);
}

// The reply handler reads operation 1 as an addition to the blacklist and 2 as a removal from it.
void FriendController::RequestOperationBlackList(uint64_t charId, uint32_t op) {
    P::CLIENT2LOBBY_AddBlackList_Req req;
    req.set_charid(charId);
    req.set_optype(op);
    Game::GameController::SendProtocol(req);
}

// In the reply, operation 1 marks the friend as sent to and 2 marks the friend's gift as received.
void FriendController::RequestOperationSuperEnergy(uint64_t charId, uint32_t op) {
    P::CLIENT2LOBBY_SendRcvEnergyOnce_Req req;
    req.set_optype(op);
    req.set_charid(charId);
    Game::GameController::SendProtocol(req);
}

void FriendController::RequestAll() {
    const FriendProxy* proxy = FriendProxy::Instance();
    // LeftTimes holds the `rcvtimes` of the latest reply or notice, so equality with the limit
    // means the limit is used up: the player gets a text and nothing is sent. Without a model the
    // check is skipped and the server decides.
    if (proxy && proxy->LeftTimes() == Game::GameData::GetGameData().recvJinliLimit) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordLimitReached));
        return;
    }
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_SendRcvEnergyAll_Req());
}

void FriendController::RequestFriendRelationship(uint64_t charId) {
    P::CLIENT2LOBBY_GetTargetFriendInfo_Req req;
    req.set_targetcharid(charId);
    Game::GameController::SendProtocol(req);
}

void FriendController::RequestTargetUserInfo(uint64_t charId, Game::EFriendLookType type) {
    // Must be set before sending, because the reply handler chooses the card from m_type. There is
    // one slot for all lookups, and it holds the kind asked for last.
    m_type = type;
    targetUserInfoAskedHandler.Invoke();
    P::CLIENT2LOBBYGetTargetUserinfoReq req;
    req.set_dstcharid(charId);
    Game::GameController::SendProtocol(req);
}

void FriendController::RequestCrossServerTargetUserInfo(uint64_t charId, uint32_t serverId,
                                                        Game::EFriendLookType type) {
    // Shares the slot and the event with the lookup on the player's own server; only the message
    // differs, as it also names the target's server.
    m_type = type;
    targetUserInfoAskedHandler.Invoke();
    P::Client2Lobby_GetCrossServerTargetUserinfo_Req req;
    req.set_dstcharid(charId);
    req.set_dstserverid(serverId);
    Game::GameController::SendProtocol(req);
}

void FriendController::RequestRecommandFrined(Game::EFriendViewOpenType opt) {
    P::CLIENT2LOBBYRecommandFriendListReq req;
    // The reply carries `opt` as well, and its handler uses it to tell which screen the list is
    // for.
    req.set_opt(static_cast<uint32_t>(opt));
    Game::GameController::SendProtocol(req);
}

// --- shared steps

int32_t FriendController::FriendLimit() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without game data the limit is looked up for level 0.
    const uint32_t level = game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
    return static_cast<int32_t>(Game::PlayerExpData::GetFriendCount(level));
}

// Common path for every entry that enters a list, whether from the full list, a notice or an
// answered request. The model decides whether the entry is new; the events depend on that answer.
void FriendController::AddFriend(const Record& record, EFriendType type) {
    FriendProxy* proxy = Proxy();
    if (!proxy)
        return;
    // When the model reports no addition, the views are only told to refresh this person's state.
    // The count, the grid and the buttons of the info card are left alone, so the grid gets no
    // second row.
    if (!proxy->AddFriend(record, type)) {
        refreshFriendStateHandle.Invoke(record, type);
        return;
    }
    // An application triggers the count event too, but the number sent is the size of the friend
    // list in both cases.
    if (type == EFriendType::Friend || type == EFriendType::ApplyFriend)
        setFriendCountHandler.Invoke(proxy->GetFriendListCount(EFriendType::Friend), FriendLimit());
    // Listeners get the address of the caller's record, which may be a local copy as in the
    // application reply. It is good only during the call and must not be stored.
    setAddFriendToGridHendler.Invoke(&record, type);
    // An open info card learns that its person is now blocked or a friend. Applications and
    // recommendations have no such event.
    if (type == EFriendType::BlackFriend)
        setFriendInfoViewOperationBlackHandler.Invoke(true, record.charid());
    else if (type == EFriendType::Friend)
        setFriendInfoViewOperationFriendHandler.Invoke(true, record.charid());
}

void FriendController::RemoveFriendById(uint64_t charId, EFriendType type) {
    FriendProxy* proxy = Proxy();
    // Removing someone who is not on the list ends here without any event, so callers need not
    // check first.
    if (!proxy || !proxy->RemoveFriendById(charId, type))
        return;
    setRemoveFriendFromGridHandler.Invoke(charId, type);
    if (type == EFriendType::BlackFriend)
        setFriendInfoViewOperationBlackHandler.Invoke(false, charId);
    else if (type == EFriendType::Friend)
        setFriendInfoViewOperationFriendHandler.Invoke(false, charId);
    setFriendCountHandler.Invoke(proxy->GetFriendListCount(EFriendType::Friend), FriendLimit());
}

// Judges the reminder by the lists passed in, which lets a notice be judged by its own entries.
// The event goes out even without a model.
void FriendController::RefreshReminder(const std::vector<Record>& friends,
                                       const std::vector<Record>& applies) {
    if (FriendProxy* proxy = Proxy())
        proxy->CheckReminder(friends, applies);
    setShowSocialReminderHandler.Invoke();
}

// Judges the reminder by the model's complete friend and application lists.
void FriendController::RefreshReminder() {
    if (FriendProxy* proxy = Proxy())
        RefreshReminder(proxy->m_friendList, proxy->m_applyList);
}

void FriendController::RefreshLeftTime(uint32_t count) {
    // The model is updated first, so a listener that reads LeftTimes finds the same number as the
    // event carries.
    if (FriendProxy* proxy = Proxy())
        proxy->LeftTimes(count);
    setLeftCountHandler.Invoke(count);
}

void FriendController::DailyRefresh(uint32_t value) {
    setLeftCountHandler.Invoke(value);
    DailyRefreshHandler.Invoke();
}

// --- replies and notices

bool FriendController::LOBBY2CLIENT_FriendList_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_FriendList_Ret>(n);
    FriendProxy* proxy = Proxy();
    if (!msg || !proxy)
        return false;
    // The reply is a complete picture, so every list is emptied before it is refilled. Without
    // this, a person removed on the server would remain in the local list.
    for (EFriendType t : {EFriendType::Friend, EFriendType::BlackFriend, EFriendType::ApplyFriend,
                          EFriendType::RecommandFriend})
        proxy->ClearFriend(t);
    for (const auto& f : msg->friendlist()) AddFriend(f, EFriendType::Friend);
    for (const auto& f : msg->blacklist()) AddFriend(f, EFriendType::BlackFriend);
    for (const auto& f : msg->applylist()) AddFriend(f, EFriendType::ApplyFriend);
    for (const auto& f : msg->recommandlist()) AddFriend(f, EFriendType::RecommandFriend);
    // Both refreshes wait until the lists are filled, since the reminder is judged by what the
    // model then holds.
    RefreshLeftTime(msg->rcvtimes());
    RefreshReminder();
    return true;
}

bool FriendController::LOBBY2CLIENT_FriendInfo_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_FriendInfo_Ntf>(n);
    // No model check is needed at this point, because the shared steps below make their own.
    if (!msg)
        return false;
    // A notice adds to the lists without clearing them: people it does not name stay where they
    // are.
    for (const auto& f : msg->friendlist()) AddFriend(f, EFriendType::Friend);
    for (const auto& f : msg->applylist()) AddFriend(f, EFriendType::ApplyFriend);
    RefreshLeftTime(msg->rcvtimes());
    // The flags describe the notice's own entries.
    RefreshReminder(Copy(msg->friendlist()), Copy(msg->applylist()));
    return true;
}

bool FriendController::LOBBY2CLIENT_FriendOnline_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_FriendOnline_Ntf>(n);
    FriendProxy* proxy = Proxy();
    if (!msg || !proxy)
        return false;
    // An absent time is passed on as 0.
    proxy->UpdateFriendOnLine(EFriendType::Friend, msg->charid(), msg->has_time() ? msg->time() : 0);
    // Sends the stored entry with its new time through the same event that adds rows. The lookup
    // yields null for someone who is not on the friend list, so listeners must be ready for a null
    // pointer.
    setAddFriendToGridHendler.Invoke(proxy->GetFrinedById(msg->charid(), EFriendType::Friend),
                                     EFriendType::Friend);
    return true;
}

bool FriendController::LOBBY2CLIENT_AddFriend_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_AddFriend_Ret>(n);
    if (!msg)
        return false;
    // A result of 0 confirms that the application was sent; any other value is shown as its text.
    // In both cases the message counts as handled.
    if (msg->ret() != 0)
        FlyRet(msg->ret());
    else
        UI::Alert::FlyWordsB(Language::GetLanguageById(WordApplySent));
    // The new friend itself arrives later, by the friends' notice.
    RefreshReminder();
    return true;
}

bool FriendController::LOBBY2CLIENT_DelFriend_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_DelFriend_Ret>(n);
    if (!msg)
        return false;
    // On failure the friend stays on the list, since the local entry is removed only after the
    // server has confirmed it.
    if (msg->ret() != 0) {
        FlyRet(msg->ret());
        return true;
    }
    RemoveFriendById(msg->charid(), EFriendType::Friend);
    RefreshReminder();
    return true;
}

bool FriendController::LOBBY2CLIENT_ApplyList_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ApplyList_Ret>(n);
    FriendProxy* proxy = Proxy();
    if (!msg || !proxy)
        return false;
    if (msg->ret() != 0) {
        FlyRet(msg->ret());
        return true;
    }
    if (msg->bagree()) {
        if (const Record* found = proxy->GetFrinedById(msg->charid(), EFriendType::ApplyFriend)) {
            // The copy is essential: `found` points into the model's application list, and the
            // removal on the next line takes that entry away. Everything after it uses the copy.
            const Record entry = *found;
            // Leaves the application list before joining the friends, so listeners see the row
            // disappear from one grid and then appear in the other.
            RemoveFriendById(entry.charid(), EFriendType::ApplyFriend);
            AddFriend(entry, EFriendType::Friend);
            UI::Alert::FlyWordsB(Language::GetLanguageById(WordAccepted, entry.charname()));
        }
    } else {
        // A refusal only drops the application and shows no text.
        RemoveFriendById(msg->charid(), EFriendType::ApplyFriend);
    }
    RefreshReminder();
    return true;
}

bool FriendController::LOBBY2CLIENT_AddBlackList_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_AddBlackList_Ret>(n);
    if (!msg)
        return false;
    if (msg->ret() != 0) {
        FlyRet(msg->ret());
        return true;
    }
    // Operation 2 lifts a block. Operation 1 adds one, but only if the reply brings the person's
    // record, as there would be nothing to list otherwise.
    if (msg->optype() == 2) {
        RemoveFriendById(msg->charid(), EFriendType::BlackFriend);
    } else if (msg->optype() == 1 && msg->has_charinfo()) {
        const Record info = msg->charinfo();
        // The person leaves the friend list before entering the blacklist. For someone who was no
        // friend this step does nothing and raises no event.
        RemoveFriendById(info.charid(), EFriendType::Friend);
        AddFriend(info, EFriendType::BlackFriend);
        // The server ends the friendship too.
        RequestDelFriendById(info.charid());
    }
    RefreshReminder();
    return true;
}

bool FriendController::LOBBY2CLIENT_SendRcvEnergyOnce_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_SendRcvEnergyOnce_Ret>(n);
    FriendProxy* proxy = Proxy();
    if (!msg || !proxy)
        return false;
    if (msg->ret() != 0) {
        FlyRet(msg->ret());
        return true;
    }
    RefreshLeftTime(msg->rcvtimes());
    // Points at the model's own entry, so the setters below change the list itself. It is null
    // when the person is no longer a friend.
    Record* f = proxy->GetFrinedById(msg->charid(), EFriendType::Friend);
    // Operation 1 sets the sent flag and 2 sets `receive` to 2, the value for a gift already
    // taken. The text with the energy gained appears even if the friend was not found.
    if (msg->optype() == 1 || msg->optype() == 2) {
        if (f) {
            if (msg->optype() == 1)
                f->set_bsend(true);
            else
                f->set_receive(2);
        }
        UI::Alert::FlyWordsB(Language::GetLanguageById(WordEnergy, msg->getenergy()));
    }
    // Announced after the flags have changed, so rows that redraw from the model show the new
    // state.
    refreshFriendEnergyStatHandler.Invoke();
    RefreshReminder();
    return true;
}

bool FriendController::LOBBY2CLIENT_SendRcvEnergyAll_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_SendRcvEnergyAll_Ret>(n);
    FriendProxy* proxy = Proxy();
    if (!msg || !proxy)
        return false;
    if (msg->ret() != 0) {
        FlyRet(msg->ret());
        return true;
    }
    RefreshLeftTime(msg->rcvtimes());
    // One answer covers the whole list, so each friend is updated here without a message of its
    // own.
    for (Record& f : proxy->m_friendList) {
        f.set_bsend(true);
        // Only a gift that was waiting becomes taken: `receive` 1 turns into 2, while 0 stays 0
        // and 2 stays 2.
        if (f.receive() == 1)
            f.set_receive(2);
    }
    UI::Alert::FlyWordsB(Language::GetLanguageById(WordEnergy, msg->getenergy()));
    refreshFriendEnergyStatHandler.Invoke();
    RefreshReminder();
    return true;
}

bool FriendController::LOBBY2CLIENT_GetTargetFriendInfo_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetTargetFriendInfo_Ret>(n);
    FriendProxy* proxy = Proxy();
    if (!msg || !proxy)
        return false;
    if (msg->ret() != 0) {
        FlyRet(msg->ret());
        return true;
    }
    // The three flags go to the info card if the model has a current person; otherwise they are
    // handed to whoever listens on the delegate.
    if (!ShowCurrentFriendInfo(msg->bfriend(), msg->black(), msg->apply()))
        openFriendDetailDelegate.Invoke(msg->bfriend(), msg->black(), msg->apply());
    return true;
}

// Returns whether the model has a current person, not whether a card appeared. If the card cannot
// be opened the result is still true, and the delegate is not used as a fallback.
bool FriendController::ShowCurrentFriendInfo(bool isFriend, bool isBlack, bool isApply) {
    FriendProxy* proxy = FriendProxy::Instance();
    if (!proxy || !proxy->CurrentClientFriendInfo())
        return false;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* card = ui ? ui->Open<View::FriendInfoView>(View::FriendInfoView::m_strPrefabPath) : nullptr) {
        // The card gets the same flags with both records: first the friend entry, then the chat
        // record of the current person.
        card->SetClientFriendInfo(proxy->CurrentClientFriendInfo().get(), isFriend, isBlack, isApply);
        card->SetClientChatInfo(proxy->CurrentClientChatInfo(), isFriend, isBlack, isApply);
    }
    return true;
}

bool FriendController::LOBBY2CLIENTGetTargetUserInfoRet_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTGetTargetUserInfoRet>(n);
    if (!msg)
        return false;
    // The answer to a request made elsewhere (the leaderboard's five heroes) is not a card.
    if (m_type != Game::EFriendLookType::LookDetail && m_type != Game::EFriendLookType::LookInfo)
        return true;
    // Tested after the kind, so a failed lookup that belongs to another screen shows no text from
    // here.
    if (msg->ret() != 0) {
        FlyRet(msg->ret());
        return true;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return true;
    // LookDetail opens the view with the target's formation and LookInfo the smaller info card;
    // both are filled from the same reply.
    if (m_type == Game::EFriendLookType::LookDetail) {
        if (auto* card = ui->Open<View::FriendDetailInfoView>(View::FriendDetailInfoView::m_strPrefabPath))
            card->CreateFormationHeros(*msg);
    } else if (m_type == Game::EFriendLookType::LookInfo) {
        if (auto* card = ui->Open<View::FriendInfoView>(View::FriendInfoView::m_strPrefabPath))
            card->SetData(*msg);
    }
    return true;
}

bool FriendController::LOBBY2CLIENTRecommandFriendListRet_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTRecommandFriendListRet>(n);
    FriendProxy* proxy = Proxy();
    if (!msg || !proxy)
        return false;
    // Lists of the world boss's screen (opt 2) are not this window's.
    if (msg->opt() == static_cast<uint32_t>(Game::EFriendViewOpenType::Friend) &&
        msg->recommandlist_size() > 0) {
        // Clearing happens inside the condition, so an empty reply leaves the earlier
        // recommendations in place. A filled one replaces them all.
        proxy->ClearFriend(EFriendType::RecommandFriend);
        for (const auto& f : msg->recommandlist()) AddFriend(f, EFriendType::RecommandFriend);
        // Raised once, after the whole new list is in the model.
        setRecommandFriendViewRemoveHandler.Invoke(0);
    }
    // Runs for replies to the other screen too; the reminder is then judged by unchanged lists.
    RefreshReminder();
    return true;
}

}  // namespace Zel::Friend::Controller
