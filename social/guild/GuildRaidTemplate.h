#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"

namespace Zel::Guild::Model {
class GuildRaidInfo;
}

namespace Zel::Guild::View {

// One chapter card of the raid list: name, picture, the current target's marks and progress, or the seal and
// requirement of a chapter that cannot be fought.
class GuildRaidTemplate final : public Engine::Component {
    ZEL_COMPONENT(GuildRaidTemplate)
public:
    static constexpr float UNLOCK_SECONDS = 0.6f;

    void SetInfo(int32_t index, bool showUnlock);
    void Refresh();
    void ResetUnlockMark();
    const std::shared_ptr<Model::GuildRaidInfo>& Info() const { return mInfo; }

    std::shared_ptr<Model::GuildRaidInfo> mInfo;

protected:
    void Awake() override;
};

}  // namespace Zel::Guild::View
