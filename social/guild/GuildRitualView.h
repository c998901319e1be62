#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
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
    // The chests show their state from the progress refreshes; this one changes nothing.
    void RefreshRitualRewardsStatus() {}
    // option: the offering's position, 0 to 2.
    void ClickRitual(size_t option);
    // chest: the chest's position on the bar.
    void ClickChest(size_t chest);
    void ClickGetSevenDayReward();
    void LeftGuildProcess();
    void RealClose() override;

    const std::vector<Engine::Ref<GuildRitualChestTemplate>>& Chests() const { return _lstChests; }

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    std::vector<Engine::Ref<GuildRitualChestTemplate>> _lstChests;
    // Found once: the mark and the done text move onto the held offering, so a path would lose them.
    Engine::Ref<Engine::UILabel> titleLabel;
    Engine::Ref<Engine::UIProgressBar> guildProgress;
    Engine::Ref<Engine::UILabel> guildProgressLabel;
    Engine::Ref<Engine::SceneObject> chestTemplate;
    std::array<Engine::Ref<Engine::UILabel>, OPTIONS> optionsLabel;
    std::array<Engine::Ref<Engine::SceneObject>, OPTIONS> costNode;
    std::array<Engine::Ref<Engine::SceneObject>, OPTIONS> ritualOptions;
    Engine::Ref<Engine::SceneObject> hasRitualMark;
    Engine::Ref<Engine::UILabel> alreadyRitualedLabel;
    Engine::Ref<Engine::UILabel> sevenDayRewardWordLabel;
    Engine::Ref<Engine::UILabel> sevenDayProgressLabel;
    Engine::Ref<Engine::UIButton> getSevenDayReward;
    Engine::Ref<Engine::UILabel> lbGotSevenDayRewardHint;
    Engine::Ref<Engine::UILabel> lbReceiveBtn;
    // Three fixed captions: every label below each.
    Engine::Ref<Engine::SceneObject> nameLabelTA, nameLabelTB, nameLabelTC;
};

}  // namespace Zel::Guild::View
