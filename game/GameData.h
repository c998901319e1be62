#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector.h"
#include "game/EMapSubType.h"
#include "game/GameResData.h"
#include "game/GuildRitualData.h"

namespace Zel::Game {

// The global settings, read from "config/global" on first use and kept for the process: one "key,value" per
// line (the value is the rest of the line), "#" starts a comment line. A key that is absent keeps the field's
// default (0, false or empty unless another is named); a value that does not convert is logged with its key
// and line and keeps the default too, so one bad setting never takes the others with it.
class GameData {
public:
    static constexpr const char* PATH = "config/global";
    static constexpr uint32_t MAX_ON_BATTLE_HERO_COUNT = 6;

    // The settings of this client thread, read on first use.
    static GameData& GetGameData();
    // Reads a settings text into a fresh object (what GetGameData does with "config/global").
    static std::unique_ptr<GameData> Parse(std::string_view text);
    // Replaces the settings of this thread (tests, and a re-read after a resource update).
    static void SetGameData(std::unique_ptr<GameData> data);

    bool IsPvp(EMapSubType type) const;
    bool CanSkipBattle(EMapSubType type) const;
    // The next free-roam point of the home town, in the shuffled order, starting again after the last; the
    // origin when the setting holds no point.
    Engine::Vector3 GetHomeRandomPos();
    // Pairs of time and wait from "LevelUpSpeed", in the setting's order.
    const std::vector<std::pair<float, float>>& GetLevelUpSpeed() const { return levelUpSpeed; }

    // --- framework, network, start-up
    bool enableLog = false;            // EnableLog
    float heartBeatErrorInterval = 0;  // HeartBeatErrorInterval, seconds; 0 switches the check off
    float logoutTime = 0;              // LogoutTime, seconds of pause before a full restart
    int32_t targetFrameRate = 30;      // TargetFrameRate
    uint32_t homePlayerNum = 0;        // HomePlayerNum
    uint32_t noticeLimit = 0;          // NoticeLimit: the level from which the in-game notices show

    // --- battle
    std::string soldierFootShadowNormal;            // SoldierFootShadowNormal
    std::string heroBornEff;                        // BornEffect
    std::string heroBornSnd;                        // SoundUIBorn
    std::string soldierDeadEff;                     // FightDeadEffect
    std::string bossHaloPath;                       // BossHalo
    uint8_t randomSndDeath = 0;                     // RandomSndDeath
    uint8_t randomSndAtk = 0;                       // RandomSndAtk
    uint8_t randomSndSkill = 0;                     // RandomSndSkill
    uint8_t randomSndHit = 0;                       // RandomSndHit
    uint8_t randomSndHurt = 0;                      // RandomSndHurt
    float BattleFindWeightX = 0;                    // BattleFindWeightX
    float battleSoldierReadyDelayTime = 0;          // BattleSoldierReadyDelayTime
    uint32_t angerMax = 0;                          // RageLimit
    float BattleSkillSoldierEnlarge = 0;            // BattleSkillEnlarge
    int8_t tutorialMode = 0;                        // ModuleOldFlag1
    float battleCameraRotationXMax = 0;             // BattleCameraRotationXMax
    float battleCameraRotationXMin = 0;             // BattleCameraRotationXMin
    float battleCameraRotationYMax = 0;             // BattleCameraRotationYMax
    float battleCameraRotationYMin = 0;             // BattleCameraRotationYMin
    float battleCameraFieldOfViewMax = 0;           // BattleCameraFieldOfViewMax
    float battleCameraFieldOfViewMin = 0;           // BattleCameraFieldOfViewMin
    float battleSoldierMoveSpeed = 0;               // BattleSoldierMoveSpeed
    float battleSpeedx1speed = 0;                   // x1speed
    float battleSpeedx2speed = 0;                   // x2speed
    float battleSpeedx3speed = 0;                   // x3speed
    int32_t battleSpeedx2lv = 0;                    // x2lv
    int32_t battleSpeedx2vip = 0;                   // x2vip
    int32_t battleSpeedx3lv = 0;                    // x3lv
    int32_t battleSpeedx3vip = 0;                   // x3vip
    std::vector<uint32_t> skipBattleMapSubTypeArr;  // SkipBattleMapSubType
    std::vector<uint32_t> pvpMapSubTypeArr;         // PvpMapSubType
    float baoDiHPMaxPercent = 0;                    // PvpHPRatioD
    float battleStageIntervalTime = 0;              // BattleStageIntervalTime
    std::string battleLastDeadEff;                  // BattleLastDeadEff
    float battleLastDeadEffTime = 0;                // BattleLastDeadEffTime
    uint32_t hitAddAnger = 0;                       // HitAddKillSp
    uint32_t killAnger = 0;                         // KillSpRec
    float battleSoldierHitSpanTime = 0;             // BattleSoldierHitSpanTime
    float battleBulletSpeed = 0;                    // BattleBulletSpeed
    uint32_t playerLvLimit = 0;                     // PlayerLvLimit
    uint32_t commentMapId = 0;                      // CommentMapId

