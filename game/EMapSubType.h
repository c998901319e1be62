/*
 * Tells stages and battles apart by number, so that code can choose a purchase counter or a
 * loading view. Numbers 10, 25 to 94, 96 and 97 have no name.
 */
#pragma once

#include <cstdint>

namespace Zel::Game {

// The kind of a stage and of a battle.
enum class EMapSubType : uint32_t {
    Null = 0,
    Normal = 1,
    Hard = 2,
    Activity = 3,
    Team = 4,
    Arena = 5,
    Expedition = 6,
    WorldBoss = 7,
    Guild = 8,
    Treasure = 9,
    Guild_War = 11,
    PK = 12,
    Epic = 13,
    GodChallenge = 14,
    ServerJiFenWar = 15,
    ServerZhengbaWar = 16,
    SearchDragonPlayer = 17,
    SearchDragonBoss = 18,
    Legend = 19,
    Territory = 20,
    UnchartedElite = 21,
    Ghost = 22,
    Elite_Boss = 23,
    Epic_Boss = 24,
    CenterCity = 95,
    Uncharted = 98,
    ServerTeamWar = 99,
};

}  // namespace Zel::Game
