// The recruitment screens: draw buttons, window, results, chooser.
#include <gtest/gtest.h>

#include "economy/activity/ActivityProxy.h"
#include "economy/lottery/LotteryChooseView.h"
#include "economy/lottery/LotteryEasyBtnView.h"
#include "economy/lottery/LotteryNewNormalBtnView.h"
#include "economy/lottery/LotteryNormalBtnView.h"
#include "economy/lottery/LotteryRewardView.h"
#include "economy/lottery/LotteryTemplate.h"
#include "economy/lottery/LotteryView.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/EPropertyType.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/SkillData.h"
#include "heroscreens/view/SkillTemplateView.h"
#include "items/tips/TipsView.h"
#include "protocol/proto/activity.pb.h"
#include "tests/economy/lottery/LotteryWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TimeUtil.h"

namespace {

using namespace LotteryTest;
using Zel::Lottery::View::ELotteryBtnType;
using Zel::Lottery::View::LotteryChooseView;
using Zel::Lottery::View::LotteryNewNormalBtnView;
using Zel::Lottery::View::LotteryRewardView;
using Zel::Lottery::View::LotteryTemplate;
using Zel::Lottery::View::LotteryView;

const std::string kLottery = LotteryView::PrefabPath;
const std::string kReward = LotteryRewardView::PrefabPath;
const std::string kChoose = LotteryChooseView::PrefabPath;
// The recharge prompt and the tip for a lacking resource both open under this path, so a test
// tells them apart by what it did before.
constexpr const char* kSelect = "ui/alert/select_view";

// The tests share these helpers. A world belongs to one test, so state set before Window() is what
// the screen finds when it opens.
struct Screens : ::testing::Test {
    LotteryWorld world;
    LotteryView* Window() {
        auto* view = world.ui->Open<LotteryView>(kLottery);
        // Past the open animation.
        world.Step(0.5, 3);
        return view;
    }
    // Gives null when the window has no such button or the object lacks the component, so tests
    // that use the result check it first.
    LotteryNewNormalBtnView* Button(const char* name) {
        Engine::SceneObject* o = world.In(kLottery, std::string("core/objNormal/") + name);
        return o ? o->GetComponent<LotteryNewNormalBtnView>() : nullptr;
    }
    // A reply of a draw that was sent, with its sources.
    void Answer(uint32_t kind, const std::vector<std::array<uint32_t, 3>>& sources) {
        world.Deliver(P::LOBBY2CLIENT_OPEN_BOX_RET, LotteryWorld::DrawReply(kind, sources));
        // Views that a reply opens or closes are looked at after a frame, which is why the helper
        // steps once before it returns.
        world.Step();
    }
    // Runs frames until the results show their buttons, at most `seconds` of game time.
    bool RunUntilButtons(double seconds = 10) {
        // Time here is game time, advanced by the steps, so the limit does not depend on the speed
        // of the machine. The panel is looked at before each step, so buttons that already show
        // cost no frame.
        for (double t = 0; t < seconds; t += 0.05) {
            // The panel is missing as long as the results window is not open, so a null simply
            // means that the loop goes on.
            if (Engine::SceneObject* panel = world.In(kReward, "core/buttonPanel");
                panel && panel->activeSelf())
                return true;
            world.Step(0.05);
        }
        return false;
    }
};

// The cooldown makes the hero draw a paid one. With tokens held, the price label shows how many
// there are, 3, next to the token's own icon. The discount of 9000 is in force but its badge stays
// hidden.
TEST_F(Screens, TheHeroButtonWithItsCooldownRunningShowsTheTokensHeldAndNoBadge) {
    world.lottery->RecoverTime({0, 120, 0, 0});
    world.Hold(HeroToken, 3);
    world.lottery->AddActivityDiscountData(101, 9000, LotteryWorld::ServerNow + 100);
    Window();
    EXPECT_EQ(world.Text(kLottery, "core/btnHero/labelPrice"), "3");
    EXPECT_EQ(world.Text(kLottery, "core/btnHero/labelTime"),
              LotteryWorld::Word(10130004, Zel::UI::TimeUtil::FormatTimeToHMS(120)));
    EXPECT_FALSE(world.In(kLottery, "core/btnHero/labelDiscount")->activeSelf());
    auto* icon = world.In(kLottery, "core/btnHero/spritePrice")->GetComponent<Engine::UISprite>();
    EXPECT_EQ(icon->spriteName(), Zel::UI::GameResUtil::GetGameResIcon(
                                      Zel::Game::GameResData(Zel::Game::EGameResType::ITEM, HeroToken, 0)));
}

// In token mode the time label shows the free draws left of the day's total, 0 of 5, and not the
// 300 seconds that the copper cooldown still has to run.
TEST_F(Screens, TheCopperButtonInTokenModeShowsTheFreeDrawsOfTheDay) {
    Zel::Game::GameData::GetGameData().lotteryMode = 0;
    world.lottery->EasyLotteryTimes(0);
    world.lottery->RecoverTime({300, 0, 0, 0});
    Window();
    EXPECT_EQ(world.Text(kLottery, "core/btnEquip/labelTime"), LotteryWorld::Word(10130005, 0, 5));
}

// A discount from a discount activity reaches the one-draw label and the cost that the confirmation shows.
TEST_F(Screens, AnActivityDiscountChangesThePriceLabelAndTheConfirmedCost) {
    // The activity model is added before the window opens. It turns the activity from the server
    // into a discount for the lottery model.
    auto* activities = world.root->AddComponent<Zel::Activity::Model::ActivityProxy>();
    // A running cooldown is needed here: with it at zero the label would show the free draw and no
    // price to compare.
    world.lottery->RecoverTime({0, 600, 0, 0});
    Window();
    LotteryNewNormalBtnView* one = Button("btnOne");
    ASSERT_NE(one, nullptr);
    one->RefreshTime();
    EXPECT_EQ(world.Text(kLottery, "core/objNormal/btnOne/labelPrice"), "300");
    P::ClientActivity sale;
    sale.set_id(7);
    // This activity type carries discounts. Its value 101 names the hero draws and the entry
    // beside it, 9000, is the discount, so the two lists are read in pairs.
    sale.set_actype(38);
    sale.add_values(101);
    sale.add_everyvalues(9000);
    sale.set_endtime(LotteryWorld::ServerNow + 3600);
    activities->SetClientActivity(std::vector<P::ClientActivity>{sale});
    // The test does not refresh the button by hand after the discount arrives. The step is long
    // enough for the screen to pick up the new price on its own.
    world.Step(0.6);
    EXPECT_EQ(world.Text(kLottery, "core/objNormal/btnOne/labelPrice"),
              LotteryWorld::Word(139001005, "270", "9"));
    // The label and the cost behind the button are separate values, and both have to be 270, which
    // is 300 at 9000. The confirmation shows the cost and not the label.
    ASSERT_TRUE(one->ResData());
    EXPECT_EQ(one->ResData()->count, 270u);
    // The confirmed draw is checked against the diamonds held, so without these the last step
    // would end in a lack tip and nothing sent.
    world.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 1000);
    ASSERT_TRUE(world.Tap(kLottery, "core/objNormal/btnOne"));
    world.Step();
    ASSERT_TRUE(world.ui->IsOpen(LotteryNewNormalBtnView::TREASURE_ALERT_RES_VIEW));
    world.Step(0.3);  // the dialog's opening animation
    EXPECT_EQ(world.Text(LotteryNewNormalBtnView::TREASURE_ALERT_RES_VIEW, "core/cost/count"), "270");
    ASSERT_TRUE(world.Tap(LotteryNewNormalBtnView::TREASURE_ALERT_RES_VIEW, "core/btnConfirm"));
    world.Step();
    EXPECT_EQ(world.SentDraws(), (std::vector<uint32_t>{5}));
}

