#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/ERefershType.h"
#include "ui/BaseView.h"

namespace Zel::Guild::Model {
class GuildRaidInfo;
}

namespace Zel::Guild::View {

// One raid chapter ("ui/guild/guild_raid_detail_view"): its four stages, the progress, the chest button and
// the countdowns to midnight and to the next regained attack.
class GuildRaidDetailView final : public UI::BaseView {
    ZEL_COMPONENT(GuildRaidDetailView)
public:
    static constexpr const char* PATH = "ui/guild/guild_raid_detail_view";
    static constexpr size_t STAGE_ANCHORS = 4;

    void SetInfo(const std::shared_ptr<Model::GuildRaidInfo>& info);
    void ClickStage(int32_t stageIndex);
    void ClickStageClearReward();
    void StartRecoveryCountdown();
    // One second of both countdowns.
    void UpdateCountdown();
    // The chapter the end-of-day line names.
    std::shared_ptr<Model::GuildRaidInfo> CountdownChapter() const;

    std::shared_ptr<Model::GuildRaidInfo> mInfo;
    std::shared_ptr<Model::GuildRaidInfo> prevInfo;
    uint32_t mNextRecoverTimer = 0;
    int64_t mRemainSecondsToEndOfDay = 0;
    std::string hintStringTemplate;

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void OnRefreshMapInfo();
    void OnRaidClearReminder(int32_t chapterId);
    void OnRefreshCount(Game::ERefershType type, uint32_t value);
    void RefreshChestReminder();
};

}  // namespace Zel::Guild::View
