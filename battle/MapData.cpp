/*
 * Reads the map table into rows and answers questions about them. Bindings ties column names to
 * members; simple cells go straight into their member, while cost, story, combination and monster
 * cells pass through the Set methods, which split the text into structures. The static getters go
 * through one table per thread, and the row's own getters search the structures built at parsing.
 * Malformed story or combination entries throw instead of being skipped.
 */
#include "battle/MapData.h"

#include <stdexcept>

#include "game/CSVCells.h"
#include "game/ConfigTable.h"
#include "game/EBaseResType.h"

namespace Zel::MapNew::Model {

using Game::CSVCells;

namespace {
// The table is thread_local: each thread that asks builds its own, and Clear empties just the one
// of the calling thread.
Game::ConfigTable<MapData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<MapData, uint32_t> table(MapData::PATH, MapData::KEY);
    return table;
}

// An empty cell and a lone 0 both mean there is no entry; surrounding blanks don't matter.
bool IsNone(std::string_view cell) {
    std::string_view t = CSVCells::Trim(cell);
    return t.empty() || t == "0";
}

// Gives the enumerator's name for ToString. A new sub type needs a case here, or it is printed as
// "?".
const char* SubTypeName(Game::EMapSubType type) {
    using E = Game::EMapSubType;
    switch (type) {
        case E::Null:
            return "Null";
        case E::Normal:
            return "Normal";
        case E::Hard:
            return "Hard";
        case E::Activity:
            return "Activity";
        case E::Team:
            return "Team";
        case E::Arena:
            return "Arena";
        case E::Expedition:
            return "Expedition";
        case E::WorldBoss:
            return "WorldBoss";
        case E::Guild:
            return "Guild";
        case E::Treasure:
            return "Treasure";
        case E::Guild_War:
            return "Guild_War";
        case E::PK:
            return "PK";
        case E::Epic:
            return "Epic";
        case E::GodChallenge:
            return "GodChallenge";
        case E::ServerJiFenWar:
            return "ServerJiFenWar";
        case E::ServerZhengbaWar:
            return "ServerZhengbaWar";
        case E::SearchDragonPlayer:
            return "SearchDragonPlayer";
        case E::SearchDragonBoss:
            return "SearchDragonBoss";
        case E::Legend:
            return "Legend";
        case E::Territory:
            return "Territory";
        case E::UnchartedElite:
            return "UnchartedElite";
        case E::Ghost:
            return "Ghost";
        case E::Elite_Boss:
            return "Elite_Boss";
        case E::Epic_Boss:
            return "Epic_Boss";
        case E::CenterCity:
            return "CenterCity";
        case E::Uncharted:
            return "Uncharted";
        case E::ServerTeamWar:
            return "ServerTeamWar";
    }
    return "?";
}

}  // namespace

// This and the three methods below take the raw cell text under the column's member name and hand
// it to the matching Set method.
void MapData::tokenCost(std::string_view c) {
    SetTokenCost(c);
}

void MapData::stroyDicString(std::string_view c) {
    SetStories(c);
}

void MapData::monsterComboSkillDataString(std::string_view c) {
    SetComboSkills(c);
}

void MapData::monsterPropsString(std::string_view c) {
    SetMonsters(c);
}

