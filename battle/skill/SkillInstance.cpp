/*
 * Carries one cast of a skill from its config row to its effects on soldiers. The release step
 * plays the visuals or launches bullets, and each bullet holds the skill and can bring it back
 * through HitFromBullet, which narrows the receivers to one target and runs Hit. Hit does the real
 * work: anger, buffs, damage or healing, and rewards for the caster. The steps share the receiver
 * list, which must be filled before release, and the list of spawned effects, through which
 * pausing and clearing reach everything the skill has put on screen. Two flags keep the one-time
 * parts of Hit from repeating when a skill hits several times.
 */
#include "battle/skill/SkillInstance.h"

#include <algorithm>
#include <cmath>

#include "battle/AniName.h"
#include "battle/BattleComboController.h"
#include "battle/BattleProxy.h"
#include "battle/buff/BuffData.h"
#include "battle/buff/BuffInstance.h"
#include "battle/bullet/Bullet.h"
#include "battle/skill/BattleEff.h"
#include "battle/soldier/SoldierInstance.h"
#include "battle/soldier/ai/Find.h"
#include "engine/Random.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "hero/stats/BattleUtil.h"
#include "ui/effect/EffMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/MathUtil.h"

namespace Zel::Battle::Skill {
namespace {

using Buff::EBuffResultType;
using Rows::EBuffTargetType;

Model::BattleProxy* Battle() {
    return Model::BattleProxy::instance;
}

// Chance is an integer percent: 30 succeeds on draws 0 to 29. Every call takes a number from the
// battle's generator, so adding, dropping or reordering calls shifts the results of all later
// rolls.
bool Roll(Model::BattleProxy* b, int32_t chance) {
    return b->Random().Next(0, 100) < chance;
}

bool Alive(const Soldier::SoldierInstance* s) {
    return s && s->BattleSoldierInfo() && !s->Dead();
}

// Gives a fraction, not a percent: 300 of 500 hp is 0.6. A soldier with no maximum hp counts as 0.
// The soldier must have a BattleSoldierInfo, which is dereferenced unchecked.
float HpPercent(const Soldier::SoldierInstance* s) {
    const auto& i = *s->BattleSoldierInfo();
    return i.propertyData.hpMax == 0 ? 0.0f : i.Hp() / i.propertyData.hpMax;
}

}  // namespace

// When set, replaces the controller lookup in ComboSenders. Being thread-local, it affects only
// the thread that set it.
thread_local std::function<std::optional<SkillInstance::SoldierList>(uint32_t)> SkillInstance::comboSenders;

// No value means the combination is unknown; an empty list means it is known but none of its
// senders still exist. Hit gives neither case any sender buffs or rewards.
std::optional<SkillInstance::SoldierList> SkillInstance::ComboSenders(uint32_t skillId) {
    if (comboSenders)
        return comboSenders(skillId);
    auto* director = Controller::BattleComboController::instance;
    Controller::ComboSkillInfo* info = director ? director->GetComboSkillInfo(skillId) : nullptr;
    if (!info)
        return std::nullopt;
    SoldierList out;
    // Only references that no longer resolve are dropped here. Dead() is not asked, so a fallen
    // sender can still be in the list.
    for (const auto& s : info->senderSoldierList)
        if (SoldierInstance* alive = s.get())
            out.push_back(alive);
    return out;
}

// An unknown id leaves skillData null and logs a warning instead of failing; the play and hit
// methods then return early. Without a sender, _ignoreTimeScale keeps its default.
SkillInstance::SkillInstance(uint32_t skillId, uint16_t level, SoldierInstance* sender)
    : skillData(Rows::SkillData::GetSkillData(skillId)), skillLevel(level), _sender(sender) {
    if (sender)
        _ignoreTimeScale = sender->IgnoreTimeScale();
    if (!skillData)
        GameBase::MDebug::LogWarning("SkillInstance: no config/skill row " + std::to_string(skillId));
}

void SkillInstance::DelDeadReceivers() {
    // The null test must come first, since Dead() is called through the reference.
    std::erase_if(_receiverList, [](const Engine::Ref<SoldierInstance>& r) { return !r.get() || r->Dead(); });
}

// Reading also prunes: gone and dead receivers leave the stored list for good. The result is a
// separate list of raw pointers, so changing it needs the setter overload to take effect.
std::vector<Soldier::SoldierInstance*> SkillInstance::ReceiverList() {
    DelDeadReceivers();
    std::vector<SoldierInstance*> out;
    out.reserve(_receiverList.size());
    for (const auto& r : _receiverList) out.push_back(r.get());
    return out;
}

void SkillInstance::ReceiverList(const std::vector<SoldierInstance*>& list) {
    _receiverList.clear();
    for (SoldierInstance* s : list) _receiverList.emplace_back(s);
}

// Accepts null, so callers can pass on the result of a play call directly. An effect added during
// a pause must be frozen too, so the pause is applied again to the whole list.
void SkillInstance::KeepEff(Engine::SceneObject* eff) {
    if (!eff)
        return;
    _effGOList.emplace_back(eff);
    if (_isPause)
        IsPause(true);
}

// Effects that have already been destroyed are skipped but not removed; the stored list shrinks
// only in ClearEffGo.
std::vector<Engine::SceneObject*> SkillInstance::EffGOList() const {
    std::vector<Engine::SceneObject*> out;
    for (const auto& e : _effGOList)
        if (Engine::SceneObject* o = e.get())
            out.push_back(o);
    return out;
}

void SkillInstance::PlayChantEff() {
    SoldierInstance* caster = _sender.get();
    if (!caster || !skillData || skillData->chantEffectRes.empty())
        return;
    KeepEff(BattleEff::Play(skillData->chantEffectRes, caster->GetTransformByPos(skillData->chantDummy),
                            skillData->spanTimeChantEffect, caster->BattleSoldierInfo()->isEnemy,
                            _ignoreTimeScale, 1.0f));
}

void SkillInstance::PlayReleaseEff() {
    SoldierInstance* caster = _sender.get();
    if (!caster || !skillData || skillData->releaseEffectRes.empty())
        return;
    std::vector<SoldierInstance*> receivers = ReceiverList();
    // With no living receiver nothing plays, not even an effect that would sit on the caster.
    if (receivers.empty())
        return;
    const bool mirror = caster->BattleSoldierInfo()->isEnemy;
    const std::string& res = skillData->releaseEffectRes;
    using S = Rows::ESkillShowType;
    switch (skillData->eSkillShowType) {
        case S::DirectReceiver:
            for (SoldierInstance* r : receivers)
                KeepEff(BattleEff::Play(res, r->GetTransformByPos(skillData->releaseDummy),
                                        skillData->spanTimeReleaseEff, mirror, _ignoreTimeScale,
                                        skillData->skillEffectEnlarge));
            break;
        case S::DirectSender:
            KeepEff(BattleEff::Play(res, caster->GetTransformByPos(skillData->releaseDummy),
                                    skillData->spanTimeReleaseEff, mirror, _ignoreTimeScale,
                                    skillData->skillEffectEnlarge));
            break;
        // Plays one effect at the centre of the whole side chosen by the receiver filter, not of
        // the actual receivers. The size is fixed at 1 here, so skillEffectEnlarge has no
        // influence.
        case S::DirectReceiverCenter: {
            Model::BattleProxy* b = Battle();
            if (!b)
                break;
            const auto& side = skillData->eSkillReceiverFilter1 == Rows::ESkillReceiverFilter1::Friend
                                   ? b->GetPartnerSoldierList(caster)
                                   : b->GetOpponentSoldierList(caster);
            Engine::Vector3 centre = BattleUtil::GetSoldierCenterPos(side);
            KeepEff(BattleEff::Play(res, b->effectRoot.get(), skillData->spanTimeReleaseEff, mirror,
                                    _ignoreTimeScale, 1.0f, centre));
            break;
        }
        case S::TraceLinear:
        case S::TraceParabolic: {
            // Each bullet gets shared ownership so the skill can outlive its other holders until
            // the bullet lands. The lock yields null if no shared_ptr owns this object.
            std::shared_ptr<SkillInstance> self = weak_from_this().lock();
            bool linear = skillData->eSkillShowType == S::TraceLinear;
            for (SoldierInstance* r : receivers) {
                if (r->Dead())
                    continue;
                Bullet::Bullet* b =
                    linear ? static_cast<Bullet::Bullet*>(UI::EffMgr::PlayBullet<Bullet::LinearBullet>(
                                 res, caster, r, self, _ignoreTimeScale))
                           : UI::EffMgr::PlayBullet<Bullet::ParabolicBullet>(res, caster, r, self,
                                                                             _ignoreTimeScale);
                if (b)
                    KeepEff(b->gameObject());
            }
            break;
        }
        default:
            break;
    }
}

// Must stay repeatable with the same value, because KeepEff calls it again for each effect added
// during a pause. On resume, real-time stepping returns only for skills that ignore the time
// scale.
void SkillInstance::IsPause(bool value) {
    _isPause = value;
    for (Engine::SceneObject* o : EffGOList()) {
        // Real-time stepping is off while paused; the self-destruction then counts (held) scaled time.
        BattleEff::SetUnscaled(o, !value && _ignoreTimeScale);
        if (auto* life = o->GetComponent<BattleEffLife>())
            life->paused = value;
        if (auto* bullet = o->GetComponent<Bullet::Bullet>())
            bullet->paused = value;
    }
}

// Forgetting the effects after parking them keeps a later pause from touching objects this skill
// no longer uses.
void SkillInstance::ClearEffGo() {
    for (Engine::SceneObject* o : EffGOList()) BattleEff::Park(o);
    _effGOList.clear();
}

// Replaces the receivers, so three bullets mean three runs of Hit with one target each, the
// one-time parts going with the first. A null target still runs Hit, with no receivers.
void SkillInstance::HitFromBullet(SoldierInstance* target) {
    _receiverList.clear();
    if (target)
        _receiverList.emplace_back(target);
    Hit();
}

// Fixes the hp change of a buff from the caster's attack when the buff is added: a result of 20
// with basePhyAtk 500 gives 100. hpPlus is read only when hpMinus is 0; if both are 0, changedHp
// is left alone. Holder and receiver are only checked for null and do not enter the amount.
void SkillInstance::CalBuffChangeHpHpMinusHpPlus(Buff::BuffInstance* buff, SoldierInstance* holder,
                                                 SoldierInstance* caster, SoldierInstance* receiver) {
    if (!buff || !holder || !caster || !receiver || !caster->BattleSoldierInfo())
        return;
    int32_t v = buff->Effect().GetBuffResultByType(EBuffResultType::hpMinus);
    if (v == 0)
        v = buff->Effect().GetBuffResultByType(EBuffResultType::hpPlus);
    if (v == 0)
        return;
    buff->changedHp = static_cast<float>(v) * caster->BattleSoldierInfo()->propertyData.basePhyAtk * 0.01f;
}

// A null target returns before the roll and so uses no random number. The battle is not checked
// here; Hit has done so before calling.
void SkillInstance::AddBuffTo(SoldierInstance* target, const Rows::SkillBuffConf& conf,
                              SoldierInstance* receiver) {
    Model::BattleProxy* b = Battle();
    if (!target || !Roll(b, conf.triggerRandom))
        return;
    if (Buff::BuffInstance* buff = target->AddBuff(conf.buffId, skillLevel))
        CalBuffChangeHpHpMinusHpPlus(buff, target, _sender.get(), receiver ? receiver : target);
}

// Order matters: release anger, range filter, buffs for the caster's side, the effect on each
// receiver, buffs for opponents, then kill and steal rewards. An early return here leaves both
// flags untouched, so the next hit that gets through still does the one-time parts.
void SkillInstance::Hit() {
    Model::BattleProxy* b = Battle();
    SoldierInstance* caster = _sender.get();
    if (!b || !b->IsFighting() || !caster || !skillData || !caster->BattleSoldierInfo())
        return;
    const Game::GameData& gd = Game::GameData::GetGameData();
    const auto& casterInfo = caster->BattleSoldierInfo();
    using ST = Rows::ESkillType;
    const bool combo = skillData->eSkillType == ST::Combination;
    const bool strong = combo || skillData->eSkillType == ST::DaZhao;
    // The flag doubles as the guard that grants release anger once per skill. Combination and
    // DaZhao skills grant none but still set it.
    if (!_canDispose) {
        if (!strong) {
            const auto& map = b->BattleStartInfo() ? b->BattleStartInfo()->mapData : nullptr;
            // Only enemy casters are scaled by the map; my side, or a battle without map data,
            // uses 1. With a recovery of 20, factor 1 and baseAngerAdd 50 the caster gains 30.
            float param = casterInfo->isEnemy && map ? map->angerParam : 1.0f;
            caster->ChangeAnger(static_cast<float>(skillData->releaseAngerRecover) * param *
                                    (1.0f + casterInfo->propertyData.baseAngerAdd / 100.0f),
                                false, false);
        }
        _canDispose = true;
    }
    std::vector<SoldierInstance*> receivers = ReceiverList();
    // Team maps skip the range filter. Elsewhere the filtered list is stored back, so later hits
    // of this skill start from it.
    if (!b->BattleStartInfo() || b->BattleStartInfo()->eMapSubType != Game::EMapSubType::Team) {
        Soldier::AI::Find::FilterReceiverBySkillRange(caster, skillData, receivers);
        ReceiverList(receivers);
    }
    std::optional<SoldierList> senders;
    if (combo)
        senders = ComboSenders(skillData->id);

    // Buffs for the caster's side come before the damage, because the damage formula below reads
    // the caster's buff totals.
    if (_isFirstHit) {
        for (const Rows::SkillBuffConf& conf : skillData->skillBuffConfArr) {
            SoldierList targets;
            SoldierList& partners = b->GetPartnerSoldierList(caster);
            const int32_t n = static_cast<int32_t>(partners.size());
            switch (conf.eBuffTargetType) {
                case EBuffTargetType::sender:
                    // For a combination the buff goes to all its senders, and to nobody when the
                    // lookup found none; the caster gets it only as one of them.
                    if (combo) {
                        if (senders)
                            targets = *senders;
                    } else {
                        targets.push_back(caster);
                    }
                    break;
                case EBuffTargetType::allPartner:
                    targets = partners;
                    break;
                case EBuffTargetType::partnerRandom1:
                    if (n > 0)
                        targets.push_back(partners[static_cast<size_t>(Engine::Random::Range(0, n))]);
                    break;
                case EBuffTargetType::partnerRandom2:
                case EBuffTargetType::partnerRandom3: {
                    // Capped by the side's size: with two partners, partnerRandom3 asks for two
                    // indices.
                    int32_t want =
                        std::min(conf.eBuffTargetType == EBuffTargetType::partnerRandom2 ? 2 : 3, n);
                    for (int32_t i : UI::MathUtil::Random(0, n, want))
                        targets.push_back(partners[static_cast<size_t>(i)]);
                    break;
                }
                // The limit is inclusive: exactly 60 percent qualifies, and so does a partner
                // whose maximum hp is 0.
                case EBuffTargetType::partnerHpLess60:
                    for (SoldierInstance* p : partners)
                        if (HpPercent(p) <= 0.6f)
                            targets.push_back(p);
                    break;
                case EBuffTargetType::partnerHpMin3:
                    // Sorting puts the lowest hp share at the back, hence the reversal before
                    // taking up to three. This reorders the very list the proxy returned by
                    // reference, not a copy.
                    BattleUtil::Sort(partners, BattleUtil::SoldierCompareHpPercent);
                    std::reverse(partners.begin(), partners.end());
                    targets.assign(partners.begin(), partners.begin() + std::min<int32_t>(3, n));
                    break;
                default:
                    break;
            }
            for (SoldierInstance* t : targets) AddBuffTo(t, conf, t);
        }
    }

    int64_t kills = 0;
    float stolen = 0;
    bool anyDodge = false;
    using E = Rows::ESkillEffType;
    const size_t count = receivers.size();
    for (size_t i = 0; i < count; ++i) {
        SoldierInstance* r = receivers[i];
        // Checked again for each receiver, since effects on earlier ones may have changed this
        // soldier after the list was built.
        if (!Alive(r))
            continue;
        const auto& ri = r->BattleSoldierInfo();
        const float hpBefore = ri->Hp();
        // Without hp a receiver is passed over entirely, so a recovery skill cannot revive. The
        // value is kept to measure the loss further down.
        if (!(hpBefore > 0))
            continue;
        // The roll stands before the sound test so that a random number is used even when no sound
        // is configured.
        if (Roll(b, gd.randomSndHit) && !skillData->soundHit.empty())
            UI::SoundMgr::PlayEff(r->gameObject(), skillData->soundHit);
        if (Roll(b, gd.randomSndHurt) && !ri->soundHurt.empty())
            UI::SoundMgr::PlayEff(r->gameObject(), ri->soundHurt, 1);
        bool damaged = false;
        bool dodged = false;
        switch (skillData->eSkillEffType) {
            case E::PhyHurt:
            case E::MagHurt: {
                const bool phy = skillData->eSkillEffType == E::PhyHurt;
                // The break leaves only the switch: a dodging receiver still gets the hit effect
                // below, but no damage and no receiver buffs, and the later rolls are not drawn.
                if (Roll(b, BattleUtil::CalDodge(casterInfo, ri))) {
                    dodged = anyDodge = true;
                    r->DodgeReceiverEff();
                    break;
                }
                const Buff::BuffEffect& rb = r->BuffEffect();
                // Cancel buffs are ignored when the skill's base value is final. A cancelled hit
                // counts neither as damage nor as a dodge, so receiver buffs still follow.
                bool cancelled = !skillData->skillEffBaseValueIsFinal &&
                                 (rb.GetBuffResultByType(phy ? EBuffResultType::phyHurtCancel
                                                             : EBuffResultType::magHurtCancel) != 0 ||
                                  rb.GetBuffResultByType(EBuffResultType::hurtCancel) != 0);
                if (cancelled)
                    break;
                const bool crit = Roll(b, BattleUtil::CalCrit(casterInfo, ri));
                const bool fatal = Roll(b, BattleUtil::CalFatal(casterInfo, ri));
                // One roll serves both kinds of reduction, so at most one of phyReduce and
                // magReduce can be true.
                const bool reduce = Roll(b, phy ? BattleUtil::CalPhyReduce(casterInfo, ri)
                                                : BattleUtil::CalMagReduce(casterInfo, ri));
                const bool takeoff = Roll(b, BattleUtil::CalTakeoffEquip(casterInfo, ri));
                const bool phyReduce = phy && reduce, magReduce = !phy && reduce;
                const float damage =
                    BattleUtil::CalHurt(*skillData, skillLevel, casterInfo, ri, &caster->BuffEffect(), &rb,
                                        crit, fatal, phyReduce, magReduce, takeoff, phy);
                damaged = true;
                // A non-zero total turns the damage into healing: at -50, damage of 200 heals 100,
                // and at -100 or below nothing. This path adds no steal and plays no hit
                // animation.
                if (int32_t v = rb.GetBuffResultByType(EBuffResultType::defHurt2HP); v != 0) {
                    r->ChangeHp(damage * std::max(0.0f, 1.0f + static_cast<float>(v) / 100.0f), true, crit,
                                fatal, phyReduce, magReduce, takeoff);
                } else {
                    r->ChangeHp(-damage, true, crit, fatal, phyReduce, magReduce, takeoff);
                    if (ri->Hp() > 0)
                        r->PlayAni(Model::AniName::HIT, true);
                    // Only physical damage steals hp. The amounts are summed here and paid out
                    // after the loop.
                    if (phy)
                        stolen += BattleUtil::CalHpSteal(damage, casterInfo, *skillData);
                }
                // The bounce for this damage kind and the general one are added up; a total below
                // 1 reflects nothing. Reflection may kill the caster, yet the remaining receivers
                // are still processed.
                int32_t s = rb.GetBuffResultByType(phy ? EBuffResultType::phyHurtBounce
                                                       : EBuffResultType::magHurtBounce) +
                            rb.GetBuffResultByType(EBuffResultType::hurtBounce);
                float f = 1.0f + static_cast<float>(s) / 100.0f;
                if (s >= 1 && f > 0) {
                    caster->ChangeHp(-damage * f, true, crit, fatal, phyReduce, magReduce, takeoff);
                    if (casterInfo->Hp() > 0)
                        caster->PlayAni(Model::AniName::HIT, true);
                }
                break;
            }
            case E::HpRecovery:
                r->ChangeHp(
                    BattleUtil::CalHpRecovery(*skillData, skillLevel, casterInfo, ri, &r->BuffEffect()), true,
                    false);
                break;
            case E::AngerRecovery:
                r->ChangeAnger(BattleUtil::CalAngerRecovery(*skillData, skillLevel, casterInfo), false,
                               false);
                break;
            default:
                break;
        }
        // Added after the damage, so these buffs do not influence the hit that brings them.
        if (_isFirstHit && !dodged)
            for (const Rows::SkillBuffConf& conf : skillData->skillBuffConfArr)
                if (conf.eBuffTargetType == EBuffTargetType::receiver)
                    AddBuffTo(r, conf, r);
        if (damaged) {
            if (ri->Hp() <= 0) {
                ++kills;
            } else if (ri->Hp() < hpBefore && ri->propertyData.hpMax > 0) {
                // Anger follows whole percent points lost, each side truncated first. With 1000
                // maximum hp, falling from 755 to 500 counts as 75 - 50 = 25 points, times
                // hitAddAnger; falling from 759 to 751 counts as 0.
                int64_t before = static_cast<int64_t>(hpBefore / ri->propertyData.hpMax * 100.0f);
                int64_t now = static_cast<int64_t>(ri->Hp() / ri->propertyData.hpMax * 100.0f);
                r->ChangeAnger(static_cast<float>((before - now) * static_cast<int64_t>(gd.hitAddAnger)),
                               false, false);
            }
        }
        if (!skillData->hitEffectRes.empty())
            KeepEff(BattleEff::Play(skillData->hitEffectRes, r->GetTransformByPos(skillData->hitDummy),
                                    gd.battleSoldierHitSpanTime, casterInfo->isEnemy, _ignoreTimeScale,
                                    1.0f));
    }

    // Runs after the damage, so opponentHpMin1 picks the weakest by what this hit has left. As
    // above, the sort reorders the proxy's list and the lowest share is at the back.
    if (_isFirstHit) {
        for (const Rows::SkillBuffConf& conf : skillData->skillBuffConfArr) {
            SoldierList targets;
            if (conf.eBuffTargetType == EBuffTargetType::allOpponent) {
                targets = b->GetOpponentSoldierList(caster);
            } else if (conf.eBuffTargetType == EBuffTargetType::opponentHpMin1) {
                SoldierList& opponents = b->GetOpponentSoldierList(caster);
                BattleUtil::Sort(opponents, BattleUtil::SoldierCompareHpPercent);
                if (!opponents.empty())
                    targets.push_back(opponents.back());
            }
            for (SoldierInstance* t : targets) AddBuffTo(t, conf, t);
        }
    }
    // Played once per hit, however many receivers dodged.
    if (anyDodge)
        caster->DodgeSenderEff();

    const int64_t killAnger = static_cast<int64_t>(gd.killAnger);
    if (combo) {
        // Without known senders the kill anger and stolen hp of a combination go to nobody, the
        // caster included.
        if (senders && !senders->empty()) {
            const int64_t n = static_cast<int64_t>(senders->size());
            // Integer division drops the remainder: 2 kills at 25 anger among 3 senders give 16
            // each. Stolen hp is split as a float and loses nothing this way.
            const int64_t each = kills * killAnger / n;
            const float hpEach = stolen / static_cast<float>(n);
            for (SoldierInstance* s : *senders) {
                if (!s)
                    continue;
                if (kills > 0 && each > 0)
                    s->ChangeAnger(static_cast<float>(each), true, true);
                if (hpEach > 0)
                    s->ChangeHp(hpEach, true, false);
            }
        }
    } else {
        // A caster that its own hit's reflection killed still earns its kills.
        if (kills > 0)
            caster->ChangeAnger(static_cast<float>(kills * killAnger), true, true);
        // Paid as one sum after all receivers, and so after any damage reflected onto the caster.
        if (stolen > 0)
            caster->ChangeHp(stolen, true, false);
    }
    // Cleared only at the end, because the buff steps before, inside and after the receiver loop
    // all read it.
    _isFirstHit = false;
}

}  // namespace Zel::Battle::Skill
