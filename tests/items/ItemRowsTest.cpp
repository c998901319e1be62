// The item table's rows and the bag's questions about an owned stack.
#include <gtest/gtest.h>

#include "items/model/ItemData.h"
#include "items/model/ItemInfo.h"
#include "tests/items/ItemsWorld.h"

namespace {

using namespace ItemsTest;
using Zel::Game::EGameResType;
using Zel::Item::Model::ItemData;
using Zel::Item::Model::ItemInfo;

TEST(ItemRows, ATableWithoutSellCoinsPricesEveryPieceAtAThousandGold) {
    ItemsWorld world;
    // Stack 5001 holds 7 pieces, and its row names no sell price of its own. The expected 7000 is
    // therefore 7 times the fallback of 1000, paid as resource 103. The price covers the whole
    // stack, not one piece.
    ItemInfo stack(5001, 7);
    ASSERT_TRUE(stack.data);
    EXPECT_EQ(stack.GetSellPrice(), Zel::Game::GameResData(EGameResType::RES, 103, 7000));
}

TEST(ItemRows, CombineTargetDropsChoicesAndDecomposeReadFromTheirCells) {
    ItemsWorld world;
    auto ore = ItemData::GetItemData(5001), soul = ItemData::GetItemData(31010201),
         pick = ItemData::GetItemData(125000002);
    // These rows are dereferenced below, so a missing one has to end the test here instead of
    // crashing it.
    ASSERT_TRUE(ore && soul && pick);
    EXPECT_FALSE(ore->_pointComItemIDArr.has_value());  // a cell "0" leaves no list
    ASSERT_TRUE(soul->FirstCombineTarget());
    // Combining this soul gives one hero 102. The reminder test below depends on that link when it
    // grants that hero.
    EXPECT_EQ(*soul->FirstCombineTarget(), Zel::Game::GameResData(EGameResType::HERO, 102, 1));
    EXPECT_FALSE(ore->multiResData.has_value());
    ASSERT_TRUE(pick->multiResData.has_value());
    EXPECT_EQ(pick->multiResData->size(), 2u);
    EXPECT_TRUE(soul->decomposeList.empty());
    EXPECT_EQ(ore->decomposeList, (std::vector<Zel::Game::GameResData>{{EGameResType::ITEM, 5002, 3}}));
    // "1:1010101;;2:7": the empty entry between is dropped.
    ASSERT_EQ(ore->GetDropDataCount(), 2);
    EXPECT_EQ(ore->GetDropDataByIdx(0)->type, Zel::Game::EDropType::Map);
    EXPECT_EQ(ore->GetDropDataByIdx(1)->type, Zel::Game::EDropType::Shop);
    // With two entries only indexes 0 and 1 are valid. An index past the end or below zero gives
    // null, so a caller can probe without asking for the count first.
    EXPECT_EQ(ore->GetDropDataByIdx(2), nullptr);
    EXPECT_EQ(ore->GetDropDataByIdx(-1), nullptr);
    EXPECT_EQ(soul->GetComposeCostByIdx(0)->subId, 103u);
    EXPECT_EQ(ItemData::GetItemData(999), nullptr);
    EXPECT_EQ(soul->ToString(), "ItemData[id:31010201,atlas:item,icon:soul,type:HeroSoul,quality:Purple]");
}

TEST(ItemRows, RestrictionsKeepTheOrderOfTheirCell) {
    ItemsWorld world;
    auto bun = ItemData::GetItemData(121000060);
    ASSERT_TRUE(bun);
    // Copying the entries in iteration order makes the comparison cover their sequence as well as
    // their values. The order matters because the restriction check walks the entries one after
    // another and stops at the first that fails.
    std::vector<std::pair<Zel::Game::EItemUseRestrict, uint32_t>> got(bun->restrictDic.begin(),
                                                                      bun->restrictDic.end());
    EXPECT_EQ(got, (std::vector<std::pair<Zel::Game::EItemUseRestrict, uint32_t>>{
                       {Zel::Game::EItemUseRestrict::Level, 30}, {Zel::Game::EItemUseRestrict::VIP, 2}}));
}

TEST(ItemRows, AStackShortOfItsCombineCountSaysSo) {
    ItemsWorld world;
    struct Case {
        uint32_t held;
        bool combine;
        std::string detail, props;
    };
    // Item 31010201 needs 10 pieces to combine. Holding 5 gives the shortage word and "5/10
    // short", while holding exactly 10 is already enough: the detail text goes empty and only
    // "10/10" is left.
    for (const Case& c :
         {Case{5, false, ItemsWorld::Word(17910029), "5/10 short"}, Case{10, true, "", "10/10"}}) {
        ItemInfo stack(31010201, c.held);
        EXPECT_EQ(stack.CanCombine(), c.combine) << c.held;
        EXPECT_EQ(stack.GetStatDetail(), c.detail) << c.held;
        EXPECT_EQ(stack.GetProps(), c.props) << c.held;
        EXPECT_EQ(stack.GetPropsWhenSell(), c.props) << c.held;
    }
}

TEST(ItemRows, BagTabsAndSaleFollowPageAndQuality) {
    ItemsWorld world;
    // Each stack holds a single piece, so the tab and sale answers here cannot come from a full
    // combine count.
    ItemInfo soul(31010201, 1), orangeSoul(31010101, 1), chip(32003001, 1);
    EXPECT_TRUE(soul.ShouldDisplayInBagTab(ItemInfo::TAB_HERO_CHIP));
    EXPECT_FALSE(soul.ShouldDisplayInBagTab(ItemInfo::TAB_EQUIP_CHIP));
    EXPECT_TRUE(chip.ShouldDisplayInBagTab(ItemInfo::TAB_EQUIP_CHIP));
    EXPECT_FALSE(chip.ShouldDisplayInBagTab(1));  // the equipment tab never lists item stacks
    // Quality decides the sale: these two souls differ in id and quality but have the same count.
    EXPECT_TRUE(soul.CanSell());                  // Purple
    EXPECT_FALSE(orangeSoul.CanSell());           // Orange, whatever its sale price says
    EXPECT_EQ(chip.GetIconResData(), Zel::Game::GameResData(EGameResType::ITEM, 32003001, 1));
}

TEST(ItemRows, ASoulStoneShowsAReminderOnlyForAHeroNotOwned) {
    ItemsWorld world;
    ItemInfo soul(31010201, 10);
    // The login fills the bag model, which answers the question about all souls. The local stack
    // answers only for itself, so both need the 10 pieces.
    world.Login({{31010201, 10}});
    EXPECT_TRUE(soul.ShowReminderInBagTab());
    EXPECT_TRUE(world.items->HasHeroSoulCanCombine());
    P::ClientHeroInfo hero;
    // Hero 102 is what soul 31010201 combines into, so owning it is what ends the reminder.
    hero.set_templateid(102);
    hero.set_instanceid(102);
    hero.set_level(1);
    hero.set_exp(0);
    hero.set_evolutionlevel(3);
    hero.set_forcelevel(0);
    world.heroes->UpdateHeroInfo(hero);
    // The stack and the bag still hold 10 pieces. Only the hero's arrival changed, and it turns
    // off both the stack's own reminder and the bag-wide one.
    EXPECT_FALSE(soul.ShowReminderInBagTab());
    EXPECT_FALSE(world.items->HasHeroSoulCanCombine());
}

}  // namespace
