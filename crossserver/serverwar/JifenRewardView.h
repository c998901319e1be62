#pragma once

#include <memory>
#include <vector>

#include "crossserver/serverwar/ServerWarProxy.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace Engine

namespace Zel::ServerWar::View {

// One reward quest of the score stage: icon, goal, rewards, progress and the claim button once the goal is
// reached, or the claimed mark.
class JifenRewardItemView final : public Engine::Component {
    ZEL_COMPONENT(JifenRewardItemView)

public:
    const Model::TaskPtr& TaskInfo() const { return _taskInfo; }
    void TaskInfo(Model::TaskPtr taskInfo);
    void ClickItem();

    Engine::Ref<Engine::UISprite> iconSprite;
    Engine::Ref<Engine::UILabel> nameLabel, rewardLabel, progressLabel;
    // The table of the reward icons.
    Engine::Ref<Engine::SceneObject> baseResTable;
    Engine::Ref<Engine::UIProgressBar> progressBar;
    // The claim button group and the "claimed" mark group.
    Engine::Ref<Engine::SceneObject> canRewardGo, getedRewardGo;

protected:
    void Awake() override;

private:
    // A copy of the hidden template is filled before it is shown, before it woke.
    void Bind();
    bool m_bound = false;
    Model::TaskPtr _taskInfo;
};

// The score stage's reward quests "ui/server_war/jifen_reward_view": the model's list sorted in place
// (unclaimed first, then by quest id) and rebuilt on every quest update.
class JifenRewardView final : public Engine::Component {
    ZEL_COMPONENT(JifenRewardView)

public:
    static constexpr const char* PREFAB_PATH = "ui/server_war/jifen_reward_view";
    // The root that the open and close animations move.
    Engine::Ref<Engine::SceneObject> core;

    // The close animation on `core`, then RealClose, which closes the view by its path.
    void ClickClose();
    void RealClose();

    void SetData();
    void UpdateRewardStatusHandler(const Model::TaskPtr& taskInfo);
    std::vector<JifenRewardItemView*> Rows() const;
    static bool SortRule(const Model::TaskPtr& a, const Model::TaskPtr& b);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UILabel> titleLabel;
    // The template row and the grid that holds the rows.
    Engine::Ref<Engine::SceneObject> templateItem, parentGrid;
    bool m_registered = false;
};

}  // namespace Zel::ServerWar::View
