#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/EItemUseRestrict.h"
#include "heroscreens/heroawake/HeroStrengLimit.h"

namespace Zel::HeroAwake::Model {

// A row of "config/heroawake": the hero a row unlocks, the player's restrictions and the owned, strengthened
// heroes it needs.
class HeroAwakeData {
public:
    static constexpr const char* PATH = "config/heroawake";
    static constexpr const char* KEY = "id";
    static constexpr uint32_t WordLevel = 10140046;
    static constexpr uint32_t WordFightingCapacity = 10140047;
    static constexpr uint32_t WordVip = 10140048;
    static constexpr uint32_t WordGender = 10140049;
    static constexpr uint32_t WordMale = 10140060;
    static constexpr uint32_t WordFemale = 10140061;

    using RestrictDic = tsl::ordered_map<Game::EItemUseRestrict, uint32_t>;
    using Map = tsl::ordered_map<uint32_t, std::shared_ptr<const HeroAwakeData>>;

    static const Game::CSVBindings<HeroAwakeData>& Bindings();
    static const Map& GetHeroAwakeDataDic();
    static std::shared_ptr<const HeroAwakeData> GetHeroAwakeData(uint32_t id);
    static void Clear();

    // The player restrictions in cell order, stopping at the first that fails: allowed, and the text of the
    // tested ones (a level restriction replaces the text, the others append).
    void CheckRestric(bool& allowed, std::string& text) const;
    // How many strengthen requirements the player meets.
    size_t MetStrengLimits() const;
    // Restrictions pass and every strengthen requirement is met.
    bool RequirementsMet() const;

    uint32_t id = 0;                                   // id
    uint32_t awakeHeroID = 0;                          // AwakeHeroId
    uint32_t wordsID = 0;                              // WordsID
    RestrictDic restrictDic;                           // limit
    std::vector<HeroStrengLimit> heroStrengLimitList;  // AwakeLimit
};

}  // namespace Zel::HeroAwake::Model
