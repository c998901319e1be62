// The item bag's dialogs: the multi-use dialog with its picker, the sale and chip combine dialogs.
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "items/itembag/CombineChipView.h"
#include "items/itembag/ItemMultiUseView.h"
#include "items/itembag/SaleItemView.h"
#include "items/itembag/SelectItemTempletView.h"
#include "items/itembag/SelectNumView.h"
#include "items/model/ItemData.h"
#include "items/model/ItemInfo.h"
#include "items/rewards/GetAwardProxy.h"
#include "items/rewards/GetAwardView.h"
#include "modes/plant/PlantControl.h"
#include "modes/plant/PlantProxy.h"
#include "modes/treasure/TreasureData.h"
#include "tests/items/ItemsWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Restore.h"
#include "ui/Alert.h"
#include "ui/alert/MaskView.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/GameUtil.h"

namespace {

using namespace ItemsTest;
using Zel::Game::EBaseResType;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Zel::Item::Model::ItemInfo;
using Zel::Item::View::CombineChipView;
using Zel::Item::View::ItemMultiUseView;
using Zel::Item::View::SaleItemView;
using Zel::Item::View::SelectItemTempletView;

// Rows of the item table that differ in what the dialogs do with them: the ore can be resolved and
// sells at 50, the soul combines into hero 102, the chip into equipment 3001, and the bun carries
// no fragment marker.
constexpr uint32_t kOre = 5001, kSoul = 31010201, kChip = 32003001, kBun = 121000060;

struct Dialogs : ::testing::Test {
    ItemsWorld world;
    // While the mask is open the player's input is blocked, so a path that ends without a request
    // has to leave this false.
    bool Masked() const { return world.ui->IsOpening(Zel::UI::MaskView::PATH); }
    bool Open(const char* path) const { return world.ui->IsOpening(path); }
};

// --- multi-use dialog

struct MultiUse : Dialogs {
    // What the dialog's callback was given, as item id and count. An empty list means that the
    // callback never ran.
    std::vector<std::pair<uint32_t, uint32_t>> used;
    // Opens the dialog for an item owned that many times. resolve selects the variant with the
    // resolve preview; withCallback false passes an empty std::function, as a caller with nothing
    // to do would.
    ItemMultiUseView* OpenItem(uint32_t id, uint32_t owned, bool resolve = false, bool withCallback = true) {
        auto* view = world.ui->Open<ItemMultiUseView>(ItemMultiUseView::PrefabPath);
        ItemMultiUseView::ItemAction act;
        if (withCallback)
            act = [this](std::shared_ptr<ItemInfo> item, uint32_t n) {
                used.emplace_back(item->GetItemId(), n);
            };
        view->Init(std::make_shared<ItemInfo>(id, owned), act, resolve);
        world.Step(0.0);
        return view;
    }
    const char* P = ItemMultiUseView::PrefabPath;
};

// The limit is the smaller of the owned count and 1000: 5 stays 5, 1500 becomes 1000, and 1000
// itself is the edge. The number starts at 1 whatever the limit.
TEST_F(MultiUse, ThePickerLimitIsTheOwnedCountUpToAThousand) {
    struct Case {
        uint32_t owned;
        int32_t limit;
    };
    for (const Case c : {Case{5, 5}, Case{1500, 1000}, Case{1000, 1000}}) {
        ItemMultiUseView* view = OpenItem(kBun, c.owned);
        EXPECT_EQ(view->selectNum->maxLimit, c.limit) << c.owned;
        EXPECT_EQ(view->selectNum->resultNum, 1);
        // Closes without the animation, so a single step is enough before the next case opens the
        // dialog again.
        view->RealClose();
        world.Step(0.0);
    }
}

// With 5 owned, plus ten goes from 1 to 5 instead of 11, minus ten goes back to 1 instead of
// below, and plus one makes the 2 that is confirmed. Text and taps go through the layout's paths,
// so the wiring of the buttons is tested along with the arithmetic.
TEST_F(MultiUse, StepButtonsClampAndConfirmHandsItemAndCountOverWithTheMaskUp) {
    OpenItem(kBun, 5);
    EXPECT_EQ(world.Text(P, "core/count"), "Owned 5");
    ASSERT_TRUE(world.Touch(P, "core/selectNum/btnAddTen"));
    EXPECT_EQ(world.Text(P, "core/selectNum/lbCurrNum"), "5");
    ASSERT_TRUE(world.Touch(P, "core/selectNum/btnMinusTen"));
    EXPECT_EQ(world.Text(P, "core/selectNum/lbCurrNum"), "1");
    ASSERT_TRUE(world.Touch(P, "core/selectNum/btnAddOne"));
    ASSERT_TRUE(world.Touch(P, "core/confirmBtn"));
    world.Step(0.0);
    EXPECT_EQ(used, (std::vector<std::pair<uint32_t, uint32_t>>{{kBun, 2}}));
    EXPECT_FALSE(Open(P));
    // The request's reply lifts the mask, not the dialog.
    EXPECT_TRUE(Masked());
}

// Holding must be timed from the latest press. The first press lasts 1.0 s and its release adds
// ten, 1 to 11. At 1.5 s of the second press the first is 2.5 s old, and the number must still be
// 11.
TEST_F(MultiUse, AHeldStepButtonJumpsTwoSecondsAfterItsLastPress) {
    ItemMultiUseView* view = OpenItem(kBun, 40);
    ASSERT_TRUE(world.Touch(P, "core/selectNum/btnAddTen", ItemsWorld::How::Press));
    world.Step(0.5, 2);
    world.Touch(P, "core/selectNum/btnAddTen", ItemsWorld::How::Release);
    EXPECT_EQ(view->selectNum->resultNum, 11);  // the release is a click of its own
    world.Touch(P, "core/selectNum/btnAddTen", ItemsWorld::How::Press);
    world.Step(0.5, 3);
    EXPECT_EQ(view->selectNum->resultNum, 11);
    // Now 2.5 s into the second press, and the number goes to the limit of 40 rather than up by
    // another ten.
    world.Step(0.5, 2);
    EXPECT_EQ(view->selectNum->resultNum, 40);
    world.Touch(P, "core/selectNum/btnAddTen", ItemsWorld::How::Release);
    world.Touch(P, "core/selectNum/btnMinusTen", ItemsWorld::How::Press);
    // The minus button held for 2.5 s goes down to 1, where a plain click would have taken off
    // ten.
    world.Step(0.5, 5);
    EXPECT_EQ(view->selectNum->resultNum, 1);
}

// The mask is lifted by the reply to a request. Without a callback there is no request and so no
// reply, and a mask raised here would block input for good.
TEST_F(MultiUse, ConfirmWithoutACallbackClosesAndLeavesInputUnblocked) {
    OpenItem(kBun, 3, false, false);
    ASSERT_TRUE(world.Touch(P, "core/confirmBtn"));
    world.Step(0.0);
    EXPECT_FALSE(Open(P));
    EXPECT_FALSE(Masked());
}

TEST_F(MultiUse, NothingOwnedDisablesConfirm) {
    ItemMultiUseView* view = OpenItem(kBun, 0);
    EXPECT_FALSE(view->confirmBtn->isEnabled());
    // The handler is called directly because the disabled button can't be used to reach it. It
    // must refuse a count of nothing by itself, leaving the dialog open and the mask down.
    view->ClickUseMulti();
    world.Step(0.0);
    EXPECT_TRUE(used.empty());
    EXPECT_TRUE(Open(P));
    EXPECT_FALSE(Masked());
}

TEST_F(MultiUse, TheCloseButtonAnimatesThenClosesWithoutTheCallback) {
    OpenItem(kBun, 3);
    ASSERT_TRUE(world.Touch(P, "core/closeBtn"));
    // Half a second of steps lets the closing animation finish; the button doesn't remove the
    // dialog at once.
    world.Step(0.1, 5);
    EXPECT_FALSE(Open(P));
    EXPECT_TRUE(used.empty());
    EXPECT_FALSE(Masked());
}

// The preview is the yield per unit times the chosen count: 3 for the starting 1, then 33 for 11.
// It takes the place of the descriptive text, which is hidden.
TEST_F(MultiUse, TheResolvePreviewFollowsTheCount) {
    ItemMultiUseView* view = OpenItem(kOre, 30, true);
    EXPECT_TRUE(view->resolveObject->activeSelf());
    EXPECT_FALSE(view->descJoke->gameObject()->activeSelf());
    EXPECT_EQ(view->resolveCount->text(), "3");  // 3 per ore
    view->selectNum->ClickAddtionMultipeHandler(10);
    EXPECT_EQ(view->resolveCount->text(), "33");
    struct Case {
        uint32_t perUnit;
        int32_t chosen;
        std::string shown;
    };
    // The expected wording for large amounts, with the number of ten-thousands filled in.
    const auto tenThousands = [](uint64_t n) {
        return GameBase::Language::Language::GetLanguageById(100100301, n);
    };
    // 3000 times 40 is 120000 and shows as 12 ten-thousands, while 3000 times 30 is 90000 and is
    // written out. 4000000000 times 1000 doesn't fit in 32 bits, so the product has to be formed
    // in 64 to come out as 400000000 ten-thousands.
    for (const Case& c : {Case{3000, 40, tenThousands(12)}, Case{3000, 30, "90000"},
                          Case{4000000000u, 1000, tenThousands(400000000)}})
        EXPECT_EQ(ItemMultiUseView::ResolvePreview(c.perUnit, c.chosen), c.shown) << c.chosen;
}

TEST_F(MultiUse, TheUseVariantHasNoPreview) {
    ItemMultiUseView* view = OpenItem(kOre, 30, false);
    EXPECT_FALSE(view->resolveObject->activeSelf());
    // The count is changed so that the picker's callback runs: in this variant it must not write
    // to the hidden preview either.
    view->selectNum->ClickAddtionMultipeHandler(10);
    EXPECT_EQ(view->resolveCount->text(), "");
}

// Here the limit comes from the number of entries in sameResCount, cut to 100, so 150 identical
// pieces offer 100. The callback gets the piece's guid instead of an item, with 1 plus 10 making
// 11.
TEST_F(MultiUse, TheRecycleVariantCountsIdenticalPiecesUpToAHundredWithoutAMask) {
    auto* cellObject = Engine::SceneObject::Create("cell", world.root);
    auto* cell = cellObject->AddComponent<SelectItemTempletView>();
    cell->SetInfo(std::make_shared<Zel::Game::RecycleResData>(EGameResType::EQUIP, 3001, 1));
    cell->CurrRes()->guid = 77;
    cell->CurrRes()->sameResCount.assign(150, 1);
    std::vector<std::pair<uint64_t, uint32_t>> picked;
    auto* view = world.ui->Open<ItemMultiUseView>(P);
    view->InitSelectItem(
        cell, [&](uint64_t guid, uint32_t n) { picked.emplace_back(guid, n); }, false);
    world.Step(0.0);
    EXPECT_EQ(view->selectNum->maxLimit, 100);
    view->selectNum->ClickAddtionMultipeHandler(10);
    view->ClickUseMulti();
    // Looked at before the step, straight after the confirm, since this variant must not raise the
    // mask at all.
    EXPECT_FALSE(Masked());
    world.Step(0.0);
    EXPECT_EQ(picked, (std::vector<std::pair<uint64_t, uint32_t>>{{77, 11}}));
    EXPECT_FALSE(Open(P));
}

TEST_F(MultiUse, TheRecycleVariantStaysOpenWhenItsCellIsGone) {
    auto* cellObject = Engine::SceneObject::Create("cell", world.root);
    auto* cell = cellObject->AddComponent<SelectItemTempletView>();
    cell->SetInfo(std::make_shared<Zel::Game::RecycleResData>(EGameResType::EQUIP, 3001, 1));
    cell->CurrRes()->sameResCount.assign(3, 1);
    bool called = false;
    auto* view = world.ui->Open<ItemMultiUseView>(P);
    view->InitSelectItem(
        cell, [&](uint64_t, uint32_t) { called = true; }, false);
    // The cell goes away while the dialog still refers to it. The step lets the destruction take
    // effect, so the confirm meets a cell that is gone and must neither use it nor call back.
    Engine::SceneObject::Destroy(cellObject);
    world.Step(0.0);
    view->ClickUseMulti();
    world.Step(0.0);
    EXPECT_FALSE(called);
    EXPECT_TRUE(Open(P));
    EXPECT_FALSE(Masked());
}

// Three openings that can't go on: a recipe id without a row, a treasure for which no offer can be
// had, and no treasure at all. Each closes the dialog and logs a reason of its own, and none may
// leave the mask up.
TEST_F(MultiUse, AMissingRecipeAndATreasureAreRefused) {
    ZelTest::LogCapture log;
    world.ui->Open<ItemMultiUseView>(P)->InitCompose(5);
    world.Step(0.0);
    EXPECT_FALSE(Open(P));
    // treasureOffer is static, so its value is kept aside while this test replaces it.
    TestSupport::Restore<decltype(ItemMultiUseView::treasureOffer)> keep{ItemMultiUseView::treasureOffer};
    // With no function set the dialog has nobody to ask, which counts as an offer of nothing.
    ItemMultiUseView::treasureOffer = nullptr;
    auto row = std::make_shared<Zel::Treasure::Model::TreasureData>();
    row->id = 6;
    world.ui->Open<ItemMultiUseView>(P)->InitTreasure(row, nullptr, false);
    world.Step(0.0);
    EXPECT_FALSE(Open(P));
    world.ui->Open<ItemMultiUseView>(P)->InitTreasure(nullptr, nullptr, false);
    world.Step(0.0);
    EXPECT_FALSE(Open(P));
    EXPECT_TRUE(log.Contains("there is no such recipe"));
    EXPECT_TRUE(log.Contains("the treasure model offers nothing of it"));
    EXPECT_TRUE(log.Contains("no treasure"));
    EXPECT_FALSE(Masked());
}

// The treasure variant keeps the treasure itself, offers up to what the treasure model allows (at most 100)
// and hands the treasure and the count to its callback with the mask up.
TEST_F(MultiUse, ATreasureCombinesUpToTheModelsOfferAndHandsTheTreasureOver) {
    TestSupport::Restore<decltype(ItemMultiUseView::treasureOffer)> keep{ItemMultiUseView::treasureOffer};
    auto row = std::make_shared<Zel::Treasure::Model::TreasureData>();
    row->id = 6;
    row->treasure = {GameResData{EGameResType::ITEM, kOre, 1}};
    // The limit is the smaller of the model's offer and 100: 3 stays 3 and 250 becomes 100.
    for (const auto& [most, limit] : {std::pair{3u, 3}, std::pair{250u, 100}}) {
        // The init-capture makes a copy of most; a structured binding can't be captured by its
        // plain name before C++20. The offer pairs the treasure's first reward with that number.
        ItemMultiUseView::treasureOffer = [most = most](const Zel::Treasure::Model::TreasureData& t) {
            return std::optional<ItemMultiUseView::TreasureOffer>({*t.First(), most});
        };
        std::vector<std::pair<const Zel::Treasure::Model::TreasureData*, uint32_t>> combined;
        auto* view = world.ui->Open<ItemMultiUseView>(P);
        view->InitTreasure(
            row,
            [&](std::shared_ptr<const Zel::Treasure::Model::TreasureData> t, uint32_t n) {
                // The raw pointer is stored so that the check against row.get() is one of
                // identity: an equal copy of the treasure would not pass.
                combined.emplace_back(t.get(), n);
            },
            false);
        world.Step(0.0);
        ASSERT_TRUE(Open(P));
        EXPECT_EQ(view->currTreasureData, row);
        EXPECT_EQ(view->selectNum->maxLimit, limit) << most;
        ASSERT_TRUE(world.Touch(P, "core/selectNum/btnAddOne"));
        ASSERT_TRUE(world.Touch(P, "core/confirmBtn"));
        world.Step(0.0);
        EXPECT_EQ(
            combined,
            (std::vector<std::pair<const Zel::Treasure::Model::TreasureData*, uint32_t>>{{row.get(), 2}}));
        EXPECT_FALSE(Open(P));
        EXPECT_TRUE(Masked());
        // No server reply comes in this test, so the mask is taken down by hand. Left up, it would
        // make the mask check of the second round pass by itself.
        Zel::UI::Alert::HideMaskView();
        world.Step(0.0);
    }
}

// --- sale dialog

struct Sale : Dialogs {
    // This member and the protocol namespace share the name P. Lookup of a name before :: skips
    // variables, so P::LOBBY2CLIENT_SaleItemRet below still finds the namespace, while a plain P
    // is the path.
    const char* P = SaleItemView::m_strPrefabPath;
    // The login has to come first: it fills the bag from which GetItemInfo then takes the item.
    // Calling it again within a test gives the bag a new count.
    SaleItemView* OpenSale(uint32_t id, uint32_t owned) {
        world.Login({{id, owned}});
        auto* view = world.ui->Open<SaleItemView>(P);
        view->SetItemInfo(world.items->GetItemInfo(id));
        world.Step(0.0);
        return view;
    }
    // Plays the server's answer to a sale. A ret of 0 is success and carries the gold earned and
    // the count left of the item; for other codes the message holds the code alone, and the last
    // three arguments go unused.
    void Reply(uint32_t ret, uint32_t id, uint32_t left, uint32_t gold) {
        P::LOBBY2CLIENT_SaleItemRet msg;
        msg.set_ret(ret);
        if (ret == 0) {
            auto* s = msg.add_sources();
            s->set_sourcetype(1);
            s->set_sourceid(103);
            s->set_sourcenum(gold);
            auto* r = msg.add_items();
            r->set_templateid(id);
            r->set_totalnum(left);
        }
        world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SALE_ITEM_RET), msg);
        world.Step(0.0);
    }
};

