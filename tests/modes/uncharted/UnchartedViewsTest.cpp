// The uncharted screens: the main screen's faces and floor buttons, the difficulty rows, the buff choice, the
// sweep list, the elite list and the ranking and on-sale screens.
#include <gtest/gtest.h>

#include <functional>

#include "engine/motion/TweenAlpha.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouch.h"
#include "modes/uncharted/UnchartedEliteView.h"
#include "modes/uncharted/UnchartedMainView.h"
#include "modes/uncharted/UnchartedRankingView.h"
#include "modes/uncharted/UnchartedStepViews.h"
#include "modes/uncharted/UnchartedSweepResultView.h"
#include "tests/modes/uncharted/UnchartedWorld.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResSmallView.h"
#include "ui/component/GameResUtil.h"

namespace {

using namespace UnchartedTest;
using GameBase::Language::Language;
using namespace Zel::Uncharted::View;
using Status = UnchartedController::EliteStatus;

// A missing root, object or label all give an empty string, so a wrong path shows up as a failed
// comparison instead of a crash. For the same reason, an empty result does not prove that the
// label exists.
std::string Text(Engine::SceneObject* root, std::string_view path) {
    Engine::SceneObject* o = root ? root->Find(path) : nullptr;
    auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
    return label ? label->text() : std::string();
}

// The step gives the new view an update before a test looks at it. Callers assert the result,
// since a failed open would leave them with a null pointer.
UnchartedMainView* OpenMain(UnchartedWorld& w) {
    auto* view = w.ui->Open<UnchartedMainView>(UnchartedMainView::PrefabPath);
    w.Step();
    return view;
}

// Nine enemies cover three floors with three difficulties each, in that order. Entry i belongs to
// floor firstFloor + i / 3 and has power 1000 * (i + 1). With firstFloor 1, floor 2 owns entries 3
// to 5, whose powers are 4000, 5000 and 6000.
P::LOBBY2CLIENT_GetSecretHoleRobot_Ret Enemies(uint32_t firstFloor) {
    P::LOBBY2CLIENT_GetSecretHoleRobot_Ret ret;
    ret.set_floor(firstFloor);
    for (int i = 0; i < 9; ++i) {
        auto* r = ret.add_robot();
        r->set_charname("Keeper " + std::to_string(firstFloor + i / 3));
        r->set_effect64(1000 * (i + 1));
    }
    return ret;
}

TEST(UnchartedMainView, TheRunFaceShowsTheCurrentGroupWithItsStates) {
    UnchartedWorld w;
    UnchartedMainView* view = OpenMain(w);
    ASSERT_TRUE(view);
    // Four floors are cleared, so the group on screen is floors 4 to 6 and floor 5 is the one to
    // fight.
    w.Run(4, 3);
    w.Deliver(P::LOBBY2CLIENT_GETSECRETHOLEROBOT_RET, Enemies(4));
    EXPECT_TRUE(view->gameObject()->Find("core/run")->activeSelf());
    EXPECT_FALSE(view->gameObject()->Find("core/main")->activeSelf());
    ASSERT_EQ(view->Stages().size(), 3u);
    std::vector<int32_t> indices, states;
    for (const auto& s : view->Stages()) {
        indices.push_back(s->StageIndex());
        states.push_back(s->DrawnState());
    }
    // Stage indices count from 0 while the server's floors count from 1: floors 4 to 6 are indices
    // 3 to 5.
    EXPECT_EQ(indices, (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(states, (std::vector<int32_t>{1, 0, 2})) << "cleared, to fight, ahead";
    // Only the floor to fight pulses.
    std::vector<bool> pulsing;
    for (const auto& s : view->Stages()) {
        Engine::SceneObject* mark = s->gameObject()->Find("currentMark");
        auto* pulse = mark ? mark->GetComponent<Engine::TweenScale>() : nullptr;
        ASSERT_TRUE(pulse);
        // A mark that is hidden, or shown with its tween switched off, does not count as pulsing;
        // both conditions have to hold.
        pulsing.push_back(mark->activeInHierarchy() && pulse->enabled());
    }
    EXPECT_EQ(pulsing, (std::vector<bool>{false, true, false}));
    Engine::SceneObject* mark = view->Stages()[1]->gameObject()->Find("currentMark");
    const float before = mark->localScale().x;
    // An enabled tween might still stand still, so the scale is compared before and after 0.2 s.
    w.Step(0.2);
    EXPECT_NE(mark->localScale().x, before);
    // Index 4 is floor 5, the second floor of the message, so its name comes from entries 3 to 5.
    EXPECT_EQ(Text(view->Stages()[1]->gameObject(), "enemyName"), "Keeper 5");
    EXPECT_EQ(view->GetNewestStage(), view->Stages()[1]->gameObject());
}

TEST(UnchartedMainView, WhileAStopIsOpenTheFinishedGroupStaysAndTheChestFollows) {
    UnchartedWorld w;
    UnchartedMainView* view = OpenMain(w);
    ASSERT_TRUE(view);
    // Six cleared floors would normally bring up indices 6 to 8. The buff choice of this stop is
    // still open, so the screen must stay on indices 3 to 5 with all three drawn as cleared.
    w.Run(6, 3, {1});
    w.Deliver(P::LOBBY2CLIENT_GETSECRETHOLEROBOT_RET, Enemies(4));
    for (const auto& s : view->Stages()) EXPECT_EQ(s->DrawnState(), 1);
    EXPECT_EQ(view->Stages()[0]->StageIndex(), 3);
    // No floor on screen is waiting to be fought, so there is no newest stage. Callers have to
    // allow for null here.
    EXPECT_EQ(view->GetNewestStage(), nullptr);
    auto* chest = view->gameObject()->Find("core/run/btnBox")->GetComponent<Engine::UISprite>();
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->spriteName(), "icon_baoxiang_kai3") << "chest used, buff pending";
}

TEST(UnchartedMainView, TheEliteButtonWaitsForTheFirstBossesFloorCount) {
    UnchartedWorld w;
    UnchartedMainView* view = OpenMain(w);
    ASSERT_TRUE(view);
    // Floors count here, not stars: two floors with 6 stars between them do not open the button,
    // while a third floor with a single star does.
    w.Report(10, 0, 0, {3, 3});
    EXPECT_FALSE(view->gameObject()->Find("core/btnElite")->activeSelf());
    w.Report(10, 0, 0, {3, 3, 1});
    // The view is already open when the new record arrives, and this delegate tells it that the
    // stars have changed.
    w.controller->refreshCurrentChapterStarDelegate.Invoke();
    EXPECT_TRUE(view->gameObject()->Find("core/btnElite")->activeSelf());
    EXPECT_TRUE(view->gameObject()->Find("core/main")->activeSelf()) << "no run: the overview";
}

TEST(UnchartedMainView, TheSlotTwoRefreshIsPostedEveryTime) {
    UnchartedWorld w;
    UnchartedMainView* view = OpenMain(w);
    ASSERT_TRUE(view);
    int posted = 0;
    // The address of the counter serves as the observer's identity, and the callback counts each
    // post through the captured reference.
    Observers::NotifyCallback cb(&posted, [&posted](Observers::INotification*) {
        ++posted;
        return true;
    });
    w.hub->RegisterObserver(UnchartedStageTemplate::RefreshedNotification, cb);
    w.Run(1);
    w.Deliver(P::LOBBY2CLIENT_GETSECRETHOLEROBOT_RET, Enemies(1));
    EXPECT_EQ(posted, 1);
    // The same message is delivered again with nothing changed. The notification must still go
    // out, so a listener cannot miss a redraw because the data was equal.
    w.Deliver(P::LOBBY2CLIENT_GETSECRETHOLEROBOT_RET, Enemies(1));
    EXPECT_EQ(posted, 2);
    // The callback writes to the local counter, which is destroyed before the world is. Removing
    // it here keeps a later post from touching a dead variable.
    w.hub->RemoveObserver(UnchartedStageTemplate::RefreshedNotification, cb);
}

TEST(UnchartedChooseDiffView, RowsShowAtMostTwoRewardsAndTheEnemyPower) {
    UnchartedWorld w;
    w.Run(1);
    w.Deliver(P::LOBBY2CLIENT_GETSECRETHOLEROBOT_RET, Enemies(1));
    // Slot 1 is the middle floor of the group, floor 2, which is the one to fight after one
    // cleared floor.
    w.controller->TryOpenStageAt(1);
    w.Step();
    auto* view = w.ui->Get<UnchartedChooseDiffView>(UnchartedController::ChooseDiffViewPath);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->Diffs().size(), 3u);
    Engine::SceneObject* one = view->Diffs()[0]->gameObject();
    Engine::SceneObject* three = view->Diffs()[2]->gameObject();
    EXPECT_TRUE(one->Find("reward1")->activeSelf());
    EXPECT_FALSE(one->Find("reward2")->activeSelf());
    // The third difficulty has three reward items in its table row but just two places to show
    // them, so the second place is filled and the third item is left out.
    EXPECT_TRUE(three->Find("reward2")->activeSelf());
    // Floor 2 at the first difficulty is entry 3 of the enemy list, 1000 * (3 + 1) = 4000.
    EXPECT_EQ(Text(one, "power"), Language::GetLanguageById(UnchartedController::WordPower, "4000"));
    EXPECT_EQ(Text(view->gameObject(), "core/winCondition"), w.controller->GetCurrentStageWinCondition(1));
}

TEST(UnchartedPreviewView, TheChestButtonShowsTheStarChestsOfTheGroupOnScreenAndItsCloseButtonCloses) {
    UnchartedWorld w;
    // Five floors have stars, and four are cleared in the present run, so the group on screen is
    // floors 4 to 6.
    w.Run(4, 0, {}, 0, {3, 3, 3, 2, 1});
    w.controller->TryOpenBoxView(true);
    w.Step();
    auto* view = w.ui->Get<UnchartedPreviewView>(UnchartedPreviewView::PrefabPath);
    ASSERT_TRUE(view);
    Engine::SceneObject* root = view->gameObject();
    EXPECT_EQ(Text(root, "core/desc"), Language::GetLanguageById(UnchartedPreviewView::WordFloors, 4, 6));
    // Only the group's own stars count: 2 for floor 4 and 1 for floor 5 make 3, not the 12 of the
    // whole chapter.
    EXPECT_EQ(Text(root, "core/currStar"), Language::GetLanguageById(UnchartedPreviewView::WordCurrent, 3));
    // The template is what the rows are modelled on; it must stay hidden or it would appear as an
    // extra, unfilled row.
    EXPECT_FALSE(root->Find("core/template")->activeSelf());
    // Floors 4 to 6 are group 1: the second chest of each star list.
    std::vector<std::pair<std::string, uint32_t>> chests;
    for (const auto& row : root->Find("core/scroll/grid")->children()) {
        auto* icon = row->GetComponentInChildren<Zel::UI::GameResBigView>();
        // A row without an icon is entered with count 0, so it fails the comparison below instead
        // of ending the test in a crash.
        chests.emplace_back(Text(row.get(), "desc"), icon ? icon->GameResData().count : 0);
    }
    // The middle row's 600 is the same item as rewardItemsStar6[1][0] in the table test. Comparing
    // the whole list also fixes the number of rows and their order, from 3 stars up to 9.
    const std::vector<std::pair<std::string, uint32_t>> expected = {
        {Language::GetLanguageById(15000007, 3), 400},
        {Language::GetLanguageById(15000007, 6), 600},
        {Language::GetLanguageById(15000007, 9), 1000},
    };
    EXPECT_EQ(chests, expected);
    EXPECT_TRUE(w.Tap(UnchartedPreviewView::PrefabPath, "core/btnClose"));
    w.Step(0.1, 10);  // the close animation
    EXPECT_FALSE(w.ui->Get(UnchartedPreviewView::PrefabPath));
}

TEST(UnchartedBuyBuffView, AChoiceNeedsTheStarsAndConfirmNeedsAChoice) {
    UnchartedWorld w;
    // Three buffs are on offer and 5 stars can be spent. That is enough for buff 1, which needs 3,
    // but not for the third one.
    w.Run(3, 3, {1, 2, 3}, 5);
    w.controller->TryOpenBuyBuffView(true);
    w.Step();
    auto* view = w.ui->Get<UnchartedBuyBuffView>(UnchartedController::BuyBuffViewPath);
    ASSERT_TRUE(view);
    // Confirming with nothing chosen must give the hint and send nothing. The single request
    // counted at the end also covers this press.
    view->ClickConfirmBuy();
    EXPECT_EQ(w.ConfirmText(), w.Word(UnchartedBuyBuffView::WordNoChoice));
    view->ClickChooseBuff(0);
    EXPECT_EQ(view->ChosenIndex(), 0);
    // A choice that is too dear is refused and leaves the earlier choice in place, both in the
    // index and in the mark on the row.
    view->ClickChooseBuff(2);
    EXPECT_EQ(w.ConfirmText(), w.Word(UnchartedBuyBuffView::WordTooFew));
    EXPECT_EQ(view->ChosenIndex(), 0);
    EXPECT_TRUE(view->Buffs()[0]->gameObject()->Find("chosen")->activeSelf());
    EXPECT_FALSE(view->Buffs()[2]->gameObject()->Find("chosen")->activeSelf());
    view->ClickConfirmBuy();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_BuySecretHoleBuff_Req>().size(), 1u);
    // The request carries the buff's id, not its place in the list: index 0 is id 1.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_BuySecretHoleBuff_Req>()[0]->buffid(), 1u);
}

