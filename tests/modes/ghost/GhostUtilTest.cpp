// The ghost tables and rules: per-level diagram bonuses, conditions and their texts, the achievement check,
// and the chapter and item indexes, which follow the tables when they are read again.
#include <gtest/gtest.h>

#include "game/ConfigCacheRegistry.h"
#include "modes/ghost/GhostChengJiuData.h"
#include "modes/ghost/GhostUtil.h"
#include "modes/ghost/GhostZhentuData.h"
#include "tests/modes/ghost/GhostWorld.h"

namespace {

using namespace GhostTest;
using GameBase::Language::Language;
using Zel::Game::EBaseResType;
using Zel::Game::EItemUseRestrict;
using Zel::Game::EPropertyType;
using Zel::Ghost::GhostUtil;
using Zel::Ghost::Model::GhostChengJiuData;
using Zel::Ghost::Model::GhostZhentuData;

// Builds a GhostWorld for each test, or for each row of a case list, and checks the static ghost
// tables and GhostUtil's rules against it. The table tests read rows and indexes directly; the
// rule tests first set the player's side through Enter, SetBaseRes or SetMaxAchievement and then
// call GhostUtil, which reads it back without being handed it. The tables are shared between
// worlds, so a test that replaces one has to restore it and clear the caches before it ends.
// Maximum HP serves as the sample property in most bonus checks.
float Hp(const Zel::Game::PropertyData& p) {
    return p.GetProperty(EPropertyType::HpMax);
}

// Level entries are zero-based while levels start at 1, so entry 1 belongs to level 2. Diagram 11
// holds 100, 200 and 300 HP as running totals, and its per-star list holds the differences: entry
// 2 is 300 - 200 = 100.
TEST(GhostTables, ADiagramsLevelsAreCumulativeGroupsAndThePerStarListsTheirSteps) {
    GhostWorld w;
    auto row = GhostZhentuData::GetGhostZhentuData(11);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->zhenTuAddPropertyList.size(), 3u);
    EXPECT_FLOAT_EQ(Hp(row->zhenTuAddPropertyList[1]), 200);
    EXPECT_FLOAT_EQ(row->zhenTuPercentPropertyList[1].GetProperty(EPropertyType::PhyAtk), 0.02f);
    EXPECT_FLOAT_EQ(Hp(row->addPerStarList[0]), 100);
    EXPECT_FLOAT_EQ(Hp(row->addPerStarList[2]), 100);
    EXPECT_FLOAT_EQ(Hp(row->zhenTuPercentPropertyList[0]), 0.01f) << "the base percent, not the growth";
    ASSERT_EQ(row->ghostuplimitList.size(), 3u);
    EXPECT_EQ(row->ghostuplimitList[2].at(EItemUseRestrict::Level), 10u);
    // A diagram without bonus groups keeps an empty list, so code that indexes the list by level
    // has to check its size first.
    EXPECT_TRUE(GhostZhentuData::GetGhostZhentuData(23)->zhenTuAddPropertyList.empty());
    // The two-argument overload looks a row up by chapter and place in the chapter; an unknown
    // chapter gives null instead of a row.
    EXPECT_EQ(GhostZhentuData::GetGhostZhentuData(1, 3)->id, 13u);
    EXPECT_EQ(GhostZhentuData::GetGhostZhentuData(7, 1), nullptr);
    EXPECT_EQ(GhostZhentuData::GetChapterCount(), 2u);
    const auto* users = GhostZhentuData::GetToltalActiveGhostMapList(126100001);
    ASSERT_TRUE(users);
    // The item index lists each diagram that uses the item, here in ascending id order.
    EXPECT_EQ(*users, (std::vector<uint32_t>{11, 13}));
    auto achievement = GhostChengJiuData::GetGhostZhentuData(2);
    ASSERT_TRUE(achievement);
    EXPECT_FLOAT_EQ(Hp(achievement->chengJiuAddProperty), 200);
    EXPECT_FLOAT_EQ(achievement->chengJiuPercentProperty.GetProperty(EPropertyType::PhyAtk), 0.05f);
}

TEST(GhostTables, TheIndexesAreBuiltAgainAfterTheEntryClear) {
    GhostWorld w;
    // This first lookup fills the index from the fixture table. Without it the later null could
    // come from an index that had not been built yet.
    ASSERT_TRUE(GhostZhentuData::GetToltalActiveGhostMapList(126100004));
    auto table = std::make_shared<ZelTest::MemoryProvider>();
    table->Put(
        "config/ghost_zhentu",
        "Id,Chapter,Catalog,CatalogName,ChapterName,Icon,UpgradeTime,Item,Property,Condition,Ghostuplimit\n"
        "31,3,1,0,0,/x,1,2:126100005:1,4:1:0:0:0,,1:1\n");
    // The provider goes in before the clear, so the next lookup reads the new table. Its single
    // row is chapter 3, yet the chapter count becomes 1: chapters present are counted, not the
    // highest number.
    Engine::Resources::Get().AddProvider(table);
    Zel::Game::ConfigCacheRegistry::ClearAll();
    EXPECT_EQ(GhostZhentuData::GetToltalActiveGhostMapList(126100004), nullptr) << "no stale rows";
    ASSERT_TRUE(GhostZhentuData::GetToltalActiveGhostMapList(126100005));
    EXPECT_EQ(GhostZhentuData::GetChapterCount(), 1u);
    // Both steps are needed to leave the fixture in force: removing the provider uncovers the old
    // table, and the clear drops the rows read from the replacement.
    Engine::Resources::Get().RemoveProvider(table.get());
    Zel::Game::ConfigCacheRegistry::ClearAll();
}