// Steps of ten from 1 with 25 owned: 11, 21, then 31 cut to 25; back down 15, 5, then -5 raised to
// 1.
TEST_F(Sale, TheCountStaysBetweenOneAndTheOwnedCount) {
    SaleItemView* view = OpenSale(kOre, 25);
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(world.Touch(P, "core/btnAddTen"));
        seen.push_back(world.Text(P, "core/m_lbSaleCount"));
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(world.Touch(P, "core/btnMinusTen"));
        seen.push_back(world.Text(P, "core/m_lbSaleCount"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"11", "21", "25", "15", "5", "1"}));
    struct Case {
        uint32_t from, shown;
    };
    // m_uiSaleCount is unsigned, so 3 minus 10 would wrap to a huge number instead of going
    // negative; the result must be 1. 11 is the edge, where the subtraction lands on 1 exactly.
    for (const Case c : {Case{12, 2}, Case{11, 1}, Case{3, 1}}) {
        view->m_uiSaleCount = c.from;
        view->ClickMinusMultipeHandler(10);
        EXPECT_EQ(view->m_uiSaleCount, c.shown) << c.from;
    }
    view->m_uiSaleCount = 7;
    // A step of 0 leaves the count at 7 but redraws the labels, which setting the field directly
    // doesn't do. The price is then 7 times 50.
    view->ClickMinusMultipeHandler(0);
    EXPECT_EQ(world.Text(P, "core/m_lbTotalPrice"), "350");  // 7 at 50
}

