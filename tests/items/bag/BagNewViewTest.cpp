/*
 * Plays the bag, sell and quality-choice screens as a player would: open the bag by function type,
 * pick a tab through its toggle, call the click handlers, then compare cells, labels, dialogs and
 * sent messages. Login comes before opening, and world.Step() follows an action whose effect needs
 * a later frame. A sale runs from the choice in BagNewSellView through the confirmation in
 * SelectView to a request read with world.Sent, and the mask stays up until the reply is
 * delivered. A whole-list redraw destroys the old cells, so cell pointers have to be fetched again
 * from the view after one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Resources.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICustomWrapContent.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "items/bag/BagNewProxy.h"
#include "items/bag/BagNewSellChooseQualityView.h"
#include "items/bag/BagNewSellItemTemplate.h"
#include "items/bag/BagNewSellView.h"
#include "items/bag/BagNewSubFuncTemplate.h"
#include "items/bag/BagNewTemplate.h"
#include "items/bag/BagNewView.h"
#include "protocol/proto/hero.pb.h"
#include "tests/items/bag/BagWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/alert/MaskView.h"
#include "ui/alert/SelectView.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/UIUtil.h"

namespace BagTest {
namespace {

using Zel::BagNew::View::BagNewSellChooseQualityView;
using Zel::BagNew::View::BagNewSellItemTemplate;
using Zel::BagNew::View::BagNewSellView;
using Zel::BagNew::View::BagNewTemplate;
using Zel::BagNew::View::BagNewView;
using Zel::Game::FunctionType;

constexpr uint32_t ChipA = 41000001, ChipB = 41000002;
// Each path serves twice: as the key to fetch the open view and as the root for looking up objects
// inside it.
constexpr const char* Bag = BagNewView::m_strPrefabPath;
constexpr const char* Sell = BagNewSellView::m_strPrefabPath;

struct BagScreen : ::testing::Test {
    BagWorld world;

    // Goes through the game's function window and not straight to the view, so the function type
    // decides the tabs. The result may be null, and the pointer is of no use once the window has
    // been closed.
    BagNewView* Open(FunctionType type) {
        world.game->OpenFunctionWindow(type);
        world.Step();
        return world.ui->Get<BagNewView>(Bag);
    }
    // The index is the place within the opened function type, not an EBagNewTabType: with
    // BagNew_Equip, 0 is the pieces and 1 their chips. A failed ASSERT here leaves only this
    // helper, and the calling test goes on.
    void ShowTab(BagNewView* view, int index) {
        Engine::SceneObject* tab = world.In(Bag, "core/gdTabs/tab" + std::to_string(index));
        ASSERT_NE(tab, nullptr);
        tab->GetComponent<Engine::UIToggle>()->value(true);
        world.Step();
        ASSERT_EQ(view->TabIndex(), index);
    }
    // Keeps the cells' display order. The ids are template ids for stacks and individual ids for
    // pieces and heroes.
    std::vector<uint64_t> CellIds(BagNewView* view) {
        std::vector<uint64_t> out;
        for (BagNewTemplate* cell : view->Cells()) out.push_back(cell->ItemId());
        return out;
    }
    Zel::UI::SelectView* Dialog() { return world.ui->Get<Zel::UI::SelectView>("ui/alert/select_view"); }
    bool Masked() { return world.ui->IsOpening(Zel::UI::MaskView::PATH); }
    // A ret of 0 reports success. Each pair gives an item and the total still held, not the amount
    // sold: selling 20 out of 25 is answered with 5.
    void SaleReply(uint32_t ret, const std::vector<std::pair<uint32_t, uint32_t>>& left) {
        P::LOBBY2CLIENT_SaleItemRet reply;
        reply.set_ret(ret);
        for (const auto& [id, n] : left) {
            P::ItemInfo* r = reply.add_items();
            r->set_templateid(id);
            r->set_totalnum(n);
        }
        world.Deliver(P::LOBBY2CLIENT_SALE_ITEM_RET, reply);
        world.Step();
    }
};

// The expected vectors also fix the order, which is what ShowTab's index counts on.
TEST_F(BagScreen, FunctionTypesChooseTheTabs) {
    world.Login({}, {}, {});
    struct Case {
        FunctionType type;
        std::vector<EBagNewTabType> tabs;
    };
    for (const Case& c :
         {Case{FunctionType::BagNew_Hero, {EBagNewTabType::Hero, EBagNewTabType::Hero_Chip}},
          Case{FunctionType::BagNew_Equip, {EBagNewTabType::Equip, EBagNewTabType::Equip_Chip}},
          Case{FunctionType::BagNew_Treasure, {EBagNewTabType::Treasure}}}) {
        BagNewView* view = Open(c.type);
        ASSERT_NE(view, nullptr);
        std::vector<EBagNewTabType> got;
        for (auto* tab : view->Tabs()) got.push_back(tab->TabType());
        EXPECT_EQ(got, c.tabs);
        // The grid holds the tabs alone, in their order: a guide picks a tab by its place in the grid.
        Engine::SceneObject* grid = world.In(Bag, "core/gdTabs");
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->children().size(), c.tabs.size());
        for (size_t i = 0; i < c.tabs.size(); ++i)
            EXPECT_EQ(grid->GetChild(static_cast<int>(i))->name(), "tab" + std::to_string(i));
        // Closing before the next case makes its Open build the tabs for the new type.
        world.ui->Close(Bag, true);
        world.Step();
    }
}

TEST_F(BagScreen, AFunctionTypeWithoutTabsShowsNothing) {
    world.Login({{ChipA, 3}}, {201}, {});
    // The view is opened directly and given its type by hand, because FunctionType::Bag maps to no
    // tab. The stack and the hero from Login are there to show that nothing is drawn even when
    // something is held.
    auto* view = world.ui->Open<BagNewView>(Bag);
    ASSERT_NE(view, nullptr);
    view->SetViewType(FunctionType::Bag);
    world.Step();
    EXPECT_TRUE(view->Tabs().empty());
    // Both this call and the batch below run without a current tab and must cope with that.
    view->RefreshItemList();
    world.AddThings({{ChipA, 5}});  // a batch with no tab shown draws nothing
    world.Step();
    EXPECT_TRUE(view->Cells().empty());
    EXPECT_EQ(world.In(Bag, "core/gdTabs/tab0"), nullptr);
}

// Eight cells is the limit for filling directly. A ninth entry adds no cell; the same eight are
// reused while scrolling.
TEST_F(BagScreen, EightEntriesFillDirectlyNineGoThroughTheRecyclingList) {
    struct Case {
        std::vector<uint32_t> heroes;
        bool recycled;
    };
    for (const Case& c : {Case{{201, 202, 203, 204, 205, 206, 207, 208}, false},
                          Case{{201, 202, 203, 204, 205, 206, 207, 208, 209}, true}}) {
        world.Login({}, c.heroes, {});
        // The world logs in again for the second case, so the tabs are rebuilt from the new heroes
        // before the bag opens.
        world.bag->RebuildTabs();
        BagNewView* view = Open(FunctionType::BagNew_Hero);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Cells().size(), 8u);
        EXPECT_EQ(view->gdItems.get(), world.In(Bag, "core/svItems/gdItems")) << "the item grid, bound once";
        for (BagNewTemplate* cell : view->Cells()) EXPECT_NE(cell->ItemId(), 0u);
        auto* wrap =
            world.In(Bag, "core/svItems/gdItems/wrapItems")->GetComponent<Engine::UICustomWrapContent>();
        // The wrapItems object is there in both cases; only its wrap component tells whether the
        // list recycles.
        EXPECT_EQ(wrap != nullptr, c.recycled);
        if (wrap) {
            // Entries count downwards from 0, so nine of them end at -8.
            EXPECT_EQ(wrap->minIndex, -8);
        }
        world.ui->Close(Bag, true);
        world.Step();
    }
}

// A hero cell's icon carries the hero's stars (its quality less one) and leaves name and count to the cell.
TEST_F(BagScreen, AHeroCellsIconShowsItsStarsAndNotItsNameOrCount) {
    world.Login({}, {201, 202, 203}, {});
    world.bag->RebuildTabs();
    BagNewView* view = Open(FunctionType::BagNew_Hero);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->Cells().empty());
    size_t starred = 0;
    for (BagNewTemplate* cell : view->Cells()) {
        ASSERT_TRUE(cell->Entry());
        ASSERT_TRUE(cell->resView);
        const auto quality = static_cast<uint32_t>(cell->Entry()->GetItemQuality());
        // The values are unsigned: without the check, a quality of 0 would wrap round to
        // 4294967295 stars.
        const uint32_t stars = quality > 0 ? quality - 1 : 0;
        EXPECT_EQ(cell->IconStars(), stars);
        EXPECT_EQ(cell->resView->EquipNewAwakeLevel(), stars) << "the icon is given the stars";
        ASSERT_TRUE(cell->resView->awakeLevel);
        // A hero with no stars has the label hidden instead of showing a 0.
        EXPECT_EQ(cell->resView->awakeLevel->gameObject()->activeSelf(), stars > 0);
        if (stars > 0) {
            EXPECT_EQ(cell->resView->awakeLevel->text(), std::to_string(stars));
            ++starred;
        }
        if (cell->resView->nameLabel) {
            EXPECT_FALSE(cell->resView->nameLabel->gameObject()->activeSelf());
        }
        if (cell->resView->count) {
            EXPECT_FALSE(cell->resView->count->gameObject()->activeSelf());
        }
    }
    // Without this the loop could pass on heroes that all have zero stars and never check a star
    // text.
    EXPECT_GT(starred, 0u) << "no hero with stars to show";
}

TEST_F(BagScreen, BatchWhileOpenRedrawsOnlyChangedCellsOrTheWholeList) {
    world.Login({{ChipA, 3}, {ChipB, 2}}, {}, {});
    BagNewView* view = Open(FunctionType::BagNew_Equip);
    ShowTab(view, 1);
    // The pointers are kept to compare identity: a rebuilt list would hold other cells even with
    // equal contents.
    std::vector<BagNewTemplate*> before = view->Cells();
    ASSERT_EQ(before.size(), 2u);
    world.AddThings({{ChipB, 4}});
    world.Step();
    EXPECT_EQ(view->Cells(), before);  // the same cells, redrawn in place
    bool shown = false;
    for (BagNewTemplate* cell : view->Cells())
        if (cell->ItemId() == ChipB && cell->lbCount)
            shown = cell->lbCount->text().find('4') != std::string::npos;
    EXPECT_TRUE(shown);
    // A removal redraws the whole list, so from here on the cells are read through the view again
    // and the saved pointers are left alone.
    world.ReduceThings({{ChipA, 0}});
    world.Step();
    EXPECT_EQ(CellIds(view), (std::vector<uint64_t>{ChipB}));
}

// No view exists when ChipB arrives, so no cell can be patched. Opening draws from the tab's list,
// which already has both stacks.
TEST_F(BagScreen, BatchWhileClosedShowsOnOpening) {
    world.Login({{ChipA, 3}}, {}, {});
    world.AddThings({{ChipB, 6}});
    BagNewView* view = Open(FunctionType::BagNew_Equip);
    ShowTab(view, 1);
    EXPECT_EQ(view->Cells().size(), 2u);
}

TEST_F(BagScreen, HidingNotOwnedChipsIsStoredAndListsOwnedOnly) {
    world.Login({{31000102, 2}}, {}, {});
    BagNewView* view = Open(FunctionType::BagNew_Hero);
    ShowTab(view, 1);
    EXPECT_EQ(view->Cells().size(), 4u);  // one owned chip and three placeholders
    // The handler flips the stored switch and redraws at once; the cells below are read without a
    // Step in between.
    view->ClickChooseShowHeroChipBtn();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(BagNewProxy::constStr), 1);
    EXPECT_TRUE(world.In(Bag, "core/noHaveHeroChipObj/spNoHaveHeroChip")->activeSelf());
    EXPECT_EQ(CellIds(view), (std::vector<uint64_t>{31000102}));
    view->ClickChooseShowHeroChipBtn();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(BagNewProxy::constStr), 0);
}

// A chip whose hero lists no placeholder (205 is not shown in teams), got before the bag opens or while it
// shows the tab, has its cell beside the placeholders; a hero without a soul item (210) adds no empty cell.
TEST_F(BagScreen, AChipWithoutAPlaceholderHasItsCellInTheHeroChipTab) {
    world.Login({}, {}, {});
    world.AddThings({{31000105, 10}});
    BagNewView* view = Open(FunctionType::BagNew_Hero);
    ShowTab(view, 1);
    std::vector<uint64_t> ids = CellIds(view);
    ASSERT_EQ(ids.size(), 5u) << "one owned chip and four placeholders";
    EXPECT_EQ(ids.front(), 31000105u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0u), 0);
    // The new chip takes the place of its placeholder, so the number of cells stays at five: two
    // owned and three placeholders.
    world.AddThings({{31000101, 3}});  // a chip that had a placeholder, while the tab is shown
    world.Step();
    ids = CellIds(view);
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 31000105u), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0u), 0);
}

// The count is fixed when the dialog is raised. The stack grows from 20 to 25 before the
// confirmation, and still 20 is sent, the amount the player was shown.
TEST_F(BagScreen, SellingSendsTheConfirmedCountsAndRebuildsAfterSuccess) {
    world.Login({{ChipA, 20}, {ChipB, 2}}, {}, {});
    BagNewView* view = Open(FunctionType::BagNew_Equip);
    ShowTab(view, 1);
    view->ClickSell();
    world.Step();
    auto* sell = world.ui->Get<BagNewSellView>(Sell);
    ASSERT_NE(sell, nullptr);
    ASSERT_EQ(sell->Cells().size(), 2u);
    for (BagNewSellItemTemplate* cell : sell->Cells())
        if (cell->ItemInfo()->GetItemIdentity() == ChipA)
            cell->toggle->value(true);
    EXPECT_EQ(sell->ChosenAmount(), 20u);
    EXPECT_EQ(sell->Price().count, 2000u);  // 100 gold a piece
    // This only raises the dialog; the request goes out on Confirm.
    sell->ClickSell();
    world.Step();
    ASSERT_NE(Dialog(), nullptr);
    world.AddThings({{ChipA, 25}});  // the stack grows before the player confirms
    Dialog()->Confirm();
    world.Step();
    auto requests = world.Sent<P::CLIENT2LOBBY_SaleItemReq>();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0]->items_size(), 1);
    EXPECT_EQ(requests[0]->items(0).templateid(), ChipA);
    EXPECT_EQ(requests[0]->items(0).totalnum(), 20u);
    EXPECT_TRUE(Masked());
    // Success clears the choice and the price and rebuilds the cells. Both stacks are still
    // listed, as 5 of ChipA and 2 of ChipB remain.
    SaleReply(0, {{ChipA, 5}});
    EXPECT_FALSE(Masked());
    EXPECT_EQ(sell->ChosenAmount(), 0u);
    EXPECT_EQ(sell->Price().count, 0u);
    EXPECT_EQ(sell->Cells().size(), 2u);
}

TEST_F(BagScreen, ARefusedSaleKeepsTheChoiceAndLiftsTheMask) {
    world.Login({{ChipA, 4}}, {}, {});
    BagNewView* view = Open(FunctionType::BagNew_Equip);
    ShowTab(view, 1);
    view->ClickSell();
    world.Step();
    auto* sell = world.ui->Get<BagNewSellView>(Sell);
    ASSERT_NE(sell, nullptr);
    sell->Cells().front()->toggle->value(true);
    sell->ClickSell();
    world.Step();
    Dialog()->Confirm();
    world.Step();
    ASSERT_TRUE(Masked());
    // Any ret other than 0 is a refusal; this one names no items, so the holdings stay as they
    // are.
    SaleReply(10140034, {});
    EXPECT_FALSE(Masked());
    // ChosenAmount counts pieces and ChosenCount counts entries: one stack of four gives 4 and 1.
    // Keeping both lets the player try again without choosing anew.
    EXPECT_EQ(sell->ChosenAmount(), 4u);
    EXPECT_EQ(sell->ChosenCount(), 1u);
}

// The flying text is the only answer to an empty choice, and no request is sent.
TEST_F(BagScreen, NothingChosenFliesAnErrorAndSendsNothing) {
    world.Login({{ChipA, 4}}, {}, {});
    BagNewView* view = Open(FunctionType::BagNew_Equip);
    ShowTab(view, 1);
    view->ClickSell();
    world.Step();
    auto* sell = world.ui->Get<BagNewSellView>(Sell);
    ASSERT_NE(sell, nullptr);
    sell->ClickSell();
    world.Step();
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{BagWorld::Word(17910028)}));
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_SaleItemReq>().empty());
}

// The warning takes the place of the dialog's usual content but does not hold the piece back:
// after Confirm both pieces are in the request. Pieces travel in their own message, by id, and not
// in the item sale request.
TEST_F(BagScreen, AGrownPieceGetsTheWarningInsteadOfTheTotal) {
    world.Login({}, {}, {BagWorld::PieceRecord(3001, 11), BagWorld::PieceRecord(3002, 12, 2, 0)});
    BagNewView* view = Open(FunctionType::BagNew_Equip);
    ASSERT_NE(view, nullptr);
    view->ClickSell();
    world.Step();
    auto* sell = world.ui->Get<BagNewSellView>(Sell);
    ASSERT_NE(sell, nullptr);
    for (BagNewSellItemTemplate* cell : sell->Cells()) cell->toggle->value(true);
    sell->ClickSell();
    world.Step();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(world.Text("ui/alert/select_view", "core/content"), BagWorld::Word(17910031));
    Dialog()->Confirm();
    world.Step();
    auto requests = world.Sent<P::CLIENT2LOBBY_SaleEquip_Req>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->equipid_size(), 2);
}

// A quality tick reaches the sell view one frame late, so each change is followed by a Step before
// the amount is read. Ticking, clearing and ticking again must end at 3, not 6, which would mean
// the entries were chosen twice.
TEST_F(BagScreen, QualityChoiceTicksEveryListedEntryOfThatQualityOnce) {
    world.Login({{ChipA, 3}, {ChipB, 2}}, {}, {});  // ChipA blue, ChipB purple
    BagNewView* view = Open(FunctionType::BagNew_Equip);
    ShowTab(view, 1);
    view->ClickSell();
    world.Step();
    auto* sell = world.ui->Get<BagNewSellView>(Sell);
    ASSERT_NE(sell, nullptr);
    sell->ClickChooseQuality();
    world.Step();
    Engine::SceneObject* blue =
        world.In(BagNewSellChooseQualityView::m_strPrefabPath, "core/gdItems/quality3");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(sell->ChosenAmount(), 0u);  // the toggles' own start reports chose nothing
    blue->GetComponent<Engine::UIToggle>()->value(true);
    EXPECT_EQ(sell->ChosenAmount(), 0u);  // sent one frame later
    world.Step();
    EXPECT_EQ(sell->ChosenAmount(), 3u);
    blue->GetComponent<Engine::UIToggle>()->value(false);
    world.Step();
    EXPECT_EQ(sell->ChosenAmount(), 0u);
    blue->GetComponent<Engine::UIToggle>()->value(true);
    world.Step();
    EXPECT_EQ(sell->ChosenAmount(), 3u);
}

// Hero sales have their own request and reply, so lifting the mask on refusal is checked apart
// from the item sale. The ret doubles as the id of the word that flies up, and the hero stays both
// held and chosen.
TEST_F(BagScreen, ARefusedHeroSaleShowsItsWordAndLiftsTheMask) {
    world.Login({}, {202}, {});
    BagNewView* view = Open(FunctionType::BagNew_Hero);
    ASSERT_NE(view, nullptr);
    view->ClickSell();
    world.Step();
    auto* sell = world.ui->Get<BagNewSellView>(Sell);
    ASSERT_NE(sell, nullptr);
    ASSERT_EQ(sell->Cells().size(), 1u);
    sell->Cells().front()->toggle->value(true);
    EXPECT_EQ(sell->Price().count, 2000u);
    sell->ClickSell();
    world.Step();
    Dialog()->Confirm();
    world.Step();
    auto requests = world.Sent<P::CLIENT2LOBBY_SaleHero_Req>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->templateid(0), 202u);
    ASSERT_TRUE(Masked());
    P::LOBBY2CLIENT_SaleHero_Ret reply;
    reply.set_ret(10140070);
    world.Deliver(P::LOBBY2CLIENT_SALEHERO_RET, reply);
    world.Step();
    EXPECT_FALSE(Masked());
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{BagWorld::Word(10140070)}));
    EXPECT_EQ(sell->ChosenCount(), 1u);
    EXPECT_EQ(world.Identities(EBagNewTabType::Hero).size(), 1u);
}

// A whole-list redraw caused by a batch leaves one more redraw owed: the next open or close of a watched
// screen (one that may have changed the bag behind it) redraws half a second later, once.
TEST_F(BagScreen, AWatchedScreenOpeningAfterABatchRedrawsTheListOnceHalfASecondLater) {
    world.Login({{ChipA, 3}, {ChipB, 2}}, {}, {});
    BagNewView* view = Open(FunctionType::BagNew_Equip);
    ShowTab(view, 1);
    // The Ref turns false once its object is destroyed, which makes it a sure sign of a redraw. A
    // raw pointer could not tell, as a new cell may get the old address.
    auto firstCell = [&] { return Engine::Ref<Engine::SceneObject>(view->Cells().at(0)->gameObject()); };
    // Only the notification of the opening is sent, with the screen's path as its name; no such
    // window is actually opened.
    auto watchedScreenOpens = [&] {
        world.hub->SendNotification("ui/recycle/recycle_view", nullptr, std::string("open"));
    };
    Engine::Ref<Engine::SceneObject> cell = firstCell();
    watchedScreenOpens();  // no batch redrew the list yet: nothing owed
    // Ten steps of 0.1 make one second, twice the delay, so a redraw wrongly owed would have
    // happened by now.
    world.Step(0.1, 10);
    EXPECT_TRUE(cell) << "redrawn without a batch";
    world.ReduceThings({{ChipA, 0}});  // a removal redraws the whole list
    world.Step();
    // The removal already destroyed the cell taken before, so a new one is needed for the delay to
    // be measured on.
    cell = firstCell();
    watchedScreenOpens();
    // Four steps reach 0.4 seconds, just short of the half second; the two after the check reach
    // 0.6.
    world.Step(0.1, 4);
    EXPECT_TRUE(cell) << "redrawn before half a second";
    world.Step(0.1, 2);
    EXPECT_FALSE(cell) << "not redrawn half a second after the watched screen opened";
    cell = firstCell();
    watchedScreenOpens();  // the owed redraw is spent
    world.Step(0.1, 10);
    EXPECT_TRUE(cell);
}

// A hero's sub-function panel: one open at a time, a button per shown row with the level hint where the
// player is below the row's level, and a tap opening the function for that hero.
TEST_F(BagScreen, TheSubFunctionPanelOpensOneAtATimeAndItsButtonsOpenTheFunctionForTheHero) {
    world.Login({}, {101, 105}, {});
    // Level 25 is above the highest row level, 20 for the wings, so no button should carry a hint.
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 25);
    BagNewView* view = Open(FunctionType::BagNew_Hero);
    ShowTab(view, 0);
    ASSERT_EQ(view->Cells().size(), 2u);
    BagNewTemplate* first = view->Cells()[0];
    BagNewTemplate* second = view->Cells()[1];
    first->ClickSwitchButton();
    EXPECT_TRUE(first->SubFuncOpen());
    // The panel takes the place of the cell's main description, which comes back when the panel
    // closes.
    EXPECT_FALSE(first->goMainDescNode->activeSelf());
    // Train (level 1), break (1) and wings (20) are shown; awakening needs the hero's awakening items, which
    // neither hero has.
    std::vector<int> indexes;
    std::vector<bool> hinted;
    std::vector<std::string> names;
    // Buttons can stand under either of two parents, so both are walked; inactive children are
    // skipped because they are not shown rows.
    for (Engine::SceneObject* parent :
         {first->subFunctionsParent->gameObject(), first->speicialButtonNode.get()})
        for (const auto& child : parent->children())
            if (auto* button = child->GetComponent<Zel::BagNew::View::BagNewSubFuncTemplate>();
                button && child->activeSelf()) {
                indexes.push_back(button->funcIndex);
                hinted.push_back(!button->lbLevelLimitHint->text().empty());
                names.push_back(button->lbFuncName->text());
            }
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(hinted, (std::vector<bool>{false, false, false}));
    // Each button carries the row's bag caption.
    std::vector<std::string> captions;
    for (const int i : indexes) {
        // A button's funcIndex is the row's place in the current tab's function list, so it leads
        // back to the row whose caption is expected.
        const auto& row = Zel::BagNew::Model::BagNewProxy::Instance()
                              ->CurrentTabInfo()
                              ->FunctionList()[static_cast<size_t>(i)];
        ASSERT_NE(row->newBagFuncWordsId, 0u) << row->functionId << " has no bag caption";
        captions.push_back(GameBase::Language::Language::GetLanguageById(row->newBagFuncWordsId));
    }
    EXPECT_EQ(names, captions);
    // Opening the second cell's panel closes the first one, though the first cell was never
    // clicked again.
    second->ClickSwitchButton();
    EXPECT_TRUE(second->SubFuncOpen());
    EXPECT_FALSE(first->SubFuncOpen()) << "two panels open at once";
    EXPECT_TRUE(first->goMainDescNode->activeSelf());

    uint64_t opened = 0;
    // The recorder stands in for the wings window, so the test sees which value the function is
    // opened with.
    world.game->RegisterFunctionWindow(FunctionType::HeroWing, [&](uint64_t value) { opened = value; });
    // Index 2 is the wings row from the list above. The value passed on must be this cell's hero,
    // not that of the first cell.
    second->ClickSubFunc(2);
    EXPECT_EQ(opened, second->ItemId());
    second->ClickSwitchButton();
    EXPECT_FALSE(second->SubFuncOpen());
}

// Below a row's level its button still stands, greyed with the level it needs.
TEST_F(BagScreen, ARowAboveThePlayersLevelKeepsItsButtonWithTheLevelHint) {
    world.Login({}, {101}, {});
    // Level 10 covers the two rows that need level 1 but not the wings at 20, so only the last of
    // the three gets a hint.
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 10);
    BagNewView* view = Open(FunctionType::BagNew_Hero);
    ShowTab(view, 0);
    ASSERT_EQ(view->Cells().size(), 1u);
    BagNewTemplate* cell = view->Cells()[0];
    cell->ClickSwitchButton();
    std::vector<std::string> hints;
    for (const auto& child : cell->subFunctionsParent->gameObject()->children())
        if (auto* button = child->GetComponent<Zel::BagNew::View::BagNewSubFuncTemplate>();
            button && child->activeSelf())
            hints.push_back(button->lbLevelLimitHint->text());
    // This has to stop the test on a wrong count, since the lines below index the vector.
    ASSERT_EQ(hints.size(), 3u);
    EXPECT_TRUE(hints[0].empty());
    EXPECT_TRUE(hints[1].empty());
    EXPECT_EQ(hints[2], "Opens at level 20");  // the wings
}

// A chip cell: the icon at the chip place, the held count, and the go-get button until enough chips are
// held to combine, then the combine button with its effect; both buttons carry their captions.
TEST_F(BagScreen, AChipCellOffersGoGetUntilEnoughAreHeldThenCombine) {
    // The demo ships no button effect; one is offered for the length of the test.
    auto effects = std::make_shared<ZelTest::MemoryProvider>();
    effects->Put("effuinew/ui_buttoneff", R"(<layout><object name="ui_buttoneff"/></layout>)", ".xml");
    Engine::Resources::Get().AddProvider(effects);
    // The destructor removes the provider on every way out, including the early return of a failed
    // ASSERT; otherwise later tests would find the effect too. It is declared after effects and so
    // runs before that pointer is released.
    struct Drop {
        const Engine::ResourceProvider* provider;
        ~Drop() { Engine::Resources::Get().RemoveProvider(provider); }
    } drop{effects.get()};
    world.Login({{ChipA, 3}, {ChipB, 6}}, {}, {});  // five of either combine
    BagNewView* view = Open(FunctionType::BagNew_Equip);
    ShowTab(view, 1);
    ASSERT_EQ(view->Cells().size(), 2u);
    const std::string goGet = GameBase::Language::Language::GetLanguageById(17910020);
    const std::string combine = GameBase::Language::Language::GetLanguageById(17910021);
    // An empty caption would let the label checks below pass without showing anything.
    ASSERT_FALSE(goGet.empty());
    ASSERT_FALSE(combine.empty());
    struct Case {
        uint32_t chip;
        bool canCombine;
    };
    // ChipA with 3 is below the five needed and offers go-get; ChipB with 6 has enough and offers
    // combine.
    for (const Case& c : {Case{ChipA, false}, Case{ChipB, true}}) {
        SCOPED_TRACE(c.chip);
        BagNewTemplate* cell = nullptr;
        for (BagNewTemplate* each : view->Cells())
            if (each->ItemId() == c.chip)
                cell = each;
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->goChipNode->activeSelf());
        EXPECT_FALSE(cell->goMainDescNode->activeSelf());
        EXPECT_FALSE(cell->btnSwitchSubFunc->gameObject()->activeSelf());
        EXPECT_EQ(cell->btnGoGet->gameObject()->activeSelf(), !c.canCombine);
        EXPECT_EQ(cell->btnCombine->gameObject()->activeSelf(), c.canCombine);
        // Both captions are set whichever button is shown, so the hidden one is checked as well.
        EXPECT_EQ(cell->lbGoGetBtn->text(), goGet);
        EXPECT_EQ(cell->lbCombineBtn->text(), combine);
        EXPECT_EQ(cell->lbCount->text(), cell->Entry()->GetProps());
        // Chip cells and main cells place the icon differently: this is the chip layout's
        // position, iconNodeForUI1 the other's.
        EXPECT_EQ(cell->transItemNode->localPosition(), BagNewTemplate::iconNodeForUI2);
        EXPECT_EQ(cell->lbItemName->color(), Zel::UI::UIUtil::NormalColor);
        ASSERT_TRUE(cell->transCombineButtonEffect);
        // The effect hangs under the combine button in both cases, even while that button is
        // hidden.
        EXPECT_TRUE(cell->transCombineButtonEffect->FindChild("ui_buttoneff"));
    }
}

// An equipment cell: the main layout with the icon at its main place, the piece's configured stars on the
// icon, and the hero-strengthen limit line only for a piece that has one.
TEST_F(BagScreen, AnEquipmentCellShowsItsStarsAndOnlyARealLimitLine) {
    world.Login({}, {}, {BagWorld::PieceRecord(3001, 9001), BagWorld::PieceRecord(3002, 9002)});
    world.bag->RebuildTabs();
    BagNewView* view = Open(FunctionType::BagNew_Equip);
    ShowTab(view, 0);
    ASSERT_EQ(view->Cells().size(), 2u);
    struct Case {
        uint64_t guid;
        uint32_t stars, limit;  // config/equipnew Star and herostrlimit
    };
    for (const Case& c : {Case{9001, 2, 0}, Case{9002, 3, 5}}) {
        SCOPED_TRACE(c.guid);
        BagNewTemplate* cell = nullptr;
        for (BagNewTemplate* each : view->Cells())
            if (each->ItemId() == c.guid)
                cell = each;
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->goMainDescNode->activeSelf());
        EXPECT_FALSE(cell->goChipNode->activeSelf());
        EXPECT_TRUE(cell->btnSwitchSubFunc->gameObject()->activeSelf());
        EXPECT_EQ(cell->transItemNode->localPosition(), BagNewTemplate::iconNodeForUI1);
        ASSERT_TRUE(cell->resView);
        EXPECT_EQ(cell->resView->EquipNewAwakeLevel(), c.stars);
        ASSERT_TRUE(cell->equipLimit);
        // A limit of 0 means none, and the line is then hidden instead of naming a limit of zero.
        EXPECT_EQ(cell->equipLimit->gameObject()->activeSelf(), c.limit != 0);
        if (c.limit != 0) {
            // The expected text is the language entry with the limit filled in, here 5 for piece
            // 9002.
            EXPECT_EQ(cell->equipLimit->text(),
                      GameBase::Language::Language::GetLanguageById(10100607, c.limit));
        }
    }
}

}  // namespace
}  // namespace BagTest
