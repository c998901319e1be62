#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"

namespace Zel::MapNew::Model {
class MapData;
}
namespace Zel::Guild::Model {
class GuildRaidInfo;
}

namespace Zel::Guild::View {

// One stage on the chapter screen: its country, name, boss, hit-point bar and finisher.
class GuildRaidStageTemplate final : public Engine::Component {
    ZEL_COMPONENT(GuildRaidStageTemplate)
public:
    void SetInfo(int32_t stageIndex, const std::shared_ptr<Model::GuildRaidInfo>& info);
    int32_t Index() const { return mIndex; }
    // The half-body material of a stage map's boss, for the player's language; empty when the rows name
    // none.
    static std::string BossBodyMaterial(const MapNew::Model::MapData* map);

    int32_t mIndex = 0;
    std::shared_ptr<const MapNew::Model::MapData> mData;
};

}  // namespace Zel::Guild::View
