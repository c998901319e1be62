/*
 * Carries the dragon search between the server, the model and the rest of the client. Requests go
 * out through GameController::SendProtocol, and the answers come back through the route table to
 * handlers that pass the records to SearchDragonGetGoldProxy. Start also hooks the mode into the
 * mode hub and the battle's outcome report, and OnDestroy takes those hooks away. Running out of
 * points leads into the purchase flow, where Offer asks the player and Confirm checks the limit
 * and the balance before sending.
 */
#include "modes/searchdragongetgold/SearchDragonGetGoldController.h"

#include "battle/BattleController.h"
#include "battle/BattleScreenLinks.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/RefreshData.h"
#include "game/VipData.h"
#include "items/tips/ResSystemTips.h"
#include "modes/searchdragongetgold/SearchDragonGetGoldProxy.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/widgets/RechargeTipsView.h"

namespace Zel::SearchDragonGetGold::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::SearchDragonGetGoldProxy;
namespace P = Zel::Protocol;

thread_local SearchDragonGetGoldController* SearchDragonGetGoldController::instance = nullptr;

namespace {
// Looked up at each use and may be null, so callers test it before touching the model.
SearchDragonGetGoldProxy* Proxy() {
    return SearchDragonGetGoldProxy::Instance();
}
void FlyWord(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
uint32_t BaseRes(Game::EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}
uint32_t Bought(Game::ERefershType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBuyTimes(type) : 0;
}
// The number already bought is the index into the price list, so after two purchases index 2 is
// read and the price can change with each one.
uint32_t Price(Game::ERefershType type) {
    return Game::RefreshData::GetrefreshValueArrByIndex(type, Bought(type));
}
Game::GameResData Diamonds(uint32_t count) {
    return Game::GameResData(Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::Diamond),
                             count);
}
}  // namespace

// The table is built once, on the first call. An answer reaches its handler only if its command is
// listed here.
const std::vector<SearchDragonGetGoldController::Route>& SearchDragonGetGoldController::Routes() {
    using C = SearchDragonGetGoldController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GETSEARCHTOMBINFO_NTF),
         &C::LOBBY2CLIENT_GetSearchTombInfo_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SEARCHTOMBGO_RET), &C::LOBBY2CLIENT_SearchTombGo_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SEARCHTOMBEVENTDONE_RET),
         &C::LOBBY2CLIENT_SearchTombEventDone_Ret_Handler},
    };
    return routes;
}

void SearchDragonGetGoldController::Awake() {
    Engine::ClaimSingleton(instance, this, "SearchDragonGetGoldController must be singleton");
}

// Hooks up the answers, the hub entry and the battle report. The callbacks fetch Instance() or the
// proxy when they run instead of holding a pointer, so they do nothing once the component is gone.
void SearchDragonGetGoldController::Start() {
    m_routes.Register(this, Routes(), "SearchDragonGetGoldController");
    // The mode hub's entry asks for the records; their notice opens the screen.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::XunLong, [](uint64_t) {
            if (SearchDragonGetGoldController* c = Instance())
                c->DoGetSearchInfo();
        });
    // The battle's outcome report names the chapter shown.
    Battle::Controller::BattleReportLinks::Get().searchDragonCurrSearchID = []() -> std::optional<uint32_t> {
        // No value means there is no model at all, which the caller can tell apart from a chapter
        // id of 0.
        const SearchDragonGetGoldProxy* proxy = Proxy();
        if (!proxy)
            return std::nullopt;
        return proxy->CurrSearchID();
    };
    Battle::Controller::BattleReportLinks::Get().doGetSearchEventDone = [](uint32_t search, uint32_t choose,
                                                                           bool won, bool boss) {
        if (SearchDragonGetGoldController* c = Instance())
            c->DoGetSearchEventDone(search, choose, won, boss);
    };
}

void SearchDragonGetGoldController::OnDestroy() {
    m_routes.Remove();
    // Only the instance that holds the claim clears the shared links, so destroying a rejected
    // duplicate does not cut off the live controller. The test has to come before ReleaseSingleton
    // gives up the claim.
    if (instance == this) {
        Battle::Controller::BattleReportLinks::Get().searchDragonCurrSearchID = nullptr;
        Battle::Controller::BattleReportLinks::Get().doGetSearchEventDone = nullptr;
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->RemoveFunctionWindow(Game::FunctionType::XunLong);
    }
    Engine::ReleaseSingleton(instance, this);
}

// --- requests

void SearchDragonGetGoldController::DoGetSearchInfo() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_GetSearchTombInfo_Req());
}

// The answer arrives in LOBBY2CLIENT_SearchTombGo_Ret_Handler, which either hands over the new
// record or ends the search.
void SearchDragonGetGoldController::DoGetSearchNextInfo(uint32_t chapterId) {
    P::CLIENT2LOBBY_SearchTombGo_Req req;
    req.set_tomb_id(chapterId);
    Game::GameController::SendProtocol(req);
}

// Reports the outcome of a chapter event; the battle report reaches it through the link set in
// Start. The model is not touched until the answer brings the chapter record.
void SearchDragonGetGoldController::DoGetSearchEventDone(uint32_t chapterId, uint32_t choose, bool isWin,
                                                         bool isBoss) {
    MDebug::LogWarning(std::string("Do 事件结束") + (isWin ? "True" : "False"));
    P::CLIENT2LOBBY_SearchTombEventDone_Req req;
    req.set_choose(choose);
    req.set_iswin(isWin);
    req.set_tomb_id(chapterId);
    req.set_isboss(isBoss);
    Game::GameController::SendProtocol(req);
}

