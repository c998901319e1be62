/*
 * Links the server's recharge messages to RechargeShopProxy and sends the player's purchase
 * requests. Start registers three reply routes, the function windows and five handlers on the game
 * controller; OnDestroy takes them all back. Notices and purchase replies write goods into the
 * proxy, while the other two replies only open a window or show an error. Requests return at once,
 * and their results come back later through the reply handlers.
 */
#include "economy/recharge/RechargeShopController.h"

#include "economy/recharge/ChargeRewardView.h"
#include "economy/recharge/RechargeShopProxy.h"
#include "economy/recharge/RechargeShopView.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Format.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "platform/SdkBase.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/RechargeEntry.h"

namespace Zel::Recharge::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::RechargeShopProxy;
namespace P = Zel::Protocol;

// One instance per thread, because of thread_local: set in Awake, cleared in OnDestroy, and null
// on a thread where no controller has claimed it.
thread_local RechargeShopController* RechargeShopController::instance = nullptr;

namespace {
// Logs a missing proxy in one place; callers still test for null and then drop the message's data.
RechargeShopProxy* Shop() {
    RechargeShopProxy* proxy = RechargeShopProxy::Instance();
    if (!proxy)
        MDebug::LogError("recharge shop message without the recharge shop model");
    return proxy;
}
}  // namespace

const std::vector<RechargeShopController::Route>& RechargeShopController::Routes() {
    using C = RechargeShopController;
    // Built on the first call and kept for the whole run, so the returned reference stays valid. A
    // new reply needs a row here, or its handler is not registered.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_SHOP_BUY_GOODS_RET), &C::LOBBY2CLIENT_ShopBuyGoods_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_FIRSTCHARGECHOOSE_RET),
         &C::LOBBY2CLIENT_FirstChargeChoose_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_WATCH_AD_RET), &C::LOBBY2CLIENT_WatchAd_Ret_Handler},
    };
    return routes;
}

void RechargeShopController::Awake() {
    Engine::ClaimSingleton(instance, this, "RechargeShopController must be singleton");
}

void RechargeShopController::Start() {
    m_routes.Register(this, Routes(), "RechargeShopController");
    View::RechargeShopView::RegisterFunctionWindows();
    if (Game::GameController* game = Game::GameController::Instance()) {
        game->charInfoModelsHandler.Add(this, &RechargeShopController::OnCharInfo);
        game->prizeInfoModelsHandler.Add(this, &RechargeShopController::OnPrizeInfo);
        game->newDayModelsHandler.Add(this, &RechargeShopController::OnNewDay);
        game->rechargeModelsHandler.Add(this, &RechargeShopController::OnRecharge);
        game->globalModelsHandler.Add(this, &RechargeShopController::OnGlobal);
        // Remembers that the handlers were added, so OnDestroy does not try to remove them when
        // Start found no game controller. The routes and windows above work either way.
        m_hooked = true;
    } else {
        MDebug::LogWarning("RechargeShopController: no game controller; recharge goods are not filled");
    }
}

void RechargeShopController::OnDestroy() {
    m_routes.Remove();
    View::RechargeShopView::RemoveFunctionWindows();
    // The game controller is fetched again and not kept from Start, as it may already be gone at
    // teardown. Each Add in Start needs its Remove here, or the controller would keep a handler on
    // a destroyed object.
    if (m_hooked)
        if (Game::GameController* game = Game::GameController::Instance()) {
            game->charInfoModelsHandler.Remove(this, &RechargeShopController::OnCharInfo);
            game->prizeInfoModelsHandler.Remove(this, &RechargeShopController::OnPrizeInfo);
            game->newDayModelsHandler.Remove(this, &RechargeShopController::OnNewDay);
            game->rechargeModelsHandler.Remove(this, &RechargeShopController::OnRecharge);
            game->globalModelsHandler.Remove(this, &RechargeShopController::OnGlobal);
        }
    // Released last, after the routes and handlers that lead to this object are gone.
    Engine::ReleaseSingleton(instance, this);
}

// --- the game core's notices

void RechargeShopController::OnCharInfo(const P::LOBBY2CLIENT_CharInfo& msg) {
    // The character info is the one source that passes true; the prize, new-day and purchase
    // messages all pass false.
    if (RechargeShopProxy* shop = Shop())
        shop->AddRechargeShopGoodsInfos(msg.chargeshop(), true);
}

void RechargeShopController::OnPrizeInfo(const P::LOBBY2CLIENT_PrizeInfoNtf& msg) {
    // A prize notice need not carry shop rows; without them the proxy is left untouched.
    if (msg.chargeshop_size() == 0)
        return;
    if (RechargeShopProxy* shop = Shop())
        shop->AddRechargeShopGoodsInfos(msg.chargeshop(), false);
}