const Game::CSVBindings<MapData>& MapData::Bindings() {
    using R = MapData;
    // Built on the first call and then shared by the threads; the language makes that first
    // initialisation thread-safe. The strings must match the table's column names, which can
    // differ from the member: EnterCountryPower fills country and MapMana fills addAngerMy.
    static const Game::CSVBindings<R> bindings = {
        {"MapID", &R::mapID},
        {"IsBossMap", &R::isBossMap},
        {"NameWordsID", &R::nameWordsID},
        {"DesWordsID", &R::desWordsID},
        {"ChapterID", &R::chapterID},
        {"MapSubType", &R::mapSubType},
        {"MapIcon", &R::mapIcon},
        {"MapRes", &R::mapRes},
        {"BgmResName", &R::bgmResName},
        {"EnterCount", &R::enterCount},
        {"QualificationTime", &R::qualificationTime},
        {"TokenCost", [](R& r, std::string_view c) { r.tokenCost(c); }},
        {"NodeIndex", &R::nodeIndex},
        {"EnterPlayerLv", &R::enterPlayerLv},
        {"NoticeWordsID", &R::noticeWordsID},
        {"EnterHeroLv", &R::enterHeroLv},
        {"EnterHeroSex", &R::heroSex},
        {"EnterCountryPower", &R::country},
        {"MapReward", &R::mapRewardID},
        {"CameraTrack", &R::animationController},
        {"CollectiveDrawings", &R::mapMarkAtlas},
        {"BossType", &R::bossType},
        {"BossID", &R::bossID},
        {"VipLv", &R::vipLv},
        {"MapMana", &R::addAngerMy},
        {"EnemyMana", &R::addAngerEnemy},
        {"ManaVal", &R::angerParam},
        {"FightFit", &R::recommendFightCapacity},
        {"BossName", &R::bossNameUIWord},
        {"MapStarValue1", &R::mapStarValue1},
        {"MapStarValue2", &R::mapStarValue2},
        {"MapStar3WordId", &R::mapStar3WordId},
        {"NewHeroID", &R::newHeroID},
        {"Fightwin", &R::Fightwin},
        {"Assisthero", &R::assistHeroID},
        {"Asset", &R::battleMapFile, std::string(DEFAULT_BATTLE_MAP)},
        {"Story", [](R& r, std::string_view c) { r.stroyDicString(c); }},
        {"Comboskill", [](R& r, std::string_view c) { r.monsterComboSkillDataString(c); }},
        {"MonsterList", [](R& r, std::string_view c) { r.monsterPropsString(c); }},
    };
    return bindings;
}

void MapData::SetTokenCost(std::string_view cell) {
    std::vector<Game::GameResData> costs = CSVCells::ParseGameResData(cell);
    // The first cost is kept and further ones are ignored. With no cost the member is emptied, so
    // an older value can't remain.
    tokenCostRes = costs.empty() ? std::nullopt : std::optional<Game::GameResData>(costs.front());
}

void MapData::SetStories(std::string_view cell) {
    // Reset first, so that a cell without stories leaves no dictionary, which GetStoryId answers
    // with 0.
    _storyDic.reset();
    if (IsNone(cell))
        return;
    _storyDic.emplace();
    for (std::string_view entry : CSVCells::Split(cell, ";")) {
        // An entry such as 1:2:5001 is stored as key "1_2" with story 5001. Parts after the third
        // are ignored.
        std::vector<std::string_view> parts = CSVCells::Split(entry, ":");
        if (parts.size() < 3)
            throw std::invalid_argument("a story entry wants stage:pos:storyId");
        // Stage and position are parsed and then printed again, so the key has the same form as
        // the one GetStoryId builds from its numbers. If a pair occurs twice, the later story
        // replaces the earlier one.
        const auto stage = CSVCells::Parse<uint8_t>(parts[0]);
        const auto pos = CSVCells::Parse<int32_t>(parts[1]);
        (*_storyDic)[std::to_string(stage) + "_" + std::to_string(pos)] = CSVCells::Parse<uint32_t>(parts[2]);
    }
}

// Reads one combination per stage. The entry 1:7001:3:1*3 gives stage 1, skill 7001 and level 3,
// with slots 0 and 2.
void MapData::SetComboSkills(std::string_view cell) {
    _monsterComboSkillData.reset();
    if (IsNone(cell))
        return;
    _monsterComboSkillData.emplace();
    for (std::string_view entry : CSVCells::Split(cell, ";")) {
        std::vector<std::string_view> parts = CSVCells::Split(entry, ":");
        if (parts.size() < 4)
            throw std::invalid_argument("a combo entry wants stage:skill:level:slots");
        MonsterComboSkillData d;
        d.stageIndex = CSVCells::Parse<uint8_t>(parts[0]);
        d.comboSkillId = CSVCells::Parse<uint32_t>(parts[1]);
        d.skillLevel = CSVCells::Parse<uint16_t>(parts[2]);
        for (std::string_view slot : CSVCells::Split(parts[3], "*")) {
            const auto written = CSVCells::Parse<uint8_t>(slot);
            // Slots are written from 1 but stored from 0. A written 0 has to be refused, because
            // subtracting 1 would wrap to 255 in the stored byte.
            if (written == 0)
                throw std::invalid_argument("combo slots are written from 1");
            d.monsterPosArr.push_back(static_cast<uint8_t>(written - 1));
        }
        // The map holds one entry per stage, and emplace reports a stage that is already there.
        // The throw keeps a second combination from being lost silently.
        if (!_monsterComboSkillData->emplace(d.stageIndex, d).second)
            throw std::invalid_argument("stage index " + std::to_string(d.stageIndex) + " given twice");
    }
}

