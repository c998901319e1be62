// The use restrictions, the three orderings and the drop-place parser.
#include <gtest/gtest.h>

#include "items/model/ItemData.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemUtil.h"
#include "tests/items/ItemsWorld.h"
#include "tests/support/Restore.h"

namespace {

using namespace ItemsTest;
using Zel::Game::EBaseResType;
using Zel::Game::EItemUseRestrict;
using Zel::Item::ItemUtil;
using Zel::Item::Model::ItemData;
using Zel::Item::Model::ItemInfo;

TEST(ItemRules, TheRestrictionWalkStopsAtTheFirstFailure) {
    ItemsWorld world;
    // Level goes in before VIP, and the expected texts below rely on the walk meeting them in that
    // order.
    ItemData::RestrictDic levelAndVip;
    levelAndVip.emplace(EItemUseRestrict::Level, 30);
    levelAndVip.emplace(EItemUseRestrict::VIP, 2);
    ItemData::RestrictDic guildOnly;
    guildOnly.emplace(EItemUseRestrict::GuildLevel, 3);
    // columns: name, restrictions, player level, VIP, allowed, text
    struct Case {
        const char* name;
        const ItemData::RestrictDic* dic;
        uint32_t level, vip;
        bool allowed;
        std::string text;
    };
    // The text collects the entries up to and including the first that fails. At level 20 the walk
    // ends at "Lv30" even though VIP 5 would pass. At level 35 with VIP 1 it goes on to
    // "Lv30VIP2", the same text as when both are met, so only the flag tells those two apart. A
    // guild level neither blocks nor adds text, and a null dictionary allows the use.
    const Case cases[] = {
        {"vip too low", &levelAndVip, 35, 1, false, "Lv30VIP2"},
        {"level too low", &levelAndVip, 20, 5, false, "Lv30"},
        {"both met", &levelAndVip, 40, 3, true, "Lv30VIP2"},
        {"untested kind", &guildOnly, 1, 0, true, ""},
        {"no restrictions", nullptr, 1, 0, true, ""},
    };
    for (const Case& c : cases) {
        world.game->SetBaseRes(EBaseResType::Level, c.level);
        world.game->SetBaseRes(EBaseResType::VipLevel, c.vip);
        // Both outputs start out wrong, the flag inverted and the text stale, so a call that left
        // either one untouched would fail its case.
        bool allowed = !c.allowed;
        std::string text = "stale";
        ItemUtil::CheckItemRestric(c.dic, allowed, text);
        EXPECT_EQ(allowed, c.allowed) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

TEST(ItemRules, OnlyConsumablesAreRestricted) {
    ItemsWorld world;
    // Level 1 is below the level 30 that the consumable asks for, so a restriction that is really
    // applied has to refuse.
    world.game->SetBaseRes(EBaseResType::Level, 1);
    bool allowed = false;
    std::string text;
    ItemUtil::CheckItemRestric(*ItemData::GetItemData(32003002), allowed, text);  // a chip with a level cell
    EXPECT_TRUE(allowed);
    EXPECT_EQ(text, "");
    // The flag is true from the chip's call, so the false expected here must have been written by
    // this one.
    ItemUtil::CheckItemRestric(*ItemData::GetItemData(121000060), allowed, text);
    EXPECT_FALSE(allowed);
}

TEST(ItemRules, TheRestrictionTextAppendsEveryEntryAndTheEnding) {
    ItemsWorld world;
    // The text is a description and not a verdict: it lists the entries separated by commas, then
    // adds the closing word. For the chip it is empty, matching the check, which ignores the
    // chip's level cell.
    EXPECT_EQ(ItemUtil::GetItemRestric(*ItemData::GetItemData(125000002)), "Lv30,Genderfemale,usable");
    EXPECT_EQ(ItemUtil::GetItemRestric(*ItemData::GetItemData(32003002)), "");
}

struct Stack {
    uint32_t id, count;
};

TEST(ItemRules, TheBagOrderPutsCombinableThenQualityThenCountThenId) {
    ItemsWorld world;
    // columns: name, a, b, expected sign
    struct Case {
        const char* name;
        Stack a, b;
        int sign;
    };
    // Each case ties on the earlier rules so that the next one decides. Ten chips can combine and
    // beat nine orange souls, which are one short. With 4 pieces each neither stack can combine,
    // so the soul's higher quality wins and the chip goes second. Nine of an item go before four
    // of it. When everything else ties, 32003001 goes before 32003002.
    const Case cases[] = {
        {"combinable green chip before short orange soul", {32003001, 10}, {31010101, 9}, -1},
        {"higher quality first", {32003001, 4}, {31010201, 4}, 1},
        {"more first", {31010201, 9}, {31010201, 4}, -1},
        {"same quality and count: smaller id", {32003002, 4}, {32003001, 4}, 1},
    };
    for (const Case& c : cases) {
        ItemInfo a(c.a.id, c.a.count), b(c.b.id, c.b.count);
        const int got = ItemUtil::CompareItemInfoInNewBag(&a, &b);
        // Only the sign of the result is part of the contract, so it is reduced to -1, 0 or 1
        // before comparing.
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.name;
    }
    ItemInfo a(32003001, 1);
    // A missing stack sorts before a present one, and two missing stacks are equal. The comparator
    // must therefore test its pointers before reading them.
    EXPECT_EQ(ItemUtil::CompareItemInfoInNewBag(&a, nullptr), 1);
    EXPECT_EQ(ItemUtil::CompareItemInfoInNewBag(nullptr, &a), -1);
    EXPECT_EQ(ItemUtil::CompareItemInfoInNewBag(nullptr, nullptr), 0);
}

// A first stack of count 0 comes first, whatever the second; so a held one goes after it either way round.
TEST(ItemRules, WithNotOwnedFragmentsShownEmptyStacksGoBeforeHeldOnes) {
    ItemsWorld world;
    ItemInfo empty(31010101, 0), held(32003001, 1), otherEmpty(31010201, 0);
    // The third argument turns this rule on. The empty stack goes first although nothing of it is
    // held.
    EXPECT_LT(ItemUtil::CompareItemInfoInNewBag(&empty, &held, true), 0);
    EXPECT_GT(ItemUtil::CompareItemInfoInNewBag(&held, &empty, true), 0);
    EXPECT_LT(ItemUtil::CompareItemInfoInNewBag(&empty, &otherEmpty, true), 0);  // Orange before Purple
}

TEST(ItemRules, TheSellingOrderPutsLowQualityAndSmallCountsFirst) {
    ItemsWorld world;
    ItemInfo white(121000060, 9), blue(32003001, 5), blueFew(32003002, 2);
    // Nine white pieces go before five blue ones, so quality is compared before count.
    EXPECT_LT(ItemUtil::CompareItemInfoInNewBagOnSell(&white, &blue), 0);
    // Within one quality 2 pieces go before 5, the reverse of the normal bag order.
    EXPECT_GT(ItemUtil::CompareItemInfoInNewBagOnSell(&blue, &blueFew), 0);
}

TEST(ItemRules, AGuidesForcedItemComesFirstInEveryOrder) {
    ItemsWorld world;
    // The reader is a static shared by the whole program. Restoring it at the end of the test
    // keeps the forced item out of the orderings other tests check.
    TestSupport::Restore keep(ItemUtil::speicificItemIdReader);
    ItemUtil::speicificItemIdReader = [] { return 121000060u; };
    ItemInfo forced(121000060, 1), other(31010101, 50);
    // One piece is set against fifty of another item, so without the forced id the other stack
    // would win. The last expectation shows that.
    EXPECT_LT(ItemUtil::CompareItemInfo(&forced, &other), 0);
    EXPECT_GT(ItemUtil::CompareItemInfoInNewBag(&other, &forced), 0);
    EXPECT_GT(ItemUtil::CompareItemInfoInNewBagOnSell(&other, &forced), 0);
    // Without a reader no item is forced, and the comparison has to work with an empty hook. The
    // same pair now sorts the other way.
    ItemUtil::speicificItemIdReader = nullptr;
    EXPECT_GT(ItemUtil::CompareItemInfo(&forced, &other), 0);
}

TEST(ItemRules, DropPlacesWithoutTwoNumbersAreSkipped) {
    ItemsWorld world;
    // columns: text, expected count
    const std::pair<const char*, size_t> cases[] = {
        {"", 0}, {"1:5;;2:6", 2}, {"1", 0}, {"x:5;3:7", 1}, {"1:-4", 0}};
    // An entry counts only when both sides of its colon are acceptable numbers. In "x:5;3:7" the
    // first entry is dropped and the second kept, and "1:-4" yields nothing because of the
    // negative number. One bad entry does not spoil its neighbours.
    for (const auto& [text, n] : cases) EXPECT_EQ(ItemUtil::ParseGameResData(text).size(), n) << text;
    EXPECT_EQ(ItemUtil::ParseGameResData("3:7")[0].subID, 7u);
}

TEST(ItemRules, StacksBecomeRewardAndRecycleValues) {
    ItemsWorld world;
    ItemInfo ore(5001, 4);
    auto recycle = ItemUtil::GetRecycleResData(ore);
    // The recycle value carries the item id in its guid field and the whole stack of 4 as its
    // count.
    EXPECT_EQ(recycle.guid, 5001u);
    EXPECT_EQ(recycle.count, 4u);
    // The list is built from pointers to the stacks, and a stack of 4 pieces becomes one ITEM
    // value with count 4.
    EXPECT_EQ(ItemUtil::GetGameResDataList({&ore}),
              (std::vector<Zel::Game::GameResData>{{Zel::Game::EGameResType::ITEM, 5001, 4}}));
}

}  // namespace