void RechargeShopController::OnNewDay(const P::LOBBY2CLIENT_NewDayUpdate_Ntf& msg) {
    if (RechargeShopProxy* shop = Shop()) {
        // The new rows go in before the refresh, so DailyRefresh works on the new day's data. It
        // runs even if the message brought no rows.
        shop->AddRechargeShopGoodsInfos(msg.chargeshop(), false);
        shop->DailyRefresh();
    }
}

void RechargeShopController::OnRecharge(const P::LOBBY2CLIENT_Recharge_Ntf& msg) {
    if (RechargeShopProxy* shop = Shop())
        shop->UpdateRechargeShopGoodsInfo(msg.chargeshop());
}

void RechargeShopController::OnGlobal(const P::LOBBY2CLIENTGlobalNtf& msg) {
    // A notice without goods still recomputes the activity flag: an offer may have ended since the last.
    if (RechargeShopProxy* shop = Shop())
        shop->SetRechargeConf(msg.shop());
}

// --- requests

void RechargeShopController::BuyRechargeShopGoods(uint32_t shopId, uint32_t count) {
    // Nothing is changed locally: the count and price checks belong to the caller, and goods and
    // rewards are updated only by the purchase reply.
    P::CLIENT2LOBBY_ShopBuyGoods_Req req;
    req.set_shopid(shopId);
    req.set_number(count);
    Game::GameController::SendProtocol(req);
}

// Sends the choice, and does not report whether it is allowed. It does nothing unless the
// FirstChargeTimes count is still 0, or when there is no game proxy to ask.
void RechargeShopController::CanSelectCamp(uint32_t index) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || game->GetRefreshCount(Game::ERefershType::FirstChargeTimes) != 0)
        return;
    P::CLIENT2LOBBYFirstChargeChooseReq req;
    req.set_choose(index);
    Game::GameController::SendProtocol(req);
}

// --- replies

bool RechargeShopController::LOBBY2CLIENT_ShopBuyGoods_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ShopBuyGoods_Ret>(n);
    RechargeShopProxy* shop = Shop();
    if (!msg || !shop)
        return true;
    std::vector<Game::GameResData> rewards;
    for (const P::ClientSource& source : msg->source()) rewards.emplace_back(source);
    // The result and its rewards are recorded first, whatever ret says, and the changed rows are
    // merged next. The merge has to come before the loop below, which reads the goods back from
    // the proxy by shop id.
    shop->AddRechargeShopInfo(Model::ReChargeShopInfo(msg->ret(), msg->shopid()), rewards);
    shop->AddRechargeShopGoodsInfos(msg->chargeshop(), false);
    Platform::SdkBase* sdk = Platform::SdkBase::Instance();
    for (const P::ClientChargeShop& row : msg->chargeshop()) {
        RechargeShopProxy::Goods goods = shop->GetRechargeShopGoodsInfo(row.shopid());
        // The report needs a configured price and a first entry; calling front() on an empty list
        // would be undefined behaviour.
        if (!goods || !goods->HasConf() || goods->goods.empty())
            continue;
        const uint32_t sub = goods->basePrice.subId;
        // Kind 1 is a price in diamonds and kind 2 one in the Recharge resource; goods priced in
        // anything else keep 0 and are not reported. A diamond good with price 60 whose first
        // entry has subId 1203 ends in Type=1|Amount=60|ItemId=1203.
        int kind = 0;
        if (sub == static_cast<uint32_t>(Game::EBaseResType::Diamond))
            kind = 1;
        else if (sub == static_cast<uint32_t>(Game::EBaseResType::Recharge))
            kind = 2;
        if (kind == 0 || !sdk)
            continue;
        sdk->TraditionalCallSdk(Platform::SdkBase::DefaultModule, "ReportQuilloPlayEvent",
                                Zel::Format("EventId=EVENT_NAME_PURCHASE_ITEM|Type={0}|Amount={1}|ItemId={2}",
                                            kind, goods->price, goods->goods.front().subId));
    }
    return true;
}

bool RechargeShopController::LOBBY2CLIENT_FirstChargeChoose_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_FirstChargeChoose_Ret>(n);
    if (!msg)
        return false;
    // A nonzero ret doubles as the language id of its error text, so it is shown directly.
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::None);
    return true;
}

bool RechargeShopController::LOBBY2CLIENT_WatchAd_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_WatchAd_Ret>(n);
    if (!msg)
        return false;
    // On an error the pop-up is not opened, and the rewards in the message are not read.
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    std::vector<Game::GameResData> rewards;
    for (const P::ClientSource& source : msg->sources()) rewards.emplace_back(source);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // The view has to be open before SetInfo can fill it. This handler gives the rewards to the
    // pop-up alone and stores them nowhere, so a failed opening costs only the display and is
    // logged as a warning.
    auto* view = ui ? ui->Open<View::ChargeRewardView>(View::ChargeRewardView::PATH) : nullptr;
    if (!view) {
        MDebug::LogWarning("the advert's reward came but its pop-up did not open");
        return true;
    }
    view->SetInfo(rewards, WordAdRewardTitle);
    return true;
}

}  // namespace Zel::Recharge::Controller
