#pragma once

#include <cstdint>

namespace Zel::Game {

// Activity kinds, as ClientActivity.actype holds them. There is no member 49.
enum class EActivityType : uint32_t {
    Null = 0, Pay = 1, SignNormal = 2, EatChiken = 3, Share = 4, GiftCode = 5, Challange = 6, FirstPay = 7,
    SignSuper = 8, Fund = 9, Sale = 10, SaleChoose = 11, Exchange = 12, Recommand = 13, RecommandGift = 14,
    MonthlyCard = 15, PasswordInput = 16, PayGift = 17, ConsumeGift = 18, SignShare = 19, Treasure = 20,
    Single_Exchange = 21, Double = 22, ArenaBonus = 23, VipEverDayLevel = 24, VipEverDayBuy = 25,
    SingleRecharge = 26, TargetTimes = 27, TrunTable = 28, TrunTableRankList = 29, Classification = 30,
    RechargeChoose = 31, RechargeChooseDouble = 32, TotalLoginDays = 33, GoldConsumeRanking = 34,
    DiamondConsumeRanking = 35, CycleRecharge = 36, GuildGift = 37, Discount = 38, Lottery = 39,
    DiamondConsumeRanking_OpenServer = 40, DividedFund = 41, LoginFund = 42, GodofWealth = 43,
    RecruitTheWealth = 44, LoginChooseOne = 45, Power = 46, Level = 47, Careers = 48,
    EveryDayRechargeReward = 50, NewFirstRechargeReward = 51, NewSecondRechargeReward = 52,
    NewThirdRechargeReward = 53, GoldenEgg = 54, FightValueRiseRanking = 55, ExchangeTwo = 56,
    EveryDayRechargeRewardTwo = 57, EveryDayRechargeRewardThree = 58, VIPLevelFound = 59, VIPLoginFound = 60,
    RechargeBuyGifts = 61, RechargeBuyLoginFund = 62, RechargeBuyLevelFund = 63, RobTreasureRank = 64,
    NormalMapRank = 65, HeroBoxRank = 66, EquipBoxRank = 67, ResetNormalRank = 68, Sacrifice = 69,
    ServerFlashSaleShop = 99, EveryDaySign = 1001, Online = 1002, BindKestrow = 1003,
};

}  // namespace Zel::Game
