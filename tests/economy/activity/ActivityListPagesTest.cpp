/*
 * Opens the activity pages on prepared data and checks their rows, counts, buttons and outgoing
 * claims. A typical test builds an activity message, gives it to the world's list, opens the page,
 * which takes its data from the proxy, then clicks a row and reads the request that was sent.
 * Limits, amounts taken and rewards are parallel lists matched by row index, so the builders must
 * fill them in step. After a refresh or a refusal the tests ask the page for its rows again and do
 * not rely on earlier pointers.
 */
#include <gtest/gtest.h>

#include <optional>

#include "economy/activity/ActivityChooseView.h"
#include "economy/activity/ActivityExchangeChooseNumView.h"
#include "economy/activity/ActivityExchangeTemplate.h"
#include "economy/activity/ActivityFundTemplate.h"
#include "economy/activity/ActivityFundView.h"
#include "economy/activity/ActivitySaleExchangeView.h"
#include "economy/activity/ActivitySaleTemplate.h"
#include "economy/activity/ActivityTargetTimesTemplate.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "items/model/ItemData.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "items/rewards/GetSelectAwardView.h"
#include "tests/economy/activity/ActivityWorld.h"
#include "ui/alert/SelectView.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace ActivityTest {
namespace {

using GameBase::Language::Language;
using Zel::Activity::Model::ClientData;
using Zel::Activity::View::ActivityChooseView;
using Zel::Activity::View::ActivityExchangeTemplate;
using Zel::Activity::View::ActivityFundTemplate;
using Zel::Activity::View::ActivityFundView;
using Zel::Activity::View::ActivitySaleExchangeView;
using Zel::Activity::View::ActivitySaleTemplate;
using Zel::Activity::View::ActivitySingleExchangeView;
using Zel::Activity::View::ActivityTargetTimesTemplate;

// The list must be delivered before this is called, since the page's data is looked up in the
// proxy by id. The step between opening and setting data lets the new page run a frame first. A
// page that fails to open comes back as null, which callers assert on.
template <class Page>
Page* OpenPage(ActivityWorld& w, const char* path, uint32_t id) {
    auto* page = w.ui->Open<Page>(path);
    w.Step();
    if (page)
        page->SetData(w.proxy->GetClientActivityById(id), true);
    return page;
}

// A sale of rows priced `prices` with limits `limits` and purchases `bought`.
P::ClientActivity Sale(uint32_t type, std::vector<uint32_t> prices, std::vector<uint32_t> limits,
                       std::vector<uint32_t> bought) {
    // The vectors are parallel by row: prices become the row values, purchases the claimed counts
    // and limits the gettimes entries. One potion is added per price, so the price vector sets the
    // number of rewards.
    P::ClientActivity a = Act(40, type);
    Rows(a, prices, bought);
    for (uint32_t l : limits) a.add_gettimes(l);
    for (size_t i = 0; i < prices.size(); ++i) *a.add_rewards()->add_source() = Source(2, 5001, 1);
    return a;
}

TEST(ActivitySaleRowTest, CountsLeftNeverWrapAndTheChooserRangeStaysAtLeastOne) {
    struct Case {
        const char* name;
        uint32_t price, limit, bought, diamonds;
        uint32_t left;
        int32_t chooseMax;
    };
    // The first row traces the rule: 5 - 2 = 3 are left, 250 / 100 = 2 can be paid for, and the
    // smaller number, 2, is the chooser's maximum. With 7 bought of 2 the unsigned difference
    // would wrap, so 0 is expected. The maximum never drops below 1, even when nothing is left or
    // affordable. A price of 0 must not be divided by, so only the 4 - 1 = 3 left count there.
    const Case cases[] = {
        {"three of five left, diamonds for two", 100, 5, 2, 250, 3, 2},
        {"no limit shown", 100, 0, 0, 1000, 0, 1},
        {"too few diamonds for one still offers one", 100, 5, 0, 50, 5, 1},
        {"more bought than the limit", 100, 2, 7, 1000, 0, 1},
        {"a free row: its limit alone", 0, 4, 1, 0, 3, 3},
    };
    for (const Case& c : cases) {
        P::ClientActivity a = Sale(11, {c.price}, {c.limit}, {c.bought});
        // The row is built directly from the message, so the arithmetic is tested without a world
        // or a page.
        const ClientData row(a, 0);
        EXPECT_EQ(ActivitySaleTemplate::LeftOf(row), c.left) << c.name;
        EXPECT_EQ(ActivitySaleTemplate::ChooseMax(row, c.diamonds), c.chooseMax) << c.name;
    }
}

TEST(ActivitySaleRowTest, RowsShowWhatIsLeftAndASoldOutRowItsMark) {
    ActivityWorld w;
    // Row 0 has 5 - 2 = 3 left and row 1 has 2 - 2 = 0, so one page shows both the open and the
    // sold-out state.
    w.List({Sale(10, {100, 200}, {5, 2}, {2, 2})});
    auto* page = OpenPage<ActivityChooseView>(w, ActivityChooseView::m_strPrefabPath, 40);
    ASSERT_NE(page, nullptr);
    const auto rows = page->Rows();
    ASSERT_EQ(rows.size(), 2u);
    auto* open = rows[0]->GetComponent<ActivitySaleTemplate>();
    auto* soldOut = rows[1]->GetComponent<ActivitySaleTemplate>();
    ASSERT_TRUE(open && soldOut);
    EXPECT_EQ(open->m_labelBuyCount->text(), Language::GetLanguageById(137000128, "3/5"));
    EXPECT_EQ(soldOut->m_labelBuyCount->text(), Language::GetLanguageById(137000128, "0/2"));
    EXPECT_TRUE(open->ReceiveBtn->activeSelf());
    EXPECT_FALSE(soldOut->ReceiveBtn->activeSelf());
    // The open row's button shows its price, not the claim label; the sold-out row its mark.
    EXPECT_EQ(open->m_labelDiamond->text(), "100");
    // The parent check ties the price to the button itself. The checks up the hierarchy then show
    // that no hidden ancestor keeps the label or icon from being drawn.
    EXPECT_EQ(open->m_labelDiamond->gameObject()->parent(), open->ReceiveBtn.get());
    EXPECT_TRUE(open->m_labelDiamond->gameObject()->activeInHierarchy());
    EXPECT_TRUE(open->m_spriteDiamond->gameObject()->activeInHierarchy());
    EXPECT_FALSE(open->GetRewardLabel->gameObject()->activeSelf());
    EXPECT_FALSE(soldOut->GetRewardLabel->gameObject()->activeSelf());
    EXPECT_TRUE(soldOut->AlreadyGotLabel->gameObject()->activeSelf());
    EXPECT_EQ(soldOut->AlreadyGotLabel->text(), Language::GetLanguageById(137000091));
}

TEST(ActivityChoosePageTest, AListWhoseFirstRowsAreFinishedOpensAtTheFirstOpenRow) {
    struct Case {
        const char* name;
        std::vector<uint32_t> got;
        bool moved;
    };
    // The first case opens at the top: the others are measured against it.
    const Case cases[] = {
        {"nothing claimed", {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"one row claimed: the list starts at the top", {1, 0, 0, 0, 0, 0, 0, 0}, false},
        {"four rows claimed: four rows' height passes the list's", {1, 1, 1, 1, 0, 0, 0, 0}, true},
    };
    // Set by the first case and kept across the loop, so the case that opens at the top must stay
    // first in the table.
    std::optional<float> top;
    for (const Case& c : cases) {
        ActivityWorld w;
        P::ClientActivity a = Act(40, 1);
        Rows(a, {1, 2, 3, 4, 5, 6, 7, 8}, c.got);
        for (int i = 0; i < 8; ++i) *a.add_rewards()->add_source() = Source(1, 104, 10);
        w.List({a});
        auto* page = OpenPage<ActivityChooseView>(w, ActivityChooseView::m_strPrefabPath, 40);
        ASSERT_NE(page, nullptr);
        Engine::SceneObject* list = page->gameObject()->Find("m_scrollView");
        ASSERT_NE(list, nullptr);
        // The list scrolls by moving its own object, and a larger y means it has moved further
        // down its rows.
        const float y = list->localPosition().y;
        if (!top)
            top = y;
        if (c.moved) {
            // The margin of 100 makes this a real scroll and not a small layout shift; the exact
            // offset is left open.
            EXPECT_GT(y, *top + 100) << c.name;
        } else {
            EXPECT_NEAR(y, *top, 0.01) << c.name;
        }
    }
}

TEST(ActivityChoosePageTest, TheBuyConfirmSendsTheChoiceOnlyOnceConfirmed) {
    ActivityWorld w;
    P::ClientActivity a = Act(40, 31);
    Rows(a, {1}, {0});
    *a.add_rewards()->add_source() = Source(1, 104, 10);
    w.List({a});
    auto* page = OpenPage<ActivityChooseView>(w, ActivityChooseView::m_strPrefabPath, 40);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 1u);
    auto* row = page->Rows()[0]->GetComponent<Zel::Activity::View::ActivityChooseItem>();
    ASSERT_NE(row, nullptr);
    // The first argument is a choice counted from 0 and the second is the amount. Choice 1 is
    // therefore sent as the text "2", and the amount 2 as the number.
    row->ShowConfirmAlert(1, 2);
    w.Step();
    auto* dialog = w.ui->Root()->GetComponentInChildren<Zel::UI::SelectView>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "");
    EXPECT_EQ(dialog->content, Language::GetLanguageById(135000025));
    // Showing the dialog must not send the claim; the request may appear only after Confirm.
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty());
    dialog->Confirm();
    w.Step();
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id(), 40u);
    EXPECT_EQ(sent[0]->valuestr(), "2");  // the second choice
    EXPECT_EQ(sent[0]->number(), 2u);
}

