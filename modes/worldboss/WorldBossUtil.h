#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"

namespace Zel::WorldBoss {

namespace Model {
class WorldBossData;
class WorldBossInfo;
}  // namespace Model

// The world boss's rules: names and their colours, the two daily windows and the full-force cost.
class WorldBossUtil {
public:
    static constexpr uint32_t WordPrefixNormal = 100100551, WordPrefixHard = 100100552,
                              WordPrefixUnparalleled = 100100553, WordNameWithLevel = 14100104;

    static constexpr Engine::Color normalBossNameColor = Engine::Color::FromBytes(0, 233, 253, 255);
    static constexpr Engine::Color hardBossNameColor = Engine::Color::FromBytes(255, 0, 255, 255);
    static constexpr Engine::Color UnparalleledBossNameColor = Engine::Color::FromBytes(255, 228, 0, 255);
    static constexpr Engine::Color festivityActiveColor{0.74f, 0.26f, 0.15f, 1};
    static constexpr Engine::Color festivityInactiveColor{0.26f, 0.2f, 0.19f, 1};

    static std::string GetWorldBossFullName(const Model::WorldBossData& row);
    static std::string GetWorldBossFullNameWithLevel(const Model::WorldBossInfo& boss);
    static Engine::Color GetBossNameColor(uint32_t bossType);
    // Whether the server's time of day lies in the window, both ends included.
    static bool InWindow(uint32_t start, uint32_t end, int64_t secondOfDay);
    // The server's current second of the day.
    static int64_t ServerSecondOfDay();
    static bool IsFullForceAttackCostHalfActive();
    static bool IsDoubleExploitActive();
    // The full-force attack's token count, halved during the half-cost window.
    static uint32_t GetFullForceAttackCost();
    static uint32_t GetNormalAttackCost();
    static Engine::Color GetFestivityDescriptionColor(bool active);

private:
    static std::string Prefix(uint32_t bossType);
};

}  // namespace Zel::WorldBoss
