/*
 * Sends the country war's requests, takes the replies and writes what they hold into
 * ServerWarProxy. Each ServerWar request registers an observer for its reply just before sending,
 * and the reply handler removes it first thing. An attack is a chain: attack request, reply,
 * battle, result request, result reply with the rewards. Quest news, battle ends and the way back
 * from a battle arrive through hooks that Start installs in other modules and OnDestroy takes out.
 * Between request and reply the controller keeps the chosen country, the battle kind and the
 * attack flag, and it remembers when each rank list arrived.
 */
#include "crossserver/serverwar/ServerWarController.h"

#include <memory>
#include <vector>

#include "battle/BattleController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleScreenLinks.h"
#include "battle/BattleStartInfo.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "crossserver/serverwar/ServerWarProxy.h"
#include "crossserver/serverwar/ServerWarUtil.h"
#include "crossserver/serverwar/ServerWarView.h"
#include "engine/Time.h"
#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/hub/NotifyCallback.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "framework/net/ProtocolProxy.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/GameResData.h"
#include "game/PlayerInfo.h"
#include "game/RefreshData.h"
#include "game/ResTipsType.h"
#include "game/VipData.h"
#include "guide/task/ETaskType.h"
#include "guide/task/TaskController.h"
#include "guide/task/TaskData.h"
#include "guide/task/TaskInfo.h"
#include "items/model/ItemProxy.h"
#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/alert/ServerWarLoadingView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::ServerWar::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Hero::Model::ECountry;
using Model::ServerWarProxy;
namespace P = Zel::Protocol;

// One pointer per thread: it stays null on a thread where no controller has awoken, so code
// running there finds no controller.
thread_local ServerWarController* ServerWarController::instance = nullptr;

namespace {
// May be null, so callers test it before they write; a reply that arrives without a proxy is
// dropped.
ServerWarProxy* Proxy() {
    return ServerWarProxy::Instance();
}
void FlyWord(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
// Without an item proxy the player counts as owning nothing, so a paid action ends in the lack tip
// instead of a request.
uint32_t OwnedCostItems() {
    const auto* items = Item::Model::ItemProxy::Instance();
    return items ? items->GetItemCount(ServerWarController::CostItem) : 0;
}
void LackCostItem() {
    UI::UIUtil::ShowResTips(Game::GameResData(Game::EGameResType::ITEM, ServerWarController::CostItem, 0),
                            Game::ResTipsType::Lack);
}
// Without a game proxy the row of VIP level 0 is looked up. The result can be null, and the caller
// then has to choose its own default.
std::shared_ptr<const Game::VipData> MyVipRow() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return Game::VipData::GetVipData(game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0);
}
// The reward quest of a war quest record: its row, completed, claimed, progress and shown as the server says.
std::shared_ptr<Task::Model::TaskInfo> WarTask(const P::ClientQuest& quest) {
    // The task is built from the quest id alone; the server's numeric flags become bools, so any
    // non-zero value counts as true.
    auto task = std::make_shared<Task::Model::TaskInfo>(quest.questid());
    task->isComplete = quest.complete() != 0;
    task->isGet = quest.isget() != 0;
    task->curCount = quest.targetvalue();
    task->isShow = quest.isshow() != 0;
    return task;
}
}  // namespace

// The claim is made in Awake, ahead of the hooks in Start, whose callbacks look the controller up
// when they run.
void ServerWarController::Awake() {
    Engine::ClaimSingleton(instance, this, "ServerWarController must be singleton");
}