    // --- sounds
    std::string soundUImapwin, soundUImapfail, soundUIfightwin, soundUIhero, soundUIpower, soundUIstar;
    std::string soundUIbtfight, soundBgHome, soundUIgetItem, soundUIgacha, soundUIgacharesult, soundUIsoldout;
    std::string soundUIlevelup, soundUIequip, soundUIstrengthup, soundUIupwin, soundUIupboom, soundUIequipup;
    std::string soundUIjinglian, soundTreasureStrengthen, soundUIpvp, soundUIfightxuezhan, SoundUIfightpanjun;
    std::string nextSound;  // SoundXunLongNext
    std::string soundUIeaten, soundUITurnTable, soundBgServerTeamBattle, soundUIServerTeamBattle;
    std::string soundUIErr;  // SoundUIErr: the interface error sound

    // --- campaign, formation, home
    float firstRechargeProbility = 0;         // FirstRechargeProbility
    uint8_t epicBossBelongToEpic = 0;         // ModuleOldFlag9
    uint32_t maxChapterID = 0;                // ChapterMaxLimit
    uint32_t firstMapId = 0;                  // FirstMap
    uint32_t pkMapID = 0;                     // PKMapID
    uint32_t pvpMapID = 0;                    // PvpMapID
    uint32_t equipNumLimitOne = 0;            // equipnumlimit1
    uint32_t equipNumLimitTwo = 0;            // equipnumlimit2
    uint32_t crusadeHeroLevelLimit = 0;       // CrusadeHeroLevelLimit
    std::vector<GameResData> onlinePrizeRes;  // OnlinePrizeRes
    float homeSoldierSpeed = 20.0f;           // HomeSpeed
    float homeCameraFieldOfViewDefault = 0;   // HomeCameraFieldOfViewDefault
    float homeCameraFieldOfViewMax = 0;       // HomeCameraFieldOfViewMax
    float homeCameraFieldOfViewMin = 0;       // HomeCameraFieldOfViewMin
    std::string moveTargetEffString;          // MoveTargetEffString
    uint8_t ShowMainCity = 1;                 // Enablebackground
    uint32_t VideoADTimes = 0;                // VideoADTimes: watched advertisements a day
    std::vector<uint32_t> showFaceBooks;      // ShowFaceBooks: the editions that show the FaceBook button
    float showGuideFingerWaitTime = 0;        // ShowGuideFingerWaitTime, seconds
    uint32_t showBattleGuideFingerBeforeStageClearIndex = 0;  // ShowBattleGuideFingerBeforeStageClearIndex
    std::string helpUrl1085, supportUrl1085;                  // HelpUrl1085, SupportUrl1085
    uint32_t newShare2Level = 0;                              // NewShare2Level
    std::string newShareUrl2;                                 // NewShareUrl2
    std::string soundUIClickOn;                               // SoundUIClickOn
    uint8_t storyHeroType = 0;                                // StoryHeroType
    float HomeNewCameraSpeed = 0;                             // HomeCameraSpeed
    float HomeNewLeftLimit = 0;                               // HomeLeft
    float HomeNewRightLimit = 0;                              // HomeRight
    Engine::Vector3 HomeNewCameraLocation;                    // HomeCameraLocation: three numbers
    std::vector<uint32_t> selectBattleTypeMode;               // ModuleOldFlag11

