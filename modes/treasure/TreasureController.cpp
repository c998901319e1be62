/*
 * Carries treasure robbing between the screens, the model and the server. The Request methods
 * check what can be known locally and send a message; replies come back through the Routes table
 * to handlers that update TreasureProxy, open views or start a battle. The battle start reply sets
 * _treasureDebrisId and _treasureId, which the battle end and open box requests then use, so those
 * requests must follow it. InstallLinks hooks the feature into GameProxy and the battle code, and
 * OnDestroy removes the hooks. Quest messages come separately, through a receiver registered with
 * TaskController.
 */
#include "modes/treasure/TreasureController.h"

#include "battle/BattleController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleResultView.h"
#include "battle/BattleStartInfo.h"
#include "battle/MapData.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "engine/SceneObject.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/EMapSubType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/ResTipsType.h"
#include "guide/task/TaskController.h"
#include "guide/task/TaskData.h"
#include "guide/task/TaskInfo.h"
#include "items/model/ItemProxy.h"
#include "items/rewards/GetAwardController.h"
#include "items/tips/ResSystemTips.h"
#include "modes/treasure/CarttonOpenBoxView.h"
#include "modes/treasure/TreasureFiveWarResultView.h"
#include "modes/treasure/TreasureMainUiView.h"
#include "modes/treasure/TreasureProxy.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/social.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Treasure::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::TreasureProxy;
using Model::TreasureRewardInfo;
using Task::Model::ETaskShow;
using Task::Model::ETaskType;
using Task::Model::TaskData;
using Task::Model::TaskInfo;
namespace P = Zel::Protocol;

// Every thread has its own copy, so a controller claimed on one thread is not found from another.
thread_local TreasureController* TreasureController::instance = nullptr;

namespace {
TreasureProxy* Proxy() {
    return TreasureProxy::Instance();
}
void FlyWord(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
// Gives 0 when the proxy or the fragment's row is missing, so 0 in a request or link means that no
// treasure was found.
uint32_t TreasureIdOf(uint32_t debrisId) {
    const TreasureProxy* proxy = Proxy();
    auto row = proxy ? proxy->GetTreasureDataByDebrisId(debrisId) : nullptr;
    return row ? row->id : 0;
}
// A quest id without a config row counts as not being a treasure quest.
bool IsTreasureQuest(uint32_t questId) {
    auto row = TaskData::GetTaskData(questId);
    return row && row->show == static_cast<uint32_t>(ETaskShow::Treasure);
}
std::vector<TreasureRewardInfo> RewardInfos(const google::protobuf::RepeatedPtrField<P::RobPrize>& prizes) {
    std::vector<TreasureRewardInfo> list;
    for (const P::RobPrize& prize : prizes) list.emplace_back(prize);
    return list;
}
// The result is null when there is no UIMgr, so callers test it before filling the window.
View::TreasureFiveWarResultView* OpenFiveWarResult() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Open<View::TreasureFiveWarResultView>(TreasureController::FiveWarResultViewPath)
              : nullptr;
}
}  // namespace

// Ties a reply's command name to the member that handles it. The table is built on the first call
// and shared afterwards; a new reply needs a row here to reach its handler.
const std::vector<TreasureController::Route>& TreasureController::Routes() {
    using C = TreasureController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_ROBPLAYER_RET), &C::LOBBY2CLIENT_ROBPLAYER_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ROB_TREASURE_BATTLE_START_RET),
         &C::LOBBY2CLIENT_ROB_TREASURE_BATTLE_START_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ROB_TREASURE_BATTLE_END_RET),
         &C::LOBBY2CLIENT_ROB_TREASURE_BATTLE_END_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_TREASURE_COMBINE_RET),
         &C::LOBBY2CLIENT_TREASURE_COMBINE_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ROB_OPEN_BOX_RET), &C::LOBBY2CLIENT_ROB_OPEN_BOX_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_USE_ITEM_SPECAIL_RET),
         &C::LOBBY2CLIENT_USE_ITEM_SPECAIL_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ONEKEYROB_RET), &C::LOBBY2CLIENT_ONEKEYROB_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ONEKEYROBEND_RET), &C::LOBBY2CLIENT_ONEKEYROBEND_RET_Handler},
    };
    return routes;
}

