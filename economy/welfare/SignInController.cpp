/*
 * Carries the monthly sign-in between the server and the sign-in model. Requests are built and
 * sent with no local change; the state moves only when a reply or notice arrives, is checked for
 * its message type and is written into SignInProxy, which raises most of the change events itself.
 * Start hooks up the message routes, the two page openers and the day change, and OnDestroy takes
 * them down again. The handlers reach the model through one helper that logs and yields null when
 * the model is absent, so each handler tests its result before writing.
 */
#include "economy/welfare/SignInController.h"

#include "economy/activity/ActivityProxy.h"
#include "economy/welfare/DiaoChanRewardController.h"
#include "economy/welfare/DiaoChanRewardUtil.h"
#include "economy/welfare/OnLinePirzeView.h"
#include "economy/welfare/SignInProxy.h"
#include "economy/welfare/SignInView.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "items/rewards/GetAwardController.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Welfare::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::EsignInDoType;
using Model::SignInProxy;
namespace P = Zel::Protocol;

// The pointer is per thread: Instance() called on a thread other than the one that ran Awake reads
// that thread's own pointer, which stays null.
thread_local SignInController* SignInController::instance = nullptr;

namespace {
// Used on the message paths, where a missing model means the update is lost and is worth a log
// line. The parameterless DoSignIn asks SignInProxy::Instance() directly instead, since it can
// still choose a request without the model.
SignInProxy* Proxy() {
    SignInProxy* proxy = SignInProxy::Instance();
    if (!proxy)
        MDebug::LogError("sign-in message without the sign-in model");
    return proxy;
}
}  // namespace

// The table is built once, on first use, and holds member function pointers rather than bound
// objects, so it carries no state of a particular controller. Start supplies the object when it
// registers the table. A new server message needs a row here as well as its handler.
const std::vector<SignInController::Route>& SignInController::Routes() {
    using C = SignInController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_SIGNIN_INFO_NTF), &C::LOBBY2CLIENT_SignInInfo_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SIGNIN_RET), &C::LOBBY2CLIENT_SignIn_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_VIPSIGNIN_REWARD_RET),
         &C::LOBBY2CLIENT_GetVipSignInReward_Ret_Handler},
    };
    return routes;
}

void SignInController::Awake() {
    Engine::ClaimSingleton(instance, this, "SignInController must be singleton");
}

// Each hook is made only if its owner exists at this moment; there is no later retry, so the game
// singletons have to be up before this runs.
void SignInController::Start() {
    m_routes.Register(this, Routes(), "SignInController");
    // The sign-in and online-prize pages also open on their own from the main screen's buttons.
    if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
        // The opener captures nothing and looks up the window manager when it is called, so it
        // holds no pointer that could go stale between registration and use.
        proxy->RegisterFunctionWindow(Game::FunctionType::SignIn, [](uint64_t) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->Open(View::SignInView::PATH);
        });
        proxy->RegisterFunctionWindow(Game::FunctionType::Online_Reward, [](uint64_t) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->Open(View::OnLinePirzeView::PATH);
        });
        m_windows = true;
    }
    if (Game::GameController* game = Game::GameController::Instance()) {
        // Without this subscription a day change would never reach the sign-in state, and today's
        // flag would stay set until the next full report.
        game->newDayModelsHandler.Add(this, &SignInController::OnNewDay);
        m_hooked = true;
    }
}

// The singletons are fetched again instead of being remembered from Start, because at shutdown
// they may already be gone. The day-change subscription names this object, so it must be removed
// before the object dies.
void SignInController::OnDestroy() {
    m_routes.Remove();
    if (m_windows)
        if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
            proxy->RemoveFunctionWindow(Game::FunctionType::SignIn);
            proxy->RemoveFunctionWindow(Game::FunctionType::Online_Reward);
        }
    if (m_hooked)
        if (Game::GameController* game = Game::GameController::Instance())
            game->newDayModelsHandler.Remove(this, &SignInController::OnNewDay);
    Engine::ReleaseSingleton(instance, this);
}

