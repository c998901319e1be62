#pragma once

#include <cstdint>
#include <memory>

#include "ui/BaseView.h"

namespace Zel::MapNew::Model {
class MapData;
}
namespace Zel::Guild::Model {
class GuildRaidInfo;
}

namespace Zel::Guild::View {

// One raid stage ("ui/guild/guild_raid_stage_view"): its rewards, favoured country, hit points left and the
// remaining attacks, with the fight and formation buttons.
class GuildRaidStageView final : public UI::BaseView {
    ZEL_COMPONENT(GuildRaidStageView)
public:
    static constexpr const char* PATH = "ui/guild/guild_raid_stage_view";

    void SetInfo(int32_t stageIndex, const std::shared_ptr<Model::GuildRaidInfo>& info);
    void ClickFight();
    void ClickSetFormation();
    void RefreshRemainTimes();

    std::shared_ptr<const MapNew::Model::MapData> mData;
    int32_t mChapterId = 0;

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
};

}  // namespace Zel::Guild::View
