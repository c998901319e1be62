#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UITable;
}  // namespace Engine

namespace Zel::Activity::View {

// The recruit-the-wealth history window: one line per payout under "tableReward", cloned from the hidden
// line "labelItem". The close button binds ClickCloseHandler.
class ActivityRecruitRewardView final : public Engine::Component {
    ZEL_COMPONENT(ActivityRecruitRewardView)

public:
    static constexpr const char* m_strPrefabPath = "ui/activity/recruit_reward_view";

    Engine::Ref<Engine::UILabel> labelTitle;
    Engine::Ref<Engine::UITable> tableReward;
    Engine::Ref<Engine::UILabel> labelItem;

    void SetData(uint32_t titleWord, const std::vector<std::string>& lines);
    void ClickCloseHandler();
    std::vector<std::string> Lines() const;

protected:
    void Awake() override;
};

}  // namespace Zel::Activity::View
