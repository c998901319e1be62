#pragma once

// The config rows and hero record the battle reads, as far as the battle reads them. Their owners (the hero
// model, the campaign rows) are not in the tree yet; these are the seam the battle codes against and are
// meant to become aliases of the owners' classes when those land. Tables are read through the resources
// ("config/skill", "config/monster", "config/map"), cached on first use and cleared with every config cache.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/EMapSubType.h"
#include "game/PropertyData.h"

namespace Zel::Battle::Rows {

enum class ESkillType : uint32_t { Null = 0, NormalAtk = 1, Passive = 2, Initiative = 3, Condition = 4, Combination = 5, DaZhao = 6, RefineSkill = 7 };
enum class ESkillEffType : uint32_t { Null = 0, PhyHurt = 1, MagHurt = 2, HpRecovery = 3, AngerRecovery = 4 };
enum class ESkillShowType : uint32_t { Null = 0, DirectReceiver = 1, DirectSender = 2, DirectReceiverCenter = 3, TraceLinear = 4, TraceParabolic = 5 };
enum class ESkillReceiverFilter1 : uint32_t { Null = 0, Friend = 1, Enemy = 2 };

struct SkillRange {
    float radius = -1;
    float angleDegree = 0;
};

// A row of "config/skill".
struct SkillData {
    uint32_t id = 0;
    ESkillType eSkillType = ESkillType::Null;
    ESkillEffType eSkillEffType = ESkillEffType::Null;
    ESkillShowType eSkillShowType = ESkillShowType::Null;
    ESkillReceiverFilter1 eSkillReceiverFilter1 = ESkillReceiverFilter1::Enemy;
    uint32_t eSkillReceiverFilter2 = 1;
    SkillRange skillRange;
    float releaseMaxDistance = 0;  // ShootDistance
    std::string aniName;           // AnimationName
    float delayTimeReleaseEff = 0;
    float delayTimeSkillSound = 0;
    std::vector<float> shakeDelayTimeArr;        // pairs (delay, duration)
    std::vector<float> delayTimeHitReceiverArr;  // hit times
    float spanTimeBalckScreen = 0;
    uint32_t releaseAngerRecover = 0;
    bool skillEffBaseValueIsFinal = false;
    std::string releaseEffectRes, chantEffectRes, hitEffectRes, soundSkill, soundHit;

    static const SkillData* GetSkillData(uint32_t id);
};

// The index of a monster slot of a wave: id 0 marks an empty slot.
struct BattleMonsterData {
    int32_t monsterId = 0;
    int32_t monsterNameWordId = 0;
    std::string propertyDataString;
    bool isBoss = false;
};

// A row of "config/monster".
struct MonsterData {
    uint32_t id = 0;
    uint32_t monsterLv = 0;
    std::string monsterNameWithColor;
    std::string model, weaponModel;
    uint32_t eCountry = 0, gender = 0, heroType = 0;
    std::vector<uint32_t> startSkillIdArr, normalSkillIdArr, specialSkillIdArr;
    uint32_t normalSkillId = 0, daZhaoId = 0;
    std::string soundEx;
    bool outLine = false;
    float modelSize = 1;
    float footHalo = 0;
    std::vector<uint32_t> skillIdArr;
    std::vector<uint16_t> skillLevelArr;
    float baseAtkInterval = 1;
    bool isBoss = false;
    Game::PropertyData propertyData;

    static const MonsterData* GetMonsterData(uint32_t id);
    // A copy of the row whose attributes are read from the slot's attribute text ("type:value;..."); none
    // for an unknown id. The boss flag is the slot's.
    static std::shared_ptr<MonsterData> GetMonsterData(const BattleMonsterData& slot);
};

// An owned or enemy hero as the battle entry hands it over: identity, levels, the hero row's battle columns,
// skill levels and, when the server sent them, fixed attributes.
struct HeroInfo {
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
