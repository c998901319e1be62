/*
 * Drives the amount-picking dialog through its scene objects and compares its count, maximum,
 * labels and cost totals with worked cases. The fixture sets the player's balances, opens the
 * view, fills it through SetResData and steps the world before a test taps anything; amounts
 * handed over on confirm collect in a vector. The buy-limit cases build a world each, because VIP
 * visibility decides whether a refusal shows the recharge tips window or a flying text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/widgets/CommonChooseNumView.h"
#include "ui/widgets/RechargeTipsView.h"

namespace {

using Zel::Game::EBaseResType;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Zel::Tips::View::RechargeTipsView;
using Zel::UI::CommonChooseNumView;
using Language = GameBase::Language::Language;

// The thing being bought is the same in all tests; price, limit, amount bought and balances are
// what vary.
const GameResData kItem(EGameResType::ITEM, 121000070, 1);

GameResData Diamonds(uint32_t n) {
    return GameResData(EGameResType::RES, static_cast<uint32_t>(EBaseResType::Diamond), n);
}
GameResData Gold(uint32_t n) {
    return GameResData(EGameResType::RES, static_cast<uint32_t>(EBaseResType::Gold), n);
}

class ChooseNum : public ::testing::Test {
protected:
    WidgetTest::WidgetWorld world;
    // Gathers across every dialog a test opens, so a later check still sees the amounts confirmed
    // earlier in that test.
    std::vector<uint32_t> confirmed;

    // The balances go in before SetResData, so a maximum worked out from them sees this case's
    // money. A limit of 0 means no limit, and an empty price2 means the item has a single cost.
    CommonChooseNumView* Open(uint32_t diamonds, GameResData price, uint32_t limit, uint32_t bought,
                              std::optional<GameResData> price2 = std::nullopt, uint32_t gold = 0) {
        world.game->SetBaseRes(EBaseResType::Diamond, diamonds);
        world.game->SetBaseRes(EBaseResType::Gold, gold);
        auto* view = world.ui->Open<CommonChooseNumView>(CommonChooseNumView::PATH);
        EXPECT_NE(view, nullptr);
        view->SetResData(
            kItem, price, [this](uint32_t n) { confirmed.push_back(n); }, limit, bought, price2);
        world.Step();
        return view;
    }
    // Finds the dialog by its path on each call rather than keeping a pointer, so it needs the
    // dialog to be open.
    Engine::SceneObject* Part(const char* path) {
        return world.ui->Get(CommonChooseNumView::PATH)->Find(path);
    }
    std::string Text(const char* path) { return Part(path)->GetComponent<Engine::UILabel>()->text(); }
    void Tap(const char* path) { world.Tap(Part(path)); }
};

// One row of input and outcome: the first fields set up the dialog, taps are pressed in order, and
// max and count are what must hold after the last tap. An empty goldPrice leaves out the second
// cost.
struct CapCase {
    const char* name;
    uint32_t diamonds;
    uint32_t unitPrice;
    uint32_t limit;
    uint32_t bought;
    std::optional<uint32_t> goldPrice;
    uint32_t gold;
    std::vector<const char*> taps;
    uint64_t max;
    uint32_t count;
};

// The count starts at 1 and stays within what the limit leaves and what every cost pays for.
TEST_F(ChooseNum, TheCountStaysWithinTheLimitAndWhatThePlayerCanPayFor) {
    // 100 diamonds at 20 pay for 5, so a step of ten from 1 stops at 5. A limit of 10 with 4
    // bought leaves 6, but 60 diamonds pay for only 3 of them. 250 gold at 100 pays for 2 although
    // the diamonds would reach 5000. A maximum of 0 still leaves the count at 1. With room to
    // spare, plus ten gives 11, then minus one gives 10 or plus one gives 12. A price of 0 must
    // not be divided by; the maximum is then the largest 32-bit value.
    const std::vector<CapCase> cases = {
        {"no limit, money for 5", 100, 20, 0, 0, {}, 0, {"core/btnAddTen"}, 5, 5},
        {"limit leaves 6", 100000, 20, 10, 4, {}, 0, {"core/btnAddTen", "core/btnAddTen"}, 6, 6},
        {"money binds before the limit", 60, 20, 10, 4, {}, 0, {"core/btnAddTen"}, 3, 3},
        {"bought beyond the limit is cut to it", 100000, 20, 10, 12, {}, 0, {"core/btnAddOne"}, 0, 1},
        {"cannot pay for one", 10, 20, 0, 0, {}, 0, {"core/btnAddOne"}, 0, 1},
        {"second cost binds", 100000, 20, 0, 0, 100, 250, {"core/btnAddTen"}, 2, 2},
        {"steps down never below 1",
         100000,
         20,
         0,
         0,
         {},
         0,
         {"core/btnAddOne", "core/btnAddOne", "core/btnMinusTen"},
         5000,
         1},
        {"one up, one down", 100000, 20, 0, 0, {}, 0, {"core/btnAddTen", "core/btnMinusOne"}, 5000, 10},
        {"a free item is not capped",
         0,
         0,
         0,
         0,
         {},
         0,
         {"core/btnAddTen", "core/btnAddOne"},
         4294967295u,
         12},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<GameResData> price2;
        if (c.goldPrice)
            price2 = Gold(*c.goldPrice);
        CommonChooseNumView* view =
            Open(c.diamonds, Diamonds(c.unitPrice), c.limit, c.bought, price2, c.gold);
        // A new dialog starts at 1 even where the maximum is 0, so these two checks hold for every
        // row before any tap.
        EXPECT_EQ(view->Count(), 1u);
        EXPECT_EQ(Text("core/labelCount"), "1");
        for (const char* tap : c.taps) Tap(tap);
        EXPECT_EQ(view->MaxCount(), c.max);
        EXPECT_EQ(view->Count(), c.count);
        EXPECT_EQ(Text("core/labelCount"), std::to_string(c.count));
        // The total is the unit price times the count, also when the player cannot pay: with 10
        // diamonds and a price of 20 the label reads 20. Widening to 64 bits first keeps the
        // expected product from wrapping.
        EXPECT_EQ(Text("core/cost/count"), std::to_string(uint64_t{c.unitPrice} * c.count));
        // The second cost row is visible just when a second price was given. For 100 gold and a
        // count of 2 its label reads 200.
        EXPECT_EQ(Part("core/cost2")->activeSelf(), c.goldPrice.has_value());
        if (c.goldPrice) {
            EXPECT_EQ(Text("core/cost2/count"), std::to_string(uint64_t{*c.goldPrice} * c.count));
        }
        // The next row opens the same path again, so this dialog is closed and a frame run first;
        // otherwise the new case could meet the old dialog's state.
        world.ui->CloseAll();
        world.Step();
    }
}

TEST_F(ChooseNum, ConfirmHandsTheCountOverOnceAndCloses) {
    // 7 of 10 are bought, leaving 3, while 100 diamonds would pay for 5. Plus ten from 1 is
    // therefore cut to 3, the amount confirmed below.
    Open(100, Diamonds(20), 10, 7);
    Tap("core/btnAddTen");
    Tap("core/btnConfirm");
    EXPECT_EQ(confirmed, (std::vector<uint32_t>{3}));
    // Checked without a step in between: after confirming, the dialog no longer counts as opening,
    // with no close animation to wait for.
    EXPECT_FALSE(world.ui->IsOpening(CommonChooseNumView::PATH));
    world.Step();

    // Two clicks delivered in one frame, before the dialog is gone at the frame's end, buy once.
    Engine::Ref<CommonChooseNumView> view(Open(100, Diamonds(20), 0, 0));
    // Queued with no delay, so both clicks run inside the one Step below. The handle is tested
    // before each click, which keeps the loop valid should the first click already have destroyed
    // the view.
    world.ui->Invoke("double click", 0, [view] {
        for (int i = 0; i < 2; ++i)
            if (view)
                view->ClickConfirm();
    });
    world.Step();
    // The 3 comes from the first dialog. The second was never stepped up from 1, so exactly one
    // more entry, a 1, may follow.
    EXPECT_EQ(confirmed, (std::vector<uint32_t>{3, 1}));
}

TEST_F(ChooseNum, CancelClosesWithoutHandingAnythingOver) {
    Open(100, Diamonds(20), 0, 0);
    Tap("core/btnCancel");
    // Two steps of 0.25 seconds give the closing half a second; cancel, unlike confirm, is checked
    // only after that.
    world.Step(0.25, 2);  // the normal-view close animation
    EXPECT_FALSE(world.ui->IsOpening(CommonChooseNumView::PATH));
    EXPECT_TRUE(confirmed.empty());
}

TEST(ChooseNumLimit, AtTheBuyLimitThePlayerIsToldWhyInsteadOfBuying) {
    struct Case {
        const char* name;
        bool showVip;
        uint32_t bought;
        const char* tap;
    };
    // The limit is 10 in every row. With 9 bought one is left, so the starting count of 1 is
    // already the maximum and adding is refused. With 10 bought nothing is left, and it is
    // confirming that is refused.
    const Case cases[] = {
        {"adding at the limit, VIP shown", true, 9, "core/btnAddOne"},
        {"confirming with the limit used up, VIP shown", true, 10, "core/btnConfirm"},
        {"adding at the limit, VIP hidden", false, 9, "core/btnAddOne"},
        {"confirming with the limit used up, VIP hidden", false, 10, "core/btnConfirm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A world per case keeps the flying texts and tips window of one case from being found in
        // the next.
        WidgetTest::WidgetWorld world;
        world.game->ShowVip(c.showVip);
        // Enough for 5000 at a price of 20, so money cannot be what stops the purchase.
        world.game->SetBaseRes(EBaseResType::Diamond, 100000);
        std::vector<uint32_t> confirmed;
        auto* view = world.ui->Open<CommonChooseNumView>(CommonChooseNumView::PATH);
        ASSERT_NE(view, nullptr);
        view->SetResData(
            kItem, Diamonds(20), [&](uint32_t n) { confirmed.push_back(n); }, 10, c.bought);
        world.Step();
        world.Tap(world.ui->Get(CommonChooseNumView::PATH)->Find(c.tap));
        // A refusal changes nothing: the count stays, no amount is handed over and the dialog
        // remains open behind the message.
        EXPECT_EQ(view->Count(), 1u);
        EXPECT_TRUE(confirmed.empty());
        EXPECT_TRUE(world.ui->IsOpening(CommonChooseNumView::PATH));
        // Null when the tips window was not opened, which is what the VIP-hidden rows expect. The
        // two messages exclude each other, so each branch also checks that the other one is
        // absent.
        auto* tips = world.ui->Get<RechargeTipsView>(RechargeTipsView::PrefabPath);
        if (c.showVip) {
            ASSERT_NE(tips, nullptr);
            EXPECT_EQ(tips->contentLabel->text(),
                      Language::GetLanguageById(CommonChooseNumView::WordLimitRecharge));
            EXPECT_TRUE(world.FlyingTexts().empty());
        } else {
            EXPECT_EQ(tips, nullptr);
            EXPECT_EQ(
                world.FlyingTexts(),
                (std::vector<std::string>{Language::GetLanguageById(CommonChooseNumView::WordLimitNoVip)}));
        }
    }
}

}  // namespace
