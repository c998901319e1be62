// The rules behind the hero screens' growth pop-ups and lists: the awakening preview rows, the combine path,
// the wings preview's paging, the level-up panel's rows, the hero list's order and combo partner, the rows of
// the fates-and-combos tab.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "hero/model/ComboSkillData.h"
#include "hero/model/HeroPanelRules.h"

namespace {

using Zel::Hero::Model::ComboSkillData;
using R = Zel::Hero::Model::HeroPanelRules;

TEST(HeroPanelRulesTest, AwakePreviewShowsUpToFiveLevelsThatHaveItems) {
    struct Case {
        uint32_t level, count;
        std::vector<R::AwakeRow> rows;
    };
    const std::vector<Case> cases = {
        {0, 20, {{0, 1, 1}, {0, 2, 2}, {0, 3, 3}, {0, 4, 4}, {0, 5, 5}}},
        {9, 20, {{1, 0, 10}, {1, 1, 11}, {1, 2, 12}, {1, 3, 13}, {1, 4, 14}}},  // levels 10..14 read (1, n)
        {18, 20, {{1, 9, 19}}},                                                 // second-to-last: one row
        {19, 20, {}},                                                           // the last: none
        {25, 20, {}},                                                           // past the table
        {0, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::AwakePreviewRows(c.level, c.count), c.rows) << c.level << " of " << c.count;
}

TEST(HeroPanelRulesTest, TheCombinePathGrowsOnceAnItemAndCutsBackToATappedEntry) {
    std::vector<uint32_t> path{1};
    EXPECT_TRUE(R::PathEnter(path, 2));
    EXPECT_TRUE(R::PathEnter(path, 3));
    EXPECT_FALSE(R::PathEnter(path, 2));  // already on the path
    EXPECT_TRUE(R::PathEnter(path, 4));
    EXPECT_EQ(path, (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(R::PathCut(path, 4));  // the last entry: nothing to cut
    EXPECT_EQ(path.size(), 4u);
    EXPECT_FALSE(R::PathCut(path, 9));
    EXPECT_EQ(path.size(), 4u);
    EXPECT_TRUE(R::PathCut(path, 1));  // three levels down, back to the first
    EXPECT_EQ(path, (std::vector<uint32_t>{1}));
}

TEST(HeroPanelRulesTest, TheWingsPreviewOpensOnTheNextRowAndWrapsAtBothEnds) {
    struct Case {
        int32_t mode;
        uint32_t wingLv, rows;
        std::optional<R::WingPage> page;
    };
    const std::vector<Case> cases = {
        {0, 2, 5, R::WingPage{0, 4, 3, 0}},  // level 2 of 5 rows opens on row 3
        {0, 4, 5, R::WingPage{0, 4, 0, 0}},  // past the last row: back to row 0
        {1, 0, 5, R::WingPage{1, 5, 1, 1}},  // no wings yet: the first level
        {1, 5, 5, R::WingPage{1, 5, 5, 1}},  // at the top it stays on the top
        {1, 3, 5, R::WingPage{1, 5, 4, 1}},
        {2, 1, 5, std::nullopt},  // an unknown mode shows nothing
        {0, 0, 0, std::nullopt},  // a hero without rows
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::WingPreviewStart(c.mode, c.wingLv, c.rows), c.page) << c.mode << "/" << c.wingLv;

    R::WingPage page = *R::WingPreviewStart(0, 3, 5);
    EXPECT_EQ(page.RowIndex(), 4);
    ++page.pos;  // right from the last row
    page.Wrap();
    EXPECT_EQ(page.RowIndex(), 0);
    --page.pos;  // left from the first
    page.Wrap();
    EXPECT_EQ(page.RowIndex(), 4);
    R::WingPage one = *R::WingPreviewStart(1, 0, 3);
    EXPECT_EQ(one.RowIndex(), 0);  // level 1 is row 0
    --one.pos;
    one.Wrap();
    EXPECT_EQ(one.pos, 3);
    EXPECT_EQ(one.RowIndex(), 2);
}

TEST(HeroPanelRulesTest, TheLevelUpPanelShowsTheFirstRowForLevelsZeroAndOne) {
    EXPECT_EQ(R::WingUpRow(0), 0u);
    EXPECT_EQ(R::WingUpRow(1), 0u);
    EXPECT_EQ(R::WingUpRow(4), 3u);
    EXPECT_EQ(R::WingUpNextRow(0, 5), std::optional<uint32_t>(1));
    EXPECT_EQ(R::WingUpNextRow(1, 5), std::optional<uint32_t>(1));
    EXPECT_EQ(R::WingUpNextRow(4, 5), std::optional<uint32_t>(4));
    EXPECT_EQ(R::WingUpNextRow(5, 5), std::nullopt);
    EXPECT_EQ(R::WingUpNextRow(0, 1), std::nullopt);
    EXPECT_EQ(R::WingUpNextRow(0, 0), std::nullopt);
}

TEST(HeroPanelRulesTest, HeroListRowsSortByGuideHeroCombosFatesThenStrength) {
    using K = R::ListKeys;
    const K base{101, 0, 0, 3, 1, 10, 5};
    struct Case {
        const char* name;
        K a, b;
        uint32_t guide;
        int32_t expected;
    };
    auto with = [&](auto field, auto value) {
        K k = base;
        k.guid = 6;
        k.*field = value;
        return k;
    };
    const std::vector<Case> cases = {
        {"the guide's hero first", base, with(&K::combineCount, 1u), 0, 1},
        {"the guide's hero first (set)", with(&K::heroId, 777u), with(&K::combineCount, 1u), 777, -1},
        {"more combos", with(&K::combineCount, 1u), with(&K::fateCount, 3u), 0, -1},
        {"more fates", with(&K::fateCount, 2u), with(&K::starLevel, 5u), 0, -1},
        {"higher star", with(&K::starLevel, 4u), with(&K::strengthenLevel, 9u), 0, -1},
        {"higher strengthen", with(&K::strengthenLevel, 2u), with(&K::level, 60u), 0, -1},
        {"higher level", with(&K::level, 11u), base, 0, -1},
        {"larger guid", base, with(&K::guid, 9ull), 0, 1},
        {"the same row", base, base, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(R::CompareListRows(c.a, c.b, c.guide), c.expected) << c.name;
        EXPECT_EQ(R::CompareListRows(c.b, c.a, c.guide), -c.expected) << c.name << " (swapped)";
    }
}

TEST(HeroPanelRulesTest, TheComboPartnerPrefersTheMainHerosComboAndSkipsTheReplacedHero) {
    ComboSkillData withMain, other;
    withMain.heroArr = {101, 1, 203};
    other.heroArr = {101, 204, 205};
    EXPECT_EQ(R::ComboPartner({&other, &withMain}, 1, {0, 204, 1, 203}, 0), 1u);
    EXPECT_EQ(R::ComboPartner({&other, &withMain}, 1, {203, 1}, 203), 1u);  // the replaced hero is skipped
    EXPECT_EQ(R::ComboPartner({&other}, 1, {205, 204}, 0), 205u);           // no main-hero combo: the last
    EXPECT_EQ(R::ComboPartner({&other, nullptr}, 1, {205}, 0), 205u);       // a missing row is skipped
    EXPECT_EQ(R::ComboPartner({&withMain}, 1, {204, 0}, 0), 0u);
    EXPECT_EQ(R::ComboPartner({}, 1, {1}, 0), 0u);
}

TEST(HeroPanelRulesTest, TentativeListsArePaddedToTheirSeats) {
    const std::vector<uint32_t> sortie{101, 0, 102};
    EXPECT_EQ(R::Padded(&sortie, 6), (std::vector<uint32_t>{101, 0, 102, 0, 0, 0}));
    EXPECT_EQ(R::Padded(nullptr, 3), (std::vector<uint32_t>{0, 0, 0}));
}

TEST(HeroPanelRulesTest, LeagueRowsHaveATitleOnlyForASectionWithEntries) {
    using L = R::LeagueRow;
    EXPECT_EQ(R::LeagueRows({7, 8}, {30}), (std::vector<R::League>{{L::Title, R::WordCombosTitle},
                                                                   {L::Combo, 7},
                                                                   {L::Combo, 8},
                                                                   {L::Title, R::WordFatesTitle},
                                                                   {L::Fate, 30}}));
    EXPECT_EQ(R::LeagueRows({}, {30, 31}),
              (std::vector<R::League>{{L::Title, R::WordFatesTitle}, {L::Fate, 30}, {L::Fate, 31}}));
    EXPECT_TRUE(R::LeagueRows({}, {}).empty());
}

TEST(HeroPanelRulesTest, OnlyWholeRisesCount) {
    EXPECT_EQ(R::Rises({100, 50, 20, 20}, {101, 50, 19, 25}), (std::vector<uint32_t>{1, 4}));
    EXPECT_TRUE(R::Rises({1, 2}, {1}).empty());
}

}  // namespace