// A claim row keeps its activity id, index, kind, bought flag and rewards; the choose-one dialog offers the
// rewards it keeps and a claim names its own id and index.
TEST(ActivityChoosePageTest, AClaimRowKeepsItsIdIndexKindAndRewards) {
    ActivityWorld w;
    P::ClientActivity a = Act(40, 31);
    Rows(a, {1, 1}, {0, 0});
    *a.add_rewards()->add_source() = Source(1, 104, 10);
    // Only the second row gets two rewards, so it is the one with a real choice to offer.
    P::SourceList* second = a.add_rewards();
    *second->add_source() = Source(1, 104, 20);
    *second->add_source() = Source(1, 103, 30);
    w.List({a});
    auto* page = OpenPage<ActivityChooseView>(w, ActivityChooseView::m_strPrefabPath, 40);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 2u);
    Zel::Activity::View::ActivityChooseItem* row = nullptr;
    // The row is found by its stored index and not by its place in the list, so the test does not
    // depend on how the page orders its rows.
    for (Engine::SceneObject* o : page->Rows())
        if (auto* r = o->GetComponent<Zel::Activity::View::ActivityChooseItem>(); r && r->m_index == 1)
            row = r;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_id, 40u);
    EXPECT_EQ(row->type, 31u);
    EXPECT_FALSE(row->hasRecharged);
    ASSERT_EQ(row->m_listSources.size(), 2u);
    EXPECT_EQ(row->m_listSources[1].sourcenum(), 30u);
    row->ClickButton();
    w.Step();
    auto* dialog = w.ui->Root()->GetComponentInChildren<Zel::GetAward::View::GetSelectAwardView>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->GameResList().size(), 2u);
    // The 20 comes from the second row's first reward. A dialog filled from row 0 would show 10.
    EXPECT_EQ(dialog->GameResList()[0].count, 20u);
    row->SendAwardInfo(0, 1);
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id(), 40u);
    // The value names the row, counted from 0, while the text names the chosen reward, counted
    // from 1. Both read 1 here, for row 1 and choice 0.
    EXPECT_EQ(sent[0]->value(), 1u);
    EXPECT_EQ(sent[0]->valuestr(), "1");
}

