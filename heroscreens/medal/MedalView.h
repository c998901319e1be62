#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "heroscreens/medal/MedalItemView.h"
#include "heroscreens/medal/MedalTaskItemView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::Medal::Model {
class MedalInfo;
struct TaskInfo;
}  // namespace Zel::Medal::Model

namespace Zel::Medal::View {

// The medal screen: every medal, active or greyed, the Medal resource, the active count and bonus, and the
// medal tasks with their claim buttons.
class MedalView final : public Engine::Component {
    ZEL_COMPONENT(MedalView)

public:
    static constexpr const char* PATH = "ui/medal/medal_view";
    static constexpr uint32_t WordTitle = 13930001;
    static constexpr uint32_t WordProgressTitle = 13930003;
    static constexpr uint32_t WordAchievementTitle = 13930004;
    static constexpr uint32_t WordPropertyTitle = 13930005;
    static constexpr uint32_t WordProgress = 13930006;

    void CreateMedalList();
    void CreateTaskList();
    void RefreshLabel();
    void ClickCloseHanlder();
    void RealClose();
    // The task's row, when listed: its progress again.
    void SetCountHandler(uint32_t taskId, uint64_t oldCount, uint64_t newCount);
    // The task model's count event (the tasks feature installs it); null while there is none.
    using TaskCountEvent = Engine::Event<uint32_t, uint64_t, uint64_t>;
    ZEL_HOOK static thread_local std::function<TaskCountEvent*()> taskCountEvent;
    // The task feature installs the order shared by every task list (below 0: a before b); unset, the
    // list keeps the order it has.
    ZEL_HOOK static thread_local std::function<int32_t(const Model::TaskInfo& a, const Model::TaskInfo& b)>
        compareTask;

    const tsl::ordered_map<int32_t, Engine::Ref<MedalItemView>>& MedalItems() const { return _medalTempDict; }
    const tsl::ordered_map<uint32_t, Engine::Ref<MedalTaskItemView>>& TaskItems() const {
        return _taskTempDict;
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateTaskHandler(const std::shared_ptr<Model::TaskInfo>& task);
    void UpdateMedalHandler(const std::shared_ptr<Model::MedalInfo>& info, int32_t index);

    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UILabel> labelTitle, labelProgressTitle, labelProgress, labelAchievementTitle,
        labelAchievement, labelMedalPropertyTitle, labelMedayProperty;
    Engine::Ref<Engine::SceneObject> gridMedal, gridTask;
    Engine::Ref<Engine::UIScrollView> scrollViewMedal, scrollViewTask;
    Engine::Ref<MedalItemView> itemView;
    Engine::Ref<MedalTaskItemView> taskItemView;
    tsl::ordered_map<int32_t, Engine::Ref<MedalItemView>> _medalTempDict;
    tsl::ordered_map<uint32_t, Engine::Ref<MedalTaskItemView>> _taskTempDict;
    bool m_hooked = false;
};

}  // namespace Zel::Medal::View
