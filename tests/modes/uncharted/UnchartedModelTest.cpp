// The uncharted tables, chapter records and model: records from the server's list, star updates by floor,
// the next chapter, the day's entries and elite tries, the entry check and the buff sums that reach battles.
#include <gtest/gtest.h>

#include "battle/ClientBattlePlayerSources.h"
#include "game/ConfigCacheRegistry.h"
#include "modes/uncharted/UnchartedChapterInfo.h"
#include "modes/uncharted/UnchartedData.h"
#include "protocol/proto/login.pb.h"
#include "tests/modes/uncharted/UnchartedWorld.h"

namespace {

using namespace UnchartedTest;
using Zel::Game::EPropertyType;
using Zel::Game::ERefershType;
using Zel::Uncharted::Model::UnchartedBuffData;
using Zel::Uncharted::Model::UnchartedChapterData;
using Zel::Uncharted::Model::UnchartedChapterInfo;
using Elite = Zel::UnCharted::Model::UnchartedEliteData;

// The whole first row is spot-checked by cell kind: plain numbers, an item list, a word list and
// the star chests. A column read out of place would upset at least one of them.
TEST(UnchartedTables, RowsAreReadWithTheirCells) {
    UnchartedWorld w;
    auto row = UnchartedChapterData::GetDataById(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->stageCount, 9);
    EXPECT_EQ(row->battleMapId, 980000010u);
    EXPECT_EQ(row->rewardItemsDiff3.size(), 3u);
    EXPECT_EQ(row->winWords, (std::vector<std::string>{"15009001", "15009002"}));
    ASSERT_EQ(row->rewardItemsStar6.size(), 3u);
    // The outer index of a star list is the group of three floors and the inner one the item in
    // that chest. Here [1][0] is the first item of the 6-star chest for floors 4 to 6, 600 pieces.
    EXPECT_EQ(row->rewardItemsStar6[1][0].count, 600u);
    EXPECT_EQ(UnchartedChapterData::GetIdByIndex(0), 1);
    // An index past the last chapter answers 0 instead of failing, so callers can take 0 as "no
    // such chapter".
    EXPECT_EQ(UnchartedChapterData::GetIdByIndex(1), 0);
    auto buff = UnchartedBuffData::GetDataById(1);
    ASSERT_TRUE(buff);
    EXPECT_EQ(buff->requireStarCount, 3u);
    // Percent cells are held as fractions, so 0.05 is five percent. The property is named by its
    // raw number through the cast.
    EXPECT_FLOAT_EQ(buff->pdBasePercent.GetProperty(static_cast<EPropertyType>(4)), 0.05f);
    const auto elites = Elite::GetUnchartedEliteDataDic();
    ASSERT_EQ(elites.size(), 3u);
    // The size is asserted first because this reads by position: index 2 is the third boss, whose
    // limit of 9 floors the elite list test relies on too.
    EXPECT_EQ(elites[2]->challengeLimit, 9u);
    EXPECT_FALSE(Elite::GetUnchartedEliteData(4));
}

// The chapter ids in the order of CustomSort, kept with the chapter cache: a refill of the table, by the
// cache registry or by the table's own Clear, brings its own list.
TEST(UnchartedTables, TheSortedIdListPutsTheSmallerIdFirstAndFollowsTheTable) {
    // A sort needs a strict order, so an id compared with itself must give false. The three calls
    // are static and come before the world exists, as the comparison needs no table.
    EXPECT_TRUE(UnchartedChapterData::CustomSort(4, 12));
    EXPECT_FALSE(UnchartedChapterData::CustomSort(12, 4));
    EXPECT_FALSE(UnchartedChapterData::CustomSort(7, 7));
    UnchartedWorld w;
    const std::string head =
        "id,name,step,needlv,loot,heroid,mapid,diff1,diff2,diff3,winword,3star,6star,9star\n";
    // Each row fills seven cells and leaves seven empty, which matches the fourteen headings. The
    // id is the one cell that differs, so the order of the result can come from nothing else.
    auto table = [&](std::initializer_list<int> ids) {
        std::string text = head;
        for (int id : ids) text += std::to_string(id) + ",1,9,5,1,103,980000010,,,,,,,\n";
        return text;
    };
    // The ids go in unsorted, so a list that merely kept the file's order would give 30 at index 0
    // and fail.
    w.memory->Put("config/damijing", table({30, 4, 12}));
    // Rows already read stay cached, so new text under the same path counts only after a clear.
    UnchartedChapterData::Clear();
    EXPECT_EQ(UnchartedChapterData::GetIdByIndex(0), 4);
    EXPECT_EQ(UnchartedChapterData::GetIdByIndex(1), 12);
    EXPECT_EQ(UnchartedChapterData::GetIdByIndex(2), 30);
    EXPECT_EQ(UnchartedChapterData::GetIdByIndex(3), 0);
    // A negative index gets the same 0 as one past the end.
    EXPECT_EQ(UnchartedChapterData::GetIdByIndex(-1), 0);
    w.memory->Put("config/damijing", table({9, 2}));
    Zel::Game::ConfigCacheRegistry::ClearAll();
    EXPECT_EQ(UnchartedChapterData::GetIdByIndex(0), 2) << "the registry's clear drops the list too";
    // Index 2 held 30 before the refill. With two rows in the new table it must be 0, which shows
    // that the old ids were dropped and not merely overwritten from the front.
    EXPECT_EQ(UnchartedChapterData::GetIdByIndex(2), 0);
    w.memory->Put("config/damijing", table({5}));
    UnchartedChapterData::Clear();
    EXPECT_EQ(UnchartedChapterData::GetIdByIndex(0), 5);
    EXPECT_EQ(UnchartedChapterData::GetIdByIndex(1), 0);
    // The cache is static and outlives this world. The usual chapters go back and the cache is
    // cleared once more, so that no later test finds the single row 5.
    w.memory->Put("config/damijing", kChapters);
    UnchartedChapterData::Clear();
}

TEST(UnchartedModel, AServerListWithoutRecordsLeavesOneEmptyChapter) {
    UnchartedWorld w;
    w.proxy->RefreshAllChapters({});
    ASSERT_EQ(w.proxy->Chapters().size(), 1u);
    // Chapter 1 exists although the server sent nothing, so a new player has a chapter to enter.
    EXPECT_TRUE(w.proxy->GetChapterInfoById(1));
    // The empty chapter holds no stars and so does not count as a record: the best chapter stays 0
    // even though the list has one entry.
    EXPECT_EQ(w.proxy->HistoryRecordMaxChapter(), 0u);
    EXPECT_EQ(w.proxy->HistoryRecordMaxStage(), 0);
    EXPECT_EQ(w.proxy->GetHistoryRecordWord(), w.Word(UnchartedProxy::WordNoHistoryRecord));
}

TEST(UnchartedModel, StarsLandAtTheirFloorAndNeverGoDown) {
    struct Case {
        int32_t index;
        uint32_t star;
        std::vector<uint8_t> stars;
        int32_t total;
    };
    // From 2, 1: a higher star replaces, a lower one is kept out, a skipped floor stays at 0.
    for (const Case& c : {Case{1, 3, {2, 3}, 5}, Case{0, 1, {2, 1}, 3}, Case{2, 2, {2, 1, 2}, 5},
                          Case{4, 3, {2, 1, 0, 0, 3}, 6}}) {
        // Every case starts from a fresh record, because an update changes the stars that the next
        // case would build on.
        UnchartedWorld w;
        P::SecretHole hole;
        hole.set_id(1);
        // Stars are added in floor order: the first is index 0, the second index 1.
        hole.add_star(2);
        hole.add_star(1);
        UnchartedChapterInfo info(1, &hole);
        // With index 4 and 3 stars, the two known floors grow to five, indices 2 and 3 are filled
        // with 0, and the total is 2 + 1 + 0 + 0 + 3 = 6.
        info.RefreshStageStar(c.index, c.star);
        EXPECT_EQ(info.GotStars(), c.stars) << c.index;
        EXPECT_EQ(info.TotalStarCount(), c.total) << c.index;
    }
}

TEST(UnchartedModel, TheBestChapterAndFloorCountFollowTheList) {
    UnchartedWorld w;
    P::SecretHole one;
    one.set_id(1);
    for (uint32_t s : {3, 3, 2}) one.add_star(s);
    w.proxy->RefreshAllChapters({&one});
    EXPECT_EQ(w.proxy->HistoryRecordMaxChapter(), 1u);
    // The best stage is the number of floors with a record, 3 here, not the last index (2) nor the
    // star sum (8).
    EXPECT_EQ(w.proxy->HistoryRecordMaxStage(), 3);
    EXPECT_NE(w.proxy->GetHistoryRecordWord(), w.Word(UnchartedProxy::WordNoHistoryRecord));
    // A cleared last chapter that is the table's last row opens no further one.
    P::SecretHole cleared;
    cleared.set_id(1);
    // Nine floors equal the row's stageCount, so the chapter counts as cleared.
    for (int i = 0; i < 9; ++i) cleared.add_star(3);
    w.proxy->RefreshAllChapters({&cleared});
    EXPECT_EQ(w.proxy->Chapters().size(), 1u);
}

TEST(UnchartedModel, TheDaysEntriesAndTheirPrice) {
    struct Case {
        // What remains is the total of 5 less the used entries, held at 0; bought entries do not
        // raise it. The cost is 0 while used is below 2 + bought, otherwise the price at index
        // bought. So 2 used and 1 bought costs nothing (2 < 3), while 3 used and 1 bought costs
        // the second price, 50.
        uint32_t used, bought, remain, cost;
    };
    // 2 free and 3 VIP entries; prices 20, 50.
    for (const Case& c :
         {Case{1, 0, 4, 0}, Case{2, 0, 3, 20}, Case{2, 1, 3, 0}, Case{3, 1, 2, 50}, Case{7, 0, 0, 20}}) {
        UnchartedWorld w;
        w.game->SetRefreshCount(ERefershType::UnchartedBattleTimes, c.used);
        w.game->SetBuyTimes(ERefershType::UnchartedBattleTimes, c.bought);
        // The outputs start at 9, a value that no case expects, so one left unwritten makes the
        // test fail.
        uint32_t remain = 9, total = 9, cost = 9;
        w.proxy->ReadOpenChapterTimes(remain, total, cost);
        EXPECT_EQ(total, 5u);
        EXPECT_EQ(remain, c.remain) << c.used << "/" << c.bought;
        EXPECT_EQ(cost, c.cost) << c.used << "/" << c.bought;
    }
}

TEST(UnchartedModel, EliteTriesLeftNeverWrap) {
    struct Case {
        // Tries left are 2 free plus bought less used: 2 + 1 - 2 = 1. In the last case 2 - 5 would
        // wrap to a huge unsigned number, so the result has to stop at 0.
        uint32_t bought, used, left;
    };
    for (const Case& c : {Case{0, 0, 2}, Case{1, 2, 1}, Case{1, 3, 0}, Case{0, 5, 0}}) {
        UnchartedWorld w;
        w.game->SetBuyTimes(ERefershType::UnChartedEliteTimes, c.bought);
        w.game->SetRefreshCount(ERefershType::UnChartedEliteTimes, c.used);
        EXPECT_EQ(w.proxy->EliteChallengeLeftTime(), c.left) << c.bought << "/" << c.used;
    }
}

TEST(UnchartedModel, TheEntryCheckSaysWhy) {
    UnchartedWorld w;
    // The missing record is reported first: no chapter list has been given to the proxy yet.
    EXPECT_FALSE(w.proxy->CanEnterChapter(1));
    EXPECT_EQ(w.FlyTexts().back(), w.Word(UnchartedProxy::WordNoRecord));
    w.proxy->RefreshAllChapters({});
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 4);
    EXPECT_FALSE(w.proxy->CanEnterChapter(1));
    EXPECT_EQ(w.FlyTexts().back(),
              GameBase::Language::Language::GetLanguageById(UnchartedProxy::WordLevelLow, 5));
    // The required level itself is enough: 4 is refused and 5 passes.
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 5);
    EXPECT_TRUE(w.proxy->CanEnterChapter(1));
}