// The cooldowns are zero in a new world, so the single hero draw is free. Kind 4 goes out on the
// tap itself, since there is no cost to confirm.
TEST_F(Screens, AFreeOneDrawSendsAtOnceWithoutAConfirmation) {
    Window();
    ASSERT_TRUE(world.Tap(kLottery, "core/objNormal/btnOne"));
    world.Step();
    EXPECT_FALSE(world.ui->IsOpen(LotteryNewNormalBtnView::TREASURE_ALERT_RES_VIEW));
    EXPECT_EQ(world.SentDraws(), (std::vector<uint32_t>{4}));
}

// Each of the three draw kinds names itself, shows its own background material and (the hero kind) captions
// its counts.
TEST_F(Screens, EachDrawKindShowsItsDescriptionAndItsOwnBackground) {
    // The hero and copper backgrounds are shipped, the astrology one is not: its material stays empty.
    auto pictures = std::make_shared<ZelTest::MemoryProvider>();
    // The provider holds just these two pictures. The test needs both cases, a background that can
    // be found and one that cannot.
    pictures->Put("texture/zhaomu_hong_bg", "png", ".png");
    pictures->Put("texture/zhaomu_cheng_bg", "png", ".png");
    Engine::Resources::Get().AddProvider(pictures);
    Window();
    struct Case {
        const char* button;
        uint32_t description;
        const char* background;
    };
    for (const Case& c : {Case{"core/btnHero", 139006001, "texture/zhaomu_hong_bg"},
                          Case{"core/btnEquip", 139006002, "texture/zhaomu_cheng_bg"},
                          Case{"core/btnAstrology", 139006003, ""}}) {
        // Adds the button's path to any failure in the round, as the checks are the same for the
        // three buttons.
        SCOPED_TRACE(c.button);
        EXPECT_EQ(world.Text(kLottery, std::string(c.button) + "/labelDescT"),
                  LotteryWorld::Word(c.description));
        auto* bg =
            world.In(kLottery, std::string(c.button) + "/textureBg")->GetComponent<Engine::UITexture>();
        // The background is set as a material and not as a texture, so the main texture has to
        // stay empty. The astrology button has no picture to find and keeps an empty material,
        // without a wrong one in its place.
        EXPECT_EQ(bg->material(), c.background);
        EXPECT_EQ(bg->mainTexture(), "");
    }
    EXPECT_EQ(world.Text(kLottery, "core/btnHero/labelBuyNum"), LotteryWorld::Word(139001006));
    EXPECT_EQ(world.Text(kLottery, "core/btnHero/labelGiveNum"), LotteryWorld::Word(139001007));
    EXPECT_EQ(world.Text(kLottery, "core/objNormal/btnOne/labelDescT"), LotteryWorld::Word(139001014, 1));
    EXPECT_EQ(world.Text(kLottery, "core/objNormal/btnTen/labelDescT"), LotteryWorld::Word(139001014, 10));
    // The resources are reached through a static getter, so a provider left in place would still
    // answer in the tests that run after this one.
    Engine::Resources::Get().RemoveProvider(pictures.get());
}

