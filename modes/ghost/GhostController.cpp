/*
 * Carries the mode's traffic between the screens, the lobby server and GhostProxy. The Do methods
 * send requests; replies arrive through the route table at a handler, which unpacks them with
 * Accepted and stores the result in the proxy or, for a fight, starts the battle. Start also hooks
 * the mode into the function windows, the rank screen, the battle screens and the login and main
 * screen events, and OnDestroy takes these hooks out again.
 */
#include "modes/ghost/GhostController.h"

#include "battle/BattleController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleScreenLinks.h"
#include "battle/BattleStartInfo.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/VipData.h"
#include "home/mainui/HomeLinks.h"
#include "items/tips/ResSystemTips.h"
#include "modes/ghost/GhostOpponentData.h"
#include "modes/ghost/GhostRankView.h"
#include "modes/ghost/GhostView.h"
#include "modes/rank/RankController.h"
#include "protocol/proto/ghost.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/RechargeEntry.h"

namespace Zel::Ghost::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::GhostProxy;
namespace P = Zel::Protocol;

// Each thread has its own pointer, null until Awake claims it there, so callers on another thread
// do not see this controller.
thread_local GhostController* GhostController::instance = nullptr;

namespace {
GhostProxy* Proxy() {
    return GhostProxy::Instance();
}
UI::UIMgr* Ui() {
    return UI::UIMgr::Instance();
}
void FlyWord(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
// Unpacks the reply a notification carries. A refused reply's return code serves directly as the
// language id of the flying error text, so handlers need no error display of their own and just
// stop when the result is null.
template <class T>
std::shared_ptr<T> Accepted(Observers::INotification* n) {
    return Observers::AcceptedMessageOf<T>(n, [](uint32_t ret) { FlyWord(ret); });
}
}  // namespace

// Pairs each server command with its handler. The list is built once, on first use, and a new
// reply needs a line here as well as its handler, because Start registers exactly what is listed.
const std::vector<GhostController::Route>& GhostController::Routes() {
    using C = GhostController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_UPGRADEDIAGRAM_RET), &C::LOBBY2CLIENT_UpgradeDiagram_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_DIAGRAMACHIEVEACTIVATE_RET),
         &C::LOBBY2CLIENT_DiagramAchieveActivate_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ENTERGHOST_RET), &C::LOBBY2CLIENT_EnterGhost_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GENERALEXERCISE_RET), &C::LOBBY2CLIENT_GeneralExercise_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GENERALEXERCISERESULT_RET),
         &C::LOBBY2CLIENT_GeneralExerciseResult_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_REFRESHEXERCISEBOSS_RET),
         &C::LOBBY2CLIENT_RefreshExerciseBoss_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GHOSTACTIVE_NTF), &C::LOBBY2CLIENT_GhostActive_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETGLOBALSERVERRANK_RET),
         &C::LOBBY2CLIENT_GetGlobalServerRank_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_BATCHRESOLVE_RET), &C::LOBBY2CLIENT_BatchResolve_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_CANRESOLVELIST_RET), &C::LOBBY2CLIENT_CanResolveList_Ret_Handler},
    };
    return routes;
}

void GhostController::Awake() {
    Engine::ClaimSingleton(instance, this, "GhostController must be singleton");
}

void GhostController::Start() {
    m_routes.Register(this, Routes(), "GhostController");
    // Tells OnDestroy that the routes were registered; an object destroyed between Awake and Start
    // has none to remove.
    m_started = true;
    Battle::Controller::BattleReportLinks::Get().ghostDoAttackEnd = [](bool won) {
        // The callback looks up the instance when it is called instead of capturing this, so it
        // does nothing once the controller is gone.
        if (GhostController* c = instance)
            c->DoAttackEnd(won);
    };
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->RegisterFunctionWindow(Game::FunctionType::Ghost, [](uint64_t) {
            if (UI::UIMgr* ui = Ui())
                ui->Open(GHOST_VIEW);
        });
        // Screens elsewhere reach the bag through this registration, as the bag button of the
        // chart does with OpenFunctionWindow.
        game->RegisterFunctionWindow(Game::FunctionType::GhostBag, [](uint64_t) {
            if (UI::UIMgr* ui = Ui())
                ui->Open(GHOST_BAG_VIEW);
        });
        game->RegisterFunctionWindow(Game::FunctionType::GhostLottery, [](uint64_t) {
            if (UI::UIMgr* ui = Ui())
                ui->Open(GHOST_LOTTERY_VIEW);
        });
    }
    if (Game::GameController* gc = Game::GameController::Instance()) {
        gc->loginBundleRequestsHandler.Add(this, &GhostController::OnLoginBundle);
        // Set only if the game controller existed and the handler was added. The main screen event
        // below needs no such flag, as its owner is reached by reference.
        m_loginHooked = true;
    }
    MainUI::HomeLinks::Get().mainScreenStarted.Add(this, &GhostController::OnMainScreenStart);
    // The rank module receives the lists and calls back here with them; the view is opened first,
    // because it is the opened object that builds the items.
    Rank::Controller::RankController::InstallFeatureScreen(
        View::GhostRankView::RankType, [](const Rank::Controller::RankController::RankLists& lists, int32_t) {
            if (UI::UIMgr* ui = Ui())
                if (auto* view = ui->Open<View::GhostRankView>(View::GhostRankView::PrefabPath))
                    view->CreateItems(lists);
        });
    // After a battle of this map type the battle screen asks this callback, which answers false
    // when no controller is alive or the views could not be opened.
    Battle::View::BattleScreenLinks::InstallModeScreen(Game::EMapSubType::Ghost, [](bool) {
        GhostController* c = Instance();
        return c && c->OpenViewsAfterBattle();
    });
}

