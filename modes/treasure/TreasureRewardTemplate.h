#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace Engine
namespace Zel::Task::Model {
struct TaskInfo;
}

namespace Zel::Treasure::View {

// One treasure task: its description, progress, rewards and claim state; a tap claims a complete task.
class TreasureRewardTemplate final : public Engine::Component {
    ZEL_COMPONENT(TreasureRewardTemplate)

public:
    static constexpr uint32_t WordFinished = 10110009, WordRewards = 10110004, WordClaimed = 10110007,
                              WordClaimable = 10120003, WordInProgress = 10110213;

    const std::shared_ptr<Task::Model::TaskInfo>& TaskInfo() const { return _taskInfo; }
    void TaskInfo(std::shared_ptr<Task::Model::TaskInfo> task);
    void RefreshData();
    void ClickItem();
    // The share of the target reached, 0 for a target of 0.
    static float Progress(uint64_t count, uint64_t target);

protected:
    void Awake() override;

private:
    void Bind();

    std::shared_ptr<Task::Model::TaskInfo> _taskInfo;
    Engine::Ref<Engine::UILabel> describe, awardLanguage, tipsLabel, comLabel, count, finishTask;
    Engine::Ref<Engine::SceneObject> spriteArrow, completeArrow, dummyPos, root;
    Engine::Ref<Engine::UIProgressBar> progress;
    Engine::Ref<Engine::UISprite> statusSprite;
    bool m_bound = false;
};

}  // namespace Zel::Treasure::View
