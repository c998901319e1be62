#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"

namespace Zel::Story {

enum class EStoryDirection : uint32_t { Invalid = 0, Left = 1, Right = 2 };

// One line of a story: who speaks, on which side, and the word of the text (which also names its voice).
struct StoryDialog {
    static constexpr uint32_t MAIN_HERO_ID = 999999999;  // stands for the player's main hero

    uint32_t uiHeroID = 0;
    EStoryDirection eDirection = EStoryDirection::Invalid;
    uint32_t uiLanguageID = 0;
};

// A row of "config/story".
class StoryData {
public:
    static constexpr const char* PATH = "config/story";
    static constexpr const char* KEY = "StoryID";

    static std::shared_ptr<const StoryData> GetStoryData(uint32_t id);
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const StoryData>>& GetStoryDataDic();
    static void Clear();
    static const Game::CSVBindings<StoryData>& Bindings();
    // A "Dialog" cell: entries split by ';' (empty ones dropped), each "hero:direction:word". Throws
    // std::invalid_argument for an entry that is not three unsigned numbers, which refuses the table.
    static std::vector<StoryDialog> ParesDialogData(std::string_view cell);

    uint32_t uiStoryId = 0;               // StoryID
    std::vector<StoryDialog> listDialog;  // Dialog
};

}  // namespace Zel::Story
