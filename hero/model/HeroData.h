#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"

namespace Zel::Hero::Model {

// The hero's country; group skills of a country use the receiver filter of the same name.
enum class ECountry : uint32_t { Null = 0, Wei = 1, Shu = 2, Wu = 3, QunXiong = 4, WeiLai = 5 };

// One awakening step's attribute hint ("WakeProperty":
// "levelLimit:showType:type:baseValue:addValue:basePercent: addPercent" entries joined by "|").
struct HeroAwakenHint {
    uint32_t levelLimit = 0;
    uint32_t showType = 0;
    Game::PropertyData awakeBaseValue, awakeAddValue, awakeBasePercent, awakeAddPercent;
};

// An awakening level and the hero level it needs ("WakeLevel": "wakeLevel:heroLevel" joined by ";").
struct HeroWakeLimit {
    uint32_t wakeLevel = 0;
    uint32_t heroLevel = 0;
};

// A row of "config/hero": one hero template.
class HeroData {
public:
    static constexpr const char* PATH = "config/hero";
    static constexpr const char* KEY = "HeroID";

    static std::shared_ptr<const HeroData> GetHeroData(uint32_t id);
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const HeroData>>& GetHeroDataDic();
    static const Game::CSVBindings<HeroData>& Bindings();

    // The name in the colour of the base star.
    std::string NameWithColor() const;
    std::string Name() const;
    // Entry index of the star-up cost arrays; 4294967295 at or past the end.
    uint32_t GetUpgradeStarGoldNumByStar(uint32_t index) const;
    uint32_t GetUpgradeStarSoulNumByStar(uint32_t index) const;
    // Growth factor of a star: 1 for star 0 or beyond the array, else entry star - 1 / 100.
    float GetstrengthGrowByStar(uint32_t star) const;
    float GetIntelligenceGrowByStar(uint32_t star) const;
    float GetCommandGrowByStar(uint32_t star) const;
    // The "config/advanced" row of the step that reaches a strengthen level (entry level - 1 of
    // "StrengthenID"); 0 past the list.
    uint32_t GetStrengthenIdByStrengthenLevel(uint32_t strengthenLevel) const;

    uint32_t id = 0;                            // HeroID
    uint32_t heroNameWordsId = 0;               // NameUIWordsID
    uint32_t heroDescWordsId = 0;               // DesUIWordsID
    uint32_t jokeDescWordsId = 0;               // JokeUIWordsID
    uint32_t Life = 0;                          // LifeUIWordsID
    uint32_t Story = 0;                         // StoryUIWordsID
    uint32_t baseStar = 0;                      // BaseStar
    ECountry eCountry = ECountry::Null;         // Country
    uint32_t gender = 0;                        // Gender
    uint32_t heroType = 0;                      // HeroType
    uint32_t costType = 0;                      // costtype
    float gradeVal = 0;                         // Aptitude
    std::string model;                          // HeroMod
    std::string weaponModel_A;                  // WeaponMod
    std::string weaponModel_B;                  // FashionWeaponMod
    std::string iconAtlas100;                   // IconAtlas
    std::string iconName;                       // Icon
    std::string halfBody;                       // HalfBody
    bool showHalfBody = false;                  // ShowHalfBody
    std::string jobIcon;                        // JobIcon
    bool isShowInTeam = false;                  // IsShowInTeam
    uint32_t heroSoulID = 0;                    // HeroSoulID
    std::vector<Game::GameResData> sellPrices;  // SellCoins: the price of selling the hero from the bag
    Game::GameResData heroSoulResData;      // HeroSoulNum: the soul stones that unlock the hero (first entry)
    uint32_t heroOrters = 0;                // HeroOrders
    uint32_t strengthenLevelMax = 0;        // StrengthenMax
    std::vector<uint32_t> strengthenIdArr;  // StrengthenID
    uint32_t fashionID = 0;                 // FashionID
    std::vector<uint32_t> wingsID;          // WingsID: the wings row of each wings level, from level 0
    std::vector<uint32_t> skillIdArr;       // SkillID
    std::vector<uint32_t> startSkillIdArr;  // StartSkill
    std::vector<uint32_t> normalSkillIdArr;   // NormalSkill
    std::vector<uint32_t> specialSkillIdArr;  // SpecialSkill
    uint32_t normalSkillId = 0;               // NormalAtk
    uint32_t daZhaoId = 0;                    // DaZhao
    std::vector<uint32_t> combosSkillIDArr;   // ComboSkill
    std::vector<uint32_t> fateIDArr;          // FateID
    std::string soundEx, soundBattleReady, soundBattleWin, soundAtk, soundHurt, soundDeath, soundShow;
    float pveAtkParam = 0, pveDefParam = 0, pvpAtkParam = 0, pvpDefParam = 0;
    float baseAtkInterval = 0;          // AtkInterval
    Game::PropertyData propertyData;    // Property: the hero's own attributes
    std::vector<uint32_t> starGoldArr;  // StarGold
    std::vector<uint32_t> starSoulArr;  // StarSoul
    std::vector<uint32_t> strengthGrowArr, intelligenceGrowArr, commandGrowArr;  // StrGrow, IntGrow, ComGrow
    std::vector<HeroAwakenHint> awakePropertyHint;                               // WakeProperty
    std::vector<HeroWakeLimit> limitList;                                        // WakeLevel
    std::vector<std::vector<Game::GameResData>> wakeItemList;                    // WakeItem
    std::vector<std::vector<Game::GameResData>> wakeResourceList;                // WakeResource
    std::vector<uint32_t> rankArr;                                               // RankArr
    std::vector<std::vector<Game::GameResData>> heroRankList;                    // RankReward
};

}  // namespace Zel::Hero::Model
