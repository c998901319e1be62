#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/EItemUseRestrict.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"

namespace Zel::Ghost::Model {

// Conditions of a diagram cell, in the order the cell lists them.
using RestrictDic = tsl::ordered_map<Game::EItemUseRestrict, uint32_t>;

// A row of "config/ghost_zhentu": one diagram of a chapter, the ghost items it needs, its attribute bonus per
// level (level 1 is the activation) and the conditions of its chapter and of each level step.
class GhostZhentuData {
public:
    static constexpr const char* PATH = "config/ghost_zhentu";
    static constexpr const char* KEY = "Id";
    using Ptr = std::shared_ptr<const GhostZhentuData>;
    using Dic = tsl::ordered_map<uint32_t, Ptr>;
    using ChapterDic = tsl::ordered_map<uint32_t, std::vector<Ptr>>;

    static Ptr GetGhostZhentuData(uint32_t id);
    // The first row of the chapter whose catalog is catologID; null when none.
    static Ptr GetGhostZhentuData(uint32_t chapterID, uint32_t catologID);
    static const Dic& GetGhostZhentuDataDic();
    // Chapter id -> its rows in table order, chapters in the order the table first names them.
    static const ChapterDic& GetChapterGhostZhentuDataDic();
    static const std::vector<Ptr>* GetChapterCatalog(uint32_t chapterID);
    static uint32_t GetChapterCount();
    // Every diagram that needs the ghost item, one entry per occurrence in an "Item" cell; null when none.
    static const std::vector<uint32_t>* GetToltalActiveGhostMapList(uint32_t ghostID);
    static void Clear();
    static const Game::CSVBindings<GhostZhentuData>& Bindings();

    // "kind:value" entries joined by ";"; an empty cell gives none. Throws std::invalid_argument for an
    // entry without both numbers.
    static RestrictDic ParseRestricData(std::string_view cell);
    // The "Property" cell: one group per level separated by "|".
    void ParseProperty(std::string_view cell);

    uint32_t id = 0;
    uint32_t chapter = 0;
    uint32_t catalog = 0;
    uint32_t catalogName = 0;
    uint32_t ChapterName = 0;
    std::string icon;
    uint32_t upgradeTime = 0;
    std::vector<Game::GameResData> itemList;
    std::vector<Game::PropertyData> zhenTuAddPropertyList;      // cumulative values at level k+1
    std::vector<Game::PropertyData> zhenTuPercentPropertyList;  // cumulative percentages at level k+1
    std::vector<Game::PropertyData> addPerStarList;             // what level k+1 adds
    std::vector<Game::PropertyData> percentPerStarList;
    RestrictDic conditionDic;
    std::vector<RestrictDic> ghostuplimitList;  // condition set k is checked at level k
};

}  // namespace Zel::Ghost::Model