TEST(ActivitySaleRowTest, ARefusedClaimKeepsTheRow) {
    ActivityWorld w;
    P::ClientActivity a = Act(41, 27);
    Rows(a, {3}, {0});
    a.add_everyvalues(3);
    // 3 done of 3 needed makes the row claimable, so the click below does send a claim for the
    // server to refuse.
    a.add_everydonevalues(3);
    *a.add_rewards()->add_source() = Source(1, 104, 10);
    w.List({a});
    auto* page = OpenPage<ActivityChooseView>(w, ActivityChooseView::m_strPrefabPath, 41);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 1u);
    auto* row = page->Rows()[0]->GetComponent<ActivityTargetTimesTemplate>();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->canGot);
    row->ClickButton();
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id(), 41u);
    P::LOBBY2CLIENT_GetActivityReward_Ret refused;
    refused.set_ret(137000028);
    w.Deliver(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET, refused);
    w.Step();
    ASSERT_EQ(page->Rows().size(), 1u);
    // The row is fetched again, because the page may have rebuilt its rows since the click. It
    // must still be claimable, so that the player can try once more.
    EXPECT_TRUE(page->Rows()[0]->GetComponent<ActivityTargetTimesTemplate>()->canGot);
    EXPECT_EQ(ClientData(*w.proxy->GetClientActivityById(41), 0).rewardGot, 0u);
}