void TreasureController::Awake() {
    Engine::ClaimSingleton(instance, this, "TreasureController must be singleton");
}

void TreasureController::Start() {
    m_routes.Register(this, Routes(), "TreasureController");
    InstallLinks();
    // The receiver slot for ETaskShow::Treasure is shared, so a second controller stops here
    // without taking it. Its m_receiving is then not turned on, which keeps its OnDestroy from
    // erasing the slot of the real one.
    if (instance != this)
        return;
    Task::Controller::TaskController::QuestReceiver receiver;
    // These callbacks capture nothing and ask for the controller when they run, so they hold no
    // pointer to an object that may be gone. Without a controller, progress and claimed answer
    // false.
    receiver.added = [](const P::ClientQuest& quest) {
        if (TreasureController* c = Instance())
            c->QuestAdded(quest);
    };
    receiver.progress = [](const P::ClientQuest& quest) {
        TreasureController* c = Instance();
        return c && c->QuestProgress(quest);
    };
    receiver.claimed = [](uint32_t id) {
        TreasureController* c = Instance();
        return c && c->QuestClaimed(id);
    };
    Task::Controller::TaskController::questReceivers[ETaskShow::Treasure] = std::move(receiver);
    m_receiving = true;
}

void TreasureController::OnDestroy() {
    m_routes.Remove();
    if (m_receiving)
        Task::Controller::TaskController::questReceivers.erase(ETaskShow::Treasure);
    m_receiving = false;
    // Only the claimed instance withdraws the links, as another one's destruction must not cut
    // them off. The test has to come before ReleaseSingleton, which gives up the claim it looks
    // at.
    if (instance == this)
        WithdrawLinks();
    Engine::ReleaseSingleton(instance, this);
}

void TreasureController::InstallLinks() {
    // Opening the function shows the main view and then selects the last treasure, if there is
    // one; otherwise the view stays as it opened. The numeric argument is ignored.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::Treasure, [](uint64_t) {
            UI::UIMgr* ui = UI::UIMgr::Instance();
            auto* view = ui ? ui->Open<View::TreasureMainUiView>(MainViewPath) : nullptr;
            const TreasureProxy* proxy = Proxy();
            if (view && proxy)
                if (auto last = proxy->GetLastTreasureData())
                    view->ClickTreasureBtnView(last);
        });
    // A fragment id of 0 stands for no rob and gives an empty result. A fragment that has no
    // treasure row still gives a target, with 0 as its treasure id.
    Battle::Controller::BattleReportLinks::Get().treasureTarget =
        []() -> std::optional<Battle::Controller::BattleReportLinks::TreasureTarget> {
        const TreasureController* c = Instance();
        if (!c || c->_treasureDebrisId == 0)
            return std::nullopt;
        return Battle::Controller::BattleReportLinks::TreasureTarget{c->_treasureDebrisId,
                                                                     TreasureIdOf(c->_treasureDebrisId)};
    };
    // Battle code knows two flags, which are translated here into the enums of the end request.
    // The count is fixed to One because the Five case is ended by the start reply's handler
    // without this link.
    Battle::Controller::BattleReportLinks::Get().requestTreasureBattleEnd = [](bool won, bool skipped) {
        if (TreasureController* c = Instance())
            c->RequestBattleEnd(eTreasureTimes::One, won ? eTreasureResult::win : eTreasureResult::lose,
                                skipped);
    };
    // The return value tells the result view whether the box screen took over the exit step. On
    // true the step has been moved into the view's action; on false it was not taken.
    Battle::View::BattleResultView::treasureBoxOpened = [](Engine::SceneObject* box,
                                                           std::function<void()> exitStep) {
        auto* view = box ? box->GetComponent<View::CarttonOpenBoxView>() : nullptr;
        if (!view)
            return false;
        view->action = std::move(exitStep);
        return true;
    };
}

