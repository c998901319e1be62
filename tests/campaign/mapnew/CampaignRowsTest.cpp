// The campaign's config rows: cells split into their derived data, lookups at the edges of the lists.
#include <gtest/gtest.h>

#include "battle/MapData.h"
#include "campaign/mapnew/ActivityData.h"
#include "campaign/mapnew/ChapterData.h"
#include "campaign/mapnew/MapRewardData.h"
#include "campaign/mapnew/StageMapData.h"
#include "game/CSVCells.h"
#include "game/CSVTable.h"
#include "tests/campaign/mapnew/CampaignWorld.h"

namespace {

using namespace CampaignTest;
using Zel::MapNew::Model::ActivityData;
using Zel::MapNew::Model::ChapterData;
using Zel::MapNew::Model::MapData;
using Zel::MapNew::Model::MapRewardData;
using Zel::MapNew::Model::StageMapData;

// Map 500 fills each composite column, so one row covers the lot. Story ids sit under a pair of
// numbers: (0, 1), (0, 2) and (2, 1) have one, and the gap at (1, 1) reads as 0 instead of
// failing.
TEST(CampaignRows, StoryComboAndMonsterCellsSplitIntoTheirParts) {
    CampaignWorld world;
    auto row = MapData::GetMapData(500);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetStoryId(0, 1), 5001u);
    EXPECT_EQ(row->GetStoryId(0, 2), 5002u);
    EXPECT_EQ(row->GetStoryId(2, 1), 5003u);
    EXPECT_EQ(row->GetStoryId(1, 1), 0u);
    // A combo is found by its stage index. Index 1 has one and index 0 gives null, so callers must
    // test the pointer before reading the skill.
    const auto* combo = row->GetMonsterComboSkillDataByStageIndex(1);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->comboSkillId, 3001u);
    EXPECT_EQ(combo->skillLevel, 2);
    // The extra parentheses are needed because the preprocessor would split the macro argument at
    // the comma inside the braces.
    EXPECT_EQ(combo->monsterPosArr, (std::vector<uint8_t>{0, 2}));
    EXPECT_EQ(row->GetMonsterComboSkillDataByStageIndex(0), nullptr);
    // The outer list is indexed by wave, the inner one by monster within the wave. Both sizes are
    // asserted first, because a short list would make the indexing below undefined behaviour
    // instead of a plain test failure.
    ASSERT_EQ(row->mapMonsterDatas.size(), 2u);
    ASSERT_EQ(row->mapMonsterDatas[0].size(), 2u);
    EXPECT_FALSE(row->mapMonsterDatas[0][0].isBoss);
    EXPECT_TRUE(row->mapMonsterDatas[0][1].isBoss);
    EXPECT_EQ(row->mapMonsterDatas[0][1].propertyDataString, "b");
    EXPECT_EQ(row->mapMonsterDatas[1][0].monsterId, 103);
    ASSERT_TRUE(row->tokenCostRes.has_value());
    EXPECT_EQ(row->tokenCostRes->count, 6u);
    // Waves count from 0 and map 500 has two, so wave 2 is the first past the end. It gives null,
    // the same answer as the map id 404, so a caller can't tell the two apart by the result.
    EXPECT_EQ(MapData::GetMonsterDatasByMapIdAndWave(500, 2), nullptr);
    EXPECT_EQ(MapData::GetMonsterDatasByMapIdAndWave(404, 0), nullptr);
    // "0" gives no cost object at all.
    EXPECT_FALSE(MapData::GetMapData(110)->tokenCostRes.has_value());
}

