// The hero growth rules the tabs draw from: the makeable count of an awakening item down its recipe tree,
// the hero-level limit of awakening, the luck-rate bar, the pieces of a selection to wear, a skill's
// level-up gold.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "hero/model/HeroData.h"
#include "hero/model/HeroGrowthRules.h"
#include "hero/model/SkillInfo.h"

namespace {

using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Zel::Hero::Model::CompoundCounter;
using Zel::Hero::Model::HeroGrowthRules;

// A recipe table: item -> materials (element 0 the combining gold). An item absent from `rows` has no row.
struct Table {
    std::map<uint32_t, std::vector<GameResData>> rows;
    std::map<uint32_t, uint64_t> owned;
    int lookups = 0;

    CompoundCounter Counter() {
        return CompoundCounter(
            [this](uint32_t id) -> std::optional<std::vector<GameResData>> {
                ++lookups;
                auto it = rows.find(id);
                if (it == rows.end())
                    return std::nullopt;
                return it->second;
            },
            [this](uint32_t id) -> uint64_t {
                auto it = owned.find(id);
                return it == owned.end() ? 0 : it->second;
            });
    }
};

GameResData Gold(uint32_t n) {
    return {EGameResType::RES, 103, n};
}
GameResData Item(uint32_t id, uint32_t n) {
    return {EGameResType::ITEM, id, n};
}

TEST(CompoundCounterTest, CountsDownTheRecipeTree) {
    struct Case {
        const char* name;
        uint32_t item;
        std::map<uint32_t, uint64_t> owned;
        uint64_t expected;
    };
    // 1 <- 2 x 2 + 3 x 1; 2 <- 3 x 4; 3 is a plain material; 9 has no row.
    const std::vector<Case> cases = {
        {"nothing owned", 1, {}, 0},
        {"a plain material is its stock", 3, {{3, 5}}, 5},
        {"a recipe item counts what its materials make, not its stock", 1, {{1, 2}}, 0},
        {"from direct materials", 1, {{2, 4}, {3, 2}}, 2},
        {"the scarcer material decides", 1, {{2, 10}, {3, 1}}, 1},
        {"through the sub-recipe", 1, {{3, 9}}, 1},  // 8 threes make two twos
        // Material 3 counts in each branch: 16 threes make four twos (two ones) and also cover the threes.
        {"shared material counted per branch", 1, {{3, 16}}, 2},
        {"an item without a row", 9, {{9, 4}}, 0},
    };
    for (const Case& c : cases) {
        Table t;
        t.rows = {{1, {Gold(10), Item(2, 2), Item(3, 1)}}, {2, {Gold(5), Item(3, 4)}}, {3, {}}};
        t.owned = c.owned;
        CompoundCounter counter = t.Counter();
        EXPECT_EQ(counter.CheckCompoundNum(c.item), c.expected) << c.name;
    }
}

TEST(CompoundCounterTest, ARecipeCycleEndsAndIsReported) {
    Table t;
    // 1 needs 2, 2 needs 1: a broken table must not recurse without end.
    t.rows = {{1, {Gold(1), Item(2, 1)}}, {2, {Gold(1), Item(1, 1)}}};
    t.owned = {{1, 3}, {2, 1}};
    CompoundCounter counter = t.Counter();
    // Item 1 met again inside its own walk adds only its stock (3): three twos from it plus the one owned.
    EXPECT_EQ(counter.CheckCompoundNum(1), 4u);
    EXPECT_EQ(counter.Cycles(), (std::set<uint32_t>{1}));
    EXPECT_EQ(counter.CheckCompoundNum(1), 4u);  // the same answer again from the memo
}

TEST(CompoundCounterTest, AWalkLooksEachItemUpOnce) {
    Table t;
    // A wide tree sharing one deep material: without the memo the deep part is walked once per branch.
    t.rows = {{1, {Gold(1), Item(2, 1), Item(3, 1), Item(4, 1)}},
              {2, {Gold(1), Item(5, 1)}},
              {3, {Gold(1), Item(5, 1)}},
              {4, {Gold(1), Item(5, 1)}},
              {5, {Gold(1), Item(6, 1)}},
              {6, {}}};
    t.owned = {{6, 7}};
    CompoundCounter counter = t.Counter();
    EXPECT_EQ(counter.CheckCompoundNum(1), 7u);
    EXPECT_EQ(t.lookups, 6);
    EXPECT_TRUE(counter.Cycles().empty());
}

TEST(HeroGrowthRulesTest, AwakeLimitLevelFollowsTheHeroLevelRows) {
    Zel::Hero::Model::HeroData row;
    row.wakeItemList.resize(30);
    row.limitList = {{10, 20}, {20, 40}, {30, 60}};
    struct Case {
        uint32_t heroLevel, limit, next;
    };
    const std::vector<Case> cases = {
        {5, 10, 20},   // below the first row: its awakening level, not one less
        {20, 19, 40},  // reached the first row: one below the second row's level
        {39, 19, 40},  {40, 29, 60},
        {60, 30, 90},  // the last row: every awakening level, next = the hero level cap
        {200, 30, 90},
    };
    for (const Case& c : cases) {
        uint32_t next = 1;
        EXPECT_EQ(HeroGrowthRules::AwakeLimitLevel(row, c.heroLevel, 90, next), c.limit) << c.heroLevel;
        EXPECT_EQ(next, c.next) << c.heroLevel;
    }
    Zel::Hero::Model::HeroData bare;
    uint32_t next = 7;
    EXPECT_EQ(HeroGrowthRules::AwakeLimitLevel(bare, 50, 90, next), 0u);
    EXPECT_EQ(next, 0u);
}

TEST(HeroGrowthRulesTest, WingsRateBarIsFullWithoutALuckMaximum) {
    EXPECT_FLOAT_EQ(HeroGrowthRules::WingsRateFraction(5, 0), 1.0f);
    EXPECT_FLOAT_EQ(HeroGrowthRules::WingsRateFraction(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(HeroGrowthRules::WingsRateFraction(3, 12), 0.25f);
    EXPECT_FLOAT_EQ(HeroGrowthRules::WingsRateFraction(20, 12), 1.0f);
}

TEST(HeroGrowthRulesTest, ASelectionEndsAtTheFirstWornPiece) {
    EXPECT_EQ(HeroGrowthRules::PiecesToWear({7, 8, 9}, {8}), (std::vector<uint64_t>{7}));
    EXPECT_TRUE(HeroGrowthRules::PiecesToWear({8, 7, 7}, {8}).empty());
    EXPECT_TRUE(HeroGrowthRules::PiecesToWear({8}, {8}).empty());
    EXPECT_EQ(HeroGrowthRules::PiecesToWear({7, 9}, {8}), (std::vector<uint64_t>{7, 9}));
}

TEST(SkillInfoTest, LevelUpCostIsTheNextLevelsGold) {
    auto data = std::make_shared<Zel::Hero::Model::SkillData>();
    data->levelUpCostArr = {100, 250, 400};
    Zel::Hero::Model::SkillInfo skill{data, 1};
    EXPECT_EQ(skill.LevelUpCost(), 100u);
    skill.level = 3;
    EXPECT_EQ(skill.LevelUpCost(), 400u);
    skill.level = 4;
    EXPECT_EQ(skill.LevelUpCost(), 0u);  // the last level
    EXPECT_EQ(Zel::Hero::Model::SkillInfo{}.LevelUpCost(), 0u);
}

}  // namespace
