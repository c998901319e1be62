#include "battle/skill/SkillInstance.h"

#include <cmath>

#include "battle/model/AniName.h"
#include "battle/model/BattleProxy.h"
#include "battle/skill/BattleFormula.h"
#include "battle/soldier/SoldierInstance.h"
#include "battle/soldier/ai/Find.h"
#include "engine/Numbers.h"
#include "game/GameData.h"
#include "ui/sound/SoundMgr.h"

namespace Zel::Battle::Skill {
namespace {

Model::BattleProxy* Battle() { return Model::BattleProxy::instance; }

bool Roll(Model::BattleProxy* b, int32_t chance) { return b->Random().Next(0, 100) < chance; }

}  // namespace

SkillInstance::SkillInstance(uint32_t skillId, uint16_t level, SoldierInstance* sender)
    : skillData(Rows::SkillData::GetSkillData(skillId)), skillLevel(level), _sender(sender) {
    if (sender) _ignoreTimeScale = sender->IgnoreTimeScale();
}

void SkillInstance::DelDeadReceivers() {
    std::erase_if(_receiverList, [](const Engine::Ref<SoldierInstance>& r) { return !r.get() || r->Dead(); });
}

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

void SkillInstance::Hit() {
    Model::BattleProxy* b = Battle();
    SoldierInstance* caster = _sender.get();
    if (!b || !b->IsFighting() || !caster || !skillData) return;
    const Game::GameData& gd = Game::GameData::GetGameData();
    const auto& casterInfo = caster->BattleSoldierInfo();
    using ST = Rows::ESkillType;
    bool strong = skillData->eSkillType == ST::Combination || skillData->eSkillType == ST::DaZhao;
    if (!_canDispose) {
        if (!strong) {
            float param = casterInfo->isEnemy && b->BattleStartInfo()->mapData ? b->BattleStartInfo()->mapData->angerParam : 1.0f;
            caster->ChangeAnger(static_cast<float>(skillData->releaseAngerRecover) * param *
                                    (1.0f + casterInfo->propertyData.baseAngerAdd / 100.0f),
                                false, false);
        }
        _canDispose = true;
    }
    std::vector<SoldierInstance*> receivers = ReceiverList();
    if (b->BattleStartInfo()->eMapSubType != Game::EMapSubType::Team)
        Soldier::AI::Find::FilterReceiverBySkillRange(caster, skillData, receivers);
    // Buffs handed out by the skill are not built yet; their rolls are not drawn.
    int32_t kills = 0;
    float stolen = 0;
    bool anyDodge = false;
    using E = Rows::ESkillEffType;
    const size_t count = receivers.size();
    for (size_t i = 0; i < count; ++i) {
        SoldierInstance* r = receivers[i];
        if (!r || r->Dead()) continue;
        const auto& ri = r->BattleSoldierInfo();
        float hpBefore = ri->Hp();
        if (!(hpBefore > 0)) continue;
        if (Roll(b, gd.randomSndHit) && !skillData->soundHit.empty()) UI::SoundMgr::PlayEff(r->gameObject(), skillData->soundHit);
        if (Roll(b, gd.randomSndHurt) && !ri->soundHurt.empty()) UI::SoundMgr::PlayEff(r->gameObject(), ri->soundHurt, 1);
        bool damaged = false;
        switch (skillData->eSkillEffType) {
            case E::PhyHurt:
            case E::MagHurt: {
                bool phy = skillData->eSkillEffType == E::PhyHurt;
                if (Roll(b, BattleFormula::CalDodge(casterInfo, ri))) {
                    anyDodge = true;
                    break;
                }
                bool crit = Roll(b, BattleFormula::CalCrit(casterInfo, ri));
                bool fatal = Roll(b, BattleFormula::CalFatal(casterInfo, ri));
                bool reduce = Roll(b, phy ? BattleFormula::CalPhyReduce(casterInfo, ri) : BattleFormula::CalMagReduce(casterInfo, ri));
                bool takeoff = Roll(b, BattleFormula::CalTakeoffEquip(casterInfo, ri));
                float damage = BattleFormula::CalHurt(*skillData, skillLevel, casterInfo, ri, crit, fatal, phy && reduce,
                                                      !phy && reduce, takeoff, phy);
                r->ChangeHp(-damage, true, crit, fatal, phy && reduce, !phy && reduce, takeoff);
                if (ri->Hp() > 0) r->PlayAni(Model::AniName::HIT, true);
                damaged = true;
                break;
            }
            case E::HpRecovery:
                r->ChangeHp(BattleFormula::CalHpRecovery(*skillData, skillLevel, casterInfo, ri), true, false);
                break;
            case E::AngerRecovery:
                r->ChangeAnger(BattleFormula::CalAngerRecovery(*skillData, skillLevel, casterInfo), false, false);
                break;
            default:
                break;
        }
        if (damaged) {
            if (ri->Hp() <= 0) {
                ++kills;
            } else if (ri->Hp() < hpBefore && ri->propertyData.hpMax > 0) {
                int64_t before = static_cast<int64_t>(hpBefore / ri->propertyData.hpMax * 100.0f);
                int64_t now = static_cast<int64_t>(ri->Hp() / ri->propertyData.hpMax * 100.0f);
                r->ChangeAnger(static_cast<float>((before - now) * static_cast<int64_t>(gd.hitAddAnger)), false, false);
            }
        }
    }
    (void)anyDodge;  // the dodge effects belong to the head view
    if (kills > 0 && !caster->Dead()) caster->ChangeAnger(static_cast<float>(kills) * static_cast<float>(gd.killAnger), true, true);
    if (stolen > 0) caster->ChangeHp(stolen, true, false);
    _isFirstHit = false;
}

}  // namespace Zel::Battle::Skill