TEST(UnchartedSweepResultView, RowsComeOneBySecondAndCloseWaitsForTheEnd) {
    UnchartedWorld w;
    w.Run(3, 3);
    P::LOBBY2CLIENT_SweepSecretHole_Ret sweep;
    sweep.set_ret(0);
    sweep.set_floor(6);
    // One item per swept floor gives one row each, so three rows are due in the end.
    for (uint32_t f : {4, 5, 6}) sweep.add_item()->set_floor(f);
    w.Deliver(P::LOBBY2CLIENT_SWEEPSECRETHOLE_RET, sweep);
    auto* view = w.ui->Get<UnchartedSweepResultView>(UnchartedController::SweepResultViewPath);
    ASSERT_TRUE(view);
    // The first row is there as soon as the answer arrives; the others follow one at a time.
    EXPECT_EQ(view->RowCount(), 1);
    // While it runs the mask, a touch area without a picture, takes the taps meant for the screen.
    Engine::SceneObject* mask = view->gameObject()->Find("inputMask");
    Engine::SceneObject* close = view->gameObject()->Find("core/btnClose");
    ASSERT_TRUE(mask && close);
    ASSERT_TRUE(mask->activeInHierarchy());
    Engine::UIDriver driver;
    // The hit test at the close button's own position must find the mask, which shows that the
    // mask lies above the button and covers it.
    EXPECT_EQ(Engine::UITouch::Get().HitTest(driver.ScreenPointOf(close)), mask);
    // A close press during a sweep raises a fly text. An unchanged number of texts after the tap
    // therefore shows that the press never reached the button's handler.
    const size_t flown = w.FlyTexts().size();
    EXPECT_FALSE(w.Tap(UnchartedController::SweepResultViewPath, "core/btnClose"));
    w.Step();
    EXPECT_EQ(w.FlyTexts().size(), flown) << "the close button never heard the tap";
    // Rows are a second apart; the extra 0.05 s puts the step safely past the mark.
    w.Step(1.05);
    EXPECT_EQ(view->RowCount(), 2);
    // This call goes round the mask straight to the handler, which must refuse on its own account
    // while the sweep runs.
    view->ClickClose();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(UnchartedSweepResultView::WordRunning));
    EXPECT_TRUE(w.ui->IsOpen(UnchartedController::SweepResultViewPath));
    w.Step(1.05);
    EXPECT_EQ(view->RowCount(), 3);
    auto* center = view->gameObject()->Find("core/scroll")->GetComponent<Engine::UICenterOnChild>();
    ASSERT_TRUE(center);
    EXPECT_TRUE(center->enabled()) << "the running list keeps its newest row in view";
    // The end is signalled while the last batch is still being listed. Ended is true straight
    // away, but the end text and the released scrolling are looked at only after another 0.6 s.
    // With no batch running the end is drawn at once, as the tests further down check.
    w.controller->sweepResultEndDelegate.Invoke();
    EXPECT_TRUE(view->Ended());
    w.Step(0.6);
    EXPECT_EQ(view->gameObject()->Find("core/maxReach")->GetComponent<Engine::UILabel>()->text(),
              w.Word(UnchartedSweepResultView::WordEnd));
    EXPECT_FALSE(center->enabled()) << "the finished list is the player's to scroll";
}

