/*
 * Runs the world boss mode between server, battle and UI. Requests go out through GameController,
 * and replies come back through the route table to handlers that update the proxy, open views or
 * build a battle. Battle and campaign code reach the mode through callback slots filled in Start
 * and emptied in OnDestroy. The proxy's currentAttackWorldBossInfo ties one fight together: the
 * start reply sets it, the battle report reads it, and the end reply measures the harm against it
 * and clears it. A timed poll keeps the main screen's reminder up to date once the player's level
 * is high enough.
 */
#include "modes/worldboss/WorldBossController.h"

#include <memory>

#include "battle/BattleController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleScreenLinks.h"
#include "battle/BattleStartInfo.h"
#include "battle/MapData.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "engine/Numbers.h"
#include "engine/Task.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/MonsterData.h"
#include "modes/worldboss/ExploitRewardController.h"
#include "modes/worldboss/ExploitRewardProxy.h"
#include "modes/worldboss/WorldBossLeaderboardController.h"
#include "modes/worldboss/WorldBossMainView.h"
#include "modes/worldboss/WorldBossNotificationView.h"
#include "modes/worldboss/WorldBossProxy.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::WorldBoss::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::WorldBossInfo;
using Model::WorldBossLeaderboardProxy;
using Model::WorldBossProxy;
namespace P = Zel::Protocol;

// Each thread has its own copy of this pointer, so Instance() finds the controller only on the
// thread where it was claimed.
thread_local WorldBossController* WorldBossController::instance = nullptr;

namespace {
// Reply handlers pass the server's non-zero ret straight in, so those codes double as language
// ids.
void FlyWord(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
WorldBossProxy* Proxy() {
    return WorldBossProxy::Instance();
}
// A missing function row gives 0. No unsigned level is below 0, so Proc_PlayerLvUp then never
// starts the poll.
uint32_t OpeningLevel() {
    auto row = Game::FunctionData::GetFunctionData(Game::FunctionType::RebelArmy);
    return row ? row->playerLevel : 0;
}
uint64_t MyCharId() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* player = game ? game->playerInfo() : nullptr;
    return player ? player->charId : 0;
}
// A closed function gives its not-open notice.
bool FunctionOpen() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->FunctionIsOpen(Game::FunctionType::RebelArmy);
}
}  // namespace

// Built once on first use and shared afterwards. The handlers in it return true on every path,
// including for a message that cannot be read or that carries an error code.
const std::vector<WorldBossController::Route>& WorldBossController::Routes() {
    using C = WorldBossController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_REBEL_ARMY_BOSS_RET), &C::LOBBY2CLIENT_REBEL_ARMY_BOSS_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_REBEL_ARMY_BATTLE_START_RET),
         &C::LOBBY2CLIENT_REBEL_ARMY_BATTLE_START_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_REBEL_ARMY_BATTLE_END_RET),
         &C::LOBBY2CLIENT_REBEL_ARMY_BATTLE_END_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_REBEL_ARMY_BOSS_SHARE_RET),
         &C::LOBBY2CLIENT_REBEL_ARMY_BOSS_SHARE_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_REBEL_ARMY_BOSS_TIP_RET),
         &C::LOBBY2CLIENT_REBEL_ARMY_BOSS_TIP_RET_Handler},
    };
    return routes;
}

void WorldBossController::Awake() {
    Engine::ClaimSingleton(instance, this, "WorldBossController must be singleton");
}