void TreasureController::WithdrawLinks() {
    // Mirrors InstallLinks: a hook added there must be cleared here too, or it stays in place
    // after the controller is gone.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RemoveFunctionWindow(Game::FunctionType::Treasure);
    Battle::Controller::BattleReportLinks::Get().treasureTarget = nullptr;
    Battle::Controller::BattleReportLinks::Get().requestTreasureBattleEnd = nullptr;
    Battle::View::BattleResultView::treasureBoxOpened = nullptr;
}

// --- requests

void TreasureController::RequestGetRobList(uint32_t debrisId) {
    P::CLIENT2LOBBYRobPlayerReq req;
    req.set_itemid(debrisId);
    req.set_treasureid(TreasureIdOf(debrisId));
    Game::GameController::SendProtocol(req);
}

bool TreasureController::RequestBattleStart(uint32_t debrisId, uint64_t charId, eTreasureTimes opt) {
    // The mask goes up before the checks, and each refusal takes it down again. After a direct
    // send it stays up until the battle start reply hides it. The result is false for a refusal
    // and true when a request was sent or the protection question was asked.
    UI::Alert::ShowMaskView();
    TreasureProxy* proxy = Proxy();
    auto treasure = proxy ? proxy->GetTreasureDataByDebrisId(debrisId) : nullptr;
    if (!treasure) {
        // Only configured fragments are offered; anything else is refused rather than sent.
        MDebug::LogWarning("treasure: fragment " + std::to_string(debrisId) + " belongs to no treasure");
        UI::Alert::HideMaskView();
        return false;
    }
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t energy = game ? game->GetBaseRes(Game::EBaseResType::JingLi) : 0;
    // A missing GameProxy counts as 0 energy. With a cost of 2, an energy of 1 leads to the
    // purchase prompt, while exactly 2 goes through.
    if (energy < treasure->jingLi) {
        UI::Alert::ShowBuyEnergy(WordBuyEnergy);
        UI::Alert::HideMaskView();
        return false;
    }
    // Robbing ends the player's own protection, so the player is asked first, with the mask
    // lowered so that the question can be answered. True here means that the question was put, not
    // that a request has gone out.
    if (proxy->IsOpenAvoidTime()) {
        UI::Alert::HideMaskView();
        UI::Alert::ConfirmWithClose(
            "", Language::GetLanguageById(WordEndProtection),
            [debrisId, charId, opt] {
                // Model and controller are looked up again because the answer comes later, when
                // either may be gone. Protection is ended before the request is sent.
                if (TreasureProxy* p = Proxy())
                    p->EndAvoidHandler();
                if (TreasureController* c = Instance())
                    c->SendStartBattle(debrisId, charId, opt);
            },
            nullptr);
        return true;
    }
    SendStartBattle(debrisId, charId, opt);
    return true;
}

void TreasureController::SendStartBattle(uint32_t debrisId, uint64_t charId, eTreasureTimes opt) {
    // The list of players to rob is closed before the request leaves, for both the direct and the
    // confirmed way in.
    if (TreasureProxy* proxy = Proxy())
        proxy->ClosePlayerList();
    P::CLIENT2LOBBYRobTreasureBattleStartReq req;
    req.set_itemid(debrisId);
    req.set_treasureid(TreasureIdOf(debrisId));
    req.set_charid(charId);
    req.set_opt(static_cast<uint32_t>(opt));
    Game::GameController::SendProtocol(req);
}