// The soul has the smaller icon and the chip the larger, yet both carry the marker, so neither of
// the two can be derived from the other. The bun has the larger icon and no marker.
TEST_F(Sale, IconSizeAndMarkerFollowTheItemType) {
    struct Case {
        uint32_t id;
        int size;
        bool marker;
    };
    for (const Case c : {Case{kSoul, 88, true}, Case{kChip, 107, true}, Case{kBun, 107, false}}) {
        SaleItemView* view = OpenSale(c.id, 4);
        EXPECT_EQ(view->m_spItemIcon->width(), c.size) << c.id;
        EXPECT_EQ(view->m_spIsChip->gameObject()->activeSelf(), c.marker) << c.id;
        view->ClickClose();
        world.Step(0.0);
    }
}

TEST_F(Sale, ASaleThroughTheDialogClosesItAndShowsTheGold) {
    // Set before the dialog opens, so that 1000 is the amount the later gain is measured from.
    world.game->SetBaseRes(EBaseResType::Gold, 1000);
    OpenSale(kOre, 25);
    world.Touch(P, "core/btnAddTen");
    ASSERT_TRUE(world.Touch(P, "core/btnConfirm"));
    // The count went from 1 to 11 with one tap, and the request must carry the number to sell, not
    // the number owned.
    auto sent = world.Sent<P::CLIENT2LOBBY_SaleItemReq>();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0]->items_size(), 1);
    EXPECT_EQ(sent[0]->items(0).templateid(), kOre);
    EXPECT_EQ(sent[0]->items(0).totalnum(), 11u);
    EXPECT_TRUE(Open(P));  // until the reply
    // The gold arrives in the base-info update before the reply.
    world.game->SetBaseRes(EBaseResType::Gold, 1550);
    // The reward is the difference between the gold before and after, 1550 minus 1000. It is
    // already in the list before the reply has come.
    const auto& shown = Zel::GetAward::Model::GetAwardProxy::Instance()->GetAwardList();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(*shown.front(), (GameResData{EGameResType::RES, 103, 550}));
    // The reply closes the dialog and sets the count left in the bag, 25 minus 11.
    Reply(0, kOre, 14, 550);
    EXPECT_FALSE(Open(P));
    EXPECT_EQ(world.items->GetItemCount(kOre), 14u);
}