void WorldBossController::Start() {
    m_routes.Register(this, Routes(), "WorldBossController");
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &WorldBossController::Proc_PlayerLvUp);
        // The window callbacks capture nothing and go through static calls, so they hold no
        // pointer to this controller.
        game->RegisterFunctionWindow(Game::FunctionType::RebelArmy, [](uint64_t) { EnterMode(); });
        game->RegisterFunctionWindow(Game::FunctionType::RebelArmyRanking, [](uint64_t) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->Open("ui/world_boss/world_boss_leaderboard_view");
        });
    }
    if (Game::GameController* gc = Game::GameController::Instance()) {
        gc->charInfoModelsHandler.Add(this, &WorldBossController::OnCharInfo);
        gc->newDayModelsHandler.Add(this, &WorldBossController::OnNewDay);
    }
    // Tells OnDestroy that Start has run; a controller destroyed before that has no hooks to take
    // back.
    m_hooked = true;
    InstallLinks();
}

void WorldBossController::OnDestroy() {
    m_routes.Remove();
    // Function windows and links are shared slots and not per-object subscriptions, so only the
    // claimed instance may clear them. The singleton has to be released last, since this test
    // depends on it.
    if (m_hooked && instance == this) {
        if (Game::GameProxy* game = Game::GameProxy::Instance()) {
            game->setBaseResHandler.RemoveAll(this);
            game->RemoveFunctionWindow(Game::FunctionType::RebelArmy);
            game->RemoveFunctionWindow(Game::FunctionType::RebelArmyRanking);
        }
        if (Game::GameController* gc = Game::GameController::Instance()) {
            gc->charInfoModelsHandler.RemoveAll(this);
            gc->newDayModelsHandler.RemoveAll(this);
        }
        RemoveLinks();
    }
    Engine::ReleaseSingleton(instance, this);
}

// Fills the slots through which battle and campaign code call into this mode. The callbacks
// capture no controller or proxy but look them up on each call, so a missing one yields an empty
// answer or no action. Every slot filled here has to be emptied in RemoveLinks.
void WorldBossController::InstallLinks() {
    using Links = Battle::Controller::BattleReportLinks;
    Links::Get().currentAttackWorldBossInfo = []() -> std::optional<Links::WorldBossTarget> {
        const WorldBossProxy* proxy = Proxy();
        // No value means that no attack is under way, or that there is no proxy to ask.
        if (!proxy || !proxy->currentAttackWorldBossInfo)
            return std::nullopt;
        return Links::WorldBossTarget{proxy->currentAttackWorldBossInfo->curHealth,
                                      proxy->currentAttackWorldBossInfo->ownerUserId};
    };
    Links::Get().sendMsgArmyBossBattleEnd = [](bool won, uint64_t left, uint64_t harm, uint64_t owner,
                                               bool skipped) {
        if (WorldBossController* c = Instance())
            c->SendMsg_ArmyBossBattleEnd(won, left, harm, owner, skipped);
    };
    // Holds the harm reported by the battle until the server's end reply replaces it with the
    // figure worked out from the boss's health.
    Links::Get().worldBossHarm = [](uint64_t harm) {
        if (WorldBossProxy* proxy = Proxy())
            proxy->harm = harm;
    };
    using Screens = Battle::View::BattleScreenLinks;
    Screens::InstallModeScreen(Game::EMapSubType::WorldBoss, [](bool) {
        // Back from a fight the mode opens again with fresh ranks, while it is open to the player.
        if (!FunctionOpen())
            return false;
        EnterMode();
        return true;
    });
    Screens::InstallModeBattleAgain(Game::EMapSubType::WorldBoss, [] {
        if (WorldBossController* c = Instance())
            c->SendMsg_ArmyBossBattleStartAgain();
    });
    Screens::InstallWorldBossHarm([]() -> uint64_t {
        const WorldBossProxy* proxy = Proxy();
        return proxy ? proxy->harm : 0;
    });
    // A boss found by a campaign challenge waits for the way back from that battle.
    auto& found = MapNew::Controller::MapController::foundWorldBoss;
    // Only one found boss is held; a second find before the first is shown takes its place.
    found.found = [](const P::RebelArmyBoss& boss) {
        if (WorldBossProxy* proxy = Proxy())
            proxy->newWorldBossInfo = std::make_shared<WorldBossInfo>(boss);
    };
    found.show = [](std::function<void()> closeAction) {
        WorldBossProxy* proxy = Proxy();
        UI::UIMgr* ui = UI::UIMgr::Instance();
        if (!proxy || !proxy->newWorldBossInfo || !ui)
            return false;
        // Taken out of the proxy before the notice opens, so one find is announced at most once.
        std::shared_ptr<WorldBossInfo> info = std::move(proxy->newWorldBossInfo);
        proxy->newWorldBossInfo = nullptr;
        auto* notice = ui->Open<View::WorldBossNotificationView>(View::WorldBossNotificationView::PATH);
        // On a false result closeAction has been neither run nor handed on, so going on from there
        // is up to the caller.
        if (!notice)
            return false;
        notice->SetInfoWithCloseAction(std::move(info), std::move(closeAction));
        return true;
    };
}

