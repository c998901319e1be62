#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>

#include "game/CSVElementAttribute.h"
#include "game/PropertyData.h"

namespace Zel::Game {

// A row of "config/vip": what a VIP level grants.
class VipData {
public:
    static constexpr const char* PATH = "config/vip";
    static constexpr const char* KEY = "VipLv";

    static std::shared_ptr<const VipData> GetVipData(uint32_t vipLevel);
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const VipData>>& GetVipDataDic();
    // The highest VIP level: the row count minus 1 (0 for an empty table).
    static uint32_t GetVipMaxLV();
    static void Clear();
    static const CSVBindings<VipData>& Bindings();

    uint32_t vipLv = 0;                            // VipLv
    uint32_t buyVal = 0;                           // BuyDiamondVal: VIP exp needed for the level
    uint32_t eliteMapMax = 0;                      // EliteMapMax
    uint32_t epicMapTimes = 0;                     // EpicMapMax
    uint32_t godChallengeMapTimes = 0;             // GodHeroMapTimes
    uint32_t godChallengeBuyTimes = 0;             // GodHeroBuyTimes
    uint32_t legendMapTimes = 0;                   // LegendMapMax
    uint32_t resetNormalMapMax = 0;                // ResetNormalMapMax
    uint32_t resetEliteMapMax = 0;                 // ResetEliteMapMax
    uint32_t resetEpicMapMax = 0;                  // ResetEpicMapMax
    uint32_t resetLegendMapMax = 0;                // ResetLegendMapMax
    uint32_t guildBattleAddTimes = 0;              // GuildBattle
    uint32_t guildWarTimes = 0;                    // WarTimes
    uint32_t pvpResetJoinMax = 0;                  // PvpResetJoinMax
    uint32_t arenaBuyLimit = 0;                    // ArenaBuyLimit
    uint32_t arenaRefreshBuyLimit = 0;             // ArenaRefreshBuyLimit
    uint32_t crusadeCountMax = 0;                  // CrusadeCountMax
    uint32_t xunlongMovePoint = 0;                 // XunlongMovePoint
    uint32_t xunlongAtkPoint = 0;                  // XunlongAtkPoint
    uint32_t unchartedBattleTimes = 0;             // damijing
    uint32_t unchartedEliteTimes = 0;              // damijinghardre
    int32_t ghostAttack = 0;                       // GhostAttack
    uint32_t territorySurrectTimes = 0;            // PatrolEvent
    uint32_t helpwatertimes = 0;                   // Helpwatertimes
    uint32_t behelpedwatertimes = 0;               // Behelpedwatertimes
    uint32_t autoFarmtimes = 0;                    // AutoFarmtimes
    uint32_t serverJifenFreeTimes = 0;             // Serverwarbattle
    uint32_t serverJifenRefreshOpponentTimes = 0;  // Serverwarrefresh
    uint32_t serverTeamWarCanBuyTimes = 0;         // yuanmenbuytimes
    uint32_t heroRefresh = 0;                      // HeroRefresh
    uint32_t bossRefresh = 0;                      // BossRefresh
    uint32_t PVPRefresh = 0;                       // PVPRefresh
    uint32_t guildShopRefresh = 0;                 // GuildShopRefresh
    uint32_t battleRefresh = 0;                    // BattleRefresh
    uint32_t crossServerWarShopTimes = 0;          // CrossServerWarShopTimes
    uint32_t spanServerTimes = 0;                  // SpanServerTimes
    uint32_t searchDragonTimes = 0;                // SearchDragonTimes
    uint32_t unchartedShopRefreshTimes = 0;        // UnchartedShopRefreshTimes
    uint32_t wakeRefreshTime = 0;                  // WakeRefreshTime
    uint32_t treasureTimes = 1;                    // TreasureTimes: boxes a won rob opens
    // The battle-mode bonuses, from attribute bonus cells (ArenaBattle, BloodyBattle, WorldBossBattle,
    // GuildWar).
    PropertyData arenaBattleBaseValue, arenaBattleAddValue, arenaBattleBasePercent, arenaBattleAddPercent;
    PropertyData bloodyBattleBaseValue, bloodyBattleAddValue, bloodyBattleBasePercent, bloodyBattleAddPercent;
    PropertyData worldBossBattleBaseValue, worldBossBattleAddValue, worldBossBattleBasePercent,
        worldBossBattleAddPercent;
    PropertyData guildWarBaseValue, guildWarAddValue, guildWarBasePercent, guildWarAddPercent;
};

}  // namespace Zel::Game