    // --- items, heroes, equipment
    std::vector<uint32_t> bagTypeArr;       // BagTypeShow, separated by ":"
    std::vector<uint32_t> bagEquipTypeArr;  // BagEquipTypeShow, separated by ":"
    uint8_t playerLevelUp = 0;              // PlayerLevelUp
    GameResData normalRobAvoidItem;         // NormalRobAvoidItem, first entry
    GameResData highRobAvoidItem;           // HighRobAvoidItem, first entry
    uint32_t rebirthConsumption = 0;        // RebirthConsumption
    uint32_t rebirthEquipDiamonds = 0;      // RebirthEquipDiamonds
    uint8_t recycleTreasureMode = 0;        // ModuleOldFlag13
    int32_t heroWingMode = 0;               // HeroWingMode
    uint32_t heroStarMax = 0;               // HeroStarMax; 0 leaves star levels unclamped
    bool fashionMode = false;               // FashionMode: heroes load the fashion model variant "/a" or "/b"
    std::vector<uint32_t> propertyArr;      // PropertyShow
    std::vector<uint32_t>
        propertyIllustratedArr;  // PropertyIllustratedShow: the attributes of the illustrated screen
    std::vector<uint32_t> bagGhostTypeArr;  // BagGhost, separated by ":"; the first is the ghost page
    uint32_t sellPercentage = 0;  // SellPercentage: percent of the strengthening gold paid back on a sale
    uint32_t huaShenLevel = 0;    // HuaShenLevel: hero level a deification needs
    uint32_t huaShenStrengthenLevel = 0;  // HuaShenStrengthenLevel: strengthen level a deification needs
    std::vector<uint32_t>
        heroNamePrefixArr;     // HeroNamePrefix: word ids of the name prefixes by strengthen level
    uint32_t wakeShopMax = 0;  // Wakeshop: marked ids of the awakening shop
    std::vector<uint32_t> propertyPercentShowList;        // PropertyPercentShow
    std::vector<GameResData> TrainingItemList;            // TrainingItemList
    uint32_t trainingItemCashRate = 0;                    // TrainingItemCashRate
    std::vector<std::pair<float, float>> levelUpSpeed;    // LevelUpSpeed
    std::vector<GameResData> wingsNeedResList;            // WingsNeedRes
    uint8_t equipRefineMode = 0;                          // ModuleOldFlag6
    uint32_t sequiptimes = 5;                             // Sequiptimes
    std::vector<uint32_t> equipExchangePart{1, 2, 3, 4};  // equipexchangepart
    std::vector<uint32_t> defaultEquipNewIdArr;           // EquipnewList
    std::vector<GameResData> equipRefineItemList;         // Equipexp
    std::vector<uint32_t> equipLimitArr;  // EquipLimit: hero level that unlocks each older equipment slot
    std::vector<uint32_t> specialtreasureList;  // Specialtreasure
    bool isNewGame = false;                     // IsNewGame

    // --- guild
    uint32_t createGuildCost = 0;                      // CreateGuildCost
    std::vector<GuildRitualData> GuildRitualDataList;  // GuildRitual
    std::vector<GameResData> guildSevenDayReward;      // Guild7DayDevote
    uint32_t guildWarOpenLevel = 0;                    // WarOpenLevel
    uint32_t guildTechOpenLevel = 0;                   // TechnologyOpenLevel
    uint32_t guildBattleDailyTimes = 0;                // GuildBattleTime
    uint32_t guildRaidRecoveryMinutes = 0;             // GuildBattleTimeRecovery
    uint32_t guildRaidOpenTime = 0;  // GuildMapOpenTime "hhmm:hhmm"; other forms give 0 and 24
    uint32_t guildRaidCloseTime = 24;