void WorldBossController::RemoveLinks() {
    using Links = Battle::Controller::BattleReportLinks;
    Links::Get().currentAttackWorldBossInfo = nullptr;
    Links::Get().worldBossHarm = nullptr;
    Links::Get().sendMsgArmyBossBattleEnd = nullptr;
    using Screens = Battle::View::BattleScreenLinks;
    Screens::InstallModeScreen(Game::EMapSubType::WorldBoss, {});
    Screens::InstallModeBattleAgain(Game::EMapSubType::WorldBoss, {});
    Screens::InstallWorldBossHarm({});
    MapNew::Controller::MapController::foundWorldBoss = {};
}

// --- login and the day change

void WorldBossController::OnCharInfo(const P::LOBBY2CLIENT_CharInfo& msg) {
    // The login data fills the leaderboard and the exploit rewards first; each is skipped if its
    // proxy does not exist.
    if (WorldBossLeaderboardProxy* board = WorldBossLeaderboardProxy::Instance())
        board->Refresh(msg.rebelarmy());
    if (Model::ExploitRewardProxy* rewards = Model::ExploitRewardProxy::Instance())
        rewards->InitExploitRewardInfoDic(ExploitRewardController::ExploitQuests(msg.quests()));
    // Login is treated as a rise from level 0, so a player already past the opening level gets the
    // poll too: with opening level 30 and level 45, 0 < 30 <= 45 holds.
    Proc_PlayerLvUp(Game::EBaseResType::Level, 0, msg.charlevel());
}

void WorldBossController::OnNewDay(const P::LOBBY2CLIENT_NewDayUpdate_Ntf& msg) {
    // Without the proxy the whole day change is skipped, the exploit rewards included.
    WorldBossProxy* proxy = Proxy();
    if (!proxy)
        return;
    // Only the exploit and harm resets matter here; other reset kinds in the list are passed over.
    for (const auto& reset : msg.resetitem()) {
        if (reset.type() == P::eCharInfoReset_RebelArmyExploits)
            proxy->DailyRefreshExploits(reset.value());
        else if (reset.type() == P::eCharInfoReset_RebelArmyHarm)
            proxy->DailyRefreshHarm(reset.value());
    }
    // Every new day resets the exploit rewards, with the day's quests (possibly none).
    if (Model::ExploitRewardProxy* rewards = Model::ExploitRewardProxy::Instance())
        rewards->DailyResetExploitRewardInfoDic(ExploitRewardController::ExploitQuests(msg.quests()));
    // Listeners are told last, so that they read the new day's figures.
    proxy->DailyRefreshHandler.Invoke();
    proxy->updateMainUIReminderHandler.Invoke();
}

// --- requests

void WorldBossController::SendMsg_GetArmyBossList() {
    P::CLIENT2LOBBYRebelArmyBossReq req;
    req.set_opt(1);
    Game::GameController::SendProtocol(req);
}