// The list of a sweep that stopped at a chest point, all its rows out and no batch running.
UnchartedSweepResultView* SweptToAStop(UnchartedWorld& w, std::vector<uint32_t> floors) {
    // The run stands just before the first swept floor: floors 4 to 6 start from 3 cleared ones.
    // The list must not be empty, since front and back are read without a check.
    w.Run(floors.front() - 1, 3);
    P::LOBBY2CLIENT_SweepSecretHole_Ret sweep;
    sweep.set_ret(0);
    sweep.set_floor(floors.back());
    for (uint32_t f : floors) sweep.add_item()->set_floor(f);
    w.Deliver(P::LOBBY2CLIENT_SWEEPSECRETHOLE_RET, sweep);
    // Eight steps of half a second make 4 s, enough for three rows a second apart and for the
    // batch to finish after the last one.
    w.Step(0.5, 8);
    return w.ui->Get<UnchartedSweepResultView>(UnchartedController::SweepResultViewPath);
}

// Either way a sweep ends with no batch being listed, the end is drawn at once: the mask lifts and close
// closes.
TEST(UnchartedSweepResultView, AnEndWithNoBatchRunningIsDrawnAtOnceAndTheScreenCloses) {
    struct Case {
        const char* name;
        std::vector<uint32_t> floors;
        // Each case brings its own way of ending the sweep, and the checks after it are shared. It
        // runs after the view has been fetched, because the same open screen has to show the end.
        std::function<void(UnchartedWorld&)> end;
    };
    const Case cases[] = {
        {"refused further sweep",
         {4, 5, 6},
         [](UnchartedWorld& w) {
             // The sweep goes on from the stop but the server refuses it. A non-zero ret is also
             // the id of the text shown to the player, so the fly text must be word 15000920.
             w.controller->TrySweep();
             P::LOBBY2CLIENT_SweepSecretHole_Ret refused;
             refused.set_ret(15000920);
             w.Deliver(P::LOBBY2CLIENT_SWEEPSECRETHOLE_RET, refused);
             EXPECT_EQ(w.FlyTexts().back(), w.Word(15000920));
         }},
        {"chapter finished at the last stop",
         {7, 8, 9},
         [](UnchartedWorld& w) {
             w.Run(9, 3);  // every chest of the last stop opened
             // All nine floors are done, so there is no next group to go on to, and the attempt to
             // proceed ends the sweep instead.
             w.controller->TryProceedToNextStages();
             w.Step();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnchartedWorld w;
        UnchartedSweepResultView* view = SweptToAStop(w, c.floors);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->RowCount(), 3);
        Engine::SceneObject* mask = view->gameObject()->Find("inputMask");
        ASSERT_TRUE(mask);
        // Without this check the test could pass on a mask that had never been up.
        EXPECT_TRUE(mask->activeSelf()) << "a sweep stopped at a chest is still running";
        c.end(w);
        EXPECT_TRUE(view->Ended());
        // No step lies between the end and these checks, so an end drawn only by a later update
        // would fail here.
        EXPECT_FALSE(mask->activeSelf());
        EXPECT_EQ(Text(view->gameObject(), "core/maxReach"), w.Word(UnchartedSweepResultView::WordEnd));
        view->ClickClose();
        // The press is accepted this time; the steps leave 2 s for the screen to finish closing.
        w.Step(0.5, 4);
        EXPECT_FALSE(w.ui->IsOpen(UnchartedController::SweepResultViewPath));
    }
}

TEST(UnchartedEliteView, TheListEndsWithTheThirdLockedBoss) {
    UnchartedWorld w;
    w.Report(10, 0, 0, {3, 3, 3, 3, 3, 3});  // reaches the limits of bosses 1 and 2
    // With no boss beaten and six floors recorded, boss 1 can be fought. Boss 2 has its floors but
    // waits for boss 1, hence LimitPrev. Boss 3 needs 9 floors and has 6, hence LimitBase.
    w.proxy->MaxEliteId(0);
    auto* view = w.ui->Open<UnchartedEliteView>(UnchartedController::EliteViewPath);
    ASSERT_TRUE(view);
    w.Step();
    w.Step();
    ASSERT_EQ(view->Items().size(), 3u);
    EXPECT_EQ(view->Items()[0]->Status(), Status::CanAttack);
    EXPECT_EQ(view->Items()[1]->Status(), Status::LimitPrev);
    EXPECT_EQ(view->Items()[2]->Status(), Status::LimitBase);
    ASSERT_TRUE(view->CurrentEliteItemView());
    // The screen opens with the boss that can be fought already selected, without a click.
    EXPECT_EQ(view->CurrentEliteItemView()->EliteData()->id, 1u);
    // The boss's picture fades and grows in over 0.2 s.
    Engine::SceneObject* avatar = view->gameObject()->Find("core/avatar");
    ASSERT_TRUE(avatar);
    auto* fade = avatar->GetComponent<Engine::TweenAlpha>();
    auto* grow = avatar->GetComponent<Engine::TweenScale>();
    ASSERT_TRUE(fade && grow);
    EXPECT_FLOAT_EQ(fade->to, 1.0f);
    EXPECT_FLOAT_EQ(grow->from.x, 0.9f);
    EXPECT_FLOAT_EQ(grow->duration, 0.2f);
    // The boss icons stand at 80, the pass rewards at 70.
    auto* bossIcon = view->Items()[0]->gameObject()->GetComponentInChildren<Zel::UI::GameResBigView>();
    ASSERT_TRUE(bossIcon);
    EXPECT_FLOAT_EQ(bossIcon->Scale(), 80.0f);
    for (auto* pass :
         view->gameObject()->Find("core/passRewards")->GetComponentsInChildren<Zel::UI::GameResBigView>())
        EXPECT_FLOAT_EQ(pass->Scale(), 70.0f);
    // The list centres on the focus once; when that ends (arrived, or the list met its edge) the centring
    // is off, so the player's own scrolling is not pulled back.
    auto* center = view->gameObject()->Find("core/list")->GetComponent<Engine::UICenterOnChild>();
    ASSERT_TRUE(center);
    EXPECT_EQ(center->centeredObject(), view->Items()[0]->gameObject());
    // Ninety steps of a thirtieth of a second give the centring 3 s to come to rest.
    w.Step(1.0 / 30, 90);
    EXPECT_FALSE(center->enabled());
    // Clicking a locked boss only explains the lock, here with the 9 floors that boss 3 needs.
    view->ClickEliteItem(view->Items()[2].get());
    EXPECT_EQ(w.FlyTexts().back(), Language::GetLanguageById(UnchartedController::WordEliteLimitBase, 9u));
    EXPECT_EQ(view->CurrentEliteItemView()->EliteData()->id, 1u) << "the selection stays";
    view->ClickChallenge();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_AttackSecretHoleElite_Req>().size(), 1u);
    // The challenge goes to the selected boss 1, not to boss 3, which was clicked last but
    // refused.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_AttackSecretHoleElite_Req>()[0]->eliteid(), 1u);
}