// The first change is a gain and may bring up the reward pop-up, so that is closed before the real
// check. The drop from 1000 to 400 must not show one; an unsigned difference would turn it into a
// huge reward.
TEST_F(Sale, SpendingGoldWhileOpenShowsNothing) {
    OpenSale(kOre, 5);
    world.game->SetBaseRes(EBaseResType::Gold, 1000);
    world.ui->Close(Zel::GetAward::View::GetAwardView::PrefabPath);
    world.Step(0.0);
    world.game->SetBaseRes(EBaseResType::Gold, 400);
    world.Step(0.0);
    EXPECT_FALSE(Open(Zel::GetAward::View::GetAwardView::PrefabPath));
}

// A refusal must undo the waiting state and nothing else: the mask is lifted, the chosen 11 and
// the owned 25 stay, and the next tap on confirm sends a second request.
TEST_F(Sale, ARefusedSaleLeavesTheDialogUsableWithItsCount) {
    OpenSale(kOre, 25);
    world.Touch(P, "core/btnAddTen");
    world.Touch(P, "core/btnConfirm");
    Reply(10140070, kOre, 0, 0);
    EXPECT_TRUE(Open(P));
    EXPECT_FALSE(Masked());
    EXPECT_EQ(world.Text(P, "core/m_lbSaleCount"), "11");
    EXPECT_EQ(world.items->GetItemCount(kOre), 25u);
    ASSERT_TRUE(world.Touch(P, "core/btnConfirm"));
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_SaleItemReq>().size(), 2u);
}