void TreasureController::RequestBattleEnd(eTreasureTimes opt, eTreasureResult result, bool skip) {
    P::CLIENT2LOBBYRobTreasureBattleEndReq req;
    // The fragment comes from the last accepted start reply, so this must not be called before one
    // has arrived. The treasure id is worked out again from that fragment.
    req.set_itemid(_treasureDebrisId);
    req.set_treasureid(TreasureIdOf(_treasureDebrisId));
    req.set_opt(static_cast<uint32_t>(opt));
    req.set_isskip(skip ? 1 : 0);
    req.set_iswin(static_cast<uint32_t>(result));
    Game::GameController::SendProtocol(req);
}

bool TreasureController::RequestTreasureCombine(uint32_t treasureId, uint32_t count) {
    const TreasureProxy* proxy = Proxy();
    auto treasure = Model::TreasureData::GetTreasureDataById(treasureId);
    // A missing model or row, a count of 0, a treasure that cannot be combined and too large a
    // count all give the same message. If 3 can be made, a count of 3 passes and 4 is refused. The
    // null tests come first because the later ones use both pointers.
    if (!proxy || !treasure || count == 0 || !proxy->CanCombineByTreasureData(*treasure) ||
        proxy->MaxComposeTreasureCount(*treasure) < count) {
        FlyWord(WordCannotCombine);
        return false;
    }
    P::CLIENT2LOBBYTreasureCombineReq req;
    req.set_treasureindex(treasureId);
    req.set_num(count);
    Game::GameController::SendProtocol(req);
    return true;
}

void TreasureController::RequestOpenBox(uint32_t boxIndex) {
    TreasureProxy* proxy = Proxy();
    // While the proxy still holds box rewards, a tap is played from them and no message is sent.
    // Otherwise the server is asked for them.
    if (proxy && proxy->HasOpenBoxReward()) {
        proxy->PlayOpenBox(boxIndex);
        return;
    }
    // Stored before sending, because the reply's handler takes the box to open from here and not
    // from the message.
    _clickIndex = boxIndex;
    P::CLIENT2LOBBYRobOpenBoxReq req;
    req.set_treasureindex(_treasureId);
    Game::GameController::SendProtocol(req);
}

bool TreasureController::RequestUseItemSpecial(eFreeWar kind) {
    // Kinds other than advanced use the normal protection item.
    const uint32_t item = kind == eFreeWar::advanced ? ProtectItemAdvanced : ProtectItemNormal;
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    // A missing item model is treated as owning none. The player then gets the resource tip for
    // that item and nothing is sent.
    if (!items || items->GetItemCount(item) == 0) {
        ResSystemTips::ResSystemTips::ShowResTips(Game::EGameResType::ITEM, item, Game::ResTipsType::Normal,
                                                  std::nullopt);
        return false;
    }
    P::CLIENT2LOBBYUseItemSpecialReq req;
    req.set_choose(P::eUseItemRob);
    req.set_value(static_cast<uint32_t>(kind));
    Game::GameController::SendProtocol(req);
    return true;
}

bool TreasureController::RequestAutoTreasure(bool autoUseEnergy, bool /*autoBuy*/,
                                             const Model::TreasureData& treasure) {
    const TreasureProxy* proxy = Proxy();
    // A treasure that can already be combined needs no more fragments, so robbing for it is
    // refused with a message.
    if (proxy && proxy->CanCombineByTreasureData(treasure)) {
        FlyWord(WordAlreadyCombinable);
        return false;
    }
    P::CLIENT2LOBBY_OneKeyRob_Req req;
    req.set_treasureindex(treasure.id);
    req.set_autouseenergy(autoUseEnergy);
    Game::GameController::SendProtocol(req);
    return true;
}

bool TreasureController::RequestOneKeyEnd(uint32_t count) {
    P::CLIENT2LOBBY_OneKeyRobEnd_Req req;
    req.set_count(count);
    Game::GameController::SendProtocol(req);
    return true;
}

