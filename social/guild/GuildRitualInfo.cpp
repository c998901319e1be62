#include "social/guild/GuildRitualInfo.h"

#include "protocol/proto/guild.pb.h"

namespace Zel::Guild::Model {

GuildRitualInfo::GuildRitualInfo(const Protocol::ClientGuildRitual& data) {
    myRitualDays = data.days();
    hasReceivedSevenDayReward = data.rewardgot() == 1;
    ritualIndex = data.ritual();
    // One bit per chest, chest 1 in the lowest bit.
    for (size_t i = 0; i < CHEST_COUNT; ++i) hasReceivedProgressReward[i] = (data.ratereward() >> i) & 1u;
}

}  // namespace Zel::Guild::Model
