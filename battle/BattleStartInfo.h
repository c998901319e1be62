/*
 * Carries the line-ups, names, bonuses and mode settings of both sides as plain data without
 * checks of its own; BattleView reads the player's line-up and the skip settings from it through
 * BattleProxy.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleMapData.h"
#include "battle/BattleRows.h"
#include "battle/BattleSoldierInfo.h"
#include "game/EMapSubType.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"

namespace Zel::Battle::Model {

// The set-up of one battle, built by the mode that starts it; the running battle writes a few totals back.
class BattleStartInfo {
public:
    using SoldierList = std::vector<std::shared_ptr<BattleSoldierInfo>>;

    std::shared_ptr<const Rows::MapData> mapData;
    std::shared_ptr<BattleMapData> battleMapData;
    // BattleView skips the null entries and places heroes by their record's formulaIndex, not by
    // the position in this list, so the two have to name the same slot.
    SoldierList mySoldierInfoList;         // index = formation slot; entries may be null
    SoldierList enemySoldierInfoList;      // the single wave of battles that are not PvE
    SoldierList mySupportSoldierInfoList;  // reserves, taken from the front
    SoldierList enemySupportSoldierInfoList;

    uint64_t myFightingCapacity() const { return myFightingCapacity_; }
    void myFightingCapacity(uint64_t v) { myFightingCapacity_ = v; }
    uint64_t enemyFightingCapacity() const { return enemyFightingCapacity_; }
    void enemyFightingCapacity(uint64_t v) { enemyFightingCapacity_ = v; }

    std::string myPlayerName, myServerName;
    uint32_t myPhotoId = 0;
    // One value set and one percent set per bonus source. The enemy block below mirrors these
    // names, so a new source needs its pair on both sides.
    Game::PropertyData myOfficialRankPDValue, myOfficialRankPDPercent, myGuildSkillPDValue,
        myGuildSkillPDPercent, myGodWeaponPDValue, myGodWeaponPDPercent, mySupportBonusPDValue,
        mySupportBonusPDPercent, myPlayerTitleBonusPDValue, myPlayerTitleBonusPDPercent;
    std::string enemyPlayerName, enemyServerName;
    uint32_t enemyPhotoId = 0;
    Game::PropertyData enemyOfficialRankPDValue, enemyOfficialRankPDPercent, enemyGuildSkillPDValue,
        enemyGuildSkillPDPercent, enemyGodWeaponPDValue, enemyGodWeaponPDPercent, enemySupportBonusPDValue,
        enemySupportBonusPDPercent, enemyPlayerTitleBonusPDValue, enemyPlayerTitleBonusPDPercent;
    int32_t randomSeed = 0;
    uint32_t rewardHeroExp = 0;
    std::vector<Game::GameResData> rewardGameResDataList;
    Game::EMapSubType eMapSubType = Game::EMapSubType::Null;
    uint64_t worldBossExploit = 0;
    // False hides the HUD's skip button whatever the map subtype. True leaves the choice to
    // GameData.CanSkipBattle, which is asked with eMapSubType.
    bool canSkipControlledByServer = true;
    uint32_t godChallengeSpecificHeroId = 0;
    std::vector<uint32_t> godChallengeSpecificSkillIds;
    float godChallengeIncreasingDmg = 0, godChallengeDecreasingDmg = 0;
    float myTotalHp = 0;
    std::map<int32_t, float> myHpDic;
    std::map<int32_t, float> enemyHpDic;

private:
    uint64_t myFightingCapacity_ = 0;
    uint64_t enemyFightingCapacity_ = 0;
};

}  // namespace Zel::Battle::Model