// The type and owner are remembered before sending, so SendMsg_ArmyBossBattleStartAgain can repeat
// the attack after the fight. They are kept even if the server refuses this request.
void WorldBossController::SendMsg_ArmyBossBattleStart(uint32_t attackType, uint64_t ownerId) {
    _attackType = attackType;
    _targetCharID = ownerId;
    P::CLIENT2LOBBYRebelArmyBattleStartReq req;
    req.set_targetcharid(ownerId);
    req.set_attacktype(attackType);
    Game::GameController::SendProtocol(req);
}

// Repeats the last start request, so it relies on one having been sent through
// SendMsg_ArmyBossBattleStart before.
void WorldBossController::SendMsg_ArmyBossBattleStartAgain() {
    SendMsg_ArmyBossBattleStart(_attackType, _targetCharID);
}

void WorldBossController::SendMsg_ArmyBossBattleEnd(bool win, uint64_t remaining, uint64_t harm,
                                                    uint64_t ownerId, bool skipped) {
    P::CLIENT2LOBBYRebelArmyBattleEndReq req;
    req.set_targetcharid(ownerId);
    // The real figures travel in the two "big" fields; curhealth and harm are sent as 0.
    req.set_curhealth(0);
    req.set_bwin(win);
    req.set_harm(0);
    req.set_harmbig(harm);
    // A win reports the boss at 0 whatever remaining says: 500 left goes out as 0 after a win and
    // as 500 after a loss.
    req.set_curhealthbig(win ? 0 : remaining);
    req.set_isskip(skipped);
    Game::GameController::SendProtocol(req);
}

void WorldBossController::SendMsg_RebelArmyBossShare() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBYRebelArmyBossShareReq());
}

void WorldBossController::SendMsg_GetArmyBossCount() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBYRebelArmyBossTipReq());
}

// Opens no screen itself. It asks for both rankings and the boss list, and the main view opens
// when the list reply arrives, so a refused or lost request leaves the player where they are.
void WorldBossController::EnterMode() {
    if (WorldBossLeaderboardController* board = WorldBossLeaderboardController::Instance()) {
        board->RequestRankData(WorldBossLeaderboardProxy::RankExploits);
        board->RequestRankData(WorldBossLeaderboardProxy::RankHarm);
    }
    if (WorldBossController* c = Instance())
        c->SendMsg_GetArmyBossList();
}

void WorldBossController::Proc_PlayerLvUp(Game::EBaseResType kind, uint32_t oldValue, uint32_t newValue) {
    // The handler is called for other base resources as well; only level changes concern the mode.
    if (static_cast<uint32_t>(kind) != LevelKind)
        return;
    const uint32_t opening = OpeningLevel();
    // The change that reaches the opening level starts the poll; any other level change clears the flag,
    // which the next poll reply sets again while a boss is up.
    if (oldValue < opening && opening <= newValue) {
        StartLoopRetrievingWorldBossCount();
        return;
    }
    if (WorldBossProxy* proxy = Proxy())
        proxy->SetWorldBossReminder(false);
}

namespace {
// Waits before each request, so the first one goes out PollSeconds after the start and not at
// once. The loop has no exit and keeps a plain pointer, so it must not outlive the controller.
Engine::Task PollBossCount(WorldBossController* c) {
    while (true) {
        co_await Engine::WaitSeconds(WorldBossController::PollSeconds);
        c->SendMsg_GetArmyBossCount();
    }
}
}  // namespace

void WorldBossController::StartLoopRetrievingWorldBossCount() {
    // Restarted under a fixed name, so another login replaces the running loop and does not add a
    // second one beside it.
    RestartCoroutine(PollBossCount(this), "LoopRetrievingWorldBossCount");
    m_polling = true;
}

// --- replies

