#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"

namespace Zel::Story {

class StoryView;

// Plays stories: opens the story view for a story id; the completion action runs when the story ends.
class StoryController final : public Engine::Component {
    ZEL_COMPONENT(StoryController)

public:
    static thread_local StoryController* instance;
    static StoryController* Instance() { return instance; }

    // Returns at once with the opened view (null without a view manager).
    StoryView* PlayStory(uint32_t storyId, std::function<void()> finish);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::Story
