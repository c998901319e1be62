/*
 * Keeps the stories by id in insertion order and tells listeners about each change after the map
 * has been updated.
 */
#include "campaign/story/StoryProxy.h"

namespace Zel::Story {

thread_local StoryProxy* StoryProxy::instance = nullptr;

void StoryProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "StoryProxy must be singleton");
    _storyDic = StoryDic();
}

void StoryProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

std::shared_ptr<StoryInfo> StoryProxy::GetStory(uint32_t id) const {
    auto it = _storyDic.find(id);
    return it == _storyDic.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<StoryInfo>> StoryProxy::GetStoryList() const {
    std::vector<std::shared_ptr<StoryInfo>> list;
    for (const auto& [id, info] : _storyDic) list.push_back(info);
    return list;
}

// A null info returns false and tells nobody. Replacing goes through RemoveStory, so listeners
// hear a removal and then an addition, and the entry moves to the end: with ids 1, 2, 3, adding 2
// again gives 1, 3, 2.
bool StoryProxy::AddStory(std::shared_ptr<StoryInfo> info) {
    if (!info)
        return false;
    RemoveStory(info->id);
    _storyDic[info->id] = info;
    addStoryHandler(info);
    return true;
}

bool StoryProxy::RemoveStory(uint32_t id) {
    if (!_storyDic.contains(id))
        return false;
    _storyDic.erase(id);
    removeStoryHandler(id);
    return true;
}

// Merges into the stories already held, with an add event for each non-null info before the single
// init event.
void StoryProxy::InitStory(const std::vector<std::shared_ptr<StoryInfo>>& infos) {
    for (const auto& info : infos) AddStory(info);
    initedStoryHandler(infos);
}

bool StoryProxy::SetCount(uint32_t, uint32_t) {
    return true;
}

}  // namespace Zel::Story