    // --- chat, friends, mail
    uint32_t chatFreeTimes = 0, chatCost = 0, chatSpaceTime = 0, chatVoiceSpaceTime = 0, chatOnlineTime = 0;
    uint32_t maxStorageNumber = 0;
    std::map<uint32_t, uint32_t> cardEffectDays;     // CardEffectDays "index:days;..."
    std::vector<GameResData> kestrowGameBindReward;  // kestrowgamebindreward: the platform-account binding's
    std::vector<GameResData> emailBindReward;        // emailbindreward: the e-mail binding's
    std::vector<uint32_t> createPlayerId;            // CreatPlayerID
    std::string emaliIcon;                           // EmailIcon
    uint32_t recvJinliLimit = 0;                     // DayFriendRecvEnergyLimit

    // --- recruitment, shops, recharge
    uint8_t lotteryMode = 0;                     // LotteryMode
    uint32_t lotteryShowNewHeroQualityFrom = 0;  // LotteryShowNewHeroQualityFrom
    uint32_t astrologyLuckyMax = 0, astrologyDailyMax = 0;
    std::map<uint32_t, uint32_t> shopFreeRefreshTimes;  // ShopFreeRefreshTimes "kind:times;..."
    uint32_t rebateDiamonds = 0;
    uint32_t easyLotteryNum = 0, easyLotteryCd = 0, normalLotteryCd = 0, astrologyFreeCD = 0,
             ghostBoxFreeCD = 0;
    GameResData easyLotteryOnePriceCostRes, easyLotteryTenPriceCostRes, copperBoxItemTenCostRes,
        lotteryGameResData;
    GameResData normalLotteryOnePriceCostRes, normalLotteryTenPriceCostRes, itemZhaomuGameResData;
    GameResData itemZhaomuTenCostRes, astrologyOneCostRes, astrologyTenCostRes, ghostBoxOneCostRes;
    GameResData ghostBoxFiveCostRes;
    uint8_t showRechargeFingerWatiTime = 5;  // ShowHandRechargeTime

    // --- arena, crusade, side events
    uint32_t pvpConsumeJingLi = 0, arenaRecoverLimit = 0, arenaRefreshLimit = 0, arenaMaxRank = 0;
    uint32_t tombMovePoint = 0, tombFightPoint = 0;
    uint32_t VotiveCardLimit = 0;  // xuyuanwordcard
    std::string VotiveHeroTex;     // xuyuanhero

    // --- raids, world boss, ghost, uncharted
    uint32_t bossFreeMaxCount = 0;                            // BossFreeMaxCount
    uint32_t bossFreeMaxCountRecoverTime = 0;                 // BossFreeCountRecoverTime, seconds per token
    GameResData bossNormalAttackResource;                     // BossNormalAttackResource, first entry
    GameResData bossToBlowResource;                           // BossToBlowResource, first entry
    uint32_t bossPlayStartTime = 0, bossPlayEndTime = 0;      // BossPlayTime "start-end"
    uint32_t bossDoubleStartTime = 0, bossDoubleEndTime = 0;  // BossDoubleTime "start-end"
    std::vector<GameResData> ghostBattleRefreshCostList;      // GhostBattleRefreshCost
    std::vector<GameResData> ghostBoxSource;                  // GhostBoxSource
    uint32_t ghostAttackFreeTimes = 0;                        // GhostAttackFreeTimes: free ghost fights a day
    uint32_t ghostBattleRefreshFreeCount = 0;  // GhostBattleRefreshFreeCount: free opponent refreshes a day
    uint8_t unchartedFreeBattleTimes = 0;      // SecretHoleAttackFree
    uint8_t unchartedFreeOpenBoxTimes = 0;     // SecretHoleOpenBoxFree
    uint8_t unchartedOpenBoxMaxTimes = 0;      // SecretHoleOpenBoxMax
    uint32_t unchartedEliteAttackTime = 0;     // SecretHoleAttackFreeHard