void TreasureController::RequestCommitQuestReq(const TaskInfo& task) {
    // A claim needs a finished quest that has not been taken yet. The config row is tested as well
    // because the id sent below is read from it.
    if (!task.isComplete || task.isGet || !task.data)
        return;
    P::CLIENT2LOBBY_CommitQuestReq req;
    req.set_questid(task.data->id);
    Game::GameController::SendProtocol(req);
}

// --- replies

bool TreasureController::LOBBY2CLIENT_ROBPLAYER_RET_Handler(Observers::INotification* n) {
    // The refusal code doubles as a language id, so it is shown directly as text. Without an
    // accepted message the player list stays as it was.
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENTRobPlayerRet>(n, [](auto ret) { FlyWord(ret); });
    if (msg)
        if (TreasureProxy* proxy = Proxy())
            proxy->SetHasDebrisPlayerList(msg->player());
    return true;
}

bool TreasureController::LOBBY2CLIENT_ROB_TREASURE_BATTLE_START_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENTRobTreasureBattleStartRet>(
        n, [](auto ret) { FlyWord(ret); });
    // Lowered before the message is tested, so a refused start frees the screen as well.
    UI::Alert::HideMaskView();
    if (!msg)
        return true;
    // Kept for the battle end request, the open box request and the battle report link. This has
    // to come before the Five branch, whose end request already reads the fragment id.
    _treasureDebrisId = msg->itemid();
    _treasureId = msg->treasureid();
    // Five robs are not fought on screen: the end request goes out at once as a win, and its reply
    // opens the result window.
    if (msg->opt() == static_cast<uint32_t>(eTreasureTimes::Five)) {
        RequestBattleEnd(eTreasureTimes::Five, eTreasureResult::win, false);
        return true;
    }
    if (msg->opt() != static_cast<uint32_t>(eTreasureTimes::One))
        return true;
    MDebug::Log("战斗开始");
    const TreasureProxy* proxy = Proxy();
    auto treasure = proxy ? proxy->GetTreasureDataByDebrisId(msg->itemid()) : nullptr;
    if (!treasure) {
        MDebug::LogWarning("treasure: the rob of fragment " + std::to_string(msg->itemid()) +
                           " has no treasure; no battle");
        return true;
    }
    // Players absent from the message are passed as null, not as empty default messages.
    auto start =
        MapNew::MapNewUtil::InitBattleStartInfo(Game::EMapSubType::Treasure, treasure->mapID,
                                                msg->has_battle_player() ? &msg->battle_player() : nullptr,
                                                msg->has_enemy_player() ? &msg->enemy_player() : nullptr);
    if (!start) {
        MDebug::LogError("treasure: map " + std::to_string(treasure->mapID) + " cannot be fought");
        return true;
    }
    // The map's recommended capacity becomes the enemy's shown strength. It must be set before the
    // start info is handed to GameController below.
    if (start->mapData)
        start->enemyFightingCapacity(start->mapData->recommendFightCapacity);
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->BattleStartInfo(start);
    return true;
}

bool TreasureController::LOBBY2CLIENT_ROB_TREASURE_BATTLE_END_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTRobTreasureBattleEndRet>(n);
    if (!msg)
        return true;
    if (msg->ret() != 0) {
        // A refused result brings no reward data, so the battle's close lock is released here to
        // let the player leave.
        if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance)
            battle->unlockCanClose();
        FlyWord(msg->ret());
        return true;
    }
    if (msg->opt() == static_cast<uint32_t>(eTreasureTimes::Five)) {
        // Shares the window with the one-key rob, but with confirm switched off, the all-got flag
        // false and no treasure name.
        if (auto* view = OpenFiveWarResult()) {
            view->SetConfirmEnable(false);
            view->InitRewardList(RewardInfos(msg->prize()), false, "");
        }
        return true;
    }
    if (msg->opt() != static_cast<uint32_t>(eTreasureTimes::One))
        return true;
    std::vector<Game::GameResData> rewards;
    // A single rob uses the first prize of the message. It goes through the proxy, whose converted
    // list is then copied into rewards; a loss or an empty prize field leaves the list empty.
    if (msg->iswin() == 1 && msg->prize_size() > 0) {
        if (TreasureProxy* proxy = Proxy()) {
            proxy->SetBattleWinRewardInfo(msg->prize(0));
            rewards = proxy->BattleWinRewardInfo().baseRewardList;
        }
    }
    // The battle is told of the outcome on a loss too, with an empty list. The list is a local
    // passed by address, so the pointer is good for the length of this call.
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance)
        battle->SetRewardGameResDataList(&rewards, msg->isskip() != 0, msg->iswin() != 0, 255);
    return true;
}

