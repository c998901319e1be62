/*
 * Picks the fighters a skill will act on and hands them to that skill. The node's update asks the
 * fighter for its next skill, computes receivers from the skill row and reports Success or Failure
 * in the same call. CalReceiverList first settles which side to choose from, stores
 * sender-relative distances on those candidates, then sorts them and takes some according to the
 * second filter. FilterReceiverBySkillRange is a separate static step, not run by the update, that
 * works on a list already chosen and adds fighters standing in the skill's area.
 */
#include "battle/soldier/ai/Find.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleProxy.h"
#include "battle/buff/BuffData.h"
#include "battle/skill/SkillInstance.h"
#include "battle/soldier/Sector.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Random.h"
#include "game/GameData.h"
#include "hero/stats/BattleUtil.h"

namespace Zel::Battle::Soldier::AI {

using GameBase::BT::ENodeStatus;
using List = std::vector<SoldierInstance*>;

namespace {

// Appends to out, and stops at the end of the list, so asking for 3 out of 2 fighters gives both.
void TakeFirst(const List& from, size_t n, List& out) {
    for (size_t i = 0; i < from.size() && i < n; ++i) out.push_back(from[i]);
}

void Reverse(List& l) {
    std::reverse(l.begin(), l.end());
}

// Heading in radians for std::sin and std::cos, since eulerAngles holds degrees: 90 becomes about
// 1.5708.
float Yaw(const SoldierInstance* s) {
    return s->Rotation().eulerAngles().y * 3.1415927f / 180.0f;
}

}  // namespace

// OnStart forwards here, so the search finishes on the node's first tick and never returns
// Running. Each run calls PlayNextSkill again.
ENodeStatus Find::OnUpdate(float) {
    SoldierInstance* self = Context();
    Skill::SkillInstance* skill = self->PlayNextSkill();
    List receivers = CalReceiverList(self, skill ? skill->skillData : nullptr);
    if (receivers.empty()) {
        self->TryStopStrongSkill();
        return ENodeStatus::Failure;
    }
    // No null check is needed here: a null skill gives an empty list, which has already returned
    // Failure above.
    skill->ReceiverList(receivers);
    Model::BattleProxy* b = Model::BattleProxy::instance;
    // In a team battle the skill index advances only after receivers were found, so a failed
    // search leaves it where it was.
    if (b && b->BattleStartInfo() && b->BattleStartInfo()->eMapSubType == Game::EMapSubType::Team)
        self->TeamBattleSkillIndexNext();
    return ENodeStatus::Success;
}

// Returns an empty list when the skill row or the battle is missing, when the chosen side is
// empty, or when the filter matches no case; OnUpdate turns each of these into Failure.
List Find::CalReceiverList(SoldierInstance* sender, const Rows::SkillData* skill) {
    List result;
    Model::BattleProxy* b = Model::BattleProxy::instance;
    if (!skill || !b)
        return result;
    bool enemySkill = skill->eSkillReceiverFilter1 == Rows::ESkillReceiverFilter1::Enemy;
    // Under reverseFriendEnemy an enemy skill picks among a copy of the own side (without the sender).
    List ownCopy;
    const bool reversed =
        sender->BuffEffect().GetBuffResultByType(Buff::EBuffResultType::reverseFriendEnemy) != 0;
    // The sender is left out so that a reversed attack cannot pick its own caster. A reversed
    // friendly skill needs no copy and chooses from the opponents instead.
    if (reversed && enemySkill) {
        for (SoldierInstance* s : b->GetPartnerSoldierList(sender))
            if (s != sender)
                ownCopy.push_back(s);
    }
    // This is a reference, so unless it is bound to ownCopy, the sorts and reversals below reorder
    // the very list the proxy returned, and that order stays after the call.
    List& candidates =
        reversed ? (enemySkill ? ownCopy : b->GetOpponentSoldierList(sender))
                 : (enemySkill ? b->GetOpponentSoldierList(sender) : b->GetPartnerSoldierList(sender));
    // The row and random cases below use front() or an index without checking, so an empty list
    // has to leave here.
    if (candidates.empty())
        return result;
    float weightX = Game::GameData::GetGameData().BattleFindWeightX;
    Engine::Vector3 from = sender->Position();
    // A comparer receives two fighters and no sender, so distances from the sender must be stored
    // on the candidates before sorting. They hold for this sender only and the next search
    // overwrites them. With a weight of 0.5, a gap of 4 along x counts as 2.
    for (SoldierInstance* c : candidates) {
        Engine::Vector3 p = c->Position();
        c->compareZ = std::fabs(from.z - p.z);
        c->compareX = std::fabs(from.x - p.x) * weightX;
    }
    using U = BattleUtil;
    const uint32_t f = skill->eSkillReceiverFilter2;
    auto sorted = [&](int (*cmp)(const SoldierInstance*, const SoldierInstance*)) {
        U::Sort(candidates, cmp);
    };
    auto first = [&](size_t n) { TakeFirst(candidates, n, result); };
    auto last = [&] {
        if (!candidates.empty())
            result.push_back(candidates.back());
    };
    using F = Hero::Model::ESkillReceiverFilter2;
    const auto filter = static_cast<F>(f);
    switch (filter) {
        case F::Default:
            // A friendly skill with the default filter lands on the sender itself, even when sides
            // are reversed.
            if (!enemySkill) {
                result.push_back(sender);
            } else {
                sorted(U::SoldierComparePos);
                first(1);
            }
            break;
        case F::Front1:
        case F::Front2:
        case F::Front3:
        case F::Front4:
            sorted(U::SoldierComparePos);
            // The count is derived from the enum's number, here and in the similar cases below: a
            // value of 3 takes two fighters. Renumbering the filters would change how many are
            // picked.
            first(f - 1);
            break;
        case F::Back1:
        case F::Back2:
        case F::Back3:
        case F::Back4:
            sorted(U::SoldierComparePos);
            Reverse(candidates);
            first(f - 5);
            break;
        case F::Random1:
        case F::Random2:
        case F::Random3:
            sorted(U::SoldierCompareRandom);
            first(f - 9);
            break;
        // No sort here, so the receivers keep whatever order the list already has.
        case F::All:
            result = candidates;
            break;
        // The Max cases take the front of a sorted list and the Min cases its back, so both rely
        // on the comparer placing the highest value first.
        case F::HpMax:
            sorted(U::SoldierCompareHp);
            first(1);
            break;
        // A fighter at 100 of 100 is passed over for one at 300 of 500, because full-health
        // fighters count only when nobody is wounded. Sorting the separate wounded list leaves the
        // candidates' order alone.
        case F::HpMin: {  // HpMin: among the wounded when there are any
            List wounded;
            for (SoldierInstance* c : candidates)
                if (c->BattleSoldierInfo()->Hp() < c->BattleSoldierInfo()->propertyData.hpMax)
                    wounded.push_back(c);
            if (wounded.empty()) {
                sorted(U::SoldierCompareHp);
                last();
            } else {
                U::Sort(wounded, U::SoldierCompareHp);
                result.push_back(wounded.back());
            }
            break;
        }
        case F::PhyAtkMax:
        case F::MagAtkMax:
            sorted(U::SoldierComparePhyAtk);
            first(1);
            break;
        case F::PhyAtkMin:
        case F::MagAtkMin:
            sorted(U::SoldierComparePhyAtk);
            last();
            break;
        case F::PhyDefMax:
            sorted(U::SoldierComparePhyDef);
            first(1);
            break;
        case F::PhyDefMin:
            sorted(U::SoldierComparePhyDef);
            last();
            break;
        case F::MagDefMax:
            sorted(U::SoldierCompareMagDef);
            first(1);
            break;
        case F::MagDefMin:
            sorted(U::SoldierCompareMagDef);
            last();
            break;
        case F::AngerMax:
            sorted(U::SoldierCompareAnger);
            first(1);
            break;
        case F::AngerMin:
            sorted(U::SoldierCompareAnger);
            last();
            break;
        case F::HpPercentMin:
            sorted(U::SoldierCompareHpPercent);
            last();
            break;
        case F::FormationForeword1:
        case F::FormationForeword2:
        case F::FormationForeword3:
            sorted(U::SoldierCompareFormulaIndex);
            // Forward and backward filters alternate in number, hence the division by 2: 27 gives
            // 1 and 29 gives 2 here, while 28 gives 1 and 30 gives 2 in the backward case.
            first((f - 25) / 2);
            break;
        case F::FormationBackword1:
        case F::FormationBackword2:
        case F::FormationBackword3:
            sorted(U::SoldierCompareFormulaIndex);
            Reverse(candidates);
            first((f - 26) / 2);
            break;
        case F::FormationForeword3Random1:
        case F::FormationBackword3Random1: {  // one of the first three, by the engine's unseeded generator
            sorted(U::SoldierCompareFormulaIndex);
            if (filter == F::FormationBackword3Random1)
                Reverse(candidates);
            // With fewer than three candidates the draw is among those present. The index must
            // stay below n, so this relies on Range excluding its upper bound.
            int n = static_cast<int>(std::min<size_t>(3, candidates.size()));
            result.push_back(candidates[static_cast<size_t>(Engine::Random::Range(0, n))]);
            break;
        }
        case F::FrontRow:
            sorted(U::SoldierCompareFormulaIndex);
            // Formation indexes 0 to 2 count as the front row. Sorted indexes 1, 2, 4 give the
            // first two fighters; 3, 5 give both, since with the front row empty everyone left
            // becomes a receiver.
            if (candidates.front()->formationIndex < 3) {
                for (SoldierInstance* c : candidates) {
                    if (c->formationIndex > 2)
                        break;
                    result.push_back(c);
                }
            } else {
                result = candidates;
            }
            break;
        case F::BackRow:
            sorted(U::SoldierCompareFormulaIndex);
            Reverse(candidates);
            // After the reversal the highest index comes first, so a value below 3 there means the
            // back row is empty and all candidates are taken. Otherwise 4, 2, 1 gives only the
            // fighter at 4.
            if (candidates.front()->formationIndex < 3) {
                result = candidates;
            } else {
                for (SoldierInstance* c : candidates) {
                    if (c->formationIndex < 3)
                        break;
                    result.push_back(c);
                }
            }
            break;
        default:
            break;
    }
    return result;
}

void Find::FilterReceiverBySkillRange(SoldierInstance* sender, const Rows::SkillData* skill,
                                      List& receivers) {
    Model::BattleProxy* b = Model::BattleProxy::instance;
    // Written as a negated comparison so that a NaN radius also leaves the list untouched, as zero
    // and negative ones do.
    if (!skill || !b || !(skill->skillRange.radius > 0))
        return;
    const float r = skill->skillRange.radius, ang = skill->skillRange.angleDegree;
    std::vector<Sector> sectors;
    using S = Rows::ESkillShowType;
    switch (skill->eSkillShowType) {
        case S::DirectReceiver:
        case S::TraceLinear:
        case S::TraceParabolic:
            // One sector per receiver, facing the way that receiver faces: yaw 0 points along +z
            // and yaw 90 along +x. All sectors are built before the list grows, so fighters added
            // later do not spread the area further.
            for (SoldierInstance* rcv : receivers) {
                Engine::Vector3 p = rcv->Position();
                float y = Yaw(rcv);
                sectors.emplace_back(p.x, p.z, std::sin(y), std::cos(y), r, ang);
            }
            break;
        case S::DirectSender: {
            Engine::Vector3 p = sender->Position();
            float y = Yaw(sender);
            sectors.emplace_back(p.x, p.z, std::sin(y), std::cos(y), r, ang);
            // The earlier choice is dropped, so only fighters inside the sender's sector end up as
            // receivers.
            receivers.clear();
            break;
        }
        case S::DirectReceiverCenter: {
            // The centre has to be computed before the list is cleared. Its sector uses a fixed
            // direction instead of a fighter's yaw.
            Engine::Vector3 c = BattleUtil::GetSoldierCenterPos(receivers);
            sectors.emplace_back(c.x, c.z, 1.0f, 1.0f, r, ang);
            receivers.clear();
            break;
        }
        // Other show types create no sector, so the loop below adds nobody and the list stays as
        // it was.
        default:
            break;
    }
    const List& candidates = skill->eSkillReceiverFilter1 == Rows::ESkillReceiverFilter1::Enemy
                                 ? b->GetOpponentSoldierList(sender)
                                 : b->GetPartnerSoldierList(sender);
    for (SoldierInstance* c : candidates) {
        // Skips fighters already listed, so nobody appears twice.
        if (std::find(receivers.begin(), receivers.end(), c) != receivers.end())
            continue;
        Engine::Vector3 p = c->Position();
        for (const Sector& s : sectors) {
            if (BattleUtil::IsPointInSector(s.cx, s.cy, s.ux, s.uy, s.radius, s.angleDegree, p.x, p.z)) {
                receivers.push_back(c);
                // One matching sector is enough; without this break a fighter standing where two
                // sectors overlap would be added twice.
                break;
            }
        }
    }
}

}  // namespace Zel::Battle::Soldier::AI
