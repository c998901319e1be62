/*
 * Checks the conditions under which the aide suggests something to do. Each test builds a fresh
 * world, sets the thresholds it needs, changes resources, counts or formations, and then asks the
 * static tests of AideProxy. Those read the current game state at the moment of the call, so one
 * world can be moved through several states in turn. Crusade and official rank are reached through
 * links that have to be installed first, and the last test goes through the whole table of
 * suggestions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/AideLinks.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "game/GameData.h"
#include "hero/model/HeroProxy.h"
#include "modes/crusade/CrusadeProxy.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/guide/aide/AideWorld.h"

namespace {

using AideTest::AideWorld;
using AideTest::kFunctions;
using Zel::Aide::Model::AideProxy;
using Zel::Game::EBaseResType;
using Zel::Game::ERefershType;
using Zel::Game::FunctionType;

// Shared by the threshold table and the tests, so "one below" and "exactly at" stay correct if the
// number changes.
constexpr uint32_t kStamina = 12;

void Thresholds() {
    // Replaces the whole table of the shared game data, so entries from an earlier test don't
    // survive. A test calls this, or assigns its own table, before it expects a suggestion.
    Zel::Game::GameData::GetGameData().tljudgeDic = {
        {76, 10}, {28, kStamina}, {87, kStamina}, {88, kStamina}};
}

void Counts(AideWorld& world, ERefershType kind, uint32_t used, uint32_t bought) {
    world.game->SetRefreshCount(kind, used);
    world.game->SetBuyTimes(kind, bought);
}

// Clears used and bought counts for the three battle kinds, so that only the kind under test can
// decide the result.
void NoneUsed(AideWorld& world) {
    for (ERefershType kind : {ERefershType::Hard, ERefershType::Epic, ERefershType::GodChallengeMapTimes})
        Counts(world, kind, 0, 0);
}

TEST(AideTests, TreasureNeedsTheEnergyThreshold) {
    AideWorld world;
    Thresholds();
    // 9 is one short of the threshold of 10, and 10 itself is already enough.
    world.game->SetBaseRes(EBaseResType::JingLi, 9);
    EXPECT_FALSE(AideProxy::HasTreasureEnergy());
    world.game->SetBaseRes(EBaseResType::JingLi, 10);
    EXPECT_TRUE(AideProxy::HasTreasureEnergy());
}

// Each battle mode counts its own daily kind (elite 9, epic 30, god challenge 31) against the VIP level's
// count plus what was bought, and a count at or over the limit leaves no battle.
TEST(AideTests, BattleModesCountTheirOwnKindBelowTheLimit) {
    struct Mode {
        const char* name;
        // A plain function pointer suffices because the tests are static members and find the game
        // state by themselves.
        bool (*test)();
        ERefershType kind;
        uint32_t vip0, vip1;  // daily counts of VIP 0 and 1 in the fixture
    };
    const std::vector<Mode> modes = {
        {"elite", &AideProxy::HasEliteBattle, ERefershType::Hard, 3, 5},
        {"epic", &AideProxy::HasEpicBattle, ERefershType::Epic, 2, 4},
        {"god challenge", &AideProxy::HasGodChallengeBattle, ERefershType::GodChallengeMapTimes, 1, 2},
    };
    AideWorld world;
    Thresholds();
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        world.game->SetBaseRes(EBaseResType::VipLevel, 0);
        // Needed on each pass, since the previous mode ends with the other kinds used up.
        NoneUsed(world);
        world.game->SetBaseRes(EBaseResType::TiLi, kStamina - 1);
        EXPECT_FALSE(m.test()) << "stamina below the threshold";
        world.game->SetBaseRes(EBaseResType::TiLi, kStamina);
        EXPECT_TRUE(m.test()) << "nothing used";
        // At VIP 0 the elite limit is 3, so 2 used leaves one battle and 3 used leaves none. One
        // bought raises the limit to 4 and opens a battle again.
        Counts(world, m.kind, m.vip0 - 1, 0);
        EXPECT_TRUE(m.test()) << "one left";
        Counts(world, m.kind, m.vip0, 0);
        EXPECT_FALSE(m.test()) << "all used";
        Counts(world, m.kind, m.vip0, 1);
        EXPECT_TRUE(m.test()) << "one bought";
        // The counts are unsigned, so a plain 3 - 5 would wrap to a huge number and look like
        // battles left. The limit has to be compared, not subtracted.
        Counts(world, m.kind, m.vip0 + 2, 0);
        EXPECT_FALSE(m.test()) << "more used than allowed";
        world.game->SetBaseRes(EBaseResType::VipLevel, 1);
        // For elite this is 4 used against 5 allowed at VIP 1. The same 4 would be over the limit
        // of 3 at VIP 0, so the level must be read anew.
        Counts(world, m.kind, m.vip1 - 1, 0);
        EXPECT_TRUE(m.test()) << "the higher VIP count";
        // The other modes' counts used up leave this one's battles.
        world.game->SetBaseRes(EBaseResType::VipLevel, 0);
        // The loop also uses up the mode under test, so its own count has to be put back to 0
        // afterwards, not before.
        for (const Mode& other : modes) Counts(world, other.kind, other.vip1 + 5, 0);
        Counts(world, m.kind, 0, 0);
        EXPECT_TRUE(m.test()) << "only the other kinds used";
    }
}

TEST(AideTests, AFunctionWithoutThresholdSuggestsNothing) {
    AideWorld world;
    // Only the elite entry is present. With 500 of both resources, a missing threshold must count
    // as "no suggestion", not as a threshold of 0 that anything passes.
    Zel::Game::GameData::GetGameData().tljudgeDic = {{28, kStamina}};
    world.game->SetBaseRes(EBaseResType::TiLi, 500);
    world.game->SetBaseRes(EBaseResType::JingLi, 500);
    NoneUsed(world);
    EXPECT_TRUE(AideProxy::HasEliteBattle());
    EXPECT_FALSE(AideProxy::HasEpicBattle());
    EXPECT_FALSE(AideProxy::HasGodChallengeBattle());
    EXPECT_FALSE(AideProxy::HasTreasureEnergy());
}

TEST(AideTests, CrusadeResetsAndOfficialRankComeThroughTheLinks) {
    AideWorld world;
    // Before the links are installed both answers are false, so an unset link is a valid state and
    // must not be called.
    EXPECT_FALSE(AideProxy::HasCrusadeReset());
    EXPECT_FALSE(AideProxy::CanRaiseOfficialRank());
    Zel::Features::LinkAide();
    ASSERT_TRUE(AideProxy::officialRankReminder);
    EXPECT_FALSE(AideProxy::HasCrusadeReset()) << "no crusade model";
    auto* crusade = world.root->AddComponent<Zel::Crusade::Model::CrusadeProxy>();
    crusade->TodayResetCount = 0;
    EXPECT_FALSE(AideProxy::HasCrusadeReset());
    // The count is read from the model on each call, so changing the field is enough and the links
    // aren't installed again.
    crusade->TodayResetCount = 2;
    EXPECT_TRUE(AideProxy::HasCrusadeReset());
    // Without the official-rank model there is no rank to rise to.
    EXPECT_FALSE(AideProxy::CanRaiseOfficialRank());
}

TEST(AideTests, AnIdleHeroAndAFreeSlotSuggestTheFormation) {
    AideWorld world;
    auto* heroes = world.root->AddComponent<Zel::Hero::Model::HeroProxy>();
    world.game->SetBaseRes(EBaseResType::Level, 5);
    google::protobuf::RepeatedPtrField<Zel::Protocol::ClientHeroInfo> bag;
    for (uint32_t id : {101u, 102u}) {
        Zel::Protocol::ClientHeroInfo* hero = bag.Add();
        hero->set_templateid(id);
        hero->set_instanceid(id);
        hero->set_level(5);
        hero->set_evolutionlevel(3);
    }
    heroes->InitHeroList(bag);
    // Hero 102 is in the bag but not in the formation, and the support formation is empty, so
    // there is both someone to place and a place to fill.
    world.game->SetFormation({101});
    world.game->SetSupportFormation({});
    EXPECT_TRUE(AideProxy::HasUnusedHeroAndSlot());
    world.game->SetFormation({101, 102});
    EXPECT_FALSE(AideProxy::HasUnusedHeroAndSlot()) << "every hero is placed";
}

TEST(AideTests, AnEmptyAccountHasNothingToSuggest) {
    AideWorld world;
    Thresholds();
    Zel::Features::LinkAide();
    // Fills the table of functions and their tests, which is empty of use until this call. The
    // loop then runs each test by itself, so a failure names the function behind it.
    world.proxy->SetTotalCanShowAideDic();
    for (const auto& [function, test] : world.proxy->totalCanShowAideDic)
        EXPECT_FALSE(test()) << "function " << static_cast<uint32_t>(function);
    EXPECT_FALSE(world.proxy->CanShowAideBtn());
    // Energy alone brings the treasure row of the content table.
    world.game->SetBaseRes(EBaseResType::JingLi, 10);
    // With energy at the threshold of 10 exactly one condition has changed since the empty
    // account, so the row returned must be the treasure one.
    auto row = world.proxy->GetCurAideData();
    ASSERT_TRUE(row);
    EXPECT_EQ(static_cast<FunctionType>(row->functionID), FunctionType::Treasure);
}

}  // namespace
