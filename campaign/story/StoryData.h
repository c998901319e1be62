/*
 * Declares a story row, its id and dialogue lines, with static access to the table; rows are
 * handed out as shared pointers to const, so callers only read them.
 */
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/StoryDialog.h"

namespace Zel::Story {

// A row of "config/story".
class StoryData {
public:
    static constexpr const char* PATH = "config/story";
    // The same column name that Bindings ties to uiStoryId; change both together.
    static constexpr const char* KEY = "StoryID";

    static std::shared_ptr<const StoryData> GetStoryData(uint32_t id);
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const StoryData>>& GetStoryDataDic();
    static void Clear();
    static const Game::CSVBindings<StoryData>& Bindings();

    uint32_t uiStoryId = 0;               // StoryID
    std::vector<StoryDialog> listDialog;  // Dialog
};

}  // namespace Zel::Story
