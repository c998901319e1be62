/*
 * Feeds activity lists and updates to the strong-activity proxy and checks what it derives from
 * them: the button status, the reminder values, the claim request and the day text. Pack writes
 * the server's activity 30, whose value names the current step and whose per-step columns hold
 * price, payment, claim and reward. The window tests open the main view over the same data and
 * compare its labels, buttons and pictures. Each test, and each case inside a loop, builds its own
 * StrongWorld, because the proxy keeps its state from one list to the next.
 */
#include <gtest/gtest.h>

#include "economy/strongactivity/RegisterStrongActivityViews.h"
#include "economy/strongactivity/StrongActivityMainView.h"
#include "economy/strongactivity/StrongActivityProxy.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/ConfigCacheRegistry.h"
#include "tests/economy/activity/ActivityWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace ActivityTest {
namespace {

using Zel::StrongActivity::Model::eStrongBtnStatus;
using Zel::StrongActivity::Model::StrongActivityProxy;
using Zel::StrongActivity::View::StrongActivityMainView;
namespace R = Zel::UI::Reminder::StrongActivityProxy;
using GameBase::Language::Language;

// The activity world plus the proxy under test. The components must be on the root before Instance
// is read, and the closing step gives them a frame before a test delivers its first list.
struct StrongWorld : ActivityWorld {
    StrongActivityProxy* strong = nullptr;
    StrongWorld() {
        Zel::StrongActivity::RegisterStrongActivityViews();
        Zel::StrongActivity::Model::AddStrongActivityComponents(root);
        strong = StrongActivityProxy::Instance();
        Step();
    }
};

// A pack of three steps at `step`: each row's price 680 (list) / 1280 (sale), paid when curTime is set.
P::ClientActivity Pack(uint32_t step, uint32_t paid, uint32_t got, uint32_t begin = Noon) {
    // The id 30 is what marks the pack: the partial update and the claim request below carry the
    // same number.
    P::ClientActivity a = Act(30, 30);
    a.set_value(step);
    a.set_begintime(begin);
    Rows(a, {1280, 1280, 1280});
    // One entry per step in every column, so the step is also the index. Only the current step
    // gets paid and got; Pack(1, 1, 1) writes {0, 1, 0} into both columns. Rewards grow by 100 a
    // step, so a count of 200 shows that step 1 was picked.
    for (int i = 0; i < 3; ++i) {
        a.add_gettimes(6800);
        a.add_everydonevalues(i == static_cast<int>(step) ? paid : 0);
        a.add_rewardgot(i == static_cast<int>(step) ? got : 0);
        *a.add_rewards()->add_source() = Source(1, 104, 100 * (i + 1));
    }
    return a;
}

TEST(StrongActivityProxyTest, StateOfThePackByStepPaymentAndClaim) {
    struct Case {
        const char* name;
        uint32_t step, paid, got;
        eStrongBtnStatus status;
    };
    // A claim closes the pack only on the last step, index 2: the same paid and claimed flags on
    // step 1 still give CanGetReward.
    const Case cases[] = {
        {"not paid", 0, 0, 0, eStrongBtnStatus::GoPay},
        {"paid, not claimed", 0, 1, 0, eStrongBtnStatus::CanGetReward},
        {"earlier step claimed waits for the next", 1, 1, 1, eStrongBtnStatus::CanGetReward},
        {"last step claimed", 2, 1, 1, eStrongBtnStatus::AlReadyGot},
        {"last step not paid", 2, 0, 0, eStrongBtnStatus::GoPay},
    };
    for (const Case& c : cases) {
        // A fresh world per case, so a status left by the case before cannot pass for the new one.
        StrongWorld w;
        w.List({Pack(c.step, c.paid, c.got)});
        EXPECT_EQ(w.strong->GetBtnStatus(), c.status) << c.name;
        EXPECT_EQ(w.strong->curPayIndex(), c.step) << c.name;
        // The feed holds the status as the number of its enum value, so it has to move together
        // with GetBtnStatus.
        EXPECT_EQ(Zel::UI::ReminderFeed::Get().Value(R::GetBtnStatus), static_cast<int64_t>(c.status))
            << c.name;
        // Of the three rewards in the pack only the current step's is offered.
        ASSERT_EQ(w.strong->Rewards().size(), 1u) << c.name;
        EXPECT_EQ(w.strong->Rewards()[0].count, 100 * (c.step + 1)) << c.name;
    }
}

TEST(StrongActivityProxyTest, UpdatesFollowTheServerAndALaterListWithoutThePackKeepsTheState) {
    StrongWorld w;
    int fired = 0;
    // Counts the announcements; a list without the pack must not raise the number.
    w.strong->updateActivityHandler.Add(w.root, [&] { ++fired; });
    w.List({Act(1, 1)});
    EXPECT_EQ(fired, 0);  // no pack: nothing changes
    EXPECT_FALSE(Zel::UI::ReminderFeed::Get().Test(R::Rewards));
    w.List({Act(1, 1), Pack(0, 0, 0)});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(w.strong->GetBtnStatus(), eStrongBtnStatus::GoPay);
    // A partial update: only the id and the payments are set, and step 0 is the one paid. The step
    // itself must survive from the list, as the claim request below still names it.
    P::ClientActivity paid;
    paid.set_id(30);
    for (uint32_t v : {1u, 0u, 0u}) paid.add_everydonevalues(v);
    w.Update({paid});
    EXPECT_EQ(w.strong->GetBtnStatus(), eStrongBtnStatus::CanGetReward);
    w.strong->RequestActivityReward();
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id(), 30u);
    // The value of the claim is the step, here 0, and it asks for one reward.
    EXPECT_EQ(sent[0]->value(), 0u);
    EXPECT_EQ(sent[0]->number(), 1u);
    // Unlike the first list, this one comes when a state is already held, so the status and the
    // reward dot must stay as they are.
    w.List({Act(1, 1)});
    EXPECT_EQ(w.strong->GetBtnStatus(), eStrongBtnStatus::CanGetReward);
    EXPECT_TRUE(Zel::UI::ReminderFeed::Get().Test(R::Rewards));
}

