/*
 * Exercises the bag's data side: a BagWorld logs in with item stacks, hero ids and piece records,
 * and the tabs reached through world.bag are compared with what those models hold. Changes then
 * arrive as batches (AddThings, ReduceThings), as hero and equip model calls, or as direct calls
 * on the bag. The tests look at two things after them: the lists themselves and the per-batch
 * records from which a view decides what to redraw. In the fixture tests Login comes first,
 * because it fills the models. The preference test builds its own worlds, as it needs two in turn
 * over one folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/device/PlayerPrefs.h"
#include "game/ITabInfo.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/HeroDetailView.h"
#include "items/bag/BagNewProxy.h"
#include "items/bag/BagNewView.h"
#include "items/model/ItemInfo.h"
#include "tests/items/bag/BagWorld.h"
#include "tests/support/LogCapture.h"

namespace BagTest {
namespace {

using Zel::BagNew::Model::ITabInfo;
using Zel::Item::Model::ItemInfo;
using Ids = std::vector<uint64_t>;

constexpr uint32_t SoulA = 31000101, SoulB = 31000102, SoulC = 31000103;  // heroes 201, 202, 203
// The two differ in quality, which the order tests rely on: ChipB comes before ChipA in Sort and
// after it in SortOnSell.
constexpr uint32_t ChipA = 41000001, ChipB = 41000002;

struct BagModel : ::testing::Test {
    BagWorld world;
};

// Stack 51000001 belongs to neither chip tab. Of the pieces, 3001 goes to Equip while 5001 and
// 6001 go to Treasure, and a piece is identified by the second argument of its record (11), not by
// its template id.
TEST_F(BagModel, TabsTakeTheirEntriesFromTheModels) {
    world.Login(
        {{SoulA, 3}, {ChipA, 7}, {51000001, 2}}, {201, 202},
        {BagWorld::PieceRecord(3001, 11), BagWorld::PieceRecord(5001, 12), BagWorld::PieceRecord(6001, 13)});
    EXPECT_EQ(world.Identities(EBagNewTabType::Hero_Chip), (Ids{SoulA}));
    EXPECT_EQ(world.Identities(EBagNewTabType::Equip_Chip), (Ids{ChipA}));
    EXPECT_EQ(world.Identities(EBagNewTabType::Equip), (Ids{11}));
    EXPECT_EQ(world.Identities(EBagNewTabType::Treasure).size(), 2u);
    EXPECT_EQ(world.Identities(EBagNewTabType::Hero).size(), 2u);
    // These two types have no tab, so GetTabInfo gives null and a caller has to check for it.
    EXPECT_EQ(world.bag->GetTabInfo(EBagNewTabType::Ghost), nullptr);
    EXPECT_EQ(world.bag->GetTabInfo(EBagNewTabType::None), nullptr);
}

// Hero 202's chip is owned and leads, without a second entry among the placeholders. The rest
// follow by stars: 203 (5), 201 (4), 204 (2).
TEST_F(BagModel, NotOwnedHeroChipsFollowOwnedOnesStrongestFirst) {
    world.Login({{SoulB, 2}}, {}, {});
    // Heroes shown in teams: 201 (4 stars), 202 (3, chip owned), 203 (5), 204 (2); 205 is not shown and the
    // main heroes never get one.
    EXPECT_EQ(world.Identities(EBagNewTabType::Hero_Chip, true), (Ids{SoulB, SoulC, SoulA, 31000104}));
}

// Hero 210 is shown in teams but has no soul item: a placeholder of item 0 would be an empty cell.
TEST_F(BagModel, AHeroWithoutASoulItemGetsNoPlaceholder) {
    world.Login({}, {}, {});
    const Ids all = world.Identities(EBagNewTabType::Hero_Chip, true);
    EXPECT_EQ(std::count(all.begin(), all.end(), 0u), 0) << all.size();
    EXPECT_EQ(all.size(), 4u);  // the chips of 201 to 204
}

// A chip without a placeholder (hero 205 is not shown in teams) is listed with the placeholders as well as
// among the owned ones, first, and stays first after a resort.
TEST_F(BagModel, AnAddedChipWithoutAPlaceholderJoinsTheListWithPlaceholders) {
    constexpr uint32_t Unshown = 31000105;
    world.Login({{SoulB, 2}}, {}, {});
    world.AddThings({{Unshown, 10}});
    ITabInfo* tab = world.bag->GetTabInfo(EBagNewTabType::Hero_Chip);
    ASSERT_NE(tab->RetListNoHave(), nullptr);
    // RetListNoHave is read before any resort, so this shows where the add itself put the chip.
    EXPECT_EQ(tab->RetListNoHave()->front()->GetItemIdentity(), Unshown);
    EXPECT_EQ(tab->RetListNoHave()->size(), 5u);  // two owned, three placeholders
    const auto& resorted = tab->ItemListNoHave(true);
    ASSERT_EQ(resorted.size(), 5u);
    // The two owned chips are compared as a sorted set, because only their place ahead of the
    // placeholders matters here.
    Ids owned;
    for (size_t i = 0; i < 2; ++i) owned.push_back(resorted[i]->GetItemIdentity());
    std::sort(owned.begin(), owned.end());
    EXPECT_EQ(owned, (Ids{SoulB, Unshown}));
    // Sold out, it becomes a placeholder at the end like any other chip.
    world.ReduceThings({{Unshown, 0}});
    EXPECT_EQ(tab->RetListNoHave()->back()->GetItemIdentity(), Unshown);
    EXPECT_EQ(tab->RetListNoHave()->back()->GetItemCount(), 0u);
}

// The total stays at four throughout: four placeholders, then one owned chip and three
// placeholders, then four placeholders again with SoulA now last.
TEST_F(BagModel, AddedChipTakesThePlaceOfItsPlaceholderAndComesBackAsOneWhenSoldOut) {
    world.Login({}, {}, {});
    world.AddThings({{SoulA, 4}});
    ITabInfo* tab = world.bag->GetTabInfo(EBagNewTabType::Hero_Chip);
    EXPECT_EQ(tab->RetListNoHave()->front()->GetItemIdentity(), SoulA);
    EXPECT_EQ(tab->RetListNoHave()->front()->GetItemCount(), 4u);
    world.ReduceThings({{SoulA, 0}});
    EXPECT_TRUE(tab->ItemList(false).empty());
    const auto& all = *tab->RetListNoHave();
    EXPECT_EQ(all.back()->GetItemIdentity(), SoulA);
    EXPECT_EQ(all.back()->GetItemCount(), 0u);
    EXPECT_EQ(all.size(), 4u);
}

TEST_F(BagModel, BatchRecordsWhatChangedWhileAViewFollows) {
    world.Login({{ChipA, 7}}, {}, {});
    ITabInfo* tab = world.bag->GetTabInfo(EBagNewTabType::Equip_Chip);
    // One element per batch goes into each vector, so position i in all three describes the same
    // batch.
    std::vector<size_t> added, refreshed;
    std::vector<bool> whole;
    // Only the address of key is used: it names the listener for Add and Remove.
    int key = 0;
    world.bag->refreshItemsDelegate.Add(&key, [&] {
        // The sizes are copied before EndApplyChanges closes the batch. The expected values are
        // counts of that batch alone, not running totals.
        added.push_back(tab->TempAddItemsList() ? tab->TempAddItemsList()->size() : 0);
        refreshed.push_back(tab->TempRefreshItemsList() ? tab->TempRefreshItemsList()->size() : 0);
        whole.push_back(tab->ShouldRefreshListInUI());
        world.bag->EndApplyChanges();
    });
    // AddThings and ReduceThings take the total held after the change, so this means nine chips,
    // not nine more.
    world.AddThings({{ChipA, 9}});              // a count change of a shown stack
    world.AddThings({{ChipB, 1}, {SoulA, 1}});  // a new stack (and one of the other tab)
    world.ReduceThings({{ChipA, 0}});           // a stack gone
    // A removal leaves both lists empty and asks for a whole redraw instead, since the cells
    // behind the gap have to move up.
    EXPECT_EQ(added, (std::vector<size_t>{0, 1, 0}));
    EXPECT_EQ(refreshed, (std::vector<size_t>{1, 0, 0}));
    EXPECT_EQ(whole, (std::vector<bool>{false, false, true}));
    // The world outlives this test body, so the listener must go before the locals it captured by
    // reference do.
    world.bag->refreshItemsDelegate.Remove(&key);
}

// With no listener the records are emptied at the end of the batch, yet the list itself has
// changed: ChipA is gone and ChipB is there. A view opened later therefore starts from the full
// list and not from stale records.
TEST_F(BagModel, RecordsOfABatchNobodyFollowsAreDropped) {
    world.Login({{ChipA, 7}}, {}, {});
    ITabInfo* tab = world.bag->GetTabInfo(EBagNewTabType::Equip_Chip);
    world.AddThings({{ChipB, 3}});
    world.ReduceThings({{ChipA, 0}});
    ASSERT_NE(tab->TempAddItemsList(), nullptr);
    EXPECT_TRUE(tab->TempAddItemsList()->empty());
    EXPECT_FALSE(tab->ShouldRefreshListInUI());
    EXPECT_EQ(world.Identities(EBagNewTabType::Equip_Chip), (Ids{ChipB}));
}

TEST_F(BagModel, RemovedThenAddedInOneBatchEndsAtTheEndAndIsRecorded) {
    world.Login({{ChipA, 7}, {ChipB, 2}}, {}, {});
    ITabInfo* tab = world.bag->GetTabInfo(EBagNewTabType::Equip_Chip);
    // This is a new object with count 5. Reading 5 at the back, not the 7 or 2 from Login, shows
    // that the added object is the one listed last.
    auto stack = std::make_shared<ItemInfo>(ChipA, 5);
    // The bag is called directly, with no batch around the calls, so the records are still there
    // to be read below.
    world.bag->RemoveItem(EBagNewTabType::Equip_Chip, stack);
    world.bag->AddItem(EBagNewTabType::Equip_Chip, stack);
    EXPECT_EQ(tab->ItemList(false).back()->GetItemCount(), 5u);
    EXPECT_TRUE(tab->ShouldRefreshListInUI());
    EXPECT_EQ(tab->TempAddItemsList()->size(), 1u);
}

// A record for an unlisted entry would send a view looking for a cell that does not exist.
TEST_F(BagModel, RefreshOfAnEntryNotInTheTabRecordsNothing) {
    world.Login({}, {}, {});
    ITabInfo* tab = world.bag->GetTabInfo(EBagNewTabType::Equip_Chip);
    world.bag->RefreshItem(EBagNewTabType::Equip_Chip, std::make_shared<ItemInfo>(ChipA, 1));
    ASSERT_NE(tab->TempRefreshItemsList(), nullptr);
    EXPECT_TRUE(tab->TempRefreshItemsList()->empty());
}

TEST_F(BagModel, HeroAndPieceEventsReachTheirTabs) {
    world.Login({}, {201}, {BagWorld::PieceRecord(3001, 11)});
    // An update for a hero not yet held adds it, which is why the tab grows from one to two.
    world.heroes->UpdateHeroInfo(BagWorld::HeroRecord(202));
    EXPECT_EQ(world.Identities(EBagNewTabType::Hero).size(), 2u);
    world.heroes->RemoveHero(201);
    EXPECT_EQ(world.Identities(EBagNewTabType::Hero), (Ids{202}));
    // Pieces are removed by their identity 11, not by template 3001.
    world.equips->RemoveEquipList({11});
    EXPECT_TRUE(world.Identities(EBagNewTabType::Equip).empty());
}

// The result is a step, not a number of surplus pieces. Passing only the first limit gives 1,
// passing the second gives 2 even when the first is 5, and passing neither gives 0. Limits of 0 do
// not mean unlimited: they give 2.
TEST_F(BagModel, OutNumEquipByLimits) {
    struct Case {
        uint32_t one, two, want;
    };
    for (const Case& c : {Case{0, 0, 2}, Case{1, 5, 1}, Case{5, 1, 2}, Case{5, 5, 0}}) {
        world.Login({}, {}, {BagWorld::PieceRecord(3001, 11), BagWorld::PieceRecord(5001, 12)});
        // SetGameData takes ownership of a whole GameData, so the current one is copied and only
        // the two limits are changed. OutNumEquip is called afterwards and reads them at that
        // moment.
        auto data = std::make_unique<Zel::Game::GameData>(Zel::Game::GameData::GetGameData());
        data->equipNumLimitOne = c.one;
        data->equipNumLimitTwo = c.two;
        Zel::Game::GameData::SetGameData(std::move(data));
        EXPECT_EQ(world.bag->OutNumEquip(), c.want) << c.one << "/" << c.two;
    }
}

// One grown entry in the selection is enough for a warning, and growth in either of the record's
// last two numbers counts. Each of the three tabs answers with its own word id, and 0 means no
// warning.
TEST_F(BagModel, SaleWarningsForGrownEntries) {
    world.Login({}, {201, 202},
                {BagWorld::PieceRecord(3001, 11), BagWorld::PieceRecord(3002, 12, 0, 2),
                 BagWorld::PieceRecord(5001, 13, 3, 0)});
    ITabInfo* equip = world.bag->GetTabInfo(EBagNewTabType::Equip);
    ITabInfo* treasure = world.bag->GetTabInfo(EBagNewTabType::Treasure);
    ITabInfo* heroes = world.bag->GetTabInfo(EBagNewTabType::Hero);
    EXPECT_EQ(equip->ShouldAlertWhenSell({11}), 0u);
    EXPECT_EQ(equip->ShouldAlertWhenSell({11, 12}), 17910031u);
    EXPECT_EQ(treasure->ShouldAlertWhenSell({13}), 17910033u);
    EXPECT_EQ(heroes->ShouldAlertWhenSell({201}), 0u);
    // The level changes after the tab was fetched, so the answer has to come from the hero's state
    // at the time of the call.
    world.heroes->SetHuaShenLevel(202, 1, 0);
    EXPECT_EQ(heroes->ShouldAlertWhenSell({201, 202}), 17910032u);
}

TEST_F(BagModel, WornPiecesSortFirstWhateverTheirQuality) {
    world.Login({}, {}, {BagWorld::PieceRecord(3002, 11), BagWorld::PieceRecord(3001, 12)});
    // The field is written directly and no event follows, so only the resort asked for by
    // ItemList(true) can move piece 12 to the front.
    world.equips->GetEquipInfo(12)->isEquippedOnHeroId = 201;
    EXPECT_EQ(world.Identities(EBagNewTabType::Equip).size(), 2u);
    ITabInfo* tab = world.bag->GetTabInfo(EBagNewTabType::Equip);
    EXPECT_EQ(tab->ItemList(true).front()->GetItemIdentity(), 12u);
}

// Re-sorting sorts the owned stacks only: the list with the placeholders keeps its order, the chip added last
// at the front though a purple chip sorts before it, the placeholders strongest first.
TEST_F(BagModel, ResortingLeavesTheChipListWithPlaceholdersInItsOwnOrder) {
    world.Login({{SoulA, 1}}, {}, {});
    world.AddThings({{SoulB, 2}});
    ITabInfo* tab = world.bag->GetTabInfo(EBagNewTabType::Hero_Chip);
    Ids list;
    for (const auto& e : tab->ItemListNoHave(true)) list.push_back(e->GetItemIdentity());
    EXPECT_EQ(list, (Ids{SoulB, SoulA, SoulC, 31000104}));
    // The owned list itself is sorted: higher quality first (SoulA is purple, SoulB blue).
    EXPECT_EQ(world.Identities(EBagNewTabType::Hero_Chip), (Ids{SoulA, SoulB}));
}

// The item orders take item stacks only: another kind of entry is refused with an error (it goes with the
// absent ones) and the stacks still come in their order.
TEST_F(BagModel, TheItemOrdersRefuseEntriesThatAreNoItemStacks) {
    world.Login({{ChipA, 1}, {ChipB, 5}}, {}, {});
    ITabInfo* tab = world.bag->GetTabInfo(EBagNewTabType::Equip_Chip);
    auto hero = std::make_shared<Zel::Hero::Model::HeroInfo>(201u);
    hero->guid = 201;
    Zel::BagNew::Model::EntryList list{std::make_shared<ItemInfo>(ChipA, 1), hero,
                                       std::make_shared<ItemInfo>(ChipB, 5)};
    for (bool onSell : {false, true}) {
        ZelTest::LogCapture log;
        // The sort works in place, so each pass starts from a fresh copy; the log capture is also
        // new each time, so the error of the first pass cannot satisfy the second.
        Zel::BagNew::Model::EntryList sorted = list;
        if (onSell)
            tab->SortOnSell(sorted);
        else
            tab->Sort(sorted);
        EXPECT_TRUE(log.Contains("no item stack")) << onSell;
        ASSERT_EQ(sorted.size(), 3u);
        EXPECT_EQ(sorted[0], hero) << onSell;
        Ids stacks{sorted[1]->GetItemIdentity(), sorted[2]->GetItemIdentity()};
        // For sale the order is reversed: the lower quality ChipA comes first.
        EXPECT_EQ(stacks, onSell ? (Ids{ChipA, ChipB}) : (Ids{ChipB, ChipA})) << onSell;
    }
}

// The stored value is inverted against the flag: 0 shows the chips not owned, 1 hides them.
TEST(BagPreference, NotOwnedChipSwitchIsReadAtStart) {
    const std::string folder = (std::filesystem::temp_directory_path() / "zel_bag_pref_test").string();
    // A folder left by an interrupted run could still hold a 1 and fail the first expectation.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        BagWorld world(folder);
        EXPECT_TRUE(Zel::BagNew::View::BagNewView::_showNoHaveHeroChip);
        // The fallback is -1, so reading 0 proves that start-up stored the default and did not
        // merely assume it.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(BagNewProxy::constStr, -1), 0);
        Engine::PlayerPrefs::SetInt(BagNewProxy::constStr, 1);
    }
    {
        // The first world is gone by now, so the 1 can only come from the folder.
        BagWorld world(folder);
        EXPECT_FALSE(Zel::BagNew::View::BagNewView::_showNoHaveHeroChip);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace BagTest

namespace BagTest {
namespace {

// A tapped hero opens its details as the client wires it (the hero screens' link to the bag); the tab
// itself keeps no state of the tap.
TEST_F(BagModel, ATappedHeroOpensItsDetails) {
    world.Login({}, {201, 202}, {});
    ITabInfo* tab = world.bag->GetTabInfo(EBagNewTabType::Hero);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(Zel::BagNew::Model::BagNewProxy::openHeroDetail) << "installed at start-up";
    // The list is copied, so the entries stay valid while Step runs. The second one is tapped,
    // which a screen that falls back to the first hero would fail.
    const auto entries = tab->ItemList(false);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(tab->IconActionInNewBag(entries[1]), 0u);
    world.Step();
    auto* detail =
        world.ui->Get<Zel::Hero::View::HeroDetailView>(Zel::Hero::View::HeroDetailView::PrefabPath);
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->CurrentHeroInfo(), nullptr);
    EXPECT_EQ(detail->CurrentHeroInfo()->guid, entries[1]->GetItemIdentity());
}

}  // namespace
}  // namespace BagTest
