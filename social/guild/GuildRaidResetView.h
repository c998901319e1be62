#pragma once

#include <cstdint>

#include "ui/BaseView.h"

namespace Engine {
class UIToggle;
}

namespace Zel::Guild::View {

// The Leader's or a Deputy's choice of the chapter the guild fights after the reset
// ("ui/guild/guild_raid_reset_view"); the other members see the choice without touching it.
class GuildRaidResetView final : public UI::BaseView {
    ZEL_COMPONENT(GuildRaidResetView)
public:
    static constexpr const char* PATH = "ui/guild/guild_raid_reset_view";

    void ClickToggle(Engine::UIToggle* toggle);
    void ClickConfirm();

    // 1 the first option, 2 going back, 0 no choice.
    int32_t mChoice = 0;

private:
    bool _canChoose = false;

protected:
    void Awake() override;
    void InitFixedObjects() override;
};

}  // namespace Zel::Guild::View
