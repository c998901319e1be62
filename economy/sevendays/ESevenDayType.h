#pragma once

#include <cstdint>

namespace Zel::Game {

// The goal kinds of a seven-day row (its "sevendaysAwardType"). The kinds named here word their goal or
// show their progress in their own way; every other value, None and SaleSell among them, is a plain progress
// goal.
enum class ESevenDayType : uint32_t {
    None = 0,
    NormalMap = 1,
    Equip = 19,
    EquipQuality = 20,
    ArenaRank = 21,
    HeroMap = 31,
    NormalAllStar = 34,
    HeroAllStar = 35,
    SaleSell = 62,
    Treasure = 66,
    TreasureQuality = 67,
    TreasureRefineLevel = 70,
    ChooseHero = 98,
    EquipStrengthen = 99,
    TreasureStrengthen = 100,
    TreasureRefineLevelAndNum = 102,
    EquipQualityNum = 105,
    TreasureQualityNum = 106,
    TreasureNum = 108,
    TreasureCombin = 109,
    ShopNumberPurchased = 135,
    FmXHeroYStar = 148,
    HasFashionEquip = 149,
    XShopCostYMoney = 150,
    SecretHoleRankX = 151,
    XChapterYCount = 152,
    ResetSecretHole = 153,
    RechargeChoose = 201,
    BuyChoose = 202,
    Buy = 203,
};

}  // namespace Zel::Game
