/*
 * Carries the seven-day events' traffic between the server, the model and the window. Start hooks
 * the reply routes, the game core's feeds and the window openers, and OnDestroy takes them down
 * again. Requests are sent without waiting; their results come back later through the reply
 * handlers, which pass them to SevendaysAwardProxy. The controller itself keeps no event data, so
 * a message that arrives while there is no model is logged and dropped.
 */
#include "economy/sevendays/SevendaysAwardController.h"

#include "economy/sevendays/SevendaysAwardProxy.h"
#include "economy/sevendays/SevendaysAwardView.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "home/mainui/HomeLinks.h"
#include "protocol/proto/activity.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::SevendaysAward::Controller {

using GameBase::MDebug;
using Model::SevendaysAwardProxy;
using View::SevenDayType;
namespace P = Zel::Protocol;

// The pointer is per thread: a thread on which no controller was claimed reads null here, so
// callers of Instance() have to test it.
thread_local SevendaysAwardController* SevendaysAwardController::instance = nullptr;

namespace {
// Looks the model up afresh on each call instead of keeping a pointer that could go stale. The
// result may be null after the log line, so each caller tests it.
SevendaysAwardProxy* Proxy() {
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    if (!proxy)
        MDebug::LogError("seven-day message without the seven-day model");
    return proxy;
}
}  // namespace

const std::vector<SevendaysAwardController::Route>& SevendaysAwardController::Routes() {
    using C = SevendaysAwardController;
    // Pairs each reply's command name with the member that handles it. The list is built once and
    // shared; Start gives it to m_routes, so a new reply needs just an entry here and its handler.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GET_SEVEN_REWARD_RET), &C::LOBBY2CLIENTGetSevenRewardRet_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SEVEN_NTF), &C::LOBBY2CLIENTSevenNtf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SEVEN_HALF_BUY_RET), &C::LOBBY2CLIENTSevenHalfBuyRet_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETSEVENDAYRANK_RET), &C::LOBBY2CLIENT_GetSevenDayRank_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_BUYSEVENONEINFOUR), &C::LOBBY2CLIENTBUYSevenOneInFour_Handler},
    };
    return routes;
}

void SevendaysAwardController::Awake() {
    Engine::ClaimSingleton(instance, this, "SevendaysAwardController must be singleton.");
}

// The game controller and the game proxy are each optional at this point, and their hooks are
// added separately. m_hooked records just the first group, which OnDestroy reads before removing
// those three handlers.
void SevendaysAwardController::Start() {
    m_routes.Register(this, Routes(), "SevendaysAwardController");
    if (Game::GameController* game = Game::GameController::Instance()) {
        game->charInfoFirstFrameHandler.Add(this, &SevendaysAwardController::OnCharInfo);
        game->openServerTimeHandler.Add(this, &SevendaysAwardController::OnOpenServerTime);
        game->globalModelsHandler.Add(this, &SevendaysAwardController::OnGlobal);
        m_hooked = true;
    }
    if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
        proxy->DailyRefreshHandler.Add(this, &SevendaysAwardController::OnDailyRefresh);
        // The function's value keeps its low 32 bits and is then read as signed: 3 asks for day
        // index 3, while 0xFFFFFFFF becomes -1, which OpenSevendaysWindow takes as no chosen day.
        proxy->RegisterFunctionWindow(Game::FunctionType::SevendaysGift, [](uint64_t value) {
            OpenSevendaysWindow(SevenDayType::Server, static_cast<int32_t>(static_cast<uint32_t>(value)));
        });
        // Function 99 is the personal events': the window shows the first open one.
        proxy->RegisterFunctionWindow(Game::FunctionType::SevendaysUnit, [](uint64_t value) {
            OpenSevendaysWindow(SevenDayType::IndividualityOne,
                                static_cast<int32_t>(static_cast<uint32_t>(value)));
        });
    }
    // The main screen passes a plain number. 0 to 4 match the SevenDayType values, and anything
    // else, such as -1 or 5, opens the server's event, so no out-of-range kind reaches the window.
    MainUI::HomeLinks::Get().openSevenDays = [](int32_t kind) {
        OpenSevendaysWindow(kind >= 0 && kind <= 4 ? static_cast<SevenDayType>(kind) : SevenDayType::Server);
    };
}

