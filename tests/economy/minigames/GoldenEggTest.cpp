/*
 * Tests the golden egg page: six eggs to smash for a price, three chests opened by score, and a
 * reset that makes the eggs whole again. Eggs and the reset ask for their price in a dialog first,
 * while chests send at once. The request carries the clicked number: eggs from 0 to 5, chests from
 * 6 to 8, the reset 9. One list of marks in the record holds both smashed eggs and opened chests,
 * and the tests vary it to set the scene.
 */
#include <gtest/gtest.h>

#include "economy/minigames/ActivityGoldenEggView.h"
#include "economy/minigames/GoldEggTemplate.h"
#include "engine/Resources.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "tests/economy/minigames/FestiveGamesWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestProviders.h"
#include "ui/component/GameResBigView.h"

namespace FestiveGamesTest {
namespace {

using Zel::Activity::View::ActivityGoldenEggView;
using Zel::Treasure::View::TreasureAlertResView;

// Six eggs, thresholds 100/250/500, smash prices 10..60 diamonds, reset prices 100/200/300 gold.
P::ClientActivity Eggs(uint32_t score = 0) {
    P::ClientActivity a = Act(54, 54);
    a.set_value(score);
    for (uint32_t t : {100u, 250u, 500u}) a.add_gettimes(t);
    // Reward list 0 is both the first page of prizes and the pool the eggs draw on; list 1 is only
    // a second page.
    P::SourceList* pool = a.add_rewards();
    for (uint32_t k = 1; k <= 6; ++k) *pool->add_source() = Source(2, 121000060 + k, k);
    *a.add_rewards()->add_source() = Source(1, 103, 999);  // page 1
    // The two price lists are told apart by position, smash prices first and reset prices second,
    // so they must be added in this order.
    P::SourceList* smash = a.add_values2();
    for (uint32_t k = 1; k <= 6; ++k) *smash->add_source() = Source(1, 104, 10 * k);
    P::SourceList* reset = a.add_values2();
    for (uint32_t k = 1; k <= 3; ++k) *reset->add_source() = Source(1, 103, 100 * k);
    a.add_everydonevalues(0);
    return a;
}

// Mark k holds the number of the pool prize found in egg k, counted from 1, with 0 for a whole
// egg. {0, 3} therefore smashes the second egg and shows the pool's third prize. The marks are
// filled up to nine: six eggs, then three chests.
void Smashed(P::ClientActivity& a, std::initializer_list<uint32_t> eggs) {
    a.clear_rewardgot();
    for (uint32_t got : eggs) a.add_rewardgot(got);
    while (a.rewardgot_size() < 9) a.add_rewardgot(0);
}

std::vector<uint32_t> Requests(FestiveWorld& w) {
    std::vector<uint32_t> values;
    for (const auto& r : w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>()) values.push_back(r->value());
    return values;
}

// A dialog already being destroyed counts as closed, though the UI may still hand it out.
TreasureAlertResView* Dialog(FestiveWorld& w) {
    auto* dialog = w.ui->Get<TreasureAlertResView>(ActivityGoldenEggView::ConfirmPath);
    return dialog && !dialog->gameObject()->destroying() ? dialog : nullptr;
}

TEST(GoldenEggViewTest, FreshRowIsWholeAndPricedFromTheFirstEntries) {
    FestiveWorld w;
    auto* page = w.Show<ActivityGoldenEggView>(Eggs());
    ASSERT_NE(page, nullptr);
    // This record has no marks at all, and absent marks must read as whole eggs.
    for (const auto& egg : page->GoldenEggList) {
        ASSERT_NE(egg.get(), nullptr);
        EXPECT_TRUE(egg->IsWhole());
        EXPECT_TRUE(egg->Clickable());
        EXPECT_EQ(egg->resBigView.get(), nullptr);
    }
    EXPECT_EQ(page->crashGoldenEggTimes(), 0);
    EXPECT_EQ(page->m_lb_CostNum->text(), "10");
    EXPECT_EQ(page->m_resetCostLabel->text(), "100");
    EXPECT_EQ(page->rewardsGrid->gameObject()->children().size(), 6u) << "page 0 of the prize list";
    page->ClickRewardsBtn(1);
    w.Step();
    EXPECT_EQ(page->rewardsIndex, 1u);
}

TEST(GoldenEggViewTest, SmashedEggShowsItsPrizeAndTakesNoClicks) {
    FestiveWorld w;
    P::ClientActivity a = Eggs();
    Smashed(a, {0, 3});
    auto* page = w.Show<ActivityGoldenEggView>(a);
    ASSERT_NE(page, nullptr);
    GoldEggTemplate* egg = page->GoldenEggList[1].get();
    ASSERT_NE(egg->resBigView.get(), nullptr);
    EXPECT_EQ(egg->resBigView->GameResData().subId, 121000063u);
    EXPECT_EQ(egg->resBigView->GameResData().count, 3u);
    EXPECT_EQ(egg->resBigView->Scale(), 50.0f);
    EXPECT_FALSE(egg->Clickable());
    EXPECT_EQ(page->m_lb_CostNum->text(), "20") << "one smashed: the second price";
    // The click reaches the egg at index 1, already smashed, so neither a dialog nor a request may
    // come.
    page->ClickChest(1);
    EXPECT_EQ(Dialog(w), nullptr);
    EXPECT_TRUE(Requests(w).empty());
}

struct PriceCase {
    const char* name;
    std::vector<uint32_t> eggs;
    uint32_t resets;
    const char* smash;
    const char* reset;
};

TEST(GoldenEggViewTest, PricesStayWithinTheirLists) {
    // The price index is the number of eggs smashed or resets done, held at the last entry. Two
    // smashed read entry 2, which is 30; six smashed would read entry 6 of a list ending at 5 and
    // stay at 60; seven resets stay at 300.
    const PriceCase cases[] = {
        {"nothing done", {}, 0, "10", "100"},
        {"two smashed, one reset", {1, 2}, 1, "30", "200"},
        {"seven resets of three prices", {1}, 7, "20", "300"},
        {"all six smashed of six prices", {1, 2, 3, 4, 5, 6}, 2, "60", "300"},
    };
    for (const PriceCase& c : cases) {
        FestiveWorld w;
        P::ClientActivity a = Eggs();
        if (!c.eggs.empty()) {
            a.clear_rewardgot();
            for (uint32_t g : c.eggs) a.add_rewardgot(g);
            while (a.rewardgot_size() < 9) a.add_rewardgot(0);
        }
        a.set_everydonevalues(0, c.resets);
        auto* page = w.Show<ActivityGoldenEggView>(a);
        ASSERT_NE(page, nullptr) << c.name;
        EXPECT_EQ(page->m_lb_CostNum->text(), c.smash) << c.name;
        EXPECT_EQ(page->m_resetCostLabel->text(), c.reset) << c.name;
    }
}

// The egg pictures come through the language-aware loader: the language's copy first, and a picture the
// content lacks leaves the egg's texture empty instead of naming a file that is not there.
TEST(GoldenEggViewTest, EggPicturesComeThroughTheLanguageLoader) {
    for (bool withPictures : {true, false}) {
        FestiveWorld w;
        auto pictures = std::make_shared<ZelTest::MemoryProvider>();
        if (withPictures) {
            pictures->Put(std::string("i18n_default/") + GoldEggTemplate::WholeTexture, "png", ".png");
            pictures->Put(std::string("i18n_default/") + GoldEggTemplate::CrashTexture, "png", ".png");
        }
        Engine::Resources::Get().AddProvider(pictures);
        P::ClientActivity a = Eggs();
        Smashed(a, {0, 3});
        auto* page = w.Show<ActivityGoldenEggView>(a);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GoldenEggList[0]->m_GoldenEggSprite->mainTexture(),
                  withPictures ? GoldEggTemplate::WholeTexture : "");
        EXPECT_EQ(page->GoldenEggList[1]->m_GoldenEggSprite->mainTexture(),
                  withPictures ? GoldEggTemplate::CrashTexture : "");
        // The resource store is shared between worlds, so the pictures of the first pass must go
        // before the second, which checks what happens when they are lacking.
        Engine::Resources::Get().RemoveProvider(pictures.get());
    }
}

TEST(GoldenEggViewTest, PrizeBeyondThePoolIsShownSmashedWithoutAnIcon) {
    FestiveWorld w;
    P::ClientActivity a = Eggs();
    Smashed(a, {9});
    // Capture begins before Show, since the message is logged while the record is being put on the
    // page.
    ZelTest::LogCapture log;
    auto* page = w.Show<ActivityGoldenEggView>(a);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->GoldenEggList[0]->IsWhole());
    EXPECT_EQ(page->GoldenEggList[0]->resBigView.get(), nullptr);
    EXPECT_TRUE(log.Contains("holds prize 9 of a pool of 6"));
}

