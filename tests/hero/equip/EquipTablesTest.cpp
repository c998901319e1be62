/*
 * Checks row lookups in the configuration tables and two queries over the player's spare pieces,
 * against the data a default HeroWorld loads. Missing rows, empty cells and values outside a list
 * must come back as false or zero, so the first test pins the edges of the lists. The second fills
 * the equipment bag, creates the player and empties both formations before it asks the helpers,
 * which work from that state.
 */
#include <gtest/gtest.h>

#include "hero/equip/EquipNewStarData.h"
#include "hero/equip/EquipNewStrengData.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/equip/TreasureExpData.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/HuaShenData.h"
#include "tests/hero/model/HeroTestWorld.h"

namespace {

using namespace Zel::Hero::Model;
using HeroTest::PieceRecord;
namespace P = Zel::Protocol;

class EquipTablesTest : public ::testing::Test {
protected:
    HeroTest::HeroWorld world;
};

TEST_F(EquipTablesTest, CostAndExperienceRows) {
    auto streng = EquipNewStrengData::GetEquipNewStrengData(1);
    ASSERT_TRUE(streng);
    ASSERT_TRUE(streng->GetStrengCost(2));
    EXPECT_EQ(streng->GetStrengCost(2)->front().count, 150u);
    EXPECT_FALSE(EquipNewStrengData::GetEquipNewStrengData(2)->GetStrengCost(2)) << "an empty cell";
    // Strengthen levels count from 1: 0 lies before the first cost column and 21 just past the
    // last, and both give no cost.
    EXPECT_FALSE(streng->GetStrengCost(0));
    EXPECT_FALSE(streng->GetStrengCost(21));
    ASSERT_TRUE(streng->GetStrengCost(20)) << "the last cost column";
    EXPECT_EQ(streng->GetStrengCost(20)->front().count, 900u);

    EXPECT_EQ(TreasureExpData::GetTreasureExpDataDic().size(), 2u);
    EXPECT_EQ(TreasureExpData::GetTreasureExpData(2)->GetExp(5), 30u);
    EXPECT_EQ(TreasureExpData::GetTreasureExpData(2)->GetExp(3), 0u) << "below the first quality";
    EXPECT_EQ(TreasureExpData::GetTreasureExpData(2)->GetExp(9), 0u) << "past the list";

    EXPECT_EQ(EquipNewStarData::GetEquipNewStarData(7, 2)->id, 2u);
    EXPECT_FALSE(EquipNewStarData::GetEquipNewStarData(8, 2));
    EXPECT_EQ(HuaShenData::GetHuaShenData(101, 1)->useResList.size(), 2u);
    EXPECT_FALSE(HuaShenData::GetHuaShenData(102, 1));
}

TEST_F(EquipTablesTest, SpareSlotsAndRecyclableList) {
    google::protobuf::RepeatedPtrField<P::HeroEquipNew> bag;
    *bag.Add() = PieceRecord(3002, 21);     // weapon that needs strengthen 2
    *bag.Add() = PieceRecord(3006, 22);     // treasure the table keeps from recycling
    *bag.Add() = PieceRecord(3007, 23, 1);  // strengthened treasure
    world.equips->InitEquipList(bag);
    world.NewPlayer();
    world.game->SetFormation({});
    world.game->SetSupportFormation({});

    auto weak = std::make_shared<HeroInfo>(102, 1, 0);
    auto strong = std::make_shared<HeroInfo>(101, 1, 2);
    HeroUtil::Hero hero;
    std::shared_ptr<EquipNewInfo> piece;
    // The answer is in the two out parameters: the return value is false here although hero and
    // piece are both filled.
    EXPECT_FALSE(HeroUtil::CheckHeroListIsHaveEquip({weak, strong}, hero, piece));
    EXPECT_EQ(hero, weak) << "the first hero with a spare slot: its horse slot takes 3006";
    EXPECT_EQ(piece->guid, 22u);

    // An empty list must also clear hero, which still holds weak from the call above.
    EXPECT_FALSE(HeroUtil::CheckHeroListIsHaveEquip({}, hero, piece));
    EXPECT_FALSE(hero);

    std::vector<uint64_t> ids;
    // The comparison depends on order: 23 comes before 21 although 21 was added first.
    for (auto& p : EquipNewUtil::GetCanRecycleAllEquip({1, 5, 6})) ids.push_back(p->guid);
    EXPECT_EQ(ids, (std::vector<uint64_t>{23, 21})) << "CanReclaim 0 is left out; bag order";
    ids.clear();
    // Only 23 was created with a strengthen level, so 21 and 22 drop out.
    for (auto& p : EquipNewUtil::GetAllStrengAndRefineEquipNewInfo()) ids.push_back(p->guid);
    EXPECT_EQ(ids, (std::vector<uint64_t>{23}));
    EXPECT_EQ(world.equips->treasureList().size(), 2u);
}

}  // namespace