TEST(ActivityTargetRowTest, APastEndTimeClaimsNothing) {
    ActivityWorld w;
    P::ClientActivity a = Act(42, 27);
    // The end time lies 10 before the world's noon. The target itself is met, 3 of 3, and nothing
    // is claimed yet, so the end time alone must stop the click.
    a.set_endtime(Noon - 10);
    Rows(a, {3}, {0});
    a.add_everyvalues(3);
    a.add_everydonevalues(3);
    w.List({a});
    auto* page = OpenPage<ActivityChooseView>(w, ActivityChooseView::m_strPrefabPath, 42);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 1u);
    page->Rows()[0]->GetComponent<ActivityTargetTimesTemplate>()->ClickButton();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty());
}

// The fund: open-server rows by level, bought once; claims follow as the level and the server's data advance.
P::ClientActivity Fund(uint32_t bought, std::vector<uint32_t> got) {
    P::ClientActivity a = Act(9, 9);
    // Zero means that the fund is not bought; the tests pass 1 for a bought one.
    a.set_value(bought);
    Rows(a, {30, 40, 50}, got);
    for (uint32_t k = 0; k < 3; ++k) *a.add_rewards()->add_source() = Source(1, 104, 100 * (k + 1));
    for (uint32_t n : {10u, 20u}) a.add_gettimes(n);
    // The first entry, 12, is the number the page later shows digit by digit.
    for (uint32_t n : {12u, 0u, 0u}) a.add_everydonevalues(n);
    return a;
}

TEST(ActivityFundPageTest, BuyThenClaimsAsTheFundAdvances) {
    ActivityWorld w;
    // This sets the fund's price to 1000 diamonds, so the balances 999 and 1000 below fall on
    // either side of it.
    Zel::Game::GameData::SetGameData(Zel::Game::GameData::Parse("RebateDiamonds,1000\n"));
    w.List({Fund(0, {0, 0, 0})});
    auto* page = OpenPage<ActivityFundView>(w, "ui/activity/fund_view", 9);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->btnBuy->activeSelf());
    EXPECT_FALSE(page->lbBought->activeSelf());
    // Not enough diamonds: nothing is sent.
    w.Res(EBaseResType::Diamond, 999);
    page->ClickBuy();
    w.Step();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_BuyRebate_Req>().empty());
    // Too few diamonds stop the purchase before the confirm dialog, not after it.
    EXPECT_EQ(w.ui->Root()->GetComponentInChildren<Zel::UI::SelectView>(), nullptr);
    w.Res(EBaseResType::Diamond, 1000);
    page->ClickBuy();
    w.Step();
    auto* dialog = w.ui->Root()->GetComponentInChildren<Zel::UI::SelectView>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_BuyRebate_Req>().empty());  // only once confirmed
    dialog->Confirm();
    w.Step(0.5, 4);
    // Exactly one request after several steps shows that a single confirm does not send the
    // purchase twice.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_BuyRebate_Req>().size(), 1u);
    auto rows = page->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0]->canGot);  // not bought: nothing to claim
    // Bought: the level-30 row is claimable; claimed rows go last.
    w.Update({Fund(1, {0, 0, 0})});
    // The new data is handed to the page by hand, and the rows are read again because a refresh
    // can reorder them.
    page->SetData(w.proxy->GetClientActivityById(9), false);
    rows = page->Rows();
    // No level has been set so far, so this pair of checks needs the world's starting level to be
    // at least 30 and below 40.
    EXPECT_TRUE(rows[0]->canGot);
    EXPECT_FALSE(rows[1]->canGot);
    EXPECT_FALSE(page->btnBuy->activeSelf());
    rows[0]->ClickButton();
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    // The claim names the row by its index in the activity's lists. Later the level-40 row stands
    // first on screen, so place and index are not the same thing.
    EXPECT_EQ(sent[0]->value(), 0u);
    // Level 40 opens the second row, and the update marks the first as claimed. The expected order
    // is then 40, 50, 30.
    w.Res(EBaseResType::Level, 40);
    w.Update({Fund(1, {1, 0, 0})});
    page->SetData(w.proxy->GetClientActivityById(9), false);
    rows = page->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0]->canGot);   // the level-40 row now
    EXPECT_FALSE(rows[2]->canGot);  // the claimed row, last
    // The digits run from the units upwards: 12 gives "2", then "1", then a padding "0".
    EXPECT_EQ(page->digits[0]->text(), "2");
    EXPECT_EQ(page->digits[1]->text(), "1");
    EXPECT_EQ(page->digits[2]->text(), "0");
}

