// The welfare panel's window: its tabs, the retrieval, the seven-day gifts and the monthly sign-in.
#include <gtest/gtest.h>

#include <ctime>

#include "economy/welfare/DiaoChanRewardView.h"
#include "economy/welfare/FindResView.h"
#include "economy/welfare/NewSignView.h"
#include "economy/welfare/SevenDayView.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "items/model/ItemProxy.h"
#include "protocol/proto/guild.pb.h"
#include "tests/economy/recharge/RechargeWorld.h"
#include "tests/support/PopUpClose.h"
#include "ui/alert/SelectView.h"

namespace {

using namespace RechargeTest;
using Zel::Welfare::View::DiaoChanRewardView;
using Zel::Welfare::View::FindResTemplate;
using Zel::Welfare::View::FindResView;
using Zel::Welfare::View::NewSignView;
using Zel::Welfare::View::SevenDayView;

// Noon UTC of a day of January 2027, as server seconds. The cell numbers in the calendar tests
// depend on this month, whose first day is a Friday.
uint32_t JanuaryDay(int day) {
    std::tm t{};
    t.tm_year = 127;
    t.tm_mon = 0;
    t.tm_mday = day;
    t.tm_hour = 12;
    return static_cast<uint32_t>(timegm(&t));
}

// Adds the welfare window and shortcuts to its tabs, dialogs and requests. The date is set on
// construction, before a window can read it. The window pointer is refreshed only by Open, so
// after closing the window a test must call Open again before it uses Tab.
struct WelfareWorld : RechargeWorld {
    DiaoChanRewardView* window = nullptr;
    explicit WelfareWorld(int day = 15) { game->SetServerTime(JanuaryDay(day)); }
    void Open() {
        window = ui->Open<DiaoChanRewardView>(DiaoChanRewardView::PrefabPath);
        Step();
        Step();
    }
    // Selects tab `index` and lets its content start.
    void Select(int index) {
        In(DiaoChanRewardView::PrefabPath, "core/toggleGrid/tab" + std::to_string(index))
            ->GetComponent<Engine::UIToggle>()
            ->Set(true);
        Step();
        Step();
    }
    template <class T>
    T* Tab() const {
        return window ? window->gameObject()->GetComponentInChildren<T>(true) : nullptr;
    }
    // Gives the player the item that make-up signs are paid with, as a protocol record handed to
    // the item model.
    void AddCards(uint32_t count) {
        google::protobuf::RepeatedPtrField<P::ItemInfo> records;
        P::ItemInfo* card = records.Add();
        card->set_templateid(NewSignView::MakeUpCard);
        card->set_totalnum(count);
        Zel::Item::Model::ItemProxy::Instance()->AddItem(records);
    }
    // Null when no dialog is on screen, which the tests read as no question having been asked.
    Zel::UI::SelectView* Dialog() const { return ui->Root()->GetComponentInChildren<Zel::UI::SelectView>(); }
    std::vector<std::shared_ptr<P::CLIENT2LOBBY_MonthSignIn_Req>> Signs() const {
        return Sent<P::CLIENT2LOBBY_MonthSignIn_Req>();
    }
};

TEST(DiaoChanRewardView, EveryOpenTabShowsAndTheLastOneEndsSelectedWithTheRedDots) {
    WelfareWorld world;
    // Today is day 2 and only day 1 is claimed, so tab 3 gets its dot. The one retrieval entry
    // below is already retrieved, so tab 1 gets none.
    world.welfare->InitSevenDay(2, {1});
    world.welfare->ResFindStateNtf({{1, 1}});
    world.Open();
    ASSERT_TRUE(world.window);
    EXPECT_EQ(world.window->CurrentSelectedIndex(), 4);
    EXPECT_TRUE(world.In(DiaoChanRewardView::PrefabPath, "core/content4")->activeSelf());
    EXPECT_FALSE(world.In(DiaoChanRewardView::PrefabPath, "core/content3")->activeSelf());
    EXPECT_TRUE(world.Tab<NewSignView>());
    EXPECT_TRUE(world.In(DiaoChanRewardView::PrefabPath, "core/toggleGrid/tab3/reminder")->activeSelf());
    EXPECT_FALSE(world.In(DiaoChanRewardView::PrefabPath, "core/toggleGrid/tab1/reminder")->activeSelf());
    EXPECT_EQ(world.Text(DiaoChanRewardView::PrefabPath, "core/toggleGrid/tab4/Label"),
              RechargeWorld::Word(10020044));

    // A claim elsewhere clears the seven-day dot while the window is open.
    world.welfare->GetSevenGifts(2, {});
    // Checked without a step: the window hears the model's change and updates the dot at once.
    EXPECT_FALSE(world.In(DiaoChanRewardView::PrefabPath, "core/toggleGrid/tab3/reminder")->activeSelf());
    auto* seven =
        world.In(DiaoChanRewardView::PrefabPath, "core/toggleGrid/tab3")->GetComponent<Engine::UIToggle>();
    seven->Set(true);
    // Choosing a tab by its toggle moves the index and swaps the content, so that tab 4's content
    // is hidden as tab 3's appears.
    EXPECT_EQ(world.window->CurrentSelectedIndex(), 3);
    EXPECT_TRUE(world.In(DiaoChanRewardView::PrefabPath, "core/content3")->activeSelf());
    EXPECT_FALSE(world.In(DiaoChanRewardView::PrefabPath, "core/content4")->activeSelf());
}

// The panel's pictures come through the language loader: shown when the content ships them, empty otherwise.
TEST(DiaoChanRewardView, ThePanelsPicturesAreTheShippedOnes) {
    const std::pair<const char*, const char*> pictures[] = {
        {"core/heroPhoto", "texture/bg_diaochansongli"},
        {"core/content0/topBg", "texture/bg_qiridi"},
    };
    for (const bool shipped : {true, false}) {
        WelfareWorld world;
        if (shipped)
            for (const auto& [path, picture] : pictures) world.memory->Put(picture, "png", ".png");
        world.Open();
        ASSERT_TRUE(world.window);
        for (const auto& [path, picture] : pictures) {
            auto* texture = world.In(DiaoChanRewardView::PrefabPath, path)->GetComponent<Engine::UITexture>();
            ASSERT_NE(texture, nullptr) << path;
            EXPECT_EQ(texture->mainTexture(), shipped ? picture : "") << path << " " << shipped;
        }
    }
}

// The close button shrinks the body away before the window goes; a layout without a body closes at once.
TEST(DiaoChanRewardView, TheCloseButtonAnimatesTheBodyOrClosesAtOnceWithoutOne) {
    for (const bool withCore : {true, false}) {
        WelfareWorld world;
        world.Open();
        ASSERT_TRUE(world.window);
        // The close is handed over as a callback, so the helper chooses the moment at which the
        // handler runs.
        TestSupport::ExpectClosesAtOnceOnlyWithoutABody(world, world.window, DiaoChanRewardView::PrefabPath,
                                                        withCore, [&] { world.window->CloseHandler(); });
    }
}

TEST(FindResView, OneKeyDiamondRetrievalConfirmsThePriceOfWhatIsLeft) {
    WelfareWorld world;
    // Rebel army (10) and arena (40) are left; the crusade is retrieved.
    world.welfare->ResFindStateNtf({{1, 0}, {2, 1}, {4, 0}});
    world.Open();
    world.Select(1);
    auto* tab = world.Tab<FindResView>();
    ASSERT_TRUE(tab);
    // Only entries at state 0 are priced: 10 for activity 1 plus 40 for activity 4 makes 50, and
    // activity 2 adds nothing.
    EXPECT_EQ(FindResView::OneKeyDiamondCost(), 50u);
    tab->OneKeyDiamondFindHandler();
    world.Step();
    auto* dialog = world.Dialog();
    ASSERT_TRUE(dialog);
    // The click only asks; the request waits for the confirmation.
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_GetAllRetrieveReward_Req>().empty());
    dialog->Confirm();
    world.Step();
    auto sent = world.Sent<P::CLIENT2LOBBY_GetAllRetrieveReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->method(), 1u);
    // The free retrieval costs nothing and skips the dialog, so its request is there without a
    // step. Method 0 means free, and method 1 above means diamonds.
    tab->OneKeyFreeFindHandler();
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_GetAllRetrieveReward_Req>().size(), 2u);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_GetAllRetrieveReward_Req>()[1]->method(), 0u);
}