bool WorldBossController::LOBBY2CLIENT_REBEL_ARMY_BOSS_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTRebelArmyBossRet>(n);
    if (!msg)
        return true;
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return true;
    }
    std::vector<std::shared_ptr<WorldBossInfo>> list;
    for (const P::RebelArmyBoss& boss : msg->bosslist()) {
        auto info = std::make_shared<WorldBossInfo>(boss);
        // The view gets only bosses that have a config row. One unknown boss is logged and left
        // out, and the rest of the list is still shown.
        if (!info->worldBossData) {
            MDebug::LogError("world boss: boss " + std::to_string(boss.index()) + " of " +
                             std::to_string(boss.owneruserid()) +
                             " has no row in config/worldboss; not listed");
            continue;
        }
        list.push_back(std::move(info));
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // The view opens for an empty list too.
    if (auto* view = ui ? ui->Open<View::WorldBossMainView>(MAIN_VIEW) : nullptr)
        view->SetInfo(list);
    // Uses the server's own counts and not the filtered list, so a boss left out above still
    // lights the reminder, as does an empty list with num at 2.
    if (WorldBossProxy* proxy = Proxy())
        proxy->SetWorldBossReminder(msg->bosslist_size() + msg->num() > 0);
    return true;
}

bool WorldBossController::LOBBY2CLIENT_REBEL_ARMY_BATTLE_START_RET_Handler(Observers::INotification* n) {
    MDebug::Log("LOBBY2CLIENT_REBEL_ARMY_BATTLE_START_RET");
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTRebelArmyBattleStartRet>(n);
    if (!msg)
        return true;
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return true;
    }
    auto boss = std::make_shared<WorldBossInfo>(msg->boss());
    // Without a config row the lookup runs with map 0; the check below rejects that case whatever
    // the lookup finds.
    const uint32_t mapId = boss->worldBossData ? boss->worldBossData->mapID : 0;
    const auto* slots = MapNew::Model::MapData::GetMonsterDatasByMapIdAndWave(mapId, 0);
    if (!boss->worldBossData || !slots) {
        MDebug::LogError("world boss: boss " + std::to_string(msg->boss().index()) +
                         " has no row or no battle map wave; the attack is not fought");
        return true;
    }
    // The attack type travels inside a std::any, so a reader has to cast to exactly the type that
    // attacktype() returns.
    auto start = MapNew::MapNewUtil::InitBattleStartInfo(
        Game::EMapSubType::WorldBoss, mapId, msg->has_battle_player() ? &msg->battle_player() : nullptr,
        nullptr, std::any(msg->attacktype()));
    if (!start) {
        MDebug::LogError("world boss: map " + std::to_string(mapId) + " cannot be fought");
        return true;
    }
    if (start->mapData)
        start->enemyFightingCapacity(start->mapData->recommendFightCapacity);
    Battle::Model::BattleStartInfo::SoldierList enemies;
    for (const auto& slot : *slots) {
        // The position in the list is the formation slot, so an empty or unknown monster still
        // takes a place as a null entry. Monster ids 12, 0 and 15 give a soldier, a null and a
        // soldier with formation 2; skipping the gap would move the last one to slot 1.
        const int32_t formation = static_cast<int32_t>(enemies.size());
        auto row = slot.monsterId != 0 ? Hero::Model::MonsterData::GetMonsterData(slot) : nullptr;
        if (!row) {
            enemies.push_back(nullptr);
            continue;
        }
        auto soldier = std::make_shared<Battle::Model::BattleSoldierInfo>(
            row, Game::PropertyData(), Game::PropertyData(), formation, true);
        // Slot 0 is the boss's place. The other soldiers start at their own full health.
        if (formation == 0) {
            // The boss fights with the health the server keeps for it.
            soldier->DynamicHpMax(static_cast<float>(boss->maxHealth));
            soldier->Hp(static_cast<float>(boss->curHealth));
        } else {
            soldier->Hp(soldier->propertyData.hpMax);
        }
        enemies.push_back(std::move(soldier));
    }
    // The enemy list has to be in place before the start info is handed to GameController below.
    start->enemySoldierInfoList = std::move(enemies);
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->BattleStartInfo(start);
    // Marks the attack as under way and keeps the boss's health from before the fight, which the
    // end reply needs to work out the harm. The early returns above leave the earlier value
    // untouched.
    if (WorldBossProxy* proxy = Proxy())
        proxy->currentAttackWorldBossInfo = std::make_shared<WorldBossInfo>(msg->boss());
    return true;
}