TEST(StrongActivityProxyTest, DayTextCountsTheStepsAheadOfTheDay) {
    StrongWorld w;
    w.List({Pack(0, 0, 0)});
    // Step 0 on the first day is not ahead of the day, so there is no text.
    EXPECT_EQ(w.strong->GetActivityOverDay(), "");
    // The number in the text is the step less the days since the begin time: step 2 on day 0 gives
    // 2, and a begin 86400 seconds earlier gives 1.
    w.List({Pack(2, 0, 0)});
    EXPECT_EQ(w.strong->GetActivityOverDay(), Language::GetLanguageById(137000131, 2));
    w.List({Pack(2, 0, 0, Noon - 86400)});  // the second day: one step ahead
    EXPECT_EQ(w.strong->GetActivityOverDay(), Language::GetLanguageById(137000131, 1));
}

TEST(StrongActivityProxyTest, ASecondProxyIsRefused) {
    StrongWorld w;
    Engine::SceneObject* other = Engine::SceneObject::Create("other", w.root);
    try {
        // The refusal comes out of AddComponent as an exception. Only std::logic_error is caught,
        // so another kind would fail the test as well, and the first proxy must still be the
        // instance afterwards.
        other->AddComponent<StrongActivityProxy>();
        FAIL() << "a second proxy was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "StrongActivityProxy must be singleton");
    }
    EXPECT_EQ(StrongActivityProxy::Instance(), w.strong);
}

TEST(StrongActivityWindowTest, PricesButtonsAndTheSaleText) {
    StrongWorld w;
    // Step 0 is paid but not claimed, so the claim button takes the place of the pay button.
    w.List({Pack(0, 1, 0)});
    auto* view = w.ui->Open<StrongActivityMainView>(StrongActivityMainView::PrefabPath);
    ASSERT_NE(view, nullptr);
    w.Step();
    // The pack holds prices in tenths: 6800 is shown as 680 and 1280 as 128.
    EXPECT_EQ(view->m_labelLastPrice->text(), "680");
    EXPECT_EQ(view->m_labelNewPrice->text(), "128");
    EXPECT_FALSE(view->m_btnPay->activeSelf());
    EXPECT_TRUE(view->m_btnGetReward->activeSelf());
    EXPECT_FALSE(view->m_labelAlready->gameObject()->activeSelf());
    EXPECT_EQ(view->m_gridReward->gameObject()->children().size(), 1u);
    // The saving is measured against the new price: (680 - 128) / 128 is 4.3125, shown as 431.25.
    // In the same way 1000 against 800 gives 25.00.
    EXPECT_EQ(view->m_labelSale->text(), Language::GetLanguageById(137000130, "431.25"));
    // The last step claimed: only the claimed label.
    w.List({Pack(2, 1, 1)});
    EXPECT_FALSE(view->m_btnGetReward->activeSelf());
    EXPECT_TRUE(view->m_labelAlready->gameObject()->activeSelf());
    EXPECT_EQ(StrongActivityMainView::SalePercent(680, 0), "");  // no division by a zero price
    EXPECT_EQ(StrongActivityMainView::SalePercent(1000, 800), "25.00");
}

// The window's two backgrounds come through the language-aware loader: shown when the bundles hold them,
// left empty (and logged) when they do not; the portrait is hero 27's body picture.
TEST(StrongActivityWindowTest, TheBackgroundsAndThePortraitFollowTheBundles) {
    for (const bool withPictures : {true, false}) {
        SCOPED_TRACE(withPictures);
        StrongWorld w;
        auto assets = std::make_shared<ZelTest::MemoryProvider>();
        // A hero table with the single row 27. Its HalfBody, h27, becomes the folder of the
        // portrait's material path.
        assets->Put("config/hero", "HeroID,NameUIWordsID,HalfBody,ShowHalfBody\n27,9101,h27,1\n");
        if (withPictures) {
            assets->Put("texture_hero/h27/b0_m", "mat", ".mat");
            assets->Put("texture/huodongbeijing", "png", ".png");
            assets->Put("texture/huodong_bg_baowu", "png", ".png");
        }
        Engine::Resources::Get().AddProvider(assets);
        // Tables read before the provider was added may sit in the cache; clearing it makes the
        // next read see the one-row hero table.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        w.List({Pack(0, 0, 0)});
        auto* view = w.ui->Open<StrongActivityMainView>(StrongActivityMainView::PrefabPath);
        ASSERT_NE(view, nullptr);
        w.Step();
        EXPECT_EQ(view->texture_activity_bg->mainTexture(), withPictures ? "texture/huodongbeijing" : "");
        EXPECT_EQ(view->texture_bg->mainTexture(), withPictures ? "texture/huodong_bg_baowu" : "");
        EXPECT_EQ(view->texture_character->material(), withPictures ? "texture_hero/h27/b0_m" : "");
        // The window goes first, then the provider and the cached tables, so neither the second
        // pass nor a later test meets this hero table or these pictures.
        w.ui->Close(StrongActivityMainView::PrefabPath);
        Engine::Resources::Get().RemoveProvider(assets.get());
        Zel::Game::ConfigCacheRegistry::ClearAll();
    }
}

}  // namespace
}  // namespace ActivityTest