TEST(FindResView, ARowsDiamondRetrievalGoesOutAtOnceAndARetrievedRowSendsNothing) {
    WelfareWorld world;
    world.welfare->ResFindStateNtf({{3, 0}, {5, 1}});
    world.Open();
    world.Select(1);
    auto* tab = world.Tab<FindResView>();
    ASSERT_TRUE(tab);
    std::vector<FindResTemplate*> rows;
    for (FindResTemplate* row : tab->gameObject()->GetComponentsInChildren<FindResTemplate>())
        if (row->gameObject()->activeInHierarchy())
            rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    // The retrieved row is clicked first, while no request exists yet, so the empty list below can
    // only mean that both of its buttons did nothing.
    rows[1]->ClickDiamondHandler();
    rows[1]->ClickFreeFindHandler();
    world.Step();
    EXPECT_FALSE(world.Dialog());
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_GetRetrieveReward_Req>().empty());
    rows[0]->ClickDiamondHandler();
    world.Step();
    EXPECT_FALSE(world.Dialog());
    auto sent = world.Sent<P::CLIENT2LOBBY_GetRetrieveReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->retrieveactivity(), 3u);
    EXPECT_EQ(sent[0]->method(), 1u);
}

TEST(FindResView, WithoutALevelRowThereIsNoPriceToConfirmAndNothingIsSent) {
    WelfareWorld world;
    // The retrieval table has no row for level 31. The level is set before the window opens, so
    // the tab already works with the missing row.
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 31);
    world.welfare->ResFindStateNtf({{1, 0}});
    world.Open();
    world.Select(1);
    auto* tab = world.Tab<FindResView>();
    ASSERT_TRUE(tab);
    // No price at all is a different answer from a price of 0, and it stops the click before a
    // dialog appears.
    EXPECT_FALSE(FindResView::OneKeyDiamondCost());
    tab->OneKeyDiamondFindHandler();
    world.Step();
    EXPECT_FALSE(world.Dialog());
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_GetAllRetrieveReward_Req>().empty());
}

