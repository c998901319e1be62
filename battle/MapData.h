#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ESoldierType.h"
#include "battle/MonsterComboSkillData.h"
#include "game/CSVElementAttribute.h"
#include "game/EGender.h"
#include "game/EMapSubType.h"
#include "game/GameResData.h"
#include "hero/model/BattleMonsterData.h"
#include "hero/model/HeroData.h"

namespace Zel::MapNew::Model {

// A row of "config/map": one stage (or the map of another battle mode) with its entry rules, costs, battle
// scene and map, enemy waves, stories and rewards.
class MapData {
public:
    static constexpr const char* PATH = "config/map";
    static constexpr const char* KEY = "MapID";
    // The battle map a row without an "Asset" cell plays on.
    static constexpr const char* DEFAULT_BATTLE_MAP = "one_stage";

    static std::shared_ptr<const MapData> GetMapData(uint32_t id);
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const MapData>>& GetMapDataDic();
    static void Clear();
    static const Game::CSVBindings<MapData>& Bindings();

    // The story under "<stage>_<pos>"; 0 when none. Positions: 1 before the fight, 2 after it.
    uint32_t GetStoryId(uint8_t stageIndex, int32_t pos) const;
    const MonsterComboSkillData* GetMonsterComboSkillDataByStageIndex(uint8_t stageIndex) const;
    // The slots of one wave; null for an unknown stage, no waves or a wave past the last.
    static const std::vector<Hero::Model::BattleMonsterData>* GetMonsterDatasByMapIdAndWave(uint32_t mapId,
                                                                                            int32_t wave);
    // Items, equipment, diamonds and guild coins count as goods.
    static bool IsRewardGoods(const Game::GameResData& res);

    std::string ToString() const;

    uint32_t mapID = 0;
    bool isBossMap = false;
    uint32_t nameWordsID = 0;
    uint32_t desWordsID = 0;
    uint32_t chapterID = 0;
    Game::EMapSubType mapSubType = Game::EMapSubType::Null;
    std::string mapIcon, mapRes, bgmResName;
    uint32_t enterCount = 0;
    uint32_t qualificationTime = 0;
    std::optional<Game::GameResData> tokenCostRes;
    int32_t nodeIndex = 0;
    uint32_t enterPlayerLv = 0;
    uint32_t noticeWordsID = 0;
    uint32_t enterHeroLv = 0;
    Game::EGender heroSex{};
    Hero::Model::ECountry country = Hero::Model::ECountry::Null;
    uint32_t mapRewardID = 0;
    std::string animationController;
    std::string mapMarkAtlas;
    Battle::Model::ESoldierType bossType{};
    uint32_t bossID = 0;
    uint32_t vipLv = 0;
    uint16_t addAngerMy = 0, addAngerEnemy = 0;
    float angerParam = 0;
    uint64_t recommendFightCapacity = 0;
    uint32_t bossNameUIWord = 0;
    int32_t mapStarValue1 = 0, mapStarValue2 = 0;
    uint32_t mapStar3WordId = 0;
    uint32_t newHeroID = 0;
    uint64_t Fightwin = 0;
    uint32_t assistHeroID = 0;
    std::string battleMapFile;
    std::optional<std::map<std::string, uint32_t>> _storyDic;
    std::optional<std::map<uint8_t, MonsterComboSkillData>> _monsterComboSkillData;
    std::vector<std::vector<Hero::Model::BattleMonsterData>> mapMonsterDatas;

    // The text columns: writing a cell fills what it describes; reading gives the empty text.
    void tokenCost(std::string_view cell);
    std::string tokenCost() const { return {}; }
    void stroyDicString(std::string_view cell);
    std::string stroyDicString() const { return {}; }
    void monsterComboSkillDataString(std::string_view cell);
    std::string monsterComboSkillDataString() const { return {}; }
    void monsterPropsString(std::string_view cell);
    std::string monsterPropsString() const { return {}; }
    void SetTokenCost(std::string_view cell);
    void SetStories(std::string_view cell);
    void SetComboSkills(std::string_view cell);
    void SetMonsters(std::string_view cell);
};

}  // namespace Zel::MapNew::Model