// Each group of hooks is recorded in a flag, because the net or game proxy may be absent here;
// OnDestroy undoes just what the flags say was installed.
void ServerWarController::Start() {
    if (Net::ProtocolProxy* net = Net::ProtocolProxy::Instance()) {
        net->reConnectedComplete.Add(this, &ServerWarController::TcpReConnectedComplete);
        m_reconnectHooked = true;
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->RegisterFunctionWindow(Game::FunctionType::ServerWar, [](uint64_t) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->Open(ServerWarViewPath);
        });
        m_window = true;
    }
    // The lookup creates the war's entry if there is none, and OnDestroy erases the whole entry.
    // The callbacks below fetch the controller at call time instead of capturing this, so a call
    // after its end does nothing or returns false.
    auto& quests = Task::Controller::TaskController::questReceivers[Task::Model::ETaskShow::ServerWar];
    quests.rewardList = [](const Task::Controller::TaskController::Quests& list) {
        if (ServerWarController* c = Instance())
            c->SetJifenRewardList(list);
    };
    quests.progress = [](const P::ClientQuest& quest) {
        ServerWarController* c = Instance();
        return c && c->LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(quest);
    };
    quests.claimed = [](uint32_t id) {
        ServerWarController* c = Instance();
        return c && c->LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(id);
    };
    Battle::Controller::BattleReportLinks::Get().serverWarAttackEnd = [](bool won, bool skipped) {
        if (ServerWarController* c = Instance())
            c->DoAttackServerWarPlayerEnd(won, skipped);
    };
    // Both war stages get the same exit hook with their own kind captured by value. It returns
    // true once the exit screens have been asked for, and false when there is no controller to do
    // it.
    for (Game::EMapSubType kind : {Game::EMapSubType::ServerJiFenWar, Game::EMapSubType::ServerZhengbaWar})
        Battle::View::BattleScreenLinks::InstallModeScreen(kind, [kind](bool) {
            if (ServerWarController* c = Instance()) {
                c->OpenExitScreens(kind);
                return true;
            }
            return false;
        });
    UI::ServerWarLoadingView::showPortrait = &View::ShowHeroBody;
    m_hooked = true;
}

// The reconnect listener is bound to this very object, so it is removed whether or not this is the
// singleton. The hooks further down are shared by the whole program, so only the current singleton
// may clear them; a second instance would otherwise tear out those of the first.
void ServerWarController::OnDestroy() {
    if (m_reconnectHooked)
        if (Net::ProtocolProxy* net = Net::ProtocolProxy::Instance())
            net->reConnectedComplete.Remove(this, &ServerWarController::TcpReConnectedComplete);
    if (instance == this) {
        if (m_window)
            if (Game::GameProxy* game = Game::GameProxy::Instance())
                game->RemoveFunctionWindow(Game::FunctionType::ServerWar);
        if (m_hooked) {
            Task::Controller::TaskController::questReceivers.erase(Task::Model::ETaskShow::ServerWar);
            Battle::Controller::BattleReportLinks::Get().serverWarAttackEnd = nullptr;
            Battle::View::BattleScreenLinks::InstallModeScreen(Game::EMapSubType::ServerJiFenWar, {});
            Battle::View::BattleScreenLinks::InstallModeScreen(Game::EMapSubType::ServerZhengbaWar, {});
            UI::ServerWarLoadingView::showPortrait = nullptr;
        }
        // A request may still be waiting for its reply when the controller goes, and its observer
        // would then point at a dead object. The list therefore names all eight replies passed to
        // Expect in this class, whether awaited or not; a new request with a reply needs its pair
        // here too.
        if (Observers::IFacade* hub = Observers::Facade::Instance())
            for (auto [reply, handler] : std::initializer_list<std::pair<P::PacketDef, Handler>>{
                     {P::LOBBY2CLIENT_SERVERWARGETSCOREINFO_RET,
                      &ServerWarController::LOBBY2CLIENT_ServerWarGetInfo_Ret_Handler},
                     {P::LOBBY2CLIENT_SERVERWARSETCOUNTRY_RET,
                      &ServerWarController::LOBBY2CLIENT_ServerWarSetCountry_Ret_Handler},
                     {P::LOBBY2CLIENT_SERVERWARREFRESHENEMY_RET,
                      &ServerWarController::LOBBY2CLIENT_ServerWarRefreshEnemy_Ret_Handler},
                     {P::LOBBY2CLIENT_SERVERWARATTACKRESULT_RET,
                      &ServerWarController::LOBBY2CLIENT_ServerWarAttackResult_Ret_Handler},
                     {P::LOBBY2CLIENT_SERVERWARGETSCORERANK_RET,
                      &ServerWarController::LOBBY2CLIENT_ServerWarGetScoreRank_Ret_Handler},
                     {P::LOBBY2CLIENT_SERVERWARGETFIGHTRANK_RET,
                      &ServerWarController::LOBBY2CLIENT_ServerWarGetFightRank_Ret_Handler},
                     {P::LOBBY2CLIENT_SERVERWARATTACK_RET,
                      &ServerWarController::LOBBY2CLIENT_ServerWarAttack_Ret_Handler},
                     {P::LOBBY2CLIENT_SERVERWARGETFIGHTINFO_RET,
                      &ServerWarController::LOBBY2CLIENT_ServerWarGetFightInfo_Ret_Handler},
                 })
                hub->RemoveObserver(Net::CommandName(reply), Observers::NotifyCallback(this, handler));
    }
    // Comes last because the block above compares instance with this to decide whether the shared
    // hooks are its own.
    Engine::ReleaseSingleton(instance, this);
}

