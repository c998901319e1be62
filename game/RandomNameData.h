#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/CSVElementAttribute.h"

namespace Zel::Game {

// A row of "config/randomname": pieces random player names are drawn from. A row may fill any of its columns;
// an empty cell adds nothing to that column's pool.
class RandomNameData {
public:
    static constexpr const char* PATH = "config/randomname";
    static constexpr const char* KEY = "ID";

    // A family name and a given name of the gender (EGender: 1 male, 2 female; any other value draws from
    // both), each drawn at random from the table; the empty text (logged) when the table has no given name
    // for it.
    static std::string GetRandomName(uint32_t gender);
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const RandomNameData>>& GetRandomNameDataDic();
    static void Clear();
    static const CSVBindings<RandomNameData>& Bindings();

    uint32_t id = 0;         // ID
    std::string firstName;   // FirstName: a family name
    std::string maleName;    // MaleName: a given name for men
    std::string femaleName;  // FemaleName: a given name for women
};

}  // namespace Zel::Game
