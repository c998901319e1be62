/*
 * Builds the battle-side record of one fighter from either a monster row or a hero, then answers
 * questions about its hp, anger and skills. Each constructor copies identity, models, sounds and
 * skill ids from its source, fills skillLevels, and finishes by settling propertyData. That order
 * matters to later callers: Hp clamps against propertyData.hpMax, which DynamicHpMax can replace
 * mid-battle. The skill queries read only skillLevels, not the separate start, normal and special
 * id arrays.
 */
#include "battle/BattleSoldierInfo.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "hero/stats/BattleUtil.h"

using GameBase::MDebug;

namespace Zel::Battle::Model {

// The four pve/pvp parameters start as NaN because this path has no value for them. NaN spreads
// through arithmetic and compares false, so a reader must test for it before using them. A null
// row throws before anything is read from it.
BattleSoldierInfo::BattleSoldierInfo(std::shared_ptr<const Rows::MonsterData> row,
                                     const Game::PropertyData& elseValue,
                                     const Game::PropertyData& elsePercent, int32_t index, bool enemy)
    : pveAtkParam(std::numeric_limits<float>::quiet_NaN()),
      pveDefParam(std::numeric_limits<float>::quiet_NaN()),
      pvpAtkParam(std::numeric_limits<float>::quiet_NaN()),
      pvpDefParam(std::numeric_limits<float>::quiet_NaN()) {
    if (!row)
        throw std::invalid_argument("BattleSoldierInfo needs a monster row");
    eSoldierType = ESoldierType::Monster;
    monsterData = row;
    xmlId = row->id;
    level_ = row->monsterLv;
    // Fixed for monsters rather than read from the row.
    strengthenLevel_ = 0;
    starLevel_ = 4;
    eCountry = row->eCountry;
    gender = static_cast<Game::EGender>(row->gender);
    eHeroType = static_cast<Game::EHeroType>(row->heroType);
    soldierModel = row->model;
    weaponModel = row->weaponModel;
    soldierName = row->monsterNameWithColor();
    startSkillIdArr = row->startSkillIdArr;
    normalSkillIdArr = row->normalSkillIdArr;
    specialSkillIdArr = row->specialSkillIdArr;
    normalSkillId = row->normalSkillId;
    daZhaoId = row->daZhaoId;
    moveSpeed = Game::GameData::GetGameData().battleSoldierMoveSpeed;
    formulaIndex = index;
    isEnemy = enemy;
    soundEx = row->soundEx;
    outLine = row->outLine;
    modelSize = row->modelSize;
    footHalo = row->footHalo;
    for (size_t i = 0; i < row->skillIdArr.size(); ++i) {
        if (row->skillIdArr[i] == 0)
            continue;
        // The two arrays are matched by index, and the level array may be shorter. Ids {101, 0,
        // 103} with levels {5, 2} give 101 level 5 and 103 level 0; the empty slot is skipped
        // along with its level. A repeated id keeps its last level.
        uint16_t lv = i < row->skillLevelArr.size() ? row->skillLevelArr[i] : 0;
        skillLevels.insert_or_assign(row->skillIdArr[i], lv);
    }
    baseAtkInterval = row->baseAtkInterval;
    elsePDValue = elseValue;
    elsePDPercent = elsePercent;
    propertyData = Zel::Battle::BattleUtil::BCalPropertyData(*row, elseValue, elsePercent);
}

BattleSoldierInfo::BattleSoldierInfo(std::shared_ptr<const Rows::HeroInfo> hero,
                                     const Game::PropertyData& fateValue,
                                     const Game::PropertyData& fatePercent,
                                     const Game::PropertyData& elseValue,
                                     const Game::PropertyData& elsePercent, int32_t index, bool enemy) {
    if (!hero)
        throw std::invalid_argument("BattleSoldierInfo needs a hero");
    eSoldierType = ESoldierType::Hero;
    heroInfo = hero;
    xmlId = hero->xmlId;
    level_ = hero->level;
    strengthenLevel_ = hero->StrengthenLevel;
    starLevel_ = hero->StarLevel;
    soldierAvatarAtlas = hero->iconAtlas100;
    soldierAvatarSprite = hero->iconName;
    eCountry = hero->eCountry;
    gender = hero->gender;
    eHeroType = hero->eHeroType;
    soldierModel = hero->model;
    weaponModel = hero->weaponModel;
    soldierName = hero->FullName;
    startSkillIdArr = hero->startSkillIdArr;
    normalSkillIdArr = hero->normalSkillIdArr;
    specialSkillIdArr = hero->specialSkillIdArr;
    normalSkillId = hero->normalSkillId;
    daZhaoId = hero->daZhaoId;
    moveSpeed = Game::GameData::GetGameData().battleSoldierMoveSpeed;
    formulaIndex = index;
    isEnemy = enemy;
    soundEx = hero->soundEx;
    soundBattleReady = hero->soundBattleReady;
    soundBattleWin = hero->soundBattleWin;
    soundAtk = hero->soundAtk;
    soundHurt = hero->soundHurt;
    soundDeath = hero->soundDeath;
    for (const auto& [id, lv] : hero->skillInfoList) skillLevels.insert_or_assign(id, lv);
    pveAtkParam = hero->pveAtkParam;
    pveDefParam = hero->pveDefParam;
    pvpAtkParam = hero->pvpAtkParam;
    pvpDefParam = hero->pvpDefParam;
    baseAtkInterval = hero->baseAtkInterval;
    fatePDValue = fateValue;
    fatePDPercent = fatePercent;
    elsePDValue = elseValue;
    elsePDPercent = elsePercent;
    std::optional<Game::PropertyData> computed;
    // Fixed attributes win outright: the fate and else bonuses stay recorded in their own fields
    // but are not added to propertyData.
    if (hero->ConfigPD) {
        configPD = hero->ConfigPD;
        // The assignment inside the condition runs only when the model record exists, and an empty
        // result falls through to the last branch.
        propertyData = *hero->ConfigPD;
    } else if (hero->hero && (computed = Zel::Battle::BattleUtil::BCalPropertyData(
                                  hero->hero, fateValue + elseValue, fatePercent + elsePercent, enemy))) {
        propertyData = *computed;
    } else {
        // Without fixed attributes and without the stat pipeline's set (no hero model record, or its script
        // failed) the hero fights with the bonus sets alone, and says so.
        MDebug::LogWarning("BattleSoldierInfo: hero " + std::to_string(xmlId) + " has no attribute set");
        Game::PropertyData sum = fateValue + elseValue;
        // Percent sets hold whole percents, hence the 0.01: a flat bonus of 200 with percents 10
        // and 5 gives 200 + 200 * 15 * 0.01 = 230.
        propertyData = sum + sum * (fatePercent + elsePercent) * 0.01f;
    }
}

void BattleSoldierInfo::Hp(float value) {
    // Written as a negated test so that NaN becomes 0 as well as negatives. With hpMax 500, 620 is
    // stored as 500 and -30 as 0.
    if (!(value > 0))
        value = 0;
    if (value > propertyData.hpMax)
        value = propertyData.hpMax;
    hp_ = value;
}

void BattleSoldierInfo::Anger(float value) {
    float max = static_cast<float>(Game::GameData::GetGameData().angerMax);
    if (!(value > 0))
        value = 0;
    if (value > max)
        value = max;
    anger_ = value;
}

// The value is recorded even when it is zero or negative, but only a positive one replaces the
// maximum, so passing 0 does not bring back an earlier hpMax. Current hp is not touched; the new
// limit applies at the next Hp call.
void BattleSoldierInfo::DynamicHpMax(float value) {
    dynamicHpMax_ = value;
    if (value > 0)
        propertyData.hpMax = value;
}

std::vector<uint32_t> BattleSoldierInfo::SkillIdList() const {
    std::vector<uint32_t> out;
    out.reserve(skillLevels.size());
    for (const auto& [id, lv] : skillLevels) out.push_back(id);
    return out;
}

std::vector<const Rows::SkillData*> BattleSoldierInfo::GetSkillDataListByESkillType(
    Rows::ESkillType type) const {
    std::vector<const Rows::SkillData*> out;
    // Ids without a skill row are dropped, so the result holds no null pointers. The pointers are
    // non-owning.
    for (uint32_t id : SkillIdList())
        if (const Rows::SkillData* s = Rows::SkillData::GetSkillData(id); s && s->eSkillType == type)
            out.push_back(s);
    return out;
}

// Returns 0 for a skill the fighter lacks, which looks the same as a skill stored at level 0.
uint16_t BattleSoldierInfo::GetLevelBySkillId(uint32_t skillId) const {
    auto it = skillLevels.find(skillId);
    return it == skillLevels.end() ? 0 : it->second;
}

}  // namespace Zel::Battle::Model
