/*
 * Turns the end of a battle into an outcome report, its form chosen by the map sub-type in the
 * battle's start info. The component subscribes to the battle proxy's end handler when it starts;
 * from there the handler either builds a protocol request itself or calls a function that a mode
 * installed in the shared links. Some modes have both ways and prefer the installed function,
 * while others have no request of their own here, so without the function their report is logged
 * and dropped. The links must therefore be filled in before the battle ends.
 */
#include "battle/BattleController.h"

#include "battle/BattleProxy.h"
#include "engine/Numbers.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/NewHandHooks.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/ghost.pb.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/territory.pb.h"
#include "ui/sound/SoundMgr.h"

using GameBase::MDebug;

namespace Zel::Battle::Controller {

thread_local BattleController* BattleController::instance = nullptr;
thread_local Engine::Event<uint32_t> BattleController::onStageStars;

namespace {
// One table per thread, like the singleton pointer and the star event: functions installed on one
// thread are not seen by a battle that ends on another.
thread_local BattleReportLinks links;

// A mode value the report cannot do without; none (logged) when the mode has not answered.
template <class T>
std::optional<T> Ask(const std::function<std::optional<T>()>& source, const char* what) {
    // A source that was never installed and one that answers with nothing end the same way: an
    // empty result and one log line naming what was unknown.
    std::optional<T> v = source ? source() : std::nullopt;
    if (!v)
        MDebug::LogError(std::string("battle outcome not sent: ") + what + " unknown");
    return v;
}
}  // namespace

BattleReportLinks& BattleReportLinks::Get() {
    // Hands out the live table, so a mode installs its answer by assigning to a field of the
    // result.
    return links;
}
void BattleReportLinks::Reset() {
    // Assigns over the same object, so references taken from Get stay valid but find all functions
    // empty afterwards.
    links = BattleReportLinks();
}

void BattleController::Awake() {
    Engine::ClaimSingleton(instance, this, "BattleController must be singleton");
}

void BattleController::Start() {
    // The proxy is looked up once. If there is none at this moment, nothing is subscribed and no
    // later step tries again.
    if (auto* b = Model::BattleProxy::instance)
        b->battleEndHandler.Add(this, &BattleController::BattleEndHandler);
}

void BattleController::OnDestroy() {
    // The proxy is looked up afresh because it may already be gone. Removing by the same key that
    // was added keeps the event from calling a destroyed component.
    if (auto* b = Model::BattleProxy::instance)
        b->battleEndHandler.Remove(this, &BattleController::BattleEndHandler);
    Engine::ReleaseSingleton(instance, this);
}

void BattleController::BattleEndHandler(Model::EBattleEndType endType, uint8_t starNum) {
    // Comes before the early returns below, so the player list is requested even after a battle
    // that reports nothing.
    if (auto* gc = Game::GameController::Instance())
        gc->RequestPlayerList();
    // The tutorial's scripted first battle follows no challenge: a result would be refused, or credited to
    // the player's last challenged stage. The battle keeps what it was: after the guide's step has passed, a
    // reconnection fires this end again.
    const Game::NewHandHooks& guide = Game::NewHandHooks::Get();
    Model::BattleProxy* battle = Model::BattleProxy::instance;
    if (battle && battle->IsFirstNewHandBattle())
        return;
    // A guide hook that is not installed counts as no tutorial battle.
    if (guide.isFirstNewHandBattle && guide.isFirstNewHandBattle())
        return;
    // From here on the proxy and its start info are known to exist. ReportWorldBoss and
    // ReportGuild use them without checking again, so they must only be reached past this point.
    if (!battle || !battle->BattleStartInfo())
        return;
    // Stars alone decide the win, whatever the end type: 2 stars with Skip is both won and
    // skipped, and 0 stars is a loss.
    bool won = starNum > 0;
    bool skipped = endType == Model::EBattleEndType::Skip;
    using E = Game::EMapSubType;
    const E type = battle->BattleStartInfo()->eMapSubType;
    switch (type) {
        case E::Normal:
        case E::Hard:
        case E::Activity:
        case E::Epic:
        case E::GodChallenge:
        case E::Legend:
        case E::Elite_Boss:
        case E::Epic_Boss: {
            onStageStars.Invoke(starNum);
            Protocol::CLIENT2LOBBY_ChallengeResult req;
            req.set_iswin(won ? 1 : 0);
            // A win with 3 stars sends iswin 1 and evaluation 3; a loss sends 0 for both.
            req.set_evaluation(starNum);
            Game::GameController::SendProtocol(req);
            break;
        }
        case E::Arena: {
            Protocol::CLIENT2LOBBY_ChallengeArenaResult req;
            req.set_bwin(won);
            req.set_isskip(skipped ? 1 : 0);
            Game::GameController::SendProtocol(req);
            break;
        }
        case E::Expedition: {
            auto level = Ask(links.crusadeCurrLevelIndex, "expedition level");
            if (!level)
                break;
            if (!links.doCrusadeResult) {
                MDebug::LogError("battle outcome not sent: no expedition to report the battle to");
                break;
            }
            // The constant false is the sweep flag.
            links.doCrusadeResult(*level, won, false, skipped ? 1 : 0);
            break;
        }
        case E::WorldBoss:
            ReportWorldBoss(won, skipped);
            break;
        case E::Guild:
            ReportGuild(won);
            break;
        case E::Treasure: {
            // Only the presence of a target matters; its ids are not passed on.
            if (!Ask(links.treasureTarget, "treasure robbed"))
                break;
            if (!links.requestTreasureBattleEnd) {
                MDebug::LogError("battle outcome not sent: no treasure robbing to report the battle to");
                break;
            }
            links.requestTreasureBattleEnd(won, skipped);
            break;
        }
        case E::Guild_War: {
            // The installed sender replaces the direct request. Leaving the case after the call
            // keeps the result from being sent twice.
            if (links.sendGuildWarResultRequest) {
                links.sendGuildWarResultRequest(won);
                break;
            }
            Protocol::CLIENT2LOBBY_AttackGuildWarEnemyResult_Req req;
            req.set_iswin(won);
            Game::GameController::SendProtocol(req);
            break;
        }
        case E::ServerJiFenWar:
        case E::ServerZhengbaWar: {
            if (links.serverWarAttackEnd) {
                links.serverWarAttackEnd(won, skipped);
                break;
            }
            Protocol::CLIENT2LOBBY_ServerWarAttackResult_Req req;
            req.set_iswin(won);
            req.set_isskip(skipped ? 1 : 0);
            Game::GameController::SendProtocol(req);
            break;
        }
        case E::SearchDragonPlayer:
        case E::SearchDragonBoss: {
            // Asked first because both the installed sender and the direct request need the id.
            auto search = Ask(links.searchDragonCurrSearchID, "search event");
            if (!search)
                break;
            if (links.doGetSearchEventDone) {
                // The two search types share this case, and the last argument tells them apart:
                // true for the boss, false for a player.
                links.doGetSearchEventDone(*search, 1, won, type == E::SearchDragonBoss);
                break;
            }
            MDebug::LogWarning("search event " + std::to_string(*search) + " done, won " +
                               std::to_string(won));
            Protocol::CLIENT2LOBBY_SearchTombEventDone_Req req;
            req.set_choose(1);
            req.set_iswin(won);
            req.set_tomb_id(*search);
            req.set_isboss(type == E::SearchDragonBoss);
            Game::GameController::SendProtocol(req);
            break;
        }
        case E::Territory: {
            // The id is written only into the direct request, yet it must be known for the
            // installed sender to be called as well.
            auto territory = Ask(links.territoryChapterId, "territory attacked");
            if (!territory)
                break;
            if (links.sendEndTerritoryBattleRequest) {
                links.sendEndTerritoryBattleRequest(won);
                break;
            }
            Protocol::CLIENT2LOBBY_AttackPlayerTerritoryResult_Req req;
            req.set_chapterid(*territory);
            req.set_iswin(won);
            Game::GameController::SendProtocol(req);
            break;
        }
        case E::UnchartedElite: {
            if (!links.doAttackEliteEnd) {
                MDebug::LogError("battle outcome not sent: no uncharted mode to report the elite fight to");
                break;
            }
            links.doAttackEliteEnd(won);
            break;
        }
        case E::Ghost: {
            if (links.ghostDoAttackEnd) {
                links.ghostDoAttackEnd(won);
                break;
            }
            Protocol::CLIENT2LOBBY_GeneralExerciseResult_Req req;
            req.set_iswin(won);
            Game::GameController::SendProtocol(req);
            break;
        }
        case E::CenterCity: {
            if (links.sendMsgAttackCityResult) {
                links.sendMsgAttackCityResult(won);
                break;
            }
            Protocol::Client2Lobby_AttackCityResult_Req req;
            req.set_iswin(won);
            Game::GameController::SendProtocol(req);
            break;
        }
        case E::Uncharted: {
            if (links.unchartedEndBattle) {
                links.unchartedEndBattle(won);
                break;
            }
            Protocol::CLIENT2LOBBY_AttackSecretHoleResult_Req req;
            req.set_iswin(won);
            Game::GameController::SendProtocol(req);
            break;
        }
        default:  // Team, PK, ServerTeamWar and anything else report nothing
            break;
    }
}

void BattleController::ReportWorldBoss(bool won, bool skipped) {
    Model::BattleProxy* battle = Model::BattleProxy::instance;
    // The health left is the boss's own (the soldier of wave slot 0): the boss's guards have health of their
    // own, which the server never counted in the boss's, so summing them would lower the harm reported.
    float left = 0;
    for (Soldier::SoldierInstance* s : battle->EnemySoldierList())
        if (s && s->formationIndex == 0 && s->BattleSoldierInfo())
            left = s->BattleSoldierInfo()->Hp();
    // A win counts as no health left. With 1000 current health, a loss at 300 gives harm 700, a
    // win gives 1000, and a loss at 1200 gives 0.
    const uint64_t remainder = won ? 0 : Engine::Numbers::Truncate<uint64_t>(left);
    auto boss = Ask(links.currentAttackWorldBossInfo, "world boss attacked");
    if (!boss)
        return;
    // The boss may have less health left on the server than the fight's bodies hold; the damage is never
    // below 0 (the plain subtraction would wrap to an enormous value).
    const uint64_t harm = Engine::Numbers::SubtractFloorZero(boss->curHealth, remainder);
    // Handed over before the sender is checked, so the model gets the damage even when no end
    // request goes out.
    if (links.worldBossHarm)
        links.worldBossHarm(harm);
    // The world boss alone sends its end request; the battle never builds one of its own.
    if (!links.sendMsgArmyBossBattleEnd) {
        MDebug::LogError("battle outcome not sent: no world boss to report the battle to");
        return;
    }
    links.sendMsgArmyBossBattleEnd(won, remainder, harm, boss->ownerUserId, skipped);
}

void BattleController::ReportGuild(bool won) {
    Model::BattleProxy* battle = Model::BattleProxy::instance;
    const auto& info = *battle->BattleStartInfo();
    if (!links.guildEndBattle) {
        MDebug::LogError("battle outcome not sent: no guild to report the raid battle to");
        return;
    }
    // Start info without map data is reported with map id 0.
    links.guildEndBattle(won, info.mapData ? info.mapData->mapID : 0, battle->EnemySoldierList());
}

void BattleController::ClearBattleSoundForStringSkill() {
    // The names are built on the first call and kept: a base of "x" gives "x1" to "x5". A later
    // change of the base in the game data is not picked up by this component.
    if (_clickHeroSoundList.empty()) {
        const std::string& base = Game::GameData::GetGameData().soundUIhero;
        for (int i = 1; i <= 5; ++i) _clickHeroSoundList.push_back(base + std::to_string(i));
    }
    UI::SoundMgr::ClearAllEffExcept(_clickHeroSoundList);
}

}  // namespace Zel::Battle::Controller