// A chosen boss shows its first-win rewards as small black-labelled icons (32 x 32, at 0.7) and says whether
// that reward was taken: only for a boss already beaten.
TEST(UnchartedEliteView, TheChosenBossShowsItsFirstWinRewardsAndWhetherTheyWereTaken) {
    UnchartedWorld w;
    w.Report(10, 0, 0, {3, 3, 3, 3, 3, 3});  // reaches the limits of bosses 1 and 2
    // Boss 1 counts as beaten, which moves the focus to boss 2 and leaves one boss of each kind to
    // compare.
    w.proxy->MaxEliteId(1);
    auto* view = w.ui->Open<UnchartedEliteView>(UnchartedController::EliteViewPath);
    ASSERT_TRUE(view);
    w.Step();
    w.Step();
    ASSERT_GE(view->Items().size(), 2u);
    EXPECT_EQ(view->Items()[0]->Status(), Status::Attacked);
    ASSERT_TRUE(view->CurrentEliteItemView());
    EXPECT_EQ(view->CurrentEliteItemView()->EliteData()->id, 2u) << "the first boss not beaten is the focus";
    Engine::SceneObject* taken = view->gameObject()->Find("core/firstRewardStatus");
    ASSERT_TRUE(taken);
    // Boss 2 is selected and not yet beaten, so the label stays hidden until boss 1 is clicked.
    EXPECT_FALSE(taken->activeSelf());
    view->ClickEliteItem(view->Items()[0].get());
    EXPECT_EQ(view->CurrentEliteItemView()->EliteData()->id, 1u);
    EXPECT_TRUE(taken->activeSelf());
    EXPECT_EQ(taken->GetComponent<Engine::UILabel>()->text(),
              Language::GetLanguageById(UnchartedEliteView::WordFirstTaken));
    // These pointers are good only while boss 1's icons stand. The clicks below rebuild the icons,
    // so after them the test uses just the number of entries.
    const auto first =
        view->gameObject()->Find("core/firstRewards")->GetComponentsInChildren<Zel::UI::GameResSmallView>();
    // An empty list would let the loop below pass without checking a single icon.
    ASSERT_FALSE(first.empty()) << "boss 1's map has a first-win reward";
    for (Zel::UI::GameResSmallView* icon : first) {
        EXPECT_EQ(icon->icon->width(), 32);
        EXPECT_EQ(icon->icon->height(), 32);
        // Size and scale are set in different places: the sprite is 32 wide and high, while the
        // 0.7 is on the icon's own object, which shrinks its label as well.
        EXPECT_FLOAT_EQ(icon->gameObject()->localScale().x, 0.7f);
        EXPECT_FALSE(icon->useIncreaseAni);
        ASSERT_TRUE(icon->countLabel);
        EXPECT_EQ(icon->countLabel->color(), Engine::Color(0, 0, 0, 1));
    }
    view->ClickEliteItem(view->Items()[1].get());
    EXPECT_FALSE(taken->activeSelf());
    // Choosing a boss again replaces its icons at once rather than adding to them.
    view->ClickEliteItem(view->Items()[0].get());
    // There is no step between the click and this count. Old icons that were only marked for
    // removal at the end of a frame would still be found and make the number too large.
    EXPECT_EQ(view->gameObject()
                  ->Find("core/firstRewards")
                  ->GetComponentsInChildren<Zel::UI::GameResSmallView>()
                  .size(),
              first.size());
}

