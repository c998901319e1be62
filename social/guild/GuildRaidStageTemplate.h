#pragma once

#include <cstdint>
#include <memory>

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

    int32_t mIndex = 0;
    std::shared_ptr<const MapNew::Model::MapData> mData;
};

}  // namespace Zel::Guild::View
