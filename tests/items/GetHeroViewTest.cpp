// The single-hero show, opened alone and by a combine that gives one hero.
#include <gtest/gtest.h>

#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "items/rewards/GetAwardView.h"
#include "items/rewards/GetHeroView.h"
#include "tests/items/ItemsWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace ItemsTest;
using Zel::Item::View::GetHeroView;

struct HeroShow : ::testing::Test {
    ItemsWorld world;
    const char* P = GetHeroView::m_strPrefabPath;
    GetHeroView* Show(uint32_t hero) {
        auto* view = world.ui->Open<GetHeroView>(P);
        view->ShowModelInterface(hero, 3, 0);
        return view;
    }
    bool Open() const { return world.ui->IsOpening(P); }
};

TEST_F(HeroShow, TheFigurePlaysTheVictoryWithItsSoundEffectAndBaseStars) {
    GetHeroView* view = Show(105);  // base star 3
    world.Step(0.0);
    const GetHeroView::Shown& shown = view->LastShown();
    EXPECT_EQ(shown.model, "models/hero/sunquan/a");
    EXPECT_EQ(shown.clip, "win");
    EXPECT_EQ(shown.sound, "hero/show_105");
    EXPECT_EQ(shown.effect, "ui_wujiangchuchang");
    ASSERT_EQ(view->spriteStars.size(), 5u);
    std::vector<bool> lit;
    for (const auto& star : view->spriteStars) lit.push_back(star->gameObject()->activeSelf());
    EXPECT_EQ(lit, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(view->goModel->children().size(), 1u);
    // A second show in the same view replaces the figure.
    view->ShowModelInterface(101, 3, 0);
    world.Step(0.0);
    EXPECT_EQ(view->goModel->children().size(), 1u);
    EXPECT_EQ(view->LastShown().model, "models/hero/guanyu/a");
}

TEST_F(HeroShow, TapsCountFromAboutASecondAndTheShowEndsByItselfAtTwo) {
    GetHeroView* view = Show(102);
    world.Step(0.0);
    world.Step(0.1, 3);
    EXPECT_FALSE(view->boxShowModelBg->enabled());  // no taps on the background yet
    world.Step(0.1, 5);                             // 0.8 s
    EXPECT_TRUE(view->boxShowModelBg->enabled());
    EXPECT_TRUE(view->goDes->activeSelf());
    world.Touch(P, "boxShowModelBg");
    world.Step(0.0);
    EXPECT_TRUE(Open());  // closing is not allowed yet
    world.Step(0.1, 13);
    EXPECT_FALSE(Open());
}

TEST_F(HeroShow, ATapOnceClosingIsAllowedCloses) {
    Show(102);
    world.Step(0.0);
    world.Step(0.1, 12);
    ASSERT_TRUE(world.Touch(P, "boxShowModelBg"));
    world.Step(0.0);
    EXPECT_FALSE(Open());
}

// The caption step can be run on its own: the caption group scales in and, 0.1 s later, the close button
// and the background's taps come.
TEST_F(HeroShow, TheCaptionStepBringsTheCloseButtonAfterItsScale) {
    GetHeroView* view = Show(102);
    world.Step(0.0);
    ASSERT_FALSE(view->goModelTrans->activeSelf());
    view->OnDesModelMove();
    EXPECT_TRUE(view->goModelTrans->activeSelf());
    ASSERT_TRUE(view->goModelTrans->GetComponent<Engine::TweenScale>());
    EXPECT_FALSE(view->goModelCloseBtn->gameObject()->activeSelf());
    world.Step(0.05, 3);
    EXPECT_TRUE(view->goModelCloseBtn->gameObject()->activeSelf());
    EXPECT_TRUE(view->boxShowModelBg->enabled());
}

// The close button is the layout's button: once it has come and closing is allowed, a tap on it closes.
TEST_F(HeroShow, TheCloseButtonClosesOnceItHasCome) {
    GetHeroView* view = Show(102);
    world.Step(0.0);
    ASSERT_TRUE(view->goModelCloseBtn);
    EXPECT_EQ(view->goModelCloseBtn->gameObject()->name(), "goModelCloseBtn");
    world.Step(0.1, 12);
    ASSERT_TRUE(view->goModelCloseBtn->gameObject()->activeInHierarchy());
    ASSERT_TRUE(world.Touch(P, "core/goModelCloseBtn"));
    world.Step(0.0);
    EXPECT_FALSE(Open());
}

TEST_F(HeroShow, AHeroWithoutARowLogsAndLeaves) {
    ZelTest::LogCapture log;
    Show(999);
    world.Step(0.0);
    world.Step(0.0);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(log.Contains("hero 999"));
}

TEST_F(HeroShow, ACombineThatGivesOneHeroShowsItInsteadOfTheRewardPopup) {
    P::LOBBY2CLIENT_SynItemRet msg;
    msg.set_ret(0);
    msg.set_type(1);
    msg.set_useditemid(31010201);
    auto* s = msg.add_items();
    s->set_sourcetype(3);
    s->set_sourceid(102);
    s->set_sourcenum(1);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SYN_ITEM_RET), msg);
    world.Step(0.0);
    auto* view = world.ui->Get<GetHeroView>(P);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->LastShown().heroId, 102u);
    EXPECT_FALSE(world.ui->IsOpening(Zel::GetAward::View::GetAwardView::PrefabPath));
}

}  // namespace
