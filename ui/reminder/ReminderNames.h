/*
 * Builds the text keys under which providers and readers of red-dot queries meet. Queries without
 * an argument are plain constants; the others have a pair of functions, where the numeric one
 * turns its number into decimal text and hands it to the text one, which goes through
 * Detail::WithArgument. Both therefore give the same key for the same argument. Nothing here keeps
 * state or depends on an order of calls. ReminderFeed looks keys up by their exact text, so
 * provider and reader must agree on the constant and on the argument.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zel::UI::Reminder {

// The names of the red-dot queries in ReminderFeed, by the feature that answers them. A query with an
// argument (a shop id, a day) is named with it in brackets, and its `...Any` name without the brackets starts
// every one of them. `Owner` starts every name of that feature and stands for all of them where the main
// screen recomputes by feature.

namespace Detail {
// "ShopProxy.CheckReminder" with "3" gives "ShopProxy.CheckReminder(3)". The argument is copied
// unchanged, so "3" and "03" make different keys, and an empty one gives "()", which still differs
// from the bare name.
inline std::string WithArgument(std::string_view name, std::string_view argument) {
    return std::string(name) + "(" + std::string(argument) + ")";
}
}  // namespace Detail

namespace ActivityProxy {
// Compare an Owner with the start of a key, not with any part of it: "ActivityProxy" also occurs
// inside "StrongActivityProxy.Rewards", which belongs to another feature. No Owner in these
// namespaces begins with another one's text, and a new one has to keep that so.
inline constexpr const char* Owner = "ActivityProxy";
// The Any suffix is needed because a variable and a function cannot share a name in one namespace.
// The feed does not match prefixes, so asking Value for this bare text does not reach the queries
// provided with an argument.
inline constexpr const char* CanActivityGetRewardAny = "ActivityProxy.CanActivityGetReward";
// A string literal lands here, as it converts to a string_view but not to a number. A null
// character pointer must not be passed.
inline std::string CanActivityGetReward(std::string_view argument) {
    return Detail::WithArgument(CanActivityGetRewardAny, argument);
}
// Integers of other widths, a literal 0 included, choose this overload, because a conversion
// between numbers ranks above building a string_view.
inline std::string CanActivityGetReward(int64_t argument) {
    // This reaches the text overload and not itself, since a std::string converts to a string_view
    // but not to an int64_t. The temporary text lives until the full expression ends, and by then
    // the result owns its own copy.
    return CanActivityGetReward(std::to_string(argument));
}
inline constexpr const char* CanEveryDayRechargeRewardGetReward =
    "ActivityProxy.CanEveryDayRechargeRewardGetReward";
inline constexpr const char* CanNewFirstRechargeRewardGetReward =
    "ActivityProxy.CanNewFirstRechargeRewardGetReward";
// The feed answers with an int64_t, so a key can be read as a number through Value or as on and
// off through Test, where 5 counts as on just as 1 does.
inline constexpr const char* ClientActivityCount = "ActivityProxy.ClientActivityCount";
inline constexpr const char* GetClientActivityByTypeAny = "ActivityProxy.GetClientActivityByType";
inline std::string GetClientActivityByType(std::string_view argument) {
    return Detail::WithArgument(GetClientActivityByTypeAny, argument);
}
// A negative number keeps its sign: -1 gives "ActivityProxy.GetClientActivityByType(-1)".
inline std::string GetClientActivityByType(int64_t argument) {
    return GetClientActivityByType(std::to_string(argument));
}
}  // namespace ActivityProxy

namespace ArenaProxy {
inline constexpr const char* Owner = "ArenaProxy";
// The feed compares the text, not the identifier. Changing the spelling here moves all users of
// the constant together but cuts off code that writes the key out by hand.
inline constexpr const char* CanShowAreneScoreRed = "ArenaProxy.CanShowAreneScoreRed";
}  // namespace ArenaProxy

namespace CompareProxy {
inline constexpr const char* Owner = "CompareProxy";
inline constexpr const char* RefreshIconReminder = "CompareProxy.RefreshIconReminder";
}  // namespace CompareProxy

namespace ComposeUtil {
inline constexpr const char* Owner = "ComposeUtil";
inline constexpr const char* CheckComposeRestric = "ComposeUtil.CheckComposeRestric";
}  // namespace ComposeUtil

namespace DiaoChanRewardUtil {
inline constexpr const char* Owner = "DiaoChanRewardUtil";
inline constexpr const char* CheckFindRes = "DiaoChanRewardUtil.CheckFindRes";
inline constexpr const char* CheckNewSignIsNeedBeOpt = "DiaoChanRewardUtil.CheckNewSignIsNeedBeOpt";
inline constexpr const char* CheckOfflineExp = "DiaoChanRewardUtil.CheckOfflineExp";
inline constexpr const char* CheckSevenDay = "DiaoChanRewardUtil.CheckSevenDay";
}  // namespace DiaoChanRewardUtil

namespace FirstRechargeProxy {
inline constexpr const char* Owner = "FirstRechargeProxy";
inline constexpr const char* CanShowFirstRechargeOnce = "FirstRechargeProxy.CanShowFirstRechargeOnce";
// A reader that needs the number itself has to use Value, because Test reduces it to zero or not
// zero.
inline constexpr const char* GetCdTime = "FirstRechargeProxy.GetCdTime";
inline constexpr const char* GetFirstRechargeActivity = "FirstRechargeProxy.GetFirstRechargeActivity";
inline constexpr const char* GetFirstRechargeTextType = "FirstRechargeProxy.GetFirstRechargeTextType";
}  // namespace FirstRechargeProxy

namespace FriendProxy {
inline constexpr const char* Owner = "FriendProxy";
inline constexpr const char* HasReminerApply = "FriendProxy.HasReminerApply";
inline constexpr const char* HasReminerGive = "FriendProxy.HasReminerGive";
inline constexpr const char* HasReminerRecv = "FriendProxy.HasReminerRecv";
}  // namespace FriendProxy

namespace GodWeaponProxy {
inline constexpr const char* Owner = "GodWeaponProxy";
// GuildProxy has a constant of the same name. The owner inside the text keeps the two keys apart,
// but the namespace has to be written out wherever both are visible.
inline constexpr const char* ShowMainReminder = "GodWeaponProxy.ShowMainReminder";
}  // namespace GodWeaponProxy

namespace GuildProxy {
inline constexpr const char* Owner = "GuildProxy";
inline constexpr const char* ShowMainReminder = "GuildProxy.ShowMainReminder";
}  // namespace GuildProxy

namespace HeroUtil {
inline constexpr const char* Owner = "HeroUtil";
inline constexpr const char* CheckAllHeroCanAwake = "HeroUtil.CheckAllHeroCanAwake";
inline constexpr const char* CheckFormationSolt = "HeroUtil.CheckFormationSolt";
inline constexpr const char* CheckHerosRedPoint = "HeroUtil.CheckHerosRedPoint";
inline constexpr const char* CheckSupportSolt = "HeroUtil.CheckSupportSolt";
}  // namespace HeroUtil

namespace ItemProxy {
inline constexpr const char* Owner = "ItemProxy";
// Each bracketed key is an entry of its own in the feed: a query provided for 5 gives no answer
// for 6.
inline constexpr const char* GetItemCountAny = "ItemProxy.GetItemCount";
inline std::string GetItemCount(std::string_view argument) {
    return Detail::WithArgument(GetItemCountAny, argument);
}
// 5 becomes "ItemProxy.GetItemCount(5)", with no padding or grouping, so a caller of the text
// overload has to pass "5" to reach the same entry.
inline std::string GetItemCount(int64_t argument) {
    return GetItemCount(std::to_string(argument));
}
// Parts from GetItemCountAny right after the dot, so a prefix test for one does not catch the keys
// of the other.
inline constexpr const char* HasChipCanCombineByPageAny = "ItemProxy.HasChipCanCombineByPage";
inline std::string HasChipCanCombineByPage(std::string_view argument) {
    return Detail::WithArgument(HasChipCanCombineByPageAny, argument);
}
inline std::string HasChipCanCombineByPage(int64_t argument) {
    return HasChipCanCombineByPage(std::to_string(argument));
}
inline constexpr const char* HasConsumeItem = "ItemProxy.HasConsumeItem";
inline constexpr const char* HasHeroSoulCanCombine = "ItemProxy.HasHeroSoulCanCombine";
}  // namespace ItemProxy

namespace LotteryUtil {
inline constexpr const char* Owner = "LotteryUtil";
inline constexpr const char* CheckRecruit = "LotteryUtil.CheckRecruit";
}  // namespace LotteryUtil

namespace MailProxy {
inline constexpr const char* Owner = "MailProxy";
// Lookup is case-sensitive, and this key has a small "u" after the dot.
inline constexpr const char* unReadMailNum = "MailProxy.unReadMailNum";
}  // namespace MailProxy

namespace MapNewUtil {
inline constexpr const char* Owner = "MapNewUtil";
inline constexpr const char* CheckAllIsShowReminder = "MapNewUtil.CheckAllIsShowReminder";
}  // namespace MapNewUtil

namespace MapProxy {
inline constexpr const char* Owner = "MapProxy";
inline constexpr const char* CalTotalRemainTimesAny = "MapProxy.CalTotalRemainTimes";
inline std::string CalTotalRemainTimes(std::string_view argument) {
    return Detail::WithArgument(CalTotalRemainTimesAny, argument);
}
// The key is returned by value, so a caller that wants to keep a string_view of it must first
// store the string.
inline std::string CalTotalRemainTimes(int64_t argument) {
    return CalTotalRemainTimes(std::to_string(argument));
}
}  // namespace MapProxy

namespace MedalProxy {
inline constexpr const char* Owner = "MedalProxy";
// A whole key by itself, whereas CanShowReminder in TreasureProxy is a pair of functions that
// needs an argument.
inline constexpr const char* CanShowReminder = "MedalProxy.CanShowReminder";
}  // namespace MedalProxy

namespace OfficialRankController {
inline constexpr const char* Owner = "OfficialRankController";
inline constexpr const char* RefreshOfficialRankReminder =
    "OfficialRankController.RefreshOfficialRankReminder";
}  // namespace OfficialRankController

namespace PlayerTitleProxy {
inline constexpr const char* Owner = "PlayerTitleProxy";
inline constexpr const char* ShowReminder = "PlayerTitleProxy.ShowReminder";
}  // namespace PlayerTitleProxy

namespace RechargeShopProxy {
inline constexpr const char* Owner = "RechargeShopProxy";
inline constexpr const char* CanBuyVipGift = "RechargeShopProxy.CanBuyVipGift";
inline constexpr const char* CanOpenRechargeActivity = "RechargeShopProxy.CanOpenRechargeActivity";
}  // namespace RechargeShopProxy

namespace RecycleUtil {
inline constexpr const char* Owner = "RecycleUtil";
inline constexpr const char* CheckRecycleReminder = "RecycleUtil.CheckRecycleReminder";
}  // namespace RecycleUtil

namespace RegressionProxy {
inline constexpr const char* Owner = "RegressionProxy";
// Seconds left of the returning-player event; the entry button shows while it is not 0.
inline constexpr const char* EndTime = "RegressionProxy.EndTime";
// 1 while some returning-player task's reward can be claimed.
inline constexpr const char* TaskDic = "RegressionProxy.TaskDic";
}  // namespace RegressionProxy

namespace SdkChannelData {
inline constexpr const char* Owner = "SdkChannelData";
// A feed answer is an integer, so this key can carry a flag or a number but not a text.
inline constexpr const char* fanPageURL = "SdkChannelData.fanPageURL";
}  // namespace SdkChannelData

namespace ServerTeamWarController {
inline constexpr const char* Owner = "ServerTeamWarController";
inline constexpr const char* ShowReminder = "ServerTeamWarController.ShowReminder";
}  // namespace ServerTeamWarController

namespace SevenDayRankingProxy {
// Easily confused with "SevendaysAwardProxy", but neither text starts the other, so a prefix test
// keeps the two features apart.
inline constexpr const char* Owner = "SevenDayRankingProxy";
inline constexpr const char* CanOpenFunc = "SevenDayRankingProxy.CanOpenFunc";
// Value gives 0 both for a provider that answers 0 and for a query nobody provides, so a reader
// that acts on 0 needs Has to tell them apart.
inline constexpr const char* NoConfig = "SevenDayRankingProxy.NoConfig";
inline constexpr const char* ShowReminderInMainUI = "SevenDayRankingProxy.ShowReminderInMainUI";
}  // namespace SevenDayRankingProxy

namespace SevendaysAwardProxy {
inline constexpr const char* Owner = "SevendaysAwardProxy";
inline constexpr const char* GetIndividualityList = "SevendaysAwardProxy.GetIndividualityList";
inline constexpr const char* GetTipsDaysAny = "SevendaysAwardProxy.GetTipsDays";
inline std::string GetTipsDays(std::string_view argument) {
    return Detail::WithArgument(GetTipsDaysAny, argument);
}
inline std::string GetTipsDays(int64_t argument) {
    return GetTipsDays(std::to_string(argument));
}
inline constexpr const char* closeSevendayAny = "SevendaysAwardProxy.closeSevenday";
inline std::string closeSevenday(std::string_view argument) {
    return Detail::WithArgument(closeSevendayAny, argument);
}
// 7 gives "SevendaysAwardProxy.closeSevenday(7)", a separate entry from GetTipsDays(7) although
// the argument is the same.
inline std::string closeSevenday(int64_t argument) {
    return closeSevenday(std::to_string(argument));
}
}  // namespace SevendaysAwardProxy

namespace ShopController {
inline constexpr const char* Owner = "ShopController";
inline constexpr const char* ArenaReminder = "ShopController.ArenaReminder";
}  // namespace ShopController

namespace ShopProxy {
inline constexpr const char* Owner = "ShopProxy";
inline constexpr const char* AllShopReminder = "ShopProxy.AllShopReminder";
// Not tied to AllShopReminder by the feed: raising Changed with a key made from this name passes
// on that key alone, so a change that affects both has to be raised for both.
inline constexpr const char* CheckReminderAny = "ShopProxy.CheckReminder";
inline std::string CheckReminder(std::string_view argument) {
    return Detail::WithArgument(CheckReminderAny, argument);
}
inline std::string CheckReminder(int64_t argument) {
    return CheckReminder(std::to_string(argument));
}
inline constexpr const char* GetShopInfosByFuncAny = "ShopProxy.GetShopInfosByFunc";
inline std::string GetShopInfosByFunc(std::string_view argument) {
    return Detail::WithArgument(GetShopInfosByFuncAny, argument);
}
// The parameter is signed, so an unsigned id above 2^63 - 1 would not keep its value in the key.
inline std::string GetShopInfosByFunc(int64_t argument) {
    return GetShopInfosByFunc(std::to_string(argument));
}
}  // namespace ShopProxy

namespace StrongActivityProxy {
inline constexpr const char* Owner = "StrongActivityProxy";
inline constexpr const char* GetBtnStatus = "StrongActivityProxy.GetBtnStatus";
inline constexpr const char* Rewards = "StrongActivityProxy.Rewards";
}  // namespace StrongActivityProxy

namespace TaskProxy {
inline constexpr const char* Owner = "TaskProxy";
inline constexpr const char* AchievementTaskHasFinish = "TaskProxy.AchievementTaskHasFinish";
inline constexpr const char* EveryDayTaskHasFinish = "TaskProxy.EveryDayTaskHasFinish";
inline constexpr const char* MainTaskHasFinish = "TaskProxy.MainTaskHasFinish";
}  // namespace TaskProxy

namespace TerritoryProxy {
inline constexpr const char* Owner = "TerritoryProxy";
inline constexpr const char* HasRewardToReceive = "TerritoryProxy.HasRewardToReceive";
}  // namespace TerritoryProxy

namespace TreasureProxy {
inline constexpr const char* Owner = "TreasureProxy";
inline constexpr const char* CanShowReminderAny = "TreasureProxy.CanShowReminder";
inline std::string CanShowReminder(std::string_view argument) {
    return Detail::WithArgument(CanShowReminderAny, argument);
}
// 2 gives "TreasureProxy.CanShowReminder(2)", which starts with both CanShowReminderAny and Owner,
// so a prefix test on either finds it.
inline std::string CanShowReminder(int64_t argument) {
    return CanShowReminder(std::to_string(argument));
}
inline constexpr const char* HasUpopenedChest = "TreasureProxy.HasUpopenedChest";
}  // namespace TreasureProxy

namespace UnchartedProxy {
inline constexpr const char* Owner = "UnchartedProxy";
inline constexpr const char* OnSaleGoodsInfo = "UnchartedProxy.OnSaleGoodsInfo";
inline constexpr const char* ReadOpenChapterTimes = "UnchartedProxy.ReadOpenChapterTimes";
}  // namespace UnchartedProxy

namespace WorldBossProxy {
inline constexpr const char* Owner = "WorldBossProxy";
// Takes no argument, so the constant can go to Provide, Value and Changed as it stands.
inline constexpr const char* MainUIReminder = "WorldBossProxy.MainUIReminder";
}  // namespace WorldBossProxy

}  // namespace Zel::UI::Reminder
