#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Guild::Model {
class GuildRaidInfo;
}

namespace Zel::Guild::View {

// One stage tab of the chest screen: the stage's name, its boss or the player's reward from it, and the
// hit points left or whether the player may still take a chest.
class GuildRaidClearRewardStageTemplate final : public Engine::Component {
    ZEL_COMPONENT(GuildRaidClearRewardStageTemplate)
public:
    void SetInfo(int32_t stageIndex, const std::shared_ptr<Model::GuildRaidInfo>& info);

private:
    // The player's reward from the stage, made the first time it is needed.
    Engine::Ref<UI::GameResBigView> rewardView;
};

}  // namespace Zel::Guild::View
