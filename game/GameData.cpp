/*
 * Turns the key,value lines of the global settings text into a GameData object and hands it to the
 * game. A table maps a key to a small reader function that converts the cell and stores it in the
 * matching member. Parse begins with a default GameData, walks the text line by line and runs the
 * reader found for the key, so a setting that is absent keeps its default. GetGameData loads the
 * text on first use and keeps the result per thread until SetGameData replaces it. The queries at
 * the end answer from the lists that the readers filled.
 */
#include "game/GameData.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/CSVElementAttribute.h"
#include "game/CSVTable.h"

namespace Zel::Game {

using GameBase::MDebug;

namespace {

// One settings object per thread: a thread that has not called GetGameData or SetGameData yet
// holds null here, and what one thread installs is not seen by another.
thread_local std::unique_ptr<GameData> t_gameData;

using Reader = std::function<void(GameData&, std::string_view)>;

// Collects into a local vector and returns it, so an exception from a bad piece reaches the caller
// before any member has been assigned.
std::vector<uint32_t> UIntList(std::string_view cell) {
    std::vector<uint32_t> values;
    for (std::string_view piece : CSVCells::Split(cell, ";:"))
        values.push_back(CSVCells::Parse<uint32_t>(piece));
    return values;
}

// Reads the cell as a whole list but keeps just the first entry. A cell that yields no entries
// gives a default GameResData instead of reading front() of an empty vector, which would be
// undefined.
GameResData FirstRes(std::string_view cell) {
    std::vector<GameResData> list = CSVCells::ParseGameResData(cell);
    return list.empty() ? GameResData() : list.front();
}

// A key that occurs twice in the cell keeps its last value, because operator[] overwrites. The
// result is ordered by key and not by the order in the cell.
std::map<uint32_t, uint32_t> UIntMap(std::string_view cell) {
    std::map<uint32_t, uint32_t> map;
    for (const auto& [key, value] : CSVCells::GetPairArrayByString(cell)) map[key] = value;
    return map;
}

// "a-b" seconds of the day.
std::pair<uint32_t, uint32_t> DashPair(std::string_view cell) {
    // The cut is at the first dash, so "36000-39600" gives 36000 and 39600. A second dash would
    // stay in the right half and go to Parse with it.
    const size_t dash = cell.find('-');
    // Has to come before the cuts below: with npos, dash + 1 wraps to 0 and the second number
    // would be read from the whole cell.
    if (dash == std::string_view::npos)
        throw std::invalid_argument("\"" + std::string(cell) + "\" is not start-end");
    return {CSVCells::Parse<uint32_t>(cell.substr(0, dash)),
            CSVCells::Parse<uint32_t>(cell.substr(dash + 1))};
}

// "hhmm:hhmm" with the given fallback for any other form.
std::pair<uint32_t, uint32_t> OpenClose(std::string_view cell, uint32_t closeFallback) {
    // Unlike DashPair this reports a malformed cell by its result and not by an exception. The
    // callers assign whatever comes back, so a bad cell replaces the member's default with 0 and
    // the fallback, and no warning is logged.
    std::vector<std::string_view> parts = CSVCells::Split(cell, ":");
    if (parts.size() != 2)
        return {0, closeFallback};
    // TryParse returns an empty optional for text it can't convert, which is what lets the
    // fallback below cover bad numbers as well as a wrong number of parts.
    auto open = CSVCells::TryParse<uint32_t>(parts[0]);
    auto close = CSVCells::TryParse<uint32_t>(parts[1]);
    // One bad half discards both: with a fallback of 2400, "900:x" gives 0 and 2400, not 900 and
    // 2400.
    if (!open || !close)
        return {0, closeFallback};
    return {*open, *close};
}

// Puts a colon after the second character, counted from the left: "2030" becomes "20:30". Text of
// one or two characters comes back unchanged apart from the trimming. The digits are not checked,
// since the result is only for display.
std::string HourMinute(std::string_view hhmm) {
    std::string text(CSVCells::Trim(hhmm));
    if (text.size() > 2)
        text.insert(2, ":");
    return text;
}

// Makes the reader for a member whose type has a CSVCellReader. T is deduced from the member
// pointer, so changing a member's type in GameData also changes how its cell is parsed, without
// any edit to the table. The assignment follows the read, so an exception from Read leaves the old
// value in place.
template <class T>
Reader Field(T GameData::*member) {
    return [member](GameData& d, std::string_view cell) { d.*member = CSVCellReader<T>::Read(cell); };
}
// For number lists that go through UIntList instead of CSVCellReader. Choosing between List and
// Field in the table therefore chooses the parser, even where both would compile for the same
// member.
Reader List(std::vector<uint32_t> GameData::*member) {
    return [member](GameData& d, std::string_view cell) { d.*member = UIntList(cell); };
}
// For settings that hold a single cost or item; further entries in the cell are dropped by
// FirstRes.
Reader First(GameResData GameData::*member) {
    return [member](GameData& d, std::string_view cell) { d.*member = FirstRes(cell); };
}

}  // namespace

// The keys of "config/global" with the reading of each.
struct GameDataKeys {
    // The table is shared by all threads, while the GameData objects it fills are per thread. The
    // readers hold no state of their own and write only to the object passed in.
    static const std::unordered_map<std::string, Reader>& All();
    static void HomeRandomPos(GameData& d, std::string_view cell);
};

// To add a setting, add the member with its default to GameData and one entry here. The key must
// match the text exactly, including case: "watermax" and "HomeLeft" are both spelled as they stand
// in the configuration. A misspelt key produces no message, because Parse passes over keys it
// doesn't find.
const std::unordered_map<std::string, Reader>& GameDataKeys::All() {
    using D = GameData;
    // Built on the first call; the language makes that initialisation safe against concurrent
    // first calls, and the const map can then be read without a lock. Keys must be unique: of two
    // equal keys in the initialiser only one entry is kept.
    static const std::unordered_map<std::string, Reader> keys = {
        {"EnableLog", Field(&D::enableLog)},
        {"HeartBeatErrorInterval", Field(&D::heartBeatErrorInterval)},
        {"LogoutTime", Field(&D::logoutTime)},
        {"TargetFrameRate", Field(&D::targetFrameRate)},
        {"HomePlayerNum", Field(&D::homePlayerNum)},
        {"NoticeLimit", Field(&D::noticeLimit)},
        {"SoldierFootShadowNormal", Field(&D::soldierFootShadowNormal)},
        {"BornEffect", Field(&D::heroBornEff)},
        {"SoundUIBorn", Field(&D::heroBornSnd)},
        {"FightDeadEffect", Field(&D::soldierDeadEff)},
        {"BossHalo", Field(&D::bossHaloPath)},
        {"RandomSndDeath", Field(&D::randomSndDeath)},
        {"RandomSndAtk", Field(&D::randomSndAtk)},
        {"RandomSndSkill", Field(&D::randomSndSkill)},
        {"RandomSndHit", Field(&D::randomSndHit)},
        {"RandomSndHurt", Field(&D::randomSndHurt)},
        {"BattleFindWeightX", Field(&D::BattleFindWeightX)},
        {"BattleSoldierReadyDelayTime", Field(&D::battleSoldierReadyDelayTime)},
        {"RageLimit", Field(&D::angerMax)},
        {"BattleSkillEnlarge", Field(&D::BattleSkillSoldierEnlarge)},
        {"ModuleOldFlag1", Field(&D::tutorialMode)},
        {"BattleCameraRotationXMax", Field(&D::battleCameraRotationXMax)},
        {"BattleCameraRotationXMin", Field(&D::battleCameraRotationXMin)},
        {"BattleCameraRotationYMax", Field(&D::battleCameraRotationYMax)},
        {"BattleCameraRotationYMin", Field(&D::battleCameraRotationYMin)},
        {"BattleCameraFieldOfViewMax", Field(&D::battleCameraFieldOfViewMax)},
        {"BattleCameraFieldOfViewMin", Field(&D::battleCameraFieldOfViewMin)},
        {"BattleSoldierMoveSpeed", Field(&D::battleSoldierMoveSpeed)},
        {"x1speed", Field(&D::battleSpeedx1speed)},
        {"x2speed", Field(&D::battleSpeedx2speed)},
        {"x3speed", Field(&D::battleSpeedx3speed)},
        {"x2lv", Field(&D::battleSpeedx2lv)},
        {"x2vip", Field(&D::battleSpeedx2vip)},
        {"x3lv", Field(&D::battleSpeedx3lv)},
        {"x3vip", Field(&D::battleSpeedx3vip)},
        {"SkipBattleMapSubType", List(&D::skipBattleMapSubTypeArr)},
        {"PvpMapSubType", List(&D::pvpMapSubTypeArr)},
        {"PvpHPRatioD", Field(&D::baoDiHPMaxPercent)},
        {"BattleStageIntervalTime", Field(&D::battleStageIntervalTime)},
        {"BattleLastDeadEff", Field(&D::battleLastDeadEff)},
        {"BattleLastDeadEffTime", Field(&D::battleLastDeadEffTime)},
        {"HitAddKillSp", Field(&D::hitAddAnger)},
        {"KillSpRec", Field(&D::killAnger)},
        {"BattleSoldierHitSpanTime", Field(&D::battleSoldierHitSpanTime)},
        {"BattleBulletSpeed", Field(&D::battleBulletSpeed)},
        {"PlayerLvLimit", Field(&D::playerLvLimit)},
        {"CommentMapId", Field(&D::commentMapId)},
        {"SoundUImapwin", Field(&D::soundUImapwin)},
        {"SoundUIErr", Field(&D::soundUIErr)},
        {"SoundUImapfail", Field(&D::soundUImapfail)},
        {"SoundUIfightwin", Field(&D::soundUIfightwin)},
        {"SoundUIhero", Field(&D::soundUIhero)},
        {"SoundUIpower", Field(&D::soundUIpower)},
        {"SoundUIstar", Field(&D::soundUIstar)},
        {"SoundUIbtfight", Field(&D::soundUIbtfight)},
        {"SoundBgHome", Field(&D::soundBgHome)},
        {"SoundUIgetItem", Field(&D::soundUIgetItem)},
        {"SoundUIgacha", Field(&D::soundUIgacha)},
        {"SoundUIgacharesult", Field(&D::soundUIgacharesult)},
        {"SoundUIsoldout", Field(&D::soundUIsoldout)},
        {"SoundUIlevelup", Field(&D::soundUIlevelup)},
        {"SoundUIequip", Field(&D::soundUIequip)},
        {"SoundUIstrengthup", Field(&D::soundUIstrengthup)},
        {"SoundUIupwin", Field(&D::soundUIupwin)},
        {"SoundUIupboom", Field(&D::soundUIupboom)},
        {"SoundUIequipup", Field(&D::soundUIequipup)},
        {"SoundUIjinglian", Field(&D::soundUIjinglian)},
        {"SoundTreasureStrengthen", Field(&D::soundTreasureStrengthen)},
        {"SoundUIpvp", Field(&D::soundUIpvp)},
        {"SoundUIfightxuezhan", Field(&D::soundUIfightxuezhan)},
        {"SoundUIfightpanjun", Field(&D::SoundUIfightpanjun)},
        {"SoundXunLongNext", Field(&D::nextSound)},
        {"SoundUIeaten", Field(&D::soundUIeaten)},
        {"SoundUITurnTable", Field(&D::soundUITurnTable)},
        {"SoundBgServerTeamBattle", Field(&D::soundBgServerTeamBattle)},
        {"SoundUIServerTeamBattle", Field(&D::soundUIServerTeamBattle)},
        {"FirstRechargeProbility", Field(&D::firstRechargeProbility)},
        {"ModuleOldFlag9", Field(&D::epicBossBelongToEpic)},
        {"ChapterMaxLimit", Field(&D::maxChapterID)},
        {"FirstMap", Field(&D::firstMapId)},
        {"PKMapID", Field(&D::pkMapID)},
        {"PvpMapID", Field(&D::pvpMapID)},
        {"equipnumlimit1", Field(&D::equipNumLimitOne)},
        {"equipnumlimit2", Field(&D::equipNumLimitTwo)},
        {"CrusadeHeroLevelLimit", Field(&D::crusadeHeroLevelLimit)},
        {"OnlinePrizeRes", Field(&D::onlinePrizeRes)},
        {"HomeSpeed", Field(&D::homeSoldierSpeed)},
        {"HomeCameraFieldOfViewDefault", Field(&D::homeCameraFieldOfViewDefault)},
        {"HomeCameraFieldOfViewMax", Field(&D::homeCameraFieldOfViewMax)},
        {"HomeCameraFieldOfViewMin", Field(&D::homeCameraFieldOfViewMin)},
        {"MoveTargetEffString", Field(&D::moveTargetEffString)},
        {"Enablebackground", Field(&D::ShowMainCity)},
        {"HomeCameraSpeed", Field(&D::HomeNewCameraSpeed)},
        {"HomeLeft", Field(&D::HomeNewLeftLimit)},
        {"HomeRight", Field(&D::HomeNewRightLimit)},
        {"HomeCameraLocation",
         [](D& d, std::string_view cell) {
             std::vector<std::string_view> parts = CSVCells::Split(cell, ";:");
             // The count is checked before the parts are indexed; the exception ends up as a
             // warning in Parse and the camera keeps its default position.
             if (parts.size() != 3) throw std::invalid_argument("\"" + std::string(cell) + "\" is not three numbers");
             d.HomeNewCameraLocation = Engine::Vector3(CSVCells::Parse<float>(parts[0]), CSVCells::Parse<float>(parts[1]),
                                                       CSVCells::Parse<float>(parts[2]));
         }},
        {"HomeRandomPos", &GameDataKeys::HomeRandomPos},
        {"ModuleOldFlag11", List(&D::selectBattleTypeMode)},
        {"BagTypeShow", List(&D::bagTypeArr)},
        {"BagEquipTypeShow", List(&D::bagEquipTypeArr)},
        {"PlayerLevelUp", Field(&D::playerLevelUp)},
        {"NormalRobAvoidItem", First(&D::normalRobAvoidItem)},
        {"HighRobAvoidItem", First(&D::highRobAvoidItem)},
        {"RebirthConsumption", Field(&D::rebirthConsumption)},
        {"RebirthEquipDiamonds", Field(&D::rebirthEquipDiamonds)},
        {"ModuleOldFlag13", Field(&D::recycleTreasureMode)},
        {"HeroWingMode", Field(&D::heroWingMode)},
        {"PropertyShow", List(&D::propertyArr)},
        {"PropertyIllustratedShow", List(&D::propertyIllustratedArr)},
        {"BagGhost", List(&D::bagGhostTypeArr)},
        {"SellPercentage", Field(&D::sellPercentage)},
        {"HuaShenLevel", Field(&D::huaShenLevel)},
        {"HuaShenStrengthenLevel", Field(&D::huaShenStrengthenLevel)},
        {"HeroNamePrefix", List(&D::heroNamePrefixArr)},
        {"Wakeshop", Field(&D::wakeShopMax)},
        {"VideoADTimes", Field(&D::VideoADTimes)},
        {"ShowFaceBooks", List(&D::showFaceBooks)},
        {"ShowGuideFingerWaitTime", Field(&D::showGuideFingerWaitTime)},
        {"ShowBattleGuideFingerBeforeStageClearIndex", Field(&D::showBattleGuideFingerBeforeStageClearIndex)},
        {"HelpUrl1085", Field(&D::helpUrl1085)},
        {"SupportUrl1085", Field(&D::supportUrl1085)},
        {"NewShare2Level", Field(&D::newShare2Level)},
        {"NewShareUrl2", Field(&D::newShareUrl2)},
        {"SoundUIClickOn", Field(&D::soundUIClickOn)},
        {"StoryHeroType", Field(&D::storyHeroType)},
        {"GhostAttackFreeTimes", Field(&D::ghostAttackFreeTimes)},
        {"GhostBattleRefreshFreeCount", Field(&D::ghostBattleRefreshFreeCount)},
        {"Tljudge", [](D& d, std::string_view cell) { d.tljudgeDic = UIntMap(cell); }},
        {"AideBody", Field(&D::aideBody)},
        {"ChangeNationalCost", First(&D::changeNationalCostRes)},
        {"PropertyPercentShow", List(&D::propertyPercentShowList)},
        {"TrainingItemList", Field(&D::TrainingItemList)},
        {"TrainingItemCashRate", Field(&D::trainingItemCashRate)},
        {"LevelUpSpeed",
         [](D& d, std::string_view cell) {
             // Entries are gathered locally and moved into the member at the end, so one bad entry
             // rejects the whole list instead of leaving half of it. "0.5:0.1;2:0.05" gives the
             // pairs (0.5, 0.1) and (2, 0.05), in cell order.
             std::vector<std::pair<float, float>> pairs;
             for (std::string_view entry : CSVCells::Split(cell, ";")) {
                 std::vector<std::string_view> parts = CSVCells::Split(entry, ":");
                 if (parts.size() != 2) throw std::invalid_argument("\"" + std::string(entry) + "\" is not time:wait");
                 pairs.emplace_back(CSVCells::Parse<float>(parts[0]), CSVCells::Parse<float>(parts[1]));
             }
             d.levelUpSpeed = std::move(pairs);
         }},
        {"WingsNeedRes", Field(&D::wingsNeedResList)},
        {"ModuleOldFlag6", Field(&D::equipRefineMode)},
        {"HeroStarMax", Field(&D::heroStarMax)},
        {"FashionMode", Field(&D::fashionMode)},
        {"Sequiptimes", Field(&D::sequiptimes)},
        {"equipexchangepart", List(&D::equipExchangePart)},
        {"EquipnewList", List(&D::defaultEquipNewIdArr)},
        {"Equipexp", Field(&D::equipRefineItemList)},
        {"EquipLimit", List(&D::equipLimitArr)},
        {"Specialtreasure", List(&D::specialtreasureList)},
        {"IsNewGame", Field(&D::isNewGame)},
        {"CreateGuildCost", Field(&D::createGuildCost)},
        {"GuildRitual",
         [](D& d, std::string_view cell) {
             // Options are separated by "|", the two halves of an option by ";" and the numbers by
             // ":". As with LevelUpSpeed, the list is stored only when all options are good.
             std::vector<GuildRitualData> options;
             for (std::string_view option : CSVCells::Split(cell, "|")) {
                 std::vector<std::string_view> groups = CSVCells::Split(option, ";");
                 std::vector<std::string_view> cost = groups.size() == 2 ? CSVCells::Split(groups[0], ":") : groups;
                 std::vector<std::string_view> gain = groups.size() == 2 ? CSVCells::Split(groups[1], ":") : groups;
                 // The test on groups is needed beside the other two: an option with three halves
                 // would otherwise pass, because cost and gain would then both be copies of groups
                 // with size 3.
                 if (groups.size() != 2 || cost.size() != 3 || gain.size() != 3)
                     throw std::invalid_argument("ritual \"" + std::string(option) + "\" is not a:b:c;d:e:f");
                 // For "2:1:500;10:20:3" the cost half gives resType 2, costType 1 and cost 500,
                 // and the gain half gives contribution 10, guildExp 20 and ritualProgress 3.
                 GuildRitualData r;
                 r.resType = CSVCells::Parse<int32_t>(cost[0]);
                 r.costType = CSVCells::Parse<uint32_t>(cost[1]);
                 r.cost = CSVCells::Parse<uint32_t>(cost[2]);
                 r.contribution = CSVCells::Parse<uint32_t>(gain[0]);
                 r.guildExp = CSVCells::Parse<uint32_t>(gain[1]);
                 r.ritualProgress = CSVCells::Parse<uint32_t>(gain[2]);
                 options.push_back(r);
             }
             d.GuildRitualDataList = std::move(options);
         }},
        {"Guild7DayDevote", Field(&D::guildSevenDayReward)},
        {"WarOpenLevel", Field(&D::guildWarOpenLevel)},
        {"TechnologyOpenLevel", Field(&D::guildTechOpenLevel)},
        {"GuildBattleTime", Field(&D::guildBattleDailyTimes)},
        {"GuildBattleTimeRecovery", Field(&D::guildRaidRecoveryMinutes)},
        {"GuildMapOpenTime",
         [](D& d, std::string_view cell) {
             // The fallback end is 24 here but 2400 for TeamOpenTime, so the two pairs of members
             // must not be compared with each other or moved to a shared constant.
             std::tie(d.guildRaidOpenTime, d.guildRaidCloseTime) = OpenClose(cell, 24);
         }},
        {"ChatFreeTimes", Field(&D::chatFreeTimes)},
        {"ChatCost", Field(&D::chatCost)},
        {"ChatSpaceTime", Field(&D::chatSpaceTime)},
        {"ChatVoiceSpaceTime", Field(&D::chatVoiceSpaceTime)},
        {"ChatOnlineTime", Field(&D::chatOnlineTime)},
        {"MaxStorageNumber", Field(&D::maxStorageNumber)},
        {"CardEffectDays", [](D& d, std::string_view cell) { d.cardEffectDays = UIntMap(cell); }},
        {"kestrowgamebindreward", Field(&D::kestrowGameBindReward)},
        {"emailbindreward", Field(&D::emailBindReward)},
        {"CreatPlayerID", List(&D::createPlayerId)},
        {"EmailIcon", Field(&D::emaliIcon)},
        {"DayFriendRecvEnergyLimit", Field(&D::recvJinliLimit)},
        {"LotteryMode", Field(&D::lotteryMode)},
        {"LotteryShowNewHeroQualityFrom", Field(&D::lotteryShowNewHeroQualityFrom)},
        {"AstrologyLuckyMax", Field(&D::astrologyLuckyMax)},
        {"AstrologyDailyMax", Field(&D::astrologyDailyMax)},
        {"ShopFreeRefreshTimes", [](D& d, std::string_view cell) { d.shopFreeRefreshTimes = UIntMap(cell); }},
        {"RebateDiamonds", Field(&D::rebateDiamonds)},
        {"EasyLotteryNum", Field(&D::easyLotteryNum)},
        {"EasyLotteryCd", Field(&D::easyLotteryCd)},
        {"NormalLotteryCd", Field(&D::normalLotteryCd)},
        {"AstrologyFreeCD", Field(&D::astrologyFreeCD)},
        {"GhostBoxFreeCD", Field(&D::ghostBoxFreeCD)},
        {"EasyLotteryOnePrice", First(&D::easyLotteryOnePriceCostRes)},
        {"EasyLotteryTenPrice", First(&D::easyLotteryTenPriceCostRes)},
        {"CopperBoxItemTenCost", First(&D::copperBoxItemTenCostRes)},
        {"LotteryItem", First(&D::lotteryGameResData)},
        {"NormalLotteryOnePrice", First(&D::normalLotteryOnePriceCostRes)},
        {"NormalLotteryTenPrice", First(&D::normalLotteryTenPriceCostRes)},
        {"ItemZhaomu", First(&D::itemZhaomuGameResData)},
        {"ItemZhaomuTenCost", First(&D::itemZhaomuTenCostRes)},
        {"AstrologyOneCost", First(&D::astrologyOneCostRes)},
        {"AstrologyTenCost", First(&D::astrologyTenCostRes)},
        {"GhostBoxOneCost", First(&D::ghostBoxOneCostRes)},
        {"GhostBoxFiveCost", First(&D::ghostBoxFiveCostRes)},
        {"ShowHandRechargeTime", Field(&D::showRechargeFingerWatiTime)},
        {"PvpConsumeJingLi", Field(&D::pvpConsumeJingLi)},
        {"ArenaRecoverLimit", Field(&D::arenaRecoverLimit)},
        {"ArenaRefreshLimit", Field(&D::arenaRefreshLimit)},
        {"ArenaMaxRank", Field(&D::arenaMaxRank)},
        {"TombMovePoint", Field(&D::tombMovePoint)},
        {"TombFightPoint", Field(&D::tombFightPoint)},
        {"xuyuanwordcard", Field(&D::VotiveCardLimit)},
        {"xuyuanhero", Field(&D::VotiveHeroTex)},
        {"BossFreeMaxCount", Field(&D::bossFreeMaxCount)},
        {"BossFreeCountRecoverTime", Field(&D::bossFreeMaxCountRecoverTime)},
        {"BossNormalAttackResource", First(&D::bossNormalAttackResource)},
        {"BossToBlowResource", First(&D::bossToBlowResource)},
        {"BossPlayTime",
         [](D& d, std::string_view cell) { std::tie(d.bossPlayStartTime, d.bossPlayEndTime) = DashPair(cell); }},
        {"BossDoubleTime",
         [](D& d, std::string_view cell) { std::tie(d.bossDoubleStartTime, d.bossDoubleEndTime) = DashPair(cell); }},
        {"GhostBattleRefreshCost", Field(&D::ghostBattleRefreshCostList)},
        {"GhostBoxSource", Field(&D::ghostBoxSource)},
        {"SecretHoleAttackFree", Field(&D::unchartedFreeBattleTimes)},
        {"SecretHoleOpenBoxFree", Field(&D::unchartedFreeOpenBoxTimes)},
        {"SecretHoleOpenBoxMax", Field(&D::unchartedOpenBoxMaxTimes)},
        {"SecretHoleAttackFreeHard", Field(&D::unchartedEliteAttackTime)},
        {"watermax", Field(&D::waterMax)},
        {"watercost", Field(&D::waterCost)},
        {"farmtimecost", Field(&D::farmTimeCost)},
        {"waterupcost", Field(&D::waterUpCost)},
        {"waterupexp", Field(&D::waterUpExp)},
        {"BuyGoldDirection", Field(&D::buyGoldDirection)},
        {"CreateserverguildCost", First(&D::ServerGuildCreateCost)},
        {"serverFlagName", Field(&D::normalFlagName)},
        {"serverviplimit", Field(&D::ServerGuildVipLimit)},
        {"auctionup",
         [](D& d, std::string_view cell) {
             std::vector<std::string_view> parts = CSVCells::Split(cell, ";");
             if (parts.size() != 3) throw std::invalid_argument("\"" + std::string(cell) + "\" is not three numbers");
             // The cell holds percentages. The first two become multipliers and the third a plain
             // fraction: "5;10;20" gives 1.05, 1.10 and 0.20. Code that uses them must not add 1
             // to the first two again.
             d.addPercent1 = 1.0f + CSVCells::Parse<float>(parts[0]) / 100.0f;
             d.addPercent2 = 1.0f + CSVCells::Parse<float>(parts[1]) / 100.0f;
             d.basePercent3 = CSVCells::Parse<float>(parts[2]) / 100.0f;
         }},
        {"Servercompareopentime",
         [](D& d, std::string_view cell) {
             std::vector<std::string_view> parts = CSVCells::Split(cell, ":");
             if (parts.size() != 3) throw std::invalid_argument("\"" + std::string(cell) + "\" is not year:month:day");
             // Zero-initialised so that hour, minute and second are 0 and the result is the start
             // of the day.
             std::tm date{};
             // std::tm counts years from 1900 and months from 0, so a year of 2020 is stored as
             // 120 and a month of 3 as 2. The day of the month counts from 1 and is taken as it
             // is.
             date.tm_year = CSVCells::Parse<int32_t>(parts[0]) - 1900;
             date.tm_mon = CSVCells::Parse<int32_t>(parts[1]) - 1;
             date.tm_mday = CSVCells::Parse<int32_t>(parts[2]);
             // Must run before the conversion, since timegm normalises instead of failing: a month
             // of 13 would silently turn into January of the following year.
             if (date.tm_mon < 0 || date.tm_mon > 11 || date.tm_mday < 1 || date.tm_mday > 31)
                 throw std::invalid_argument("\"" + std::string(cell) + "\" is not a date");
             // timegm reads the fields as UTC, so the moment does not depend on the time zone set
             // on the device, as it would with mktime.
             d.serverCompareOpenDateTime = timegm(&date);
         }},
        {"UseNewHand", Field(&D::useNewHand)},
        {"FirstBattle", Field(&D::isShowFirstBattle)},
        {"NewHandCanSkipDelayTime", Field(&D::NewHandCanSkipDelayTime)},
        {"JifenDayOfWeekStart", Field(&D::jifenDayOfWeekStart)},
        {"JifenHourStart", Field(&D::jifenHourStart)},
        {"JifenDayOfWeekEnd", Field(&D::jifenDayOfWeekEnd)},
        {"JifenHourEnd", Field(&D::jifenHourEnd)},
        {"ZhengbaDayOfWeekStart", Field(&D::zhengbaDayOfWeekStart)},
        {"ZhengbaHourStart", Field(&D::zhengbaHourStart)},
        {"ZhengbaDayOfWeekEnd", Field(&D::zhengbaDayOfWeekEnd)},
        {"ZhengbaHourEnd", Field(&D::zhengbaHourEnd)},
        {"JifenRefreshOpponentCost", Field(&D::jifenRefreshOpponentCost)},
        {"JifenRankDataValidSecond", Field(&D::jifenRankDataValidSecond)},
        {"ZhengbaRankDataValidSecond", Field(&D::zhengbaRankDataValidSecond)},
        {"TeamOpenTime",
         [](D& d, std::string_view cell) {
             // "2000:2200" gives 2000 and 2200; a cell in another form gives 0 to 2400.
             std::tie(d.ServerTeamWarOpenTime, d.ServerTeamWarCloseTime) = OpenClose(cell, 2400);
         }},
        {"TeamHonorDoubleTime",
         [](D& d, std::string_view cell) {
             // Only a display text is kept, not times to compare with: "1200:1300;2000:2100"
             // becomes "12:00-13:00,20:00-21:00".
             std::string display;
             for (std::string_view window : CSVCells::Split(cell, ";")) {
                 std::vector<std::string_view> ends = CSVCells::Split(window, ":");
                 if (ends.size() != 2) throw std::invalid_argument("\"" + std::string(window) + "\" is not begin:end");
                 // Adds the comma before the second and later windows, which avoids a trailing
                 // one.
                 if (!display.empty()) display += ",";
                 display += HourMinute(ends[0]) + "-" + HourMinute(ends[1]);
             }
             d.ServerTeamWarHonorDoubleTimeDisp = std::move(display);
         }},
        {"TeamScoreAddPer",
         [](D& d, std::string_view cell) {
             std::vector<std::string_view> parts = CSVCells::Split(cell, ":");
             // Takes the first of two numbers and ignores the second: "5:2" gives 5. Any other
             // number of parts sets 0, which replaces the default instead of keeping it.
             d.serverTeamSourceBonusPerMember = parts.size() == 2 ? CSVCells::Parse<uint32_t>(parts[0]) : 0;
         }},
        {"TeamSourceTimes", Field(&D::serverTeamWarSourceTimes)},
        {"TeamCountDownAfterAllReady", Field(&D::ServerTeamWarCountDownAfterAllReady)},
        {"holdtime", Field(&D::HoldTime)},
        {"holdtimeadd", Field(&D::HoldTimeAdd)},
        {"servercitycostdivisor", Field(&D::serverCityCostDivisor)},
        {"dailyattackcitytimes", Field(&D::Dailyattackcitytimes)},
        {"servercityphoto",
         [](D& d, std::string_view cell) { d.serverCityTexs = CSVCells::GetStrArrayByString(cell, ":"); }},
        {"GuildAddPer", [](D& d, std::string_view cell) { d.GuildAddition = CSVCells::GetPairArrayByString(cell); }},
        {"citybattleproportion", List(&D::Citybattleproportion)},
        {"cumulativeresource", List(&D::Cumulativeresource)},
        {"investigationtimes", List(&D::Investigationtimes)},
        {"SevenDayActiveTime", Field(&D::sevenDayActiveTime)},
        {"SevenDayActiveOpenTime", Field(&D::sevenDayActiveOpenTime)},
        {"SingleSevenDayActiveTime",
         [](D& d, std::string_view cell) {
             // tsl::ordered_map iterates in insertion order, so the items stay in the order of the
             // cell and not sorted by key.
             tsl::ordered_map<int32_t, std::vector<int32_t>> items;
             tsl::ordered_map<int32_t, int32_t> places;
             int32_t place = 0;
             for (std::string_view item : CSVCells::Split(cell, ";")) {
                 std::vector<std::string_view> parts = CSVCells::Split(item, ":");
                 // A short item gets no entry but still uses up a place. In "7:1:3;x;9:4:6" key 7
                 // has place 0 and key 9 has place 2, the same counting as the ByItem word lists
                 // below, which also keep a slot for a short item.
                 if (parts.size() < 3) {
                     ++place;
                     continue;
                 }
                 const int32_t key = CSVCells::Parse<int32_t>(parts[0]);
                 // For a repeated key the last pair of numbers wins here, while emplace on the
                 // next line keeps the first place. The counter advances even when emplace inserts
                 // nothing, so later items keep their position in the cell.
                 items[key] = {CSVCells::Parse<int32_t>(parts[1]), CSVCells::Parse<int32_t>(parts[2])};
                 places.emplace(key, place++);
             }
             // Both maps are replaced together and only after the whole cell has been read, so
             // their keys stay the same set.
             d.SingleSevenDayActiveTime = std::move(items);
             d.SingleSevenDayItemIndex = std::move(places);
         }},
        {"SingleSevenDayWords",
         [](D& d, std::string_view cell) {
             // The loop appends straight to the members, so without these clears a second line
             // with the same key would add to the lists of the first.
             d.SevenDayWords.clear();
             d.SevenDaySaleWords.clear();
             d.SevenDayWordsByItem.clear();
             d.SevenDaySaleWordsByItem.clear();
             for (std::string_view item : CSVCells::Split(cell, ";")) {
                 std::vector<std::string_view> parts = CSVCells::Split(item, ":");
                 // Two parts are enough; anything after the second is ignored.
                 const bool whole = parts.size() >= 2;
                 // The ByItem lists have one slot for every item, with 0 for a short one, so they
                 // can be indexed by position. The other two lists hold just the complete items.
                 // "101:201;x;103:203" gives {101, 0, 103} here and {101, 103} in SevenDayWords.
                 d.SevenDayWordsByItem.push_back(whole ? CSVCells::Parse<uint32_t>(parts[0]) : 0);
                 d.SevenDaySaleWordsByItem.push_back(whole ? CSVCells::Parse<uint32_t>(parts[1]) : 0);
                 if (!whole) continue;
                 d.SevenDayWords.push_back(CSVCells::Parse<uint32_t>(parts[0]));
                 d.SevenDaySaleWords.push_back(CSVCells::Parse<uint32_t>(parts[1]));
             }
         }},
    };
    return keys;
}

// Reads the spots, shuffles them once and rewinds the cursor. GetHomeRandomPos then deals them out
// in that order, so the randomness comes from here and not from the single calls.
void GameDataKeys::HomeRandomPos(GameData& d, std::string_view cell) {
    std::vector<Engine::Vector3> points;
    for (std::string_view entry : CSVCells::Split(cell, ";")) {
        std::vector<std::string_view> parts = CSVCells::Split(entry, ":");
        if (parts.size() != 2)
            throw std::invalid_argument("\"" + std::string(entry) + "\" is not x:z");
        // The cell holds only ground coordinates; the height is set to 0. "3:-5" becomes (3, 0,
        // -5).
        points.emplace_back(CSVCells::Parse<float>(parts[0]), 0.0f, CSVCells::Parse<float>(parts[1]));
    }
    // Uses the runtime's shared random engine when there is one on hand. Without a runtime a local
    // source does the shuffle, so the settings can be parsed before the engine is up.
    if (Engine::Runtime::TryCurrent()) {
        Engine::Random::Engine().Shuffle(points);
    } else {
        Engine::RandomSource source;
        source.Shuffle(points);
    }
    // List and cursor change together, after all entries have parsed, so the cursor can't point
    // into a list it doesn't belong to.
    d.m_homeRandomPos = std::move(points);
    d.m_homeRandomIndex = 0;
}

// Always returns an object; a bad value costs a warning and not the load. Empty text gives the
// plain defaults.
std::unique_ptr<GameData> GameData::Parse(std::string_view text) {
    auto data = std::make_unique<GameData>();
    const auto& keys = GameDataKeys::All();
    // Counts blank and comment lines too, so that the number in a warning matches the one a text
    // editor shows.
    size_t lineNumber = 0;
    std::string_view rest = text;
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first key and make
    // it unknown.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF")
        rest.remove_prefix(3);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        // On a last line without a line break, end is npos and substr takes everything that is
        // left.
        std::string_view line = CSVCells::Trim(rest.substr(0, end));
        // The npos case is handled apart because npos + 1 wraps to 0: rest would be the same text
        // again and the loop would not end.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        ++lineNumber;
        // The empty test comes first, as front() on an empty view is undefined.
        if (line.empty() || line.front() == '#')
            continue;
        // Only the first comma separates, so a value may contain commas itself: "A,1,2" is key "A"
        // with value "1,2".
        const size_t comma = line.find(',');
        std::string key(CSVCells::Trim(line.substr(0, comma)));
        // A line without a comma is a key with an empty value, which still goes to its reader and
        // may be refused there.
        std::string_view value =
            comma == std::string_view::npos ? std::string_view() : CSVCells::Trim(line.substr(comma + 1));
        auto it = keys.find(key);
        if (it == keys.end())
            continue;  // settings of features that read them themselves
        // Caught per line, so the lines after a bad one are still read. Readers signal a malformed
        // cell by throwing something derived from std::exception; a type outside that family would
        // escape from Parse.
        try {
            // When a key stands on several lines the reader runs for each of them, and the last
            // one that reads well decides the value.
            it->second(*data, value);
        } catch (const std::exception& e) {
            MDebug::LogWarning(std::string(PATH) + " line " + std::to_string(lineNumber) + " key \"" + key +
                               "\": " + e.what() + "; the default is kept");
        }
    }
    return data;
}