// --- the one-reply registrations

void ServerWarController::Expect(P::PacketDef reply, Handler handler) {
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RegisterObserver(Net::CommandName(reply), Observers::NotifyCallback(this, handler));
}

// The observer is identified by the same object and handler that Expect registered, so the two
// calls must name the same pair or the observer stays in place.
void ServerWarController::Done(P::PacketDef reply, Handler handler) {
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RemoveObserver(Net::CommandName(reply), Observers::NotifyCallback(this, handler));
}

// --- requests

void ServerWarController::DoRequestJifenInfo() {
    // Registered before sending, so that the observer is in place whenever the reply comes in. The
    // other requests keep this order.
    Expect(P::LOBBY2CLIENT_SERVERWARGETSCOREINFO_RET,
           &ServerWarController::LOBBY2CLIENT_ServerWarGetInfo_Ret_Handler);
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_ServerWarGetScoreInfo_Req());
}

void ServerWarController::DoRequestZhengbaInfo() {
    Expect(P::LOBBY2CLIENT_SERVERWARGETFIGHTINFO_RET,
           &ServerWarController::LOBBY2CLIENT_ServerWarGetFightInfo_Ret_Handler);
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_ServerWarGetFightInfo_Req());
}

void ServerWarController::DoSelectCountry(ECountry country) {
    // The reply handler takes the country from this field and not from the message, so it has to
    // be stored before the request goes out.
    _protocolCacheECountry = country;
    Expect(P::LOBBY2CLIENT_SERVERWARSETCOUNTRY_RET,
           &ServerWarController::LOBBY2CLIENT_ServerWarSetCountry_Ret_Handler);
    P::CLIENT2LOBBY_ServerWarSetCountry_Req req;
    req.set_country(static_cast<uint32_t>(country));
    Game::GameController::SendProtocol(req);
}

// All refusals return before Expect, so a refresh that is never sent leaves no observer behind. A
// missing VIP row means no free refreshes, and the cost then applies from the first one.
void ServerWarController::DoRefreshJifenOpponent() {
    if (ServerWarUtil::ServerWarStatus().eServerWarStatus != EServerWarStatus::JifenRunning) {
        FlyWord(WordNotRunning);
        return;
    }
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t used = game ? game->GetRefreshCount(Game::ERefershType::JifenFreeRefreshTimes) : 0;
    const auto vip = MyVipRow();
    const uint32_t free = vip ? vip->serverJifenRefreshOpponentTimes : 0;
    // With 3 free refreshes, used = 2 skips the price check, while used = 3 needs enough cost
    // items. The request itself is the same in both cases and does not say whether it is paid.
    if (used >= free) {
        const int32_t cost = Game::GameData::GetGameData().jifenRefreshOpponentCost;
        // Both sides are widened to 64 bits because the count is unsigned and the cost signed.
        // Compared directly, a cost of -1 would turn into 4294967295 and no count would be enough.
        if (static_cast<int64_t>(OwnedCostItems()) < int64_t{cost}) {
            LackCostItem();
            return;
        }
    }
    Expect(P::LOBBY2CLIENT_SERVERWARREFRESHENEMY_RET,
           &ServerWarController::LOBBY2CLIENT_ServerWarRefreshEnemy_Ret_Handler);
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_ServerWarRefreshEnemy_Req());
}