TEST(SevenDayView, ALaterDaySendsNothingAndAClaimUpdatesItsEntry) {
    WelfareWorld world;
    world.welfare->InitSevenDay(2, {1});
    world.Open();
    world.Select(3);
    auto* tab = world.Tab<SevenDayView>();
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->DayList().size(), 7u);
    // The tab opens on today's entry. The list counts from 0, so day 2 is at index 1.
    EXPECT_EQ(tab->CurrentChosenDay(), tab->DayList()[1]);
    // A day still to come can be selected, and the highlight moves to it, but claiming it sends
    // nothing.
    tab->ClickDayHandler(3);
    tab->GetAwardHandler();
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_SevenGifts_Req>().empty());
    EXPECT_EQ(tab->CurrentChosenDay(), tab->DayList()[2]);
    tab->ClickDayHandler(2);
    tab->GetAwardHandler();
    auto sent = world.Sent<P::CLIENT2LOBBY_SevenGifts_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id(), 2u);
    P::LOBBY2CLIENT_SevenGifts_Ret reply;
    reply.set_ret(0);
    reply.set_id(2);
    world.Deliver(P::LOBBY2CLIENT_SEVENGIFTS_RET, reply);
    // The reply rewrites the entry and the tab's own state label in place, without the window
    // being reopened.
    auto* entry = tab->DayList()[1]->gameObject();
    EXPECT_EQ(entry->Find("getState")->GetComponent<Engine::UILabel>()->text(),
              RechargeWorld::Word(139700072));
    EXPECT_EQ(world.Text(DiaoChanRewardView::PrefabPath, "core/content3/gotState"),
              RechargeWorld::Word(139700072));
}

TEST(SevenDayView, TheHighlightIsTheOpenWindowsOwn) {
    WelfareWorld world;
    world.welfare->InitSevenDay(3, {});
    world.Open();
    world.Select(3);
    auto* first = world.Tab<SevenDayView>();
    ASSERT_TRUE(first);
    // Picks a day other than today, so a selection carried over into the next window would show up
    // as day 1 instead of day 3.
    first->ClickDayHandler(1);
    // The reference reads as null once its object is destroyed, which a comparison of plain
    // addresses could not prove.
    const Engine::Ref<SevenDayView> closed(first);
    world.ui->Close(DiaoChanRewardView::PrefabPath);
    world.Step();
    ASSERT_FALSE(closed.get()) << "the closed window's tab is gone (a new one may take its address)";
    world.Open();
    world.Select(3);
    auto* second = world.Tab<SevenDayView>();
    ASSERT_TRUE(second);
    ASSERT_EQ(second->DayList().size(), 7u);
    // The new window starts from today again, with the highlight on its own entry.
    EXPECT_EQ(second->CurrentChosenDay(), second->DayList()[2]);
    EXPECT_TRUE(second->DayList()[2]->gameObject()->Find("dayBg")->activeSelf());
}