// Waves are separated by $, monsters by | and a monster's fields by *. The cell
// 101*9|102*9$103*9*x*1 gives two waves: the first holds monsters 101 and 102, the second holds
// monster 103 with property text x, marked as boss.
void MapData::SetMonsters(std::string_view cell) {
    mapMonsterDatas.clear();
    for (std::string_view wave : CSVCells::Split(cell, "$")) {
        std::vector<Hero::Model::BattleMonsterData> slots;
        for (std::string_view monster : CSVCells::Split(wave, "|")) {
            std::vector<std::string_view> parts = CSVCells::Split(monster, "*");
            Hero::Model::BattleMonsterData m;
            // Fields may be left off from the end; those members then keep their defaults.
            if (!parts.empty())
                m.monsterId = CSVCells::Parse<int32_t>(parts[0]);
            if (parts.size() > 1)
                m.monsterNameWordId = CSVCells::Parse<int32_t>(parts[1]);
            if (parts.size() > 2)
                m.propertyDataString = std::string(parts[2]);
            // A missing fourth field, or one other than 1, means an ordinary monster.
            m.isBoss = parts.size() > 3 && CSVCells::Trim(parts[3]) == "1";
            slots.push_back(std::move(m));
        }
        // The order of the text is kept, so a wave's place in the cell is the index that
        // GetMonsterDatasByMapIdAndWave expects.
        mapMonsterDatas.push_back(std::move(slots));
    }
}

// The result can be null, so it has to be tested before use, as GetMonsterDatasByMapIdAndWave
// does.
std::shared_ptr<const MapData> MapData::GetMapData(uint32_t id) {
    return Table().Get(id);
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const MapData>>& MapData::GetMapDataDic() {
    return Table().All();
}

void MapData::Clear() {
    Table().Clear();
}

uint32_t MapData::GetStoryId(uint8_t stageIndex, int32_t pos) const {
    // A result of 0 means no story, whether the row has no dictionary or just lacks this stage and
    // position.
    if (!_storyDic)
        return 0;
    auto it = _storyDic->find(std::to_string(stageIndex) + "_" + std::to_string(pos));
    return it == _storyDic->end() ? 0 : it->second;
}

const MonsterComboSkillData* MapData::GetMonsterComboSkillDataByStageIndex(uint8_t stageIndex) const {
    if (!_monsterComboSkillData)
        return nullptr;
    // The returned pointer leads into this row's map: it is valid while the row lives and its
    // combination cell isn't set again.
    auto it = _monsterComboSkillData->find(stageIndex);
    return it == _monsterComboSkillData->end() ? nullptr : &it->second;
}

const std::vector<Hero::Model::BattleMonsterData>* MapData::GetMonsterDatasByMapIdAndWave(uint32_t mapId,
                                                                                          int32_t wave) {
    // Waves count from 0: a map with two waves answers 0 and 1 and gives null for -1 or 2. The
    // caller gets a pointer into the row but no share in owning it, so it must not be kept beyond
    // the row's life, for instance across Clear.
    auto row = GetMapData(mapId);
    if (!row || row->mapMonsterDatas.empty() || wave < 0 ||
        static_cast<size_t>(wave) >= row->mapMonsterDatas.size())
        return nullptr;
    return &row->mapMonsterDatas[wave];
}

bool MapData::IsRewardGoods(const Game::GameResData& res) {
    using T = Game::EGameResType;
    // Items and equipment count whatever their subId is. A plain resource depends on it: Diamond
    // and CoinGuild count, the others don't.
    if (res.eGameResType == T::ITEM || res.eGameResType == T::EQUIP)
        return true;
    return res.eGameResType == T::RES && (res.subId == static_cast<uint32_t>(Game::EBaseResType::Diamond) ||
                                          res.subId == static_cast<uint32_t>(Game::EBaseResType::CoinGuild));
}

std::string MapData::ToString() const {
    // Gives a one-line summary, for example
    // MapData[id:12,chapterID:3,subType:Hard,mapResName:forest].
    return "MapData[id:" + std::to_string(mapID) + ",chapterID:" + std::to_string(chapterID) +
           ",subType:" + SubTypeName(mapSubType) + ",mapResName:" + mapRes + "]";
}

}  // namespace Zel::MapNew::Model