void GhostController::OnDestroy() {
    if (m_started)
        m_routes.Remove();
    // These links are shared slots that are not tied to an object, so only the controller that
    // holds the singleton may empty them. Otherwise a second instance would cut off the active one
    // when it is destroyed.
    if (instance == this) {
        Battle::Controller::BattleReportLinks::Get().ghostDoAttackEnd = nullptr;
        Battle::View::BattleScreenLinks::InstallModeScreen(Game::EMapSubType::Ghost, {});
        Rank::Controller::RankController::InstallFeatureScreen(View::GhostRankView::RankType, {});
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            for (Game::FunctionType f :
                 {Game::FunctionType::Ghost, Game::FunctionType::GhostBag, Game::FunctionType::GhostLottery})
                game->RemoveFunctionWindow(f);
    }
    // The event subscriptions carry this as their owner, so they are removed whether or not this
    // object is the singleton.
    MainUI::HomeLinks::Get().mainScreenStarted.Remove(this, &GhostController::OnMainScreenStart);
    if (m_loginHooked)
        if (Game::GameController* gc = Game::GameController::Instance())
            gc->loginBundleRequestsHandler.Remove(this, &GhostController::OnLoginBundle);
    // Comes last, because the test above compares against the instance pointer that is given up
    // here.
    Engine::ReleaseSingleton(instance, this);
}

// The highest activated achievement arrives with the player info at login, not with the enter
// reply, which brings only the opponent and the chapters. It is therefore copied into the proxy at
// this point.
void GhostController::OnLoginBundle() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (GhostProxy* proxy = Proxy(); proxy && game && game->playerInfo())
        proxy->SetMaxAchievement(game->playerInfo()->DiagramAchieveMaxId);
}

void GhostController::OnMainScreenStart() {
    // The model is filled without the player opening the mode.
    if (Game::GameProxy* game = Game::GameProxy::Instance();
        game && game->FunctionIsOpen(Game::FunctionType::Ghost, false))
        DoEnterGhost();
}

// Opens the mode's main view and then the battle view, so the player returns to where the fight
// began. False means that the UI manager or the main view was not available; the battle view's own
// result is not part of the answer.
bool GhostController::OpenViewsAfterBattle() {
    UI::UIMgr* ui = Ui();
    if (!ui)
        return false;
    auto* view = ui->Open<View::GhostView>(GHOST_VIEW);
    if (!view)
        return false;
    // Set on this path only; the function window registered in Start opens the same view without
    // touching the flag.
    view->whenExitLoadHome = true;
    ui->Open(GHOST_BATTLE_VIEW);
    return true;
}

// --- requests

void GhostController::DoEnterGhost() {
    // The reply supplies the current opponent and the chapter data in the proxy. The opponent is
    // needed before a fight can start.
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_EnterGhost_Req());
}

void GhostController::DoGlobalServerRank() {
    P::CLIENT2LOBBY_GetGlobalServerRank_Req req;
    req.set_type(static_cast<P::EServerRankType>(DiagramRankType));
    Game::GameController::SendProtocol(req);
}