TEST(NewSignView, TheCalendarPlacesTheMonthFromItsFirstWeekday) {
    // January 2027 starts on a Friday; May 2027 (31 days) on a Saturday.
    std::tm january{};
    january.tm_year = 127;
    january.tm_mon = 0;
    january.tm_mday = 15;
    const auto jan = NewSignView::GetDayIndexList(january);
    // Weeks start on Sunday, so a Friday puts day 1 in cell 5 and day 31 in cell 5 + 30 = 35.
    // Cells outside the month hold 0. The weekday field of the input is left at 0, so the position
    // has to be worked out from the date.
    ASSERT_EQ(jan.size(), 39u);
    EXPECT_EQ(jan[4], 0u);
    EXPECT_EQ(jan[5], 1u);
    EXPECT_EQ(jan[35], 31u);
    EXPECT_EQ(jan[36], 0u);
    std::tm may = january;
    may.tm_mon = 4;
    const auto m = NewSignView::GetDayIndexList(may);
    // A Saturday start is the latest possible: day 1 sits in cell 6 and day 31 in cell 36, which
    // still fits the 39 cells.
    EXPECT_EQ(m[6], 1u);
    EXPECT_EQ(m[36], 31u);
    EXPECT_EQ(m[37], 0u);
}

// The tab writes its weekday headers, Sunday first; after a sign reply it shows the way to the privilege
// with the privileged mark hidden.
TEST(NewSignView, TheHeadersAreWrittenAndThePrivilegedMarkIsHidden) {
    WelfareWorld world(15);
    world.Open();
    auto* sign = world.Tab<NewSignView>();
    ASSERT_TRUE(sign);
    Engine::SceneObject* root = sign->gameObject();
    // The words are consecutive: header 1 uses 139400014 and header 7 uses 139400020.
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(root->Find("lbWeekDay" + std::to_string(i))->GetComponent<Engine::UILabel>()->text(),
                  GameBase::Language::Language::GetLanguageById(139400014 + i - 1))
            << i;
    EXPECT_FALSE(root->Find("goPrivilegeEnableNode")->activeSelf());
    EXPECT_TRUE(root->Find("goPrivilegeDisableNode")->activeSelf());
    P::LOBBY2CLIENT_MonthSignIn_Ret reply;
    reply.set_ret(0);
    reply.set_signtype(1);
    // Bit 14 is the 15th, which is today in this world.
    reply.set_monthsignvalue(1u << 14);
    world.Deliver(P::LOBBY2CLIENT_MONTHSIGNIN_RET, reply);
    EXPECT_FALSE(root->Find("goPrivilegeEnableNode/lbPrivileged")->activeSelf());
    EXPECT_TRUE(root->Find("spBtnGotoPrivilege")->activeSelf());
    EXPECT_TRUE(root->Find("lbBtnGotoPrivilege")->activeSelf());
}

