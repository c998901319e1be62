#pragma once

#include <cstdint>

#include "ui/BaseView.h"

namespace Zel::Guild::View {

// The rewards of one ritual chest with its claim button ("ui/guild/guild_ritual_reward_view").
class GuildRitualRewardView final : public UI::BaseView {
    ZEL_COMPONENT(GuildRitualRewardView)
public:
    static constexpr const char* PATH = "ui/guild/guild_ritual_reward_view";

    // index: the chest number, 1 to 4.
    void SetData(uint32_t index);
    void RefreshReceiveButton();
    void ClickReceive();

    uint32_t ChestIndex() const { return _index; }

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void OnLeave();
    uint32_t _index = 0;
};

}  // namespace Zel::Guild::View
