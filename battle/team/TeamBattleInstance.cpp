/*
 * Keeps the running raid battle in step with the raid model: fighters follow the members, the boss
 * bar follows the model's scale, and reward boxes open once their effects end. When the scale
 * reaches zero, SetNextBattleData waits for the controller's held restart notice, pays it out and
 * applies it. The model's monster-change event then leads through ChangeTeamBattleMonster to a
 * timed second step that brings in the next boss. Seats are tracked in _seatArr, where 0 marks a
 * free one.
 */
#include "battle/team/TeamBattleInstance.h"

#include <algorithm>
#include <vector>

#include "battle/BattleProxy.h"
#include "battle/BattleResMgr.h"
#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "battle/team/TeamBattleController.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/hub/Facade.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/MonsterData.h"
#include "ui/UIMgr.h"

using GameBase::MDebug;

namespace Zel::TeamBattle {

thread_local TeamBattleInstance* TeamBattleInstance::instance = nullptr;

namespace {
using Battle::Model::BattleProxy;
using Battle::Model::BattleSoldierInfo;
using Battle::Soldier::SoldierInstance;

Model::TeamBattleProxy* Proxy() {
    return Model::TeamBattleProxy::instance;
}
BattleProxy* Battle() {
    return BattleProxy::instance;
}

// Skips null entries and returns the first live one, which serves as the boss because a raid
// starts with a single enemy. Callers must handle null between two bosses.
SoldierInstance* FirstEnemy() {
    BattleProxy* b = Battle();
    if (!b)
        return nullptr;
    for (SoldierInstance* s : b->EnemySoldierList())
        if (s)
            return s;
    return nullptr;
}

void SetBar(SoldierInstance* s, float value) {
    if (auto* head = s ? s->SoldierHeadView() : nullptr)
        head->SoldierHp(value);
}
}  // namespace

void TeamBattleInstance::Awake() {
    Engine::ClaimSingleton(instance, this, "TeamBattleInstance must be singleton");
}

void TeamBattleInstance::Start() {
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RegisterObserver(TEAM_BATTLE_MONSTER_CHANGE_HP,
                              Observers::NotifyCallback(this, &TeamBattleInstance::ChangeMonsterHP));
    if (Model::TeamBattleProxy* p = Proxy()) {
        p->addTeamBattlePlayerInfoHandler.Add(this, &TeamBattleInstance::AddTeamBattlePlayerInfo);
        p->removeTeamBattlePlayerInfoHandler.Add(this, &TeamBattleInstance::RemoveTeamBattlePlayerInfo);
        p->disposeTeamBattleHandler.Add(this, &TeamBattleInstance::DisposeTeamBattle);
        p->changeTeamBattleMonsterHandler.Add(this, &TeamBattleInstance::ChangeTeamBattleMonster);
        // Remembers that the handlers were attached, so OnDestroy does not try to remove handlers
        // from a model that appeared later.
        _subscribed = true;
    } else {
        MDebug::LogError("TeamBattleInstance: no raid model; members will not join or leave");
    }
    // Runs after subscribing: members already in the model are matched here, and later changes
    // arrive through the handlers.
    InitCheckSoldierInstance();
    if (Model::TeamBattleProxy* p = Proxy()) {
        p->ShowHpBar(true);
        p->ResetKillBossNeedTime();
    }
}

void TeamBattleInstance::OnDestroy() {
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RemoveObserver(TEAM_BATTLE_MONSTER_CHANGE_HP,
                            Observers::NotifyCallback(this, &TeamBattleInstance::ChangeMonsterHP));
    if (Model::TeamBattleProxy* p = Proxy(); p && _subscribed) {
        p->addTeamBattlePlayerInfoHandler.Remove(this, &TeamBattleInstance::AddTeamBattlePlayerInfo);
        p->removeTeamBattlePlayerInfoHandler.Remove(this, &TeamBattleInstance::RemoveTeamBattlePlayerInfo);
        p->disposeTeamBattleHandler.Remove(this, &TeamBattleInstance::DisposeTeamBattle);
        p->changeTeamBattleMonsterHandler.Remove(this, &TeamBattleInstance::ChangeTeamBattleMonster);
    }
    if (BattleProxy* b = Battle())
        b->ClearOpenBoxEffects();
    Engine::ReleaseSingleton(instance, this);
}

// Matches the fighters on the field to the members. With fighters A and X and members A and B, A
// keeps seat 0, X is removed, and B is added to seat 1.
void TeamBattleInstance::InitCheckSoldierInstance() {
    Model::TeamBattleProxy* p = Proxy();
    BattleProxy* b = Battle();
    if (!p || !b)
        return;
    const auto& members = p->TeamMemberDic();
    // Collected first and removed after the loop, so the fighter list does not shrink while it is
    // being walked by index.
    std::vector<uint64_t> gone;
    std::vector<uint64_t> seated;
    const auto& mine = b->MySoldierList();
    for (size_t i = 0; i < mine.size(); ++i) {
        const uint64_t id = mine[i]->BattleSoldierInfo()->playerCharId;
        if (members.contains(id) && i < _seatArr.size()) {
            _seatArr[i] = id;
            seated.push_back(id);
        } else {
            gone.push_back(id);
        }
    }
    for (uint64_t id : gone) RemoveTeamBattlePlayerInfo(id);
    // Copy: adding a member's fighter must not see the map change under it.
    std::vector<Model::TeamBattlePlayerInfo> missing;
    for (const auto& [id, member] : members)
        if (std::find(seated.begin(), seated.end(), id) == seated.end())
            missing.push_back(member);
    for (auto& member : missing) AddTeamBattlePlayerInfo(std::move(member));
}

int32_t TeamBattleInstance::GetEmptySeat() const {
    for (size_t i = 0; i < _seatArr.size(); ++i)
        if (_seatArr[i] == 0)
            return static_cast<int32_t>(i);
    return -1;
}

void TeamBattleInstance::AddTeamBattlePlayerInfo(Model::TeamBattlePlayerInfo player) {
    const uint64_t id = player.crti.charid();
    const int32_t seat = GetEmptySeat();
    // Expected when the room has more members than seats; the member stays in the model but gets
    // no fighter.
    if (seat < 0) {
        MDebug::LogWarning(
            "TeamBattleInstance AddSoldierInstance warning because have not empty seat.charid=" +
            std::to_string(id));
        return;
    }
    BattleProxy* b = Battle();
    if (!b)
        return;
    auto hero = Battle::Rows::HeroInfo::FromHero(std::make_shared<Hero::Model::HeroInfo>(player.crti));
    if (!hero)
        return;  // logged: the member's portrait hero has no row
    Game::PropertyData none;
    auto record = std::make_shared<BattleSoldierInfo>(hero, none, none, none, none, seat, false);
    record->playerCharId = id;
    if (!b->AddSoldier(record, seat))
        return;  // logged: no place for the seat
    // The seat is taken last, so a failed hero lookup or AddSoldier leaves it free for the next
    // member.
    _seatArr[static_cast<size_t>(seat)] = id;
}

void TeamBattleInstance::RemoveTeamBattlePlayerInfo(uint64_t charId) {
    if (BattleProxy* b = Battle())
        b->RemoveSoldier(charId);
    // The seat is freed even without a battle model. An id that holds no seat changes nothing in
    // the array.
    auto it = std::find(_seatArr.begin(), _seatArr.end(), charId);
    if (it != _seatArr.end())
        *it = 0;
}

void TeamBattleInstance::DisposeTeamBattle() {
    if (auto* ui = UI::UIMgr::Instance())
        ui->CloseAll();
    if (auto* gc = Game::GameController::Instance())
        gc->LoadHome();
    // Comes last, since this object is given up for destruction and must not be used afterwards.
    Engine::SceneObject::Destroy(this);
}

bool TeamBattleInstance::ChangeMonsterHP(Observers::INotification*) {
    SoldierInstance* boss = FirstEnemy();
    Model::TeamBattleProxy* p = Proxy();
    if (!boss || !p)
        return true;
    // The bar value comes from the model, not from the notification, which is just a signal to
    // read it again.
    const float scale = p->GetBossHpScale();
    SetBar(boss, scale);
    // One waiting task is enough: every later hit would otherwise start one more that polls for ever.
    if (scale <= 0 && !_waitingForNextBoss)
        StartCoroutine(SetNextBattleData(), "SetNextBattleData");
    return true;
}

Engine::Task TeamBattleInstance::SetNextBattleData() {
    // Set ahead of the first wait, so that hits arriving during it see a task already waiting.
    _waitingForNextBoss = true;
    co_await Engine::WaitSeconds(0.5);
    for (;;) {
        // Looked up again on each round, because the controller may disappear or be replaced
        // during a wait. The loop has no time limit; it ends when a restart notice is held.
        Controller::TeamBattleController* c = Controller::TeamBattleController::instance;
        if (c && c->CanSetNextBattleData())
            break;
        co_await Engine::WaitSeconds(0.5);
    }
    _waitingForNextBoss = false;
    SoldierInstance* boss = FirstEnemy();
    if (!boss)
        co_return;
    // A marker keeps the boss's position, because applying the notice changes the boss before the
    // box is dropped.
    Engine::SceneObject* at = Engine::SceneObject::Create("boxDropPoint");
    at->position(boss->gameObject()->position());
    // Not null: the loop has just checked it, and no wait lies in between.
    Controller::TeamBattleController* c = Controller::TeamBattleController::instance;
    // Payout comes before applying, and it also sets the ShowBox value read below to decide
    // whether a box falls.
    c->SetTeamBattleReward();
    c->BattleRestartReal();
    Model::TeamBattleProxy* p = Proxy();
    if (p && p->ShowBox())
        if (BattleProxy* b = Battle())
            b->ShowBoxDown(at);
    Engine::SceneObject::Destroy(at);
}

void TeamBattleInstance::ChangeTeamBattleMonster(uint32_t monsterId, uint32_t, uint32_t, uint16_t) {
    if (SoldierInstance* boss = FirstEnemy()) {
        auto& rec = *boss->BattleSoldierInfo();
        const float hpMax = rec.propertyData.hpMax;
        // The maximum reads 0 just while ChangeHp and the bar update run; the real value is put
        // back right after, so the record keeps it.
        rec.propertyData.hpMax = 0;
        boss->ChangeHp(0, false, false);
        SetBar(boss, 0);
        rec.propertyData.hpMax = hpMax;
    }
    // A change that arrives while an earlier second step is still waiting replaces it, so the
    // superseded boss does not enter as well. The name must match the one given to StartCoroutine.
    StopCoroutine("ChangeTeamBattleMonsterStep2");
    StartCoroutine(ChangeTeamBattleMonsterStep2(monsterId), "ChangeTeamBattleMonsterStep2");
}

Engine::Task TeamBattleInstance::ChangeTeamBattleMonsterStep2(uint32_t monsterId) {
    // Walks a copy of the list, so stopping skills or resetting behaviour cannot disturb the loop.
    // The fighters stay on hold for 2.01 + 0.8 = 2.81 seconds, until the boss is in.
    if (BattleProxy* b = Battle())
        for (SoldierInstance* s : BattleProxy::SoldierList(b->MySoldierList())) {
            s->TryStopStrongSkill();
            s->ResetBtRoot();
            s->IsWaiting(true);
        }
    co_await Engine::WaitSeconds(2.01);
    if (Model::TeamBattleProxy* p = Proxy())
        p->addHeroHpBarHandler.Invoke();
    // The proxies are fetched anew after each wait, as they may have gone in the meantime.
    if (BattleProxy* b = Battle()) {
        auto row = Hero::Model::MonsterData::GetMonsterData(monsterId);
        // A missing row does not end the step: the fighters are still released below and the bar
        // is shown again.
        if (!row) {
            MDebug::LogError("raid boss " + std::to_string(monsterId) +
                             " has no monster row; no boss enters");
        } else {
            // Drawn once per boss, and the same number goes into the record and to AddSoldier, so
            // the two agree.
            const int32_t slot = Engine::Random::Range(0, 6);
            Game::PropertyData none;
            auto record = std::make_shared<BattleSoldierInfo>(row, none, none, slot, true);
            b->AddSoldier(record, slot);
        }
    }
    co_await Engine::WaitSeconds(0.8);
    if (BattleProxy* b = Battle())
        for (SoldierInstance* s : b->MySoldierList()) s->IsWaiting(false);
    if (Model::TeamBattleProxy* p = Proxy()) {
        p->ShowHpBar(true);
        p->ResetKillBossNeedTime();
    }
}

void TeamBattleInstance::Update() {
    ScanBoxes();
}

void TeamBattleInstance::ScanBoxes() {
    BattleProxy* b = Battle();
    if (!b)
        return;
    // The list is read anew after every opening: opening removes the box from it.
    for (size_t i = 0;;) {
        // For boxes X (playing), Y (finished) and Z (playing), i moves to 1, Y is opened and
        // removed, and Z slides into index 1. So i advances only past boxes that are still
        // playing.
        std::vector<Engine::SceneObject*> boxes = b->BoxDownEffects();
        if (i >= boxes.size())
            return;
        Engine::SceneObject* box = boxes[i];
        // One playing effect keeps the box closed; a box without any particle systems counts as
        // finished and opens at once.
        bool playing = false;
        for (Engine::ParticleSystem* ps : box->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
            if (ps->isPlaying()) {
                playing = true;
            } else {
                ps->Clear(false);
                ps->Stop(false);
            }
        }
        if (playing) {
            ++i;
            continue;
        }
        // Off the list first, so the next read does not return this box again. The box is
        // destroyed last because ShowBoxOpen still receives it.
        b->RemoveBoxDownEffect(box);
        b->ShowBoxOpen(box);
        if (Battle::BattleResMgr* res = Battle::BattleResMgr::instance)
            res->DestroyRescource(box);
        else
            Engine::SceneObject::Destroy(box);
    }
}

}  // namespace Zel::TeamBattle