// With neither diamonds nor hero tokens the confirmed ten draw shows the lack tip of its ordinary cost and
// sends nothing.
TEST_F(Screens, AConfirmedTenDrawThePlayerCannotPayShowsTheLackTipAndSendsNothing) {
    Window();
    LotteryNewNormalBtnView* ten = Button("btnTen");
    ASSERT_NE(ten, nullptr);
    // The cost is available before the button is pressed. Here it is the ordinary price of 2800
    // diamonds, as no ten hero tokens are held to pay with.
    ASSERT_TRUE(ten->ResData());
    EXPECT_EQ(ten->ResData()->count, 2800u);
    // The tap opens the confirmation even though the player cannot pay. What the player holds is
    // checked after the confirmation, in the same step that would send the draw.
    ASSERT_TRUE(world.Tap(kLottery, "core/objNormal/btnTen"));
    world.Step();
    ASSERT_TRUE(world.ui->IsOpen(LotteryNewNormalBtnView::TREASURE_ALERT_RES_VIEW));
    world.Step(0.3);  // the dialog's opening animation
    ASSERT_TRUE(world.Tap(LotteryNewNormalBtnView::TREASURE_ALERT_RES_VIEW, "core/btnConfirm"));
    world.Step();
    EXPECT_TRUE(world.SentDraws().empty());
    EXPECT_TRUE(world.ui->IsOpen(kSelect));
    // With the diamonds held the same confirmed draw goes out.
    world.ui->Close(kSelect, true);
    world.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 3000);
    // OpenBox is the step behind the confirm button, called here without the dialog. With 3000
    // diamonds against a cost of 2800 it sends the draw.
    ten->OpenBox();
    EXPECT_EQ(world.SentDraws().size(), 1u);
}