TEST(UnchartedRankingView, BadgesForTheFirstThreeAndOnlyTheFirstList) {
    UnchartedWorld w;
    auto* view = w.ui->Open<UnchartedRankingView>(UnchartedController::RankingViewPath);
    ASSERT_TRUE(view);
    // The second list carries one entry of rank 9. If it were used as well, the grid would have
    // five rows instead of four.
    std::vector<P::ClientRankList> lists(2);
    for (uint32_t r = 1; r <= 4; ++r) {
        auto* e = lists[0].add_items();
        e->set_rank(r);
        e->set_playername("P" + std::to_string(r));
        // The value falls as the rank number rises, so each row has its own: rank 2 gets 100 - 2 =
        // 98, the number expected in its text below.
        e->set_value(100 - r);
    }
    lists[1].add_items()->set_rank(9);
    view->CreateItems(lists);
    Engine::SceneObject* grid = view->gameObject()->Find("core/scroll/grid");
    ASSERT_EQ(grid->children().size(), 4u);
    Engine::SceneObject* second = grid->children()[1].get();
    // Child 1 is the second row, rank 2; its badge and its effect both go by the rank from the
    // entry.
    EXPECT_EQ(second->Find("rankSprite")->GetComponent<Engine::UISprite>()->spriteName(),
              "paihangbang_no2_icon");
    EXPECT_TRUE(second->Find("effect2")->activeSelf());
    EXPECT_FALSE(second->Find("effect1")->activeSelf()) << "only the row's own rank shows its effect";
    EXPECT_FALSE(second->Find("effect3")->activeSelf());
    auto* stars = second->Find("content")->GetComponent<Engine::UILabel>();
    EXPECT_EQ(stars->text(), Language::GetLanguageById(UnchartedRankingTemplate::WordValue, uint64_t{98}));
    EXPECT_EQ(stars->fontSize(), 32);
    EXPECT_EQ(Text(second, "name"), "P2");
    Engine::SceneObject* fourth = grid->children()[3].get();
    // From rank 4 on there is no badge: the sprite is hidden, the rank is written as text and none
    // of the three effects shows.
    EXPECT_FALSE(fourth->Find("rankSprite")->activeSelf());
    EXPECT_EQ(Text(fourth, "rankLabel"), Language::GetLanguageById(UnchartedRankingTemplate::WordRank, 4u));
    for (const char* effect : {"effect1", "effect2", "effect3"})
        EXPECT_FALSE(fourth->Find(effect)->activeSelf()) << effect;
}

