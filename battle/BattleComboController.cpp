/*
 * Decides when soldiers release their ultimates and combination skills, and runs the freeze,
 * cut-in and clean-up around each release. At stage start every side is split into combinations
 * and soldiers who release alone; kills and support arrivals edit those rosters. Update looks for
 * full anger and hands the ready ones to PlayDaZhao or PlayComboSkillList, which set time scale 0
 * and show a cut-in before the strong skill starts. The battle reports the end through StopDaZhao
 * or StopComboSkill, and the last release to end gives the battle its speed and camera back. The
 * playing flags and the count of running ultimates gate each step, so every path that raises one
 * must also lower it.
 */
#include "battle/BattleComboController.h"

#include <algorithm>

#include "battle/BattleCameraController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleResMgr.h"
#include "battle/BattleRows.h"
#include "battle/BattleScreenLinks.h"
#include "battle/BattleSoldierInfo.h"
#include "battle/ComboSkillEff1.h"
#include "battle/ComboSkillEff2.h"
#include "battle/CutInText.h"
#include "battle/DaZhaoSkillEff.h"
#include "battle/MonsterComboSkillData.h"
#include "battle/SoldierHeadView.h"
#include "battle/buff/BuffData.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Resources.h"
#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "game/NewHandHooks.h"
#include "hero/model/HeroUtil.h"
#include "ui/UIMgr.h"
#include "ui/effect/FxEventDispatcher.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/AnimatorIgnoreTimeScale.h"
#include "ui/widgets/ParticleSystemIngoreTimeScale.h"

using GameBase::MDebug;

