#pragma once

#include <cstdint>

namespace Zel::Story {

enum class EStoryDirection : uint32_t { Invalid = 0, Left = 1, Right = 2 };

// One line of a story: who speaks, on which side, and the word of the text (which also names its voice).
struct StoryDialog {
    static constexpr uint32_t MAIN_HERO_ID = 999999999;  // stands for the player's main hero

    uint32_t uiHeroID = 0;
    EStoryDirection eDirection = EStoryDirection::Invalid;
    uint32_t uiLanguageID = 0;
};

}  // namespace Zel::Story
