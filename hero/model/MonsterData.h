#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/PropertyData.h"
#include "hero/model/HeroData.h"

namespace Zel::Hero::Model {

struct BattleMonsterData;

// A row of "config/monster": the monster's looks and the columns the battle reads.
class MonsterData {
public:
    static constexpr const char* PATH = "config/monster";
    static constexpr const char* KEY = "MonsterID";

    static std::shared_ptr<const MonsterData> GetMonsterData(uint32_t id);
    // A copy of the row for a wave slot, whose attributes are read from the slot's attribute text
    // ("type:value;..."; "" or "0" keeps the row's) and whose boss flag is the slot's; none for an empty slot
    // or an id without a row. The name word stays the row's.
    static std::shared_ptr<MonsterData> GetMonsterData(const BattleMonsterData& slot);
    static const Game::CSVBindings<MonsterData>& Bindings();

    // Red for a boss with a foot halo, else white.
    std::string monsterNameWithColor() const;
    std::string monsterName() const;

    uint32_t id = 0;                     // MonsterID
    uint32_t monsterNameWordsId = 0;     // NameUIWordsID
    uint32_t monsterLv = 0;              // MonsterLv
    std::string model;                   // MonsterMod
    std::string weaponModel;             // WeaponMod
    uint32_t UseHeroModel = 0;           // UseHeroModel
    ECountry eCountry = ECountry::Null;  // Country
    uint32_t gender = 0, heroType = 0;
    std::string soundEx;   // ex
    bool outLine = false;  // OutLine
    float modelSize = 1;   // MoSize
    float footHalo = 0;    // FootHalo: the boss halo's scale, 0 for none
    std::string iconAtlas, iconName, halfBody;
    std::vector<uint32_t> skillIdArr, skillLevelArr, startSkillIdArr, normalSkillIdArr, specialSkillIdArr;
    uint32_t normalSkillId = 0, daZhaoId = 0;
    float baseAtkInterval = 1;        // AtkInterval
    bool isBoss = false;              // IsBoss
    Game::PropertyData propertyData;  // Property
};

}  // namespace Zel::Hero::Model
