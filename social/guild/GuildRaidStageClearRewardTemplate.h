#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Zel::Guild::Model {
struct GuildRaidStageRewards;
}

namespace Zel::Guild::View {

// One chest of a stage: closed, or opened with its opener and content.
class GuildRaidStageClearRewardTemplate final : public Engine::Component {
    ZEL_COMPONENT(GuildRaidStageClearRewardTemplate)
public:
    void SetInfo(int32_t index, const Model::GuildRaidStageRewards& chest);
    bool IsOpened() const { return _isOpened; }
    int32_t Index() const { return mIndex; }

    bool _isOpened = false;
    int32_t mIndex = 0;
};

}  // namespace Zel::Guild::View
