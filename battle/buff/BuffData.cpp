/*
 * Reads buff rows through a table of column bindings and adds up their numeric results by type. A
 * results cell is split into type, base and grow while its row loads, and BuffEffect later turns
 * base and grow into one value at a skill level. Lookups by id hide rows whose results cell did
 * not read. BuffEffect serves both as one buff's own values and as a running total that other
 * effects are added to and taken from.
 */
#include "battle/buff/BuffData.h"

#include <stdexcept>

#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/ConfigTable.h"
#include "hero/stats/BattleUtil.h"

namespace Zel::Battle::Buff {
namespace {

// Each thread builds and keeps its own table, so Clear empties only the calling thread's rows.
Game::ConfigTable<BuffData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<BuffData, uint32_t> table(BuffData::PATH, BuffData::KEY);
    return table;
}

// Other text counts as true: "1" and "FALSE" both set the flag, while an empty cell does not.
bool Flag(std::string_view cell) {
    cell = Game::CSVCells::Trim(cell);
    return !cell.empty() && cell != "0" && cell != "false" && cell != "False";
}

}  // namespace

const Game::CSVBindings<BuffData>& BuffData::Bindings() {
    using R = BuffData;
    // The member pointer is captured by value, because the static bindings keep these setters long
    // after this call has returned.
    auto flag = [](bool R::*m) { return [m](R& r, std::string_view c) { r.*m = Flag(c); }; };
    static const Game::CSVBindings<R> bindings = {
        {"BuffID", &R::id},
        {"BuffIcon", &R::icon, ""},
        {"BuffDrawings", &R::iconAtlas, ""},
        {"PriorityLv", &R::priorityLv, "0"},
        {"PriorityNum", &R::priorityNum, "0"},
        {"EffectRes", &R::effectRes, ""},
        {"EffectResUI", &R::effectResUI, ""},
        {"EffectDummy", &R::effectDummy, "0"},
        {"BuffTime", &R::totalTime, "0"},
        {"SpaceTime", &R::intervalTime, "0"},
        {"ISBuffAdd", flag(&R::isBuffAdd), "0"},
        {"AddBuffLim", &R::addBuffLim, "0"},
        {"BuffWords", &R::flyWordsId, "0"},
        {"IsDeBuff", flag(&R::isDeBuff), "0"},
        {"IsToBoss", flag(&R::isToBoss), "0"},
        {"BuffSound", &R::buffSound, ""},
        {"IsGood", flag(&R::isGood), "0"},
        {"IsBad", flag(&R::isBad), "0"},
        {"BuffAddPro",
         [](R& r, std::string_view c) {
             Game::PropertyData::PaseBasePvAddPvBasePpAddPpFromString(c, r.pdBaseValue, r.pdAddValue,
                                                                      r.pdBasePercent, r.pdAddPercent);
         },
         "0"},
        // One unreadable results cell would refuse the whole table and with it every buff of the game; only
        // its own row is kept out.
        {"BuffResult",
         [](R& r, std::string_view c) {
             try {
                 r.buffResultList = ParseBuffResultList(c);
             } catch (const std::exception& e) {
                 // The list is assigned only after a full parse, so a row marked here has no
                 // half-read results.
                 r.unreadable = true;
                 GameBase::MDebug::LogWarning("config/buff " + std::to_string(r.id) +
                                              ": BuffResult not read (" + e.what() +
                                              "); the buff is left out");
             }
         },
         ""},
    };
    return bindings;
}

// For example "1:50:10;2:5:0" gives two results: type 1 with base 50 and grow 10, then type 2 with
// base 5 and grow 0. An item such as "1:50" throws.
std::vector<BuffResult> BuffData::ParseBuffResultList(std::string_view cell) {
    std::vector<BuffResult> out;
    for (std::string_view item : Game::CSVCells::Split(cell, ";")) {
        if (Game::CSVCells::Trim(item).empty())
            continue;
        std::vector<std::string_view> parts = Game::CSVCells::Split(item, ":");
        if (parts.size() != 3)
            throw std::invalid_argument("buff result item is not type:base:grow: " + std::string(item));
        BuffResult r;
        // The cast does not check for a named type; an unnamed number is kept and summed under
        // that number.
        r.eBuffResultType = static_cast<EBuffResultType>(Game::CSVCells::Parse<int32_t>(parts[0]));
        r.baseValue = Game::CSVCells::Parse<int32_t>(parts[1]);
        r.growValue = Game::CSVCells::Parse<int32_t>(parts[2]);
        out.push_back(r);
    }
    return out;
}

// Rows marked unreadable are not filtered here, so a caller walking them has to look at the flag
// itself.
const BuffData::Dic& BuffData::GetBuffDataDic() {
    return Table().All();
}

std::shared_ptr<const BuffData> BuffData::GetBuffData(uint32_t id) {
    auto row = Table().Get(id);
    return row && !row->unreadable ? row : nullptr;
}

void BuffData::Clear() {
    Table().Clear();
}

// A null list leaves the effect empty, which reads as 0 for every type.
BuffEffect::BuffEffect(const std::vector<BuffResult>* resultList, uint16_t skillLevel) {
    if (!resultList)
        return;
    for (const BuffResult& r : *resultList)
        _buffResultDic[static_cast<int32_t>(r.eBuffResultType)] +=
            BattleUtil::CalBuffResult(r.baseValue, r.growValue, skillLevel);
}

void BuffEffect::AddBuffEffect(const BuffEffect& other) {
    for (const auto& [type, value] : other._buffResultDic) _buffResultDic[type] += value;
}

void BuffEffect::RemoveBuffEffect(const BuffEffect& other) {
    for (const auto& [type, value] : other._buffResultDic) {
        auto it = _buffResultDic.find(type);
        if (it == _buffResultDic.end())
            continue;
        // With 30 held, taking 10 leaves 20, and taking 20 more erases the entry. Writing goes
        // through value() because the map's iterators give only const access to the pair.
        if (it->second == value)
            _buffResultDic.erase(it);
        else
            it.value() -= value;
    }
}

int32_t BuffEffect::GetBuffResultByType(EBuffResultType type) const {
    auto it = _buffResultDic.find(static_cast<int32_t>(type));
    return it == _buffResultDic.end() ? 0 : it->second;
}

}  // namespace Zel::Battle::Buff
