#pragma once

#include <cstdint>

namespace Zel::Game {

// Attribute numbers (Property.index). From HpMax on they follow the positions of the attribute text
// (position + 4); position 2 of that text is never read and its number has no attribute.
enum class EPropertyType : uint32_t {
    Null = 0,
    Force = 1,
    Intelligence = 2,
    Command = 3,
    HpMax = 4,
    PhyAtk = 5,
    Unused6 = 6,
    PhyDef = 7,
    MagDef = 8,
    DodgeLv = 9,
    HitLv = 10,
    BaseCrit = 11,
    BaseCritDef = 12,
    CritDam = 13,
    HpRec = 14,
    AngerRec = 15,
    StartAddAnger = 16,
    CureAtk = 17,
    CureDef = 18,
    AtkSpeed = 19,
    AddSkillLv = 20,
    HpEat = 21,
    Hp = 22,
    Fatal = 23,
    PhyReduce = 24,
    MagReduce = 25,
    TakeoffEquip = 26,
    AtkHurtPVP = 27,
    DefHurtPVP = 28,
    AtkHurtWei = 29,
    AtkHurtShu = 30,
    AtkHurtWu = 31,
    AtkHurtQunxiong = 32,
    DefHurtWei = 33,
    DefHurtShu = 34,
    DefHurtWu = 35,
    DefHurtQunxiong = 36,
    AngerAdd = 37,
    DaZhaoLv = 38,
    HurtAdd = 39,
    HurtReduce = 40,
    HpGrow = 41,
    PhyAtkGrow = 42,
    PhyDefGrow = 43,
    MagDefGrow = 44,
    Max = 45,
};

}  // namespace Zel::Game
