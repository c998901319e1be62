// The patrol and skill tables: the nested per-mode, per-length and per-level cells, the soul range text and
// the refusal of a malformed row.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "game/ConfigCacheRegistry.h"
#include "modes/territory/PatrolData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestProviders.h"

namespace {

using Zel::Territory::Model::PatrolData;
using Zel::Territory::Model::PatrolSkillData;

// The tables live in static caches that outlast a test, so they are cleared both before and after
// each one; otherwise a test could read rows parsed from another test's text.
struct PatrolTables : ::testing::Test {
    Engine::Runtime runtime;
    std::shared_ptr<ZelTest::MemoryProvider> memory = std::make_shared<ZelTest::MemoryProvider>();
    void SetUp() override {
        Engine::Resources::Get().AddProvider(memory);
        Zel::Game::ConfigCacheRegistry::ClearAll();
    }
    void TearDown() override {
        // The provider is removed by its raw pointer while the shared pointer member still keeps
        // it alive.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Engine::Resources::Get().RemoveProvider(memory.get());
    }
    // One manor row with these per-mode and per-length cells.
    void Patrol(const std::string& rewardTime, const std::string& vip, const std::string& multiple,
                const std::string& stamina, const std::string& soul, const std::string& time,
                const std::string& extraRows = "") {
        // Row 1 fixes the name, map and reward cells, and the arguments fill the rest. The extra
        // rows are appended as they stand, so they must bring their own line ends.
        memory->Put("config/patrol",
                    "ManorID,ManorName,MapId,PatrolRewardTime,VipLimit,PatrolSoulRewardMultiple,Stamina,"
                    "PatrolSoulRewardNumMin,PatrolTime,HEROReward,ItemReward\n"
                    "1,100,520010010," +
                        rewardTime + "," + vip + "," + multiple + "," + stamina + "," + soul + "," + time +
                        ",2:5001:1,0\n" + extraRows);
        // Without this, a second call within one test would still be answered from the rows of the
        // first text.
        PatrolData::Clear();
    }
};

// In a cell, a semicolon parts the items; in the stamina cell a bar parts the modes first and
// semicolons part the lengths within each. Three reward times against two VIP levels and two cost
// groups still give three modes. PatrolCost(1, 0) takes the second group, "1:102:10;1:102:20", and
// its first item, so the count is 10.
TEST_F(PatrolTables, ModesTakeTheLongestColumnAndCostsFollowModeThenLength) {
    Patrol("60;120;240", "0;3", "1;2", "1:102:5;1:102:10|1:102:10;1:102:20", "5:5;5:10", "60;240");
    auto row = PatrolData::GetPatrolData(1);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->patrolModeData.size(), 3u);
    EXPECT_EQ(row->patrolModeData[0].patrolTimer, 60u);
    EXPECT_EQ(row->patrolModeData[2].patrolTimer, 240u);
    EXPECT_EQ(row->patrolModeData[1].openVipLevel, 3);
    EXPECT_EQ(row->patrolModeData[2].openVipLevel, 0) << "a mode the VIP column does not reach needs none";
    struct Case {
        size_t mode, length;
        uint32_t count;
    };
    for (const Case c : {Case{0, 0, 5}, Case{0, 1, 10}, Case{1, 0, 10}, Case{1, 1, 20}}) {
        const auto* cost = row->PatrolCost(c.mode, c.length);
        ASSERT_TRUE(cost) << c.mode << "/" << c.length;
        EXPECT_EQ(cost->subId, 102u);
        EXPECT_EQ(cost->count, c.count) << c.mode << "/" << c.length;
    }
    // An index past either dimension gives null, not the nearest cost.
    EXPECT_EQ(row->PatrolCost(2, 0), nullptr) << "the third mode has no cost group";
    EXPECT_EQ(row->PatrolCost(0, 2), nullptr);
    ASSERT_EQ(row->patrolLengthData.size(), 2u);
    EXPECT_EQ(row->patrolLengthData[1].totalPatrolTime, 240u);
    ASSERT_EQ(row->specialRewards.size(), 1u);
    EXPECT_TRUE(row->commonRewards.empty()) << "a cell of 0 is no reward";
}

