#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Zel::Guild::View {

// One first-clear card: the chapter's condition, its reward and the take button.
class GuildRaidClearRewardTemplate final : public Engine::Component {
    ZEL_COMPONENT(GuildRaidClearRewardTemplate)
public:
    void SetData(int32_t chapterId);
    void RefreshStat();
    int32_t RaidId() const { return mRaidId; }
    bool ReceivedReward() const { return mReceived; }

    int32_t mRaidId = 0;
    bool mReceived = false;
};

}  // namespace Zel::Guild::View
