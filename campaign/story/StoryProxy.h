#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "campaign/story/StoryInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Zel::Story {

// The stories known to the client, by id.
class StoryProxy final : public Engine::Component {
    ZEL_COMPONENT(StoryProxy)

public:
    using StoryDic = tsl::ordered_map<uint32_t, std::shared_ptr<StoryInfo>>;

    static thread_local StoryProxy* instance;
    static StoryProxy* Instance() { return instance; }

    std::shared_ptr<StoryInfo> GetStory(uint32_t id) const;
    std::vector<std::shared_ptr<StoryInfo>> GetStoryList() const;
    const StoryDic& GetStoryDict() const { return _storyDic; }
    // Replaces an info of the same id, then adds and tells addStoryHandler; always true.
    bool AddStory(std::shared_ptr<StoryInfo> info);
    // False when the id is absent; else removes it and tells removeStoryHandler.
    bool RemoveStory(uint32_t id);
    void InitStory(const std::vector<std::shared_ptr<StoryInfo>>& infos);
    bool SetCount(uint32_t id, uint32_t count);

    Engine::Event<const std::vector<std::shared_ptr<StoryInfo>>&> initedStoryHandler;
    Engine::Event<const std::shared_ptr<StoryInfo>&> addStoryHandler;
    Engine::Event<uint32_t> removeStoryHandler;
    Engine::Event<> setCountHandler;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    StoryDic _storyDic;
};

}  // namespace Zel::Story