// The price depends on how many challenges were already bought: after two purchases the entry at
// index 2 is read, and with none, or without a game proxy, the one at index 0.
uint32_t ServerWarController::ChallengePrice() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t bought = game ? game->GetBuyTimes(Game::ERefershType::JifenChallengeTimes) : 0;
    return Game::RefreshData::GetrefreshValueArrByIndex(Game::ERefershType::JifenChallengeTimes, bought);
}

void ServerWarController::DoBuyChallengeCount() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // An edition without VIP features still sells challenges; it only shows the word first.
    if (game && !game->ShowVip())
        FlyWord(WordVipHidden);
    const uint32_t price = ChallengePrice();
    // Checked before the dialog opens, so the player is asked to confirm only a price that the
    // items owned at that moment cover.
    if (OwnedCostItems() < price) {
        LackCostItem();
        return;
    }
    // The dialog can be answered long after this call, when the controller may be gone; the
    // callback therefore holds a reference and tests it before buying.
    Engine::Ref<ServerWarController> self(this);
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(WordBuyConfirm, price),
                                [self] {
                                    if (ServerWarController* c = self.get())
                                        c->DoBuyChallengeCountReal();
                                },
                                {});
}

// Goes through the general request for buying stage attempts, so no observer is registered here
// and no price is sent, just the kind of stage.
void ServerWarController::DoBuyChallengeCountReal() {
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->SendBuyStageTimesRequest(Game::EMapSubType::ServerJiFenWar);
}

void ServerWarController::DoAttackServerWarPlayerStart(const P::ClientServerWarPlayer* player,
                                                       Game::EMapSubType kind) {
    // The flag lets one attack request be under way at a time: a second tap before the reply is
    // ignored without a word. The attack reply or a completed reconnect clears it.
    if (!player || _isKilling)
        return;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    // The self check stands before the flag is set; behind it, the early return would leave the
    // flag on and block later attacks. Without player info the check is passed over.
    if (me && player->battle_player().charid() == me->charId) {
        FlyWord(WordAttackSelf);
        return;
    }
    // Kept for the reply handler, which needs the kind to build the battle; both stages share this
    // request and its reply.
    _eMapSubType = kind;
    _isKilling = true;
    Expect(P::LOBBY2CLIENT_SERVERWARATTACK_RET,
           &ServerWarController::LOBBY2CLIENT_ServerWarAttack_Ret_Handler);
    P::CLIENT2LOBBY_ServerWarAttack_Req req;
    req.set_enemy_charid(player->battle_player().charid());
    Game::GameController::SendProtocol(req);
}

// Reached through the serverWarAttackEnd hook when a war battle is over. The rewards are not
// worked out here; they come with the reply.
void ServerWarController::DoAttackServerWarPlayerEnd(bool isWin, bool isSkip) {
    Expect(P::LOBBY2CLIENT_SERVERWARATTACKRESULT_RET,
           &ServerWarController::LOBBY2CLIENT_ServerWarAttackResult_Ret_Handler);
    P::CLIENT2LOBBY_ServerWarAttackResult_Req req;
    req.set_iswin(isWin);
    req.set_isskip(isSkip ? 1 : 0);
    Game::GameController::SendProtocol(req);
}

// Returns true when the list already in the proxy is fresh enough to show at once, and false when
// a request was sent and the data will come later.
bool ServerWarController::DoRequestJifenRankData() {
    const ServerWarProxy* proxy = Proxy();
    const double now = Engine::Time::realtimeSinceStartup();
    // With a validity of 60 seconds and a list that arrived at 100, a call at 150 reuses it (50 <
    // 60), while one at 160 asks again (60 < 60 is false). The clock is real time since startup,
    // so it does not depend on game speed.
    if (proxy && proxy->JifenRankData() &&
        now - _jifenRankDataTime < Game::GameData::GetGameData().jifenRankDataValidSecond)
        return true;
    Expect(P::LOBBY2CLIENT_SERVERWARGETSCORERANK_RET,
           &ServerWarController::LOBBY2CLIENT_ServerWarGetScoreRank_Ret_Handler);
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_ServerWarGetScoreRank_Req());
    return false;
}

