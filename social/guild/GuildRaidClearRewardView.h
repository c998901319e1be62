#pragma once

#include <cstdint>
#include <memory>

#include "ui/BaseView.h"

namespace Zel::Guild::Model {
class GuildRaidInfo;
}

namespace Zel::Guild::View {

// The chests of one chapter ("ui/guild/guild_raid_clear_reward_view"): four stage tabs and the chests of the
// selected stage, each with its opener and content; a closed chest can be opened.
class GuildRaidClearRewardView final : public UI::BaseView {
    ZEL_COMPONENT(GuildRaidClearRewardView)
public:
    static constexpr const char* PATH = "ui/guild/guild_raid_clear_reward_view";
    static constexpr int32_t STAGE_TABS = 4;

    void SetRaidId(int32_t chapterId);
    void ClickTab(int32_t stageIndex);
    // The four stage tabs of the layout.
    void ClickTab1() { ClickTab(0); }
    void ClickTab2() { ClickTab(1); }
    void ClickTab3() { ClickTab(2); }
    void ClickTab4() { ClickTab(3); }
    void ClickChest(int32_t chestIndex);
    void ClickPreview();
    void Redraw();

    int32_t mRaidId = 0;
    int32_t mStageIndex = 0;
    std::shared_ptr<Model::GuildRaidInfo> mInfo;

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void OnLeave();
    void OnRewards(int32_t chapterId);
    void OnReceived() {}
};

}  // namespace Zel::Guild::View
