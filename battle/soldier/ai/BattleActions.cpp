/*
 * Implements the steps a fighter's behaviour tree runs in battle: getting ready, closing in,
 * finding room, attacking, showing an animation and testing for victory. Each step works on the
 * fighter from Context() and reports Success, Failure or Running; the battle proxy supplies the
 * fighter lists and battle flags. Steps hand results on through shared state: MoveToReadyPos
 * reports arrivals that BattleReady waits for, and MoveToTarget leaves the chosen opponent in
 * moveTarget, which AdjustPos reads. Attack then plays the fighter's current skill against its own
 * clock. Many OnStart methods end in OnUpdate(0), which evaluates the step at once without
 * advancing time.
 */
#include "battle/soldier/ai/BattleActions.h"

#include <algorithm>
#include <cmath>

#include "battle/AniName.h"
#include "battle/BattleCameraController.h"
#include "battle/BattleComboController.h"
#include "battle/BattleProxy.h"
#include "battle/buff/BuffData.h"
#include "battle/skill/SkillInstance.h"
#include "battle/soldier/SoldierInstance.h"
#include "battle/soldier/ai/Find.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "hero/stats/BattleUtil.h"
#include "ui/sound/SoundMgr.h"

using GameBase::MDebug;

namespace Zel::Battle::Soldier::AI {
namespace {

// May be null, so callers check it before use and each picks its own result for having no battle.
Model::BattleProxy* Battle() {
    return Model::BattleProxy::instance;
}
using Model::AniName;

constexpr float kEpsilon = 1e-5f;

// Turns the fighter about the vertical axis only, as the height difference is dropped. A direction
// shorter than kEpsilon gives no usable heading, so the old rotation stays.
void LookAlong(SoldierInstance* s, Engine::Vector3 d) {
    d.y = 0;
    if (d.magnitude() > kEpsilon)
        s->Rotation(Engine::Quaternion::LookRotation(d));
}

}  // namespace

// One value per thread, shared by all AdjustPos steps on it: when one fighter's search shrinks it
// in Collides, the spacing tightens for the others too.
thread_local float AdjustPos::BODY_SIZE = AdjustPos::DEFAULT_BODY_SIZE;

// Passes a series of gates, then counts down. The countdown moves only on ticks where every gate
// is open, so a story or new-hero view pauses it. With a delay of 0.5 and ticks of 0.2 it goes
// 0.3, 0.1, -0.1 and succeeds on the third tick.
BtStatus BattleReady::OnUpdate(float deltaTime) {
    SoldierInstance* self = Context();
    // A fighter in a strong skill skips the wait for the others and the countdown.
    if (self->EStrongSkillType() != EStrongSkillType::Null)
        return BtStatus::Success;
    Model::BattleProxy* b = Battle();
    if (!b)
        return BtStatus::Running;
    if (b->ReadyForFightSoldierCurrentNum() < b->ReadyForFightSoldierTotalNum())
        return BtStatus::Running;
    // Whichever fighter first sees everyone ready starts the fight for all. The KilledAllEnemy
    // test keeps a battle that is already won from being switched back to fighting.
    if (!b->IsFighting() && !b->KilledAllEnemy())
        b->IsFighting(true);
    if (b->IsPlayingStory() || b->IsPlayNewHeroView())
        return BtStatus::Running;
    // NaN means the countdown has not started; zero could not serve, as it is a valid end value.
    if (std::isnan(_readyCountDownTime))
        _readyCountDownTime = Game::GameData::GetGameData().battleSoldierReadyDelayTime;
    _readyCountDownTime -= deltaTime;
    return _readyCountDownTime <= 0 ? BtStatus::Success : BtStatus::Running;
}

BtStatus WaitingMove::OnStart() {
    Context()->PlayAni(AniName::IDLE_ATTACK);
    return OnUpdate(0);
}

// Polls until something gives the fighter a target place; the optional being set is the whole
// signal.
BtStatus WaitingMove::OnUpdate(float) {
    return Context()->targetMTransform ? BtStatus::Success : BtStatus::Running;
}

MoveToReadyPos::MoveToReadyPos()
    : quaternionR(Engine::Quaternion::Euler(0, 90, 0)), quaternionL(Engine::Quaternion::Euler(0, -90, 0)) {}

void MoveToReadyPos::OnReset() {
    // The largest float as last distance keeps the first distance check from looking like an
    // overshoot.
    _speed = Engine::Vector3::zero();
    _lastDistance = std::numeric_limits<float>::max();
}

// Sets a fixed velocity towards the ready place, so the run is a straight line. A fighter already
// there reports itself ready and succeeds without running; one in a strong skill succeeds without
// reporting.
BtStatus MoveToReadyPos::OnStart() {
    SoldierInstance* self = Context();
    if (self->EStrongSkillType() != EStrongSkillType::Null)
        return BtStatus::Success;
    if (!self->targetMTransform)
        return BtStatus::Failure;
    Engine::Vector3 target = self->targetMTransform->position;
    Engine::Vector3 pos = self->Position();
    if (Engine::Vector3::Distance(pos, target) < kEpsilon) {
        pos.x = target.x;
        self->Position(pos);
        if (Model::BattleProxy* b = Battle())
            b->OneSoldierReadyForFight();
        return BtStatus::Success;
    }
    self->PlayAni(AniName::RUN);
    _speed = (target - pos).normalized() * self->BattleSoldierInfo()->moveSpeed;
    return OnUpdate(0);
}

// Detects arrival by the distance growing again, then snaps to the exact place. With the target at
// x = 10 and steps of 3 from 0, the distances are 10, 7, 4, 1, 2; the 2 exceeds the 1, so the
// fighter is put at 10.
BtStatus MoveToReadyPos::OnUpdate(float deltaTime) {
    SoldierInstance* self = Context();
    if (!self->targetMTransform)
        return BtStatus::Failure;
    float d = Engine::Vector3::Distance(self->Position(), self->targetMTransform->position);
    // The comparison must stay strict: OnStart's zero-time call records the starting distance, and
    // the next tick measures the same distance again without having arrived.
    if (d > _lastDistance) {
        self->Position(self->targetMTransform->position);
        self->Rotation(self->targetMTransform->rotation);
        self->PlayAni(AniName::IDLE_ATTACK);
        if (Model::BattleProxy* b = Battle())
            b->OneSoldierReadyForFight();
        return BtStatus::Success;
    }
    _lastDistance = d;
    self->Position(self->Position() + _speed * deltaTime);
    self->Rotation(_speed.x > 0 ? quaternionR : quaternionL);
    return BtStatus::Running;
}

void MoveToTarget::OnReset() {
    _receiverList = nullptr;
    _isRunning = false;
    _speed = Engine::Vector3::zero();
}

BtStatus MoveToTarget::OnStart() {
    SoldierInstance* self = Context();
    // Clears the earlier target first, so that a success without a chase leaves AdjustPos nothing
    // to act on and it succeeds at once.
    self->moveTarget = nullptr;
    Skill::SkillInstance* skill = self->SkillInstance();
    if (skill && skill->skillData &&
        skill->skillData->eSkillReceiverFilter1 == Rows::ESkillReceiverFilter1::Enemy) {
        Model::BattleProxy* b = Battle();
        // Keeps a pointer to the list the proxy hands out, not a copy, so later ticks see its
        // current contents.
        _receiverList = b ? &b->GetOpponentSoldierList(self) : nullptr;
        return OnUpdate(0);
    }
    Model::BattleProxy* b = Battle();
    if (b && !b->GetPartnerSoldierList(self).empty())
        return BtStatus::Success;
    // The strong skill has to be ended here, since the stops inside Attack happen only while
    // Attack is ticking.
    self->TryStopStrongSkill();
    return BtStatus::Failure;
}

// Picks the nearest opponent anew each tick, so the chase can switch targets and the velocity
// follows a moving one. An empty opponent list, a lost skill or a missing battle ends in the
// failure at the bottom.
BtStatus MoveToTarget::OnUpdate(float deltaTime) {
    SoldierInstance* self = Context();
    Model::BattleProxy* b = Battle();
    Skill::SkillInstance* skill = self->SkillInstance();
    if (b && _receiverList && skill && skill->skillData) {
        BattleUtil::SoldierList& opponents = *_receiverList;
        if (!opponents.empty()) {
            SoldierInstance* nearest = nullptr;
            float d = BattleUtil::GetMinDistance(self, opponents, nearest);
            // Range is tested before the movement restriction, so a rooted fighter with an
            // opponent in reach can still go on to attack.
            if (d <= skill->skillData->releaseMaxDistance) {
                _isRunning = false;
                self->PlayAni(AniName::IDLE_ATTACK);
                self->moveTarget = nearest;
                return BtStatus::Success;
            }
            if (self->BuffEffect().GetBuffResultByType(Buff::EBuffResultType::restrictMove) != 0) {
                // A rooted fighter stands instead of running on the spot.
                _isRunning = false;
                self->PlayAni(AniName::IDLE_ATTACK);
                self->moveTarget = nullptr;
                self->TryStopStrongSkill();
                return BtStatus::Failure;
            }
            // The flag starts the run animation once per chase instead of on every tick.
            if (!_isRunning) {
                _isRunning = true;
                self->PlayAni(AniName::RUN);
            }
            Engine::Vector3 diff = nearest->Position() - self->Position();
            _speed = diff.normalized() * self->BattleSoldierInfo()->moveSpeed;
            self->Position(self->Position() + _speed * deltaTime);
            LookAlong(self, diff);
            return BtStatus::Running;
        }
    }
    self->moveTarget = nullptr;
    self->TryStopStrongSkill();
    return BtStatus::Failure;
}

void AdjustPos::OnReset() {
    _speed = Engine::Vector3::zero();
    _lastDistance = std::numeric_limits<float>::max();
    _findAdjustPosTime = 0;
    _moveAngel = std::numeric_limits<float>::quiet_NaN();
    _moveAngelChanged = false;
}

// Tells whether p is too close to a partner, but also steers the search. When the probe count
// reaches the maximum it returns true without testing p, flips the sweep direction and restarts.
// From the second such flip on, each one also shrinks BODY_SIZE, for example 1 to 0.7 to 0.49,
// which makes a spot easier to accept.
bool AdjustPos::Collides(Engine::Vector3 p) {
    SoldierInstance* self = Context();
    if (_findAdjustPosTime > _findAdjustPosTimeMax - 1) {
        if (_moveAngelChanged)
            BODY_SIZE *= 0.7f;
        _moveAngelChanged = true;
        _moveAngel = -_moveAngel;
        // Restarts at 1, not 0, because the zero angle is the same point in both directions and
        // was already probed.
        _findAdjustPosTime = 1;
        MDebug::LogWarning("adjustErr" + self->BattleSoldierInfo()->soldierName);
        return true;
    }
    Model::BattleProxy* b = Battle();
    if (!b)
        return false;
    for (SoldierInstance* other : b->GetPartnerSoldierList(self)) {
        // Partners still looking for a place are ignored, as their current position is not where
        // they will stand.
        if (other == self || other->isAdjustingPos)
            continue;
        if (Engine::Vector3::Distance(other->Position(), p) < BODY_SIZE)
            return true;
    }
    return false;
}

// Gives the next point on a circle around the target, one angle step further per call. With the
// target at x = 10 and the fighter level with it at x = 6, the radius is 3.996 and the probes lie
// at 0, -3, -6 degrees and so on from x = 6.004.
Engine::Vector3 AdjustPos::NextProbe() {
    Engine::Vector3 offset = Engine::Quaternion::AngleAxis(
                                 _moveAngel * static_cast<float>(_findAdjustPosTime), Engine::Vector3::up()) *
                             _directionV3;
    ++_findAdjustPosTime;
    return moveTargetPos_ + offset;
}

BtStatus AdjustPos::OnStart() {
    SoldierInstance* self = Context();
    SoldierInstance* target = self->moveTarget.get();
    if (!target)
        return BtStatus::Success;
    // The usual quick way out: a fighter with enough room stays where it is and never sets
    // isAdjustingPos.
    if (!Collides(self->Position()))
        return BtStatus::Success;
    Engine::Vector3 me = self->Position(), t = target->Position();
    moveTargetPos_ = t;
    float d = Engine::Vector3::Distance(me, t);
    bool left = me.x < t.x;
    // The factor 0.999 keeps the circle slightly inside the present distance, so moving along it
    // does not take the fighter out of a reach it already has.
    _directionV3 = left ? Engine::Vector3{-0.999f * d, 0, 0} : Engine::Vector3{0.999f * d, 0, 0};
    _moveAngel = ((left && me.z < t.z) || (!left && !(me.z < t.z))) ? 3.0f : -3.0f;
    self->isAdjustingPos = true;
    _adjustPos = NextProbe();
    _speed = (_adjustPos - me).normalized() * self->BattleSoldierInfo()->moveSpeed;
    return OnUpdate(0);
}

BtStatus AdjustPos::OnUpdate(float deltaTime) {
    SoldierInstance* self = Context();
    SoldierInstance* target = self->moveTarget.get();
    if (!target) {
        // Must be cleared on every finishing path, because partners skip a flagged fighter in
        // Collides.
        self->isAdjustingPos = false;
        return BtStatus::Success;
    }
    // Only later probes use the refreshed centre; the point now being walked to stays as it was.
    moveTargetPos_ = target->Position();
    float d = Engine::Vector3::Distance(self->Position(), _adjustPos);
    if (d > _lastDistance) {
        self->Position(_adjustPos);
        // The spot is tested again on arrival, as partners may have settled there during the walk.
        if (!Collides(_adjustPos)) {
            LookAlong(self, target->Position() - self->Position());
            self->PlayAni(AniName::IDLE_ATTACK);
            self->isAdjustingPos = false;
            return BtStatus::Success;
        }
        _adjustPos = NextProbe();
        _speed = (_adjustPos - self->Position()).normalized() * self->BattleSoldierInfo()->moveSpeed;
        return BtStatus::Running;
    }
    _lastDistance = d;
    self->Position(self->Position() + _speed * deltaTime);
    LookAlong(self, _adjustPos - self->Position());
    return BtStatus::Running;
}

void Attack::OnReset() {
    _atkInterval = std::numeric_limits<float>::quiet_NaN();
    _skillData = nullptr;
    _time = std::numeric_limits<float>::quiet_NaN();
    _strongSkillAniTime = 0;
    _releasedEff = false;
    _playedSkillSound = false;
    _shakedCameraNum = 0;
    _hitedReceiverNum = 0;
}

// A strong skill darkens the scene and lifts its senders and the fighters it reaches out of the dark.
void Attack::HighlightStrongSkill(SoldierInstance* self, Skill::SkillInstance* skill,
                                  const Rows::SkillData* row) {
    auto* cam = Controller::BattleCameraController::instance;
    if (!cam)
        return;
    std::vector<SoldierInstance*> lifted;
    // Collects each fighter once, since the sender can also be a receiver or belong to a side
    // lifted for a buff.
    auto lift = [&lifted](SoldierInstance* s) {
        if (s && std::find(lifted.begin(), lifted.end(), s) == lifted.end())
            lifted.push_back(s);
    };
    cam->BlackCamera(true);
    // Filters a copy, so narrowing it to the skill's range leaves the skill's own receivers alone.
    std::vector<SoldierInstance*> receivers = skill->ReceiverList();
    Find::FilterReceiverBySkillRange(self, row, receivers);
    for (SoldierInstance* s : receivers) lift(s);
    // A DaZhao has this fighter as its sender; for other strong skills the combo director names
    // the senders, found by the skill row's id.
    if (row->eSkillType == Rows::ESkillType::DaZhao) {
        lift(self);
    } else if (auto* director = Controller::BattleComboController::instance) {
        if (Controller::ComboSkillInfo* combo = director->GetComboSkillInfo(row->id))
            for (SoldierInstance* s : combo->Senders()) lift(s);
    }
    // Buffs aimed at a whole side reach fighters outside the skill's range, so that side is lifted
    // as well.
    if (Model::BattleProxy* b = Battle())
        for (const Rows::SkillBuffConf& conf : row->skillBuffConfArr) {
            if (conf.eBuffTargetType == Rows::EBuffTargetType::allOpponent)
                for (SoldierInstance* s : b->GetOpponentSoldierList(self)) lift(s);
            else if (conf.eBuffTargetType == Rows::EBuffTargetType::allPartner)
                for (SoldierInstance* s : b->GetPartnerSoldierList(self)) lift(s);
        }
    for (SoldierInstance* s : lifted) cam->HighLightTransfrom(s->gameObject(), true);
}

BtStatus Attack::OnStart() {
    SoldierInstance* self = Context();
    // Tested before anything else, so a fighter barred from attacking plays nothing and spends no
    // anger.
    if (self->BuffEffect().GetBuffResultByType(Buff::EBuffResultType::restrictAtk) != 0)
        return BtStatus::Failure;
    _shakedCameraNum = 0;
    _hitedReceiverNum = 0;
    _releasedEff = false;
    _playedSkillSound = false;
    _time = 0;
    Skill::SkillInstance* skill = self->SkillInstance();
    _skillData = skill ? skill->skillData : nullptr;
    const auto& info = self->BattleSoldierInfo();
    // Fixed at the start of the attack; a change in attack speed during it counts from the next
    // one.
    _atkInterval = BattleUtil::CalAtkInterval(info->baseAtkInterval, info->propertyData.baseAtkSpeed);
    if (skill) {
        std::vector<SoldierInstance*> receivers = skill->ReceiverList();
        // The fighter normally turns only towards the other side, judged by the first receiver,
        // and not towards allies it supports. Under the reversing buff an enemy-targeted skill can
        // have its own side as receivers, and it must face them too.
        bool reversed =
            self->BuffEffect().GetBuffResultByType(Buff::EBuffResultType::reverseFriendEnemy) != 0 &&
            skill->skillData && skill->skillData->eSkillReceiverFilter1 == Rows::ESkillReceiverFilter1::Enemy;
        if (!receivers.empty() &&
            (receivers.front()->BattleSoldierInfo()->isEnemy != info->isEnemy || reversed)) {
            SoldierInstance* nearest = nullptr;
            BattleUtil::GetMinDistance(self, receivers, nearest);
            if (nearest)
                LookAlong(self, nearest->Position() - self->Position());
        }
    }
    if (_skillData) {
        bool strong = _skillData->eSkillType == Rows::ESkillType::DaZhao ||
                      _skillData->eSkillType == Rows::ESkillType::Combination;
        if (strong && skill)
            HighlightStrongSkill(self, skill, _skillData);
        if (_skillData->eSkillType != Rows::ESkillType::Combination)
            self->PlayAni(_skillData->aniName);
        if (skill)
            skill->PlayChantEff();
        if (strong) {
            // A strong skill uses up all anger: with 80 stored, -80 is added.
            self->ChangeAnger(-info->Anger(), false, false);
            _strongSkillAniTime = _skillData->spanTimeBalckScreen;
        }
    }
    return OnUpdate(0);
}

// Fires each timed event on the first tick at or past its delay, so a long frame can make one late
// but does not skip it. The flags and counters keep an event from firing twice.
BtStatus Attack::OnUpdate(float deltaTime) {
    SoldierInstance* self = Context();
    _time += deltaTime;
    Skill::SkillInstance* skill = self->SkillInstance();
    if (self->Dead() || !_skillData || !skill)
        return BtStatus::Failure;
    Model::BattleProxy* b = Battle();
    const Game::GameData& gd = Game::GameData::GetGameData();
    if (!_releasedEff && _time >= _skillData->delayTimeReleaseEff) {
        _releasedEff = true;
        skill->PlayReleaseEff();
        // The random draw comes before the test for an empty sound name, so it uses up a number
        // either way; swapping the two would shift later draws from the battle's generator.
        if (b && b->Random().Next(0, 100) < gd.randomSndAtk && !self->BattleSoldierInfo()->soundAtk.empty())
            UI::SoundMgr::PlayEff(self->gameObject(), self->BattleSoldierInfo()->soundAtk);
    }
    if (!_playedSkillSound && _time >= _skillData->delayTimeSkillSound) {
        _playedSkillSound = true;
        if (b && b->Random().Next(0, 100) < gd.randomSndSkill && !_skillData->soundSkill.empty())
            UI::SoundMgr::PlayEff(self->gameObject(), _skillData->soundSkill);
    }
    const auto& shakes = _skillData->shakeDelayTimeArr;
    if (_shakedCameraNum != 255) {
        // The array holds pairs of delay and shake argument, and an odd last entry is ignored. For
        // 0.2, 1, 0.5, 2 the camera gets 1 at 0.2 and 2 at 0.5, then 255 marks the list as done.
        // At most one pair fires per tick.
        size_t pairs = shakes.size() / 2;
        if (_shakedCameraNum >= pairs) {
            _shakedCameraNum = 255;
        } else if (_time >= shakes[2 * _shakedCameraNum]) {
            if (auto* cam = Controller::BattleCameraController::instance)
                cam->ShakeCamera(shakes[2 * _shakedCameraNum + 1]);
            if (++_shakedCameraNum >= pairs)
                _shakedCameraNum = 255;
        }
    }
    const auto& hits = _skillData->delayTimeHitReceiverArr;
    if (_hitedReceiverNum != 255) {
        if (_hitedReceiverNum >= hits.size()) {
            _hitedReceiverNum = 255;
        } else if (_time >= hits[_hitedReceiverNum]) {
            using S = Rows::ESkillShowType;
            // Trace skills do not hit from this timer, yet the counter still advances so the list
            // finishes.
            if (_skillData->eSkillShowType != S::TraceLinear &&
                _skillData->eSkillShowType != S::TraceParabolic)
                skill->Hit();
            if (++_hitedReceiverNum >= hits.size())
                _hitedReceiverNum = 255;
        }
    }
    // A strong skill whose row gives no black-screen span would never stop; it stops at the attack interval.
    if (_strongSkillAniTime > 0 && _strongSkillAniTime <= _time) {
        // Zero means no black-screen span is pending; it keeps this stop from repeating and is
        // what the final return tests for.
        _strongSkillAniTime = 0;
        self->TryStopStrongSkill();
    }
    if (_time < _atkInterval)
        return BtStatus::Running;
    if (_strongSkillAniTime <= 0 && self->EStrongSkillType() != EStrongSkillType::Null)
        self->TryStopStrongSkill();
    // Dead receivers are dropped first, otherwise they would keep the count above zero and hold
    // the attack open.
    skill->DelDeadReceivers();
    if (!skill->CanDispose() && skill->ReceiverCount() > 0)
        return BtStatus::Running;
    // A span longer than the interval prolongs the attack: with an interval of 1.5 and a span of
    // 2, it stays Running until 2 even when no receivers are left.
    return _strongSkillAniTime == 0 ? BtStatus::Success : BtStatus::Running;
}

BtStatus ShowAni::OnStart() {
    SoldierInstance* self = Context();
    self->PlayAni(_aniName);
    Model::BattleProxy* b = Battle();
    // Only the one fighter the proxy has picked plays the victory sound and music, so a whole team
    // showing this animation does not start them several times.
    if (b && b->WaitPlaySoundWinSI() == self) {
        if (!self->BattleSoldierInfo()->soundBattleWin.empty())
            UI::SoundMgr::PlayEff(self->gameObject(), self->BattleSoldierInfo()->soundBattleWin);
        UI::SoundMgr::PlayBG(Game::GameData::GetGameData().soundUImapwin, false);
    }
    return OnUpdate(0);
}

// A plain condition that answers at once and never waits; having no battle counts as not won.
BtStatus KilledAllEnemy::OnUpdate(float) {
    Model::BattleProxy* b = Battle();
    return b && b->KilledAllEnemy() ? BtStatus::Success : BtStatus::Failure;
}

}  // namespace Zel::Battle::Soldier::AI
