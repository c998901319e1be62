/*
 * Carries the city war's traffic between the server and the views. Start registers a handler for
 * each reply and hooks into battle reports and the function window; the SendMsg methods build the
 * requests. Handlers store results in CenterCityProxy first and then open or close views. Attack
 * and hold are tied together: when a reply says the city's state calls for the other action, Retry
 * sends that one for the remembered _cityID, once, with m_retried as the guard. The public senders
 * clear that guard, and so does a reply that asks for no switch.
 */
#include "crossserver/centercity/CenterCityController.h"

#include <algorithm>

#include "battle/BattleController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleStartInfo.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "crossserver/centercity/CenterCityDetailView.h"
#include "crossserver/centercity/CenterCityLists.h"
#include "crossserver/centercity/CenterCityProxy.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/ERefershType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "items/rewards/GetAwardController.h"
#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::CenterCity::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::CenterCityProxy;
namespace P = Zel::Protocol;

// One slot per thread: a controller created on one thread is not visible in another thread's slot,
// which starts as null.
thread_local CenterCityController* CenterCityController::instance = nullptr;

namespace {
CenterCityProxy* Proxy() {
    return CenterCityProxy::Instance();
}
UI::UIMgr* Ui() {
    return UI::UIMgr::Instance();
}
void FlyWord(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
}  // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. A new reply needs a line here to reach its handler.
const std::vector<CenterCityController::Route>& CenterCityController::Routes() {
    using C = CenterCityController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GET_CENTER_CITY_LIST_RET), &C::GetCenterCityList_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_CITY_MASTER_CHANGE_LIST_RET),
         &C::GetCityMasterChangeList_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ATTACK_CITY_RET), &C::AttackCity_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ATTACK_CITY_RESULT_RET), &C::AttackCityResult_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_HOLD_CITY_RET), &C::HoldCity_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_DROP_CITY_RET), &C::DropCity_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ADD_HOLD_TIME_RET), &C::AddHoldTime_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ENEMY_PLAYER_RET), &C::EnemyPlayer_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_DETECT_CITY_RET), &C::DetectCity_Ret_Handler},
    };
    return routes;
}

void CenterCityController::Awake() {
    Engine::ClaimSingleton(instance, this, "CenterCityController must be singleton");
}

void CenterCityController::Start() {
    m_routes.Register(this, Routes(), "CenterCityController");
    // Battle code reports the result through this link. The lambda looks the controller up when
    // called, so it holds no pointer to it.
    Battle::Controller::BattleReportLinks::Get().sendMsgAttackCityResult = [](bool won) {
        if (CenterCityController* c = Instance())
            c->SendMsg_AttackCityResult(won);
    };
    // Opening the function sends a request and shows nothing yet; the map opens in
    // GetCenterCityList_Ret_Handler when the list arrives.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::ServerCenterCity, [](uint64_t) {
            MDebug::LogWarning("跨服城池争夺");
            if (CenterCityController* c = Instance())
                c->SendMsg_GetCenterCityInfo();
        });
}

void CenterCityController::UnregisterProtocol() {
    m_routes.Remove();
}

void CenterCityController::OnDestroy() {
    onDestroy();
    // The link and the window entry are shared, so an object that does not hold the singleton slot
    // must not clear them for the one that does.
    if (instance == this) {
        Battle::Controller::BattleReportLinks::Get().sendMsgAttackCityResult = nullptr;
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->RemoveFunctionWindow(Game::FunctionType::ServerCenterCity);
    }
    Engine::ReleaseSingleton(instance, this);
}

// --- requests

void CenterCityController::SendMsg_GetCenterCityInfo() {
    Game::GameController::SendProtocol(P::Client2Lobby_GetCenterCityList_Req());
}

void CenterCityController::SendMsg_GetCityMasterChangeList(uint64_t maxId) {
    P::Client2Lobby_GetCityMasterChangeList_Req req;
    req.set_list_max_id(maxId);
    Game::GameController::SendProtocol(req);
}

// Remembers the city for Retry, since the replies are handled without a city id of their own. It
// leaves m_retried alone: resetting it here would let attack and hold bounce between each other
// without end.
void CenterCityController::SendAttack(uint32_t city) {
    _cityID = city;
    P::Client2Lobby_AttackCity_Req req;
    req.set_cityid(city);
    Game::GameController::SendProtocol(req);
}

void CenterCityController::SendHold(uint32_t city) {
    _cityID = city;
    P::Client2Lobby_HoldCity_Req req;
    req.set_cityid(city);
    Game::GameController::SendProtocol(req);
}

// A new request from outside gets its own single switch to hold; SendMsg_HoldCity does the same in
// the other direction.
void CenterCityController::SendMsg_AttackCity(uint32_t city) {
    m_retried = false;
    SendAttack(city);
}

