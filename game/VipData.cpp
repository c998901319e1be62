/*
 * Ties the columns of the VIP table to the members of a row and answers lookups by level. Plain
 * columns go straight into number members, while each battle-mode column is one text cell that
 * Bonus spreads over four attribute sets. Rows are held in a table per thread, so Clear on one
 * thread leaves the tables of the others alone.
 */
#include "game/VipData.h"

#include "game/ConfigTable.h"

namespace Zel::Game {

namespace {
ConfigTable<VipData, uint32_t>& Table() {
    static thread_local ConfigTable<VipData, uint32_t> table(VipData::PATH, VipData::KEY);
    return table;
}

// A bonus cell into four of the row's sets.
CSVElementAttribute<VipData> Bonus(const char* column, PropertyData VipData::*bv, PropertyData VipData::*av,
                                   PropertyData VipData::*bp, PropertyData VipData::*ap) {
    // The lambda copies the four member pointers, since it is kept in the static bindings and runs
    // long after this call has returned. The closing "0" is a text the parser reads as no bonus,
    // which leaves all four sets at zero.
    return CSVElementAttribute<VipData>(
        column,
        [=](VipData& row, std::string_view cell) {
            // The order must follow the cell's own: base value, added value, base percent, added
            // percent. All four arguments have the same type, so a swap would compile and silently
            // misplace numbers. For an attribute T, the item T:100:10:0:0 puts 100 in the first
            // set and 10 in the second.
            PropertyData::PaseBasePvAddPvBasePpAddPpFromString(cell, row.*bv, row.*av, row.*bp, row.*ap);
        },
        "0");
}
}  // namespace

const CSVBindings<VipData>& VipData::Bindings() {
    using R = VipData;
    // Built once, on first use, and shared by all threads. Column texts often differ from the
    // member names, as with EpicMapMax filling epicMapTimes or PatrolEvent filling
    // territorySurrectTimes, so renaming a member must not touch its text. VipLv is the key column
    // and is bound without a third argument.
    static const CSVBindings<R> bindings = {
        {"VipLv", &R::vipLv},
        {"BuyDiamondVal", &R::buyVal, "0"},
        {"EliteMapMax", &R::eliteMapMax, "0"},
        {"EpicMapMax", &R::epicMapTimes, "0"},
        {"GodHeroMapTimes", &R::godChallengeMapTimes, "0"},
        {"GodHeroBuyTimes", &R::godChallengeBuyTimes, "0"},
        {"LegendMapMax", &R::legendMapTimes, "0"},
        {"ResetNormalMapMax", &R::resetNormalMapMax, "0"},
        {"ResetEliteMapMax", &R::resetEliteMapMax, "0"},
        {"ResetEpicMapMax", &R::resetEpicMapMax, "0"},
        {"ResetLegendMapMax", &R::resetLegendMapMax, "0"},
        {"GuildBattle", &R::guildBattleAddTimes, "0"},
        {"WarTimes", &R::guildWarTimes, "0"},
        {"PvpResetJoinMax", &R::pvpResetJoinMax, "0"},
        {"ArenaBuyLimit", &R::arenaBuyLimit, "0"},
        {"ArenaRefreshBuyLimit", &R::arenaRefreshBuyLimit, "0"},
        {"CrusadeCountMax", &R::crusadeCountMax, "0"},
        {"XunlongMovePoint", &R::xunlongMovePoint, "0"},
        {"XunlongAtkPoint", &R::xunlongAtkPoint, "0"},
        {"damijing", &R::unchartedBattleTimes, "0"},
        {"damijinghardre", &R::unchartedEliteTimes, "0"},
        {"GhostAttack", &R::ghostAttack, "0"},
        {"PatrolEvent", &R::territorySurrectTimes, "0"},
        {"Helpwatertimes", &R::helpwatertimes, "0"},
        {"Behelpedwatertimes", &R::behelpedwatertimes, "0"},
        {"AutoFarmtimes", &R::autoFarmtimes, "0"},
        {"Serverwarbattle", &R::serverJifenFreeTimes, "0"},
        {"Serverwarrefresh", &R::serverJifenRefreshOpponentTimes, "0"},
        {"yuanmenbuytimes", &R::serverTeamWarCanBuyTimes, "0"},
        {"HeroRefresh", &R::heroRefresh, "0"},
        {"BossRefresh", &R::bossRefresh, "0"},
        {"PVPRefresh", &R::PVPRefresh, "0"},
        {"GuildShopRefresh", &R::guildShopRefresh, "0"},
        {"BattleRefresh", &R::battleRefresh, "0"},
        {"CrossServerWarShopTimes", &R::crossServerWarShopTimes, "0"},
        {"SpanServerTimes", &R::spanServerTimes, "0"},
        {"SearchDragonTimes", &R::searchDragonTimes, "0"},
        {"UnchartedShopRefreshTimes", &R::unchartedShopRefreshTimes, "0"},
        {"WakeRefreshTime", &R::wakeRefreshTime, "0"},
        {"TreasureTimes", &R::treasureTimes, "1"},
        Bonus("ArenaBattle", &R::arenaBattleBaseValue, &R::arenaBattleAddValue, &R::arenaBattleBasePercent,
              &R::arenaBattleAddPercent),
        Bonus("BloodyBattle", &R::bloodyBattleBaseValue, &R::bloodyBattleAddValue,
              &R::bloodyBattleBasePercent, &R::bloodyBattleAddPercent),
        Bonus("WorldBossBattle", &R::worldBossBattleBaseValue, &R::worldBossBattleAddValue,
              &R::worldBossBattleBasePercent, &R::worldBossBattleAddPercent),
        Bonus("GuildWar", &R::guildWarBaseValue, &R::guildWarAddValue, &R::guildWarBasePercent,
              &R::guildWarAddPercent),
    };
    return bindings;
}

std::shared_ptr<const VipData> VipData::GetVipData(uint32_t vipLevel) {
    return Table().Get(vipLevel);
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const VipData>>& VipData::GetVipDataDic() {
    return Table().All();
}

uint32_t VipData::GetVipMaxLV() {
    const size_t rows = Table().All().size();
    // Levels are taken to run from 0 without gaps, so 16 rows give 15; a gap would make the result
    // smaller than the last level. The zero test keeps the unsigned subtraction from wrapping
    // round to a huge number.
    return rows == 0 ? 0 : static_cast<uint32_t>(rows - 1);
}

void VipData::Clear() {
    Table().Clear();
}

}  // namespace Zel::Game
