#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "guide/task/TaskInfo.h"

namespace Engine {
class SceneObject;
class UISprite;
}  // namespace Engine

namespace Zel::Task::View {

class TaskShortCutTemplate;

// The task shortcut panel of the main screen ("ui/task/task_shortcut_sub_view"): the current main task as one
// entry whose click claims it when done or leads to its feature. It follows the task model's updates,
// removals and claims.
class TaskShortCutSubView final : public Engine::Component {
    ZEL_COMPONENT(TaskShortCutSubView)

public:
    static constexpr const char* PATH = "ui/task/task_shortcut_sub_view";
    static constexpr float BG_TOP_OFFSET = 10, BG_BOTTOM_OFFSET = -15;

    void RefreshTasks();
    void UpDataTaskHandler(uint32_t taskId);
    void UpDataTaskHandler(uint32_t taskId, const Model::TaskInfo& task);
    void ClickShortCut(const std::shared_ptr<Model::TaskInfo>& task);
    void RefreshBgHeight();
    void RegisterDelegates();
    void UnregisterDelegates();

    TaskShortCutTemplate* Entry() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::SceneObject> goQuestTemplate;
    Engine::Ref<Engine::UISprite> bgSprite;
    bool m_registered = false;
};

}  // namespace Zel::Task::View
