#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/HeadViewTitleRow.h"
#include "engine/Color.h"
#include "game/CSVElementAttribute.h"
#include "game/PropertyData.h"

namespace Zel::PlayerTitle::Model {

// A row of "config/title": a title, its source (a task or an item), its badge and its bonus sets.
class PlayerTitleData final : public Battle::View::HeadViewTitleRow {
public:
    static constexpr const char* PATH = "config/title";
    static constexpr const char* KEY = "TitleID";
    static constexpr uint32_t TypeTask = 1, TypeItem = 2;

    // The name colours by TitleLv 1 to 5: the bottom of the name's gradient and its outline.
    static const std::array<Engine::Color, 5> COLOR_LOWER;
    static const std::array<Engine::Color, 5> COLOR_SURROUND;

    using Map = tsl::ordered_map<uint32_t, std::shared_ptr<const PlayerTitleData>>;
    static std::shared_ptr<const PlayerTitleData> GetTitleData(uint32_t id);
    static const Map& AllData();
    static int32_t GetTotalCount();
    static void Clear();
    static const Game::CSVBindings<PlayerTitleData>& Bindings();

    // The "TitlePr" cell goes in through this, into the four attribute sets; it keeps no text, so reading
    // it gives the empty string.
    void titlePropString(std::string_view cell);
    std::string titlePropString() const { return {}; }

    // The name word in the colour of the row's quality.
    std::string NameWithColor() const;
    // TitleLv outside 1 to 5 takes the nearest end of the tables.
    static Engine::Color GetLabelColor(const PlayerTitleData& row);
    static Engine::Color GetSurroundingColor(const PlayerTitleData& row);

    // What a head view shows of the title.
    const std::string& TitleAtlasName() const override { return atlasName; }
    const std::string& TitleIconName() const override { return iconName; }
    uint32_t TitleNameWordId() const override { return titleNameId; }
    Engine::Color TitleLabelColor() const override { return GetLabelColor(*this); }
    Engine::Color TitleSurroundingColor() const override { return GetSurroundingColor(*this); }

    uint32_t id = 0;
    uint32_t titleNameId = 0;
    uint32_t titleTextId = 0;  // 0: the requirement text comes from the source
    int32_t titleQuality = 1;  // TitleLv
    uint32_t resourceFromType = 0;
    uint32_t resourceFromValue = 0;  // the task id or the item id
    std::string atlasName;
    std::string iconName;
    Game::PropertyData pdBaseValue, pdAddValue, pdBasePercent, pdAddPercent;
};

}  // namespace Zel::PlayerTitle::Model