// A refresh of the shown tab keeps the list where the player left it; another tab starts at the top.
TEST(ActivityFundPageTest, ARefreshKeepsTheListWhereThePlayerLeftItAndATabChangeStartsAtTheTop) {
    ActivityWorld w;
    w.List({Fund(1, {0, 0, 0})});
    auto* page = OpenPage<ActivityFundView>(w, "ui/activity/fund_view", 9);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->m_scrollView);
    Engine::SceneObject* list = page->m_scrollView->gameObject();
    auto* panel = list->GetComponent<Engine::UIPanel>();
    ASSERT_NE(panel, nullptr);
    const Engine::Vector3 top = list->localPosition();
    page->m_scrollView->MoveRelative({0, 150, 0});
    const Engine::Vector3 left = list->localPosition();
    // The panel's clip offset is saved along with the list position. Both have to survive the
    // refresh, because restoring only one would show different rows through the window.
    const Engine::Vector2 clip = panel->clipOffset();
    // If the move had no effect, the equality checks after the refresh would pass without proving
    // anything.
    ASSERT_NE(left.y, top.y);
    page->SetData(w.proxy->GetClientActivityById(9), true);
    EXPECT_EQ(list->localPosition().y, left.y);
    EXPECT_EQ(panel->clipOffset().y, clip.y);
    ASSERT_EQ(page->tabs.size(), 2u);
    // Going to the other tab and back makes two real tab changes, so the list must be at its top
    // again although the first tab was left scrolled.
    page->tabs[1]->Set(true);
    page->tabs[0]->Set(true);
    EXPECT_EQ(list->localPosition().y, top.y);
}

// Two exchanges of gold for potions: five of the first, three taken of a limit of two of the second.
P::ClientActivity Exchanges(std::vector<uint32_t> mail) {
    P::ClientActivity a = Act(50, 12);
    for (uint32_t limit : {5u, 2u}) a.add_gettimes(limit);
    // Against the limits 5 and 2 this leaves 5 - 4 = 1 for the first row, while the second is
    // overdrawn by one.
    for (uint32_t taken : {4u, 3u}) a.add_rewardgot(taken);
    for (int k = 0; k < 2; ++k) {
        *a.add_values2()->add_source() = Source(1, 103, 100);
        *a.add_rewards()->add_source() = Source(2, 5001, 1);
    }
    // These ids name the items whose held counts the page lists; 99999 has no table row and must
    // be left out.
    for (uint32_t id : {5001u, 99999u}) a.add_everyvalues(id);
    // The mail id picks the sprite set of the page's frame. With none given the page uses the
    // prefix 100000.
    for (uint32_t m : mail) a.add_mailid(m);
    return a;
}