// Same rule as for the score ranking, but with its own timestamp and validity, so refreshing one
// list does not extend the life of the other.
bool ServerWarController::DoRequestZhengbaRankData() {
    const ServerWarProxy* proxy = Proxy();
    const double now = Engine::Time::realtimeSinceStartup();
    if (proxy && proxy->ZhengbaRankData() &&
        now - _zhengbaRankDataTime < Game::GameData::GetGameData().zhengbaRankDataValidSecond)
        return true;
    Expect(P::LOBBY2CLIENT_SERVERWARGETFIGHTRANK_RET,
           &ServerWarController::LOBBY2CLIENT_ServerWarGetFightRank_Ret_Handler);
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_ServerWarGetFightRank_Req());
    return false;
}

void ServerWarController::DoGetJifenWarReward(const Task::Model::TaskInfo* taskInfo) {
    // Nothing is sent for a quest that is unfinished or already claimed. The answer is not awaited
    // with Expect; it comes in through the claimed hook set in Start, which marks the quest as
    // taken.
    if (!taskInfo || !taskInfo->isComplete || taskInfo->isGet)
        return;
    P::CLIENT2LOBBY_CommitQuestReq req;
    req.set_questid(taskInfo->uiId);
    Game::GameController::SendProtocol(req);
}

// --- reward quests

void ServerWarController::SetJifenRewardList(
    const google::protobuf::RepeatedPtrField<P::ClientQuest>& quests) {
    // The new list replaces the old one as a whole. Quests without a table row, or whose row
    // belongs to another display group, are left out, so an input with no war quests empties the
    // list.
    std::vector<Model::TaskPtr> list;
    for (const P::ClientQuest& quest : quests) {
        auto row = Task::Model::TaskData::GetTaskData(quest.questid());
        if (row && row->show == static_cast<uint32_t>(Task::Model::ETaskShow::ServerWar))
            list.push_back(WarTask(quest));
    }
    if (ServerWarProxy* proxy = Proxy())
        proxy->JifenRewardList = std::move(list);
}

// The return value tells the caller whether the quest was accepted here: false if the task has no
// table data. It is true even without a proxy, although nothing is stored then.
bool ServerWarController::LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(const P::ClientQuest& quest) {
    auto task = WarTask(quest);
    if (!task->data)
        return false;
    if (ServerWarProxy* proxy = Proxy())
        proxy->UpdateRewardStatus(task);
    return true;
}

bool ServerWarController::LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(uint32_t questId) {
    ServerWarProxy* proxy = Proxy();
    if (!proxy)
        return false;
    for (const Model::TaskPtr& task : proxy->JifenRewardList)
        if (task && task->uiId == questId) {
            // A copy of the shared pointer keeps the task alive during UpdateRewardStatus, which
            // works on the same proxy whose list the loop reference points into. Returning right
            // after it means the loop does not go on over a list that may have changed.
            Model::TaskPtr held = task;
            held->isGet = true;
            proxy->UpdateRewardStatus(held);
            return true;
        }
    // No war quest has this id, so the claim is reported as not handled.
    return false;
}

// --- replies

bool ServerWarController::LOBBY2CLIENT_ServerWarGetInfo_Ret_Handler(Observers::INotification* n) {
    // Done runs before the message is looked at, so a refused or unreadable reply ends the wait
    // too. The other handlers start the same way.
    Done(P::LOBBY2CLIENT_SERVERWARGETSCOREINFO_RET,
         &ServerWarController::LOBBY2CLIENT_ServerWarGetInfo_Ret_Handler);
    // The callback handles a refusal: the server's return code is itself the id of the word to
    // show. Without a message the handler stops and the proxy keeps its old data.
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_ServerWarGetScoreInfo_Ret>(
        n, [](uint32_t ret) { FlyWord(ret); });
    ServerWarProxy* proxy = Proxy();
    if (!msg || !proxy)
        return true;
    proxy->IsOpening(msg->status() != 0);
    proxy->JifenRank(msg->myrank());
    // A reply without a self record means there is no war player: the stored one is dropped and
    // the country goes back to Null.
    if (msg->has_self()) {
        proxy->_selfPlayer = msg->self();
        proxy->Score(msg->self().score());
        proxy->SetECountry(static_cast<ECountry>(msg->self().country()));
    } else {
        proxy->_selfPlayer.reset();
        proxy->SetECountry(ECountry::Null);
    }
    proxy->JifenOpponentList(Model::PlayerList(msg->enemy().begin(), msg->enemy().end()));
    proxy->ServerWarTimes = msg->times();
    // Entries are placed by their country and not by their position in the reply; one whose
    // country has no slot in the proxy is skipped.
    for (const P::ClientServerWarPlayer& top : msg->top1())
        if (auto* slot = proxy->TopPlayer(static_cast<ECountry>(top.country())))
            *slot = top;
    return true;
}