TEST_F(Sale, ClosedWithoutSellingItSendsNothingAndStopsListening) {
    OpenSale(kOre, 25);
    ASSERT_TRUE(world.Touch(P, "core/btnCancel"));
    world.Step(0.0);
    EXPECT_FALSE(Open(P));
    EXPECT_FALSE(Masked());
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_SaleItemReq>().empty());
    // A gain after closing. If the dialog were still listening for gold it would bring up a reward
    // for it.
    world.game->SetBaseRes(EBaseResType::Gold, 900);
    world.Step(0.0);
    EXPECT_FALSE(Open(Zel::GetAward::View::GetAwardView::PrefabPath));
}

TEST_F(Sale, NoItemLogsAndLeavesTheDialogEmpty) {
    ZelTest::LogCapture log;
    auto* view = world.ui->Open<SaleItemView>(P);
    // Called with no item set: it reports false and logs, and the confirm that follows must not
    // send a request without an item.
    EXPECT_FALSE(view->InitWindow());
    EXPECT_TRUE(log.Contains("ItemInfo is null."));
    view->ClickConfirmSale();
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_SaleItemReq>().empty());
}

// --- chip combine dialog

struct Combine : Dialogs {
    const char* P = CombineChipView::m_strPrefabPath;
    // Logs in with the given number of fragments, then opens the dialog on that item. The item's
    // info comes from the bag, so the login can't be moved below.
    CombineChipView* OpenCombine(uint32_t id, uint32_t owned) {
        world.Login({{id, owned}});
        auto* view = world.ui->Open<CombineChipView>(P);
        view->SetItemInfo(world.items->GetItemInfo(id), id);
        world.Step(0.0);
        return view;
    }
    // The server's answer to a combine of the chip. On success it brings one piece of equipment
    // 3001, which is what opens the reward pop-up; a refusal carries no items.
    void CombineReply(uint32_t ret, uint32_t type = 1) {
        P::LOBBY2CLIENT_SynItemRet msg;
        msg.set_ret(ret);
        msg.set_type(type);
        msg.set_useditemid(kChip);
        if (ret == 0) {
            auto* s = msg.add_items();
            s->set_sourcetype(4);
            s->set_sourceid(3001);
            s->set_sourcenum(1);
        }
        world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SYN_ITEM_RET), msg);
        world.Step(0.0);
    }
    // Gives the player a hero with this template id. The instance id is built from it, so that the
    // two numbers are never equal and can't be mistaken for each other.
    void OwnHero(uint32_t templateId) {
        google::protobuf::RepeatedPtrField<P::ClientHeroInfo> bag;
        P::ClientHeroInfo* h = bag.Add();
        h->set_templateid(templateId);
        h->set_instanceid(9000 + templateId);
        h->set_level(1);
        h->set_exp(0);
        h->set_evolutionlevel(1);
        h->set_forcelevel(0);
        world.heroes->InitHeroList(bag);
    }
};

