/*
 * Sends the welfare panel's requests to the lobby and routes the lobby's answers into the models.
 * Start puts the handlers in a route table; a request method just sends and returns, and the
 * outcome arrives later in the matching handler, which unpacks the message, stops on a refusal and
 * passes the rest to DiaoChanRewardProxy. The calendar sign-in differs: its reply updates
 * SignInProxy, and this class shows the rewards and raises the event itself.
 */
#include "economy/welfare/DiaoChanRewardController.h"

#include "economy/welfare/DiaoChanRewardProxy.h"
#include "economy/welfare/DiaoChanRewardUtil.h"
#include "economy/welfare/DiaoChanRewardView.h"
#include "economy/welfare/SignInProxy.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "items/rewards/GetAwardController.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Welfare::Controller {

using GameBase::MDebug;
using Model::DiaoChanRewardProxy;
namespace P = Zel::Protocol;

thread_local DiaoChanRewardController* DiaoChanRewardController::instance = nullptr;

namespace {
// Looks the model up anew for each message, so no stale pointer is kept. Without a model the error
// is logged and the callers drop the message.
DiaoChanRewardProxy* Welfare() {
    DiaoChanRewardProxy* proxy = DiaoChanRewardProxy::Instance();
    if (!proxy)
        MDebug::LogError("welfare message without the welfare model");
    return proxy;
}

// An empty list opens no pop-up, so a reply that grants nothing stays quiet. Only MonthSignInRet
// comes through here; the other rewards go to the model, whose events carry them.
void ShowRewards(const std::vector<Game::GameResData>& rewards) {
    if (rewards.empty())
        return;
    if (auto* award = GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(rewards);
    else
        MDebug::LogWarning("welfare rewards without the reward pop-up");
}

// Keeps order and duplicates. An entry with activity 3 and state 1 becomes {3, 1}, so the braces
// depend on retrieveActivity being declared before state in RetrieveStateInfo.
template <class States>
std::vector<DiaoChanRewardProxy::RetrieveStateInfo> StatesOf(const States& states) {
    std::vector<DiaoChanRewardProxy::RetrieveStateInfo> out;
    for (const P::RetrieveState& s : states) out.push_back({s.retrieveactivity(), s.state()});
    return out;
}
}  // namespace

// The table is built on the first call and shared from then on. A handler is reached through it
// only if it has a row here; declaring it in the header is not enough.
const std::vector<DiaoChanRewardController::Route>& DiaoChanRewardController::Routes() {
    using C = DiaoChanRewardController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GETOFFLINEEXP_RET), &C::GetOfflineExpRet},
        {Net::CommandName(P::LOBBY2CLIENT_OFFLINESTATE_NTF), &C::OfflineStateNtf},
        {Net::CommandName(P::LOBBY2CLIENT_GETRETRIEVEREWARD_RET), &C::GetRetrieveRewardRet},
        {Net::CommandName(P::LOBBY2CLIENT_GETALLRETRIEVEREWARD_RET), &C::GetAllRetrieveRewardRet},
        {Net::CommandName(P::LOBBY2CLIENT_RETRIEVESTATE_NTF), &C::RetrieveStateNtf},
        {Net::CommandName(P::LOBBY2CLIENT_ONLINEREWARD_RET), &C::OnlineRewardRet},
        {Net::CommandName(P::LOBBY2CLIENT_ONLINEREWARD_NTF), &C::OnlineRewardNtf},
        {Net::CommandName(P::LOBBY2CLIENT_ONLINEACCCOIN_RET), &C::OnlineAccCoinRet},
        {Net::CommandName(P::LOBBY2CLIENT_SEVENGIFTS_RET), &C::SevenGiftsRet},
        {Net::CommandName(P::LOBBY2CLIENT_SEVENGIFTS_NTF), &C::SevenGiftsNtf},
        {Net::CommandName(P::LOBBY2CLIENT_MONTHSIGNIN_RET), &C::MonthSignInRet},
    };
    return routes;
}

