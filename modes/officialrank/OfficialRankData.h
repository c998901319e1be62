#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/ConfigTable.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"

namespace Zel::OfficialRank::Model {

// A row of "config/position": one rank of the official ladder. Ranks run 1, 2, 3 ... and are grouped into
// degrees (the tabs of the screen) numbered 1 to the number of degrees. The class keeps the table and its
// per-degree lists, built together on first use and again after every clear.
class OfficialRankData {
public:
    static constexpr const char* PATH = "config/position";
    static constexpr const char* KEY = "PostionId";
    static constexpr const char* ICON_ATLAS = "official_rank_icons";

    using Row = std::shared_ptr<const OfficialRankData>;
    using RowList = std::vector<Row>;

    static const Game::CSVBindings<OfficialRankData>& Bindings();

    static Row GetOfficialRankData(uint32_t id);
    // The degree's rows by rankIndex; null for an unknown degree.
    static const RowList* GetOfficialRankDataByDegreeIndex(uint8_t degree);
    static uint8_t GetTotalDegreeNum();
    // The whole ladder's base values and base percents.
    static const Game::PropertyData& TotalPropAdd();
    static const Game::PropertyData& TotalPropPercent();
    static std::string GetDegreeIconNameByIndex(uint8_t degree);
    static uint32_t GetDegreeNameIDByIndex(uint8_t degree);
    static void Clear();

    uint32_t id = 0;
    uint8_t degreeId = 0;
    uint32_t rankNameLangID = 0;
    uint32_t rankIndex = 0;
    std::string iconName;
    uint32_t star = 0;
    std::vector<Game::GameResData> promoteCost;
    std::vector<Game::GameResData> rewardItems;
    Game::PropertyData pdBaseValue, pdAddValue, pdBasePercent, pdAddPercent;
    bool hasPropBonus = false;

private:
    // Rank id to row, parsed from "config/position" on first use.
    static thread_local Game::ConfigTable<OfficialRankData, uint32_t> _dataDic;
    // Built from the table together; a cleared table (entry to the game server) rebuilds them all.
    static thread_local std::map<uint8_t, RowList> _dataDicDetail;
    static thread_local std::map<uint8_t, std::string> _degreeIconName;
    static thread_local std::map<uint8_t, uint32_t> _degreeNameLangID;
    static thread_local uint8_t _totalDegreeNum;
    static thread_local Game::PropertyData _totalBonusPropAdd, _totalBonusPropPercent;
    static void Built();
};

}  // namespace Zel::OfficialRank::Model