bool TreasureController::LOBBY2CLIENT_TREASURE_COMBINE_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTTreasureCombineRet>(n);
    if (!msg)
        return true;
    if (msg->ret() != 0) {
        UI::Alert::HideMaskView();
        FlyWord(msg->ret());
        return true;
    }
    auto treasure = Model::TreasureData::GetTreasureDataById(msg->treasureindex());
    // ShowCombineAward dereferences First without a test, so a treasure lacking it has to be
    // turned away here.
    if (!treasure || !treasure->First()) {
        MDebug::LogWarning("treasure: combined treasure " + std::to_string(msg->treasureindex()) +
                           " has no row in config/treasure");
        UI::Alert::HideMaskView();
        return true;
    }
    // The effect starts now, while the award follows from the coroutine after CombineAwardDelay.
    if (TreasureProxy* proxy = Proxy())
        proxy->ShowCombineEffct();
    StartCoroutine(ShowCombineAward(treasure, msg->num()), "ShowCombineAward");
    return true;
}

Engine::Task TreasureController::ShowCombineAward(std::shared_ptr<const Model::TreasureData> treasure,
                                                  uint32_t num) {
    // Leaves the combine effect time to play. The treasure is held by a shared pointer passed by
    // value, so the row outlives the wait.
    co_await Engine::WaitSeconds(CombineAwardDelay);
    // Works on a copy, so the config row keeps its own count. A row that gives 1 with num 3 awards
    // 3.
    Game::GameResData award = *treasure->First();
    award.count *= num;
    if (auto* awards = GetAward::Controller::GetAwardController::Instance())
        awards->SetAwardList(std::vector<Game::GameResData>{award});
    // Fetched after the wait, since the model may have gone in the meantime.
    TreasureProxy* proxy = Proxy();
    if (!proxy)
        co_return;
    proxy->HideCombineEffct();
    // Combining may have used up the last fragments. A treasure that is not marked open then
    // leaves the list, while an open one stays even with no fragments.
    if (!treasure->isOpen && !proxy->HasTreasureDebris(*treasure))
        proxy->RemoveTreasure(treasure);
}

bool TreasureController::LOBBY2CLIENT_ROB_OPEN_BOX_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTRobOpenBoxRet>(n);
    if (!msg)
        return true;
    if (msg->ret() != 0) {
        // The tapped box stays closed; the screen must stay usable.
        UI::Alert::HideMaskView();
        FlyWord(msg->ret());
        return true;
    }
    TreasureProxy* proxy = Proxy();
    if (!proxy)
        return true;
    // Stored before the box is played, so the rewards are in the model for PlayOpenBox and for
    // later taps in RequestOpenBox. A reply without sources leaves the stored ones as they are.
    if (msg->sources_size() > 0)
        proxy->SetOpenBoxReward(msg->sources());
    proxy->PlayOpenBox(_clickIndex);
    return true;
}

bool TreasureController::LOBBY2CLIENT_USE_ITEM_SPECAIL_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTUseItemSpecialRet>(n);
    // Success is silent here; a non-zero code is shown as text.
    if (msg && msg->ret() != 0)
        FlyWord(msg->ret());
    return true;
}

