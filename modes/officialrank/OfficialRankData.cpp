#include "modes/officialrank/OfficialRankData.h"

#include <map>
#include <stdexcept>

#include "engine/SafeSort.h"
#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::OfficialRank::Model {

namespace {

struct Caches {
    std::map<uint8_t, OfficialRankData::RowList> _dataDicDetail;
    std::map<uint8_t, std::string> _degreeIconName;
    std::map<uint8_t, uint32_t> _degreeNameLangID;
    uint8_t _totalDegreeNum = 0;
    Game::PropertyData _totalBonusPropAdd, _totalBonusPropPercent;
};

// Rank id to row, parsed from "config/position" on first use.
Game::ConfigTable<OfficialRankData, uint32_t>& _dataDic() {
    static thread_local Game::ConfigTable<OfficialRankData, uint32_t> table(OfficialRankData::PATH,
                                                                            OfficialRankData::KEY);
    return table;
}

Caches& Built() {
    static thread_local Caches caches;
    // The derived caches follow the table: a cleared table (entry to the game server) rebuilds them all.
    if (_dataDic().Loaded())
        return caches;
    caches = Caches{};
    for (const auto& [id, row] : _dataDic().All()) {
        auto [it, fresh] = caches._dataDicDetail.try_emplace(row->degreeId);
        if (fresh) {
            ++caches._totalDegreeNum;
            caches._degreeIconName[row->degreeId] = row->iconName;
            caches._degreeNameLangID[row->degreeId] = row->rankNameLangID;
        }
        it->second.push_back(row);
        caches._totalBonusPropAdd += row->pdBaseValue;
        caches._totalBonusPropPercent += row->pdBasePercent;
    }
    for (auto& [degree, rows] : caches._dataDicDetail)
        Engine::SafeSort(rows, [](const OfficialRankData::Row& a, const OfficialRankData::Row& b) {
            return a->rankIndex < b->rankIndex;
        });
    return caches;
}

}  // namespace

const Game::CSVBindings<OfficialRankData>& OfficialRankData::Bindings() {
    using R = OfficialRankData;
    static const Game::CSVBindings<R> bindings = {
        {"PostionId", &R::id},
        {"Degreeid",
         [](R& row, std::string_view cell) {
             const uint32_t degree = Game::CSVCellReader<uint32_t>::Read(cell);
             if (degree > 255)
                 throw std::invalid_argument("degree above 255");
             row.degreeId = static_cast<uint8_t>(degree);
         }},
        {"Position_name", &R::rankNameLangID, "0"},
        {"Position_index", &R::rankIndex, "0"},
        {"Position_icon", &R::iconName, ""},
        {"Reward_star", &R::star, "0"},
        {"PromoteCost", &R::promoteCost, ""},
        {"Reward_item", &R::rewardItems, ""},
        {"Reward_Cha",
         [](R& row, std::string_view cell) {
             Game::PropertyData::PaseBasePvAddPvBasePpAddPpFromString(cell, row.pdBaseValue, row.pdAddValue,
                                                                      row.pdBasePercent, row.pdAddPercent);
             const std::string_view text = Game::CSVCells::Trim(cell);
             row.hasPropBonus = !text.empty() && text != "0";
         },
         ""},
    };
    return bindings;
}

OfficialRankData::Row OfficialRankData::GetOfficialRankData(uint32_t id) {
    Built();
    return _dataDic().Get(id);
}

const OfficialRankData::RowList* OfficialRankData::GetOfficialRankDataByDegreeIndex(uint8_t degree) {
    const Caches& c = Built();
    auto it = c._dataDicDetail.find(degree);
    return it == c._dataDicDetail.end() ? nullptr : &it->second;
}

uint8_t OfficialRankData::GetTotalDegreeNum() {
    return Built()._totalDegreeNum;
}

const Game::PropertyData& OfficialRankData::TotalPropAdd() {
    return Built()._totalBonusPropAdd;
}

const Game::PropertyData& OfficialRankData::TotalPropPercent() {
    return Built()._totalBonusPropPercent;
}

std::string OfficialRankData::GetDegreeIconNameByIndex(uint8_t degree) {
    const Caches& c = Built();
    auto it = c._degreeIconName.find(degree);
    return it == c._degreeIconName.end() ? std::string() : it->second;
}

uint32_t OfficialRankData::GetDegreeNameIDByIndex(uint8_t degree) {
    const Caches& c = Built();
    auto it = c._degreeNameLangID.find(degree);
    return it == c._degreeNameLangID.end() ? 0 : it->second;
}

void OfficialRankData::Clear() {
    _dataDic().Clear();
}

}  // namespace Zel::OfficialRank::Model