// Asks before buying, showing the price as it stands when the dialog opens. The callback holds
// only the type and finds the controller again, since the dialog may outlive it; Confirm then
// works out limit and price anew.
void SearchDragonGetGoldController::Offer(Game::ERefershType type, uint32_t title) {
    UI::Alert::Confirm(Language::GetLanguageById(title), Language::GetLanguageById(WordBuyText),
                       Diamonds(Price(type)), [type] {
                           if (SearchDragonGetGoldController* c = Instance())
                               c->Confirm(type);
                       });
}

// Reached from a tap and also from the search answer that reports no move points left.
void SearchDragonGetGoldController::ClickBuyMove() {
    Offer(Game::ERefershType::TombMoveBuyedTimes, WordBuyMoveTitle);
}

void SearchDragonGetGoldController::ClickBuyFight() {
    Offer(Game::ERefershType::TombItemBuyedTimes, WordBuyFightTitle);
}

bool SearchDragonGetGoldController::ClickConfirmBuyMoveTime() {
    return Confirm(Game::ERefershType::TombMoveBuyedTimes);
}

bool SearchDragonGetGoldController::ClickConfirmBuyFightTime() {
    return Confirm(Game::ERefershType::TombItemBuyedTimes);
}

// Checks the VIP limit first and the diamonds second, and tells the player which one failed. True
// means that the request was sent, not that the purchase went through.
bool SearchDragonGetGoldController::Confirm(Game::ERefershType type) {
    const bool move = type == Game::ERefershType::TombMoveBuyedTimes;
    auto vip = Game::VipData::GetVipData(BaseRes(Game::EBaseResType::VipLevel));
    // A missing VIP row gives a limit of 0, which refuses the purchase. Any type other than the
    // move one is measured against the attack limit.
    const uint32_t limit = !vip ? 0 : move ? vip->xunlongMovePoint : vip->xunlongAtkPoint;
    const uint32_t bought = Bought(type);
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const bool showVip = game && game->ShowVip();
    // The limit is the number of purchases allowed: with a limit of 3, the third passes with 2
    // bought and a fourth is refused.
    if (bought >= limit) {
        // The limit holds in every edition; only where VIP is shown is the player sent to recharge.
        if (showVip)
            Tips::View::RechargeTipsView::Open(Language::GetLanguageById(WordVipLimit));
        else
            FlyWord(WordNoVip);
        return false;
    }
    const uint32_t price = Price(type);
    // Holding exactly the price is enough.
    if (BaseRes(Game::EBaseResType::Diamond) < price) {
        ResSystemTips::ResSystemTips::ShowResTips(Diamonds(price), Game::ResTipsType::Lack, std::nullopt);
        return false;
    }
    SendBuyStageTimesRequest(type);
    return true;
}

// Sends only the type, not the price shown. The cast relies on both enums using the same numbers.
void SearchDragonGetGoldController::SendBuyStageTimesRequest(Game::ERefershType type) {
    P::CLIENT2LOBBY_BuyPriceTimes_Req req;
    req.set_type(static_cast<P::eRefershType>(type));
    Game::GameController::SendProtocol(req);
}

// --- handlers

bool SearchDragonGetGoldController::LOBBY2CLIENT_GetSearchTombInfo_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetSearchTombInfo_Ntf>(n);
    if (!msg)
        return true;
    // A non-zero result doubles as the id of the text to show, and the model keeps its old state.
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return true;
    }
    if (SearchDragonGetGoldProxy* proxy = Proxy())
        proxy->Init(msg->max_tomb_id(), msg->self(), msg->tomb_imp(), msg->isnewday());
    return true;
}

bool SearchDragonGetGoldController::LOBBY2CLIENT_SearchTombGo_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_SearchTombGo_Ret>(n);
    SearchDragonGetGoldProxy* proxy = Proxy();
    if (!msg) {
        // A broken answer still ends the search, so the screen takes taps again.
        if (proxy)
            proxy->goEventFinsh(true);
        return true;
    }
    const uint32_t ret = msg->ret();
    // Success needs the chapter record as well; without it the search is ended just as for a
    // broken answer.
    if (ret == 0) {
        if (proxy && msg->has_tomb_imp())
            proxy->GoReturnInfo(msg->sources(), msg->tomb_imp());
        else if (proxy)
            proxy->goEventFinsh(true);
        return true;
    }
    // These two results are offers and not errors: the matching purchase dialog opens in place of
    // a flying text.
    if (ret == RetNoMovePoints)
        ClickBuyMove();
    else if (ret == RetNoFightPoints)
        ClickBuyFight();
    else
        FlyWord(ret);
    // Called for each refusal, including the two that open a dialog, so the search does not stay
    // pending while the player decides.
    if (proxy)
        proxy->goEventFinsh(true);
    return true;
}

bool SearchDragonGetGoldController::LOBBY2CLIENT_SearchTombEventDone_Ret_Handler(
    Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_SearchTombEventDone_Ret>(n);
    if (!msg)
        return true;
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return true;
    }
    // The model is updated from the chapter record, so an answer lacking it is logged and dropped
    // before anything changes.
    if (!msg->has_tomb_imp()) {
        MDebug::LogWarning("search dragon: an event answer without its chapter record");
        return true;
    }
    // The highest chapter id goes along with the record, so one call passes on both the finished
    // event and any progress it brought.
    if (SearchDragonGetGoldProxy* proxy = Proxy())
        proxy->DoneEventReturnInfo(msg->max_tomb_id(), msg->done_event(), msg->sources(), msg->tomb_imp(),
                                   msg->iswin(), msg->isboss());
    return true;
}

}  // namespace Zel::SearchDragonGetGold::Controller