// The chip needs 10 fragments. 4 falls short; 10 is the edge and is enough; 12 shows as it is and
// isn't cut to the need.
TEST_F(Combine, TheCountLineAndErrorFollowTheFragmentsHeld) {
    struct Case {
        uint32_t owned;
        std::string shown;
        bool error;
    };
    for (const Case& c : {Case{4, "4/10", true}, Case{10, "10/10", false}, Case{12, "12/10", false}}) {
        CombineChipView* view = OpenCombine(kChip, c.owned);
        EXPECT_EQ(world.Text(P, "core/m_lbChipCount"), c.shown);
        EXPECT_EQ(view->m_lbErrorMsg->gameObject()->activeSelf(), c.error) << c.owned;
        const Engine::Color red{1, 0, 0, 1};
        // Comparing with red as a bool lets one check cover both directions: red when short, not
        // red otherwise.
        EXPECT_EQ(view->m_lbChipCount->color() == red, c.error) << c.owned;
        view->ClickClose();
        world.Step(0.0);
    }
}

// The dialog names the target in the fragment's quality colour in its title and in the target's own colour
// beside its icon; both icons show, the cost group stays hidden and the captions carry their words.
TEST_F(Combine, TheTitleAndNameShowTheTargetInTheirColours) {
    // The target is read from the fragment's own row, so the expected name and colours follow the
    // table. Two colours are at work: the title uses the quality of the fragment, the name label
    // that of the target.
    CombineChipView* view = OpenCombine(kSoul, 4);  // combines into hero 102
    auto row = Zel::Item::Model::ItemData::GetItemData(kSoul);
    ASSERT_TRUE(row && row->_pointComItemIDArr && !row->_pointComItemIDArr->empty());
    const Zel::Game::GameResData target = row->_pointComItemIDArr->front();
    const std::string name = CombineChipView::TargetName(target);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(view->m_lbTitle->text(),
              ItemsWorld::Word(CombineChipView::WordTitle) + " [-][" +
                  Zel::UI::GameUtil::GetColorStringByQuality(static_cast<uint32_t>(row->quality)) + "]" +
                  name + "[-]");
    EXPECT_EQ(view->m_lbItemName->text(), name);
    EXPECT_EQ(view->m_lbItemName->color(), Zel::UI::GameUtil::GetColorByGameRes(target));
    // Exactly one icon per root: none would mean that it wasn't built, two that a refill added
    // another on top.
    for (const auto& root : {view->m_spChipIconRoot, view->m_spItemIconRoot}) {
        ASSERT_TRUE(root);
        EXPECT_EQ(root->GetComponentsInChildren<Zel::UI::GameResBigView>().size(), 1u);
    }
    EXPECT_FALSE(view->m_objectCost->activeSelf());
    EXPECT_EQ(view->m_lbCombineCost->text(), ItemsWorld::Word(CombineChipView::WordCombineCost));
    EXPECT_EQ(view->m_lbConfirmCombine->text(), ItemsWorld::Word(CombineChipView::WordConfirmCombine));
}