TEST_F(Screens, TheWindowShowsTheRareCounterAndKeepsAnEmptyLuckyListHidden) {
    // The reply comes before the window opens, so the counter of 7 is read from the model when the
    // screen is built.
    world.Deliver(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, LotteryWorld::BoxInfo(0, 0, 0, 0));
    Window();
    // Opening the window asks for the lucky players once.
    EXPECT_EQ(world.SentCount<P::CLIENT2LOBBY_GetHireHeroList_Req>(), 1u);
    EXPECT_EQ(world.Text(kLottery, "core/objNormal/labelNeedNum"), LotteryWorld::Word(139001001, 7));
    P::LOBBY2CLIENT_GetHireHeroList_Ret lucky;
    lucky.set_ret(0);
    world.Deliver(P::LOBBY2CLIENT_GET_HIRE_HERO_LIST_RET, lucky);
    EXPECT_FALSE(world.In(kLottery, "core/lucker")->activeSelf());
    auto info = LotteryWorld::BoxInfo(0, 0, 0, 0);
    // At zero the label has a text of its own, in place of the usual one with a 0 in it. This
    // reply comes with the window open, so the label also has to follow the update.
    info.set_diamondageisnum(0);
    world.Deliver(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, info);
    EXPECT_EQ(world.Text(kLottery, "core/objNormal/labelNeedNum"), LotteryWorld::Word(10130007));
    // The entry is added to the message used above, so the second reply differs from the empty one
    // only in having a player in it. That is enough for the list to show.
    P::HireHeroInfo* entry = lucky.add_hero_list();
    entry->set_instanceid(3);
    entry->set_charname("Ann");
    entry->set_server_name("S1");
    entry->set_heroid(202);
    world.Deliver(P::LOBBY2CLIENT_GET_HIRE_HERO_LIST_RET, lucky);
    EXPECT_TRUE(world.In(kLottery, "core/lucker")->activeSelf());
    EXPECT_EQ(world.Text(kLottery, "core/lucker/svLuck/gdLuck"), LotteryWorld::Word(139001011));
}

// The lucky players scroll up on their own until the end of the list shows, then start again from the top.
TEST_F(Screens, TheLuckyListScrollsUpToItsEndThenStartsAgainFromTheTop) {
    Window();
    P::LOBBY2CLIENT_GetHireHeroList_Ret lucky;
    lucky.set_ret(0);
    // Twelve entries with different ids, as the feed drops an id that it already holds and the
    // list would then be too short to scroll.
    for (uint32_t i = 0; i < 12; ++i) {
        P::HireHeroInfo* entry = lucky.add_hero_list();
        entry->set_instanceid(i + 1);
        entry->set_charname("Player" + std::to_string(i));
        entry->set_server_name("S1");
        entry->set_heroid(202);
    }
    world.Deliver(P::LOBBY2CLIENT_GET_HIRE_HERO_LIST_RET, lucky);
    Engine::SceneObject* list = world.In(kLottery, "core/lucker/svLuck");
    ASSERT_NE(list, nullptr);
    auto* scroll = list->GetComponent<Engine::UIScrollView>();
    // The height of the content minus the height of the view is the way the list has to move
    // before its end shows.
    const float travel = scroll->bounds().size().y - scroll->panel()->baseClipRegion().w;
    ASSERT_GT(travel, 60) << "the fixture's list must be longer than the view";
    const float top = list->localPosition().y;
    // Two rounds: the second one measures the list as it is laid out by then.
    std::vector<float> furthest{0};
    // `furthest` keeps one number for each round. It starts with one entry and each return to the
    // top adds another, so three entries mean two full rounds. The limit of 800 frames of 0.05 s
    // is 40 seconds of game time.
    for (int frame = 0; frame < 800 && furthest.size() < 3; ++frame) {
        world.Step(0.05);
        const float moved = list->localPosition().y - top;
        // While the list moves up, the largest distance is kept. A distance below 1 counts as a
        // new start only if the round had passed half the way; without that condition the time
        // spent at the top before the scrolling begins would count too.
        if (moved > furthest.back())
            furthest.back() = moved;
        else if (furthest.back() > travel / 2 && std::abs(moved) < 1)
            furthest.push_back(0);
    }
    ASSERT_EQ(furthest.size(), 3u) << "the list started again from the top twice";
    // Within a row (30) of the end as measured before the scrolling began.
    EXPECT_GE(furthest[1], travel - 30) << "the end of the list came into view";
    EXPECT_LE(furthest[1], travel + 60) << "it stopped at most one step past the end";
}

