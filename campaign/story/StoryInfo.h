#pragma once

#include <cstdint>
#include <memory>

#include "campaign/story/StoryData.h"

namespace Zel::Story {

// A story the player has: its id and its row (looked up when built from an id; null when the table lacks it).
struct StoryInfo {
    StoryInfo() = default;
    explicit StoryInfo(uint32_t storyId) : id(storyId), data(StoryData::GetStoryData(storyId)) {}

    uint32_t id = 0;
    std::shared_ptr<const StoryData> data;
};

}  // namespace Zel::Story