// First step of a fight. With challenges left the request goes out, the exercise reply starts the
// battle, the battle's end calls DoAttackEnd, and the result reply brings the next opponent and
// the rewards. With none left the player is offered the next VIP level instead.
void GhostController::DoAttackStart() {
    GhostProxy* proxy = Proxy();
    if (!proxy)
        return;
    // The server is asked only while the proxy still counts a challenge; nothing is subtracted
    // here.
    if (proxy->GetChallengeTimes() != 0) {
        Game::GameController::SendProtocol(P::CLIENT2LOBBY_GeneralExercise_Req());
        return;
    }
    // An empty result means that no higher level is on offer, so a short notice replaces the
    // recharge prompt.
    auto next = proxy->GetNextVipData();
    if (!next) {
        FlyWord(WordNoHigherVip);
        return;
    }
    // The prompt names the whole allowance at the next level, not the gain: 5 fights from the VIP
    // row and 3 free ones show 8. The sum is made in 64 bits.
    const int64_t fights =
        static_cast<int64_t>(next->ghostAttack) + Game::GameData::GetGameData().ghostAttackFreeTimes;
    UI::Alert::Confirm("", Language::GetLanguageById(WordVipPrompt, next->vipLv, fights),
                       Language::GetLanguageById(WordVipConfirm), Language::GetLanguageById(WordVipCancel),
                       [] {
                           UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab,
                                                               UI::RechargeEntry::ECheck::WithTips);
                       },
                       {});
}

// Reports the outcome of the battle. It is reached through the link set in Start, and the reply is
// handled by the exercise result handler.
void GhostController::DoAttackEnd(bool isWin) {
    P::CLIENT2LOBBY_GeneralExerciseResult_Req req;
    req.set_iswin(isWin);
    Game::GameController::SendProtocol(req);
}

// Checks locally whether a new opponent can be paid for, then leaves the refresh to the request
// below. Nothing is deducted here.
void GhostController::DoRefreshBattleOpponent() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::GameData& data = Game::GameData::GetGameData();
    const uint32_t used = game ? game->GetRefreshCount(Game::ERefershType::GhostBattleRefreshTimes) : 0;
    const uint32_t diamonds = game && game->playerInfo() ? game->GetBaseRes(Game::EBaseResType::Diamond) : 0;
    // Only the first cost entry counts, and its count is compared with the diamonds held. An empty
    // list makes the price 0, which can never fail the test.
    const uint32_t price =
        data.ghostBattleRefreshCostList.empty() ? 0 : data.ghostBattleRefreshCostList[0].count;
    // Refreshes are free while used is below the free count. With 3 free ones the fourth is the
    // first to cost: used is then 3, and at a price of 20 a player with 19 diamonds gets the
    // shortage tip, while one with 20 goes on.
    if (used >= data.ghostBattleRefreshFreeCount && diamonds < price) {
        ResSystemTips::ResSystemTips::ShowResTips(Game::EGameResType::RES,
                                                  static_cast<uint32_t>(Game::EBaseResType::Diamond),
                                                  Game::ResTipsType::Lack, std::nullopt);
        return;
    }
    DoRefreshBattleOpponentRet();
}

// Sends the refresh with no check of its own; the test for free refreshes and diamonds sits in
// DoRefreshBattleOpponent.
void GhostController::DoRefreshBattleOpponentRet() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_RefreshExerciseBoss_Req());
}

void GhostController::DoUpgradeDiagram(uint32_t diagramId) {
    P::CLIENT2LOBBY_UpgradeDiagram_Req req;
    req.set_diagramid(diagramId);
    Game::GameController::SendProtocol(req);
}

void GhostController::DoDiagramAchieveActivate(uint32_t id) {
    P::CLIENT2LOBBY_DiagramAchieveActivate_Req req;
    req.set_id(id);
    Game::GameController::SendProtocol(req);
}

// First half of resolving: the reply lists what may be resolved, and DoBatchResolve later sends
// the chosen part.
void GhostController::DoGetCanResolveList() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_CanResolveList_Req());
}

void GhostController::DoBatchResolve(const Model::GhostProxy::SelectDic& list) {
    P::CLIENT2LOBBY_BatchResolve_Req req;
    // Only the keys of the selection are sent. An empty selection still sends a request, just
    // without ids.
    for (const auto& [id, item] : list) req.add_ghostlist(id);
    Game::GameController::SendProtocol(req);
}

// --- handlers

bool GhostController::LOBBY2CLIENT_UpgradeDiagram_Ret_Handler(Observers::INotification* n) {
    // A refused upgrade leaves the proxy as it was, since both updates below depend on an accepted
    // reply.
    auto msg = Accepted<P::LOBBY2CLIENT_UpgradeDiagram_Ret>(n);
    if (!msg)
        return true;
    if (GhostProxy* proxy = Proxy()) {
        // One reply carries two results: the state of the upgraded diagram and the highest
        // unlocked id, which the proxy uses for its chapters.
        proxy->SetDiaramActivationInfo(msg->diagram());
        proxy->SetChapterInfo(msg->unlockmaxid());
    }
    return true;
}

bool GhostController::LOBBY2CLIENT_DiagramAchieveActivate_Ret_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::LOBBY2CLIENT_DiagramAchieveActivate_Ret>(n);
    if (msg)
        if (GhostProxy* proxy = Proxy())
            proxy->SetMaxAchievement(msg->maxid());
    return true;
}