struct ChestCase {
    uint32_t score;
    uint32_t openedMark;  // rewardGot entry of chest 1
    const char* sprite;
    bool clickable;
};

TEST(GoldenEggViewTest, ChestsByScoreAndMark) {
    // Chest 1 needs 100 points: 99 keeps it shut, 100 makes it clickable, and an opened mark takes
    // the click away again. A score of 600 lies past the last threshold of 500, so the bar stays
    // at 1 instead of going to 1.2.
    const ChestCase cases[] = {
        {99, 0, "icon_baoxiang_guan1", false},
        {100, 0, "icon_baoxiang_guan1", true},
        {100, 1, "icon_baoxiang_kai1", false},
        {600, 0, "icon_baoxiang_guan1", true},
    };
    for (const ChestCase& c : cases) {
        FestiveWorld w;
        P::ClientActivity a = Eggs(c.score);
        Smashed(a, {});
        // Chest marks follow the six eggs, so entry 6 is the first chest. Smashed has to fill the
        // list before this entry can be set.
        a.set_rewardgot(6, c.openedMark);
        auto* page = w.Show<ActivityGoldenEggView>(a);
        ASSERT_NE(page, nullptr);
        Engine::UISprite* pic = page->m_chestPicList[0].get();
        EXPECT_EQ(pic->spriteName(), c.sprite) << c.score;
        EXPECT_EQ(pic->gameObject()->parent()->GetComponent<Engine::UIBoxCollider>()->enabled(), c.clickable)
            << c.score;
        EXPECT_EQ(page->m_canOpenEffectList[0]->activeSelf(), c.clickable) << c.score;
        EXPECT_FLOAT_EQ(page->jifenSlider->value(), std::min(1.0f, c.score / 500.0f)) << c.score;
    }
}

