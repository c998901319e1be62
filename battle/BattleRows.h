#pragma once

// The config rows and hero record the battle reads. The skill and monster rows are the hero model's; the map
// row is shared with the campaign; the hero record is the battle's view of a hero of the hero model.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/MapData.h"
#include "game/EGender.h"
#include "game/EHeroType.h"
#include "game/EMapSubType.h"
#include "game/PropertyData.h"
#include "hero/model/BattleMonsterData.h"
#include "hero/model/MonsterData.h"
#include "hero/model/SkillData.h"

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
    Hero::Model::ECountry eCountry = Hero::Model::ECountry::Null;
    Game::EGender gender{};
    Game::EHeroType eHeroType = Game::EHeroType::Null;
    std::vector<uint32_t> startSkillIdArr, normalSkillIdArr, specialSkillIdArr;
    uint32_t normalSkillId = 0, daZhaoId = 0;
    std::string soundEx, soundBattleReady, soundBattleWin, soundAtk, soundHurt, soundDeath;
    float pveAtkParam = 1, pveDefParam = 1, pvpAtkParam = 1, pvpDefParam = 1;
    float baseAtkInterval = 1;
    std::vector<std::pair<uint32_t, uint16_t>> skillInfoList;  // GetSkillInfoList: (id, level) in order
    std::optional<Game::PropertyData> ConfigPD;
    std::shared_ptr<Hero::Model::HeroInfo> hero;  // the hero model's record; none for a hand-made one
};

// The map row "config/map" carries the campaign's columns and the battle's; the battle reads its own.
using MapData = MapNew::Model::MapData;
// One monster slot of a wave of a map row.
using BattleMonsterData = Hero::Model::BattleMonsterData;

// Sub-types whose enemy waves come from the map row.
bool IsPveBattle(Game::EMapSubType type);
// Sub-types whose enemies are monsters, not players: those above and the team, world-boss and guild fights.
bool IsMonsterBattle(Game::EMapSubType type);

}  // namespace Zel::Battle::Rows
