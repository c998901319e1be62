#pragma once

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Zel::Guild::View {

class GuildRitualChestTemplate;

// The daily ritual: three offerings with their costs, the one held today, the guild's progress with its
// chests and the member's ritual days towards the seven-day reward ("ui/guild/guild_ritual_view").
class GuildRitualView final : public UI::BaseView {
    ZEL_COMPONENT(GuildRitualView)
public:
    static constexpr const char* PATH = "ui/guild/guild_ritual_view";
    static constexpr size_t OPTIONS = 3;

    void RefreshGuildRitualProgress();
    void RefreshMyRitualProgress();
    void DailyRefresh();
    // option: the offering's position, 0 to 2.
    void ClickRitual(size_t option);
    // chest: the chest's position on the bar.
    void ClickChest(size_t chest);
    void ClickGetSevenDayReward();

    const std::vector<Engine::Ref<GuildRitualChestTemplate>>& Chests() const { return _lstChests; }

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void OnLeave();
    std::vector<Engine::Ref<GuildRitualChestTemplate>> _lstChests;
    // The mark and the done text move onto the held offering, so they are kept, not looked up by path.
    Engine::Ref<Engine::SceneObject> _hasRitualMark;
    Engine::Ref<Engine::SceneObject> _alreadyRitualedLabel;
};

}  // namespace Zel::Guild::View
