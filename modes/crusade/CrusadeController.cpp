/*
 * Carries the crusade's traffic between the screens, the server and the battle. Requests go out
 * through GameController::SendProtocol, and the replies come back through the routes table to the
 * handlers, which write the outcome into CrusadeProxy and then inform the battle or the listeners.
 * Start connects the routes, the function window, the game events and two battle callbacks, and
 * OnDestroy takes them down again. A fight runs from StartCrusadeBattle through the battle-player
 * reply to GameController, and its outcome returns through DoCrusadeResult.
 */
#include "modes/crusade/CrusadeController.h"

#include <algorithm>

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
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "items/bag/BagNewProxy.h"
#include "modes/crusade/CrusadeProxy.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"

namespace Zel::Crusade::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::CrusadeProxy;
namespace P = Zel::Protocol;

// Being thread_local, the pointer is separate for each thread: code on a thread other than the one
// that claimed it reads null.
thread_local CrusadeController* CrusadeController::instance = nullptr;

namespace {
CrusadeProxy* Proxy() {
    return CrusadeProxy::Instance();
}
void FlyWord(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
std::string Word(uint32_t word) {
    return Language::GetLanguageById(word);
}
// The battle's reward list is left empty: the crusade screen shows the rewards itself.
void TellBattle(bool skipped, bool won) {
    // Does nothing when no battle proxy exists, so the handlers can call it without checking.
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance) {
        const std::vector<Game::GameResData> none;
        battle->SetRewardGameResDataList(&none, skipped, won, 255);
    }
}
}  // namespace

const std::vector<CrusadeController::Route>& CrusadeController::Routes() {
    using C = CrusadeController;
    // Built once, on the first call, and shared afterwards. A reply without an entry here never
    // reaches its handler through this table.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_RESET_EXPEDITION_RET),
         &C::LOBBY2CLIENT_ResetExpedition_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_EXPEDITIONRESULT_RET),
         &C::LOBBY2CLIENT_ExpeditionResult_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETEXPEDITIONROBOT_RET),
         &C::LOBBY2CLIENT_GetExpeditionRobot_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETEXPEDITIONBATTLEPLAYER_RET),
         &C::LOBBY2CLIENT_GetExpeditionBattlePlayer_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_EXPEDITIONRESULTSWEEP_RET),
         &C::LOBBY2CLIENT_ExpeditionResultSweep_Ret_Handler},
    };
    return routes;
}

bool CrusadeController::AutoCrusadeFight() {
    // The automatic-fight flag is kept in BattleScreenLinks, not in this controller, so the battle
    // screens and the crusade read and write the same value.
    return Battle::View::BattleScreenLinks::Get().AutoCrusadeFight();
}

void CrusadeController::AutoCrusadeFight(bool value) {
    Battle::View::BattleScreenLinks::Get().AutoCrusadeFight(value);
}

void CrusadeController::Awake() {
    Engine::ClaimSingleton(instance, this, "CrusadeController must be singleton");
}

void CrusadeController::Start() {
    m_routes.Register(this, Routes(), "CrusadeController");
    // The window's argument is ignored, and the UI manager is looked up when the window is opened
    // rather than captured here.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::Crusade, [](uint64_t) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->Open(CrusadeViewPath);
        });
    if (Game::GameController* gc = Game::GameController::Instance()) {
        gc->charInfoModelsHandler.Add(this, &CrusadeController::OnCharInfo);
        gc->newDayModelsHandler.Add(this, &CrusadeController::OnNewDay);
        gc->baseInfoModelsHandler.Add(this, &CrusadeController::OnBaseInfo);
        // Set only when the handlers were really added, so that OnDestroy removes nothing if Start
        // never ran or found no GameController.
        m_hooked = true;
    }
    // The battle names the level fought in its report: the visible current level.
    Battle::Controller::BattleReportLinks::Get().crusadeCurrLevelIndex = []() -> std::optional<uint32_t> {
        const CrusadeProxy* proxy = Proxy();
        if (!proxy)
            return std::nullopt;
        // An empty optional means there is no proxy, which keeps that case apart from a level
        // index of 0.
        return proxy->CurrLevelIndex();
    };
    Battle::Controller::BattleReportLinks::Get().doCrusadeResult = [](uint32_t level, bool won, bool sweep,
                                                                      uint32_t skipped) {
        // Goes through the static instance instead of capturing this, so a call made after the
        // singleton is released does nothing.
        if (CrusadeController* c = instance)
            c->DoCrusadeResult(level, won, sweep, skipped);
    };
}

