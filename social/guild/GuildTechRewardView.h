#pragma once

#include "ui/BaseView.h"

namespace Zel::Guild::View {

// The rewards of the guild's technology level, shown once taken or when the level has none
// ("ui/guild/guild_tech_reward_view").
class GuildTechRewardView final : public UI::BaseView {
    ZEL_COMPONENT(GuildTechRewardView)
public:
    static constexpr const char* PATH = "ui/guild/guild_tech_reward_view";
    void RefreshRewards();

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void LeftGuildProcess();
};

}  // namespace Zel::Guild::View
