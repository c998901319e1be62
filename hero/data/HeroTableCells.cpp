/*
 * Turns text cells of the hero tables into attribute sets and resource lists. Entries are
 * separated by ";", type and value by ":", and groups by "|". Malformed attribute entries raise
 * std::invalid_argument and are not skipped.
 */
#include "hero/data/HeroTableCells.h"

#include <stdexcept>
#include <string>

#include "game/CSVCells.h"

namespace Zel::Hero::Model {

using Game::CSVCells;
using Game::PropertyData;

PropertyData HeroTableCells::ParseProperty(std::string_view cell) {
    PropertyData data;
    std::string_view trimmed = CSVCells::Trim(cell);
    // An empty cell and a plain "0" both mean no attributes, so neither reaches the type:value
    // check, which "0" would fail.
    if (trimmed.empty() || trimmed == "0") return data;
    for (std::string_view entry : CSVCells::Split(trimmed, ";")) {
        auto parts = CSVCells::Split(entry, ":");
        if (parts.size() != 2) throw std::invalid_argument("\"" + std::string(entry) + "\" is not type:value");
        const auto type = CSVCells::Parse<uint32_t>(parts[0]);
        // Checked before the cast, so that only known attributes become an EPropertyType.
        if (!PropertyData::IsAttribute(type)) throw std::invalid_argument(std::to_string(type) + " is no attribute");
        const auto t = static_cast<Game::EPropertyType>(type);
        // Repeated types add up: for an attribute type 1, "1:10;1:5" gives 15.
        data.SetProperty(t, data.GetProperty(t) + CSVCells::Parse<float>(parts[1]));
    }
    return data;
}

std::vector<PropertyData> HeroTableCells::ParsePropertyGroups(std::string_view cell) {
    std::vector<PropertyData> groups;
    // A "0" group still adds an empty element, so later groups keep their index: "1:5|0|2:3" gives
    // three groups, the middle one empty.
    for (std::string_view group : CSVCells::Split(cell, "|")) groups.push_back(ParseProperty(group));
    return groups;
}

std::vector<std::vector<Game::GameResData>> HeroTableCells::ParseResGroups(std::string_view cell) {
    return CSVCells::ParseGameResDataList(cell, "|", ";");
}

}  // namespace Zel::Hero::Model