TEST(ActivityExchangePageTest, RowsWithTheirCountsLeftAndTheItemsHeld) {
    ActivityWorld w;
    w.Res(EBaseResType::Gold, 1000);
    Zel::Item::Model::ItemProxy::Instance()->InitAllItems({Zel::Item::Model::ItemInfo(5001, 7)});
    w.List({Exchanges({})});
    auto* page = OpenPage<ActivitySaleExchangeView>(w, ActivitySaleExchangeView::m_strPrefabPath, 50);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->frame[0]->spriteName(), "100000_tl");
    EXPECT_EQ(page->frame[5]->spriteName(), "100000_tc");
    const auto rows = page->Rows();
    ASSERT_EQ(rows.size(), 2u);
    // Five allowed less four taken leaves one, and the label puts what is left before the limit.
    EXPECT_EQ(rows[0]->m_labelBuyCount->text(), "1/5");
    EXPECT_TRUE(rows[0]->m_btnExchange->activeSelf());
    EXPECT_EQ(rows[1]->m_labelBuyCount->text(), "0/2");  // more taken than the limit: none left, no wrap
    EXPECT_FALSE(rows[1]->m_btnExchange->activeSelf());
    EXPECT_TRUE(rows[1]->m_labelAlreadyExchange->gameObject()->activeSelf());
    // Only the item with a table row is listed, with the count held.
    const auto item = Zel::Item::Model::ItemData::GetItemData(5001);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(page->lbHave->text(),
              Language::GetLanguageById(137001109, Language::GetLanguageById(item->nameUiWordsId), 7u));
    w.Update({Exchanges({7})});
    page->SetData(w.proxy->GetClientActivityById(50), false);
    // Mail id 7 changes the prefix of the frame's sprite names on a page that is already open, so
    // a refresh has to set the frame again.
    EXPECT_EQ(page->frame[0]->spriteName(), "7_tl");
    EXPECT_EQ(page->Rows().size(), 2u);
}

// What a tap on an exchange row does by the exchanges left: a word says why none, one is taken at once,
// more open the chooser on that row. Each row costs 100 gold or one item 5002 (not owned).
TEST(ActivityExchangePageTest, ATapRefusesTakesOneOrOpensTheChooser) {
    struct Case {
        const char* name;
        uint32_t limit, taken;
        bool costsItem;
        uint32_t word;       // 0: no refusal
        uint32_t sentCount;  // 0: nothing sent
        bool chooser;
    };
    // With 700 gold and a cost of 100, seven exchanges could be paid for, so in the gold cases the
    // limit decides: 5 - 4 = 1 is taken at once and 5 - 2 = 3 opens the chooser. Without a limit
    // nothing counts as left, so the tap gives the same word as a used-up limit.
    const Case cases[] = {
        {"limit used up", 5, 5, false, ActivityExchangeTemplate::WordLimitUsed, 0, false},
        {"costs not owned", 5, 0, true, ActivityExchangeTemplate::WordCostsMissing, 0, false},
        {"no limit, nothing exchanged", 0, 0, false, ActivityExchangeTemplate::WordLimitUsed, 0, false},
        {"one left", 5, 4, false, 0, 1, false},
        {"three left", 5, 2, false, 0, 0, true},
    };
    for (const Case& c : cases) {
        ActivityWorld w;
        w.Res(EBaseResType::Gold, 700);
        P::ClientActivity a = Act(50, 12);
        a.add_gettimes(c.limit);
        a.add_rewardgot(c.taken);
        *a.add_values2()->add_source() = c.costsItem ? Source(2, 5002, 1) : Source(1, 103, 100);
        P::SourceList* received = a.add_rewards();
        *received->add_source() = Source(2, 5001, 1);
        *received->add_source() = Source(1, 104, 5);
        w.List({a});
        auto* page = OpenPage<ActivitySaleExchangeView>(w, ActivitySaleExchangeView::m_strPrefabPath, 50);
        ASSERT_NE(page, nullptr) << c.name;
        ASSERT_EQ(page->Rows().size(), 1u) << c.name;
        ActivityExchangeTemplate* row = page->Rows()[0];
        // Without a limit the row shows no count and keeps its button.
        EXPECT_EQ(row->m_labelBuyCount->gameObject()->activeSelf(), c.limit != 0) << c.name;
        // The arrow follows the two items received and the costs follow the arrow.
        const float x0 = row->m_gridReward->gameObject()->localPosition().x;
        EXPECT_FLOAT_EQ(row->spriteArrows->localPosition().x, x0 + 180) << c.name;
        // Both offsets are measured from the reward grid, so moving the whole row does not break
        // the test, while a change in the spacing does.
        EXPECT_FLOAT_EQ(row->m_grid->gameObject()->localPosition().x, x0 + 180 + 40) << c.name;
        row->ClickBuy();
        w.Step();
        // The whole list of texts is compared, so a case without a refusal also proves that no
        // word was shown.
        EXPECT_EQ(w.FlyTexts(), c.word ? std::vector<std::string>{Language::GetLanguageById(c.word)}
                                       : std::vector<std::string>{})
            << c.name;
        const auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
        // Opening the chooser sends nothing by itself, so the case with three left expects no
        // request.
        ASSERT_EQ(sent.size(), c.sentCount ? 1u : 0u) << c.name;
        if (c.sentCount) {
            EXPECT_EQ(sent[0]->number(), c.sentCount) << c.name;
        }
        // The lookup gives null when the chooser is not open, which is how the cases that must not
        // open it are checked.
        auto* chooser = w.ui->Get<Zel::Activity::View::ActivityExchangeChooseNumView>(
            Zel::Activity::View::ActivityExchangeChooseNumView::PrefabPath);
        ASSERT_EQ(chooser != nullptr, c.chooser) << c.name;
        if (chooser) {
            EXPECT_EQ(chooser->canExchangeCount->text(), Language::GetLanguageById(139400100, 3u)) << c.name;
        }
    }
}

