/*
 * Checks how settings text, one key and value per line, turns into typed fields, and how the
 * shared settings object is loaded and kept. Most tests parse text held in memory and need no
 * content folder. Those that go through GetGameData point the resources at a content root and drop
 * the shared object before and after, because it outlives a single test.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Runtime.h"
#include "game/GameData.h"
#include "tests/game/GameTestWorld.h"
#include "tests/support/SourcePaths.h"

namespace {

using namespace Zel::Game;

// One line per key, with the value after the first comma; a space after that comma is tolerated.
// The separators inside a value differ from key to key. Some entries do not fit their form, such
// as the lone 1200, the word bad and the unpaired 300, and the last key stands for one without a
// field of its own.
const char* kSettings =
    "# comment line\n"
    "RageLimit, 1000\n"
    "ModuleOldFlag1,1\n"
    "BattleSoldierMoveSpeed,3.5\n"
    "UseNewHand,true\n"
    "SkipBattleMapSubType,5;12\n"
    "PvpMapSubType,5:99\n"
    "BagTypeShow,1:3:2\n"
    "CreatPlayerID,10001;10002\n"
    "NormalRobAvoidItem,2:5001:1;2:5002:1\n"
    "GuildMapOpenTime,1200\n"
    "TeamOpenTime,0930:2130\n"
    "TeamHonorDoubleTime,1200:1300;1800:1930\n"
    "auctionup,10;20;30\n"
    "BossPlayTime,36000-79200\n"
    "GuildRitual,1:103:1000;10:20:1|1:104:50;50:100:5\n"
    "SingleSevenDayActiveTime,2:3:9;bad;1:0:7\n"
    "NoticeLimit,12\n"
    "SoundUIErr,sound/ui_err\n"
    "SingleSevenDayWords,100:200;300;400:500\n"
    "LevelUpSpeed,0.5:0.2;1:0.1\n"
    "HomeCameraLocation,1;2.5;-3\n"
    "Servercompareopentime,2026:3:1\n"
    "CardEffectDays,1:30;2:0\n"
    "HomeRandomPos,1:2;3:4;5:6\n"
    "PropertyShow,1:2;5\n"
    "Tljudge,76:300;28:20\n"
    "ChangeNationalCost,1:104:200;2:9:1\n"
    "BagGhost,8:9\n"
    "SomeFeatureKey,whatever\n";

TEST(GameData, ReadsTypedSettingsAndSpecialForms) {
    auto d = GameData::Parse(kSettings);
    EXPECT_EQ(d->angerMax, 1000u);
    EXPECT_EQ(d->tutorialMode, 1);
    EXPECT_FLOAT_EQ(d->battleSoldierMoveSpeed, 3.5f);
    EXPECT_TRUE(d->useNewHand);
    EXPECT_TRUE(d->CanSkipBattle(EMapSubType::PK));
    EXPECT_FALSE(d->CanSkipBattle(EMapSubType::Normal));
    EXPECT_TRUE(d->IsPvp(EMapSubType::ServerTeamWar));
    EXPECT_EQ(d->bagTypeArr, (std::vector<uint32_t>{1, 3, 2}));
    EXPECT_EQ(d->createPlayerId, (std::vector<uint32_t>{10001, 10002}));
    // The setting lists two items, and the field holds the first.
    EXPECT_EQ(d->normalRobAvoidItem, GameResData(EGameResType::ITEM, 5001, 1));
    EXPECT_EQ(d->guildRaidOpenTime, 0u);  // not two parts: 0 and 24
    EXPECT_EQ(d->guildRaidCloseTime, 24u);
    EXPECT_EQ(d->ServerTeamWarOpenTime, 930u);
    EXPECT_EQ(d->ServerTeamWarCloseTime, 2130u);
    EXPECT_EQ(d->ServerTeamWarHonorDoubleTimeDisp, "12:00-13:00,18:00-19:30");
    // The first two numbers become factors on top of one, 1 + 10 / 100 = 1.1 and 1 + 20 / 100 =
    // 1.2, while the third is a plain share, 30 / 100 = 0.3.
    EXPECT_FLOAT_EQ(d->addPercent1, 1.1f);
    EXPECT_FLOAT_EQ(d->addPercent2, 1.2f);
    EXPECT_FLOAT_EQ(d->basePercent3, 0.3f);
    EXPECT_EQ(d->bossPlayStartTime, 36000u);
    EXPECT_EQ(d->bossPlayEndTime, 79200u);
    // A bar separates the rituals. In the second one, 1:104:50 is the resource, and the last
    // number of 50:100:5 is the progress.
    ASSERT_EQ(d->GuildRitualDataList.size(), 2u);
    EXPECT_EQ(d->GuildRitualDataList[1].ConvertToResData(), GameResData(EGameResType::RES, 104, 50));
    EXPECT_EQ(d->GuildRitualDataList[1].ritualProgress, 5u);
    // Of the three entries, bad is dropped without harming its neighbours. In 2:3:9 the first
    // number is the key and the other two are the range.
    EXPECT_EQ(d->SingleSevenDayActiveTime.size(), 2u);
    EXPECT_EQ(d->SingleSevenDayActiveTime.at(2), (std::vector<int32_t>{3, 9}));
    std::vector<int32_t> sevenDayKeys;  // in the setting's order, not sorted
    for (const auto& [key, range] : d->SingleSevenDayActiveTime) sevenDayKeys.push_back(key);
    EXPECT_EQ(sevenDayKeys, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(d->noticeLimit, 12u);
    // Colons and semicolons both separate here, so 1:2;5 gives three numbers.
    EXPECT_EQ(d->propertyArr, (std::vector<uint32_t>{1, 2, 5}));
    EXPECT_EQ(d->tljudgeDic, (std::map<uint32_t, uint32_t>{{28, 20}, {76, 300}}));
    EXPECT_EQ(d->changeNationalCostRes, GameResData(EGameResType::RES, 104, 200));
    EXPECT_EQ(d->bagGhostTypeArr, (std::vector<uint32_t>{8, 9}));
    EXPECT_EQ(d->soundUIErr, "sound/ui_err");
    // Each pair is split over two lists that stay in step by index. The 300 has no partner and is
    // left out of both.
    EXPECT_EQ(d->SevenDayWords, (std::vector<uint32_t>{100, 400}));
    EXPECT_EQ(d->SevenDaySaleWords, (std::vector<uint32_t>{200, 500}));
    ASSERT_EQ(d->GetLevelUpSpeed().size(), 2u);
    EXPECT_FLOAT_EQ(d->GetLevelUpSpeed()[1].second, 0.1f);
    EXPECT_FLOAT_EQ(d->HomeNewCameraLocation.z, -3.0f);
    EXPECT_EQ(d->serverCompareOpenDateTime, 1772323200);  // 2026-03-01 00:00 UTC
    // An entry whose value is 0 is kept; at() would throw if it had been dropped.
    EXPECT_EQ(d->cardEffectDays.at(2), 0u);
}

// Parsing empty text shows the values that fields have when no setting names them. Some are 0 and
// others are not, so a missing key does not always mean zero.
TEST(GameData, AbsentKeysKeepTheirNamedDefaults) {
    auto d = GameData::Parse("");
    EXPECT_FLOAT_EQ(d->homeSoldierSpeed, 20.0f);
    EXPECT_EQ(d->ShowMainCity, 1);
    EXPECT_EQ(d->sequiptimes, 5u);
    EXPECT_EQ(d->equipExchangePart, (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(d->showRechargeFingerWatiTime, 5);
    EXPECT_EQ(d->ServerTeamWarCloseTime, 2400u);
    EXPECT_EQ(d->tutorialMode, 0);
    EXPECT_EQ(d->angerMax, 0u);
    EXPECT_EQ(GameData::MAX_ON_BATTLE_HERO_COUNT, 6u);
}

// A value that cannot be read costs only its own line: the third key is still applied. Line
// numbers in the log start at 1.
TEST(GameData, BadValueIsLoggedWithKeyAndLineAndKeepsTheDefault) {
    GameTest::LogCapture log;
    auto d = GameData::Parse("RageLimit,lots\nHomeSpeed,fast\nKillSpRec,7\n");
    EXPECT_EQ(d->angerMax, 0u);
    EXPECT_FLOAT_EQ(d->homeSoldierSpeed, 20.0f);
    EXPECT_EQ(d->killAnger, 7u);
    EXPECT_TRUE(log.Contains("config/global line 1 key \"RageLimit\""));
    EXPECT_TRUE(log.Contains("config/global line 2 key \"HomeSpeed\""));
}

TEST(GameData, HomeRandomPositionsComeInTurnFromAShuffledList) {
    Engine::Runtime runtime;
    auto d = GameData::Parse("HomeRandomPos,1:2;3:4;5:6\n");
    std::vector<Engine::Vector3> round;
    for (int i = 0; i < 3; ++i) round.push_back(d->GetHomeRandomPos());
    std::set<std::pair<float, float>> seen;
    // A pair gives x and z, and y is always 0. Comparing as a set keeps the check independent of
    // the shuffled order.
    for (const auto& p : round) {
        EXPECT_EQ(p.y, 0.0f);
        seen.emplace(p.x, p.z);
    }
    EXPECT_EQ(seen, (std::set<std::pair<float, float>>{{1, 2}, {3, 4}, {5, 6}}));
    for (int i = 0; i < 3; ++i) {  // the same order again after the last
        const Engine::Vector3 p = d->GetHomeRandomPos();
        EXPECT_EQ(p.x, round[i].x);
        EXPECT_EQ(p.z, round[i].z);
    }
    // With no positions configured the call returns a zero position instead of failing.
    EXPECT_EQ(GameData::Parse("")->GetHomeRandomPos().x, 0.0f);
}

// A speed step without its factor makes the battle fall back to the step number, and the guides' "still at
// the first speed" test then compares against 0, so every step must name a rising, positive factor.
TEST(GameData, TheDemoContentNamesARisingFactorForEachBattleSpeed) {
    Engine::Runtime runtime;
    Engine::Resources::Get().contentRoot(std::string(ZEL_SOURCE_DIR) + "/content");
    // Drops settings left by an earlier test, so that the next call reads from the content root
    // set above. The same call at the end keeps the demo values out of later tests.
    GameData::SetGameData(nullptr);
    const GameData& demo = GameData::GetGameData();
    EXPECT_GT(demo.battleSpeedx1speed, 0.0f);
    EXPECT_GT(demo.battleSpeedx2speed, demo.battleSpeedx1speed);
    EXPECT_GT(demo.battleSpeedx3speed, demo.battleSpeedx2speed);
    GameData::SetGameData(nullptr);
}

TEST(GameData, GetGameDataReadsTheSettingsAssetOnce) {
    Engine::Runtime runtime;
    Engine::Resources::Get().contentRoot(GameTest::FixturePath());
    GameData::SetGameData(nullptr);
    GameData& first = GameData::GetGameData();
    EXPECT_FLOAT_EQ(first.heartBeatErrorInterval, 5.0f);
    EXPECT_EQ(first.homePlayerNum, 20u);
    // The same address shows that the second call hands out the object already loaded.
    EXPECT_EQ(&GameData::GetGameData(), &first);
    GameData::SetGameData(nullptr);
}

}  // namespace
