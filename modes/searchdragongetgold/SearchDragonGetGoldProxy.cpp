/*
 * Keeps the server's answers about the dragon search and turns them into events for the screen and
 * into battles. Init stores the first set of chapter records, then GoReturnInfo and
 * DoneEventReturnInfo replace one record per answer and make its chapter current. The getters for
 * step, progress, event and rival all go through Record(), so they follow _currSearchID and change
 * with it. Both answer methods fire their event last, so a subscriber that reads the proxy back
 * sees the new state. PlayerBattle and BossBattle build a start info from that state and hand it
 * to the game controller.
 */
#include "modes/searchdragongetgold/SearchDragonGetGoldProxy.h"

#include "battle/BattleProxy.h"
#include "battle/BattleStartInfo.h"
#include "battle/MapData.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "framework/log/MDebug.h"
#include "game/ERefershType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::SearchDragonGetGold::Model {

using GameBase::MDebug;
namespace P = Zel::Protocol;

thread_local SearchDragonGetGoldProxy* SearchDragonGetGoldProxy::instance = nullptr;

namespace {
std::vector<Game::GameResData> Rewards(const google::protobuf::RepeatedPtrField<P::ClientSource>& sources) {
    return UI::GameResUtil::ParseGameResDataList(&sources);
}
// The counter holds a moment in server seconds, not a duration. Widening it to a signed type lets
// a moment already past come out negative: a counter of 1000 at server time 1030 gives -30.
int64_t SecondsUntil(Game::ERefershType counter) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return 0;
    return static_cast<int64_t>(game->GetRefreshCount(counter)) - game->ServerTimeTicksSEC();
}
bool StartBattle(const std::shared_ptr<Battle::Model::BattleStartInfo>& start) {
    Game::GameController* gc = Game::GameController::Instance();
    if (!start || !gc)
        return false;
    gc->BattleStartInfo(start);
    return true;
}
}  // namespace

void SearchDragonGetGoldProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "SearchDragonGetGoldProxy must be singleton");
}

void SearchDragonGetGoldProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

// False means a step is still being played out. The flag is inverted for the event because
// listeners receive whether to show the mask: storing false sends true.
void SearchDragonGetGoldProxy::goEventFinsh(bool value) {
    _goEventFinsh = value;
    refreshMaskHandler.Invoke(!value);
}

// The pointer leads into the map itself, so use it before the next write to _tobmInfoDic and do
// not keep it.
const P::TombImp* SearchDragonGetGoldProxy::Record() const {
    auto it = _tobmInfoDic.find(_currSearchID);
    return it == _tobmInfoDic.end() ? nullptr : &it->second;
}

// Each keeps the last value read from the current chapter's record. A chapter the server sent no record of
// has not been searched yet: its first step, nothing found.
uint32_t SearchDragonGetGoldProxy::CurrSearchDragonStep() {
    const P::TombImp* r = Record();
    _currSearchDragonStep = r && r->has_step() ? r->step() : 1;
    return _currSearchDragonStep;
}

uint32_t SearchDragonGetGoldProxy::CurrSearchDragonProgress() {
    const P::TombImp* r = Record();
    _currSearchDragonProgress = r ? r->rate() : 0;
    return _currSearchDragonProgress;
}

uint32_t SearchDragonGetGoldProxy::CurrEvent() {
    const P::TombImp* r = Record();
    _currEvent = r ? r->event() : 0;
    return _currEvent;
}

const P::ClientBattlePlayer& SearchDragonGetGoldProxy::Enemy() {
    const P::TombImp* r = Record();
    if (r && r->has_opponent())
        _enemy = r->opponent();
    else
        _enemy.Clear();
    return _enemy;
}

int64_t SearchDragonGetGoldProxy::ActionRecoverTime() {
    actionRecoverTime = SecondsUntil(Game::ERefershType::SearchDragonMoveRecoverTime);
    return actionRecoverTime;
}

int64_t SearchDragonGetGoldProxy::FightRecoverTime() {
    fightRecoverTime = SecondsUntil(Game::ERefershType::SearchDragonFightRecoverTime);
    return fightRecoverTime;
}

void SearchDragonGetGoldProxy::Init(uint32_t maxId, const P::ClientBattlePlayer& self,
                                    const google::protobuf::RepeatedPtrField<P::TombImp>& records,
                                    bool isNewDay) {
    _my = self;
    _maxSearchDragonID = maxId;
    // The newest chapter becomes the current one. Records are merged by id: a repeated id keeps
    // the last record, and chapters absent from the list keep what they had.
    _currSearchID = maxId;
    for (const P::TombImp& record : records) _tobmInfoDic[record.id()] = record;
    // On a new day listeners are only told; otherwise the screen is opened, and it reads the
    // values stored above.
    if (isNewDay)
        newDayHandler.Invoke();
    else
        OpenUI();
}