TEST(ActivityExchangePageTest, ARefusedExchangeKeepsTheRow) {
    ActivityWorld w;
    w.Res(EBaseResType::Gold, 1000);
    w.List({Exchanges({})});
    auto* page = OpenPage<ActivitySaleExchangeView>(w, ActivitySaleExchangeView::m_strPrefabPath, 50);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 2u);
    page->Rows()[0]->ClickBuy();  // one left: taken at once
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id(), 50u);
    EXPECT_EQ(sent[0]->value(), 0u);
    P::LOBBY2CLIENT_GetActivityReward_Ret refused;
    refused.set_ret(137000028);
    w.Deliver(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET, refused);
    w.Step();
    ASSERT_EQ(page->Rows().size(), 2u);
    // A refused exchange must not be counted as taken: the label would otherwise read "0/5" and
    // the button would be gone.
    EXPECT_EQ(page->Rows()[0]->m_labelBuyCount->text(), "1/5");
    EXPECT_TRUE(page->Rows()[0]->m_btnExchange->activeSelf());
}

TEST(ActivitySingleExchangePageTest, StocksLeftNeverWrapAndTheExchangeIsSent) {
    ActivityWorld w;
    P::ClientActivity a = Act(51, 21);
    auto* global = a.add_globalitemlimit();
    global->set_id(1);
    global->set_limit(10);
    // 12 taken of a shared stock of 10 must show 0, not a wrapped unsigned number. The player's
    // own stock is counted apart: 5 - 2 = 3 of 5.
    global->set_got(12);
    auto* mine = a.add_playeritemlimit();
    mine->set_id(1);
    mine->set_limit(5);
    mine->set_got(2);
    auto* inputs = a.add_values2();
    *inputs->add_source() = Source(2, 5001, 2);
    *inputs->add_source() = Source(1, 103, 300);
    *a.add_rewards()->add_source() = Source(2, 5001, 1);
    w.List({a});
    auto* page = OpenPage<ActivitySingleExchangeView>(w, ActivitySingleExchangeView::m_strPrefabPath, 51);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lbStock->text(), Language::GetLanguageById(137000105, 0u));
    EXPECT_EQ(page->lbPlayer->text(), Language::GetLanguageById(137000106, 3u, 5u));
    const auto rows = page->Inputs();
    ASSERT_EQ(rows.size(), 2u);
    // Each input carries the sign that follows it: "+" before another input and "=" after the last
    // one, ahead of the result.
    EXPECT_EQ(rows[0]->Find("lbSign")->GetComponent<Engine::UILabel>()->text(), "+");
    EXPECT_EQ(rows[1]->Find("lbSign")->GetComponent<Engine::UILabel>()->text(), "=");
    EXPECT_NE(page->resultRoot->GetComponentInChildren<Zel::UI::GameResBigView>(), nullptr);
    page->ClickExchange();
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id(), 51u);
    EXPECT_EQ(sent[0]->value(), 0u);
    // One click asks for a single exchange of entry 0.
    EXPECT_EQ(sent[0]->number(), 1u);
}