    // --- territory, farm, cross-server guild
    uint32_t waterMax = 0, waterCost = 0, farmTimeCost = 0, waterUpExp = 0, buyGoldDirection = 0;
    std::vector<GameResData> waterUpCost;                      // waterupcost
    GameResData ServerGuildCreateCost;                         // CreateserverguildCost, first entry
    std::string normalFlagName;                                // serverFlagName
    uint32_t ServerGuildVipLimit = 0;                          // serverviplimit
    float addPercent1 = 0, addPercent2 = 0, basePercent3 = 0;  // auctionup "a;b;c"
    std::time_t serverCompareOpenDateTime = 0;                 // Servercompareopentime "y:m:d", midnight UTC

    // --- guide, cross-server wars, seven-day events
    bool useNewHand = false;            // UseNewHand
    bool isShowFirstBattle = false;     // FirstBattle
    float NewHandCanSkipDelayTime = 0;  // NewHandCanSkipDelayTime
    int32_t jifenDayOfWeekStart = 0, jifenHourStart = 0, jifenDayOfWeekEnd = 0, jifenHourEnd = 0;
    int32_t zhengbaDayOfWeekStart = 0, zhengbaHourStart = 0, zhengbaDayOfWeekEnd = 0, zhengbaHourEnd = 0;
    int32_t jifenRefreshOpponentCost = 0, jifenRankDataValidSecond = 0, zhengbaRankDataValidSecond = 0;
    uint32_t ServerTeamWarOpenTime = 0, ServerTeamWarCloseTime = 2400;  // TeamOpenTime "hhmm:hhmm"
    std::string ServerTeamWarHonorDoubleTimeDisp;      // TeamHonorDoubleTime, shown as "hh:mm-hh:mm,..."
    uint32_t serverTeamSourceBonusPerMember = 0;       // TeamScoreAddPer, the first number
    uint32_t serverTeamWarSourceTimes = 0;             // TeamSourceTimes
    uint32_t ServerTeamWarCountDownAfterAllReady = 0;  // TeamCountDownAfterAllReady
    uint32_t HoldTime = 0, HoldTimeAdd = 0, serverCityCostDivisor = 0, Dailyattackcitytimes = 0;
    std::vector<std::string> serverCityTexs;                   // servercityphoto, separated by ":"
    std::vector<std::pair<uint32_t, uint32_t>> GuildAddition;  // GuildAddPer "count:percent;..."
    std::vector<uint32_t> Citybattleproportion, Cumulativeresource, Investigationtimes;  // separated by ":"
    uint32_t sevenDayActiveTime = 0, sevenDayActiveOpenTime = 0;
    // "key:start:end;...", in the setting's order
    tsl::ordered_map<int32_t, std::vector<int32_t>> SingleSevenDayActiveTime;
    std::vector<uint32_t> SevenDayWords, SevenDaySaleWords;  // SingleSevenDayWords "title:sale;..."
    // The same windows and words by their item's place in the cell, malformed items included (words 0), so
    // that window i and word item i stay together when an item of either cell is skipped.
    tsl::ordered_map<int32_t, int32_t> SingleSevenDayItemIndex;
    std::vector<uint32_t> SevenDayWordsByItem, SevenDaySaleWordsByItem;
    std::map<uint32_t, uint32_t>
        tljudgeDic;                     // Tljudge "function:threshold;...": the advice's resource thresholds
    std::string aideBody;               // AideBody: the advice figure's body material
    GameResData changeNationalCostRes;  // ChangeNationalCost, first entry

private:
    std::vector<Engine::Vector3> m_homeRandomPos;  // HomeRandomPos "x:z;...", shuffled once when parsed
    size_t m_homeRandomIndex = 0;
    friend struct GameDataKeys;
};

// A holder of the settings; making one has no other effect.
class GameInfo {
public:
    GameInfo() : data(&GameData::GetGameData()) {}
    GameData* data;
};

}  // namespace Zel::Game
