// The battle entry of the modes and the campaign's red dots.
#include <gtest/gtest.h>

#include "battle/BattleStartInfo.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "tests/campaign/mapnew/CampaignWorld.h"

namespace {

using namespace CampaignTest;
using E = EMapSubType;
using Zel::MapNew::MapNewUtil;

// The rows hold relations between the answers that a new sub type should be checked against: a
// main or challenge battle is also PvE, monster and story, while Territory is PvE with monsters
// but no story. Team and WorldBoss have monsters without being PvE.
TEST(MapNewUtil, WhatASubTypeImplies) {
    struct Case {
        E type;
        bool main, challenge, pve, monster, story, fd;
    };
    const Case cases[] = {
        {E::Normal, true, false, true, true, true, true},
        {E::Legend, true, false, true, true, true, true},
        {E::Elite_Boss, true, false, true, true, true, false},
        {E::Epic_Boss, true, false, true, true, true, false},
        {E::Activity, false, true, true, true, true, false},
        {E::GodChallenge, false, true, true, true, true, false},
        {E::Team, false, false, false, true, false, false},
        {E::WorldBoss, false, false, false, true, false, false},
        {E::Territory, false, false, true, true, false, false},
        {E::Arena, false, false, false, false, false, false},
        {E::Uncharted, false, false, false, false, false, false},
        {E::Null, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The number is printed with a failed check to name the row, since an EXPECT lets the loop
        // go on to the rows after it.
        const int t = static_cast<int>(c.type);
        EXPECT_EQ(MapNewUtil::IsMainBattle(c.type), c.main) << t;
        EXPECT_EQ(MapNewUtil::IsChallengeBattle(c.type), c.challenge) << t;
        EXPECT_EQ(MapNewUtil::IsPveBattle(c.type), c.pve) << t;
        EXPECT_EQ(MapNewUtil::IsMonsterBattle(c.type), c.monster) << t;
        EXPECT_EQ(MapNewUtil::IsStoryBattle(c.type), c.story) << t;
        // Three predicates share the fd column, true here for Normal and Legend alone. A change
        // that parts one of them from the others needs a column of its own.
        EXPECT_EQ(MapNewUtil::ShouldShowFDRewardOnBattleEnd(c.type), c.fd) << t;
        EXPECT_EQ(MapNewUtil::IsUnlockEffectMap(c.type), c.fd) << t;
        EXPECT_EQ(MapNewUtil::ApplyMultiplySettings(c.type), c.fd) << t;
    }
}

TEST(MapNewUtil, TwoSetUpsOfOneStageDifferOnlyInTheirSeed) {
    CampaignWorld world;
    auto a = MapNewUtil::InitBattleStartInfo(E::Normal, 110, nullptr, nullptr);
    auto b = MapNewUtil::InitBattleStartInfo(E::Normal, 110, nullptr, nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The seed is drawn anew on each call, so two battles on stage 110 do not replay the same
    // random sequence, while the map and the number of hero birth points stay equal.
    EXPECT_NE(a->randomSeed, b->randomSeed);
    EXPECT_EQ(a->eMapSubType, E::Normal);
    ASSERT_NE(a->mapData, nullptr);
    EXPECT_EQ(a->mapData->mapID, 110u);
    EXPECT_EQ(a->mapData->mapRes, b->mapData->mapRes);
    ASSERT_NE(a->battleMapData, nullptr);
    EXPECT_EQ(a->battleMapData->heroBornMTList.size(), b->battleMapData->heroBornMTList.size());
    // Rewards start at zero and empty even though both pointer arguments are null.
    EXPECT_EQ(a->rewardHeroExp, 0u);
    EXPECT_TRUE(a->rewardGameResDataList.empty());
    // A map without a row cannot be played.
    EXPECT_EQ(MapNewUtil::InitBattleStartInfo(E::Normal, 404, nullptr, nullptr), nullptr);
}

TEST(MapNewUtil, TheTutorialTeamHasAnEmptyThirdSlot) {
    CampaignWorld world;
    auto info = MapNewUtil::InitTutorialBattleStartInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->mySoldierInfoList.size(), 6u);
    // The position is the slot and 0 marks the gap. A gap keeps its place in the list: 2003
    // follows it with formulaIndex 3, not 2.
    const uint32_t expected[] = {2004, 2002, 0, 2003, 2001, 2005};
    for (size_t i = 0; i < 6; ++i) {
        if (expected[i] == 0) {
            EXPECT_EQ(info->mySoldierInfoList[i], nullptr);
            continue;
        }
        ASSERT_NE(info->mySoldierInfoList[i], nullptr) << i;
        EXPECT_EQ(info->mySoldierInfoList[i]->heroInfo->xmlId, expected[i]);
        EXPECT_EQ(info->mySoldierInfoList[i]->formulaIndex, static_cast<int32_t>(i));
        EXPECT_FALSE(info->mySoldierInfoList[i]->isEnemy);
    }
    // This is the largest 32-bit unsigned value, against 0 for the enemy, so the player's side
    // compares as the stronger one.
    EXPECT_EQ(info->myFightingCapacity(), 4294967295u);
    EXPECT_EQ(info->enemyFightingCapacity(), 0u);
    EXPECT_EQ(info->mapData->mapID, 110u);  // the first map of the settings
}

TEST(MapNewUtil, StarChestsLightTheRedDotOnlyWhenReadyAndNotTaken) {
    CampaignWorld world;
    world.Login({{110, 3}});
    auto chapter = world.maps->GetChapterById(1);
    EXPECT_TRUE(MapNewUtil::CheckRewardGet(*chapter, E::Normal));  // copper chest: 3 stars
    // Chest 0 is the copper one. With it taken, the 3 stars of stage 110 fall short of the 9 for
    // gold, so the dot goes out.
    chapter->SetChapterChestGot(E::Normal, 0, true);
    // The silver chest needs 0 stars, which never lights a dot; gold needs 9.
    EXPECT_FALSE(MapNewUtil::CheckRewardGet(*chapter, E::Normal));
    EXPECT_FALSE(MapNewUtil::CheckMaxStar(*chapter, E::Normal));
    // Stars count per track: the 3 earned on Normal do nothing for Legend.
    EXPECT_FALSE(MapNewUtil::CheckRewardGet(*chapter, E::Legend));
}

TEST(MapNewUtil, InMapChestsOpenAfterTheirStage) {
    CampaignWorld world;
    // Stages 110 and 111 cleared (the highest open is 112): passed = 2.
    world.Login({{110, 3}, {111, 1}});
    auto chapter = world.maps->GetChapterById(1);
    EXPECT_TRUE(MapNewUtil::CheckMapRewardGet(*chapter, E::Normal));  // chest 0 after stage index 1
    // The last argument, 1, addresses the in-map chests, which are kept apart from the star
    // chests.
    chapter->UpdateChestGotStat(E::Normal, 0, true, 1);
    EXPECT_FALSE(MapNewUtil::CheckMapRewardGet(*chapter, E::Normal));  // chest 1 comes after index 3
    // All three cleared: passed 3 opens the chest after index 3, not the one after 4.
    world.Login({{110, 3}, {111, 1}, {112, 1}});
    chapter = world.maps->GetChapterById(1);
    // Chest 0 would light the dot by itself, so it must be marked as taken for the next check to
    // speak of chest 1.
    chapter->UpdateChestGotStat(E::Normal, 0, true, 1);
    // The bound is inclusive: a chest opens when its stage index is at most the passed count. Here
    // 3 <= 3 opens chest 1, and 4 <= 3 keeps the next one shut; a strict comparison would fail
    // here.
    EXPECT_TRUE(MapNewUtil::CheckMapRewardGet(*chapter, E::Normal));
    chapter->UpdateChestGotStat(E::Normal, 1, true, 1);
    EXPECT_FALSE(MapNewUtil::CheckMapRewardGet(*chapter, E::Normal));
}

TEST(MapNewUtil, TheCampaignEntryAsksOnlyOpenTracks) {
    CampaignWorld world;
    world.Login({{1310, 3}});                                    // an epic chest of 3 stars is ready
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 10);  // the Epic function (88) needs level 20
    // Asking for one track looks at its chests and not at the player's level; the check over all
    // tracks adds that gate, so the two differ at level 10 and agree at 25.
    EXPECT_TRUE(MapNewUtil::CheckIsShowReminder(E::Epic));
    EXPECT_FALSE(MapNewUtil::CheckAllIsShowReminder());
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 25);
    EXPECT_TRUE(MapNewUtil::CheckAllIsShowReminder());
}

TEST(MapNewUtil, AnUnstarredEliteBossLightsTheHardTrackWhileItsFunctionIsOpen) {
    CampaignWorld world;
    // Clearing 221, the last Hard stage of chapter 2, opens Hard chapter 3, whose elite boss has
    // no stars yet.
    world.Login({{210, 3}, {211, 3}, {220, 3}, {221, 3}});
    auto three = world.maps->GetChapterById(3);
    EXPECT_TRUE(MapNewUtil::EliteBossStageNotFinished(*three, E::Hard));
    // The level is read at the time of the call, so the same chapter object changes its answer
    // without a new login.
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 10);  // function 151 needs level 20
    EXPECT_FALSE(MapNewUtil::EliteBossStageNotFinished(*three, E::Hard));
    EXPECT_FALSE(MapNewUtil::EliteBossStageNotFinished(*world.maps->GetChapterById(1), E::Hard));
}

}  // namespace
