#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIToggle;
}  // namespace Engine

namespace Zel::Activity::View {

// One tier tab of the daily recharge window: the sum to reach and its red dot ("goReminder").
class ActivityEveryDayRechargeRewardTabTemplate final : public Engine::Component {
    ZEL_COMPONENT(ActivityEveryDayRechargeRewardTabTemplate)

public:
    static constexpr uint32_t WordNeed = 139500002;

    Engine::Ref<Engine::UILabel> lbName, lbDesc;
    Engine::Ref<Engine::SceneObject> goReminder;
    Engine::Ref<Engine::UIToggle> toggle;
    uint32_t needRechargeNum = 0;
    uint32_t tabIndex = 0;

    void SetData(uint32_t index, uint32_t needRechargeNum, const std::string& desc, uint32_t chosenIndex);
    void RefreshReminder(bool show);

protected:
    void Awake() override;
};

}  // namespace Zel::Activity::View
