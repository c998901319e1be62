#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "modes/worldboss/WorldBossData.h"

namespace Zel::Protocol {
class RebelArmyBoss;
}

namespace Zel::WorldBoss::Model {

// One boss as the client knows it, built anew from every server record (never updated in place).
class WorldBossInfo {
public:
    WorldBossInfo() = default;
    explicit WorldBossInfo(const Protocol::RebelArmyBoss& boss);

    // The 64-bit value when the server sent one, else the 32-bit one.
    static uint64_t MaxHealthOf(const Protocol::RebelArmyBoss& boss);
    static uint64_t CurHealthOf(const Protocol::RebelArmyBoss& boss);

    // Server second at which the boss escapes.
    int64_t EscapeTime() const;
    // Seconds left before it escapes at that server second; 0 or less once it has.
    int64_t TimeLeft(int64_t serverSeconds) const;

    std::shared_ptr<const WorldBossData> worldBossData;  // null when the table lacks the boss's index
    uint32_t index = 0;
    uint64_t ownerUserId = 0;
    uint32_t level = 0;
    std::string discovererName;
    uint64_t maxHealth = 0;
    uint64_t curHealth = 0;
    uint32_t createTime = 0;
    uint32_t share = 0;
};

}  // namespace Zel::WorldBoss::Model