void SevendaysAwardController::OnDestroy() {
    m_routes.Remove();
    if (m_hooked)
        if (Game::GameController* game = Game::GameController::Instance()) {
            game->charInfoFirstFrameHandler.Remove(this, &SevendaysAwardController::OnCharInfo);
            game->openServerTimeHandler.Remove(this, &SevendaysAwardController::OnOpenServerTime);
            game->globalModelsHandler.Remove(this, &SevendaysAwardController::OnGlobal);
        }
    if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
        proxy->DailyRefreshHandler.Remove(this, &SevendaysAwardController::OnDailyRefresh);
        proxy->RemoveFunctionWindow(Game::FunctionType::SevendaysGift);
        proxy->RemoveFunctionWindow(Game::FunctionType::SevendaysUnit);
    }
    // Just the claimed instance clears the link; a duplicate being destroyed would otherwise cut
    // the main screen off from the live one. The test reads instance, so it runs before
    // ReleaseSingleton.
    if (instance == this)
        MainUI::HomeLinks::Get().openSevenDays = nullptr;
    Engine::ReleaseSingleton(instance, this);
}

// Static, so the lambdas above need no controller pointer. With no UI manager or no view it
// quietly does nothing.
void SevendaysAwardController::OpenSevendaysWindow(SevenDayType kind, int32_t defaultDay) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* view = ui ? ui->Open<View::SevendaysAwardView>(View::SevendaysAwardView::PATH) : nullptr;
    if (!view)
        return;
    view->viewType = kind;
    // Day index 0 is a real choice, which is why the default argument that means "none" is -1.
    if (defaultDay >= 0)
        view->DefaultDaySelectedIndex(defaultDay);
}

// --- game core feeds

void SevendaysAwardController::OnCharInfo(const P::LOBBY2CLIENT_CharInfo& msg) {
    // The login bundle takes the model's InitSevendaysData, while later notices go through
    // SetSevendaysData in LOBBY2CLIENTSevenNtf_Handler.
    if (SevendaysAwardProxy* proxy = Proxy())
        proxy->InitSevendaysData(msg.sevenday());
}

void SevendaysAwardController::OnOpenServerTime(int64_t time) {
    if (SevendaysAwardProxy* proxy = Proxy())
        proxy->OpenServerTime(time);
}

void SevendaysAwardController::OnGlobal(const P::LOBBY2CLIENTGlobalNtf& msg) {
    // The null pointer tells an absent record from an empty one: absent leaves the held lists
    // alone, while a present record without elements replaces the held sales with an empty list.
    UpdateHalfSaleList(msg.has_halfbuy() ? &msg.halfbuy() : nullptr, msg.goodlist());
}

void SevendaysAwardController::OnDailyRefresh() {
    if (SevendaysAwardProxy* proxy = Proxy())
        proxy->DailyRefresh();
}

// Builds both lists in full and hands them over in a single call, so the model gets offers and
// sold numbers from the same notice. Without a half-price record it returns before reading
// goodsList, so the offers in that notice are ignored too.
void SevendaysAwardController::UpdateHalfSaleList(
    const P::HalfBuy* halfBuy, const google::protobuf::RepeatedPtrField<P::GoodsExchange>& goodsList) {
    SevendaysAwardProxy* proxy = Proxy();
    if (!proxy)
        return;
    if (!halfBuy) {
        MDebug::LogWarning("global notice without a half-price record; the held half-price lists stay");
        return;
    }
    std::vector<Model::HalfSale> sales;
    for (const P::HalfBuyElement& e : halfBuy->halfbuyele()) sales.push_back({e.index(), e.number()});
    std::vector<Model::HalfSaleElement> elements;
    for (const P::GoodsExchange& g : goodsList) {
        // Guards get(0) and cost(0) below, which need at least one entry. An offer takes just the
        // first good and the first price; further entries are not read.
        if (g.get_size() == 0 || g.cost_size() == 0) {
            MDebug::LogWarning("half-price offer " + std::to_string(g.index()) +
                               " without goods or price; skipped");
            continue;
        }
        Model::HalfSaleElement e;
        e.index = g.index();
        e.get = Game::GameResData(g.get(0));
        e.cost = Game::GameResData(g.cost(0));
        e.discount = g.discount();
        elements.push_back(e);
    }
    proxy->SetHalfSaleData(std::move(elements), std::move(sales));
}