// The window keeps three pages and reuses them. After a flip the centre is number 1 again, and
// what changes is the draw family that the page shows.
TEST_F(Screens, FlippingPagesKeepsThreePagesWithTheCentreInside) {
    LotteryView* view = Window();
    ASSERT_EQ(view->backGrounds.size(), 3u);
    std::vector<int32_t> centres;
    for (int i = 0; i < 4; ++i) {
        view->ClickPageLeft();
        centres.push_back(view->currentIndex);
    }
    // Four flips to the right undo the four to the left, which is why the buttons are back on the
    // hero family below. One more to the left then gives copper.
    for (int i = 0; i < 4; ++i) {
        view->ClickPageRight();
        centres.push_back(view->currentIndex);
    }
    for (int32_t c : centres) EXPECT_TRUE(c == 1) << c;
    EXPECT_EQ(view->backGrounds.size(), 3u);
    // Each flip changes the page kind of the two buttons.
    EXPECT_EQ(Button("btnOne")->type, eLotteryType::Normal);
    view->ClickPageLeft();
    EXPECT_EQ(Button("btnOne")->type, eLotteryType::Easy);
}

// The window opens the results when the model asks for it and remembers the view. The second
// request finds them open, and the same object must still be there, with its cards and its
// progress.
TEST_F(Screens, ASecondSuccessWhileTheResultsAreOpenOpensNoOtherOne) {
    LotteryView* view = Window();
    world.lottery->CallOpenRewardView();
    world.Step();
    auto* first = world.ui->GetView(kReward);
    ASSERT_NE(first, nullptr);
    world.lottery->CallOpenRewardView();
    world.Step();
    EXPECT_EQ(world.ui->GetView(kReward), first);
    EXPECT_EQ(view->lotteryRewardView.get(), first->GetComponent<LotteryRewardView>());
}

// The results reveal the cards one after another, stop at a rare hero until its display is closed, and only
// then offer to draw again.
TEST_F(Screens, TheResultsRevealTheCardsPauseForARareHeroAndOfferToDrawAgain) {
    Window();
    // The hero cooldown of 600 matters at the end: the button that draws again must send the paid
    // kind 5 and not the free 4. The reply also brings the rare counter of 7 that the results
    // show.
    world.Deliver(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, LotteryWorld::BoxInfo(0, 600, 0, 0));
    world.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 1000);
    // The kind is set without a request, so the list of sent draws stays empty until the button in
    // the results is pressed.
    world.lotteryController->TypeEx(eLotteryTypeEx::BOX_TYPE_DiamondTen);
    // Hero 205 is a nine-star hero of quality 5, the display threshold.
    Answer(6, {{{2, 5001, 3}}, {{3, 205, 1}}, {{2, 5001, 1}}});
    auto* results = world.ui->GetView(kReward)->GetComponent<LotteryRewardView>();
    ASSERT_EQ(results->CardCount(), 3u);
    EXPECT_FALSE(world.In(kReward, "core/buttonPanel")->activeSelf());
    // Waits up to 200 frames, or 10 seconds of game time, for the reveal to reach the hero. The
    // card with the hero is number 1, counted from 0, so one card comes before it.
    for (int i = 0; i < 200 && results->ShownHero() == 0; ++i) world.Step(0.05);
    EXPECT_EQ(results->ShownHero(), 205u);
    EXPECT_EQ(results->ShownHeroCard(), 1);
    // Three more seconds pass with the hero on display. The buttons must not come and card 2 must
    // not finish, which shows that the reveal waits and does not just run slowly.
    EXPECT_FALSE(RunUntilButtons(3)) << "the buttons came while the rare hero was shown";
    EXPECT_FALSE(results->GetDictTemplate(2)->IsFinish());
    // Closing the display is what lets the reveal go on. The remaining card is shown and then the
    // buttons appear.
    results->OnClickCloseHeroModelHandler();
    ASSERT_TRUE(RunUntilButtons());
    EXPECT_EQ(results->ShownHero(), 0u);
    EXPECT_TRUE(world.In(kReward, "core/buttonPanel/nextRareCountLabel")->activeSelf());
    EXPECT_EQ(world.Text(kReward, "core/buttonPanel/nextRareCountLabel"), LotteryWorld::Word(139001001, 7));
    ASSERT_TRUE(world.Tap(kReward, "core/buttonPanel/btnOneTimes"));
    world.Step();
    EXPECT_EQ(world.SentDraws(), (std::vector<uint32_t>{5}));
}