void CenterCityController::SendMsg_HoldCity(uint32_t city) {
    m_retried = false;
    SendHold(city);
}

void CenterCityController::SendMsg_AttackCityResult(bool win) {
    P::Client2Lobby_AttackCityResult_Req req;
    req.set_iswin(win);
    Game::GameController::SendProtocol(req);
}

void CenterCityController::SendMsg_DropCity(uint32_t city) {
    P::Client2Lobby_DropCity_Req req;
    req.set_cityid(city);
    Game::GameController::SendProtocol(req);
}

void CenterCityController::SendMsg_AddHoldTime(uint32_t city, uint32_t step) {
    P::Client2Lobby_AddHoldTime_Req req;
    req.set_cityid(city);
    req.set_add_times(step);
    Game::GameController::SendProtocol(req);
}

// Searching stays blocked until EnemyPlayer_Ret_Handler unblocks it. An empty key asks for the
// whole list, and isAll keeps that fact for the reply.
void CenterCityController::SendMsg_GetEnemyPlayerList(const std::string& key) {
    View::CenterCityEnemyListView::canSearch = false;
    isAll = key.empty();
    P::Client2Lobby_EnemyPlayer_Req req;
    req.set_search_key(key);
    Game::GameController::SendProtocol(req);
}

// Past the end of the table the last price stays in force: with prices 10, 20, 50, a used count of
// 0 gives 10, 2 gives 50, and 7 also gives 50. An empty table gives 0.
uint32_t CenterCityController::DetectPrice(const std::vector<uint32_t>& prices, uint32_t used) {
    return prices.empty() ? 0 : prices[std::min<size_t>(used, prices.size() - 1)];
}

// True means that the confirm dialog was shown, not that the request went out; that happens when
// the player agrees. Without a price table it refuses, so that no detect is offered at a price of
// 0.
bool CenterCityController::SendMsg_DetectCity(uint32_t city) {
    const std::vector<uint32_t>& prices = Game::GameData::GetGameData().Investigationtimes;
    if (prices.empty()) {
        MDebug::LogError("city war: no detect price (investigationtimes), detect of city " +
                         std::to_string(city) + " refused");
        return false;
    }
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t used = game ? game->GetRefreshCount(Game::ERefershType::CenterCityDetect) : 0;
    const Game::GameResData cost(Game::EGameResType::ITEM, DetectItem, DetectPrice(prices, used));
    // The city is captured by value, because the dialog is answered after this method has
    // returned.
    UI::Alert::Confirm(Language::GetLanguageById(19380043), Language::GetLanguageById(14409913), cost,
                       [city] {
                           P::Client2Lobby_DetectCity_Req req;
                           req.set_city_id(city);
                           Game::GameController::SendProtocol(req);
                       });
    return true;
}

// Sends the opposite action once. Example: an attack on city 7 is answered with RetEmptyHoldIt, so
// m_retried becomes true and a hold of 7 goes out; if that is answered with RetHeldAttackIt, the
// guard is already set, so it is cleared and the player sees the code's text instead of a third
// request.
void CenterCityController::Retry(uint32_t ret, bool asHold) {
    if (m_retried) {
        m_retried = false;
        FlyWord(ret);
        return;
    }
    m_retried = true;
    if (asHold)
        SendHold(_cityID);
    else
        SendAttack(_cityID);
}

// --- handlers

bool CenterCityController::GetCenterCityList_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::Lobby2Client_GetCenterCityList_Ret>(
        n, [&](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    // Stored before the map opens, so a view that reads the proxy while opening finds the new
    // list.
    if (CenterCityProxy* proxy = Proxy())
        proxy->SetCenterCityInfo(msg->city_list());
    if (UI::UIMgr* ui = Ui())
        ui->Open(MapViewPath);
    return true;
}

bool CenterCityController::GetCityMasterChangeList_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::Lobby2Client_GetCityMasterChangeList_Ret>(
        n, [&](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    if (CenterCityProxy* proxy = Proxy())
        proxy->RefreshCenterCityBattleInfo(msg->change_list());
    if (UI::UIMgr* ui = Ui())
        ui->Open(LogViewPath);
    return true;
}

// Uses MessageOf rather than AcceptedMessageOf because one nonzero code is not a plain refusal
// here: RetEmptyHoldIt turns the attack into a hold.
bool CenterCityController::AttackCity_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_AttackCity_Ret>(n);
    if (!msg)
        return true;
    if (msg->ret() == RetEmptyHoldIt) {
        Retry(msg->ret(), true);
        return true;
    }
    // Any other answer ends the exchange, so the guard must not carry over into the next one.
    m_retried = false;
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return true;
    }
    const uint32_t mapId = Game::GameData::GetGameData().pkMapID;
    // A side missing from the reply goes in as null. A null result means that no battle can be set
    // up on this map, and it is logged.
    auto start = MapNew::MapNewUtil::InitBattleStartInfo(Game::EMapSubType::CenterCity, mapId,
                                                         msg->has_self() ? &msg->self() : nullptr,
                                                         msg->has_enemy() ? &msg->enemy() : nullptr);
    if (!start) {
        MDebug::LogError("city war: map " + std::to_string(mapId) + " cannot be fought");
        return true;
    }
    start->canSkipControlledByServer = false;
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->BattleStartInfo(start);
    return true;
}

