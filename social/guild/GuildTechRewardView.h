#pragma once

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace Engine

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
    // The rewards are drawn as the delegates are registered, before the fixed texts: parts are found on
    // first use.
    void Bind();
    void LeftGuildProcess();
    bool m_bound = false;
    Engine::Ref<Engine::UILabel> promptLabel, lbConfirmBtn, lbNoRewardHint;
    Engine::Ref<Engine::UIGrid> gridItems;
};

}  // namespace Zel::Guild::View
