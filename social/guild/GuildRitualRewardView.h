#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UIButton;
class UIGrid;
class UILabel;
}  // namespace Engine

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

    Engine::Ref<Engine::UILabel> lbPrompt, lbReceive;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIButton> btnReceive;

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void Bind();
    void OnLeave();
    bool m_bound = false;
    uint32_t _index = 0;
};

}  // namespace Zel::Guild::View