bool WorldBossController::LOBBY2CLIENT_REBEL_ARMY_BATTLE_END_RET_Handler(Observers::INotification* n) {
    MDebug::Log("LOBBY2CLIENT_REBEL_ARMY_BATTLE_END_RET");
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTRebelArmyBattleEndRet>(n);
    WorldBossProxy* proxy = Proxy();
    if (!msg || !proxy)
        return true;
    // A refused report returns before the attack is cleared, so a later valid reply can still be
    // counted.
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return true;
    }
    // Once per attack: a repeated reply would count the harm and the exploits a second time.
    if (!proxy->currentAttackWorldBossInfo) {
        MDebug::LogWarning("world boss: battle end reply without an attack under way; ignored");
        return true;
    }
    if (!msg->has_boss()) {
        MDebug::LogError("world boss: battle end reply without the boss; ignored");
        return true;
    }
    // Harm is the drop between the health stored at the start and the health in the reply, floored
    // at zero: 5000 then 3200 gives 1800, and 3200 then 3500 gives 0. This has to come before the
    // stored attack is cleared.
    proxy->harm = Engine::Numbers::SubtractFloorZero(proxy->currentAttackWorldBossInfo->curHealth,
                                                     WorldBossInfo::CurHealthOf(msg->boss()));
    // The ranking figures are optional in the reply; without them the leaderboard keeps what it
    // has.
    if (msg->has_rebelarmy())
        if (WorldBossLeaderboardProxy* board = WorldBossLeaderboardProxy::Instance())
            board->Refresh(msg->rebelarmy());
    // Ends the attack; from here on a repeated reply stops at the check above.
    proxy->currentAttackWorldBossInfo = nullptr;
    const P::RebelArmyBoss& boss = msg->boss();
    // Sharing is offered only for the player's own boss, not yet shared and with a non-zero index.
    // The flag is written on each counted reply, so an earlier offer does not linger.
    proxy->ShouldShareMyBoss(boss.owneruserid() == MyCharId() && boss.share() == 0 && boss.index() != 0);
    // The battle model may be gone by the time the reply arrives; the harm and ranking updates
    // above do not depend on it.
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance) {
        battle->SetWorldBossExploit(msg->exploits());
        std::vector<Game::GameResData> rewards;
        for (const P::ClientSource& source : msg->sources()) rewards.emplace_back(source);
        // The list is a local of this block, so the pointer is valid only during the call.
        battle->SetRewardGameResDataList(&rewards);
    }
    return true;
}

bool WorldBossController::LOBBY2CLIENT_REBEL_ARMY_BOSS_SHARE_RET_Handler(Observers::INotification* n) {
    MDebug::Log("LOBBY2CLIENT_REBEL_ARMY_BOSS_SHARE_RET");
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTRebelArmyBossShareRet>(n);
    if (!msg)
        return true;
    if (msg->ret() == 0)
        UI::Alert::FlyWordsB(Language::GetLanguageById(WordShared));
    else
        FlyWord(msg->ret());
    return true;
}

bool WorldBossController::LOBBY2CLIENT_REBEL_ARMY_BOSS_TIP_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTRebelArmyBossTipRet>(n);
    if (!msg)
        return true;
    // An error shows its notice and leaves the reminder as it was.
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return true;
    }
    // This is the answer to the timed poll: a count above zero lights the reminder and zero clears
    // it.
    if (WorldBossProxy* proxy = Proxy())
        proxy->SetWorldBossReminder(msg->num() > 0);
    return true;
}

}  // namespace Zel::WorldBoss::Controller