// The day-change message covers several kinds of reset. The sign-in list and month are used only
// if a sign-in reset is among them; otherwise the model is left as it was.
void SignInController::OnNewDay(const P::LOBBY2CLIENT_NewDayUpdate_Ntf& msg) {
    for (const P::CharInfoReset& reset : msg.resetitem())
        if (reset.type() == P::eCharInfoReset_SignIn) {
            if (SignInProxy* proxy = Proxy())
                proxy->DailyRefresh(std::vector<uint32_t>(msg.signlist().begin(), msg.signlist().end()),
                                    msg.signmon());
            // Stopping at the first match keeps the refresh, and the event it raises, to one per
            // message even if the reset is listed twice.
            return;
        }
}

// --- requests

void SignInController::DoSignIn(EsignInDoType type) {
    P::CLIENT2LOBBY_SignIn_Req req;
    req.set_signtype(static_cast<uint32_t>(type));
    Game::GameController::SendProtocol(req);
}

// With no model to ask, this falls back to an ordinary sign-in.
void SignInController::DoSignIn() {
    const SignInProxy* proxy = SignInProxy::Instance();
    DoSignIn(proxy && proxy->CurrDayIsSign ? EsignInDoType::Supplement : EsignInDoType::SignIn);
}

void SignInController::GetPrevVipReward(uint32_t day) {
    P::CLIENT2LOBBY_GetVipSignInReward_Req req;
    req.set_signday(day);
    Game::GameController::SendProtocol(req);
}

// --- replies

bool SignInController::LOBBY2CLIENT_SignInInfo_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_SignInInfo_Ntf>(n);
    if (!msg)
        return false;
    SignInProxy* proxy = Proxy();
    if (!proxy)
        return true;
    // The list has one state for each sign-in made this month, so its length also serves as the
    // month's sign-in count below.
    const std::vector<uint32_t> signList(msg->signlist().begin(), msg->signlist().end());
    proxy->UpdateSignInfoByServer(signList, msg->bsigntoday(), msg->signmon());
    proxy->UpdateSignInAndSupplementCount(static_cast<uint32_t>(signList.size()), msg->compensationsignnum(),
                                          msg->owesignnum());
    proxy->UpdateNewSignInfo(msg->monthsignvalue());
    // The listeners are told last, after rewards, counts and calendar flags are all written, so
    // whatever they read belongs to the same report.
    if (DiaoChanRewardController* welfare = DiaoChanRewardController::Instance())
        welfare->updateSignChangeHandler.Invoke();
    Model::DiaoChanRewardUtil::NotifyChanged();
    return true;
}

bool SignInController::LOBBY2CLIENT_SignIn_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_SignIn_Ret>(n);
    if (!msg)
        return false;
    // A nonzero result is the id of the text shown to the player, and the model stays untouched.
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
    } else if (SignInProxy* proxy = Proxy()) {
        // The reply does not say which sign-in was made, so it is taken to be the one after the
        // current count. With 4 made, sign-in 5 is marked and the count then becomes 5. The sum is
        // worked out before the call, which raises the count itself.
        proxy->UpdateSignInfo(proxy->CurrMonthSignInCount + 1, static_cast<EsignInDoType>(msg->signtype()));
        std::vector<Game::GameResData> rewards = UI::GameResUtil::ParseGameResDataList(&msg->sources());
        if (auto* award = GetAward::Controller::GetAwardController::Instance())
            award->SetAwardList(rewards);
        // The activity window's other tabs show the sign-in state too.
        if (Activity::Model::ActivityProxy* activity = Activity::Model::ActivityProxy::Instance())
            activity->refreshNotActivityHandle.Invoke();
    }
    // Reached after refusal and success alike, so a refused sign-in does not leave the mask up.
    UI::Alert::HideMaskView();
    return true;
}

bool SignInController::LOBBY2CLIENT_GetVipSignInReward_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetVipSignInReward_Ret>(n);
    if (!msg)
        return false;
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    // Here the reply names the sign-in, counted from 1, so nothing is inferred from the month's
    // count.
    if (SignInProxy* proxy = Proxy())
        proxy->UpdatePrevSignInfo(msg->signday());
    return true;
}

}  // namespace Zel::Welfare::Controller
