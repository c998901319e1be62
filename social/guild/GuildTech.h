#pragma once

#include <cstdint>
#include <vector>

#include "framework/hub/RouteTable.h"
#include "social/guild/GuildFeature.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_CharInfo;
}

namespace Zel::Guild::Controller {

// The guild technology and the member's guild skills: the technology notice, the skill unlock and level-up
// replies, the technology prize, the member's skill levels from the login data and the technology screen's
// opening. The guild controller creates it with its other feature handlers.
class GuildTech final : public GuildFeature {
public:
    static constexpr const char* TECH_VIEW = "ui/guild/guild_tech_view";
    static constexpr const char* TECH_REWARD_VIEW = "ui/guild/guild_tech_reward_view";
    static constexpr const char* UNLOCK_SKILL_VIEW = "ui/guild/guild_unlock_skill_confirm_view";
    static constexpr const char* LVUP_SKILL_VIEW = "ui/guild/guild_lvup_skill_confirm_view";

    // The technology handler of the running guild controller; null without one.
    static GuildTech* Current();

    void RegisterProtocol() override;
    void RemoveProtocol() override;
    bool OnGuildPrize(const Protocol::LOBBY2CLIENTGetPrizeRet& msg) override;

    bool LOBBY2CLIENT_GUILDTECHNOLOGY_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_UNLOCKGUILDSKILL_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_UPGUILDSKILL_RET_Handler(Observers::INotification* n);
    void LOBBY2CLIENT_GET_TECH_PRIZE_RET_Handler(const Protocol::LOBBY2CLIENTGetPrizeRet& msg);

    // Stores the technology level and experience; false (nothing raised) when they are the stored ones or
    // the member has no guild.
    bool UpdateGuildTechLvExp(uint32_t techLevel, uint32_t techExp,
                              const std::vector<uint32_t>& unlockedSkill);

    void TryUnlockSkill(uint32_t skillId);
    void SendUnlockSkillRequest(uint32_t skillId);
    void SendLevelUpSkillRequest(uint32_t skillId);
    void SendGetTechRewardsRequest();
    void GetTechRewardSuccess();
    void OpenGuildTech();
    // A player-experience reward as its base and the technology's share.
    static void SplitExp(uint32_t totalExp, uint32_t& baseExp, uint32_t& addExp);
    // The prize record of the technology reward says it is taken.
    static bool TechRewardClaimed();

private:
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg);

    using Route = Observers::Route<GuildTech>;
    static const std::vector<Route>& Routes();
    Observers::RouteTable _routes;
    bool _hooked = false;
};

void RegisterGuildTechViews();

}  // namespace Zel::Guild::Controller