// A card's press opens one tips view at the card: a new hero's from the card's own hero, an item's by its id;
// the release closes it.
TEST_F(Screens, ACardsPressOpensItsTipsAtTheCardAndTheReleaseClosesThem) {
    Window();
    world.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 1000);
    world.lotteryController->TypeEx(eLotteryTypeEx::BOX_TYPE_DiamondTen);
    // Card 0 is the item and card 1 the hero, in the order of the sources.
    Answer(6, {{{2, 5001, 3}}, {{3, 205, 1}}});
    auto* results = world.ui->GetView(kReward)->GetComponent<LotteryRewardView>();
    ASSERT_EQ(results->CardCount(), 2u);
    auto* hero = results->GetDictTemplate(1);
    ASSERT_TRUE(hero && hero->bigView && hero->DisplayNewHero());
    EXPECT_FALSE(hero->bigView->isShowTip);  // the widget's own tip would open a second view
    EXPECT_EQ(hero->GetItemData(), nullptr);
    // The press goes to the icon inside the card. The card passes it on to the results, which open
    // the tips with the card as their position.
    hero->bigView->OnPress(true);
    auto* tips = world.ui->Get<Zel::Tips::View::TipsView>(Zel::Tips::View::TipsView::m_strPrefabPath);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->m_eType, Zel::Game::ETipsType::Hero);
    // The pointers are compared, not the values: the tips must use the hero that the card made,
    // and not build another from the id.
    EXPECT_EQ(tips->m_HeroInfo.get(), hero->GetHeroInfo().get());
    EXPECT_EQ(tips->m_tranTipsPos.get(), hero->gameObject());
    hero->bigView->OnPress(false);
    // The tips are gone from the manager after a frame, so the check comes after a step.
    world.Step();
    EXPECT_FALSE(world.ui->IsOpen(Zel::Tips::View::TipsView::m_strPrefabPath));
    auto* item = results->GetDictTemplate(0);
    ASSERT_TRUE(item && item->bigView);
    item->bigView->OnPress(true);
    tips = world.ui->Get<Zel::Tips::View::TipsView>(Zel::Tips::View::TipsView::m_strPrefabPath);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->m_eType, Zel::Game::ETipsType::Item);
    EXPECT_EQ(tips->m_tranTipsPos.get(), item->gameObject());
    results->ShowTipsHandler(nullptr, false);  // no card: nothing
    EXPECT_TRUE(world.ui->IsOpen(Zel::Tips::View::TipsView::m_strPrefabPath));
    item->bigView->OnPress(false);
    world.Step();
    EXPECT_FALSE(world.ui->IsOpen(Zel::Tips::View::TipsView::m_strPrefabPath));
}

