/*
 * Holds the rank table and what is derived from it: row lists by degree, degree icons and name
 * words, and the ladder's bonus totals. Every getter first goes through Built(), which fills the
 * derived data when the table is not loaded and returns at once when it is. All of this is static
 * and thread_local, so each thread builds and clears its own copy, and a pointer or reference
 * handed out refers to the calling thread's data.
 */
#include "modes/officialrank/OfficialRankData.h"

#include <map>
#include <stdexcept>

#include "engine/SafeSort.h"
#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::OfficialRank::Model {

thread_local std::map<uint8_t, OfficialRankData::RowList> OfficialRankData::_dataDicDetail;
thread_local std::map<uint8_t, std::string> OfficialRankData::_degreeIconName;
thread_local std::map<uint8_t, uint32_t> OfficialRankData::_degreeNameLangID;
thread_local uint8_t OfficialRankData::_totalDegreeNum = 0;
thread_local Game::PropertyData OfficialRankData::_totalBonusPropAdd;
thread_local Game::PropertyData OfficialRankData::_totalBonusPropPercent;

thread_local Game::ConfigTable<OfficialRankData, uint32_t> OfficialRankData::_dataDic(PATH, KEY);

// The table's Loaded() state stands for the derived members too. They are reset before refilling,
// or a rebuild after Clear() would append the rows and add the bonuses a second time.
void OfficialRankData::Built() {
    if (_dataDic.Loaded())
        return;
    _dataDicDetail.clear();
    _degreeIconName.clear();
    _degreeNameLangID.clear();
    _totalDegreeNum = 0;
    _totalBonusPropAdd = Game::PropertyData();
    _totalBonusPropPercent = Game::PropertyData();
    for (const auto& [id, row] : _dataDic.All()) {
        // try_emplace tells whether this is the degree's first row; that row counts the degree and
        // supplies its icon and name word. Rows with degrees 1, 1, 2 give a count of 2.
        auto [it, fresh] = _dataDicDetail.try_emplace(row->degreeId);
        if (fresh) {
            ++_totalDegreeNum;
            _degreeIconName[row->degreeId] = row->iconName;
            _degreeNameLangID[row->degreeId] = row->rankNameLangID;
        }
        it->second.push_back(row);
        _totalBonusPropAdd += row->pdBaseValue;
        _totalBonusPropPercent += row->pdBasePercent;
    }
    for (auto& [degree, rows] : _dataDicDetail)
        Engine::SafeSort(rows, [](const Row& a, const Row& b) { return a->rankIndex < b->rankIndex; });
}

const Game::CSVBindings<OfficialRankData>& OfficialRankData::Bindings() {
    using R = OfficialRankData;
    static const Game::CSVBindings<R> bindings = {
        {"PostionId", &R::id},
        {"Degreeid",
         [](R& row, std::string_view cell) {
             // The cell is read wide and checked before the narrowing cast, which would turn 256
             // into degree 0.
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
             // A blank cell or a plain 0 means no bonus, whatever spaces surround it.
             row.hasPropBonus = !text.empty() && text != "0";
         },
         ""},
    };
    return bindings;
}

OfficialRankData::Row OfficialRankData::GetOfficialRankData(uint32_t id) {
    // Built() must come before Get(): if the lookup loaded the table first, the Loaded() test
    // would skip the derived data.
    Built();
    return _dataDic.Get(id);
}

// The pointer leads into the map and holds only until the next rebuild, so a caller that keeps the
// rows must copy the list.
const OfficialRankData::RowList* OfficialRankData::GetOfficialRankDataByDegreeIndex(uint8_t degree) {
    Built();
    auto it = _dataDicDetail.find(degree);
    return it == _dataDicDetail.end() ? nullptr : &it->second;
}

uint8_t OfficialRankData::GetTotalDegreeNum() {
    Built();
    return _totalDegreeNum;
}

const Game::PropertyData& OfficialRankData::TotalPropAdd() {
    Built();
    return _totalBonusPropAdd;
}

const Game::PropertyData& OfficialRankData::TotalPropPercent() {
    Built();
    return _totalBonusPropPercent;
}

std::string OfficialRankData::GetDegreeIconNameByIndex(uint8_t degree) {
    Built();
    auto it = _degreeIconName.find(degree);
    return it == _degreeIconName.end() ? std::string() : it->second;
}

uint32_t OfficialRankData::GetDegreeNameIDByIndex(uint8_t degree) {
    Built();
    auto it = _degreeNameLangID.find(degree);
    return it == _degreeNameLangID.end() ? 0 : it->second;
}

// Drops only the table; the derived members keep their old content until the next getter rebuilds
// them.
void OfficialRankData::Clear() {
    _dataDic.Clear();
}

}  // namespace Zel::OfficialRank::Model
