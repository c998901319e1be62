#pragma once

#include "engine/Component.h"

namespace Zel::Guild::View {

// The raid screens' shared bar: remaining attacks and the buttons for help, buying attacks, the reset
// choice, the first-clear rewards and the ranking.
class GuildRaidFrame final : public Engine::Component {
    ZEL_COMPONENT(GuildRaidFrame)
public:
    void ClickHelp();
    void ClickAddTimes();
    void ClickReset();
    void ClickClearReward();
    void ClickRanking();
    void RefreshRemainTimes();
    void RefreshFirstClearReminder();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::Guild::View
