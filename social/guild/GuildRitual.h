#pragma once

#include <cstdint>
#include <vector>

#include "framework/hub/RouteTable.h"
#include "social/guild/GuildFeature.h"

namespace Observers {
class INotification;
}

namespace Zel::Guild::Controller {

// The daily ritual's traffic with the game server: the ritual notice, the ritual, chest and seven-day
// replies, the three requests and the ritual screen's opening. The guild controller creates it with its
// other feature handlers.
class GuildRitual final : public GuildFeature {
public:
    static constexpr const char* RITUAL_VIEW = "ui/guild/guild_ritual_view";
    static constexpr const char* RITUAL_REWARD_VIEW = "ui/guild/guild_ritual_reward_view";

    // The ritual handler of the running guild controller; null without one.
    static GuildRitual* Current();

    void RegisterProtocol() override;
    void RemoveProtocol() override;
    void ClearGuildRecords() override;
    bool ShowMainReminder() const override;

    bool LOBBY2CLIENT_GUILDRITUAL_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GUILDRITUAL_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GETGUILDRITUALRATEREWARD_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GETGUILDRITUAL7DAYREWARD_RET_Handler(Observers::INotification* n);

    // index: the option's position + 1.
    void SendGuildRitualRequest(uint32_t index);
    // index: the chest number, 1 to 4.
    void SendRetriveGuildRitualRewardRequest(uint32_t index);
    void SendRetrieveRitualSevenDayRewardRequest();
    void OpenGuildRitual();

    // The option of the last ritual request until its reply.
    uint32_t RitualIndex = 0;

private:
    using Route = Observers::Route<GuildRitual>;
    static const std::vector<Route>& Routes();
    Observers::RouteTable _routes;
};

// Registers the ritual's screens and installs the ritual handler in the guild controller.
void RegisterGuildRitualViews();

}  // namespace Zel::Guild::Controller
