/*
 * Declares one monster row of the configuration, with its lookup by id and the bindings that tie
 * table columns to the fields. Rows are handed out as shared pointers to const, so callers read
 * them and cannot change them. The member defaults describe a row before any cell has been
 * applied.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/PropertyData.h"
#include "hero/data/HeroData.h"

namespace Zel::Hero::Model {

// A row of "config/monster".
class MonsterData {
public:
    static constexpr const char* PATH = "config/monster";
    static constexpr const char* KEY = "MonsterID";

    // The returned pointer shares ownership, so a caller may keep the row as long as it needs.
    static std::shared_ptr<const MonsterData> GetMonsterData(uint32_t id);
    static const Game::CSVBindings<MonsterData>& Bindings();

    // Red for a boss with a foot halo, else white.
    std::string monsterNameWithColor() const;
    std::string monsterName() const;

    uint32_t id = 0;                 // MonsterID
    // An id of a text, not the text itself; monsterName() gives the string.
    uint32_t monsterNameWordsId = 0; // NameUIWordsID
    uint32_t monsterLv = 0;          // MonsterLv
    std::string model;               // MonsterMod
    std::string weaponModel;         // WeaponMod
    uint32_t UseHeroModel = 0;       // UseHeroModel
    ECountry eCountry = ECountry::Null;  // Country
    uint32_t gender = 0, heroType = 0;
    std::string soundEx;             // SoundEx
    // modelSize starts at 1 and not 0, so a row without a set size keeps its model at normal
    // scale.
    float outLine = 0, modelSize = 1;
    std::string footHalo;            // FootHalo
    std::string iconAtlas, iconName, halfBody;
    std::vector<uint32_t> skillIdArr, skillLevelArr, startSkillIdArr, normalSkillIdArr, specialSkillIdArr;
    uint32_t normalSkillId = 0, daZhaoId = 0;
    float baseAtkInterval = 0;
    bool isBoss = false;             // IsBoss
    Game::PropertyData propertyData; // Property
};

}  // namespace Zel::Hero::Model
