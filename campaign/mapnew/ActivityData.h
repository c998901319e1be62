/*
 * Declares the in-memory form of one config row and the lookups that read it by stage position or
 * stage id. Plain columns land in fields, while text columns go through paired overloads whose
 * setters fill the arrays of stages, heroes, hero levels and open days. Stage ids are turned into
 * positions first, and a position then selects the hero entry.
 */
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"

namespace Zel::MapNew::Model {

// A row of "config/festivity": an activity chapter, or a god-challenge chapter (ids above 49), with its
// stages, required heroes and open days.
class ActivityData {
public:
    static constexpr const char* PATH = "config/festivity";
    static constexpr const char* KEY = "FestivityID";

    static std::shared_ptr<const ActivityData> GetActivityData(uint32_t id);
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const ActivityData>>& GetActivityDataDic();
    static void Clear();
    static const Game::CSVBindings<ActivityData>& Bindings();

    uint32_t GetMapID(int32_t idx) const;
    int32_t GetMapCount() const;
    int32_t GetMapIdx(uint32_t mapId) const;
    uint32_t GetRequiredHeroId(int32_t index) const;
    uint32_t GetRequiredHeroStrengthenLv(int32_t index) const;
    // Takes two steps: the id becomes a position in the stage list, and that position picks the
    // hero, so both lists have to run in the same order.
    uint32_t GetRequiredHeroIdByMapId(uint32_t mapId) const { return GetRequiredHeroId(GetMapIdx(mapId)); }
    bool IsChallengeInfo() const { return festivityID > 49; }
    std::string ToString() const { return "ActivityID[id:" + std::to_string(festivityID) + "]"; }

    uint32_t festivityID = 0;
    uint32_t godChallengeSpecificHeroId = 0;
    std::string fesIcon;
    uint32_t notesUIWordsID = 0;
    uint32_t enterCount = 0;
    uint32_t fesDes = 0;
    uint32_t functionId = 0;
    uint8_t country = 0;
    float godHeroFinalDamageBonus = 0;
    float notGodHeroFinalDamageBonus = 0;
    uint32_t openDayOfWeekDescWordId = 0;
    // The text columns: writing a cell fills what it describes; reading gives the empty text.
    void heroIdString(std::string_view cell);
    std::string heroIdString() const { return {}; }
    void heroAdvLvString(std::string_view cell);
    std::string heroAdvLvString() const { return {}; }
    void openDayOfWeekString(std::string_view cell);
    std::string openDayOfWeekString() const { return {}; }
    void mapID(std::string_view cell);
    std::string mapID() const { return {}; }
    // No list and an empty list are different states here, so test the optional before
    // dereferencing it, as the ActivityInfo constructor does.
    std::optional<std::vector<uint32_t>> _getMapIDArr;
    std::optional<std::vector<uint32_t>> heroIds;
    std::optional<std::vector<uint8_t>> heroAdvLevels;
    std::vector<uint32_t> openDayOfWeekArr;
};

}  // namespace Zel::MapNew::Model
