// The recharge-activity screen and its rows.
#include <gtest/gtest.h>

#include "economy/recharge/ChargeActivityMainView.h"
#include "economy/recharge/ChargeActivityTemplateView.h"
#include "economy/recharge/ChargeRewardView.h"
#include "engine/device/BridgeHost.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITouch.h"
#include "tests/economy/recharge/RechargeWorld.h"
#include "ui/util/UIUtil.h"

namespace {

using namespace RechargeTest;
using Zel::Recharge::View::ChargeActivityMainView;
using Zel::Recharge::View::ChargeRewardView;

// Builds the expected text from the language table with one value filled in, so the checks follow
// the table's wording instead of repeating it.
std::string Word(uint32_t id, const std::string& value) {
    return GameBase::Language::Language::GetLanguageById(id, value);
}

TEST(ChargeActivityView, ListsTheOffersWithPriceLimitAndASoldOutGreyButton) {
    RechargeWorld world;
    // The third argument is the price in hundredths, so 650 shows as "6.50". The last one is the
    // purchase limit as text, where "0" means that there is none.
    auto soldOut = RechargeWorld::Conf(1, RechargeShopType::Activity, 650, "1");
    auto unlimited = RechargeWorld::Conf(2, RechargeShopType::Activity, 600, "0");
    // This offer belongs to another shop type and must be left out, which is why only two rows are
    // expected from three configured goods.
    auto other = RechargeWorld::Conf(3, RechargeShopType::Recharge, 600, "1");
    world.Configure({soldOut, unlimited, other});
    google::protobuf::RepeatedPtrField<P::ClientChargeShop> counters;
    *counters.Add() = RechargeWorld::Counter(1, 1);
    *counters.Add() = RechargeWorld::Counter(2, 4);
    // The counters say how many were bought. One bought of a limit of one leaves 0 and greys the
    // button, while four bought of the unlimited offer must leave it enabled.
    world.shop->AddRechargeShopGoodsInfos(counters, true);
    auto* view = world.ui->Open<ChargeActivityMainView>(ChargeActivityMainView::PATH);
    ASSERT_TRUE(view);
    world.Step();
    auto rows = view->Rows();
    ASSERT_EQ(rows.size(), 2u);
    Engine::SceneObject* first = rows[0]->gameObject();
    EXPECT_EQ(first->Find("price")->GetComponent<Engine::UILabel>()->text(), Word(14700003, "6.50"));
    EXPECT_EQ(first->Find("left")->GetComponent<Engine::UILabel>()->text(), Word(14700004, "0"));
    auto* buy = first->Find("btnBuy")->GetComponent<Engine::UIButton>();
    EXPECT_FALSE(buy->isEnabled());
    EXPECT_EQ(buy->defaultColor(), Zel::UI::UIUtil::GrayColor);
    Engine::SceneObject* second = rows[1]->gameObject();
    EXPECT_FALSE(second->Find("left")->activeSelf());  // no limit: no limit text
    EXPECT_TRUE(second->Find("btnBuy")->GetComponent<Engine::UIButton>()->isEnabled());
    EXPECT_EQ(world.Text(ChargeActivityMainView::PATH, "core/title"), RechargeWorld::Word(14700001));
}

TEST(ChargeActivityView, BuyingStartsThePlatformPaymentAndTheContentsShowInThePopUp) {
    RechargeWorld world;
    auto goods = RechargeWorld::Conf(2, RechargeShopType::Activity, 600, "3");
    goods.set_androidgoodid("12:pay.activity");
    world.Configure({goods});
    auto* view = world.ui->Open<ChargeActivityMainView>(ChargeActivityMainView::PATH);
    world.Step();
    ASSERT_EQ(view->Rows().size(), 1u);
    // The bridge host is shared by the whole process. Clearing it just before the click keeps
    // calls made earlier, by the opening or by another test, from counting as this payment.
    Engine::BridgeHost::Get().ClearCalls();
    view->ClickBuyBtnHandler(view->Rows()[0]);
    bool paid = false;
    for (const auto& call : Engine::BridgeHost::Get().calls())
        for (const auto& arg : call.args)
            if (arg.find("pay.activity") != std::string::npos)
                paid = true;
    EXPECT_TRUE(paid);
    view->ClickShowRewardHandler(view->Rows()[0]);
    world.Step();
    EXPECT_EQ(world.Text(ChargeRewardView::PATH, "core/title"), RechargeWorld::Word(14700005));
    EXPECT_EQ(world.In(ChargeRewardView::PATH, "core/grid")->children().size(), 1u);
}

// A tap at an object through the hit test, as a player's; false when something else takes it.
bool TapAt(Engine::SceneObject* object) {
    // The hit test runs before the tap because the tap may open or close something and change what
    // lies at that point. The tap is sent even when another object takes it, so callers should
    // check the result before trusting what follows. A hit on a part inside the object counts as a
    // hit on it.
    Engine::UIDriver driver;
    const Engine::Vector2 point = driver.ScreenPointOf(object);
    Engine::SceneObject* hit = Engine::UITouch::Get().HitTest(point);
    Engine::UITouch::Get().Tap(point);
    return hit && hit->IsChildOf(object);
}

// As a player taps them: the rows' buttons are above the screen's mask, the top row's and the next one's.
TEST(ChargeActivityView, TheRowButtonsTakeATapOverTheMask) {
    RechargeWorld world;
    world.Configure({RechargeWorld::Conf(1, RechargeShopType::Activity, 600, "3"),
                     RechargeWorld::Conf(2, RechargeShopType::Activity, 650, "3")});
    auto* view = world.ui->Open<ChargeActivityMainView>(ChargeActivityMainView::PATH);
    world.Step();
    ASSERT_EQ(view->Rows().size(), 2u);
    for (size_t row = 0; row < 2; ++row) {
        // Cleared for each row, so the first row's payment cannot satisfy the check for the
        // second.
        Engine::BridgeHost::Get().ClearCalls();
        EXPECT_TRUE(TapAt(view->Rows()[row]->gameObject()->Find("btnBuy"))) << "row " << row;
        world.Step();
        bool paid = false;
        // A payment is a call with three arguments, with the method name second and JSON text
        // third. The ids were configured as 1 and 2 in row order, so row 0 must send shopId 1 and
        // row 1 must send shopId 2.
        for (const auto& call : Engine::BridgeHost::Get().calls())
            paid = paid || (call.args.size() == 3 && call.args[1] == "Pay" &&
                            call.args[2].find("\"shopId\":" + std::to_string(row + 1)) != std::string::npos);
        EXPECT_TRUE(paid) << "row " << row;
    }
    EXPECT_TRUE(TapAt(view->Rows()[0]->gameObject()->Find("icon")));
    world.Step();
    EXPECT_TRUE(world.ui->IsOpen(ChargeRewardView::PATH));
}

TEST(ChargeActivityView, ARechargeUpdatesItsRowAndTheLastSoldOutOfferClosesTheScreen) {
    RechargeWorld world;
    // The only offer has a limit of 2. After one purchase its row shows 1 left and the screen
    // stays open. After the second nothing is left to sell, so the screen closes itself.
    world.Configure({RechargeWorld::Conf(2, RechargeShopType::Activity, 600, "2")});
    auto* view = world.ui->Open<ChargeActivityMainView>(ChargeActivityMainView::PATH);
    world.Step();
    P::LOBBY2CLIENT_Recharge_Ntf paid;
    paid.set_dollar(6);
    *paid.add_chargeshop() = RechargeWorld::Counter(2, 1, 600);
    world.Deliver(P::LOBBY2CLIENT_RECHARGE_NTF, paid);
    EXPECT_EQ(view->Rows()[0]->gameObject()->Find("left")->GetComponent<Engine::UILabel>()->text(),
              Word(14700004, "1"));
    *paid.mutable_chargeshop(0) = RechargeWorld::Counter(2, 2, 600);
    world.Deliver(P::LOBBY2CLIENT_RECHARGE_NTF, paid);
    EXPECT_FALSE(world.ui->IsOpen(ChargeActivityMainView::PATH));
}

TEST(ChargeActivityView, AnOfferEndingNowGoesAtTheFirstCountdownStepAndTheScreenCloses) {
    RechargeWorld world;
    auto ending = RechargeWorld::Conf(1, RechargeShopType::Activity, 600, "2");
    // The two end times lie 2 and 4 seconds ahead, so the removal of one row and the closing of
    // the screen can be seen separately.
    ending.set_endtime(RechargeWorld::ServerNow + 2);
    auto later = RechargeWorld::Conf(2, RechargeShopType::Activity, 600, "2");
    later.set_endtime(RechargeWorld::ServerNow + 4);
    world.Configure({ending, later});
    auto* view = world.ui->Open<ChargeActivityMainView>(ChargeActivityMainView::PATH);
    world.Step();
    ASSERT_EQ(view->Rows().size(), 2u);
    world.Step(0.5, 5);  // 2.5 s: the first offer ran out
    EXPECT_EQ(view->Rows().size(), 1u);
    // The offer leaves the shop's own data too, not just the list, so a lookup by its id gives
    // null from now on.
    EXPECT_EQ(world.shop->GetRechargeShopGoodsInfo(1), nullptr);
    EXPECT_TRUE(world.ui->IsOpen(ChargeActivityMainView::PATH));
    // Three more seconds make about 5.5 in all, past the second offer's 4. With no offer left the
    // screen closes.
    world.Step(0.5, 6);
    EXPECT_FALSE(world.ui->IsOpen(ChargeActivityMainView::PATH));
}

}  // namespace