bool ServerWarController::LOBBY2CLIENT_ServerWarSetCountry_Ret_Handler(Observers::INotification* n) {
    Done(P::LOBBY2CLIENT_SERVERWARSETCOUNTRY_RET,
         &ServerWarController::LOBBY2CLIENT_ServerWarSetCountry_Ret_Handler);
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_ServerWarSetCountry_Ret>(
        n, [](uint32_t ret) { FlyWord(ret); });
    if (!msg)
        return true;
    // The country is taken over only after the server has accepted it, so a refused choice leaves
    // the proxy as it was.
    if (ServerWarProxy* proxy = Proxy())
        proxy->SetECountry(_protocolCacheECountry);
    UI::Alert::FlyWordErr(Language::GetLanguageById(
        WordCountryChosen, UI::GameUtil::GetCountryName(static_cast<uint32_t>(_protocolCacheECountry))));
    return true;
}

bool ServerWarController::LOBBY2CLIENT_ServerWarRefreshEnemy_Ret_Handler(Observers::INotification* n) {
    Done(P::LOBBY2CLIENT_SERVERWARREFRESHENEMY_RET,
         &ServerWarController::LOBBY2CLIENT_ServerWarRefreshEnemy_Ret_Handler);
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_ServerWarRefreshEnemy_Ret>(
        n, [](uint32_t ret) { FlyWord(ret); });
    // The new opponents replace the old list completely; on a refusal the old list stays.
    if (msg)
        if (ServerWarProxy* proxy = Proxy())
            proxy->JifenOpponentList(Model::PlayerList(msg->enemy().begin(), msg->enemy().end()));
    return true;
}

bool ServerWarController::LOBBY2CLIENT_ServerWarAttack_Ret_Handler(Observers::INotification* n) {
    Done(P::LOBBY2CLIENT_SERVERWARATTACK_RET, &ServerWarController::LOBBY2CLIENT_ServerWarAttack_Ret_Handler);
    // Cleared before the reply is examined, so that every early return below, refusal included,
    // leaves the player free to attack again.
    _isKilling = false;
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_ServerWarAttack_Ret>(
        n, [](uint32_t ret) { FlyWord(ret); });
    if (!msg)
        return true;
    // The battle is built from both players' records, so a reply that lacks either one ends here
    // with a log entry.
    if (!msg->has_self() || !msg->has_enemy()) {
        MDebug::LogError("country war: an attack reply without both sides; no battle");
        return true;
    }
    const uint32_t mapId = Game::GameData::GetGameData().pkMapID;
    auto start = MapNew::MapNewUtil::InitBattleStartInfo(_eMapSubType, mapId, &msg->self().battle_player(),
                                                         &msg->enemy().battle_player());
    // No start info came back for this map and kind. Neither the proxy nor the game controller has
    // been touched yet, so nothing has to be undone.
    if (!start) {
        MDebug::LogError("country war: map " + std::to_string(mapId) + " cannot be fought");
        return true;
    }
    // The two countries are stored before the start info is handed over, so they are already in
    // the proxy when the battle is set going.
    if (ServerWarProxy* proxy = Proxy()) {
        proxy->myCountryInBattle = static_cast<ECountry>(msg->self().country());
        proxy->enemyCountryInBattle = static_cast<ECountry>(msg->enemy().country());
    }
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->BattleStartInfo(start);
    return true;
}

