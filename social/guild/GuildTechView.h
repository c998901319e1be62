#pragma once

#include <cstdint>

#include "game/EBaseResType.h"
#include "ui/BaseView.h"

namespace Zel::Guild::View {

// The guild's technology: guild level and experience, the technology's experience bonus and level reward,
// the member's guild coins and the skill list ("ui/guild/guild_tech_view").
class GuildTechView final : public UI::BaseView {
    ZEL_COMPONENT(GuildTechView)
public:
    static constexpr const char* PATH = "ui/guild/guild_tech_view";

    void RefreshTechLvExp();
    void RefreshMyGuildCoin();
    void SetBaseResHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void InitSkills();
    void RefreshUnlockedSkill(uint32_t skillId);
    void RefreshSkillLevel(uint32_t skillId);
    void ReceivedTechReward();
    void ClickGetTechReward();
    void ClickOpenRule();

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void LeftGuildProcess();
    void CloneSkillIcon(uint8_t skillId, int32_t level);
    bool _resHooked = false;
};

}  // namespace Zel::Guild::View