TEST(CampaignRows, ChapterLookupsAtTheEdges) {
    CampaignWorld world;
    auto one = ChapterData::GetChapterData(1);
    ASSERT_NE(one, nullptr);
    using E = EMapSubType;
    // The id 0 stands for "no map". Chapter 1 has normal maps at 0 to 2, so index 3 and index -1
    // both give 0. The epic boss track gives 0 here too, although epicBossMapId holds 1311 and
    // 1312: those ids aren't reached through GetMapID.
    struct Case {
        E type;
        int32_t idx;
        uint32_t id;
    };
    const Case cases[] = {{E::Normal, 0, 110}, {E::Normal, 2, 112}, {E::Normal, 3, 0},
                          {E::Normal, -1, 0},  {E::Hard, 1, 211},   {E::Epic_Boss, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(one->GetMapID(c.type, c.idx), c.id) << static_cast<int>(c.type) << " " << c.idx;
    auto three = ChapterData::GetChapterData(3);
    // The same elite boss map 2301 has two indices: GetMapID finds it at 5, while GetSpecialMapID
    // counts the special maps from 0. Passing an index of one kind to the other method gives 0 or
    // a different map.
    EXPECT_EQ(three->GetMapID(E::Elite_Boss, 5), 2301u);
    EXPECT_EQ(three->GetSpecialMapID(E::Elite_Boss, 5), 0u);
    EXPECT_EQ(three->GetSpecialMapID(E::Elite_Boss, 0), 2301u);
    // A track without a list: index 0 and the final stage.
    EXPECT_EQ(one->GetMapIdx(E::Activity, 123), 0);
    EXPECT_TRUE(one->IsFinalStage(E::Activity, 123));
    // A track that does have a list answers -1 for an id it doesn't hold, unlike the 0 for a track
    // without one. Map 112 is the final stage because it is the last of the normal list, at index
    // 2.
    EXPECT_EQ(one->GetMapIdx(E::Normal, 999), -1);
    EXPECT_TRUE(one->IsFinalStage(E::Normal, 112));
    EXPECT_FALSE(one->IsFinalStage(E::Normal, 111));
    // Chests: required stars, rewards, the missing ones.
    EXPECT_EQ(one->GetChapterChestRequireStar(E::Normal, 0), 3);
    // Chest 1 is missing between two present ones. It needs 0 stars and leaves chest 2 at its own
    // position with 9, so chest indices are fixed slots and don't close up.
    EXPECT_EQ(one->GetChapterChestRequireStar(E::Normal, 1), 0);
    EXPECT_EQ(one->GetChapterChestRequireStar(E::Normal, 2), 9);
    EXPECT_EQ(one->GetChapterChestRequireStar(E::Legend, 0), 0);
    ASSERT_EQ(one->GetChapterChestRewards(E::Normal, 2).size(), 1u);
    EXPECT_EQ(one->GetChapterChestRewards(E::Normal, 2)[0].subId, 5001u);
    // The result is a pointer to the list, and null when the track has none, as for Hard below. It
    // must be checked before it is dereferenced.
    ASSERT_NE(one->GetMapChestAfterStageIndex(E::Normal), nullptr);
    EXPECT_EQ(*one->GetMapChestAfterStageIndex(E::Normal), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(one->GetMapChestAfterStageIndex(E::Hard), nullptr);
    EXPECT_EQ(one->GetChapterMapChestRewards(E::Normal, 1)[0].count, 80u);
    EXPECT_EQ(one->epicBossMapId, (std::vector<uint32_t>{1311, 1312}));
    EXPECT_EQ(one->epicBossQuality, (std::vector<uint32_t>{2, 3}));
    // A layout cell with fewer than four ids is ignored.
    EXPECT_EQ(one->GetMapPointsId(E::Normal), 1);
    EXPECT_EQ(three->GetMapPointsId(E::Normal), 0);
}

// A cell that can't be parsed costs its own row and leaves the rest of the table in place.
TEST(CampaignRows, ABadChestCellRefusesItsChapterRow) {
    CampaignWorld world;
    Zel::Game::CSVTable table;
    // Chapter 1 has "x" where the star count belongs. Chapter 2 has "0", which is a valid cell for
    // no chest.
    ASSERT_TRUE(table.Load("config/chapter", "ChapterID,CopperChest\n1,x|1:103:5\n2,0\n"));
    auto chapters = table.BindByKey<uint32_t, ChapterData>(ChapterData::Bindings(), "ChapterID");
    // Binding still succeeds with a refused row, so a caller learns of the bad row by its missing
    // key.
    ASSERT_TRUE(chapters.has_value());
    EXPECT_FALSE(chapters->contains(1));
    EXPECT_TRUE(chapters->contains(2));
    // With the chest cell mended the same chapter id binds, which ties the refusal to that cell.
    // The empty Comboskill cell beside it does no harm.
    ASSERT_TRUE(table.Load("config/chapter", "ChapterID,CopperChest,Comboskill\n1,0,\n"));
    EXPECT_TRUE((table.BindByKey<uint32_t, ChapterData>(ChapterData::Bindings(), "ChapterID")->contains(1)));
    Zel::Game::CSVTable maps;
    // Both combos begin with 1 and differ in the rest. The whole map row is refused, so neither
    // entry silently wins.
    ASSERT_TRUE(maps.Load("config/map", "MapID,Comboskill\n1,1:3001:2:1;1:3002:1:2\n"));
    auto rows = maps.BindByKey<uint32_t, MapData>(MapData::Bindings(), "MapID");
    ASSERT_TRUE(rows.has_value());
    EXPECT_FALSE(rows->contains(1));
}

TEST(CampaignRows, FestivityRows) {
    CampaignWorld world;
    struct Case {
        uint32_t id;
        bool challenge;
    };
    // The neighbouring ids 49 and 50 give opposite answers, which pins the flag on both sides of
    // that step.
    for (Case c : {Case{49, false}, Case{50, true}, Case{1, false}}) {
        auto row = ActivityData::GetActivityData(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->IsChallengeInfo(), c.challenge) << c.id;
    }
    auto one = ActivityData::GetActivityData(1);
    // Activity 1 has a single map: index 0 gives 3001, and index 1 is already past the end and
    // gives 0.
    EXPECT_EQ(one->GetMapID(0), 3001u);
    EXPECT_EQ(one->GetMapID(1), 0u);
    EXPECT_EQ(one->GetMapIdx(3001), 0);
    // The hero list is optional and absent here, yet the lookup answers 0, so callers needn't test
    // heroIds first.
    EXPECT_FALSE(one->heroIds.has_value());
    EXPECT_EQ(one->GetRequiredHeroId(0), 0u);
    auto fifty = ActivityData::GetActivityData(50);
    // Activity 50 is the reverse case, with no maps but a required hero. The hero id and its level
    // are separate columns read at the same index, here 7001 and 3.
    EXPECT_EQ(fifty->GetMapCount(), 0);
    EXPECT_EQ(fifty->GetRequiredHeroId(0), 7001u);
    EXPECT_EQ(fifty->GetRequiredHeroStrengthenLv(0), 3u);
    EXPECT_EQ(ActivityData::GetActivityData(404), nullptr);
}

// The text columns fill what their cells describe and read back as the empty text.
TEST(CampaignRows, TextColumnsFillTheirDataAndReadBackEmpty) {
    CampaignWorld world;
    auto map = MapData::GetMapData(500);
    ASSERT_NE(map, nullptr);
    // The parsed data is checked before the texts, so that an empty text below can't be mistaken
    // for a cell that was never filled.
    ASSERT_TRUE(map->tokenCostRes.has_value());
    EXPECT_FALSE(map->mapMonsterDatas.empty());
    for (const std::string& text : {map->tokenCost(), map->stroyDicString(),
                                    map->monsterComboSkillDataString(), map->monsterPropsString()})
        EXPECT_EQ(text, "");
    // A row built by hand, without a table: calling a column's method with a text parses it into
    // the derived fields, and calling it without arguments reads the column.
    ChapterData chapter;
    chapter.mapID("11;12");
    chapter.hardMapID("21");
    // The copper chest column without a suffix belongs to the normal track. In the boss cell the
    // map id follows the colon, so "2:1301" yields 1301.
    chapter.copperChest("3|1:1:100");
    chapter.epicBossString("2:1301");
    EXPECT_EQ(chapter._getMapIDArr[Zel::Game::EMapSubType::Normal], (std::vector<uint32_t>{11, 12}));
    EXPECT_EQ(chapter._getMapIDArr[Zel::Game::EMapSubType::Hard], (std::vector<uint32_t>{21}));
    ASSERT_FALSE(chapter.chapterChests[Zel::Game::EMapSubType::Normal].empty());
    EXPECT_EQ(chapter.epicBossMapId, (std::vector<uint32_t>{1301}));
    // The list mixes columns written above with others never written, such as epicMapID. Both
    // kinds must read as the empty text.
    for (const std::string& text :
         {chapter.mapID(),           chapter.hardMapID(),         chapter.epicMapID(),
          chapter.legendMapID(),     chapter.copperChest(),       chapter.silverChest(),
          chapter.goldChest(),       chapter.copperChestPro(),    chapter.silverChestPro(),
          chapter.goldChestPro(),    chapter.copperChestEpic(),   chapter.silverChestEpic(),
          chapter.goldChestEpic(),   chapter.copperChestLegend(), chapter.silverChestLegend(),
          chapter.goldChestLegend(), chapter.pointsString(),      chapter.normalMapChest(),
          chapter.eliteMapChest(),   chapter.epicMapChest(),      chapter.legendMapChest(),
          chapter.epicBossString()})
        EXPECT_EQ(text, "");
    ActivityData festivity;
    festivity.mapID("3001;3002");
    festivity.heroIdString("7001");
    festivity.heroAdvLvString("3");
    festivity.openDayOfWeekString("1;3");
    // Index 1 picks the second id of "3001;3002", which shows that the list keeps the order of the
    // cell.
    EXPECT_EQ(festivity.GetMapID(1), 3002u);
    EXPECT_EQ(festivity.GetRequiredHeroId(0), 7001u);
    EXPECT_EQ(festivity.GetRequiredHeroStrengthenLv(0), 3u);
    EXPECT_EQ(festivity.openDayOfWeekArr, (std::vector<uint32_t>{1, 3}));
    for (const std::string& text : {festivity.mapID(), festivity.heroIdString(), festivity.heroAdvLvString(),
                                    festivity.openDayOfWeekString()})
        EXPECT_EQ(text, "");
}

// The three reward columns are written through their own properties and read through their arrays.
TEST(CampaignRows, RewardColumnsWriteThroughTheirProperties) {
    MapRewardData row;
    // Entries are separated by semicolons, and the middle number of each becomes its subId:
    // "1:104:50" gives 104.
    row.FDReward(Zel::Game::CSVCells::ParseGameResData("1:104:50"));
    row.StaticRewards(Zel::Game::CSVCells::ParseGameResData("1:103:100;1:101:20"));
    row.ClassicReward(Zel::Game::CSVCells::ParseGameResData("2:5001:1"));
    ASSERT_EQ(row.FdRewardResData().size(), 1u);
    EXPECT_EQ(row.FdRewardResData()[0].subId, 104u);
    EXPECT_EQ(row.NormalRewardBaseResData().size(), 2u);
    ASSERT_EQ(row.NormalRewardItemResData().size(), 1u);
    EXPECT_EQ(row.NormalRewardItemResData()[0].subId, 5001u);
    std::vector<uint32_t> drops;
    for (const auto& res : row.GetNormalDropResList()) drops.push_back(res.subId);
    // The normal drops join the StaticRewards entries and then the ClassicReward entry, each in
    // cell order. The FDReward entry 104 must stay out of them.
    EXPECT_EQ(drops, (std::vector<uint32_t>{103, 101, 5001}));
}

TEST(CampaignRows, StageLayoutsLoadAndBadOnesAreRefused) {
    CampaignWorld world;
    auto layout = StageMapData::Load(1);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->StageCount(), 3u);
    EXPECT_EQ(layout->ChestCount(), 3u);
    EXPECT_FALSE(layout->specialStagePoints.has_value());
    EXPECT_EQ(StageMapData::Load(404), nullptr);
    // Both texts are well-formed JSON, so it is their content that gets them refused: an object
    // holding just one point of two numbers, then an array at the root. The failure comes back as
    // null, as it does for the unknown layout 404.
    EXPECT_EQ(StageMapData::Parse("{\"stagePoints\": [[1, 2]]}"), nullptr);
    EXPECT_EQ(StageMapData::Parse("[1]"), nullptr);
}

}  // namespace
