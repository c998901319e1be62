#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleRows.h"
#include "battle/ESoldierType.h"
#include "game/PropertyData.h"

namespace Zel::Battle::Model {

// One fighter's record: where it comes from, levels, looks, skills with levels, side and slot, current hp and
// anger (clamped), and its attribute set.
class BattleSoldierInfo {
public:
    // A monster of a wave: its attributes are the row's plus the extra value set. Throws for a null row.
    BattleSoldierInfo(std::shared_ptr<const Rows::MonsterData> monsterData,
                      const Game::PropertyData& elsePDValue, const Game::PropertyData& elsePDPercent,
                      int32_t formulaIndex, bool isEnemy);
    // A hero: a fixed attribute set when the hero has one (no bonus applied), else the stat pipeline's.
    BattleSoldierInfo(std::shared_ptr<const Rows::HeroInfo> heroInfo, const Game::PropertyData& fatePDValue,
                      const Game::PropertyData& fatePDPercent, const Game::PropertyData& elsePDValue,
                      const Game::PropertyData& elsePDPercent, int32_t formulaIndex, bool isEnemy);

    uint64_t playerCharId = 0;
    ESoldierType eSoldierType = ESoldierType::Monster;
    std::shared_ptr<const Rows::HeroInfo> heroInfo;
    std::shared_ptr<const Rows::MonsterData> monsterData;
    uint32_t xmlId = 0;
    std::string soldierAvatarAtlas, soldierAvatarSprite;
    Hero::Model::ECountry eCountry = Hero::Model::ECountry::Null;
    Game::EGender gender{};
    Game::EHeroType eHeroType = Game::EHeroType::Null;
    std::string soldierModel, weaponModel, soldierName;
    std::vector<uint32_t> startSkillIdArr, normalSkillIdArr, specialSkillIdArr;
    uint32_t normalSkillId = 0, daZhaoId = 0;
    float moveSpeed = 0;
    int32_t formulaIndex = 0;
    bool isEnemy = false;
    int32_t stageIndex = 0;
    std::string soundEx, soundBattleReady, soundBattleWin, soundAtk, soundHurt, soundDeath;
    bool outLine = false;
    float modelSize = 1;
    float footHalo = 0;
    tsl::ordered_map<uint32_t, uint16_t> skillLevels;
    float pveAtkParam, pveDefParam, pvpAtkParam, pvpDefParam;
    float baseAtkInterval = 1;
    Game::PropertyData propertyData;
    std::optional<Game::PropertyData> fatePDValue, fatePDPercent;
    Game::PropertyData elsePDValue, elsePDPercent;

    uint32_t level() const { return level_; }
    void level(uint32_t v) { level_ = v; }
    uint32_t strengthenLevel() const { return strengthenLevel_; }
    void strengthenLevel(uint32_t v) { strengthenLevel_ = v; }
    uint8_t starLevel() const { return starLevel_; }
    void starLevel(uint8_t v) { starLevel_ = v; }

    float Hp() const { return hp_; }
    // Clamped to 0..hpMax (NaN reads as 0).
    void Hp(float value);
    float Anger() const { return anger_; }
    // Clamped to 0..GameData.angerMax.
    void Anger(float value);
    float DynamicHpMax() const { return dynamicHpMax_; }
    // A positive value is also written into propertyData.hpMax.
    void DynamicHpMax(float value);
    const std::optional<Game::PropertyData>& ConfigPD() const { return configPD; }

    float HpPercent() const { return propertyData.hpMax == 0 ? 0.0f : hp_ / propertyData.hpMax; }
    std::vector<uint32_t> SkillIdList() const;
    std::vector<const Rows::SkillData*> GetSkillDataListByESkillType(Rows::ESkillType type) const;
    uint16_t GetLevelBySkillId(uint32_t skillId) const;

private:
    uint32_t level_ = 0;
    uint32_t strengthenLevel_ = 0;
    uint8_t starLevel_ = 0;
    float hp_ = 0;
    float anger_ = 0;
    float dynamicHpMax_ = -1;
    std::optional<Game::PropertyData> configPD;
};

}  // namespace Zel::Battle::Model
