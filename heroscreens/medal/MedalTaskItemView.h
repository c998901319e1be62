#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "ui/util/UIUtil.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace Engine

namespace Zel::Medal::Model {
struct TaskInfo;
}

namespace Zel::Medal::View {

// One medal task of the medal screen: name, description, progress, rewards and the claim or go-to button.
class MedalTaskItemView final : public Engine::Component {
    ZEL_COMPONENT(MedalTaskItemView)

public:
    static constexpr uint32_t WordClaim = 10110009;
    static constexpr uint32_t WordReward = 10110004;
    static constexpr uint32_t WordClaimed = 10110710;
    static constexpr uint32_t WordGo = 10110006;

    // The task system (a later feature) installs a task's description text, by task id.
    ZEL_HOOK static thread_local std::function<std::string(uint32_t taskId)> taskDescription;
    // ... and the quality of its frame and background ("taskrate"); unset, quality 1.
    ZEL_HOOK static thread_local std::function<uint32_t(uint32_t taskId)> taskQuality;
    static constexpr float REWARD_SCALE = 40;

    void SetData(const std::shared_ptr<Model::TaskInfo>& task);
    // The progress again; a claimed task stays shown as claimed.
    void RefreshData();
    // A tap on the row's buttons with the row's task.
    void ClickItem(const std::shared_ptr<Model::TaskInfo>& task);
    const std::shared_ptr<Model::TaskInfo>& Task() const { return _taskInfo; }

protected:
    void Awake() override;

private:
    void Bind();
    void ShowState();
    std::string CountText() const;

    Engine::Ref<Engine::UISprite> icon, iconBorder, iconBg, statusSprite, spriteArrow, spriteActivate;
    Engine::Ref<Engine::UIProgressBar> progress;
    Engine::Ref<Engine::UILabel> labelName, describe, labelAchievement, labelAward, labelTime, count,
        tipsLabel, goLabel;
    Engine::Ref<Engine::SceneObject> finishTask, dummyPos, root, templateRewardValue;
    UI::UIUtil::LabelColors labelColorDic;
    std::shared_ptr<Model::TaskInfo> _taskInfo;
    bool m_bound = false;
};

}  // namespace Zel::Medal::View