TEST(GoldenEggViewTest, ChestMarkersSitAtTheirShareOfTheBar) {
    FestiveWorld w;
    auto* page = w.Show<ActivityGoldenEggView>(Eggs());
    ASSERT_NE(page, nullptr);
    // The bar is 330 long and the last threshold stands for its full length: 100 of 500 is 0.2 and
    // gives 66, 250 gives 165, 500 gives 330.
    const float expected[] = {66, 165, 330};
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(page->m_chestLabelList[i]->gameObject()->parent()->localPosition().x, expected[i]);
    EXPECT_FLOAT_EQ(ActivityGoldenEggView::ChestMarkerX(1, 8), 330 * 0.12f) << "0.125 goes to the even 0.12";
    EXPECT_FLOAT_EQ(ActivityGoldenEggView::ChestMarkerX(3, 8), 330 * 0.38f) << "0.375 to 0.38";
}

TEST(GoldenEggViewTest, ZeroOrMissingThresholdsNeitherDivideByZeroNorOpenChests) {
    FestiveWorld w;
    P::ClientActivity a = Eggs(0);
    a.clear_gettimes();
    a.add_gettimes(0);
    ZelTest::LogCapture log;
    auto* page = w.Show<ActivityGoldenEggView>(a);
    ASSERT_NE(page, nullptr);
    // With a last threshold of 0 there is no share to work out; the bar shows full and the marker
    // stays at 0.
    EXPECT_FLOAT_EQ(page->jifenSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(page->m_chestLabelList[0]->gameObject()->parent()->localPosition().x, 0.0f);
    EXPECT_FALSE(page->m_canOpenEffectList[1]->activeSelf()) << "chest 2 does not exist";
    EXPECT_TRUE(log.Contains("1 chest thresholds, not 3"));
    page->ClickChest(7);  // the layout has its button; the server judges it
    EXPECT_EQ(Requests(w), (std::vector<uint32_t>{7}));
}

TEST(GoldenEggViewTest, ConfirmedSmashAnimatesThenSendsAndTheTickSkipsLaterDialogs) {
    FestiveWorld w;
    auto* page = w.Show<ActivityGoldenEggView>(Eggs());
    ASSERT_NE(page, nullptr);
    page->ClickChest(2);
    TreasureAlertResView* dialog = Dialog(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->currData().count, 10u);
    // The tick is set before confirming; it is what lets the second smash below start without a
    // dialog.
    dialog->ClickTodayAlert();
    dialog->ClickConfirmBtn();
    EXPECT_TRUE(page->isAni);
    EXPECT_TRUE(page->m_BGSprite->activeSelf());
    page->ClickChest(3);  // during the animation: nothing
    page->ClickChest(6);
    page->ClickChest(9);
    w.Step(1.0, 1);
    EXPECT_TRUE(Requests(w).empty()) << "the wobble lasts a second";
    EXPECT_TRUE(page->ani_GoldenEggCrash->gameObject()->activeSelf());
    // From confirm to request these steps take 1.35 s: one second of wobble, then the crash. The
    // request must wait for both.
    w.Step(0.3, 1);
    w.Step(0.05, 1);
    EXPECT_EQ(Requests(w), (std::vector<uint32_t>{2}));
    EXPECT_FALSE(page->isAni);
    EXPECT_TRUE(page->m_BGSprite->activeSelf()) << "covered until the record comes";
    w.Step(0.5, 1);
    page->ClickChest(4);
    EXPECT_TRUE(page->isAni) << "same day, ticked: the smash starts without a dialog";
    w.Step(1.0, 1);
    w.Step(0.35, 1);
    EXPECT_EQ(Requests(w), (std::vector<uint32_t>{2, 4}));
}

TEST(GoldenEggViewTest, ChestsAreSentAtOnceAndAResetNeedsASmashedEgg) {
    FestiveWorld w;
    auto* page = w.Show<ActivityGoldenEggView>(Eggs(300));
    ASSERT_NE(page, nullptr);
    // No egg is smashed, so the reset is turned down with a word before any dialog.
    page->ClickChest(9);
    EXPECT_TRUE(w.Flew(ActivityGoldenEggView::WordNothingSmashed));
    EXPECT_EQ(Dialog(w), nullptr);
    // A score of 300 has passed 250, the threshold of the second chest, which is number 7.
    page->ClickChest(7);
    EXPECT_EQ(Dialog(w), nullptr);
    // 10 lies past the reset's number and sends nothing, so the list still holds just the 7.
    page->ClickChest(10);
    EXPECT_EQ(Requests(w), (std::vector<uint32_t>{7}));
}

struct ResetCase {
    const char* name;
    uint32_t ret;
    bool recordBeforeAnswer;
    bool told;
};

TEST(GoldenEggViewTest, OnlyAResetTheServerDidIsTold) {
    // With an answer of 0 the word appears once, whichever of record and answer comes first. A
    // refusal must stay silent even when a record with whole eggs arrives later.
    const ResetCase cases[] = {
        {"refused", 137010019, false, false},
        {"done, record after the answer", 0, false, true},
        {"done, record before the answer", 0, true, true},
    };
    for (const ResetCase& c : cases) {
        FestiveWorld w;
        P::ClientActivity a = Eggs();
        Smashed(a, {1});
        auto* page = w.Show<ActivityGoldenEggView>(a);
        ASSERT_NE(page, nullptr) << c.name;
        page->ClickChest(9);
        TreasureAlertResView* dialog = Dialog(w);
        ASSERT_NE(dialog, nullptr) << c.name;
        EXPECT_EQ(dialog->currData().count, 100u) << c.name;
        dialog->ClickConfirmBtn();
        EXPECT_EQ(Requests(w), (std::vector<uint32_t>{9})) << c.name;
        EXPECT_FALSE(page->isReset) << c.name << ": nothing told before the answer";
        if (c.recordBeforeAnswer)
            w.Refresh(page, Eggs());
        w.Answer(c.ret);
        if (!c.recordBeforeAnswer)
            w.Refresh(page, c.ret == 0 ? Eggs() : a);
        w.Refresh(page, Eggs());  // a later record tells nothing more
        // Counted here because Flew only says whether a word appeared and could not tell one
        // telling from two.
        int told = 0;
        for (const std::string& text : w.FlyTexts())
            told += text == FestiveWorld::Word(ActivityGoldenEggView::WordResetDone);
        EXPECT_EQ(told, c.told ? 1 : 0) << c.name;
    }
}

}  // namespace
}  // namespace FestiveGamesTest