// A fragment that combines into a seed names it from the farm's seed table; an unknown seed has no name.
TEST_F(Combine, ASeedTargetIsNamedFromTheSeedTable) {
    // Both components have to exist before the name is asked for, since the seed's name reaches
    // the dialog through them.
    world.root->AddComponent<Zel::Plant::Model::PlantProxy>();
    world.root->AddComponent<Zel::Plant::Controller::PlantControl>();  // tells the reward helpers its seeds
    world.Step();
    using Zel::Game::EGameResType;
    using Zel::Game::GameResData;
    const std::string seed = CombineChipView::TargetName(GameResData(EGameResType::Seed, 6001, 1));
    EXPECT_FALSE(seed.empty());
    EXPECT_EQ(seed, GameBase::Language::Language::GetLanguageById(18030001));
    // A seed without a row gives an empty name, not an error.
    EXPECT_EQ(CombineChipView::TargetName(GameResData(EGameResType::Seed, 6999, 1)), "");
    // The other kinds keep their table words.
    EXPECT_EQ(CombineChipView::TargetName(GameResData(EGameResType::ITEM, kOre, 1)),
              GameBase::Language::Language::GetLanguageById(
                  CombineChipView::TargetNameWord(GameResData(EGameResType::ITEM, kOre, 1))));
}

// The price is 5000. 4999 is red and 5000 is not, so having the exact price counts as enough. The
// gold is set before each opening.
TEST_F(Combine, TheGoldCostIsRedBelowItsPrice) {
    for (uint32_t gold : {4999u, 5000u}) {
        world.game->SetBaseRes(EBaseResType::Gold, gold);
        CombineChipView* view = OpenCombine(kSoul, 10);
        EXPECT_EQ(view->m_lbCostCount->text(), "5000");
        EXPECT_EQ(view->m_lbCostCount->color() == (Engine::Color{1, 0, 0, 1}), gold < 5000) << gold;
        view->ClickClose();
        world.Step(0.0);
    }
}

