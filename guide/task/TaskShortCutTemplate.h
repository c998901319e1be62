#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "guide/task/TaskInfo.h"

namespace Engine {
class SceneObject;
class UILabel;
class UITable;
}  // namespace Engine

namespace Zel::Task::View {

// The entry of the task shortcut: the task's kind (with the completion word once done), its description and
// its rewards. Description and rewards are rebuilt only when another task is given.
class TaskShortCutTemplate final : public Engine::Component {
    ZEL_COMPONENT(TaskShortCutTemplate)

public:
    static constexpr uint32_t WordKindBase = 10110100, WordComplete = 10110200, WordReward = 10110212;
    static constexpr float REWARD_SCALE = 25;

    void SetData(const std::shared_ptr<Model::TaskInfo>& task);
    const std::shared_ptr<Model::TaskInfo>& taskInfo() const { return _taskInfo; }
    uint32_t TaskId() const { return _taskId; }

    Engine::UILabel* LbTypeAndProgress() const;
    Engine::UILabel* LbRewardWord() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void Bind();

    Engine::Ref<Engine::UILabel> lbTypeAndProgress, lbDesc, lbRewardWord;
    Engine::Ref<Engine::UITable> tblRewards;
    Engine::Ref<Engine::SceneObject> uiEffectGO;
    uint32_t _taskId = 0;
    std::shared_ptr<Model::TaskInfo> _taskInfo;
    bool m_bound = false;
};

}  // namespace Zel::Task::View