bool ServerWarController::LOBBY2CLIENT_ServerWarAttackResult_Ret_Handler(Observers::INotification* n) {
    Done(P::LOBBY2CLIENT_SERVERWARATTACKRESULT_RET,
         &ServerWarController::LOBBY2CLIENT_ServerWarAttackResult_Ret_Handler);
    // Read with MessageOf and not the accepting variant, because a refusal here needs a dialog and
    // a reload instead of a passing word.
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ServerWarAttackResult_Ret>(n);
    if (!msg)
        return true;
    if (msg->ret() != 0) {
        // A result the server refused has no state the client could show: the game starts again.
        UI::Alert::Confirm("", Language::GetLanguageById(msg->ret()),
                           [] { Game::GameController::ReLoadGame(); });
        return true;
    }
    // The battle may already be gone when the result arrives; the rewards then have no screen to
    // go to and the reply is dropped.
    Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance;
    if (!battle)
        return true;
    const std::vector<Game::GameResData> rewards =
        UI::GameResUtil::ConvertGameResDataFromClientSource(&msg->sources());
    battle->SetRewardGameResDataList(&rewards, msg->isskip() != 0, msg->iswin(), 255);
    return true;
}

bool ServerWarController::LOBBY2CLIENT_ServerWarGetScoreRank_Ret_Handler(Observers::INotification* n) {
    Done(P::LOBBY2CLIENT_SERVERWARGETSCORERANK_RET,
         &ServerWarController::LOBBY2CLIENT_ServerWarGetScoreRank_Ret_Handler);
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_ServerWarGetScoreRank_Ret>(
        n, [](uint32_t ret) { FlyWord(ret); });
    if (!msg)
        return true;
    // The time is taken on arrival and only for an accepted reply, so a refusal does not make an
    // old list count as fresh.
    _jifenRankDataTime = Engine::Time::realtimeSinceStartup();
    if (ServerWarProxy* proxy = Proxy())
        proxy->JifenRankData(msg);
    return true;
}

// Works like the score ranking reply, with its own list and timestamp in place of the other's.
bool ServerWarController::LOBBY2CLIENT_ServerWarGetFightRank_Ret_Handler(Observers::INotification* n) {
    Done(P::LOBBY2CLIENT_SERVERWARGETFIGHTRANK_RET,
         &ServerWarController::LOBBY2CLIENT_ServerWarGetFightRank_Ret_Handler);
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_ServerWarGetFightRank_Ret>(
        n, [](uint32_t ret) { FlyWord(ret); });
    if (!msg)
        return true;
    _zhengbaRankDataTime = Engine::Time::realtimeSinceStartup();
    if (ServerWarProxy* proxy = Proxy())
        proxy->ZhengbaRankData(msg);
    return true;
}

bool ServerWarController::LOBBY2CLIENT_ServerWarGetFightInfo_Ret_Handler(Observers::INotification* n) {
    Done(P::LOBBY2CLIENT_SERVERWARGETFIGHTINFO_RET,
         &ServerWarController::LOBBY2CLIENT_ServerWarGetFightInfo_Ret_Handler);
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_ServerWarGetFightInfo_Ret>(
        n, [](uint32_t ret) { FlyWord(ret); });
    ServerWarProxy* proxy = Proxy();
    if (!msg || !proxy)
        return true;
    // Unlike the score stage reply, this one leaves the player's own record, score and country
    // untouched; the war times are overwritten by both.
    proxy->ZhengbaRank(msg->myrank());
    proxy->ZhengbaOpponentList(Model::PlayerList(msg->enemy().begin(), msg->enemy().end()));
    proxy->ServerWarTimes = msg->times();
    return true;
}

void ServerWarController::TcpReConnectedComplete() {
    // The reply to an attack sent before the connection broke may never come, and the flag would
    // then block attacks for good.
    _isKilling = false;
}

// --- the way back from a war battle

void ServerWarController::OpenExitScreens(Game::EMapSubType kind) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    if (auto* main = ui->Open<View::ServerWarView>(ServerWarViewPath))
        main->whenExitLoadHome = true;
    // Any kind other than ServerJiFenWar leads to the second path; Start installs this exit for
    // just the two war kinds, so no other kind comes in from there.
    ui->Open(kind == Game::EMapSubType::ServerJiFenWar ? JifenViewPath : ZhengbaViewPath);
}

}  // namespace Zel::ServerWar::Controller