// The second tap at 1.0 s is swallowed. Two steps of 0.6 bring the clock to 2.2 s after the first
// tap, and the third goes through; had the swallowed tap restarted the lock, it would still hold
// until 3.0.
TEST_F(Combine, ConfirmLocksForTwoSecondsAfterAPress) {
    OpenCombine(kChip, 20);
    ASSERT_TRUE(world.Touch(P, "core/btnConfirm"));
    world.Step(1.0);
    world.Touch(P, "core/btnConfirm");
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_SynItemReq>().size(), 1u);
    world.Step(0.6, 2);
    world.Touch(P, "core/btnConfirm");
    auto sent = world.Sent<P::CLIENT2LOBBY_SynItemReq>();
    ASSERT_EQ(sent.size(), 2u);
    // The request names the fragment, not the piece it becomes, and asks for one combine although
    // 20 fragments would do for two.
    EXPECT_EQ(sent[1]->itemid(), kChip);
    EXPECT_EQ(sent[1]->composetype(), 1u);
    EXPECT_EQ(sent[1]->itemnum(), 1u);
}

TEST_F(Combine, ACombineResultClosesTheDialog) {
    OpenCombine(kChip, 20);
    world.Touch(P, "core/btnConfirm");
    CombineReply(0);
    EXPECT_FALSE(Open(P));
    // The reward pop-up of the piece lifts the mask once it shows its first reward.
    world.Step(0.01, 2);
    EXPECT_TRUE(world.ui->IsOpening(Zel::GetAward::View::GetAwardView::PrefabPath));
    EXPECT_FALSE(Masked());
}

// The refusal lifts the mask at once, but the lock after a press runs on its own clock. The three
// seconds of steps let it run out before confirm is tried again.
TEST_F(Combine, ARefusedCombineLeavesTheDialogUsableAfterTheLock) {
    OpenCombine(kChip, 20);
    world.Touch(P, "core/btnConfirm");
    CombineReply(10140019);
    EXPECT_TRUE(Open(P));
    EXPECT_FALSE(Masked());
    world.Step(1.0, 3);
    ASSERT_TRUE(world.Touch(P, "core/btnConfirm"));
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_SynItemReq>().size(), 2u);
}

// An owned hero blocks combining the same hero, with a notice and without a request. The second
// half gives the player a hero numbered 3001, like the chip's equipment target: the kind has to be
// compared as well as the number, or this combine would be refused too.
TEST_F(Combine, AnOwnedHeroRefusesOnlyAHeroTarget) {
    OwnHero(102);
    OpenCombine(kSoul, 10);  // combines into hero 102
    world.Touch(P, "core/btnConfirm");
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_SynItemReq>().empty());
    EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{ItemsWorld::Word(10040409)});
    world.ui->Close(P);
    world.Step(0.0);
    OwnHero(3001);  // shares its number with the chip's equipment target
    OpenCombine(kChip, 10);
    world.Touch(P, "core/btnConfirm");
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_SynItemReq>().size(), 1u);
}

// The records carry the count that is left, not the count taken away: 10 leaves the line at 10/10
// and the dialog open, and 0 closes it.
TEST_F(Combine, UsingUpTheFragmentsClosesTheDialog) {
    CombineChipView* view = OpenCombine(kChip, 20);
    world.items->RemoveItem(ItemsWorld::Records({{kChip, 10}}));
    EXPECT_EQ(view->m_lbChipCount->text(), "10/10");
    EXPECT_TRUE(Open(P));
    world.items->RemoveItem(ItemsWorld::Records({{kChip, 0}}));
    world.Step(0.0);
    EXPECT_FALSE(Open(P));
}

// Fragments used elsewhere while the dialog is open: the count line turns red and the shortage line shows, as
// they would had the dialog opened with that count.
TEST_F(Combine, FragmentsFallingShortRedrawTheCountInItsShortColourWithTheErrorLine) {
    CombineChipView* view = OpenCombine(kChip, 20);
    const Engine::Color red{1, 0, 0, 1};
    // The starting state is asserted first, so that the red and the error line below are known to
    // come from the change in the bag.
    ASSERT_FALSE(view->m_lbChipCount->color() == red);
    ASSERT_FALSE(view->m_lbErrorMsg->gameObject()->activeSelf());
    world.items->RemoveItem(ItemsWorld::Records({{kChip, 4}}));
    // Read without a step in between: the dialog redraws during the RemoveItem call itself.
    EXPECT_EQ(view->m_lbChipCount->text(), "4/10");
    EXPECT_TRUE(view->m_lbChipCount->color() == red);
    EXPECT_TRUE(view->m_lbErrorMsg->gameObject()->activeSelf());
}

}  // namespace