// The returned reference stays valid until SetGameData is called on the same thread, so it should
// not be stored for longer.
GameData& GameData::GetGameData() {
    if (!t_gameData) {
        // If the text can't be loaded, an empty string is parsed and the resulting defaults are
        // kept. The load and its warning are therefore not repeated on later calls.
        std::optional<std::string> text = CSVTable::LoadText(PATH);
        if (!text)
            MDebug::LogWarning(std::string(PATH) + " not found; every setting keeps its default");
        t_gameData = Parse(text ? *text : std::string());
    }
    return *t_gameData;
}

// Takes ownership and destroys the previous object. Passing null empties the slot, and the next
// GetGameData on this thread loads the text again.
void GameData::SetGameData(std::unique_ptr<GameData> data) {
    t_gameData = std::move(data);
}

// Compares the numeric value of the enum with the configured list, so renumbering EMapSubType
// changes the answer unless PvpMapSubType is adapted. An empty list makes it false for every type.
bool GameData::IsPvp(EMapSubType type) const {
    return std::find(pvpMapSubTypeArr.begin(), pvpMapSubTypeArr.end(), static_cast<uint32_t>(type)) !=
           pvpMapSubTypeArr.end();
}

// The same lookup as IsPvp, over the list read from SkipBattleMapSubType; the two lists are
// independent, and a type may be in both.
bool GameData::CanSkipBattle(EMapSubType type) const {
    return std::find(skipBattleMapSubTypeArr.begin(), skipBattleMapSubTypeArr.end(),
                     static_cast<uint32_t>(type)) != skipBattleMapSubTypeArr.end();
}

// Not const, because each call moves the cursor on. No spot repeats an entry of the list until all
// have been dealt; with three spots the calls give entries 0, 1, 2 and then 0 again, in the same
// shuffled order.
Engine::Vector3 GameData::GetHomeRandomPos() {
    // Without configured spots the answer is a default Vector3; returning early also keeps the
    // indexing below from touching an empty list.
    if (m_homeRandomPos.empty())
        return {};
    // Wraps before the access and not after the increment, so the cursor may rest at size()
    // between calls.
    if (m_homeRandomIndex >= m_homeRandomPos.size())
        m_homeRandomIndex = 0;
    return m_homeRandomPos[m_homeRandomIndex++];
}

}  // namespace Zel::Game
