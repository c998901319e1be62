/*
 * Gives the base resources fixed numbers from 101 up, so that a number from a server message can
 * be cast straight to the enum. The numbering has gaps (107, 114, 128 to 130, 138, 149 and 154),
 * so a number inside the range need not have a name.
 */
#pragma once

#include <cstdint>

namespace Zel::Game {

// The player's base resources and counters; the numbers are the ones the server's resource fields carry.
enum class EBaseResType : uint32_t {
    Exp = 101,
    TiLi = 102,  // stamina
    Gold = 103,
    Diamond = 104,
    CoinJingJi = 105,
    CoinYuanZheng = 106,
    Level = 108,
    VipExp = 109,
    VipLevel = 110,
    TiLiMax = 111,
    AvatarId = 112,
    SkillPoint = 113,
    JingLi = 115,  // energy
    SkillPointMax = 116,
    PlayerGender = 117,
    JingLiMax = 118,
    HeroExp = 119,
    HeroSoul = 120,
    Recharge = 121,
    BattleValue = 122,
    Exploits = 123,
    PunitiveFreeTime = 124,
    PunitiveFreeTimeMax = 125,
    DailyDiamondsConsume = 126,
    CoinGuild = 127,
    RaidTeamCount = 131,
    TaskScore = 132,
    GuildExp = 133,
    GuildTechnologyExp = 134,
    Crystal = 135,
    ServerHonor = 136,
    ServerScore = 137,
    ServerTeamScore = 139,
    ServerTeamHonor = 140,
    Courage = 141,
    SearchDragonMovePoint = 142,
    SearchDragonFightPoint = 143,
    Uncharted_Coin = 144,
    ArenaScore = 145,
    Regression_Point_Coin = 146,
    TerritoryPatrolTotalMinutes = 147,
    GodSoul = 148,
    Medal = 150,
    GhostCoin = 151,
    Adventures = 152,
    Diagram = 153,
    Food = 155,
    Advertisement = 156,
    // Sits one above the last named resource, 156; a resource added at the end has to move it up.
    Max = 157,
};

}  // namespace Zel::Game
