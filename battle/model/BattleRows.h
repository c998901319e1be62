#pragma once

// The config rows and hero record the battle reads, as far as the battle reads them. The skill and monster
// rows are the hero model's; the others are the battle's own stand-ins for their owners' classes (the hero
// model, the campaign rows). The map table is read through the resources ("config/map"), cached on first use
// and cleared with every config cache.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hero/data/MonsterData.h"
#include "hero/data/SkillData.h"
#include "game/EMapSubType.h"
#include "game/PropertyData.h"

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Battle::Rows {

// The skill row is the hero model's "config/skill" row, which carries the battle's columns too.
using ESkillType = Hero::Model::ESkillType;
using ESkillEffType = Hero::Model::ESkillEffType;
using ESkillShowType = Hero::Model::ESkillShowType;
using ESkillReceiverFilter1 = Hero::Model::ESkillReceiverFilter1;
using ESkillReceiverFilter3 = Hero::Model::ESkillReceiverFilter3;
using EBuffTargetType = Hero::Model::EBuffTargetType;
using SkillBuffConf = Hero::Model::SkillBuffConf;
using SkillRange = Hero::Model::SkillRange;
using SkillData = Hero::Model::SkillData;

// The index of a monster slot of a wave: id 0 marks an empty slot.
struct BattleMonsterData {
    int32_t monsterId = 0;
    int32_t monsterNameWordId = 0;
    std::string propertyDataString;
    bool isBoss = false;
};

// The monster row is the hero model's "config/monster" row, which carries the battle's columns too.
using MonsterData = Hero::Model::MonsterData;

// An owned or enemy hero as the battle entry hands it over: identity, levels, the hero row's battle columns,
// skill levels and, when the server sent them, fixed attributes.
struct HeroInfo {
    // The battle's view of a hero of the hero model, which it keeps as `hero` (the stat pipeline values it).
    // None (logged) for no hero or a hero without a hero row.
    static std::shared_ptr<HeroInfo> FromHero(std::shared_ptr<Hero::Model::HeroInfo> hero);

    uint32_t xmlId = 0;
    uint32_t level = 1;
    uint32_t StrengthenLevel = 0;
    uint8_t StarLevel = 1;
    std::string FullName;
    std::string iconAtlas100, iconName;
    std::string model, weaponModel;
    uint32_t eCountry = 0, gender = 0, eHeroType = 0;
    std::vector<uint32_t> startSkillIdArr, normalSkillIdArr, specialSkillIdArr;
    uint32_t normalSkillId = 0, daZhaoId = 0;
    std::string soundEx, soundBattleReady, soundBattleWin, soundAtk, soundHurt, soundDeath;
    float pveAtkParam = 1, pveDefParam = 1, pvpAtkParam = 1, pvpDefParam = 1;
    float baseAtkInterval = 1;
    std::vector<std::pair<uint32_t, uint16_t>> skillInfoList;  // GetSkillInfoList: (id, level) in order
    std::optional<Game::PropertyData> ConfigPD;
    std::shared_ptr<Hero::Model::HeroInfo> hero;  // the hero model's record; none for a hand-made one
};

// A row of "config/map", the columns the battle reads.
struct MapData {
    uint32_t id = 0;
    Game::EMapSubType eMapSubType = Game::EMapSubType::Normal;
    std::string mapRes;
    std::string battleMapFile;
    int32_t qualificationTime = 0;
    float mapStarValue1 = 0, mapStarValue2 = 0;
    float addAngerMy = 0, addAngerEnemy = 0;
    float angerParam = 1;  // ManaVal
    std::string bgmResName;
    uint32_t newHeroID = 0;
    std::string animationController;          // CameraTrack: the battle camera's track under "maps/"
    std::string monsterComboSkillDataString;  // Comboskill: "stage:skill:level:p*p*p;..."
    std::vector<std::vector<BattleMonsterData>> monsterWaves;  // "$" waves, "|" slots, "*" parts

    static const MapData* GetMapData(uint32_t id);
    // The slots of one wave; empty for an unknown map or wave.
    static std::vector<BattleMonsterData> GetMonsterDatasByMapIdAndWave(uint32_t mapId, int32_t wave);
    // Reads a monster column; bad numbers make the slot empty (id 0) rather than refuse the row.
    static std::vector<std::vector<BattleMonsterData>> ParseMonsterList(std::string_view cell);
};

// The battle-entry rule the battle needs (owned by the campaign's battle entry): sub-types whose enemy
// waves come from the map row.
bool IsPveBattle(Game::EMapSubType type);

// "type:value;type:value" attribute text.
Game::PropertyData ParseAttributeText(std::string_view text);

}  // namespace Zel::Battle::Rows