TEST(GhostUtil, TheDiagramBonusIsTheCumulativeGroupOfEachLevel) {
    struct Case {
        uint32_t level;
        float hp;
    };
    // Level 0 gives the same 100 HP as level 1, and level 4 lies past the three groups and adds
    // nothing. Diagram 23 has no groups, so its presence in chapter 2 must leave the sum
    // unchanged.
    for (const Case& c : {Case{0, 100}, Case{1, 100}, Case{2, 200}, Case{3, 300}, Case{4, 0}}) {
        GhostWorld w;
        w.Enter({GhostWorld::Chapter(1, {{11, c.level}}), GhostWorld::Chapter(2, {{23, 1}})});
        Zel::Game::PropertyData add, percent;
        GhostUtil::GetGhostDiagramProperty(add, percent);
        EXPECT_FLOAT_EQ(Hp(add), c.hp) << "level " << c.level;
    }
}

TEST(GhostUtil, ConditionsStopAtTheFirstFailureWithTheTextsUpToIt) {
    GhostWorld w;
    // The world's player is level 40, so the level 30 condition passes and VIP 2 against 5 is the
    // first failure. The passed condition's text still comes first in the result, joined without a
    // line break.
    w.game->SetBaseRes(EBaseResType::VipLevel, 2);
    auto row = GhostZhentuData::GetGhostZhentuData(21);  // level 30, VIP 5
    bool isUse = true;
    std::string text;
    EItemUseRestrict restrict = EItemUseRestrict::Null;
    GhostUtil::CheckRestric(&row->conditionDic, isUse, text, restrict, 0, 0);
    EXPECT_FALSE(isUse);
    EXPECT_EQ(restrict, EItemUseRestrict::VIP);
    EXPECT_EQ(text, Language::GetLanguageById(13921003, 30) + Language::GetLanguageById(10140048, 5));
    // A kind that the check does not handle counts as passed. The outputs still hold the failure
    // from the call above, so this also shows that each call resets all three.
    Zel::Ghost::Model::RestrictDic other;
    other[EItemUseRestrict::GuildLevel] = 5;
    GhostUtil::CheckRestric(&other, isUse, text, restrict, 0, 0);
    EXPECT_TRUE(isUse);
    EXPECT_EQ(restrict, EItemUseRestrict::Null);
    EXPECT_EQ(text, "");
    // Diagram counts, then a skipped kind, then the level: the level replaces the texts before it.
    auto counted = GhostZhentuData::GetGhostZhentuData(22);
    // The fifth argument is compared with the required 2 diagrams, and the sixth is the number
    // printed in the text. With 2 the check passes and goes on to the level; with 1 it stops
    // there. On success the restriction still names the last kind checked, so callers must decide
    // by isUse.
    GhostUtil::CheckRestric(&counted->conditionDic, isUse, text, restrict, 2, 4);
    EXPECT_TRUE(isUse);
    EXPECT_EQ(restrict, EItemUseRestrict::Level);
    EXPECT_EQ(text, Language::GetLanguageById(13921003, 20));
    GhostUtil::CheckRestric(&counted->conditionDic, isUse, text, restrict, 1, 4);
    EXPECT_FALSE(isUse);
    EXPECT_EQ(text, Language::GetLanguageById(13921004, 4, 2));
}

TEST(GhostUtil, TheConditionTextEndsEveryLineAndNamesThePreviousChapter) {
    GhostWorld w;
    EXPECT_EQ(GhostUtil::GetRestricDesc(GhostZhentuData::GetGhostZhentuData(21).get()),
              Language::GetLanguageById(13921003, 30) + "\n" + Language::GetLanguageById(10140048, 5) + "\n");
    EXPECT_EQ(
        GhostUtil::GetRestricDesc(GhostZhentuData::GetGhostZhentuData(22).get()),
        Language::GetLanguageById(13921004, 1, 2) + "\n" + Language::GetLanguageById(13921003, 20) + "\n");
    EXPECT_EQ(GhostUtil::GetRestricDesc(GhostZhentuData::GetGhostZhentuData(11).get()), "");
    EXPECT_EQ(GhostUtil::GetRestricDesc(nullptr), "");
}

// With no achievement yet, the one with threshold 0 is passed over: maximum 0 waits for 30 just as
// maximum 1 does. Maximum 2 waits for 60, and at maximum 3 no value is enough because no
// achievement is left.
TEST(GhostUtil, TheNextAchievementIsReadyOnceTheDiagramValueReachesIt) {
    struct Case {
        uint32_t max, value;
        bool ready;
    };
    // Thresholds 0, 30, 60.
    for (const Case& c : {Case{0, 0, false}, Case{0, 10, false}, Case{0, 30, true}, Case{1, 29, false},
                          Case{1, 30, true}, Case{2, 59, false}, Case{2, 60, true}, Case{3, 100, false}}) {
        GhostWorld w;
        w.proxy->SetMaxAchievement(c.max);
        w.game->SetBaseRes(EBaseResType::Diagram, c.value);
        EXPECT_EQ(GhostUtil::CheckAchievement(), c.ready) << "max " << c.max << " value " << c.value;
    }
}

}  // namespace
