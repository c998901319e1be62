#pragma once

#include <cstdint>

#include "ui/BaseView.h"

namespace Zel::Guild::View {

class GuildRaidClearRewardTemplate;

// One card per chapter with its first-clear reward and a take button
// ("ui/guild/guild_raid_first_clear_reward_view"); the cards still to take come first.
class GuildRaidFirstClearRewardView final : public UI::BaseView {
    ZEL_COMPONENT(GuildRaidFirstClearRewardView)
public:
    static constexpr const char* PATH = "ui/guild/guild_raid_first_clear_reward_view";

    void ClickReceive(int32_t chapterId);
    // Cards not taken first, each group by chapter id.
    static bool CustomSort(const GuildRaidClearRewardTemplate& a, const GuildRaidClearRewardTemplate& b);
    void SortCards();

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void OnReceived(int32_t chapterId);
};

}  // namespace Zel::Guild::View