void DiaoChanRewardController::Awake() {
    Engine::ClaimSingleton(instance, this, "DiaoChanRewardController must be singleton");
}

void DiaoChanRewardController::Start() {
    m_routes.Register(this, Routes(), "DiaoChanRewardController");
    // Each of the panel's functions opens the panel.
    if (Game::GameProxy* proxy = Game::GameProxy::Instance())
        for (Game::FunctionType function : View::DiaoChanRewardView::TAB_FUNCTYPE)
            proxy->RegisterFunctionWindow(function, [](uint64_t) {
                // The screen manager is looked up when the function is used, not when it is
                // registered, so it need not exist yet during Start.
                if (UI::UIMgr* ui = UI::UIMgr::Instance())
                    ui->Open(View::DiaoChanRewardView::PrefabPath);
            });
    if (Game::GameController* game = Game::GameController::Instance()) {
        game->prizeInfoModelsHandler.Add(this, &DiaoChanRewardController::OnPrizeInfo);
        // Set only once the handler has been added, so OnDestroy does not try to remove one when
        // Start found no GameController.
        m_hooked = true;
    }
}

// Undoes what Start did. Both singletons are looked up again, as either may already be gone at
// shutdown, and the prize handler must come off because it is bound to this object.
void DiaoChanRewardController::OnDestroy() {
    m_routes.Remove();
    if (Game::GameProxy* proxy = Game::GameProxy::Instance())
        for (Game::FunctionType function : View::DiaoChanRewardView::TAB_FUNCTYPE)
            proxy->RemoveFunctionWindow(function);
    if (m_hooked)
        if (Game::GameController* game = Game::GameController::Instance())
            game->prizeInfoModelsHandler.Remove(this, &DiaoChanRewardController::OnPrizeInfo);
    Engine::ReleaseSingleton(instance, this);
}

// The message itself is not read. DiaoChanRewardProxy::IsSignRewardGot looks in the player's prize
// records at each call, so listeners need only be told to ask again.
void DiaoChanRewardController::OnPrizeInfo(const P::LOBBY2CLIENT_PrizeInfoNtf&) {
    updateSignRewardStateHandler.Invoke();
    Model::DiaoChanRewardUtil::NotifyChanged();
}

// --- requests

void DiaoChanRewardController::RequestSign(uint32_t signType, uint32_t day) {
    // Nothing is marked as signed here. MonthSignInRet updates the calendar from the server's
    // value, so a refused request leaves nothing to roll back.
    P::CLIENT2LOBBY_MonthSignIn_Req req;
    req.set_signtype(signType);
    req.set_day(day);
    Game::GameController::SendProtocol(req);
}

void DiaoChanRewardController::DoGetOfflineExp(uint32_t index) {
    P::CLIENT2LOBBY_GetOfflineExp_Req req;
    req.set_index(index);
    Game::GameController::SendProtocol(req);
}

void DiaoChanRewardController::DoGetAllRetrieveReward(uint32_t retrieveType) {
    P::CLIENT2LOBBY_GetAllRetrieveReward_Req req;
    req.set_method(retrieveType);
    Game::GameController::SendProtocol(req);
}

void DiaoChanRewardController::DoGetRetrieveReward(uint32_t sourceType, uint32_t retrieveType) {
    // Both arguments are uint32_t, so swapping them would compile: sourceType is the activity to
    // retrieve, retrieveType the method.
    P::CLIENT2LOBBY_GetRetrieveReward_Req req;
    req.set_retrieveactivity(sourceType);
    req.set_method(retrieveType);
    Game::GameController::SendProtocol(req);
}

void DiaoChanRewardController::DoOnlineReward() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_OnlineReward_Req());
}

void DiaoChanRewardController::DoOnlineAccCoin() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_OnlineAccCoin_Req());
}

void DiaoChanRewardController::DoSevenGifts(uint32_t giftID) {
    P::CLIENT2LOBBY_SevenGifts_Req req;
    req.set_id(giftID);
    Game::GameController::SendProtocol(req);
}

// --- replies