TEST(UnchartedModel, BuffSumsReachTheSideOfAnUnchartedBattle) {
    UnchartedWorld w;
    // Battles read the buffs through this hook, and it has to be set before the call below can be
    // made. The test goes through it instead of asking the proxy, so the link to the battle side
    // is covered as well.
    const auto& reader = Zel::Battle::Model::ClientBattlePlayerSources::unchartedBuffs;
    ASSERT_TRUE(reader);
    P::ClientBattlePlayer side;
    side.add_secrethole_buff(1);
    side.add_secrethole_buff(3);
    side.add_secrethole_buff(42);  // no row: skipped
    const auto pair = reader(side);
    EXPECT_FLOAT_EQ(pair.value.GetProperty(static_cast<EPropertyType>(4)), 10.0f);
    EXPECT_FLOAT_EQ(pair.value.GetProperty(static_cast<EPropertyType>(7)), 100.0f);
    // Flat values and percentages are summed apart. The 0.05 on property 4 is the figure row 1
    // holds in pdBasePercent.
    EXPECT_FLOAT_EQ(pair.percent.GetProperty(static_cast<EPropertyType>(4)), 0.05f);
    EXPECT_FLOAT_EQ(pair.percent.GetProperty(static_cast<EPropertyType>(7)), 0.1f);
}

TEST(UnchartedModel, TheLoginBundleGivesTheHighestEliteBeaten) {
    UnchartedWorld w;
    P::LOBBY2CLIENT_CharInfo info;
    info.set_passsecretholeelitemaxid(2);
    // The proxy is not called directly: the id must reach it through the login handler.
    w.gc->charInfoModelsHandler.Invoke(info);
    EXPECT_EQ(w.proxy->MaxEliteId(), 2u);
}

}  // namespace