TEST(NewSignView, SigningTodayAndAMakeUpDaySendTheirRequests) {
    WelfareWorld world(15);
    // Signs days 1 and 2, leaving day 3 as the first past day that can be made up.
    world.sign->UpdateNewSignInfo((1u << 0) | (1u << 1));
    world.AddCards(3);
    world.Open();
    auto* sign = world.Tab<NewSignView>();
    ASSERT_TRUE(sign);
    ASSERT_EQ(sign->DayCells().size(), NewSignView::MAX_DAYS_GRID_COUNT);
    // The month label names January: word 139400001 + the month.
    const std::string month = sign->gameObject()->Find("lbMonth")->GetComponent<Engine::UILabel>()->text();
    EXPECT_EQ(month, GameBase::Language::Language::GetLanguageById(139400002));
    // Guards the comparison above, which would also hold if both texts were empty.
    EXPECT_FALSE(month.empty());
    // Day 1 sits in cell 5 (a Friday), signed; day 3 is a past day to make up; day 16 is still to come.
    EXPECT_FALSE(sign->DayCells()[5]->Clickable());
    EXPECT_TRUE(sign->DayCells()[7]->Clickable());
    EXPECT_FALSE(sign->DayCells()[19]->Clickable());
    EXPECT_FALSE(sign->DayCells()[20]->Clickable());

    // Signing today sends type 1 with day 0; a make-up below sends type 2 with the day itself.
    sign->ClickSign();
    ASSERT_EQ(world.Signs().size(), 1u);
    EXPECT_EQ(world.Signs()[0]->signtype(), 1u);
    EXPECT_EQ(world.Signs()[0]->day(), 0u);

    // Three cards do not pay the first make-up's price of five: no question, no request.
    sign->ClickDay(3);
    world.Step();
    // If a dialog about the lack of cards appears, it is closed here so that it cannot be mistaken
    // for the make-up question further down.
    if (Zel::UI::SelectView* lack = world.Dialog())
        lack->ClickClose();
    world.Step(0.5, 4);
    EXPECT_EQ(world.Signs().size(), 1u);

    world.AddCards(5);
    sign->ClickDay(3);
    world.Step();
    ASSERT_TRUE(world.Dialog());
    // The question alone sends nothing, so the count stays at the one request for today.
    EXPECT_EQ(world.Signs().size(), 1u);
    world.Dialog()->Confirm();
    world.Step(0.5, 4);
    ASSERT_EQ(world.Signs().size(), 2u);
    EXPECT_EQ(world.Signs()[1]->signtype(), 2u);
    EXPECT_EQ(world.Signs()[1]->day(), 3u);

    // The reply marks the days in place.
    P::LOBBY2CLIENT_MonthSignIn_Ret reply;
    reply.set_ret(0);
    reply.set_signtype(2);
    // Days 1, 2, 3 and 15 are now signed. Day 3's cell stops being clickable, and the sign button
    // goes because today is signed as well.
    reply.set_monthsignvalue((1u << 0) | (1u << 1) | (1u << 2) | (1u << 14));
    world.Deliver(P::LOBBY2CLIENT_MONTHSIGNIN_RET, reply);
    EXPECT_FALSE(sign->DayCells()[7]->Clickable());
    EXPECT_FALSE(world.In(DiaoChanRewardView::PrefabPath, "core/content4/new_sign_activity_view/goSign")
                     ->activeSelf());
}

TEST(NewSignView, AMakeUpWithTheAllowanceUsedUpStillAsksAtNoCostAndLeavesItToTheServer) {
    WelfareWorld world(15);
    world.sign->UpdateNewSignInfo(1u);
    // The 15th has 14 past days and 14 make-ups are used, so the model reports none left and a
    // price of 0. Day 3 itself is still unsigned.
    world.game->SetRefreshCount(Zel::Game::ERefershType::MonthSignInFill, 14);
    world.Open();
    auto* sign = world.Tab<NewSignView>();
    ASSERT_TRUE(sign);
    // No card is owned: a cost of 0 needs none.
    sign->ClickDay(3);
    world.Step();
    // The view asks in spite of that and flies no refusal; the request goes out only after the
    // confirmation.
    ASSERT_TRUE(world.Dialog());
    EXPECT_TRUE(world.FlyTexts().empty());
    EXPECT_TRUE(world.Signs().empty());
    world.Dialog()->Confirm();
    world.Step(0.5, 4);
    ASSERT_EQ(world.Signs().size(), 1u);
    EXPECT_EQ(world.Signs()[0]->signtype(), 2u);
    EXPECT_EQ(world.Signs()[0]->day(), 3u);
}

TEST(NewSignView, ACumulativeRewardNeedsItsDaysAndIsClaimedOnce) {
    WelfareWorld world(15);
    // Days 1 and 15 are signed, two in all, while the rewards ask for 2, 5 and 10 days.
    world.sign->UpdateNewSignInfo((1u << 0) | (1u << 14));
    world.Open();
    auto* sign = world.Tab<NewSignView>();
    ASSERT_TRUE(sign);
    ASSERT_EQ(sign->Tabs().size(), 3u);
    // TabIndex counts from 1 and Tabs() from 0, so index 1 is the first entry.
    EXPECT_EQ(sign->TabIndex(), 1u);
    // Two signed days reach the first reward only.
    EXPECT_TRUE(sign->Tabs()[0]->gameObject()->Find("goReminder")->activeSelf());
    EXPECT_FALSE(sign->Tabs()[1]->gameObject()->Find("goReminder")->activeSelf());
    sign->ClickGetReward();
    auto prizes = world.Sent<P::CLIENT2LOBBYGetPrizeReq>();
    ASSERT_EQ(prizes.size(), 1u);
    // Turns to the 5-day reward, which two signed days do not reach. Claiming it flies a word, and
    // the number of requests stays at 1.
    sign->Tabs()[1]->toggle->Set(true);
    EXPECT_EQ(sign->TabIndex(), 2u);
    sign->ClickGetReward();
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBYGetPrizeReq>().size(), 1u);
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{RechargeWorld::Word(139700210)}));
}

}  // namespace