bool DiaoChanRewardController::GetOfflineExpRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetOfflineExp_Ret>(n);
    // The null test must stay first, since msg->ret() needs a message. FlyRetErr both reports a
    // refusal and returns true for it, so the model keeps its old state and no reward event is
    // raised.
    if (!msg || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    if (DiaoChanRewardProxy* proxy = Welfare())
        proxy->GetOfflineExp(msg->state(), msg->sources());
    return true;
}

bool DiaoChanRewardController::OfflineStateNtf(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_OfflineState_Ntf>(n);
    if (!msg)
        return true;
    if (DiaoChanRewardProxy* proxy = Welfare())
        proxy->InitOfflineExpState(msg->acctime(),
                                   std::vector<uint32_t>(msg->exp().begin(), msg->exp().end()), msg->state());
    return true;
}

bool DiaoChanRewardController::GetRetrieveRewardRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetRetrieveReward_Ret>(n);
    if (!msg || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    // The single state is wrapped in a list of one, so this reply and the bulk one share the same
    // merge in the model.
    if (DiaoChanRewardProxy* proxy = Welfare())
        proxy->GetRetrieveReward({{msg->state().retrieveactivity(), msg->state().state()}}, msg->sources());
    return true;
}

bool DiaoChanRewardController::GetAllRetrieveRewardRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetAllRetrieveReward_Ret>(n);
    if (!msg || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    if (DiaoChanRewardProxy* proxy = Welfare())
        proxy->GetRetrieveReward(StatesOf(msg->state()), msg->sources());
    return true;
}

bool DiaoChanRewardController::RetrieveStateNtf(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_RetrieveState_Ntf>(n);
    if (!msg)
        return true;
    // Replaces the stored list as a whole, while the two replies above only alter entries already
    // in it. Their states therefore have no effect until a notice has filled the list.
    if (DiaoChanRewardProxy* proxy = Welfare())
        proxy->ResFindStateNtf(StatesOf(msg->state()));
    return true;
}

// The online-reward and online-coin replies only report a refusal: what they grant reaches the player
// through the resource updates, and the panel's own views show it.
bool DiaoChanRewardController::OnlineRewardRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_OnlineReward_Ret>(n);
    if (msg)
        UI::Alert::FlyRetErr(msg->ret());
    return true;
}

bool DiaoChanRewardController::OnlineRewardNtf(Observers::INotification*) {
    return true;
}

bool DiaoChanRewardController::OnlineAccCoinRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_OnlineAccCoin_Ret>(n);
    if (msg)
        UI::Alert::FlyRetErr(msg->ret());
    return true;
}

bool DiaoChanRewardController::SevenGiftsRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_SevenGifts_Ret>(n);
    if (!msg || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    if (DiaoChanRewardProxy* proxy = Welfare())
        proxy->GetSevenGifts(msg->id(), msg->sources());
    return true;
}

bool DiaoChanRewardController::SevenGiftsNtf(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_SevenGifts_Ntf>(n);
    if (!msg)
        return true;
    if (DiaoChanRewardProxy* proxy = Welfare())
        proxy->InitSevenDay(msg->today(), std::vector<uint32_t>(msg->ids().begin(), msg->ids().end()));
    return true;
}

bool DiaoChanRewardController::MonthSignInRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_MonthSignIn_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret()))
        return true;
    // The calendar is updated before the event and the change notice go out, so listeners that
    // read SignInProxy see the new sign. Without that model the error is logged, yet the rewards
    // are still shown and both signals still sent, since the server has already accepted the
    // request.
    if (Model::SignInProxy* sign = Model::SignInProxy::Instance())
        sign->UpdateNewSignInfo(msg->monthsignvalue());
    else
        MDebug::LogError("calendar sign reply without the sign-in model");
    ShowRewards(UI::GameResUtil::ParseGameResDataList(&msg->sources()));
    updateSignChangeHandler.Invoke();
    Model::DiaoChanRewardUtil::NotifyChanged();
    return true;
}

}  // namespace Zel::Welfare::Controller