bool CenterCityController::AttackCityResult_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_AttackCityResult_Ret>(n);
    if (!msg)
        return true;
    // Done before the code is looked at, so it also happens for refused results and for those that
    // lead to a hold.
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance)
        battle->SetRewardGameResDataList(nullptr, false, false, 255);
    if (msg->ret() == RetEmptyHoldIt) {
        Retry(msg->ret(), true);
        return true;
    }
    m_retried = false;
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return true;
    }
    // A reply without a city leaves the stored one unchanged; reading the absent field would give
    // a default city.
    if (CenterCityProxy* proxy = Proxy(); proxy && msg->has_city())
        proxy->RefreshCenterCityInfo(msg->city());
    const std::vector<Game::GameResData> rewards =
        UI::GameResUtil::ConvertGameResDataFromClientSource(&msg->sources());
    if (!rewards.empty())
        if (auto* awards = GetAward::Controller::GetAwardController::Instance())
            awards->SetAwardList(rewards);
    return true;
}

// Mirror of AttackCity_Ret_Handler: RetHeldAttackIt means someone holds the city, so the hold
// turns into an attack.
bool CenterCityController::HoldCity_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_HoldCity_Ret>(n);
    if (!msg)
        return true;
    if (msg->ret() == RetHeldAttackIt) {
        Retry(msg->ret(), false);
        return true;
    }
    m_retried = false;
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return true;
    }
    if (CenterCityProxy* proxy = Proxy(); proxy && msg->has_city())
        proxy->RefreshCenterCityInfo(msg->city());
    // A hold can also come from Retry after a battle, when the detail view need not be open.
    if (UI::UIMgr* ui = Ui(); ui && ui->IsOpening(DetailViewPath))
        CloseDetailView();
    return true;
}

bool CenterCityController::DropCity_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::Lobby2Client_DropCity_Ret>(n, [&](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    if (CenterCityProxy* proxy = Proxy())
        proxy->CleanMyCenterCity();
    CloseDetailView();
    return true;
}

// Does nothing when the detail view is not there, so DropCity_Ret_Handler can call it without
// asking first.
void CenterCityController::CloseDetailView() {
    UI::UIMgr* ui = Ui();
    if (!ui)
        return;
    // The screen shrinks away through its own close.
    if (auto* detail = ui->Get<View::CenterCityDetailView>(DetailViewPath))
        detail->ClickClose();
}

bool CenterCityController::AddHoldTime_Ret_Handler(Observers::INotification* n) {
    auto msg =
        Observers::AcceptedMessageOf<P::Lobby2Client_AddHoldTime_Ret>(n, [&](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    if (CenterCityProxy* proxy = Proxy())
        proxy->RefreshHoldTotleTime(msg->total_time());
    return true;
}

bool CenterCityController::EnemyPlayer_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_EnemyPlayer_Ret>(n);
    if (!msg)
        return true;
    // Comes before the checks of the code and the list, so a refused or empty search does not
    // leave searching blocked.
    View::CenterCityEnemyListView::canSearch = true;
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return true;
    }
    // An empty result shows a text and keeps the list the proxy already has.
    if (msg->enemy_list().empty()) {
        FlyWord(WordNoEnemies);
        return true;
    }
    // isAll was set by the latest request, and tells the proxy whether this is the whole list or a
    // search result.
    if (CenterCityProxy* proxy = Proxy())
        proxy->SetEnemyPlayerInfo(msg->enemy_list(), isAll);
    return true;
}

bool CenterCityController::DetectCity_Ret_Handler(Observers::INotification* n) {
    auto msg =
        Observers::AcceptedMessageOf<P::Lobby2Client_DetectCity_Ret>(n, [&](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    // The detected city is passed on to the subscribers and is not stored by this handler.
    if (CenterCityProxy* proxy = Proxy(); proxy && msg->has_city())
        proxy->ShowDetectCityHandler.Invoke(msg->city());
    return true;
}

}  // namespace Zel::CenterCity::Controller
