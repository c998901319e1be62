#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Zel::Protocol {
class ClientGuildRitual;
}

namespace Zel::Guild::Model {

// The member's ritual of the day, replaced whole by every ritual notice.
class GuildRitualInfo {
public:
    static constexpr size_t CHEST_COUNT = 4;

    GuildRitualInfo() = default;
    explicit GuildRitualInfo(const Protocol::ClientGuildRitual& data);

    // False for an index past the four chests.
    bool HasReceivedChest(size_t index) const {
        return index < hasReceivedProgressReward.size() && hasReceivedProgressReward[index];
    }

    uint32_t myRitualDays = 0;
    bool hasReceivedSevenDayReward = false;
    // The option held today (1 to 3); 0 before the day's ritual.
    uint32_t ritualIndex = 0;
    std::array<bool, CHEST_COUNT> hasReceivedProgressReward{};
};

}  // namespace Zel::Guild::Model