void CrusadeController::OnDestroy() {
    m_routes.Remove();
    // Only the current singleton clears the shared battle links and the function window; another
    // instance being destroyed must not cut off the live one.
    if (instance == this) {
        Battle::Controller::BattleReportLinks::Get().crusadeCurrLevelIndex = nullptr;
        Battle::Controller::BattleReportLinks::Get().doCrusadeResult = nullptr;
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->RemoveFunctionWindow(Game::FunctionType::Crusade);
    }
    if (m_hooked)
        if (Game::GameController* gc = Game::GameController::Instance()) {
            gc->charInfoModelsHandler.Remove(this, &CrusadeController::OnCharInfo);
            gc->newDayModelsHandler.Remove(this, &CrusadeController::OnNewDay);
            gc->baseInfoModelsHandler.Remove(this, &CrusadeController::OnBaseInfo);
        }
    Engine::ReleaseSingleton(instance, this);
}

void CrusadeController::OnCharInfo(const P::LOBBY2CLIENT_CharInfo& info) {
    if (CrusadeProxy* proxy = Proxy())
        proxy->Init(info.crusadecurid(), info.crusademaxid());
}

void CrusadeController::OnNewDay(const P::LOBBY2CLIENT_NewDayUpdate_Ntf&) {
    if (CrusadeProxy* proxy = Proxy())
        proxy->SetCrusadeResetCount();
}

// A VIP rise arrives with the base values: the resets left follow the new VIP row at once.
void CrusadeController::OnBaseInfo(const P::LOBBY2CLIENT_CharBaseInfoUpdate&, uint32_t, uint32_t) {
    if (CrusadeProxy* proxy = Proxy())
        proxy->SetCrusadeResetCount();
}

// --- requests

void CrusadeController::DoGetRobotList() {
    // The request carries no fields. The robot reply stores the list and fires
    // refreshStagesDelegate, so callers wait for that and not for this call to return.
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_GetExpeditionRobot_Req());
}

// Returns true only when the battle request has been sent at once. False covers a missing
// formation, a full bag and the open confirm box, from which the request may still go out later.
bool CrusadeController::StartCrusadeBattle(bool autoCrusade) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        UI::SoundMgr::PlayUISound(Game::GameData::GetGameData().soundUIfightxuezhan, ui->gameObject());
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const std::vector<uint32_t>* formation = game ? game->GetFormation() : nullptr;
    if (!formation) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNoFormation, 1));
        return false;
    }
    if (BagNew::Model::BagNewProxy* bag = BagNew::Model::BagNewProxy::Instance()) {
        // Only 1 and 2 block the fight: 1 shows WordBagFullEquip and 2 shows WordBagFullItem.
        // Other values, or a missing bag proxy, let it go on.
        const uint32_t out = bag->OutNumEquip();
        if (out == 1 || out == 2) {
            FlyWord(out == 1 ? WordBagFullEquip : WordBagFullItem);
            return false;
        }
    }
    // A full team fights at once; fewer heroes ask first. The formation list always holds every seat, so
    // the filled ones are counted.
    const auto filled =
        std::count_if(formation->begin(), formation->end(), [](uint32_t id) { return id != 0; });
    // Six non-zero ids are needed to skip the question. A formation of {11, 12, 0, 13, 14, 15} has
    // six entries but counts 5, so the box opens.
    if (filled > 5) {
        AutoCrusadeFight(autoCrusade);
        StartCrusadeBattleReal();
        return true;
    }
    UI::Alert::Confirm(
        "", Word(WordFewHeroes), Word(WordConfirm), Word(WordCancel),
        [] {
            // The answer comes after this method has returned, so the controller is looked up
            // again instead of being captured.
            if (CrusadeController* c = Instance())
                c->StartCrusadeBattleReal();
        },
        nullptr);
    return false;
}

void CrusadeController::StartCrusadeBattleReal() {
    // The mask goes up before the request, covering the wait for the reply. If that reply cannot
    // start a battle, its handler hides the mask again.
    UI::Alert::ShowMaskView();
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_GetExpeditionBattlePlayer_Req());
}

void CrusadeController::DoCrusadeResult(uint32_t chapterID, bool isWin, bool isSweep, uint32_t isSkip) {
    P::CLIENT2LOBBY_ExpeditionResult req;
    req.set_chapterid(chapterID);
    req.set_bwin(isWin);
    req.set_isskip(isSkip);
    req.set_bsweep(isSweep);
    Game::GameController::SendProtocol(req);
}

bool CrusadeController::DoCrusadeAllResult() {
    CrusadeProxy* proxy = Proxy();
    // A highest level of 0 means none was cleared; nothing is sent and the proxy's sweep state
    // stays as it was.
    if (!proxy || proxy->CrusadeMaxLevel == 0) {
        MDebug::Log("crusade: no level was ever cleared; nothing to sweep");
        return false;
    }
    // The sweep state is set before sending, so it is in place when the reply handler calls
    // FightResult or ClearFail.
    proxy->OpenClear = true;
    proxy->StartClearLevel = proxy->CurrLevelIndex();
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_ExpeditionResultSweep_Req());
    return true;
}