bool TreasureController::LOBBY2CLIENT_ONEKEYROB_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_OneKeyRob_Ret>(n, [](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    // Protection ends here after the server has accepted the rob, whereas RequestBattleStart ends
    // it on the player's confirmation, before sending.
    if (TreasureProxy* proxy = Proxy(); proxy && proxy->IsOpenAvoidTime())
        proxy->EndAvoidHandler();
    std::string name;
    // The name stays empty when the treasure has no row or no first item, and the result window
    // opens all the same.
    if (auto treasure = Model::TreasureData::GetTreasureDataById(msg->treasureindex());
        treasure && treasure->First())
        name = UI::GameResUtil::GetGameResColorName(*treasure->First());
    if (auto* view = OpenFiveWarResult()) {
        view->SetConfirmEnable(true);
        view->InitRewardList(RewardInfos(msg->prize()), msg->isallgot(), name);
    }
    return true;
}

bool TreasureController::LOBBY2CLIENT_ONEKEYROBEND_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_OneKeyRobEnd_Ret>(n);
    // Just a refusal is reported; an accepted end changes nothing on this side.
    if (msg && msg->ret() != 0)
        FlyWord(msg->ret());
    return true;
}

// --- treasure quests

void TreasureController::AddTaskInfoToList(std::shared_ptr<TaskInfo> task) {
    if (TreasureProxy* proxy = Proxy())
        proxy->AddTaskInfoToList(std::move(task));
}

bool TreasureController::LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(const P::ClientQuest& quest) {
    // A fresh entry is built from the message and passed to the model as an update. An id without
    // a config row gives false, as there is nothing to describe the quest.
    auto task = std::make_shared<TaskInfo>(quest.questid());
    if (!task->data)
        return false;
    task->isComplete = quest.complete() != 0;
    task->isGet = quest.isget() != 0;
    task->curCount = quest.targetvalue();
    task->isShow = quest.isshow() != 0;
    TreasureProxy* proxy = Proxy();
    if (proxy)
        proxy->UpdateRewardStatus(task);
    return true;
}

bool TreasureController::LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(uint32_t questId) {
    TreasureProxy* proxy = Proxy();
    if (!proxy)
        return false;
    for (const auto& task : proxy->TreasureRewardList())
        if (task && task->uiId == questId) {
            // The change is made on a copy, because the listed task is shared and others may hold
            // it. Returning right after the update also matters, since UpdateRewardStatus may
            // alter the list this loop walks.
            auto claimed = std::make_shared<TaskInfo>(*task);
            claimed->isGet = true;
            proxy->UpdateRewardStatus(claimed);
            return true;
        }
    return false;
}

void TreasureController::QuestAdded(const P::ClientQuest& quest) {
    // Quests of other features are dropped before a task is built, so they do not enter the
    // treasure reward list.
    if (!IsTreasureQuest(quest.questid()))
        return;
    auto task = std::make_shared<TaskInfo>(quest.questid());
    task->Fill(quest, true);
    AddTaskInfoToList(std::move(task));
}

bool TreasureController::QuestProgress(const P::ClientQuest& quest) {
    // Quests of other kinds are passed over, and the answer is true in both cases.
    if (IsTreasureQuest(quest.questid()))
        LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(quest);
    return true;
}

bool TreasureController::QuestClaimed(uint32_t questId) {
    // The task feature shows the refusal and the award of every claim.
    if (!IsTreasureQuest(questId))
        return true;
    auto row = TaskData::GetTaskData(questId);
    // A claimed achievement is taken off the list, while other treasure quests stay on it and are
    // marked as claimed.
    if (row && row->taskType == ETaskType::ETaskType_Achievement) {
        if (TreasureProxy* proxy = Proxy())
            proxy->RemoveRewardById(questId);
    } else {
        LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(questId);
    }
    return true;
}

}  // namespace Zel::Treasure::Controller