// The offer's widgets are filled once every part of the layout is bound: both prices with their counts,
// the goods' count, name and icon.
TEST(UnchartedPurchaseView, ShowsTheGoodsAndBothPrices) {
    struct Case {
        // The full price is worked back from the sale price of 40: at a discount of 0.5 it is 40 /
        // 0.5 = 80. A discount of 0 or below cannot be divided by, and the view then shows three
        // times the sale price, 120.
        float discount;
        uint64_t fullPrice;
    };
    for (const Case& c : {Case{0.5f, 80}, Case{0.0f, 120}, Case{-1.0f, 120}}) {
        SCOPED_TRACE(c.discount);
        UnchartedWorld w;
        w.Run(3);
        P::ClientGoodsInfo offer;
        auto* sell = offer.add_sell();
        sell->set_sourcetype(1);
        sell->set_sourceid(103);
        sell->set_sourcenum(5000);
        auto* cost = offer.add_cost();
        cost->set_sourcetype(1);
        cost->set_sourceid(104);
        cost->set_sourcenum(40);
        offer.set_discount(c.discount);
        // The offer has to be with the proxy before the screen opens, because the screen closes
        // itself when it finds none.
        w.proxy->RefreshOnSaleGoods(&offer);
        auto* view = w.ui->Open(UnchartedController::PurchaseViewPath);
        ASSERT_TRUE(view);
        w.Step();
        // Still being open after a step shows that the offer was found; the texts below would mean
        // little on a closing screen.
        ASSERT_TRUE(w.ui->IsOpen(UnchartedController::PurchaseViewPath));
        Engine::SceneObject* root = view;
        // These two match the offer's source type, id and number, so the expected names and icon
        // come from the same lookup the game uses for any resource.
        const Zel::Game::GameResData gold(Zel::Game::EGameResType::RES, 103, 5000);
        const Zel::Game::GameResData diamond(Zel::Game::EGameResType::RES, 104, 40);
        EXPECT_EQ(Text(root, "core/goodsCount"), "5000");
        EXPECT_EQ(Text(root, "core/goodsName"), Zel::UI::GameResUtil::GetGameResName(gold));
        // Exactly one icon belongs under the holder; a second would mean that the goods had been
        // drawn twice.
        EXPECT_EQ(root->Find("core/goodsIcon")->childCount(), 1);
        // Both price lines name the resource of the cost, 104, and not that of the goods, 103.
        const std::string name = Zel::UI::GameResUtil::GetGameResName(diamond);
        EXPECT_EQ(Text(root, "core/salePrice/name"),
                  Language::GetLanguageById(UnchartedPurchaseOnSaleGoodsView::WordSale, name));
        EXPECT_EQ(Text(root, "core/salePrice/count"), "40");
        EXPECT_EQ(Text(root, "core/originPrice/name"),
                  Language::GetLanguageById(UnchartedPurchaseOnSaleGoodsView::WordOrigin, name));
        // This is the one text that changes from case to case; the sale price above it stays at 40
        // whatever the discount.
        EXPECT_EQ(Text(root, "core/originPrice/count"), std::to_string(c.fullPrice));
        EXPECT_EQ(root->Find("core/salePrice/icon")->GetComponent<Engine::UISprite>()->spriteName(),
                  Zel::UI::GameResUtil::GetGameResIcon(diamond));
    }
}

TEST(UnchartedPurchaseView, WithoutAnOfferItClosesAndHintsAFreeEntry) {
    UnchartedWorld w;
    w.Run(3);
    auto result = P::LOBBY2CLIENT_AttackSecretHoleResult_Ret();
    result.set_ret(0);
    result.set_id(1);
    result.set_floor(4);
    // The result grants an extra entry but brings no goods, and the proxy was given no offer
    // either. That leaves the screen with nothing to sell and one thing to tell.
    result.set_add_times(true);
    w.Deliver(P::LOBBY2CLIENT_ATTACKSECRETHOLERESULT_RET, result);
    // The screen is opened by its path even though there is nothing to sell, so it has to find
    // that out and close by itself within the two steps.
    w.ui->Open(UnchartedController::PurchaseViewPath);
    w.Step();
    w.Step();
    EXPECT_FALSE(w.ui->IsOpen(UnchartedController::PurchaseViewPath));
    // The hint about the free entry comes once the screen is gone, so the player still learns of
    // it without an offer to look at.
    EXPECT_EQ(w.ConfirmText(), w.Word(UnchartedController::WordFreeTimes));
}

}  // namespace
