/*
 * Drives the activity window in a simulated game and checks what a player would see, tap, pay or
 * claim. A test fills an ActivityWorld with server messages, opens the window or a single page,
 * steps frames so that it starts, then reads the view, the requests sent to the server or the
 * calls made to the platform bridge. Level, goods, activities and window kind are set before
 * opening, because the first tab is chosen from them. Preferences, the bridge's call list,
 * resource providers and some static members are reached outside the world object, so tests that
 * touch them clear or restore them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "economy/activity/ActivityBaseView.h"
#include "economy/activity/ActivityCardTemplate.h"
#include "economy/activity/ActivityChooseView.h"
#include "economy/activity/ActivityMonthlyCardView.h"
#include "economy/activity/ActivitySaleTemplate.h"
#include "economy/activity/ActivityTabs.h"
#include "economy/activity/ActivityToggleTemplate.h"
#include "economy/activity/ActivityView.h"
#include "economy/activity/BindKestrowView.h"
#include "economy/recharge/RechargeShopType.h"
#include "engine/Resources.h"
#include "engine/device/BridgeHost.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "items/rewards/GetAwardView.h"
#include "items/tips/AccessWayView.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "tests/economy/activity/ActivityWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestProviders.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/KeyboardMover.h"

namespace ActivityTest {
namespace {

using Zel::Activity::Model::ActivityTabList;
using Zel::Activity::View::ActivityCardTemplate;
using Zel::Activity::View::ActivityMonthlyCardView;
using Zel::Activity::View::ActivityView;
using Zel::Game::EActivityViewType;

// The window starts the frame after it opens; its first tab is chosen then.
ActivityView* OpenWindow(ActivityWorld& w) {
    // The returned pointer is borrowed from the UI manager. A test that closes the window has to
    // fetch or open it again before using it. Null comes back when opening fails, and the steps
    // still run, so callers check the result first.
    auto* view = w.ui->Open<ActivityView>(ActivityView::PrefabPath);
    w.Step();
    w.Step();
    return view;
}

// Deletes the mark that today's first open has happened, so the next welfare window starts on the
// sign-in page. The key is "0" followed by TodayFirstLoginKey. Tests that depend on the mark clear
// it before opening, because an ASSERT that fails in an earlier test returns before that test's
// own cleanup.
void ForgetFirstLogin() {
    Engine::PlayerPrefs::DeleteKey(std::string("0") + ActivityView::TodayFirstLoginKey);
}

// (type or pseudo type, activity id; -1 for a pseudo tab) of each tab in order.
std::vector<std::pair<int32_t, int32_t>> TabsOf(const ActivityView& view) {
    // Empty entries are skipped, so the result can be shorter than view.Tabs(). A comparison with
    // it says nothing about gaps in the view's list.
    std::vector<std::pair<int32_t, int32_t>> tabs;
    for (const auto& t : view.Tabs())
        if (t)
            tabs.emplace_back(t->activityType, t->clientAcivityID);
    return tabs;
}

// Takes the activity by value and returns the changed copy, so it can wrap Act(...) inside an
// initializer list.
P::ClientActivity With(P::ClientActivity a, uint32_t value) {
    a.set_value(value);
    return a;
}

// Builds the window from one fixed list under different settings and compares the tabs, the
// proxy's count and a freshly built tab list. All of them have to agree, for example 6 tabs for
// activities, 5 without the VIP display and 4 for welfare with its two pseudo tabs.
TEST(ActivityWindowTest, TabsForASetOfActivitiesAndTheCountThatAgrees) {
    using Tabs = std::vector<std::pair<int32_t, int32_t>>;
    // One setting of the window and the tabs it must give, in display order. The name is printed
    // with each failure, since all cases run through the same checks.
    struct Case {
        const char* name;
        EActivityViewType kind;
        bool showVip;
        Tabs tabs;
    };
    // Welfare activities carry tab index 2; the others 1.
    const std::vector<P::ClientActivity> acts = {
        Act(1, 1),         Act(2, 2),   Act(3, 8),         Act(4, 19, 0),
        Act(5, 14),        Act(6, 30),  Act(7, 15),        Act(8, 51),
        Act(9, 9),         Act(10, 12), Act(11, 69),       With(Act(12, 36), 1),
        Act(13, 36),       Act(14, 57), Act(15, 24, 0, 2), Act(16, 2, 0, 2),
        Act(17, 50, 0, 2),
    };
    // Several entries are listed to prove that they give no tab. Sign activities 3 and 4 add none
    // beside the sign tab of activity 2. Of the two activities of type 36, the one with value 1 is
    // left out and the one with value 0, id 13, is shown. Type 50 is left out of the welfare
    // window although its tab index is 2.
    const Case cases[] = {
        {"activities",
         EActivityViewType::Activity,
         true,
         {{1, 1}, {2, 2}, {15, 7}, {9, 9}, {12, 10}, {36, 13}}},
        {"no VIP display: no fund tab",
         EActivityViewType::Activity,
         false,
         {{1, 1}, {2, 2}, {15, 7}, {12, 10}, {36, 13}}},
        {"welfare: the open pseudo tabs first",
         EActivityViewType::Welfare,
         true,
         {{1001, -1}, {1002, -1}, {24, 15}, {2, 16}}},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps the VIP setting, the list and the window kind of one
        // case out of the next.
        ActivityWorld w;
        w.game->ShowVip(c.showVip);
        w.List(acts);
        w.proxy->ActivityViewType(c.kind);
        ActivityView* view = OpenWindow(w);
        ASSERT_NE(view, nullptr) << c.name;
        EXPECT_EQ(TabsOf(*view), c.tabs) << c.name;
        // The proxy's count includes the pseudo tabs: the welfare case expects 4, of which only
        // two come from listed activities.
        EXPECT_EQ(w.proxy->GetRealValidClientActivityCount(), static_cast<int32_t>(c.tabs.size())) << c.name;
        // Compares the raw list sizes, empty entries included, whereas the count above is held
        // against the tabs that exist.
        EXPECT_EQ(ActivityTabList::Build(*w.proxy).Count(), view->Tabs().size()) << c.name;
        EXPECT_TRUE(view->isfoundsign) << c.name;  // each set holds a sign activity
    }
}

// Covers both ways of choosing the first page within one server day. The first open ignores the
// activities and shows sign-in; a later open with a requested type goes to that activity's tab.
TEST(ActivityWindowTest, TheFirstOpenOfTheDayShowsSignInThenTheChosenActivity) {
    {
        ActivityWorld w;
        // Without this, a mark left by an earlier test would make the window skip the sign-in
        // page.
        ForgetFirstLogin();
        w.List({Act(1, 1), Act(2, 24, 0, 2)});
        w.proxy->ActivityViewType(EActivityViewType::Welfare);
        ActivityView* view = OpenWindow(w);
        ASSERT_NE(view, nullptr);
        // currShowType holds the id of the shown activity, not its type, and -1 while a pseudo tab
        // is shown. Further down, asking for type 24 gives 2, the id of that activity.
        EXPECT_EQ(view->currShowType, -1);
        ASSERT_NE(view->viewRoot.get(), nullptr);
        ASSERT_EQ(view->viewRoot->children().size(), 1u);  // the daily sign-in page
        EXPECT_EQ(view->viewRoot->children()[0]->name(), "signin_view");
        w.ui->Close(ActivityView::PrefabPath, true);
        // Lets the closing finish before the next open, so that the lookup below finds the new
        // window and not the one just closed.
        w.Step();
        // The same server day: the chosen activity's tab, and its page is filled.
        w.controller->OpenActivityView({std::any(24)});
        w.Step();
        w.Step();
        // OpenActivityView is called through the controller and its result is not used here, so
        // the window is looked up by its path once it has started.
        view = w.ui->Get<ActivityView>(ActivityView::PrefabPath);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->currShowType, 2);
        ASSERT_NE(view->activityBaseView.get(), nullptr);
        EXPECT_EQ(view->activityBaseView.get()->Data()->id(), 2u);
        // Another tab: the page is replaced.
        view->Tabs()[0]->toggle->Set(true, true);
        // The first welfare tab is the sign-in pseudo tab, hence -1 again. The single child of
        // viewRoot shows that the activity's page was removed; a page added beside it would make
        // 2.
        EXPECT_EQ(view->currShowType, -1);
        EXPECT_EQ(view->viewRoot->children().size(), 1u);
        ForgetFirstLogin();
    }
}

// As a player taps them: the sign-in and online-prize pages of the welfare window lie above its mask.
TEST(ActivityWindowTest, TheSignInAndOnlinePrizePagesTakeATapInsideTheWindow) {
    // Taps go through the window's object paths instead of calling handlers directly, so a page
    // covered by the mask would fail here even if its handler worked. Each tap is then confirmed
    // by the request it sends or the window it opens.
    ActivityWorld w;
    ForgetFirstLogin();
    w.game->SetOnlineTime(900);  // the first two online prizes are due
    w.List({Act(1, 1), Act(2, 24, 0, 2)});
    w.proxy->ActivityViewType(EActivityViewType::Welfare);
    ActivityView* view = OpenWindow(w);
    ASSERT_NE(view, nullptr);
    const std::string page = std::string(ActivityView::PrefabPath);
    // Checks that the button exists first, so a wrong path is told apart from a tap that something
    // else receives.
    ASSERT_NE(w.In(page, "viewRoot/signin_view/core/btnSign"), nullptr);
    EXPECT_TRUE(w.Tap(page, "viewRoot/signin_view/core/btnSign"));
    auto signs = w.Sent<P::CLIENT2LOBBY_SignIn_Req>();
    ASSERT_EQ(signs.size(), 1u);
    EXPECT_EQ(signs[0]->signtype(), 1u);
    // The reply lifts the operation mask; the reward pop-up it opens is closed as a player would.
    P::LOBBY2CLIENT_SignIn_Ret ok;
    // A result of 0 stands for success, and the sign type repeats the 1 of the request. Without
    // this reply the operation mask would stay up and the taps that follow could not reach the
    // page.
    ok.set_ret(0);
    ok.set_signtype(1);
    w.Deliver(P::LOBBY2CLIENT_SIGNIN_RET, ok);
    w.Step();
    EXPECT_TRUE(w.ui->IsOpen(Zel::GetAward::View::GetAwardView::PrefabPath));
    // The pop-up has to be gone, and a frame passed, before the tab behind it is tapped.
    w.ui->Close(Zel::GetAward::View::GetAwardView::PrefabPath, true);
    w.Step();

    // Tab objects are named "tab" plus their type, so tab1002 is the second pseudo tab, the online
    // prizes.
    EXPECT_TRUE(w.Tap(page, "m_scrollView/m_grid/tab1002"));
    w.Step();  // the page fills its cells when it starts
    ASSERT_NE(w.In(page, "viewRoot/online_prize_view/core/getAllBtn"), nullptr);
    EXPECT_TRUE(w.Tap(page, "viewRoot/online_prize_view/core/getAllBtn"));
    auto prizes = w.Sent<P::CLIENT2LOBBYGetPrizeReq>();
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizes[0]->choose(), P::ePrizeGet_OnlineGift);
    EXPECT_EQ(prizes[0]->para(), 0u);  // every prize due
    // A prize of a cell takes its tap too: where to get it.
    const std::string prize = "viewRoot/online_prize_view/core/scrollView/grid/template(Clone)/slots/slot0";
    // The path leads through the first cloned cell to its first slot. It exists only after the
    // page has filled its cells, which is why a frame was stepped after the tab was chosen.
    ASSERT_NE(w.In(page, prize), nullptr);
    EXPECT_TRUE(w.Tap(page, prize));
    w.Step();
    EXPECT_TRUE(w.ui->IsOpen(Zel::AccessWay::View::AccessWayView::PrefabPath));
    ForgetFirstLogin();
}

// Asks for type 14, which is listed but gets no tab, as the tab test above shows with its own
// activity of that type. The window must not stay empty: it shows the first tab and logs that the
// requested one is not there.
TEST(ActivityWindowTest, AChosenActivityWithoutATabFallsBackToTheFirstTab) {
    ActivityWorld w;
    w.List({Act(1, 1), Act(2, 24), Act(3, 14)});
    Engine::PlayerPrefs::SetString(std::string("0") + ActivityView::TodayFirstLoginKey, "");
    w.game->SetBaseRes(EBaseResType::Level, 1);  // sign-in closed: the first-login rule does not apply
    // Capturing has to begin before the open, because the message is written while the window
    // picks its tab.
    ZelTest::LogCapture log;
    w.controller->OpenActivityView({std::any(14)});
    w.Step();
    w.Step();
    auto* view = w.ui->Get<ActivityView>(ActivityView::PrefabPath);
    ASSERT_NE(view, nullptr);
    // This is the id of activity 1, the first tab. None of the three listed activities is a sign
    // activity, so isfoundsign stays false.
    EXPECT_EQ(view->currShowType, 1);
    EXPECT_FALSE(view->isfoundsign);
    EXPECT_TRUE(log.Contains("has no tab here"));
}

// Compares the window's position at rest, with the input focused, and after the focus is gone. The
// exact lift is left open; only the direction and the full return are checked.
TEST(ActivityWindowTest, TheWindowRisesAboveTheKeyboardWhileTheGiftCodeIsTypedAndComesBack) {
    ActivityWorld w;
    w.List({Act(5, 5)});
    w.game->SetBaseRes(EBaseResType::Level, 1);  // sign-in closed: the gift-code tab is the first
    ActivityView* view = OpenWindow(w);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->currShowType, 5);
    Engine::SceneObject* input = view->gameObject()->FindDeep("input");
    ASSERT_NE(input, nullptr);
    // Copied by value before anything moves, as the last check compares the final position with
    // it.
    const Engine::Vector3 rest = view->gameObject()->localPosition();
    // A keyboard as high as the screen covers every input.
    Zel::UI::KeyboardMover::keyboardHeight = 100000;
    // The mover reacts in a later frame, so a step follows the focus here and its removal below.
    input->GetComponent<Engine::UIInput>()->isSelected(true);
    w.Step();
    const float lifted = view->gameObject()->localPosition().y;
    input->GetComponent<Engine::UIInput>()->RemoveFocus();
    w.Step();
    // keyboardHeight is static and would keep its huge value for windows opened by later tests, so
    // it goes back to -1 once both positions have been reached.
    Zel::UI::KeyboardMover::keyboardHeight = -1;
    EXPECT_GT(lifted, rest.y);
    EXPECT_EQ(view->gameObject()->localPosition(), rest);
}

// A reward in the window shows its ordinary resource tip; the close button closes the window.
TEST(ActivityWindowTest, ARewardShowsItsTipAndTheCloseButtonClosesTheWindow) {
    // Clicks an icon and then null. Exactly one tip is expected, which shows that the null click
    // is ignored and that the real one passes its resource on with the normal tip type.
    ActivityWorld w;
    w.List({Act(1, 1)});
    ActivityView* view = OpenWindow(w);
    ASSERT_NE(view, nullptr);
    // The tip handler is a static member shared by all windows, so the current one is kept to be
    // put back.
    Zel::UI::UIUtil::ResTipsHandler saved = Zel::UI::UIUtil::showResTips;
    std::vector<std::pair<Zel::Game::GameResData, Zel::Game::ResTipsType>> tips;
    // Records tips instead of showing them. The lambda holds the local vector by reference and
    // must therefore not outlive this test.
    Zel::UI::UIUtil::showResTips = [&](const Zel::Game::GameResData& res, Zel::Game::ResTipsType type) {
        tips.emplace_back(res, type);
    };
    Zel::UI::GameResBigView* icon = Zel::UI::GameResUtil::GetBaseResBigView(view->gameObject());
    ASSERT_NE(icon, nullptr);
    icon->GameResData(Zel::Game::GameResData(Zel::Game::EGameResType::ITEM, 5001, 3));
    view->ClickGameResBigView(icon);
    view->ClickGameResBigView(nullptr);
    // Put back before the size check, since a failing ASSERT would leave the test at that point.
    Zel::UI::UIUtil::showResTips = saved;
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].first.subId, 5001u);
    EXPECT_EQ(tips[0].second, Zel::Game::ResTipsType::Normal);
    view->ClickClose();
    // Closing takes a frame; after it the UI manager no longer finds the window.
    w.Step();
    EXPECT_EQ(w.ui->Get(ActivityView::PrefabPath), nullptr);
}

// The dot must change while the window is open, driven only by a server update: no tab is clicked
// and nothing is reopened.
TEST(ActivityWindowTest, RedDotsFollowTheActivityUpdates) {
    ActivityWorld w;
    w.game->SetBaseRes(EBaseResType::Level, 1);
    P::ClientActivity pay = Act(1, 1);
    // One row with target 60. The activity starts with no value set, so the dot is off at first.
    Rows(pay, {60}, {0});
    w.List({pay, Act(2, 24)});
    ActivityView* view = OpenWindow(w);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->RedOf(1), nullptr);
    EXPECT_FALSE(view->RedOf(1)->activeSelf());
    // The update carries just the id and the new value. 60 reaches the target of the row sent
    // earlier with the list, so the dot lights.
    P::ClientActivity reached;
    reached.set_id(1);
    reached.set_value(60);
    w.Update({reached});
    EXPECT_TRUE(view->RedOf(1)->activeSelf());
}

}  // namespace
}  // namespace ActivityTest

namespace ActivityTest {
namespace {

using Zel::Activity::View::ActivityCardTemplate;
using Zel::Activity::View::ActivityMonthlyCardView;
using Zel::Activity::View::ActivityView;

// A recharge-shop good paid with money, on sale today.
P::ClientChargeShopConf* AddMoneyGood(P::LOBBY2CLIENTGlobalNtf& msg, uint32_t id, uint32_t shopType,
                                      uint32_t cents) {
    // The row belongs to msg, so the returned pointer may be used to set further fields only while
    // msg lives.
    P::ClientChargeShopConf* row = msg.add_shop();
    row->set_goodsid(id);
    row->set_shoptype(shopType);
    row->mutable_cost()->set_sourcetype(1);
    row->mutable_cost()->set_sourceid(121);
    // Prices are sent in hundredths: 3000 is shown as 30 and 650 as 6.50.
    row->mutable_cost()->set_sourcenum(cents);
    row->set_status(1);
    row->set_platformtype(0);
    row->set_limitnumber("0");
    // The sale runs from 100 seconds before Noon to a day after it, so the good stays on sale
    // during the short time a test steps through.
    row->set_starttime(Noon - 100);
    row->set_endtime(Noon + 86400);
    row->set_strname("14700100");
    return row;
}

// Month-card goods of the recharge shop, one per card slot given, paid with money.
void CardGoods(ActivityWorld& w, const std::vector<uint32_t>& slots) {
    // Goods ids are 500 plus the slot, so slot 1 is sold as good 501, the id the payment checks
    // look for. Slots are sent in the order given, which lets a test pass them unsorted. Call this
    // before the card page opens, because a slot without a good on sale gets no card.
    P::LOBBY2CLIENTGlobalNtf msg;
    msg.set_openservertime(0);
    for (uint32_t slot : slots) AddMoneyGood(msg, 500 + slot, 1, 3000)->set_monthcardtype(slot);
    w.Deliver(P::LOBBY2CLIENT_GLOBAL_NTF, msg);
}

// Counts the platform's "Pay" calls whose third argument names this shop id. The size test comes
// first and protects the two index accesses. The host is a single shared object that keeps adding
// calls, so tests clear it right before the clicks they count.
size_t Payments(uint32_t shopId) {
    size_t n = 0;
    for (const auto& call : Engine::BridgeHost::Get().calls())
        n += call.args.size() == 3 && call.args[1] == "Pay" &&
             call.args[2].find("\"shopId\":" + std::to_string(shopId)) != std::string::npos;
    return n;
}

// Opens the window with the card activity as its only entry. Level 1 closes sign-in, which would
// otherwise take the first page. Returns null when the window or its card page is missing, and
// also when the page exists but is not the one shown.
ActivityMonthlyCardView* CardPage(ActivityWorld& w, const P::ClientActivity& cards) {
    w.game->SetBaseRes(EBaseResType::Level, 1);
    w.List({cards});
    ActivityView* view = OpenWindow(w);
    if (!view || !view->MonthlyCardGo)
        return nullptr;
    return view->MonthlyCardGo->gameObject()->activeSelf() ? view->MonthlyCardGo.get() : nullptr;
}

// Goods arrive as slot 3, then slot 1, and slot 2 is not sold. The page must sort by slot and
// leave no gap: two cards, with 1 before 3.
TEST(ActivityMonthlyCardTest, CardsOfTheSlotsOnSaleSlotOneFirst) {
    ActivityWorld w;
    CardGoods(w, {3, 1});
    ActivityMonthlyCardView* page = CardPage(w, Act(1, 15));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Cards().size(), 2u);
    EXPECT_EQ(page->Cards()[0]->ServerIndex, 1u);
    EXPECT_EQ(page->Cards()[1]->ServerIndex, 3u);
    // The cards' order in the page's own list and their order in the layout table are separate, so
    // the table is checked too.
    const auto& placed = page->tbCards->GetChildList();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->GetComponent<ActivityCardTemplate>()->ServerIndex, 1u);
    // The day change rebuilds the cards for the same activity.
    w.proxy->DailyRefresh();
    // Still 2 after the refresh: the old cards are replaced. Adding to them would give 4.
    ASSERT_EQ(page->Cards().size(), 2u);
}

// An unbought card's price: the money sprite from atlas "main", whatever the card's layout carries, and the
// price in whole units; the dong sprite and label stay out of an edition that shows no dong.
TEST(ActivityMonthlyCardTest, AnUnboughtCardsPriceTakesTheMoneySpriteFromTheMainAtlas) {
    // Builds a card by hand instead of opening the window, so that the price sprite starts without
    // an atlas. The one found afterwards can then only have been set by the card itself.
    ActivityWorld w;
    // The atlas has to be available before the card looks for it, so it is registered first.
    w.memory->Put("uiatlas/main", "<atlas><sprite name=\"currency_vnd\" width=\"30\" height=\"30\"/></atlas>",
                  ".xml");
    CardGoods(w, {1});
    w.List({Act(1, 15)});
    // The children are created before the card component is added, and their names are the ones
    // the card looks up.
    Engine::SceneObject* o = Engine::SceneObject::Create("card", w.root);
    auto* price = Engine::SceneObject::Create("priceIconSprite", o)->AddComponent<Engine::UISprite>();
    auto* dong = Engine::SceneObject::Create("YNCostSprite", o)->AddComponent<Engine::UISprite>();
    auto* cost = Engine::SceneObject::Create("costLabel", o)->AddComponent<Engine::UILabel>();
    auto* dongCost = Engine::SceneObject::Create("YNCostLabel", o)->AddComponent<Engine::UILabel>();
    auto* card = o->AddComponent<ActivityCardTemplate>();
    // Lets the component start before it is given data.
    w.Step();
    card->SetData(1, 1);
    ASSERT_TRUE(price->atlas());
    EXPECT_EQ(price->atlas()->name(), "main");
    EXPECT_EQ(price->spriteName(), Zel::UI::GameResUtil::ProcessPriceUnitDisplay());
    EXPECT_TRUE(price->gameObject()->activeSelf());
    // The good costs 3000 hundredths, which gives 30 with no decimals.
    EXPECT_EQ(cost->text(), "30");
    EXPECT_FALSE(dong->gameObject()->activeSelf());
    EXPECT_EQ(dongCost->text(), "");
}

// The pictures of a test: each path answers with a PNG header of the given size.
struct Pictures : Engine::ResourceProvider {
    // std::less<> lets find() take the string_view directly, without building a std::string for
    // each lookup.
    std::map<std::string, std::pair<uint32_t, uint32_t>, std::less<>> sizes;
    std::optional<Asset> Find(std::string_view path) const override {
        auto it = sizes.find(path);
        if (it == sizes.end())
            return std::nullopt;
        // The lengths are given because the text that follows contains zero bytes, at which a
        // plain C string would end. After the signature comes a header chunk of 13 bytes: 4 for
        // the width, 4 for the height and 5 more.
        std::string bytes("\x89PNG\r\n\x1a\n", 8);
        bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
        // Width first, then height, each with the highest byte first as PNG requires: 300 becomes
        // 00 00 01 2c.
        for (uint32_t n : {it->second.first, it->second.second})
            for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((n >> shift) & 0xff);
        // Ends after the header fields, with no checksum or pixel data. That is enough to read the
        // size, not to decode a picture.
        return Asset{bytes + std::string("\x08\x06\0\0\0", 5), ".png"};
    }
};

// A card's background is its slot's material through the language folders, sized to its picture; a card whose
// material is missing keeps the layout's size.
TEST(ActivityMonthlyCardTest, EachCardsBackgroundIsSizedToItsPicture) {
    // Pictures exist for slots 1 and 3 but not for slot 2, so one page shows both the sized
    // background and the fallback.
    ActivityWorld w;
    auto pictures = std::make_shared<Pictures>();
    pictures->sizes = {{"texture/huodong_yueka_bg_m", {300, 420}},
                       {"texture/huodong_wuxianka2_bg_m", {280, 400}}};
    Engine::Resources::Get().AddProvider(pictures);
    CardGoods(w, {1, 2, 3});
    ActivityMonthlyCardView* page = CardPage(w, Act(1, 15));
    // The page has already taken its sizes by now. Removing the provider ahead of the ASSERTs
    // keeps it out of later tests even when one of them fails.
    Engine::Resources::Get().RemoveProvider(pictures.get());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Cards().size(), 3u);
    struct Want {
        const char* picture;
        int width, height;
    };
    // In slot order. The middle entry is the card without a picture, which keeps the layout's 260
    // by 380; the other two repeat the sizes given to the provider.
    const Want want[] = {{"texture/huodong_yueka_bg_m", 300, 420},
                         {"", 260, 380},
                         {"texture/huodong_wuxianka2_bg_m", 280, 400}};
    for (size_t i = 0; i < 3; ++i) {
        const Engine::UITexture* bg = page->Cards()[i]->textBg.get();
        ASSERT_NE(bg, nullptr) << i;
        EXPECT_EQ(bg->material(), want[i].picture) << i;
        EXPECT_EQ(bg->width(), want[i].width) << i;
        EXPECT_EQ(bg->height(), want[i].height) << i;
    }
}

TEST(ActivityMonthlyCardTest, ADoubleTapWithinASecondPaysOnce) {
    ActivityWorld w;
    CardGoods(w, {1});
    ActivityMonthlyCardView* page = CardPage(w, Act(1, 15));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Cards().size(), 1u);
    Engine::BridgeHost::Get().ClearCalls();
    page->ClickReceiveBtn(page->Cards()[0].get());
    w.Step(0.4);
    page->ClickReceiveBtn(page->Cards()[0].get());
    EXPECT_EQ(Payments(501), 1u);
    w.Step(0.7);
    page->ClickReceiveBtn(page->Cards()[0].get());
    EXPECT_EQ(Payments(501), 2u);
    // An unbought card is paid for through the platform, so no reward request may go to the game
    // server.
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty());
}

// A recharge gift sale (type 61): row 0's two channel goods are in the shop at 6.50, row 1's are not.
TEST(ActivitySaleRowTest, ARechargeGiftRowPaysForItsShopGoodOnceASecondAndAMissingGoodDoesNothing) {
    // Opens the sale page directly, without the activity window. Buying has to find the row's good
    // in the recharge shop: one row has its goods there and the other has none.
    ActivityWorld w;
    P::LOBBY2CLIENTGlobalNtf msg;
    msg.set_openservertime(0);
    for (uint32_t id : {9101u, 9102u})
        AddMoneyGood(msg, id, static_cast<uint32_t>(Zel::Recharge::Model::RechargeShopType::RechargeActivity),
                     650);
    w.Deliver(P::LOBBY2CLIENT_GLOBAL_NTF, msg);
    P::ClientActivity sale = Act(61, 61);
    // Each row takes two goods ids in sequence: row 0 has 9101 and 9102, row 1 has 9201 and 9202.
    // The loop adds one count and one reward per row to match.
    Rows(sale, {9101, 9102, 9201, 9202});
    for (int k = 0; k < 2; ++k) {
        sale.add_gettimes(3);
        *sale.add_rewards()->add_source() = Source(2, 5001, 1);
    }
    w.List({sale});
    auto* page = w.ui->Open<Zel::Activity::View::ActivityChooseView>(
        Zel::Activity::View::ActivityChooseView::m_strPrefabPath);
    ASSERT_NE(page, nullptr);
    w.Step();
    page->SetData(w.proxy->GetClientActivityById(61), true);
    const auto rows = page->Rows();
    ASSERT_EQ(rows.size(), 2u);
    auto* inShop = rows[0]->GetComponent<Zel::Activity::View::ActivitySaleTemplate>();
    auto* missing = rows[1]->GetComponent<Zel::Activity::View::ActivitySaleTemplate>();
    ASSERT_TRUE(inShop && missing);
    EXPECT_EQ(inShop->m_labelDiamond->text(), "6.50");
    EXPECT_EQ(inShop->m_spriteDiamond->spriteName(), Zel::UI::GameResUtil::ProcessPriceUnitDisplay());
    Engine::BridgeHost::Get().ClearCalls();
    missing->ClickBuy();
    // Every id of both rows is counted, so a payment for the wrong row would show up as well.
    EXPECT_EQ(Payments(9101) + Payments(9102) + Payments(9201) + Payments(9202), 0u);
    inShop->ClickBuy();
    w.Step(0.4);
    inShop->ClickBuy();  // within the second: no second payment
    // Either of the row's two channel goods may be the one paid, so their counts are added and the
    // test does not depend on the channel.
    EXPECT_EQ(Payments(9101) + Payments(9102), 1u);
    w.Step(0.7);
    inShop->ClickBuy();
    EXPECT_EQ(Payments(9101) + Payments(9102), 2u);
    // The store pays; nothing goes to the game server.
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty());
}

// A bought card turns the same button from paying into claiming. Both cases have a card bought two
// days ago and differ only in the time of the last claim.
TEST(ActivityMonthlyCardTest, ABoughtCardClaimsTodayOnce) {
    struct Case {
        const char* name;
        uint32_t lastClaim;
        size_t claims;
    };
    // The day is what counts: a claim at noon yesterday allows a new one, a claim a minute ago
    // does not.
    const Case cases[] = {{"not claimed today", Noon - 86400, 1}, {"claimed today", Noon - 60, 0}};
    for (const Case& c : cases) {
        ActivityWorld w;
        CardGoods(w, {1});
        P::ClientActivity cards = Act(7, 15);
        P::ClientMonthCard* card = cards.add_card();
        // The card's index ties it to slot 1, the slot of the good on sale. With no matching card
        // the button would pay instead of claim.
        card->set_index(1);
        card->set_starttime(Noon - 2 * 86400);
        card->set_gettime(c.lastClaim);
        ActivityMonthlyCardView* page = CardPage(w, cards);
        ASSERT_NE(page, nullptr) << c.name;
        ASSERT_EQ(page->Cards().size(), 1u) << c.name;
        Engine::BridgeHost::Get().ClearCalls();
        page->ClickReceiveBtn(page->Cards()[0].get());
        auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
        ASSERT_EQ(sent.size(), c.claims) << c.name;
        // Holds in both cases: a card already claimed today must not fall back to paying again.
        EXPECT_EQ(Payments(501), 0u) << c.name;
        // The second case sends nothing, so there is no first request to look at.
        if (!sent.empty()) {
            EXPECT_EQ(sent[0]->id(), 7u);
            EXPECT_EQ(sent[0]->value(), 1u);  // the card slot
        }
    }
}

// A sign tab's dot counts the sign activities of the window's own list: the welfare ones (tab index 2) in
// the welfare window, the others in the activity window.
TEST(ActivityWindowTest, TheSignTabsDotCountsTheSignActivitiesOfItsWindow) {
    // In each case exactly one of three sign activities can be claimed. The cases pair it with
    // both windows, to prove that a dot never lights for a sign activity that belongs to the other
    // window.
    struct Case {
        const char* name;
        EActivityViewType kind;
        uint32_t claimable;  // id of the sign activity that can be claimed
        uint32_t tab;        // id of the sign tab
        bool red;
    };
    // The last case shows that the tab stands for its whole group: activity 4 is the claimable
    // one, but the dot lights on tab 3, which both welfare sign activities share.
    const Case cases[] = {
        {"activity window, its own sign", EActivityViewType::Activity, 2, 2, true},
        {"activity window, only the welfare sign", EActivityViewType::Activity, 3, 2, false},
        {"welfare window, its own sign", EActivityViewType::Welfare, 3, 3, true},
        {"welfare window, only the activity sign", EActivityViewType::Welfare, 2, 3, false},
        {"welfare window, the share sign of its list", EActivityViewType::Welfare, 4, 3, true},
    };
    for (const Case& c : cases) {
        ActivityWorld w;
        w.game->SetBaseRes(EBaseResType::Level, 1);
        P::ClientActivity normal = Act(2, 2);
        P::ClientActivity super = Act(3, 8, 0, 2);
        P::ClientActivity share = Act(4, 19, 0, 2);
        // Goes through pointers so that the three messages themselves change, which must happen
        // before they are listed. The target is 1, so a value of 1 can be claimed and 0 cannot.
        for (P::ClientActivity* a : {&normal, &super, &share}) {
            Rows(*a, {1}, {0});
            a->set_value(a->id() == c.claimable ? 1 : 0);
        }
        w.List({normal, super, share});
        w.proxy->ActivityViewType(c.kind);
        ActivityView* view = OpenWindow(w);
        ASSERT_NE(view, nullptr) << c.name;
        ASSERT_NE(view->RedOf(c.tab), nullptr) << c.name;
        EXPECT_EQ(view->RedOf(c.tab)->activeSelf(), c.red) << c.name;
        // A data change keeps the same rule.
        view->RefreshCurrentView();
        // The refresh works the dot out again, so it could differ from the one set at opening if
        // it counted another list.
        EXPECT_EQ(view->RedOf(c.tab)->activeSelf(), c.red) << c.name << ", after a refresh";
    }
}

// The binding tab shows each binding's rewards from the settings, with their counts; setting it up again does
// not pile up icons.
TEST(ActivityWindowTest, TheBindingTabShowsTheRewardsOfBothBindings) {
    // The settings are loaded before the window opens, since the tab takes its rewards from them.
    // Rewards are separated by semicolons, and the last number of each is the count:
    // "1:104:100;2:121000060:2" gives the icons 100 and 2.
    ActivityWorld w;
    Zel::Game::GameData::SetGameData(
        Zel::Game::GameData::Parse("CardEffectDays,1:30;2:0;3:30\n"
                                   "kestrowgamebindreward,1:104:100;2:121000060:2\n"
                                   "emailbindreward,1:103:2000\n"));
    ActivityView* view = OpenWindow(w);
    ASSERT_NE(view, nullptr);
    Engine::SceneObject* tab = view->gameObject()->Find("BindKestrowViewGo");
    ASSERT_NE(tab, nullptr);
    tab->SetActive(true);  // as its tab shows it
    auto* bind = tab->GetComponent<Zel::Activity::View::BindKestrowView>();
    ASSERT_NE(bind, nullptr);
    // Reads the counts of the icons in a grid, in order. Children that are being destroyed are
    // left out: no frame passes between the two SetInfo calls, so replaced icons may still be in
    // the list.
    auto counts = [](Engine::SceneObject* grid) {
        std::vector<uint32_t> out;
        for (const auto& child : grid->children())
            if (auto* icon = child->GetComponent<Zel::UI::GameResBigView>(); icon && !child->destroying())
                out.push_back(icon->GameResData().count);
        return out;
    };
    // The second round must give the same lists. Without the old icons being dropped, the account
    // grid would read 100, 2, 100, 2.
    for (int open = 0; open < 2; ++open) {
        bind->SetInfo();
        EXPECT_EQ(counts(tab->Find("account/grid")), (std::vector<uint32_t>{100, 2})) << open;
        EXPECT_EQ(counts(tab->Find("email/grid")), (std::vector<uint32_t>{2000})) << open;
    }
}

// The binding tab's two parts by what the platform says of each binding; an e-mail binding asked for in one
// window still waits for its reward in the next one.
TEST(ActivityWindowTest, TheBindingTabFollowsBothBindingsAcrossWindows) {
    using Zel::Activity::View::BindKestrowView;
    using W = BindKestrowView;
    // Expected texts are looked up by word id, so the test follows the language table and not a
    // fixed wording.
    const auto word = [](uint32_t id) { return GameBase::Language::Language::GetLanguageById(id); };
    // The first four flags are what the platform reports; the rest is what each part must show. A
    // part shows either its button or a plain text, never both expectations at once, so one word
    // per part is enough.
    struct Case {
        const char* name;
        bool bound, got, emailBound, emailGot;
        bool accountBtn;
        uint32_t accountWord;  // the button's label when shown, else the text
        bool emailBtn;
        uint32_t emailWord;
    };
    const Case cases[] = {
        {"nothing bound", false, false, false, false, true, W::WordBind, true, W::WordEmail},
        {"both bound", true, false, true, false, true, W::WordClaim, true, W::WordClaim},
        {"both rewards got", true, true, true, true, false, W::WordGot, false, W::WordGot},
    };
    // The pending e-mail reward is a static flag that outlives windows and worlds. Left set, it
    // would change what the e-mail part shows in the cases below, so it is cleared here and again
    // at the end.
    W::emailBindReward = false;
    for (const Case& c : cases) {
        ActivityWorld w;
        auto* sdk = Zel::Platform::SdkBase::Instance();
        // All four flags are written in every case because the platform object is shared and would
        // otherwise keep the values of the case before.
        sdk->isKestrowBound = c.bound;
        sdk->isGotAccountReward = c.got;
        sdk->isEmailBound = c.emailBound;
        sdk->isGotEmailReward = c.emailGot;
        ActivityView* view = OpenWindow(w);
        ASSERT_NE(view, nullptr) << c.name;
        Engine::SceneObject* tab = view->gameObject()->Find("BindKestrowViewGo");
        tab->SetActive(true);
        tab->GetComponent<BindKestrowView>()->SetInfo();
        const auto text = [&](const char* path) {
            return tab->Find(path)->GetComponent<Engine::UILabel>()->text();
        };
        EXPECT_EQ(text("title"), word(W::WordBind)) << c.name;
        EXPECT_EQ(text("account/title"), word(W::WordAccountTitle)) << c.name;
        EXPECT_EQ(text("tips"), word(W::WordTips)) << c.name;
        EXPECT_EQ(text("email/title"), word(W::WordEmail)) << c.name;
        EXPECT_EQ(text("email/tips"), word(W::WordTips)) << c.name;
        EXPECT_EQ(tab->Find("account/btn")->activeSelf(), c.accountBtn) << c.name;
        // The word is read from the button's label or from the plain text, depending on which one
        // the case expects to be visible.
        EXPECT_EQ(text(c.accountBtn ? "account/btn/label" : "account/text"), word(c.accountWord)) << c.name;
        EXPECT_EQ(tab->Find("email/btn")->activeSelf(), c.emailBtn) << c.name;
        EXPECT_EQ(text(c.emailBtn ? "email/btn/label" : "email/text"), word(c.emailWord)) << c.name;
    }

    // One world now spans two windows. Only the first window clicks, so what the second one shows
    // must come from state kept outside the closed window.
    ActivityWorld w;
    auto* sdk = Zel::Platform::SdkBase::Instance();
    sdk->isEmailBound = false;
    sdk->isGotEmailReward = false;
    for (int open = 0; open < 2; ++open) {
        ActivityView* view = OpenWindow(w);
        ASSERT_NE(view, nullptr) << open;
        Engine::SceneObject* tab = view->gameObject()->Find("BindKestrowViewGo");
        tab->SetActive(true);
        auto* bind = tab->GetComponent<BindKestrowView>();
        bind->SetInfo();
        if (open == 0)
            bind->ClickEmail();  // the platform binds the address
        // Bound and asked for: the reward waits, the button stays hidden.
        EXPECT_TRUE(sdk->isEmailBound) << open;
        // The address is bound but the reward has not been received, so neither the claim word nor
        // the got word fits: the requested word is shown as text, without a button.
        EXPECT_FALSE(tab->Find("email/btn")->activeSelf()) << open;
        EXPECT_EQ(tab->Find("email/text")->GetComponent<Engine::UILabel>()->text(), word(W::WordRequested))
            << open;
        // Closing and stepping a frame makes the next round start from a newly opened window.
        w.ui->Close(ActivityView::PrefabPath);
        w.Step();
    }
    W::emailBindReward = false;
}

// The welfare window's pseudo tabs carry their own name words and icons.
TEST(ActivityWindowTest, ThePseudoTabsShowTheirNamesAndIcons) {
    // The sign-in and online-prize tabs have no activity behind them to supply a name or an icon,
    // so these are checked against fixed word ids and sprite names. One welfare activity is listed
    // besides them.
    ActivityWorld w;
    w.List({Act(15, 24, 0, 2)});
    w.proxy->ActivityViewType(EActivityViewType::Welfare);
    ActivityView* view = OpenWindow(w);
    ASSERT_NE(view, nullptr);
    struct Want {
        int32_t type;
        uint32_t word;
        const char* icon;
    };
    const Want wants[] = {{1001, 10020044, "huodong_icon_qiandao"}, {1002, 10020045, "huodong_icon_qiandao"}};
    // Guards the index access in the loop. More tabs may follow, since the listed activity comes
    // after the pseudo tabs.
    ASSERT_GE(view->Tabs().size(), 2u);
    for (size_t i = 0; i < std::size(wants); ++i) {
        const auto& tab = view->Tabs()[i];
        ASSERT_TRUE(tab && tab->IsPseudoTab()) << i;
        EXPECT_EQ(tab->activityType, wants[i].type) << i;
        EXPECT_EQ(tab->toggleName->text(), GameBase::Language::Language::GetLanguageById(wants[i].word)) << i;
        EXPECT_EQ(tab->icon->spriteName(), wants[i].icon) << i;
    }
}

}  // namespace
}  // namespace ActivityTest