TEST_F(PatrolTables, SoulRangeTextsByLengthAndMode) {
    Patrol("60;60;60", "0", "2;1;x", "1:103:1|1:103:1|1:103:1", "5:5;5:10;;0:0", "60;120;180");
    auto row = PatrolData::GetPatrolData(1);
    ASSERT_TRUE(row);
    struct Case {
        size_t length, mode;
        const char* text;
    };
    // A text is the length's minimum and maximum times the mode's factor. Length 1 has 5:10 and
    // mode 0 has factor 2, which gives 10 to 20 in brackets; length 0 has 5:5, whose equal ends
    // shrink to "x10". The literals are split after the escaped bytes because a hex escape would
    // swallow the digits that follow it.
    const Case cases[] = {
        {0, 0, "x10"},
        {1, 0,
         "(10\xEF\xBD\x9E"
         "20)"},
        {0, 1, "x5"},
        {1, 1,
         "(5\xEF\xBD\x9E"
         "10)"},
        {0, 2, "x0"},  // an unreadable factor counts as 0
        {1, 2,
         "(0\xEF\xBD\x9E"
         "0)"},
        {2, 0, "x0"},  // the empty item is dropped: 0:0 is the third length
        {3, 0, ""},    // no such length
        {0, 3, ""},    // no such mode
    };
    for (const Case& c : cases)
        EXPECT_EQ(row->GetSoulRange(c.length, c.mode), c.text) << c.length << "/" << c.mode;
}

TEST_F(PatrolTables, AMalformedCellIsLoggedAndOnlyItsRowIsSkipped) {
    struct Case {
        const char* stamina;
        const char* soul;
    };
    // In turn: a cost without its count, a soul range without its maximum, an unreadable maximum
    // and an unreadable id. Unlike an unreadable factor, which counts as 0, each of these costs
    // the whole row.
    const Case bad[] = {{"1:103|1:103:2", "5:5"}, {"1:103:1", "5"}, {"1:103:1", "5:x"}, {"1:a:1", "5:5"}};
    for (const Case& c : bad) {
        // A fresh capture for each case keeps the log line of an earlier case from satisfying the
        // check.
        ZelTest::LogCapture log;
        Patrol("60", "0", "1", c.stamina, c.soul, "60", "2,101,520010020,60,0,1,1:103:1,5:5,60,0,0\n");
        EXPECT_EQ(PatrolData::GetPatrolData(1), nullptr) << c.stamina << " " << c.soul;
        EXPECT_NE(PatrolData::GetPatrolData(2), nullptr) << "the good row stays";
        EXPECT_EQ(PatrolData::GetTotalCount(), 1);
        EXPECT_TRUE(log.Contains("config/patrol")) << c.stamina << " " << c.soul;
    }
}

// The longest column sets the number of levels here too: three probabilities against two costs
// give three levels, the last with no cost.
TEST_F(PatrolTables, SkillLevelsAndAMissingRow) {
    memory->Put(
        "config/patrolskill",
        "ManorID,WordsId,Skillprobability,SkillCost,Condition\n1,7,10;20;30,1:103:100;1:103:200,0;x;10\n");
    // The fixture's Patrol clears only the patrol table, so this one is cleared by hand after its
    // text is put.
    PatrolSkillData::Clear();
    auto row = PatrolSkillData::GetPatrolskillData(1);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->patrolSkillLevelData.size(), 3u);
    EXPECT_EQ(row->patrolSkillLevelData[2].multiplyProb, 30u);
    EXPECT_EQ(row->patrolSkillLevelData[1].unlockCosts.at(0).count, 200u);
    EXPECT_TRUE(row->patrolSkillLevelData[2].unlockCosts.empty());
    EXPECT_EQ(row->patrolSkillLevelData[1].openCondition, 0u) << "an unreadable hour count is 0";
    EXPECT_EQ(row->patrolSkillLevelData[2].openCondition, 10u);
    EXPECT_EQ(PatrolSkillData::GetPatrolskillData(2), nullptr);
    // The dictionary is keyed by manor id.
    const auto& dic = PatrolSkillData::GetPatrolskillDataDic();
    ASSERT_EQ(dic.size(), 1u);
    EXPECT_EQ(dic.at(1), row);
    Patrol("60", "0", "1", "1:103:1", "5:5", "60");
    EXPECT_EQ(PatrolData::GetPatrolData(4), nullptr);
}

}  // namespace
