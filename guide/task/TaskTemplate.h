#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace Engine

namespace Zel::Task::View {

// One row of the task window: description, progress, rewards, state, and the instant-finish button with its
// cost for a task that has one. It reads its task from the task model by id each time.
class TaskTemplate final : public Engine::Component {
    ZEL_COMPONENT(TaskTemplate)

public:
    static constexpr uint32_t WordReward = 10110004, WordTips = 10110006, WordClaim = 10110009,
                              WordComplete = 10120003, WordFinish = 10130030, WordLack = 10110712;
    static constexpr const char* TodayKey = "OneKeyFinishTask";
    static constexpr float REWARD_SCALE = 80, REWARD_STEP = 90, REWARD_OFFSET = 13;

    // The cost confirmation of the instant finish (cost, text, confirm taking the not-again-today flag);
    // installed by the feature that owns the dialog.
    using ConfirmCost = std::function<void(const Game::GameResData& cost, const std::string& text,
                                           std::function<void(bool)>)>;
    ZEL_HOOK static thread_local ConfirmCost confirmCost;

    void SetData(uint32_t id, Engine::SceneObject* parent);
    void RefreshData();
    void ClickOneKeyFinishBtn();
    uint32_t taskID() const { return taskId; }
    void taskID(uint32_t id) { taskId = id; }

    uint32_t taskId = 0;

protected:
    void Awake() override;

private:
    void Bind();

    Engine::Ref<Engine::UILabel> describe, awardLanguage, tipsLabel, comLabel, count, lbFinishCost, lbFinish;
    Engine::Ref<Engine::UISprite> spriteArrow, completeArrow, statusSprite, spFinishCost;
    Engine::Ref<Engine::UIProgressBar> progress;
    Engine::Ref<Engine::SceneObject> finishTask, dummyPos, root, finishObj;
    // Placed by the layout and left as it placed them.
    Engine::Ref<Engine::SceneObject> templateRewardText, templateRewardValue;
    bool m_bound = false;
};

}  // namespace Zel::Task::View