void SearchDragonGetGoldProxy::GoReturnInfo(
    const google::protobuf::RepeatedPtrField<P::ClientSource>& sources, const P::TombImp& record) {
    // The order matters here: CurrEvent() reads the current chapter, so the id must be set first,
    // and the stored record must be replaced only after the old event has been read.
    _currSearchID = record.id();
    // The event pending before this search decides whether a rival was passed by.
    auto before = XunLongEventData::GetXunLongEventData(CurrEvent());
    const bool passedRival = before && before->eventType == ESearchDragonEventType::Player;
    _tobmInfoDic[record.id()] = record;
    goInfoHandler.Invoke(Rewards(sources), passedRival);
}

void SearchDragonGetGoldProxy::DoneEventReturnInfo(
    uint32_t maxId, uint32_t doneEvent, const google::protobuf::RepeatedPtrField<P::ClientSource>& sources,
    const P::TombImp& record, bool isWin, bool isBoss) {
    _maxSearchDragonID = maxId;
    _doneEvent = doneEvent;
    _currSearchID = record.id();
    _tobmInfoDic[record.id()] = record;
    // The kind comes from the resolved event's id, because the record stored above already
    // describes the state after it. An id without a row counts as Null.
    auto row = XunLongEventData::GetXunLongEventData(doneEvent);
    const ESearchDragonEventType type = row ? row->eventType : ESearchDragonEventType::Null;
    const std::vector<Game::GameResData> rewards = Rewards(sources);
    Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance;
    if (type == ESearchDragonEventType::Player && battle)
        battle->SetRewardGameResDataList(&rewards, false, isWin, 255);
    if (isBoss) {
        // Kept beyond this call because the screen's BossFinsh collects the list later, when the
        // boss panel closes.
        bossRewardList = rewards;
        if (battle)
            battle->SetRewardGameResDataList(&rewards, false, isWin, 255);
    }
    doneEventHandler.Invoke(rewards, type, isBoss);
}

// A battle in progress blocks the screen, as does a copy already open; both cases return false,
// like a failed open.
bool SearchDragonGetGoldProxy::OpenUI() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui || ui->IsOpening(ViewPath) || Battle::Model::BattleProxy::instance)
        return false;
    return ui->Open(ViewPath) != nullptr;
}

bool SearchDragonGetGoldProxy::PlayerBattle(const P::ClientBattlePlayer& my,
                                            const std::vector<Game::GameResData>&, bool, uint32_t) {
    const P::ClientBattlePlayer& enemy = Enemy();
    const uint32_t mapId = Game::GameData::GetGameData().pkMapID;
    auto start =
        MapNew::MapNewUtil::InitBattleStartInfo(Game::EMapSubType::SearchDragonPlayer, mapId, &my, &enemy);
    if (!start) {
        MDebug::LogError("search dragon: rival battle on map " + std::to_string(mapId) + " cannot be fought");
        return false;
    }
    start->canSkipControlledByServer = false;
    return StartBattle(start);
}

bool SearchDragonGetGoldProxy::BossBattle(const P::ClientBattlePlayer& my,
                                          const std::vector<Game::GameResData>& rewards, bool, uint32_t) {
    // The row of the current chapter and step names the map. A missing row and a missing map both
    // end in the same logged failure, so step is known to be set below.
    auto step = XunLongData::GetXunLongData(_currSearchID, CurrSearchDragonStep());
    auto map = step ? MapNew::Model::MapData::GetMapData(step->mapId) : nullptr;
    if (!map) {
        MDebug::LogError("search dragon: no boss map for chapter " + std::to_string(_currSearchID));
        return false;
    }
    // No enemy side is passed, unlike in PlayerBattle.
    auto start = MapNew::MapNewUtil::InitBattleStartInfo(Game::EMapSubType::SearchDragonBoss, step->mapId,
                                                         &my, nullptr);
    if (!start) {
        MDebug::LogError("search dragon: boss map " + std::to_string(step->mapId) + " cannot be fought");
        return false;
    }
    start->enemyFightingCapacity(map->recommendFightCapacity);
    start->rewardGameResDataList = rewards;
    return StartBattle(start);
}

}  // namespace Zel::SearchDragonGetGold::Model