// Closed while its name caption still grows, the hero display takes the caption's tween along, so the
// next hero's captions do not start from a stale grow.
TEST_F(Screens, AHeroDisplayClosedWhileItsCaptionGrowsDropsTheGrow) {
    Window();
    world.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 1000);
    Answer(5, {{{3, 205, 1}}});
    auto* results = world.ui->GetView(kReward)->GetComponent<LotteryRewardView>();
    for (int i = 0; i < 200 && results->ShownHero() == 0; ++i) world.Step(0.05);
    ASSERT_EQ(results->ShownHero(), 205u);
    world.Step(0.52);  // past the description's wait, inside the caption's 0.1 s grow
    Engine::SceneObject* caption = world.In(kReward, "goShowModel/goModelTrans");
    ASSERT_TRUE(caption->activeSelf());
    // Makes sure that the caption is really growing at this moment. Without it the check after the
    // close would pass even if no tween had ever been started.
    ASSERT_FALSE(caption->GetComponents<Engine::TweenScale>().empty());
    // The caption object is looked up again through the same pointer below, so closing hides the
    // display and takes the tween off, but keeps the object.
    results->OnClickCloseHeroModelHandler();
    world.Step();
    EXPECT_TRUE(caption->GetComponents<Engine::TweenScale>().empty());
    EXPECT_FALSE(world.In(kReward, "goShowModel")->activeSelf());
}

TEST_F(Screens, ASingleRewardIsPlacedByHandAndEightyOwnedSoulsShowTheirHero) {
    struct Case {
        uint32_t souls;
        uint32_t shown;
    };
    // The two rows lie on either side of the limit: 79 souls show no hero and 80 show hero 205.
    // Item 31000205 is that hero's soul.
    for (const Case& c : std::vector<Case>{{79, 0}, {80, 205}}) {
        // Both rounds run in one world, so the results of the round before must be closed first or
        // the reply would find them still open.
        world.ui->Close(kReward, true);
        world.Step();
        Window();
        world.lotteryController->TypeEx(eLotteryTypeEx::BOX_TYPE_DiamondOnce);
        Answer(5, {{{2, 31000205, c.souls}}});
        auto* results = world.ui->GetView(kReward)->GetComponent<LotteryRewardView>();
        auto* grid = world.In(kReward, "core/grid")->GetComponent<Engine::UIGrid>();
        // An enabled grid would arrange its children again and move the card from the place set
        // for a single reward.
        EXPECT_FALSE(grid->enabled());
        uint32_t seen = 0;
        // The loop ends when a hero is shown or when the buttons come. With 79 souls the second
        // happens and `seen` stays 0.
        for (int i = 0; i < 200 && seen == 0 && !world.In(kReward, "core/buttonPanel")->activeSelf(); ++i) {
            world.Step(0.05);
            seen = results->ShownHero();
        }
        EXPECT_EQ(seen, c.shown) << c.souls;
        const Engine::Vector3 at = world.In(kReward, "core/grid/0")->localPosition();
        EXPECT_FLOAT_EQ(at.x, 316);
        EXPECT_FLOAT_EQ(at.y, -142);
        // For a hero shown because of its souls, the line in the display must also name their
        // number, here 80.
        if (c.shown) {
            auto* line =
                world.In(kReward, "goShowModel/goDes/labelTransform")->GetComponent<Engine::UILabel>();
            EXPECT_EQ(line->text().find(std::to_string(c.souls)) != std::string::npos, true) << line->text();
        }
    }
}

// With the free draw available the chooser does not check whether the player can pay, not even for
// the ten draw. The server's code 5 then brings the prompt.
TEST_F(Screens, WhileTheOneDrawIsFreeTheChooserSendsEitherDrawAndTheServerJudgesTheTen) {
    Window();
    ASSERT_TRUE(world.Tap(kLottery, "core/btnHero"));
    world.Step();
    auto* chooser = world.ui->GetView(kChoose)->GetComponent<LotteryChooseView>();
    ASSERT_EQ(chooser->Type(), eLotteryType::Normal);
    // The cooldown is zero in a new world, so the single draw's label has the free text.
    EXPECT_EQ(world.Text(kChoose, "core/btnOneTimes/labelOnePrice"), LotteryWorld::Word(10130010));
    // No diamonds, no tokens: the ten draw still goes out, and the server's refusal brings the recharge
    // prompt.
    chooser->CallLotteryHandler(ELotteryBtnType::Ten);
    world.Step();
    EXPECT_FALSE(world.ui->IsOpen(kSelect));
    ASSERT_EQ(world.SentDraws().size(), 1u);
    // The reply takes its kind from the draw that was sent, so it answers that request whichever
    // kind the chooser picked.
    world.Deliver(P::LOBBY2CLIENT_OPEN_BOX_RET, LotteryWorld::DrawReply(world.SentDraws()[0], {}, 5));
    world.Step();
    EXPECT_TRUE(world.ui->IsOpen(kSelect));
    world.ui->Close(kSelect, true);
    world.Step();
    // The free one draw goes out too, and its success hands over to the results.
    chooser->CallLotteryHandler(ELotteryBtnType::One);
    EXPECT_EQ(world.SentDraws().back(), 4u);
    Answer(4, {{{2, 5001, 1}}});
    // The results open and the chooser closes over several moments, so the test gives it a full
    // second.
    world.Step(1.0);
    EXPECT_TRUE(world.ui->IsOpen(kReward));
    EXPECT_FALSE(world.ui->IsOpen(kChoose));
}

