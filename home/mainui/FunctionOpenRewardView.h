#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIButton;
class UILabel;
class UISprite;
class UITable;
}  // namespace Engine

namespace Zel::MainUI {

// The pop-up of the function-open rewards: one function at a time (icon, name, description, level, rewards)
// with a claim button once the player's level reaches it; after each claim the next, and it closes when none
// is left.
class FunctionOpenRewardView final : public Engine::Component {
    ZEL_COMPONENT(FunctionOpenRewardView)

public:
    static constexpr const char* PrefabPath = "ui/mainui/function_open_reward_view";

    // The layout's parts, bound when the view wakes.
    Engine::Ref<Engine::UILabel> lbTitle, lbName, lbDesc, lbConditionWord, lbReceiveBtn;
    Engine::Ref<Engine::UISprite> sprFunctionIcon;
    Engine::Ref<Engine::UIButton> btnGetReward;
    Engine::Ref<Engine::UITable> tblRewards;
    Engine::Ref<Engine::SceneObject> resRoot;
    uint32_t functionId = 0;

    void ShowNextRewardInfo();
    void ClickReceiveReward();
    void ClickClose();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void SetLabel(Engine::UILabel* label, const std::string& text);
    bool m_subscribed = false;
};

}  // namespace Zel::MainUI