// --- requests

bool SevendaysAwardController::GetReward(uint32_t rewardId, uint32_t index) {
    // Mind the crossed names: rewardId travels in the message's index field, and the index
    // argument in its choose field. The true returned says that the request was sent, not that the
    // reward was granted.
    P::CLIENT2LOBBYGetSevenRewardReq req;
    req.set_index(rewardId);
    req.set_choose(index);
    Game::GameController::SendProtocol(req);
    return true;
}

bool SevendaysAwardController::GetSevenDayRank() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_GetSevenDayRank_Req());
    return true;
}

bool SevendaysAwardController::HalfPriceBuy(uint32_t id) {
    // The id is the table row's sevendaysAwardId, as the half-price tab passes it, and not the
    // achieveId under which the offer is found.
    P::CLIENT2LOBBYSevenHalfBuyReq req;
    req.set_index(id);
    Game::GameController::SendProtocol(req);
    return true;
}

void SevendaysAwardController::CanBuySeven(uint32_t buyNum, uint32_t choice, uint32_t index) {
    // Despite its name this answers no question: it sends the purchase request, and the outcome
    // arrives in LOBBY2CLIENTBUYSevenOneInFour_Handler.
    P::CLIENT2LOBBYBUYSevenOneInFour req;
    req.set_buynum(buyNum);
    req.set_choice(choice);
    req.set_index(index);
    Game::GameController::SendProtocol(req);
}

// --- replies

bool SevendaysAwardController::LOBBY2CLIENTGetSevenRewardRet_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTGetSevenRewardRet>(n);
    // A message that can't be read, or a return code that FlyRetErr reports as an error, ends here
    // and leaves the model as it was. The handler returns true on these paths as well.
    if (!msg || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    if (SevendaysAwardProxy* proxy = Proxy())
        proxy->SetRewardData(0, msg->sources());
    return true;
}

bool SevendaysAwardController::LOBBY2CLIENTSevenNtf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTSevenNtf>(n);
    // This notice is pushed by the server and is handled without a return code check, unlike the
    // replies around it.
    if (!msg)
        return true;
    if (SevendaysAwardProxy* proxy = Proxy())
        proxy->SetSevendaysData(msg->seven());
    return true;
}

bool SevendaysAwardController::LOBBY2CLIENTSevenHalfBuyRet_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTSevenHalfBuyRet>(n);
    if (!msg || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    // The sold-out or bought state is not set here: the model gets the row index and the sources,
    // and the half-price tab redraws when the model fires halfBuyDataUpdate.
    if (SevendaysAwardProxy* proxy = Proxy())
        proxy->SetHaleBuyData(msg->ret(), msg->index(), msg->sources());
    return true;
}

bool SevendaysAwardController::LOBBY2CLIENT_GetSevenDayRank_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetSevenDayRank_Ret>(n);
    if (!msg || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    if (SevendaysAwardProxy* proxy = Proxy())
        proxy->SetSevenDaysRankData(msg->item());
    return true;
}

bool SevendaysAwardController::LOBBY2CLIENTBUYSevenOneInFour_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTBUYSevenOneInFour>(n);
    if (!msg || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    // A one-in-four purchase ends in the same SetRewardData call as a goal claim, so a change to
    // that call's handling affects both.
    if (SevendaysAwardProxy* proxy = Proxy())
        proxy->SetRewardData(0, msg->sources());
    return true;
}

}  // namespace Zel::SevendaysAward::Controller
