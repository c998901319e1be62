/*
 * Keeps one soldier's buffs, passive skill bonuses and the attributes that follow from them. The
 * state lives on the owner: a list of buffs, result totals by type, and separate value and percent
 * sums for buffs and for passive skills. Adding raises these sums and removing lowers them by the
 * same amounts, so level and stack count must match between the two. After each change to the sums
 * the attributes are rebuilt from them. Buff changes also update the head view when there is one
 * and notify the battle.
 */
#include "battle/buff/SoldierBuffs.h"

#include <algorithm>

#include "battle/BattleProxy.h"
#include "battle/SoldierHeadView.h"
#include "battle/buff/BuffInstance.h"
#include "battle/skill/BattleEff.h"
#include "battle/soldier/SoldierInstance.h"
#include "hero/stats/BattleUtil.h"

namespace Zel::Battle::Buff {
namespace {

using Game::PropertyData;

Model::BattleProxy* Battle() {
    return Model::BattleProxy::instance;
}

// Without a battle or its start info this gives Null, so the rules tied to a battle kind do not
// apply.
Game::EMapSubType SubType() {
    Model::BattleProxy* b = Battle();
    return b && b->BattleStartInfo() ? b->BattleStartInfo()->eMapSubType : Game::EMapSubType::Null;
}

// Scales one application's bonus by how often it was applied: a bonus of 30 counted 3 times is 90.
PropertyData Bonus(const PropertyData& base, const PropertyData& add, uint16_t level, uint32_t times = 1) {
    PropertyData once = PropertyData::CalProperty(base, add, static_cast<float>(level));
    return times == 1 ? once : once * static_cast<float>(times);
}

void Notify(Soldier::SoldierInstance* s) {
    if (Model::BattleProxy* b = Battle())
        b->changeBuffEffectHandler.Invoke(s);
}

}  // namespace

const BuffEffect& SoldierBuffs::Totals() const {
    return _owner->_buffEffect;
}

// Replaces the earlier combo bonus instead of adding to it; an empty value withdraws it.
void SoldierBuffs::ComboSkillPDValue(const std::optional<Game::PropertyData>& value) {
    _owner->_comboSkillPDValue = value;
    UpdateBaseSoldierInfoPropertyData();
}

const std::optional<Game::PropertyData>& SoldierBuffs::ComboSkillPDValue() const {
    return _owner->_comboSkillPDValue;
}

const Game::PropertyData& SoldierBuffs::BuffPDValue() const {
    return _owner->_buffPDValue;
}

const Game::PropertyData& SoldierBuffs::BuffPDPercent() const {
    return _owner->_buffPDPercent;
}

const Game::PropertyData& SoldierBuffs::PassiveSkillPDValue() const {
    return _owner->_passiveSkillPDValue;
}

const Game::PropertyData& SoldierBuffs::PassiveSkillPDPercent() const {
    return _owner->_passiveSkillPDPercent;
}

// Returns a copy of the list, so callers can remove buffs while they loop over it. Entries whose
// reference is null are left out.
std::vector<BuffInstance*> SoldierBuffs::BuffList() const {
    std::vector<BuffInstance*> out;
    for (const auto& r : _owner->_buffList)
        if (BuffInstance* b = r.get())
            out.push_back(b);
    return out;
}

// Returns the instance only when a new one was made. Null means either that the buff was refused
// or that one already held was refreshed or stacked, so callers cannot take it as a failure.
BuffInstance* SoldierBuffs::AddBuff(uint32_t buffId, uint16_t skillLevel) {
    if (SubType() == Game::EMapSubType::Team)
        return nullptr;
    std::shared_ptr<const BuffData> row = BuffData::GetBuffData(buffId);
    if (!row)
        return nullptr;
    const auto& info = _owner->BattleSoldierInfo();
    // A soldier without info or monster data counts as no boss and can take the buff.
    if (!row->isToBoss && info && info->monsterData && info->monsterData->isBoss)
        return nullptr;

    // Buffs to clear are gathered first and each is listed once, even if it is marked both good
    // and bad. Clearing comes before the checks on id and priority, so it takes effect even when
    // the new buff is then turned away, and a cleared buff of the same id is made anew instead of
    // refreshed.
    std::vector<BuffInstance*> cleared;
    for (const BuffResult& r : row->buffResultList) {
        bool bad = r.eBuffResultType == EBuffResultType::ClearBadBuff;
        bool good = r.eBuffResultType == EBuffResultType::ClearGoodBuf;
        if (!bad && !good)
            continue;
        for (BuffInstance* held : BuffList()) {
            if (!(bad ? held->Data()->isBad : held->Data()->isGood))
                continue;
            if (std::find(cleared.begin(), cleared.end(), held) == cleared.end())
                cleared.push_back(held);
        }
    }
    for (BuffInstance* b : cleared) RemoveBuff(b);

    for (BuffInstance* held : BuffList()) {
        if (held->Data()->id != buffId)
            continue;
        held->ResetTime();
        // A buff that does not stack only gets its time back; its level and results stay as they
        // were first given.
        if (!row->isBuffAdd)
            return nullptr;
        // Stacking adds one more set of results and one more attribute bonus, both kept on the instance, so
        // that removing it later takes away exactly what it brought.
        BuffEffect once(&row->buffResultList, held->SkillLevel());
        // The held level is used, not the new one: a buff held at level 3 and given again at level
        // 5 gains a second level 3 set. RemoveBuff relies on this, since it multiplies the bonus
        // of a single level by the stack count.
        held->Stack(once);
        _owner->_buffEffect.AddBuffEffect(once);
        _owner->_buffPDValue =
            _owner->_buffPDValue + Bonus(row->pdBaseValue, row->pdAddValue, held->SkillLevel());
        _owner->_buffPDPercent =
            _owner->_buffPDPercent + Bonus(row->pdBasePercent, row->pdAddPercent, held->SkillLevel());
        UpdateBaseSoldierInfoPropertyData();
        FreezeByTotals(true);
        Notify(_owner);
        return nullptr;
    }

    // Buffs with the same priorityLv exclude each other, and the higher priorityNum stays. Against
    // a held 5, a new 4 is refused, while a new 5 or 6 replaces it.
    for (BuffInstance* held : BuffList()) {
        if (held->Data()->priorityLv != row->priorityLv)
            continue;
        if (held->Data()->priorityNum > row->priorityNum)
            return nullptr;
        RemoveBuff(held);
        break;
    }

    auto* buff = _owner->gameObject()->AddComponent<BuffInstance>();
    // Must happen before the component's Start, which disables a buff that has no row.
    buff->InitData(row, skillLevel);
    _owner->_buffEffect.AddBuffEffect(buff->Effect());
    _owner->_buffPDValue = _owner->_buffPDValue + Bonus(row->pdBaseValue, row->pdAddValue, skillLevel);
    _owner->_buffPDPercent =
        _owner->_buffPDPercent + Bonus(row->pdBasePercent, row->pdAddPercent, skillLevel);
    UpdateBaseSoldierInfoPropertyData();
    _owner->_buffList.emplace_back(buff);
    FreezeByTotals(true);
    if (View::SoldierHeadView* head = _owner->SoldierHeadView())
        head->AddBuff(*row);
    // The effect plays without an end of its own, so it is kept on the buff for RemoveBuff or
    // ClearBuff to park.
    if (!row->effectRes.empty())
        buff->effGo = Skill::BattleEff::Play(row->effectRes, _owner->GetTransformByPos(row->effectDummy),
                                             Skill::BattleEff::FOREVER, info && info->isEnemy, true, 1.0f);
    Notify(_owner);
    return buff;
}

// Adding can only freeze and removing can only thaw, both judged by the total over all buffs. With
// two stopping buffs worth 1 each, removing the first leaves 1 and the soldier stays frozen;
// removing the second leaves 0 and thaws it. The totals must therefore be changed before this
// call.
void SoldierBuffs::FreezeByTotals(bool added) {
    int32_t stop = _owner->_buffEffect.GetBuffResultByType(EBuffResultType::isStopAct);
    if (added && stop > 0) {
        _owner->IsFroze(true);
        _owner->TryStopStrongSkill();
    } else if (!added && stop < 1) {
        _owner->IsFroze(false);
    }
}

void SoldierBuffs::RemoveBuff(BuffInstance* buff) {
    if (!buff)
        return;
    auto it = std::find_if(_owner->_buffList.begin(), _owner->_buffList.end(),
                           [buff](const auto& r) { return r.get() == buff; });
    // A buff that is no longer in the list is ignored, so a second removal cannot subtract its
    // bonuses twice.
    if (it == _owner->_buffList.end())
        return;
    _owner->_buffList.erase(it);
    // This refers to the row pointer inside the buff, which is one reason the buff is destroyed
    // last.
    const auto& row = buff->Data();
    _owner->_buffEffect.RemoveBuffEffect(buff->Effect());
    // Takes away one bonus for each application: a buff worth 30 that was given three times lowers
    // the sum by 90.
    _owner->_buffPDValue = _owner->_buffPDValue -
                           Bonus(row->pdBaseValue, row->pdAddValue, buff->SkillLevel(), buff->StackCount());
    _owner->_buffPDPercent = _owner->_buffPDPercent - Bonus(row->pdBasePercent, row->pdAddPercent,
                                                            buff->SkillLevel(), buff->StackCount());
    UpdateBaseSoldierInfoPropertyData();
    if (!row->effectRes.empty())
        Skill::BattleEff::Park(buff->effGo.get());
    FreezeByTotals(false);
    if (View::SoldierHeadView* head = _owner->SoldierHeadView())
        head->RemoveBuff(row->id);
    Notify(_owner);
    Engine::SceneObject::Destroy(buff);
}

// Resets the sums instead of removing buffs one by one, so the attributes are rebuilt and the
// battle notified just once.
void SoldierBuffs::ClearBuff() {
    for (BuffInstance* b : BuffList()) {
        if (!b->Data()->effectRes.empty())
            Skill::BattleEff::Park(b->effGo.get());
        Engine::SceneObject::Destroy(b);
    }
    _owner->_buffList.clear();
    _owner->_buffEffect.Clear();
    _owner->_buffPDValue = PropertyData();
    _owner->_buffPDPercent = PropertyData();
    UpdateBaseSoldierInfoPropertyData();
    if (View::SoldierHeadView* head = _owner->SoldierHeadView())
        head->ClearBuff();
    Notify(_owner);
}

// Nothing here checks for an earlier application, so the same skill lent by two soldiers counts
// twice and plays two effects.
void SoldierBuffs::AddPassiveSkill(const Rows::SkillData& row, uint16_t level) {
    if (row.eSkillType != Rows::ESkillType::Passive)
        return;
    _owner->_passiveSkillPDValue =
        _owner->_passiveSkillPDValue + Bonus(row.pdBaseValue, row.pdAddValue, level);
    _owner->_passiveSkillPDPercent =
        _owner->_passiveSkillPDPercent + Bonus(row.pdBasePercent, row.pdAddPercent, level);
    UpdateBaseSoldierInfoPropertyData();
    if (!row.releaseEffectRes.empty()) {
        const auto& info = _owner->BattleSoldierInfo();
        Engine::SceneObject* eff = Skill::BattleEff::Play(
            row.releaseEffectRes, _owner->GetTransformByPos(row.releaseDummy), Skill::BattleEff::FOREVER,
            info && info->isEnemy, false, row.skillEffectEnlarge);
        // Effects are listed by skill id, one for each application, so that a withdrawal can park
        // just one of them.
        _owner->_passiveSkillEffectDic[row.id].emplace_back(eff);
    }
}

// Needs the row and level that were used for adding, because nothing here remembers them.
void SoldierBuffs::RemovePassiveSkill(const Rows::SkillData& row, uint16_t level) {
    if (row.eSkillType != Rows::ESkillType::Passive)
        return;
    _owner->_passiveSkillPDValue =
        _owner->_passiveSkillPDValue - Bonus(row.pdBaseValue, row.pdAddValue, level);
    _owner->_passiveSkillPDPercent =
        _owner->_passiveSkillPDPercent - Bonus(row.pdBasePercent, row.pdAddPercent, level);
    UpdateBaseSoldierInfoPropertyData();
    if (row.releaseEffectRes.empty())
        return;
    auto it = _owner->_passiveSkillEffectDic.find(row.id);
    if (it == _owner->_passiveSkillEffectDic.end())
        return;
    if (!it->second.empty()) {
        // The entries of one id do not record who lent them, so the oldest effect goes first.
        Skill::BattleEff::Park(it->second.front().get());
        it->second.erase(it->second.begin());
    }
    if (it->second.empty())
        _owner->_passiveSkillEffectDic.erase(it);
}

// Drops the bonuses from all lenders at once; buff sums are not touched.
void SoldierBuffs::ClearPassiveSkill() {
    _owner->_passiveSkillPDValue = PropertyData();
    _owner->_passiveSkillPDPercent = PropertyData();
    UpdateBaseSoldierInfoPropertyData();
    for (auto& [id, list] : _owner->_passiveSkillEffectDic)
        for (auto& e : list) Skill::BattleEff::Park(e.get());
    _owner->_passiveSkillEffectDic.clear();
}

size_t SoldierBuffs::PassiveSkillEffectCount(uint32_t skillId) const {
    auto it = _owner->_passiveSkillEffectDic.find(skillId);
    return it == _owner->_passiveSkillEffectDic.end() ? 0 : it->second.size();
}

// Rebuilds the whole attribute set from its source instead of adjusting the old one, so repeated
// changes do not pile up in it. The source is the first that applies: monster row, fixed
// attributes, hero, or the bonus sets alone. Without info there is nothing to write to, but the
// owner's sums stay and count at the next rebuild.
void SoldierBuffs::UpdateBaseSoldierInfoPropertyData() {
    const auto& infoPtr = _owner->BattleSoldierInfo();
    if (!infoPtr)
        return;
    Model::BattleSoldierInfo& info = *infoPtr;
    // In a world boss battle the soldiers on my side keep the basePhyAtk they had before. It is
    // saved here and put back at the end, because every branch below overwrites the full set.
    bool keepAtk = SubType() == Game::EMapSubType::WorldBoss && !info.isEnemy;
    float phyAtk = info.propertyData.basePhyAtk;
    PropertyData value = _owner->_passiveSkillPDValue + _owner->_buffPDValue +
                         info.fatePDValue.value_or(PropertyData()) + info.elsePDValue;
    // Fate bonuses that are not set count as empty sets. Percents are in hundredths where the last
    // branch applies them: a value of 200 with 10 percent becomes 220.
    PropertyData percent = _owner->_passiveSkillPDPercent + _owner->_buffPDPercent +
                           info.fatePDPercent.value_or(PropertyData()) + info.elsePDPercent;
    // Filled inside the condition of the hero branch; if the calculation gives nothing, the last
    // branch is taken.
    std::optional<PropertyData> computed;
    if (info.monsterData) {
        info.propertyData = BattleUtil::BCalPropertyData(*info.monsterData, value, percent);
    } else if (info.ConfigPD()) {
        // Fixed attributes take only the flat buff bonus; the percent, passive, fate and other
        // sums do not reach them.
        info.propertyData = *info.ConfigPD() + _owner->_buffPDValue;
    } else if (info.heroInfo && info.heroInfo->hero &&
               (computed = BattleUtil::BCalPropertyData(info.heroInfo->hero, value, percent, info.isEnemy))) {
        info.propertyData = *computed;
    } else {
        // Without fixed attributes or the stat pipeline's set the hero stands on its bonus sets, as when its
        // record was made.
        info.propertyData = value + value * percent * 0.01f;
    }
    // Added after the percents have been applied, so they do not scale the combo bonus.
    if (_owner->_comboSkillPDValue)
        info.propertyData = info.propertyData + *_owner->_comboSkillPDValue;
    info.DynamicHpMax(info.DynamicHpMax());
    if (keepAtk)
        info.propertyData.basePhyAtk = phyAtk;
}

// A null set leaves its sum as it is. These sums lie on the soldier's info and not on the owner,
// so ClearBuff and ClearPassiveSkill leave them standing.
void SoldierBuffs::AddElsePropertyData(const PropertyData* value, const PropertyData* percent) {
    const auto& info = _owner->BattleSoldierInfo();
    if (!info)
        return;
    if (value)
        info->elsePDValue = info->elsePDValue + *value;
    if (percent)
        info->elsePDPercent = info->elsePDPercent + *percent;
    UpdateBaseSoldierInfoPropertyData();
}

// The caller has to pass the same sets it added. Nothing stops a sum at 0, so taking 50 from 30
// leaves -20 in the next rebuild.
void SoldierBuffs::RemoveElsePropertyData(const PropertyData* value, const PropertyData* percent) {
    const auto& info = _owner->BattleSoldierInfo();
    if (!info)
        return;
    if (value)
        info->elsePDValue = info->elsePDValue - *value;
    if (percent)
        info->elsePDPercent = info->elsePDPercent - *percent;
    UpdateBaseSoldierInfoPropertyData();
}

}  // namespace Zel::Battle::Buff
