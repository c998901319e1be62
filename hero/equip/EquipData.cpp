/*
 * Reads rows of the equipment table and looks them up by id. The two attribute columns are each
 * stored twice: summed per type in a PropertyData, and as a plain list that keeps cell order and
 * repeated types. For an attribute type 1, "1:5;1:0" gives a sum of 5 and a list of two entries.
 */
#include "hero/equip/EquipData.h"

#include "game/CSVCells.h"
#include "game/ConfigTable.h"
#include "hero/model/HeroTableCells.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<EquipData, uint32_t>& Table() {
    // Each thread fills its own table on first use, so no lock is needed around lookups.
    static thread_local Game::ConfigTable<EquipData, uint32_t> table(EquipData::PATH, EquipData::KEY);
    return table;
}

// A cell's "type:value" entries in order; the cell has been checked by the attribute parser already.
std::vector<std::pair<Game::EPropertyType, float>> Entries(std::string_view cell) {
    std::vector<std::pair<Game::EPropertyType, float>> entries;
    const std::string_view trimmed = Game::CSVCells::Trim(cell);
    if (trimmed.empty() || trimmed == "0")
        return entries;
    for (std::string_view entry : Game::CSVCells::Split(trimmed, ";")) {
        auto parts = Game::CSVCells::Split(entry, ":");
        // Takes both parts without counting them and casts the type unchecked. This holds only for
        // a cell that ParseProperty has already accepted.
        entries.emplace_back(static_cast<Game::EPropertyType>(Game::CSVCells::Parse<uint32_t>(parts[0])),
                             Game::CSVCells::Parse<float>(parts[1]));
    }
    return entries;
}
}  // namespace

const Game::CSVBindings<EquipData>& EquipData::Bindings() {
    using R = EquipData;
    static const Game::CSVBindings<R> bindings = {
        {"EquipID", &R::id},
        {"NameUIWordsID", &R::equipNameWordsId, "0"},
        {"Quality", &R::quality, "0"},
        {"NeedHeroLv", &R::needHeroLv, "0"},
        {"EquipIcon", &R::equipIcon, ""},
        {"CollectiveDrawings", &R::collectiveDrawings, ""},
        {"UpEquipID", &R::upEquipID, "0"},
        {"TalentproVal",
         [](R& r, std::string_view cell) {
             // Must run before Entries: it throws on an entry that is not type:value or names no
             // attribute, and the list below is then never built.
             r.propertyAddArr = HeroTableCells::ParseProperty(cell);
             r.addDic = Entries(cell);
         },
         "0"},
        {"TalentproPer",
         [](R& r, std::string_view cell) {
             // The same order is required here as for TalentproVal.
             r.propertyPrecentArr = HeroTableCells::ParseProperty(cell);
             r.precentDic = Entries(cell);
         },
         "0"},
        {"UpCost", &R::equipUpResData, ""},
        {"AllUpCost", &R::allUpCost, ""},
    };
    return bindings;
}

std::shared_ptr<const EquipData> EquipData::GetEquipData(uint32_t id) {
    return Table().Get(id);
}

}  // namespace Zel::Hero::Model