void CrusadeController::DoResetCrusadeInfo() {
    // Nothing changes locally yet; the proxy is reset only when the reply is accepted, with the
    // refresh count it brings.
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_ResetExpedition_Req());
}

// --- handlers

bool CrusadeController::LOBBY2CLIENT_ResetExpedition_Ret_Handler(Observers::INotification* n) {
    // The callback shows the reply's ret as a word id. With no message to work on, the handler
    // leaves the proxy untouched.
    auto msg =
        Observers::AcceptedMessageOf<P::LOBBY2CLIENT_ResetExpedition_Ret>(n, [&](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    if (CrusadeProxy* proxy = Proxy())
        proxy->ResetCrusadeInfo(msg->refreshtimes());
    return true;
}

bool CrusadeController::LOBBY2CLIENT_ExpeditionResult_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ExpeditionResult_Ret>(n);
    if (!msg)
        return true;
    CrusadeProxy* proxy = Proxy();
    // A non-zero ret is also the id of the word to show. A failed sweep is ended in the proxy and
    // shows a flying word, while a failed single fight opens a box whose confirmation reloads the
    // game.
    if (msg->ret() != 0) {
        if (msg->bsweep()) {
            if (proxy)
                proxy->ClearFail();
            FlyWord(msg->ret());
        } else {
            UI::Alert::Confirm("", Word(msg->ret()), [] { Game::GameController::ReLoadGame(); });
        }
        return false;
    }
    if (proxy)
        proxy->FightResult(msg->bsweep(), msg->sources(), msg->iswin());
    TellBattle(msg->isskip() != 0, msg->iswin());
    return true;
}

bool CrusadeController::LOBBY2CLIENT_GetExpeditionRobot_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetExpeditionRobot_Ret>(n);
    if (!msg)
        return true;
    if (CrusadeProxy* proxy = Proxy())
        proxy->SetRobots(msg->robot());
    // Fired after the robots are stored, so that listeners redraw from the new list.
    refreshStagesDelegate.Invoke();
    return true;
}

bool CrusadeController::LOBBY2CLIENT_GetExpeditionBattlePlayer_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetExpeditionBattlePlayer_Ret>(n);
    if (!msg)
        return true;
    CrusadeProxy* proxy = Proxy();
    // The level is looked up by the id in the reply, not by the current level. Without a proxy the
    // result is null, which leads to the failure branch below.
    auto info = proxy ? proxy->GetCrusadeInfo(msg->chapterid()) : nullptr;
    std::shared_ptr<Battle::Model::BattleStartInfo> start;
    if (info && info->data)
        start = MapNew::MapNewUtil::InitBattleStartInfo(
            Game::EMapSubType::Expedition, info->data->mapID,
            msg->has_battle_player() ? &msg->battle_player() : nullptr,
            msg->has_enemy_player() ? &msg->enemy_player() : nullptr);
    // Reached with null when the level is unknown, has no data, or yields no start info. The mask
    // and the automatic fight are both switched off before the listeners are told.
    if (!start) {
        MDebug::LogWarning("crusade: a battle of level " + std::to_string(msg->chapterid()) +
                           ", which is not on the page or has no map; the automatic fight stops");
        UI::Alert::HideMaskView();
        AutoCrusadeFight(false);
        masksHiddenHandler.Invoke();
        return true;
    }
    // The flag is set before the start info is handed over, so GameController receives it
    // complete.
    start->canSkipControlledByServer = msg->isskip() != 0;
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->BattleStartInfo(start);
    return true;
}

bool CrusadeController::LOBBY2CLIENT_ExpeditionResultSweep_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ExpeditionResultSweep_Ret>(n);
    if (!msg)
        return true;
    CrusadeProxy* proxy = Proxy();
    // An empty list counts as a failure even when ret is 0. With ret 0 the player sees
    // WordNothingToSweep; with any other value, the word of that id.
    if (msg->ret() != 0 || msg->info().empty()) {
        if (proxy)
            proxy->ClearFail();
        FlyWord(msg->ret() != 0 ? msg->ret() : WordNothingToSweep);
        return true;
    }
    // Entries are applied one at a time in message order, each as a sweep result, so three entries
    // make three FightResult calls.
    for (const P::ExpeditionInfo& entry : msg->info()) {
        if (proxy)
            proxy->FightResult(true, entry.sources(), entry.win());
        TellBattle(false, entry.win());
    }
    if (proxy)
        if (Model::ISweepScreen* screen = proxy->SweepScreen()) {
            screen->isFinsh(true);
            screen->isClose(true);
            screen->StopClear();
        }
    return true;
}

}  // namespace Zel::Crusade::Controller
