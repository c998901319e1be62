// BattleUtil's passive skills: the bonuses a soldier's passive skills lend to its side or the other.
#include "battle/BattleProxy.h"
#include "battle/soldier/SoldierInstance.h"
#include "hero/stats/BattleUtil.h"

namespace Zel::Battle {

// Withdrawing repeats the same choice of receivers and levels as handing out, so both calls must
// see the same sides and skill levels to cancel out.
void BattleUtil::CalPassiveSkill(Soldier::SoldierInstance* soldier, bool add) {
    Model::BattleProxy* b = Model::BattleProxy::instance;
    if (!b || !soldier || !soldier->BattleSoldierInfo())
        return;
    const auto& info = *soldier->BattleSoldierInfo();
    for (const Rows::SkillData* row : info.GetSkillDataListByESkillType(Rows::ESkillType::Passive)) {
        uint16_t level = info.GetLevelBySkillId(row->id);
        if (level == 0)
            continue;
        // Any other first filter leaves the list empty, and the skill then reaches nobody.
        SoldierList side;
        if (row->eSkillReceiverFilter1 == Rows::ESkillReceiverFilter1::Enemy)
            side = b->GetOpponentSoldierList(soldier);
        else if (row->eSkillReceiverFilter1 == Rows::ESkillReceiverFilter1::Friend)
            side = b->GetPartnerSoldierList(soldier);
        const uint32_t f3 = static_cast<uint32_t>(row->eSkillReceiverFilter3);
        for (Soldier::SoldierInstance* target : side) {
            if (!target || !target->BattleSoldierInfo())
                continue;
            // Filter 2 hits the whole side. Filters 3 to 7 stand for country values 1 to 5, so
            // filter 4 hits soldiers whose country is 2.
            bool hit = f3 == 2 || (f3 >= 3 && f3 <= 7 &&
                                   static_cast<uint32_t>(target->BattleSoldierInfo()->eCountry) == f3 - 2);
            if (!hit)
                continue;
            if (add)
                target->AddPassiveSkill(*row, level);
            else
                target->RemovePassiveSkill(*row, level);
        }
    }
}

BattleUtil::SoldierList BattleUtil::CalPassiveSkill() {
    SoldierList all;
    Model::BattleProxy* b = Model::BattleProxy::instance;
    if (!b)
        return all;
    all = b->MySoldierList();
    all.insert(all.end(), b->EnemySoldierList().begin(), b->EnemySoldierList().end());
    // All soldiers are cleared before any bonus is handed out. In a single loop, clearing a later
    // soldier would wipe the bonuses that earlier ones had just given it.
    for (auto* s : all) s->ClearPassiveSkill();
    for (auto* s : all) CalPassiveSkill(s, true);
    return all;
}

}  // namespace Zel::Battle