namespace Zel::Battle::Controller {

// Thread-local, so each thread sees its own controller. Awake claims it and OnDestroy releases it.
thread_local BattleComboController* BattleComboController::instance = nullptr;

namespace {

Model::BattleProxy* Battle() {
    return Model::BattleProxy::instance;
}
BattleCameraController* Camera() {
    return BattleCameraController::instance;
}

// Stricter than a non-null check: a soldier whose hp is 0 but who is not yet marked dead is
// refused too. It decides who may still start a skill once a cut-in has ended.
bool Living(const Soldier::SoldierInstance* s) {
    return s && !s->Dead() && s->BattleSoldierInfo() && s->BattleSoldierInfo()->Hp() > 0;
}

void PlaySoundEx(Soldier::SoldierInstance* s) {
    if (s && s->BattleSoldierInfo() && !s->BattleSoldierInfo()->soundEx.empty())
        UI::SoundMgr::PlayEff(s->gameObject(), s->BattleSoldierInfo()->soundEx);
}

View::SoldierHeadView* HeadView(Soldier::SoldierInstance* s) {
    return s ? s->gameObject()->GetComponentInChildren<View::SoldierHeadView>(true) : nullptr;
}

// Takes the highlight off both sides at once, whichever side released. Needs the camera and the
// battle, and does nothing during teardown when either is gone.
void UnhighlightRoots() {
    BattleCameraController* cam = Camera();
    Model::BattleProxy* b = Battle();
    if (!cam || !b)
        return;
    cam->HighLightTransfrom(b->enemySoldierRoot.get(), false);
    cam->HighLightTransfrom(b->mySoldierRoot.get(), false);
}

}  // namespace

// --- life

void BattleComboController::Awake() {
    Engine::ClaimSingleton(instance, this, "BattleComboController must be singleton");
}

void BattleComboController::OnEnable() {
    // Guards against subscribing twice when the component is enabled again; a second subscription
    // would build each roster twice per stage. With no battle the flag stays false, so the next
    // enable tries again.
    if (_subscribed)
        return;
    Model::BattleProxy* b = Battle();
    if (!b) {
        MDebug::LogWarning("BattleComboController: no battle to follow");
        return;
    }
    _subscribed = true;
    b->stageStartHandler.Add(this, &BattleComboController::StageStartHandler);
    b->stageEndHandler.Add(this, &BattleComboController::StageEndHandler);
    b->killSoldierHandler.Add(this, &BattleComboController::KillSoldierHandler);
    b->addSupportSoldierHandler.Add(this, &BattleComboController::StageAddSupportHeroHandler);
}

void BattleComboController::OnDestroy() {
    // The battle, the views and the stage effect may outlive this controller, so each handler
    // still attached is removed. The refs give null for a view that is already gone, which skips
    // its step.
    if (Model::BattleProxy* b = Battle(); b && _subscribed) {
        b->stageStartHandler.Remove(this, &BattleComboController::StageStartHandler);
        b->stageEndHandler.Remove(this, &BattleComboController::StageEndHandler);
        b->killSoldierHandler.Remove(this, &BattleComboController::KillSoldierHandler);
        b->addSupportSoldierHandler.Remove(this, &BattleComboController::StageAddSupportHeroHandler);
    }
    if (View::DaZhaoSkillEff* v = _daZhaoEff.get())
        v->onEndAction.Remove(this, &BattleComboController::PlayDaZhaoAni1End);
    if (View::ComboSkillEff1* v = _comboEff1.get())
        v->onEndAction.Remove(this, &BattleComboController::PlayComboAni1End);
    if (UI::FxEventDispatcher* d = _comboEff2Dispatcher.get())
        d->onFxEndAction.Remove(this, &BattleComboController::PlayComboAni2End);
    Engine::ReleaseSingleton(instance, this);
}

// --- helpers

float BattleComboController::AngerMax() {
    return static_cast<float>(Game::GameData::GetGameData().angerMax);
}

// Any nonzero result of this buff type forbids the release. It is checked for combinations, for
// manual release and again in PlayDaZhao, so a roster entry that skipped the check is still
// stopped there.
bool BattleComboController::IsRestrictUI(const SoldierInstance* soldier) {
    return soldier && soldier->BuffEffect().GetBuffResultByType(Buff::EBuffResultType::restrictUI) != 0;
}

// Alive means that the object still exists, not that it has hp: a soldier at 0 hp is returned as
// well. The result is a copy, so a kill that edits the roster while a caller loops does not
// disturb the loop.
BattleComboController::SoldierList BattleComboController::Alive(const RefList& list) {
    SoldierList out;
    for (const auto& r : list)
        if (SoldierInstance* s = r.get())
            out.push_back(s);
    return out;
}

// Pass a real soldier: a ref whose soldier is gone reads as null and would match a null argument.
bool BattleComboController::Contains(const RefList& list, const SoldierInstance* soldier) {
    return std::any_of(list.begin(), list.end(),
                       [soldier](const Engine::Ref<SoldierInstance>& r) { return r.get() == soldier; });
}

// A soldier without an entry counts as 0 and so sorts behind those with a higher priority.
uint64_t BattleComboController::HeroDaZhaoActionPriority(const SoldierInstance* soldier) const {
    for (const Priority& p : _heroDaZhaoActionPriority)
        if (p.soldier.get() == soldier)
            return p.value;
    return 0;
}

// The value is taken once, on the first entry, and kept until the next stage start clears the
// list. Entering the same soldier again changes nothing, so callers need not check first.
void BattleComboController::EnterPriority(SoldierInstance* soldier) {
    if (!soldier)
        return;
    for (const Priority& p : _heroDaZhaoActionPriority)
        if (p.soldier.get() == soldier)
            return;
    _heroDaZhaoActionPriority.push_back(
        {soldier, ComboSkillInfo::GetHeroActionPriority(soldier->BattleSoldierInfo().get())});
}

// A combination is ready when all its senders still exist, have full anger and are not restricted.
// The size comparison catches a sender who is gone: two entered but one returned means not ready,
// even if the remaining one is fully charged. One restricted sender holds back the whole group.
bool BattleComboController::ComboReady(const ComboSkillInfo& info) const {
    std::vector<SoldierInstance*> senders = info.Senders();
    if (senders.empty() || senders.size() != info.senderSoldierList.size())
        return false;
    const float max = AngerMax();
    return std::all_of(senders.begin(), senders.end(), [max](SoldierInstance* s) {
        return s->BattleSoldierInfo() && s->BattleSoldierInfo()->Anger() >= max && !IsRestrictUI(s);
    });
}

// --- rosters

void BattleComboController::BuildHeroSide(const SoldierList& soldiers, ComboList& combos, RefList& except) {
    // Ids and soldiers are collected separately because the combination search works on hero ids.
    // When two soldiers share an id, the first one stands for it in combinations and the second
    // falls through to the solo roster below.
    std::vector<uint32_t> ids;
    std::vector<std::pair<uint32_t, SoldierInstance*>> byId;  // the first soldier of an id
    for (SoldierInstance* s : soldiers) {
        if (!s || !s->BattleSoldierInfo())
            continue;
        uint32_t id = s->BattleSoldierInfo()->xmlId;
        ids.push_back(id);
        if (std::none_of(byId.begin(), byId.end(), [id](const auto& e) { return e.first == id; }))
            byId.emplace_back(id, s);
    }
    auto soldierOf = [&byId](uint32_t id) -> SoldierInstance* {
        for (const auto& e : byId)
            if (e.first == id)
                return e.second;
        return nullptr;
    };
    std::vector<Hero::Model::HeroUtil::Combo> rows;
    std::vector<uint32_t> inCombo, inNone;
    Hero::Model::HeroUtil::CalComboSkillHero(ids, 255, rows, inCombo, inNone);
    std::vector<SoldierInstance*> senders;
    for (const auto& row : rows) {
        auto info = std::make_shared<ComboSkillInfo>();
        info->data = row;
        // Starts at the largest 16-bit value so the first sender's level replaces it. The
        // combination then plays at its weakest sender's level: levels 5 and 3 give 3.
        uint16_t level = 65535;
        bool complete = true;
        for (uint32_t hero : row->heroArr) {
            SoldierInstance* s = soldierOf(hero);
            if (!s) {
                complete = false;
                break;
            }
            info->senderSoldierList.emplace_back(s);
            level = std::min(level, s->BattleSoldierInfo()->GetLevelBySkillId(row->skillID));
        }
        // An incomplete row is dropped before its senders are noted, so its heroes stay available
        // for the solo roster unless another row uses them.
        if (!complete || info->senderSoldierList.empty())
            continue;
        info->level = level;
        info->UpdateActionPriority();
        for (const auto& r : info->senderSoldierList) senders.push_back(r.get());
        combos.push_back(std::move(info));
    }
    // Everyone who sends no combination releases alone (a second soldier of a hero id included).
    for (SoldierInstance* s : soldiers) {
        if (!s || !s->BattleSoldierInfo() || std::find(senders.begin(), senders.end(), s) != senders.end())
            continue;
        except.emplace_back(s);
        EnterPriority(s);
    }
}

// Enemy monsters do not search for combinations by hero id; the map's row for this stage names one
// by seat. Either every seat is filled and those monsters form a single combination, or the
// combination is dropped and all release alone. Monsters with no ultimate (daZhaoId 0) are left
// out of the solo roster.
void BattleComboController::BuildMonsterSide(const SoldierList& enemies) {
    auto alone = [&](const std::vector<SoldierInstance*>& skip) {
        for (SoldierInstance* s : enemies) {
            if (!s || !s->BattleSoldierInfo() || s->BattleSoldierInfo()->daZhaoId == 0)
                continue;
            if (std::find(skip.begin(), skip.end(), s) != skip.end())
                continue;
            _enemyComboSkillInfoExceptList.emplace_back(s);
            EnterPriority(s);
        }
    };
    Model::BattleProxy* b = Battle();
    const auto& start = b ? b->BattleStartInfo() : nullptr;
    std::optional<MonsterComboSkillData> row;
    if (start && start->mapData)
        row = GetMonsterComboSkillDataByStageIndex(*start->mapData, b->CurrentStageIndex() + 1);
    auto data = row ? Hero::Model::ComboSkillData::GetComboSkillData(row->comboSkillId) : nullptr;
    if (row && !data)
        MDebug::LogWarning("monster combination " + std::to_string(row->comboSkillId) + " has no row");
    if (!data) {
        alone({});
        return;
    }
    auto info = std::make_shared<ComboSkillInfo>();
    info->data = data;
    info->level = row->skillLevel;
    std::vector<SoldierInstance*> senders;
    for (uint8_t seat : row->monsterPosArr) {
        auto it = std::find_if(enemies.begin(), enemies.end(), [seat](SoldierInstance* s) {
            return s && s->BattleSoldierInfo() &&
                   static_cast<uint8_t>(s->BattleSoldierInfo()->formulaIndex) == seat;
        });
        // One empty seat cancels the combination. The partly filled info is discarded, and the
        // empty skip list puts the monsters already matched back among the solo releasers.
        if (it == enemies.end()) {
            alone({});
            return;
        }
        senders.push_back(*it);
        info->senderSoldierList.emplace_back(*it);
    }
    info->UpdateActionPriority();
    _enemyComboSkillInfoList.push_back(std::move(info));
    alone(senders);
}

void BattleComboController::StageStartHandler(int32_t, int32_t) {
    // Both sides share this priority list, so it is cleared once, before either side is built.
    // Clearing it between the two builds would lose the heroes' entries.
    _heroDaZhaoActionPriority.clear();
    _myComboSkillInfoExceptList.clear();
    _myComboSkillInfoList.clear();
    Model::BattleProxy* b = Battle();
    if (!b)
        return;
    BuildHeroSide(b->MySoldierList(), _myComboSkillInfoList, _myComboSkillInfoExceptList);
    _enemyComboSkillInfoList.clear();
    _enemyComboSkillInfoExceptList.clear();
    const auto& start = b->BattleStartInfo();
    // Only the enemy side depends on the battle kind: monster battles use the seat table, other
    // battles treat the enemies as a second team of heroes.
    if (start && Rows::IsMonsterBattle(start->eMapSubType))
        BuildMonsterSide(b->EnemySoldierList());
    else
        BuildHeroSide(b->EnemySoldierList(), _enemyComboSkillInfoList, _enemyComboSkillInfoExceptList);
}

void BattleComboController::StageEndHandler(int32_t) {
    _myComboSkillInfoExceptList.clear();
    _enemyComboSkillInfoList.clear();
    _enemyComboSkillInfoExceptList.clear();
}

// Removes a dead soldier from the rosters of their side. A solo releaser is simply erased; a
// combination that loses a sender is broken up and its survivors get new places. The group being
// played is a separate list, so this does not end a skill already running.
void BattleComboController::KillSoldierHandler(SoldierInstance* si2) {
    if (!si2 || !si2->BattleSoldierInfo())
        return;
    bool enemy = si2->BattleSoldierInfo()->isEnemy;
    _currentComboSkillInfoList = enemy ? &_enemyComboSkillInfoList : &_myComboSkillInfoList;
    _currentComboSkillInfoExceptList = enemy ? &_enemyComboSkillInfoExceptList : &_myComboSkillInfoExceptList;
    ComboList& combos = *_currentComboSkillInfoList;
    RefList& except = *_currentComboSkillInfoExceptList;
    auto at = std::find_if(except.begin(), except.end(),
                           [si2](const Engine::Ref<SoldierInstance>& r) { return r.get() == si2; });
    if (at != except.end()) {
        except.erase(at);
        return;
    }
    for (size_t i = 0; i < combos.size();) {
        if (!combos[i]->HasSender(si2)) {
            ++i;
            continue;
        }
        // A copy, because the loop below appends to the same vector and may move its storage.
        const auto senders = combos[i]->Senders();
        _tmpInt = static_cast<int32_t>(senders.size());
        for (int32_t k = 0; k < _tmpInt; ++k) {
            SoldierInstance* other = senders[static_cast<size_t>(k)];
            // A survivor who already releases alone, for instance because an earlier broken
            // combination shared them, must not be entered twice.
            if (other == si2 || Contains(except, other))
                continue;
            // A survivor with a one-hero combination row keeps releasing through the combination
            // path; without such a row they join the solo roster and use their ultimate.
            if (auto solo = Hero::Model::HeroUtil::CalSingleComboSkill(other->BattleSoldierInfo()->xmlId)) {
                auto info = std::make_shared<ComboSkillInfo>();
                info->data = solo;
                info->senderSoldierList.emplace_back(other);
                info->level = other->BattleSoldierInfo()->GetLevelBySkillId(solo->skillID);
                combos.push_back(std::move(info));
            } else {
                except.emplace_back(other);
            }
            EnterPriority(other);
        }
        // The index stays put after the erase, since the next entry slides into this place. With
        // [AB, CD] and A killed, CD moves to 0 and is checked next. One-sender entries appended
        // above are visited too, but do not contain the dead soldier.
        combos.erase(combos.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void BattleComboController::StageAddSupportHeroHandler(SoldierInstance* si2) {
    if (!si2)
        return;
    // A support soldier joins as a solo releaser; no combination is searched on arrival.
    _myComboSkillInfoExceptList.emplace_back(si2);
    EnterPriority(si2);
}

// --- readiness and release

void BattleComboController::Update() {
    // Nothing new is released while a combination, a cut-in or any ultimate is still running. A
    // count or flag left raised would therefore stop automatic release for the rest of the battle.
    if (_isPlayingComboSkill || _isPlayingComboSkillAni || _isPlayingDaZhaoSkillAni || _daZhaoPlayingNum > 0)
        return;
    Model::BattleProxy* b = Battle();
    if (!b || !b->IsFighting())
        return;
    // With auto release on, both sides are ranked together. Otherwise just the enemy is driven
    // from here, and the player's soldiers wait for PlayStrongSkill.
    if (autoReleaseMySkill)
        CheckReleaseAllTeamSkill();
    else
        CheckReleaseSkill(true);
    if (b->BattleStartInfo() && b->BattleStartInfo()->eMapSubType == Game::EMapSubType::Team) {
        // Team battles release by a per-soldier index instead of by anger: below 1 the index is
        // reset and the ultimate is tried. The loop runs over a copy, since a release can change
        // the soldier list.
        for (SoldierInstance* s : SoldierList(b->MySoldierList())) {
            if (s->TeamBattleSkillIndex() >= 1)
                continue;
            s->TeamBattleSkillIndexReset();
            PlayDaZhao(s, false);
        }
    }
}

// Ranks the ready releases of both sides together, combinations first. Solo ultimates get their
// turn only when no combination is playing afterwards.
void BattleComboController::CheckReleaseAllTeamSkill() {
    if (_isPlayingComboSkill)
        return;
    ComboList ready;
    for (const ComboList* list : {&_enemyComboSkillInfoList, &_myComboSkillInfoList})
        for (const ComboPtr& c : *list)
            if (ComboReady(*c))
                ready.push_back(c);
    if (!ready.empty()) {
        // Breaks ties between equal priorities with values from the battle data, the lower product
        // first, so the order does not hang on which roster was read first.
        auto key = [](const ComboPtr& c) {
            std::vector<SoldierInstance*> senders = c->Senders();
            uint64_t charId = senders.empty() ? 0 : senders.front()->BattleSoldierInfo()->playerCharId;
            return charId * static_cast<uint64_t>(c->data->comboSkillID);
        };
        Engine::SafeSort(ready, [&key](const ComboPtr& a, const ComboPtr& b) {
            uint64_t pa = a->ActionPriority(), pb = b->ActionPriority();
            if (pa != pb)
                return pa > pb;
            return key(a) < key(b);
        });
        auto isEnemy = [this](const ComboPtr& c) {
            return std::find(_enemyComboSkillInfoList.begin(), _enemyComboSkillInfoList.end(), c) !=
                   _enemyComboSkillInfoList.end();
        };
        // A group belongs to one side, so the ranking is cut into runs of neighbours from the same
        // side. Ranked enemy A, own B, enemy C gives three runs; once A is playing,
        // PlayComboSkillList ignores B and C. They keep their anger and are found again by a later
        // Update.
        ComboList run;
        bool runEnemy = isEnemy(ready.front());
        for (const ComboPtr& c : ready) {
            bool e = isEnemy(c);
            if (e != runEnemy) {
                PlayComboSkillList(run, runEnemy);
                run.clear();
                runEnemy = e;
            }
            run.push_back(c);
        }
        PlayComboSkillList(run, runEnemy);
    }
    if (_isPlayingComboSkill)
        return;
    const float max = AngerMax();
    SoldierList candidates;
    for (const RefList* list : {&_enemyComboSkillInfoExceptList, &_myComboSkillInfoExceptList})
        for (SoldierInstance* s : Alive(*list))
            if (s->BattleSoldierInfo()->Anger() >= max && s->BattleSoldierInfo()->daZhaoId != 0)
                candidates.push_back(s);
    // Tie-break for solo releases. Soldiers without a player id use their formation index plus
    // one, so index 0 does not turn the product into zero: skill 500 gives 500 at index 0 and 1500
    // at index 2.
    auto key = [](const SoldierInstance* s) {
        const auto& info = *s->BattleSoldierInfo();
        uint64_t who = info.playerCharId != 0
                           ? info.playerCharId
                           : static_cast<uint64_t>(static_cast<int64_t>(s->formationIndex) + 1);
        return static_cast<uint64_t>(info.daZhaoId) * who;
    };
    Engine::SafeSort(candidates, [this, &key](SoldierInstance* a, SoldierInstance* b) {
        uint64_t pa = HeroDaZhaoActionPriority(a), pb = HeroDaZhaoActionPriority(b);
        if (pa != pb)
            return pa > pb;
        return key(a) < key(b);
    });
    // Bodies are destroyed only at a frame's end, so every candidate of this pass still exists.
    for (SoldierInstance* s : candidates) PlayDaZhao(s, Contains(_enemyComboSkillInfoExceptList, s));
}

// Releases one side without ranking. Solo ultimates go first; enemies have no cut-in, so several
// may start in one pass. A combination that follows then pauses those ultimates until its own
// skills are over.
void BattleComboController::CheckReleaseSkill(bool isEnemy) {
    if (_isPlayingComboSkill)
        return;
    const float max = AngerMax();
    _currentComboSkillInfoList = isEnemy ? &_enemyComboSkillInfoList : &_myComboSkillInfoList;
    _currentComboSkillInfoExceptList =
        isEnemy ? &_enemyComboSkillInfoExceptList : &_myComboSkillInfoExceptList;
    for (SoldierInstance* s : Alive(*_currentComboSkillInfoExceptList))
        if (s->BattleSoldierInfo()->Anger() >= max)
            PlayDaZhao(s, isEnemy);
    ComboList ready;
    for (const ComboPtr& c : *_currentComboSkillInfoList)
        if (ComboReady(*c))
            ready.push_back(c);
    if (!ready.empty())
        PlayComboSkillList(ready, isEnemy);
}

// The first own soldier with this id decides the answer. If that one is short of anger, out of hp
// or restricted, the result is null, even if a later soldier shares the id.
BattleComboController::SoldierInstance* BattleComboController::GetCanSkillSoldierInstance(
    uint32_t soldierXmlId) const {
    Model::BattleProxy* b = Battle();
    if (!b)
        return nullptr;
    for (SoldierInstance* s : b->MySoldierList()) {
        if (!s || !s->BattleSoldierInfo() || s->BattleSoldierInfo()->xmlId != soldierXmlId)
            continue;
        const auto& info = *s->BattleSoldierInfo();
        return info.Anger() >= AngerMax() && info.Hp() > 0 && !IsRestrictUI(s) ? s : nullptr;
    }
    return nullptr;
}

void BattleComboController::PauseAllHeroAndEnemy(bool pause) {
    Model::BattleProxy* b = Battle();
    if (!b)
        return;
    for (auto* list : {&b->MySoldierList(), &b->EnemySoldierList()})
        for (SoldierInstance* s : SoldierList(*list)) s->IsPause(pause);
}

// Manual release of the soldiers the player picked. Those short of hp or anger are filtered out,
// the rest are matched into combinations, and whoever fits none releases alone before the
// combinations start.
void BattleComboController::PlayStrongSkill(
    const std::vector<std::shared_ptr<Model::BattleSoldierInfo>>& infos) {
    Model::BattleProxy* b = Battle();
    if (!b || !b->IsFighting())
        return;
    // While the tutorial insists on a combination, a pick of fewer than two soldiers is ignored.
    if (infos.size() < 2 && View::BattleScreenLinks::Get().NewHandMustComboSkill())
        return;
    const float max = AngerMax();
    std::vector<uint32_t> ids;
    for (const auto& info : infos)
        if (info && info->Hp() > 0 && info->Anger() >= max)
            ids.push_back(info->xmlId);
    std::vector<Hero::Model::HeroUtil::Combo> rows;
    std::vector<uint32_t> inCombo, inNone;
    Hero::Model::HeroUtil::CalComboSkillHero(ids, 2, rows, inCombo, inNone);
    if (!inNone.empty())
        PlayDaZhaoList(inNone);
    ComboList list;
    for (const auto& row : rows) {
        auto info = std::make_shared<ComboSkillInfo>();
        info->data = row;
        uint16_t level = 65535;
        // Every sender is looked up again on the field, so one who is restricted cancels the whole
        // row although hp and anger passed above. A row without heroes is refused as well.
        bool complete = !row->heroArr.empty();
        for (uint32_t hero : row->heroArr) {
            SoldierInstance* s = GetCanSkillSoldierInstance(hero);
            if (!s) {
                complete = false;
                break;
            }
            info->senderSoldierList.emplace_back(s);
            level = std::min(level, s->BattleSoldierInfo()->GetLevelBySkillId(row->skillID));
        }
        if (!complete)
            continue;
        info->level = level;
        info->UpdateActionPriority();
        list.push_back(std::move(info));
    }
    if (!list.empty())
        PlayComboSkillList(list, false);
}

// The guide event goes out before any soldier is checked, so it fires even if none can release.
// With a cut-in view, the first own ultimate raises the cut-in flag and PlayDaZhao turns down the
// rest, who keep their anger.
void BattleComboController::PlayDaZhaoList(const std::vector<uint32_t>& ids) {
    if (_isPlayingComboSkillAni)
        return;
    newHandPlayDazhaoSkillActoin.Invoke(false);
    for (uint32_t id : ids) PlayDaZhao(GetCanSkillSoldierInstance(id), false);
}

// --- ultimates

void BattleComboController::PlayDaZhao(SoldierInstance* soldier, bool isEnemy) {
    if (!soldier || !soldier->BattleSoldierInfo() || soldier->Dead() || IsRestrictUI(soldier))
        return;
    if (soldier->EStrongSkillType() != Soldier::EStrongSkillType::Null)
        return;
    if (soldier->BattleSoldierInfo()->daZhaoId == 0 || _isPlayingDaZhaoSkillAni)
        return;
    // The tutorial soldier passes here twice. The first call remembers the soldier, plays the
    // story and returns without counting a release; the second, made when the story ends, finds
    // the soldier remembered and goes on to the real release.
    if (IsTutorialUltimate(soldier)) {
        if (!_firstNewHandDaZhaoSI) {
            // Everyone waits through the story; its end releases the ultimate.
            _firstNewHandDaZhaoSI = soldier;
            // The change is a delta, so minus the current anger gives zero. With full anger kept,
            // the next Update could call again and release the ultimate in the middle of the
            // story.
            soldier->ChangeAnger(-soldier->BattleSoldierInfo()->Anger(), false, false);
            PauseAllHeroAndEnemy(true);
            PlayTutorialStory(Game::GameData::GetGameData().tutorialMode != 0 ? 700000006 : 70000006,
                              &BattleComboController::FirstNewHandBeforeDaZhaoStroyEnd);
            return;
        }
        _firstNewHandDaZhaoSI.reset();
    }
    // Counted before anything can fail, because the failure paths below all go through
    // DaZhaoEnded, which counts down.
    ++_daZhaoPlayingNum;
    if (isEnemy) {
        if (View::SoldierHeadView* head = HeadView(soldier))
            head->FlyDaZhaoSkill(View::CutInText::SkillName(soldier->BattleSoldierInfo()->daZhaoId));
        soldier->ChangeAnger(-soldier->BattleSoldierInfo()->Anger(), false, false);
        Engine::Time::timeScale(0);
        StartDaZhaoSkill(soldier);
        return;
    }
    Engine::Time::timeScale(0);
    // Set before the cut-in opens, so no second ultimate can start under it. The anger is emptied
    // later, when the cut-in ends and the soldier proves to be still alive.
    _isPlayingDaZhaoSkillAni = true;
    _skillSoldier = soldier;
    PlayDaZhaoAni1();
}

void BattleComboController::StartDaZhaoSkill(SoldierInstance* soldier) {
    const auto& info = *soldier->BattleSoldierInfo();
    soldier->PlayStrongSkill(info.daZhaoId, info.GetLevelBySkillId(info.daZhaoId),
                             Soldier::EStrongSkillType::DaZhao);
    // Refused (the fight is over): nothing would ever stop it, so it counts as ended now.
    if (soldier->EStrongSkillType() != Soldier::EStrongSkillType::DaZhao) {
        // The cut-in may have enlarged the soldier, and a refused skill will not run to put the
        // size back.
        soldier->gameObject()->localScale(Engine::Vector3::one());
        DaZhaoEnded();
        return;
    }
    PlaySoundEx(soldier);
    // Goes by the soldier's own record, not by the path taken, so the tutorial hero released
    // without a cut-in is still reported as one of the player's.
    if (!info.isEnemy)
        playDaZhaoAction.Invoke(soldier);
}

void BattleComboController::PlayDaZhaoAni1() {
    SoldierInstance* s = _skillSoldier.get();
    if (!s) {
        // Lowered before DaZhaoEnded, as no view will report an end for this cut-in.
        _isPlayingDaZhaoSkillAni = false;
        DaZhaoEnded();
        return;
    }
    float enlarge = Game::GameData::GetGameData().BattleSkillSoldierEnlarge;
    // A setting of 0 or less leaves the size alone instead of shrinking the soldier to nothing.
    if (enlarge > 0)
        s->gameObject()->localScale(Engine::Vector3::one() * enlarge);
    UI::UIMgr* ui = UI::UIMgr::instance;
    View::DaZhaoSkillEff* view = ui ? ui->Open<View::DaZhaoSkillEff>(View::DaZhaoSkillEff::PATH) : nullptr;
    uint32_t daZhaoId = s->BattleSoldierInfo()->daZhaoId;
    if (!view) {
        // No view manager (a headless fight): the cut-in ends at once.
        _isPlayingDaZhaoSkillAni = false;
        if (Living(s)) {
            s->ChangeAnger(-s->BattleSoldierInfo()->Anger(), false, false);
            StartDaZhaoSkill(s);
        } else {
            DaZhaoEnded();
        }
        return;
    }
    _daZhaoEff = view;
    // Subscribed before the view plays, so an end raised during the call still arrives.
    view->onEndAction.Add(this, &BattleComboController::PlayDaZhaoAni1End);
    view->PlayDaZhaoSkill(Rows::SkillData::GetSkillData(daZhaoId).get(), s->BattleSoldierInfo()->xmlId);
}

void BattleComboController::PlayDaZhaoAni1End() {
    View::DaZhaoSkillEff* view = _daZhaoEff.get();
    _isPlayingDaZhaoSkillAni = false;
    if (!view) {
        // The view went with the scene: no skill plays, and the freeze it started is given back.
        DaZhaoEnded();
        return;
    }
    // Detached after each use: if the manager hands the same view out again, a leftover handler
    // would run the end twice and start the skill twice.
    view->onEndAction.Remove(this, &BattleComboController::PlayDaZhaoAni1End);
    _daZhaoEff.reset();
    SoldierInstance* s = _skillSoldier.get();
    // A soldier killed during the cut-in would hold its strong skill for ever.
    if (!Living(s)) {
        if (s)
            s->gameObject()->localScale(Engine::Vector3::one());
        DaZhaoEnded();
        return;
    }
    s->ChangeAnger(-s->BattleSoldierInfo()->Anger(), false, false);
    StartDaZhaoSkill(s);
}

// Closes one counted ultimate. With two running, the first end takes the count from 2 to 1 and
// leaves the screen dark and time frozen; the second reaches 0 and restores both. Combination
// entries not yet playing are then given a chance to start.
void BattleComboController::DaZhaoEnded() {
    --_daZhaoPlayingNum;
    if (_daZhaoPlayingNum > 0)
        return;
    _daZhaoPlayingNum = 0;
    if (BattleCameraController* cam = Camera())
        cam->BlackCamera(false);
    UnhighlightRoots();
    RestoreTimeScale();
    PlayComboSkillListReal();
}

void BattleComboController::StopDaZhao(SoldierInstance* soldier) {
    // The type check makes the call harmless for a soldier whose ultimate is not running, so the
    // count is not lowered for a release that was never counted.
    if (!soldier || soldier->EStrongSkillType() != Soldier::EStrongSkillType::DaZhao)
        return;
    soldier->StopStrongSkill();
    // Runs before the listeners are told, so after the last ultimate they already see the battle
    // at its normal speed.
    DaZhaoEnded();
    stopDaZhaoAction.Invoke(soldier);
    if (IsTutorialUltimate(soldier)) {
        PauseAllHeroAndEnemy(true);
        Game::NewHandHooks& guide = Game::NewHandHooks::Get();
        if (guide.showMask)
            guide.showMask(false);
        if (guide.resetMaskAlpha)
            guide.resetMaskAlpha();
        PlayTutorialStory(Game::GameData::GetGameData().tutorialMode != 0 ? 700000007 : 70000007,
                          &BattleComboController::FirstNewHandAfterDaZhaoStroyEnd);
    }
}

// The guide hook is optional; when none is installed the soldier is treated like any other.
bool BattleComboController::IsTutorialUltimate(const SoldierInstance* soldier) const {
    const Game::NewHandHooks& guide = Game::NewHandHooks::Get();
    return soldier && soldier->BattleSoldierInfo() &&
           soldier->BattleSoldierInfo()->xmlId == TUTORIAL_SOLDIER_ID && guide.isFirstNewHandBattle &&
           guide.isFirstNewHandBattle();
}

void BattleComboController::PlayTutorialStory(uint32_t storyId, void (BattleComboController::*done)()) {
    // The story may outlive the battle; and where none can be shown the battle must not stay paused.
    Engine::Ref<BattleComboController> self(this);
    // Must run once per story: PlayStory runs it at the end, or returns false without running it
    // and it is called here. In that second case it runs before this method returns, so callers
    // must finish their own state changes first.
    auto finish = [self, done] {
        if (BattleComboController* c = self.get())
            (c->*done)();
    };
    View::BattleCampaignLinks* campaign = View::BattleScreenLinks::Campaign();
    if (!campaign || !campaign->PlayStory(storyId, finish))
        finish();
}

void BattleComboController::FirstNewHandBeforeDaZhaoStroyEnd() {
    Game::NewHandHooks& guide = Game::NewHandHooks::Get();
    if (guide.showMask)
        guide.showMask(true);
    if (guide.setMaskAlphaAsInvisible)
        guide.setMaskAlphaAsInvisible();
    PauseAllHeroAndEnemy(false);
    SoldierInstance* soldier = _firstNewHandDaZhaoSI.get();
    if (!soldier || !soldier->BattleSoldierInfo()) {
        _firstNewHandDaZhaoSI.reset();
        return;
    }
    // Refills what PlayDaZhao emptied before the story: from 0 the delta is the full maximum.
    soldier->ChangeAnger(AngerMax() - soldier->BattleSoldierInfo()->Anger(), false, false);
    // Released as the enemy's are: no cut-in.
    PlayDaZhao(soldier, true);
    // Cleared after the call, not before: PlayDaZhao recognises its second pass by this ref and
    // would otherwise start the story again.
    _firstNewHandDaZhaoSI.reset();
}

void BattleComboController::FirstNewHandAfterDaZhaoStroyEnd() {
    PauseAllHeroAndEnemy(false);
    if (firstNewHandAfterDaZhaoStroyEndAction)
        firstNewHandAfterDaZhaoStroyEndAction();
}

// A paused battle keeps its present time scale. Otherwise the chosen speed returns, so a battle at
// speed 2 goes back to 2 and not to 1.
void BattleComboController::RestoreTimeScale() {
    Model::BattleProxy* b = Battle();
    if (b && !b->Pause())
        Engine::Time::timeScale(b->CurrentSpeed());
}

// --- combinations

void BattleComboController::PlayComboSkillList(const ComboList& list, bool isEnemy) {
    if (_isPlayingComboSkill || list.empty())
        return;
    playComboSkillActoin.Invoke(isEnemy);
    Engine::Time::timeScale(0);
    _isPlayingComboSkill = true;
    _isPlayingComboSkillAni = true;
    _cacheIsEnemy = isEnemy;
    // Separate from the animation flag: an ultimate ending during the cut-in calls
    // PlayComboSkillListReal, and this flag keeps the combinations from starting too early there.
    _comboCutInShowing = true;
    // Kept as its own list, so roster changes do not touch the group. The stage has places for one
    // or two combinations; further ones are cut off here with their anger untouched and can be
    // picked again later.
    _cacheComboSkillInfoList = list;
    while (_cacheComboSkillInfoList.size() > 2) _cacheComboSkillInfoList.pop_back();
    // Remembers just the soldiers paused here, so the end of the group wakes these and no others.
    _pausedDaZhao.clear();
    if (Model::BattleProxy* b = Battle())
        for (auto* side : {&b->MySoldierList(), &b->EnemySoldierList()})
            for (SoldierInstance* s : *side)
                if (s->EStrongSkillType() == Soldier::EStrongSkillType::DaZhao) {
                    s->IsPause(true);
                    _pausedDaZhao.emplace_back(s);
                }
    if (isEnemy)
        StartCoroutine(PlayComboAni1ForMonster(), "PlayComboAni1ForMonster");
    else
        PlayComboAni1();
}

void BattleComboController::PlayComboAni1() {
    if (!_isPlayingComboSkill)
        return;
    UI::UIMgr* ui = UI::UIMgr::instance;
    View::ComboSkillEff1* view = ui ? ui->Open<View::ComboSkillEff1>(View::ComboSkillEff1::PATH) : nullptr;
    if (!view) {
        PlayComboAni2();  // no view manager: the cut-in ends at once
        return;
    }
    _comboEff1 = view;
    view->onEndAction.Add(this, &BattleComboController::PlayComboAni1End);
    view->PlayComboSkill(_cacheComboSkillInfoList);
}

void BattleComboController::PlayComboAni1End() {
    if (View::ComboSkillEff1* view = _comboEff1.get())
        view->onEndAction.Remove(this, &BattleComboController::PlayComboAni1End);
    _comboEff1.reset();
    PlayComboAni2();
}

// Enemies get flying text over their heads instead of the full-screen view. Time scale is 0 at
// this point, so the senders' animators switch to unscaled time and the wait counts real seconds;
// a wait in game time would not end.
Engine::Task BattleComboController::PlayComboAni1ForMonster() {
    for (const ComboPtr& c : ComboList(_cacheComboSkillInfoList)) {
        std::string text = GameBase::Language::Language::GetLanguageById(
            View::CutInText::WORD_ENEMY_COMBO, View::CutInText::ComboName(c->data.get()));
        for (SoldierInstance* s : c->Senders()) {
            if (View::SoldierHeadView* head = HeadView(s))
                head->FlyComboSkill(text);
            s->SetAnimatorUpdateMode(Engine::Animator::UpdateMode::UnscaledTime);
        }
    }
    co_await Engine::WaitRealSeconds(1.1);
    PlayComboAni1ForMonsterEnd();
}

void BattleComboController::PlayComboAni1ForMonsterEnd() {
    // Undoes the unscaled animator mode before the next step, so the senders follow the battle's
    // time scale again.
    for (const ComboPtr& c : ComboList(_cacheComboSkillInfoList))
        for (SoldierInstance* s : c->Senders())
            s->SetAnimatorUpdateMode(Engine::Animator::UpdateMode::Normal);
    UnhighlightRoots();
    PlayComboAni2();
}

// Second half of the cut-in: a separate stage with copies of the senders. If it is switched off or
// cannot be built, the skills start at once, so a missing resource does not leave the battle
// frozen.
void BattleComboController::PlayComboAni2() {
    if (!_isPlayingComboSkill)
        return;
    Model::BattleProxy* b = Battle();
    Engine::SceneObject* stage = nullptr;
    if (showComboAni && b)
        stage = Engine::Resources::Get().Instantiate(View::ComboSkillEff2::PATH, b->effectRoot.get());
    View::ComboSkillEff2* eff = stage ? stage->GetComponentInChildren<View::ComboSkillEff2>(true) : nullptr;
    UI::FxEventDispatcher* dispatcher =
        stage ? stage->GetComponentInChildren<UI::FxEventDispatcher>(true) : nullptr;
    // Without the dispatcher no end event would ever come, so a stage lacking it is destroyed and
    // treated as absent.
    if (showComboAni && (!eff || !dispatcher)) {
        MDebug::LogWarning("combination stage " + std::string(View::ComboSkillEff2::PATH) +
                           " missing or without its end event");
        if (stage)
            Engine::SceneObject::Destroy(stage);
        stage = nullptr;
    }
    if (!stage) {
        _comboCutInShowing = false;
        PlayComboSkillListReal();
        return;
    }
    _comboEff2 = eff;
    const int32_t n = static_cast<int32_t>(_cacheComboSkillInfoList.size());
    eff->ComboNum(n);
    BattleResMgr* res = BattleResMgr::instance;
    for (auto* parent : {&eff->heroModelParent1_1, &eff->heroModelParent2_1, &eff->heroModelParent2_2,
                         &eff->configEffParent1_1, &eff->configEffParent2_1, &eff->configEffParent2_2})
        if (Engine::SceneObject* p = parent->get()) {
            // The fallback loop needs immediate destruction: it runs until childCount reaches 0,
            // which a destroy put off to the frame's end would not achieve.
            if (res)
                res->DestroyChildren(p);
            else
                while (p->childCount() > 0) Engine::SceneObject::DestroyImmediate(p->GetChild(0));
        }
    for (int32_t i = 0; i < n && i < 2; ++i) {
        const ComboPtr& c = _cacheComboSkillInfoList[static_cast<size_t>(i)];
        // One combination uses the 1_1 place; with two, the first goes to 2_1 and the second to
        // 2_2. The effect parent below follows the same choice.
        Engine::SceneObject* heroParent = (n == 1   ? eff->heroModelParent1_1
                                           : i == 0 ? eff->heroModelParent2_1
                                                    : eff->heroModelParent2_2)
                                              .get();
        Engine::SceneObject* effParent = (n == 1   ? eff->configEffParent1_1
                                          : i == 0 ? eff->configEffParent2_1
                                                   : eff->configEffParent2_2)
                                             .get();
        if (res && effParent && !c->data->effectRes.empty()) {
            if (Engine::SceneObject* fx = res->GetResource("eff/" + c->data->effectRes)) {
                fx->SetParent(effParent, false);
                fx->SetActive(true);
                // The battle is frozen: the parent's real-time switches take the new effect in as well.
                for (UI::AnimatorIgnoreTimeScale* c : effParent->GetComponents<UI::AnimatorIgnoreTimeScale>())
                    c->ReCollect();
                for (UI::ParticleSystemIngoreTimeScale* c :
                     effParent->GetComponents<UI::ParticleSystemIngoreTimeScale>())
                    c->ReCollect();
                effParent->SetLayerRecursively(effParent->layer());
            }
        }
        std::vector<SoldierInstance*> senders = c->Senders();
        const int32_t m = static_cast<int32_t>(senders.size());
        for (int32_t j = 0; j < m && heroParent; ++j) {
            SoldierInstance* real = senders[static_cast<size_t>(j)];
            SoldierInstance* body =
                SoldierInstance::CreateSoldierInstance(real->BattleSoldierInfo(), DISPLAY_TREE, heroParent);
            // A display body, not a fighter: no hp bar and no name over its head.
            if (View::SoldierHeadView* head = body->SoldierHeadView()) {
                const Model::BattleSoldierInfo& rec = *real->BattleSoldierInfo();
                head->ShowHpBar(false, rec.isEnemy, rec.monsterData && rec.monsterData->isBoss);
                head->ShowNameLabel(false);
            }
            // The new body takes its parent's layer, so the cameras that draw the parent's layer
            // draw it too.
            body->gameObject()->SetLayerRecursively(heroParent->layer());
            // Spreads the bodies two units apart around the centre: one sender stands at 0, two at
            // -1 and 1, three at -2, 0 and 2.
            body->Position({static_cast<float>(1 - m + 2 * j), 0, 0});
            // Time scale is 0 while the stage shows, so the body has to ignore it for the
            // animation to move.
            body->IgnoreTimeScale(true);
            body->PlayAni(COMBO_STAGE_ANI);
            PlaySoundEx(real);
        }
    }
    _comboEff2Dispatcher = dispatcher;
    dispatcher->onFxEndAction.Add(this, &BattleComboController::PlayComboAni2End);
    // The battle camera rests while the stage shows; PlayComboAni2End turns it back on.
    if (BattleCameraController* cam = Camera())
        if (Engine::Camera* c = cam->battleCamera.get())
            c->enabled(false);
}

void BattleComboController::PlayComboAni2End(UI::FxEventDispatcher* dispatcher) {
    if (BattleCameraController* cam = Camera())
        if (Engine::Camera* c = cam->battleCamera.get())
            c->enabled(true);
    // Raised here when the stage closes and again in EndComboEntry when the last skill is over, so
    // listeners must accept two calls for one group.
    stopComboSkillActoin.Invoke();
    _isPlayingComboSkillAni = false;
    if (dispatcher)
        dispatcher->onFxEndAction.Remove(this, &BattleComboController::PlayComboAni2End);
    _comboEff2Dispatcher.reset();
    if (View::ComboSkillEff2* eff = _comboEff2.get()) {
        Engine::SceneObject* top = eff->gameObject();
        Engine::SceneObject::Destroy(top);
    }
    _comboEff2.reset();
    // Must be lowered before the next call, which returns at once while it is set.
    _comboCutInShowing = false;
    PlayComboSkillListReal();
}

// Starts each cached combination that is not yet playing. It may be called repeatedly, since an
// entry with a sender already in a combination skill is passed over.
void BattleComboController::PlayComboSkillListReal() {
    if (_comboCutInShowing)
        return;  // the group's cut-in still shows: it starts the skills when it ends
    for (size_t i = 0; i < _cacheComboSkillInfoList.size();) {
        ComboPtr c = _cacheComboSkillInfoList[i];
        std::vector<SoldierInstance*> senders = c->Senders();
        bool playing = std::any_of(senders.begin(), senders.end(), [](SoldierInstance* s) {
            return s->EStrongSkillType() == Soldier::EStrongSkillType::Combo;
        });
        if (playing) {
            ++i;
            continue;
        }
        // All senders pay their anger, although a single one of them performs the skill.
        for (SoldierInstance* s : senders) s->ChangeAnger(-s->BattleSoldierInfo()->Anger(), false, false);
        SoldierInstance* player = nullptr;
        // The row's named hero performs if present and living; otherwise, or when no hero is named
        // (0), the first living sender steps in.
        if (c->data->senderHeroId != 0)
            for (SoldierInstance* s : senders)
                if (Living(s) && s->BattleSoldierInfo()->xmlId == c->data->senderHeroId) {
                    player = s;
                    break;
                }
        if (!player)
            for (SoldierInstance* s : senders)
                if (Living(s)) {
                    player = s;
                    break;
                }
        if (player)
            player->PlayStrongSkill(c->data->skillID, c->level, Soldier::EStrongSkillType::Combo);
        // No living sender, or the fight refused the skill: the entry ends now.
        if (!player || player->EStrongSkillType() != Soldier::EStrongSkillType::Combo) {
            // Ending removes the entry at this index, so the index is not advanced: with [A, B]
            // and A refused, B moves to 0 and is handled next.
            EndComboEntry(i);
            continue;
        }
        ++i;
    }
}

// Ends one combination and, if it was the last, the whole group. While another entry remains, time
// and flags stay as they are.
void BattleComboController::EndComboEntry(size_t index) {
    if (index >= _cacheComboSkillInfoList.size())
        return;
    // The shared pointer is copied so the entry survives the erase below, even when no roster
    // holds it.
    ComboPtr c = _cacheComboSkillInfoList[index];
    for (SoldierInstance* s : c->Senders()) {
        // Whatever anger the senders gained since the skill started is dropped as well, so they
        // leave the combination empty.
        s->ChangeAnger(-s->BattleSoldierInfo()->Anger(), false, false);
        if (s->EStrongSkillType() == Soldier::EStrongSkillType::Combo)
            s->StopStrongSkill();
    }
    _cacheComboSkillInfoList.erase(_cacheComboSkillInfoList.begin() + static_cast<std::ptrdiff_t>(index));
    if (!_cacheComboSkillInfoList.empty())
        return;
    RestoreTimeScale();
    _isPlayingComboSkill = false;
    _isPlayingComboSkillAni = false;
    _comboCutInShowing = false;
    // If a paused ultimate goes on, the dark screen and highlights are still in use and
    // DaZhaoEnded will clear them. Without one they are cleared here.
    bool resumed = false;
    for (const auto& r : _pausedDaZhao)
        if (SoldierInstance* s = r.get()) {
            s->IsPause(false);
            resumed = resumed || s->EStrongSkillType() == Soldier::EStrongSkillType::DaZhao;
        }
    _pausedDaZhao.clear();
    if (!resumed) {
        if (BattleCameraController* cam = Camera())
            cam->BlackCamera(false);
        UnhighlightRoots();
    }
    // Raised last, when the flags are down and the paused soldiers are awake, so a listener meets
    // a controller that can accept a new group.
    stopComboSkillActoin.Invoke();
}

// Any sender may report the end, and it ends the combination for all its senders. The loop stops
// after the first match, because the erase shifts the entries behind it.
void BattleComboController::StopComboSkill(SoldierInstance* soldier) {
    if (!soldier || !_isPlayingComboSkill || _cacheComboSkillInfoList.empty())
        return;
    for (size_t i = 0; i < _cacheComboSkillInfoList.size(); ++i)
        if (_cacheComboSkillInfoList[i]->HasSender(soldier)) {
            EndComboEntry(i);
            return;
        }
}

// Searches the group now playing, not the rosters. The pointer is borrowed: the entry may go away
// when its combination ends, so callers should not keep it. Null when no playing combination uses
// this skill.
ComboSkillInfo* BattleComboController::GetComboSkillInfo(uint32_t skillId) const {
    for (const ComboPtr& c : _cacheComboSkillInfoList)
        if (c->data && c->data->skillID == skillId)
            return c.get();
    return nullptr;
}

}  // namespace Zel::Battle::Controller
