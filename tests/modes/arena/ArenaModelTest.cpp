// The arena's tables and its model: the rank brackets, the score chests, and the new-best-rank view that
// opens once per result.
#include <gtest/gtest.h>

#include "modes/arena/ArenaRewardData.h"
#include "tests/modes/arena/ArenaWorld.h"

namespace {

using namespace ArenaTest;
using Zel::Arena::Model::ArenaReward;
using Zel::Arena::Model::RankRewardData;

// Three lookups over the same table are checked side by side: which row rewards a rank, and the
// lower and upper bounds around it.
TEST(ArenaRankReward, TheRewardReadsTheBracketAndTheBoundsTheIdsAroundTheRank) {
    ArenaWorld w;
    // Rank 7 is rewarded by row 10, the first id not below it; the id under it is 3 and the upper
    // bound is 10 - 1 = 9. Rank 101 has bounds 100 and 999 but no reward, since the row above it
    // is the closing one.
    struct Case {
        uint32_t rank;
        uint32_t rewardedBy;  // 0: none
        uint32_t min, max;    // the id below the rank, the id at or above it minus 1
    };
    // Rows 1, 2, 3, 10, 100 reward; 1000 only closes the table.
    const Case cases[] = {
        {0, 0, 0, 0},       {1, 1, 0, 0},       {2, 2, 1, 1},      {3, 3, 2, 2},      {4, 10, 3, 9},
        {7, 10, 3, 9},      {10, 10, 3, 9},     {11, 100, 10, 99}, {40, 100, 10, 99}, {100, 100, 10, 99},
        {101, 0, 100, 999}, {999, 0, 100, 999}, {1000, 0, 0, 0},   {5000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto row = RankRewardData::GetRankRewardDataEX(c.rank);
        // A missing row is read as id 0, which lets the table use 0 for no reward.
        EXPECT_EQ(row ? row->id : 0u, c.rewardedBy) << "rank " << c.rank;
        EXPECT_EQ(RankRewardData::GetRankMin(c.rank), c.min) << "rank " << c.rank;
        EXPECT_EQ(RankRewardData::GetRankMax(c.rank), c.max) << "rank " << c.rank;
    }
    // The last rewarding key is 100, because the closing row 1000 does not count.
    EXPECT_EQ(RankRewardData::GetRankRewardLastKey(), 100u);
    ASSERT_TRUE(RankRewardData::GetRankRewardData(10));
    // This lookup takes exact ids only: 11 has no row of its own, although the bracket lookup
    // above would give it row 100.
    EXPECT_FALSE(RankRewardData::GetRankRewardData(11));
}

TEST(ArenaRankReward, ATableOfOneRowRewardsNothing) {
    ArenaWorld w;
    w.memory->Put("config/rankreward", "RankID,RewardRes,RankReward\n50,0,1:104:10\n");
    // Parsed tables are cached, so without this the lookups could still answer from the table read
    // before the text was replaced.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    EXPECT_FALSE(RankRewardData::GetRankRewardDataEX(10));
    // Even the exact id 50 gives nothing, since the last row only closes the table and here it is
    // also the first.
    EXPECT_FALSE(RankRewardData::GetRankRewardDataEX(50));
    EXPECT_EQ(RankRewardData::GetRankRewardLastKey(), 0u);
}

// The view opens when the new rank is a real one and either beats the old best or there was no old
// best. Rank 5 after 10 opens it; 10 after 10 and 12 after 10 do not.
TEST(ArenaProxy, TheWinViewOpensOncePerNewBest) {
    struct Case {
        uint32_t newRank, bestBefore;
        bool opens;
    };
    const Case cases[] = {
        {5, 10, true},                                     // better than the best
        {10, 10, false}, {12, 10, false}, {0, 10, false},  // not ranked
        {300, 0, true},                                    // a first record
    };
    for (const Case& c : cases) {
        ArenaWorld w;
        int rankingEvents = 0;
        w.proxy->refreshArenaRankingHandler.Add(&rankingEvents, [&] { ++rankingEvents; });
        ArenaReward reward;
        reward.newRank = c.newRank;
        reward.bestRank = c.bestBefore;
        reward.isShow = true;
        w.proxy->SetChallengeArenaReward(reward);
        EXPECT_EQ(w.proxy->OpenWinView(), c.opens) << c.newRank << " after " << c.bestBefore;
        // The first call uses the result up whether or not it opened the view, so the second must
        // fail in every case.
        EXPECT_FALSE(w.proxy->OpenWinView()) << "the same result opens it at most once";
        EXPECT_EQ(rankingEvents, c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(w.proxy->GetArenaInfo().rank, c.newRank);
            EXPECT_EQ(w.proxy->GetArenaInfo().bestRank, c.newRank) << "the new rank is the new best";
        }
    }
}

TEST(ArenaProxy, ScoreChestsStopAtAGapAndTakeTheClaimedFlags) {
    ArenaWorld w;
    std::vector<int32_t> refreshed;
    w.proxy->refreshArenaScoreHandler.Add(&refreshed,
                                          [&](int32_t key, const auto*) { refreshed.push_back(key); });
    // Marks chest 1 as claimed in the game data before the score list is built, so the build has a
    // flag to pick up.
    P::PrizeInfo claimed;
    claimed.set_type(static_cast<int32_t>(Zel::Game::EPrizeType::ArenaScore));
    claimed.set_got(1);
    claimed.set_value(1);
    w.game->SetPrizeInfo(claimed);
    w.proxy->SetArenaScoreInfo();
    ASSERT_EQ(w.proxy->ScoreDic().size(), 3u) << "id 5 lies after the gap at 4";
    EXPECT_EQ(w.proxy->ScoreDic().at(1).got, 1);
    EXPECT_EQ(w.proxy->ScoreDic().at(2).got, 0);
    // The handler was called for chest 1 alone, the one with a claimed flag.
    EXPECT_EQ(refreshed, std::vector<int32_t>{1});

    struct Case {
        uint32_t score;
        bool red;
    };
    // Chest 1 is claimed, so reaching its score raises nothing; the mark waits for 30, the score
    // of the second chest.
    for (const Case& c : {Case{9, false}, Case{10, false}, Case{29, false}, Case{30, true}}) {
        w.game->SetBaseRes(Zel::Game::EBaseResType::ArenaScore, c.score);
        EXPECT_EQ(w.proxy->CanShowAreneScoreRed(), c.red) << "score " << c.score;
    }
}

TEST(ArenaProxy, TheDayChangeAsksTheScoreListToRedraw) {
    ArenaWorld w;
    // Both values start as what the event must not give, so a handler that did not run would fail
    // the checks.
    int keys = -1;
    bool withInfo = true;
    w.proxy->dailyRefreshArenaHandler.Add(&keys, [&](int32_t key, const auto* info) {
        keys = key;
        withInfo = info != nullptr;
    });
    w.gc->newDayModelsHandler.Invoke(P::LOBBY2CLIENT_NewDayUpdate_Ntf());
    // Key 0 with no info stands for the whole list, unlike the per-chest refresh that names a key.
    EXPECT_EQ(keys, 0);
    EXPECT_FALSE(withInfo);
}

}  // namespace