bool GhostController::LOBBY2CLIENT_EnterGhost_Ret_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::LOBBY2CLIENT_EnterGhost_Ret>(n);
    if (!msg)
        return true;
    if (GhostProxy* proxy = Proxy()) {
        // The opponent id is kept in the proxy because the later exercise reply is matched with
        // it, not with an id of its own.
        proxy->CurrentOpponentId(msg->id());
        proxy->SetDiagramChapterNum(msg->chapters());
    }
    return true;
}

// Turns the server's permission to fight into a battle: opponent id from the proxy, map from the
// opponent's config row, own side from the reply. If the row or the start info is missing, it logs
// the id concerned and starts nothing.
bool GhostController::LOBBY2CLIENT_GeneralExercise_Ret_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::LOBBY2CLIENT_GeneralExercise_Ret>(n);
    if (!msg)
        return true;
    const GhostProxy* proxy = Proxy();
    // The id must have been stored by an earlier enter, refresh or result reply. Without a proxy
    // it is 0, and the row lookup below decides what happens.
    const uint32_t opponent = proxy ? proxy->CurrentOpponentId() : 0;
    auto row = Model::GhostOpponentData::GetGhostOpponentData(opponent);
    if (!row) {
        MDebug::LogError("ghost: the fight against opponent " + std::to_string(opponent) +
                         ", which has no row of config/ghost_opponent");
        return true;
    }
    // The reply's own side is optional, so a null pointer is passed when it is absent instead of
    // the empty default message that self() would return.
    auto start = MapNew::MapNewUtil::InitBattleStartInfo(Game::EMapSubType::Ghost, row->mapId,
                                                         msg->has_self() ? &msg->self() : nullptr, nullptr);
    if (!start) {
        MDebug::LogError("ghost: map " + std::to_string(row->mapId) + " cannot be fought");
        return true;
    }
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->BattleStartInfo(start);
    return true;
}

bool GhostController::LOBBY2CLIENT_GeneralExerciseResult_Ret_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::LOBBY2CLIENT_GeneralExerciseResult_Ret>(n);
    if (!msg)
        return true;
    // The result already names the opponent of the next fight, so another attack can start without
    // entering the mode again.
    if (GhostProxy* proxy = Proxy())
        proxy->CurrentOpponentId(msg->id());
    // Rewards are handed over only while a battle proxy exists; the opponent above is updated
    // either way.
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance) {
        const std::vector<Game::GameResData> rewards = UI::GameResUtil::ParseGameResDataList(&msg->sources());
        battle->SetRewardGameResDataList(&rewards);
    }
    return true;
}

// Replaces the current opponent, so the next exercise reply is fought against the new one.
bool GhostController::LOBBY2CLIENT_RefreshExerciseBoss_Ret_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::LOBBY2CLIENT_RefreshExerciseBoss_Ret>(n);
    if (msg)
        if (GhostProxy* proxy = Proxy())
            proxy->CurrentOpponentId(msg->id());
    return true;
}

// Arrives as a notification rather than as the answer to a request of this class, so the proxy
// must be able to take it at any moment.
bool GhostController::LOBBY2CLIENT_GhostActive_Ntf_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::LOBBY2CLIENT_GhostActive_Ntf>(n);
    if (msg)
        if (GhostProxy* proxy = Proxy())
            proxy->SetActiveGhostMap(msg->ghost());
    return true;
}

bool GhostController::LOBBY2CLIENT_GetGlobalServerRank_Ret_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::LOBBY2CLIENT_GetGlobalServerRank_Ret>(n);
    // The whole message is passed on instead of single fields, which leaves reading the ranking to
    // the proxy.
    if (msg)
        if (GhostProxy* proxy = Proxy())
            proxy->SetRankData(*msg);
    return true;
}

bool GhostController::LOBBY2CLIENT_BatchResolve_Ret_Handler(Observers::INotification* n) {
    // The result is dropped on purpose: the call matters for the error text it flies on a refused
    // reply, and an accepted one has nothing to store here.
    Accepted<P::LOBBY2CLIENT_BatchResolve_Ret>(n);
    return true;
}

bool GhostController::LOBBY2CLIENT_CanResolveList_Ret_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::LOBBY2CLIENT_CanResolveList_Ret>(n);
    if (!msg)
        return true;
    // An empty list is answered with a notice and is not stored, so the proxy keeps the list it
    // had and is not told of a change.
    if (msg->ghostlist().empty()) {
        FlyWord(WordNothingToResolve);
        return true;
    }
    if (GhostProxy* proxy = Proxy())
        proxy->SetCanResolveList(msg->ghostlist());
    return true;
}

}  // namespace Zel::Ghost::Controller