TEST_F(Screens, TheCopperChooserInTokenModeHidesTheRareCounter) {
    Zel::Game::GameData::GetGameData().lotteryMode = 0;
    auto* chooser = world.ui->Open<LotteryChooseView>(kChoose);
    // The chooser is opened without a button here, so the family has to be set by hand. Setting it
    // also refreshes the labels and buttons, as the checks follow with no step between.
    chooser->Type(eLotteryType::Easy);
    EXPECT_FALSE(world.In(kChoose, "core/labelNeedNum")->activeSelf());
    // No tokens: the ten button is greyed and cannot be pressed.
    auto* collider = world.In(kChoose, "core/btnTenTimes")->GetComponent<Engine::UIBoxCollider>();
    EXPECT_FALSE(collider->enabled());
}

}  // namespace

namespace {

// The showcase lists the shown hero's skills with the hero screens' skill list block: the fixture heroes have
// skill 5001, break skill 5002 and combo 801 (skill 6801).
TEST_F(Screens, TheShowcaseListsItsHerosSkillsButTheBreakOneThenTheCombo) {
    Window();
    auto* view = world.ui->Get<LotteryView>(kLottery);
    ASSERT_NE(view, nullptr);
    // The showcase picks its hero some time after the window opens. The loop gives it up to 60
    // frames, or 3 seconds, and the ASSERT stops the test if none came.
    for (int i = 0; i < 60 && view->ShowcaseHero() == 0; ++i) world.Step(0.05);
    ASSERT_NE(view->ShowcaseHero(), 0u);
    Engine::SceneObject* table = world.In(kLottery, "core/skills/scrollView/table");
    ASSERT_NE(table, nullptr);
    // The table holds one block, and the skills are entries inside that block and not children of
    // the table.
    ASSERT_EQ(table->children().size(), 1u);
    auto* block = table->children()[0]->GetComponent<Zel::Hero::View::SkillTemplateView>();
    ASSERT_NE(block, nullptr);
    // Two entries remain of the three skills: 5001 first and the combo's 6801 last. The break
    // skill 5002 is left out.
    ASSERT_EQ(block->temList.size(), 2u);
    const auto hero = Zel::Hero::Model::HeroInfo::GetMockInitHeroInfo(view->ShowcaseHero());
    // The texts depend on a level that comes from a property of the hero, stored as a float. A
    // hero without properties counts as 0.
    const float dazhao = hero->HeroPD() ? hero->HeroPD()->GetProperty(Zel::Game::EPropertyType::DaZhaoLv) : 0;
    // A negative value is turned into 0 before the cast, because converting a negative float to an
    // unsigned number is undefined in C++.
    const uint32_t level = dazhao > 0 ? static_cast<uint32_t>(dazhao) : 0;
    EXPECT_EQ(block->temList[0]->skillDesc->text(),
              Zel::Hero::View::SkillText(*Zel::Hero::Model::SkillData::GetSkillData(5001), level));
    EXPECT_EQ(block->temList[1]->skillDesc->text(),
              Zel::Hero::View::SkillText(*Zel::Hero::Model::SkillData::GetSkillData(6801), level));
}

}  // namespace