// A VIP fund is bought with the first cost of its first step, from the VIP level its first entry names.
TEST(ActivityVipFundTest, TheBuyChecksTheCostThenTheVipLevel) {
    struct Case {
        const char* name;
        uint32_t diamonds, vip;
        bool sent, tips;
    };
    // Each failing case misses just one condition, so its result points to one check. Too few
    // diamonds send nothing and leave the recharge tips closed, while a low VIP level opens them.
    // The last case sits exactly on both bounds, 500 diamonds and level 3, so both comparisons
    // must accept equality.
    const Case cases[] = {
        {"too few diamonds", 499, 5, false, false},
        {"VIP level too low", 500, 2, false, true},
        {"both met", 500, 3, true, false},
    };
    for (const Case& c : cases) {
        ActivityWorld w;
        P::ClientActivity a = Act(60, 59);
        Rows(a, {10, 20}, {0, 0});
        // This entry is the VIP level the purchase requires; the source added next is its cost of
        // 500 diamonds.
        a.add_everyvalues(3);
        *a.add_values2()->add_source() = Source(1, 104, 500);
        w.List({a});
        w.Res(EBaseResType::Diamond, c.diamonds);
        w.Res(EBaseResType::VipLevel, c.vip);
        auto* page = OpenPage<ActivityChooseView>(w, ActivityChooseView::m_strPrefabPath, 60);
        ASSERT_NE(page, nullptr) << c.name;
        // The page must have taken a cost from the activity before the click, since both the label
        // and the purchase check depend on it.
        ASSERT_TRUE(page->resData.has_value()) << c.name;
        EXPECT_EQ(page->costLabel->text(), "500") << c.name;
        page->ClickCharge();
        w.Step();
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_BuyVipFund_Req>().size(), c.sent ? 1u : 0u) << c.name;
        EXPECT_EQ(w.ui->IsOpen("ui/alert/recharge_tips_view"), c.tips) << c.name;
    }
}

// A VIP fund's price is its cost's own large icon: the atlas that holds it with the sprite, not the
// currency atlas the money funds' price uses.
TEST(ActivityVipFundTest, ThePriceShowsTheCostsLargeIconFromItsAtlas) {
    ActivityWorld w;
    // The atlas is put into the in-memory files before the page opens, so it is there to load when
    // the page sets the price icon. It holds one sprite, the large icon of resource 104.
    w.memory->Put(std::string("uiatlas/") + Zel::UI::GameResUtil::BASE_RES_ATLAS,
                  "<atlas><sprite name=\"res_104_big\" width=\"60\" height=\"60\"/></atlas>", ".xml");
    P::ClientActivity a = Act(60, 59);
    Rows(a, {10, 20}, {0, 0});
    a.add_everyvalues(3);
    *a.add_values2()->add_source() = Source(1, 104, 500);
    w.List({a});
    auto* page = OpenPage<ActivityChooseView>(w, ActivityChooseView::m_strPrefabPath, 60);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->costSprite, nullptr);
    // The same cost as in the activity, resource 104 with count 500, is passed to the icon helpers
    // with their large flag set, so the expected names follow the helpers and are not written out
    // here.
    const Zel::Game::GameResData cost(Zel::Game::EGameResType::RES, 104, 500);
    EXPECT_TRUE(page->costSprite->gameObject()->activeSelf());
    EXPECT_EQ(page->costSprite->spriteName(), Zel::UI::GameResUtil::GetGameResIcon(cost, true));
    // An atlas that failed to load would leave null here, so this is asserted before its name is
    // read.
    ASSERT_NE(page->costSprite->atlas(), nullptr);
    EXPECT_EQ(page->costSprite->atlas()->name(), Zel::UI::GameResUtil::GetGameResAtlas(cost, true));
}

}  // namespace
}  // namespace ActivityTest
