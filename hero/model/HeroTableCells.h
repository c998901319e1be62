#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"

namespace Zel::Hero::Model {

// Cell forms shared by the hero and equipment tables.
class HeroTableCells {
public:
    // An attribute cell: entries "type:value" joined by ";"; "" and "0" give an empty set. An entry that is
    // not of that form or names no attribute throws std::invalid_argument, which refuses the table.
    static Game::PropertyData ParseProperty(std::string_view cell);
    // The lenient form of a wave slot's attribute text ("type:value;type:value"): an entry that is not of
    // that form or names no attribute is skipped (logged); "" and "0" give an empty set.
    static Game::PropertyData ParseAttributeText(std::string_view text);
    // Groups of attribute cells separated by "|".
    static std::vector<Game::PropertyData> ParsePropertyGroups(std::string_view cell);
    // Groups of reward cells separated by "|" (entries by ";").
    static std::vector<std::vector<Game::GameResData>> ParseResGroups(std::string_view cell);

    // Bindings of the forms above and of the four-set bonus cell
    // "type:baseValue:addValue:basePercent:addPercent".
    template <class Row>
    static Game::CSVElementAttribute<Row> Property(const char* column, Game::PropertyData Row::*member) {
        return {column, [member](Row& row, std::string_view cell) { row.*member = ParseProperty(cell); },
                "0"};
    }
    template <class Row>
    static Game::CSVElementAttribute<Row> PropertyGroups(const char* column,
                                                         std::vector<Game::PropertyData> Row::*member) {
        return {column,
                [member](Row& row, std::string_view cell) { row.*member = ParsePropertyGroups(cell); }, ""};
    }
    template <class Row>
    static Game::CSVElementAttribute<Row> ResGroups(
        const char* column, std::vector<std::vector<Game::GameResData>> Row::*member) {
        return {column, [member](Row& row, std::string_view cell) { row.*member = ParseResGroups(cell); },
                ""};
    }
    template <class Row>
    static Game::CSVElementAttribute<Row> Bonus(const char* column, Game::PropertyData Row::*bv,
                                                Game::PropertyData Row::*av, Game::PropertyData Row::*bp,
                                                Game::PropertyData Row::*ap) {
        return {column,
                [=](Row& row, std::string_view cell) {
                    Game::PropertyData::PaseBasePvAddPvBasePpAddPpFromString(cell, row.*bv, row.*av, row.*bp,
                                                                             row.*ap);
                },
                "0"};
    }
};

}  // namespace Zel::Hero::Model
