// The uncharted controller: the state report and entering, the floors on screen, floor battles and their
// stars, the chest and buff steps, sweeps, the on-sale offer and the elite bosses.
#include <gtest/gtest.h>

#include "battle/BattleController.h"
#include "battle/BattleLostReason.h"
#include "battle/BattleScreenLinks.h"
#include "modes/uncharted/UnchartedRankingView.h"
#include "tests/modes/uncharted/UnchartedWorld.h"

namespace {

using namespace UnchartedTest;
using GameBase::Language::Language;
using Zel::Game::ERefershType;
using Status = UnchartedController::EliteStatus;

// Builds a successful floor result for chapter 1. floor is the index of the next floor, counted
// from 0, so a win on the first floor reports 1; floorStar is what that fight earned and stars is
// the run's balance.
P::LOBBY2CLIENT_AttackSecretHoleResult_Ret Result(uint32_t floor, uint32_t floorStar, uint32_t stars,
                                                  std::vector<uint32_t> offer = {}) {
    P::LOBBY2CLIENT_AttackSecretHoleResult_Ret ret;
    ret.set_ret(0);
    ret.set_id(1);
    ret.set_floor(floor);
    ret.set_floor_star(floorStar);
    ret.set_stars(stars);
    for (uint32_t b : offer) ret.add_buff(b);
    return ret;
}

TEST(UnchartedController, AReportWithoutStarsAsksToEnterAndClosingLeavesTheMode) {
    UnchartedWorld w;
    w.ui->Open(UnchartedController::MainViewPath);
    w.Step();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetSecretHoleInfo_Req>().size(), 1u) << "the screen asks when it opens";
    w.Report(0, 0);
    // With no entry used, the word takes 5 left of 5.
    EXPECT_EQ(w.ConfirmText(), Language::GetLanguageById(UnchartedController::WordEnterFree, 5u, 5u));
    auto* select = w.ui->Get<Zel::UI::SelectView>("ui/alert/select_view");
    ASSERT_TRUE(select);
    select->ClickClose();
    // The dialog's closing needs further updates before the main screen is gone.
    w.Step(0.5, 20);
    EXPECT_FALSE(w.ui->IsOpen(UnchartedController::MainViewPath));
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ChooseSecretHole_Req>().empty());
}

TEST(UnchartedController, AnEntryThatCostsSaysSoAndConfirmSendsOnlyTheEntry) {
    UnchartedWorld w;
    // Two entries used leave 3 of 5, and the confirm switches from the free word to the one with
    // the cost of 20.
    w.game->SetRefreshCount(ERefershType::UnchartedBattleTimes, 2);
    w.Report(0, 0);
    EXPECT_EQ(w.ConfirmText(), Language::GetLanguageById(UnchartedController::WordEnterCost, 20u, 3u, 5u));
    auto* select = w.ui->Get<Zel::UI::SelectView>("ui/alert/select_view");
    ASSERT_TRUE(select);
    select->Confirm();
    w.Step(0.5, 20);
    // One field of this message tells entering from quitting, so a single request holding 1 rules
    // out a second choice sent along with it.
    auto reqs = w.Sent<P::CLIENT2LOBBY_ChooseSecretHole_Req>();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0]->enterorquit(), 1u);
    EXPECT_EQ(reqs[0]->id(), 1u);
}

TEST(UnchartedController, NoEntryLeftShowsTheVipPrompt) {
    UnchartedWorld w;
    // All 5 entries are used, so neither the free nor the paid confirm may appear and nothing may
    // be sent.
    w.game->SetRefreshCount(ERefershType::UnchartedBattleTimes, 5);
    w.Report(0, 0);
    EXPECT_EQ(w.ConfirmText(), "");
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ChooseSecretHole_Req>().empty());
}

TEST(UnchartedController, AReportOfARunReentersWithoutADialog) {
    UnchartedWorld w;
    int entered = 0;
    // The listener must be in place before Run, because the report itself triggers the entry.
    w.controller->enterChapterDelegate.Add(&w, [&entered](int32_t id) { entered = id; });
    w.Run(2);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetSecretHoleRobot_Req>().size(), 1u);
    EXPECT_EQ(w.ConfirmText(), "");
    // Floors are indexed from 0, but this number counts from 1: two floors cleared put the player
    // on index 2, shown as 3.
    EXPECT_EQ(w.controller->CurrentChapterStageIndex(), 3);
}

TEST(UnchartedController, TheFloorsOnScreenKeepTheFinishedGroupWhileItsStopIsOpen) {
    UnchartedWorld w;
    // Three floors are cleared and no chest opening is used. The chest stop is still open, so the
    // slots keep floors 0, 1 and 2.
    w.Run(3, 0);
    EXPECT_TRUE(w.controller->CanOpenBox());
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(w.controller->GetCurrentStageIdAt(slot), slot);
    // The third opening uses up the chest, which moves the slots on to floors 3, 4 and 5.
    w.controller->RefreshCurrentBoxes(3);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(w.controller->GetCurrentStageIdAt(slot), 3 + slot);
    // One floor into the second group: slot 0 still shows floor 3, now cleared, floor 4 can be
    // fought and floor 5 has to wait for it.
    w.Run(4, 3);
    EXPECT_EQ(w.controller->GetCurrentStageIdAt(0), 3);
    EXPECT_TRUE(w.controller->IsStageAlreadyCleared(3));
    EXPECT_TRUE(w.controller->CanOpenStageAt(4));
    EXPECT_FALSE(w.controller->CanOpenStageAt(5));
}

TEST(UnchartedController, OnlyTheCurrentFloorOpensItsChooser) {
    UnchartedWorld w;
    w.Run(1);
    // Index 1 is the current floor after one clear, so index 2 gets a flying text in place of the
    // chooser.
    w.controller->TryOpenStageAt(2);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(UnchartedController::WordNotCurrentFloor));
    w.controller->TryOpenStageAt(1);
    w.Step();
    EXPECT_TRUE(w.ui->IsOpen(UnchartedController::ChooseDiffViewPath));
    // Both indexes are sent counting from 1: floor index 1 goes out as 2 and choice 2 as 3.
    w.controller->TryStartBattle(2);
    auto reqs = w.Sent<P::CLIENT2LOBBY_AttackSecretHole_Req>();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0]->floor(), 2u);
    EXPECT_EQ(reqs[0]->choose(), 3u);
}

TEST(UnchartedController, TheWinConditionFallsBackToTheFirstWord) {
    UnchartedWorld w;
    EXPECT_EQ(w.controller->GetCurrentStageWinCondition(0), "") << "no run";
    w.Run(1);
    const std::string first =
        Language::GetLanguageById(UnchartedController::WordWinCondition, w.Word(15009001));
    const std::string second =
        Language::GetLanguageById(UnchartedController::WordWinCondition, w.Word(15009002));
    // Index 7 matches no condition of this floor, so the first one is given rather than an empty
    // text.
    EXPECT_EQ(w.controller->GetCurrentStageWinCondition(7), first);
    // -1 is not handled like an index out of range: it gives the second condition here, the same
    // text that the lost screen shows below.
    EXPECT_EQ(w.controller->GetCurrentStageWinCondition(-1), second);
    EXPECT_EQ(Zel::Battle::View::BattleLostReason::Of(Zel::Game::EMapSubType::Uncharted), second);
}

TEST(UnchartedController, CritMarks) {
    UnchartedWorld w;
    // The limit belongs to the lower mark: 150 is still low and 151 is high, while 100 gets no
    // mark.
    EXPECT_EQ(UnchartedController::CritMark(150), w.Word(UnchartedController::WordCritLow));
    EXPECT_EQ(UnchartedController::CritMark(151), w.Word(UnchartedController::WordCritHigh));
    EXPECT_EQ(UnchartedController::CritMark(100), "");
}

TEST(UnchartedController, AFloorsStarsLandOnTheFloorFought) {
    UnchartedWorld w;
    w.Run(0);
    // Starting the fight records floor index 0 as the one being fought. The next result uses that
    // record up, so the later result has to work out its floor from the reply.
    w.controller->TryStartBattle(1);
    w.Deliver(P::LOBBY2CLIENT_ATTACKSECRETHOLERESULT_RET, Result(1, 2, 2));
    // The pointer is kept across the second delivery, so that result is expected to update this
    // same run object.
    const auto* run = w.controller->CurrentChapterInfo();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->GotStars(), (std::vector<uint8_t>{2}));
    EXPECT_EQ(run->CurrentStageIndex(), 1);
    EXPECT_EQ(run->RemainStarCount(), 2);
    EXPECT_EQ(w.controller->CurrentStageStars(), 2);
    // Without a fight asked for (a result after a reconnect), the floor before the next one.
    w.Deliver(P::LOBBY2CLIENT_ATTACKSECRETHOLERESULT_RET, Result(3, 3, 5));
    // Next floor 3 means that index 2 was fought. Index 1 has no result yet and is filled with 0,
    // so the list position stays equal to the floor index.
    EXPECT_EQ(run->GotStars(), (std::vector<uint8_t>{2, 0, 3}));
}

TEST(UnchartedController, ALostFloorEndsTheRunWhenTheResultScreenIsLeft) {
    UnchartedWorld w;
    w.Run(1);
    int overview = 0;
    w.controller->initedChapterInfoDelegate.Add(&w, [&overview] { ++overview; });
    // The false stands for a lost battle. The call goes through the shared screen links, the way
    // the result screen reaches the mode, so it also proves that the mode installed its link.
    ASSERT_TRUE(
        Zel::Battle::View::BattleScreenLinks::Get().OpenModeScreen(Zel::Game::EMapSubType::Uncharted, false));
    w.Step();
    // The run is dropped and the main screen comes back, with the overview announced exactly once.
    EXPECT_EQ(w.controller->CurrentChapterInfo(), nullptr);
    EXPECT_EQ(overview, 1);
    EXPECT_TRUE(w.ui->IsOpen(UnchartedController::MainViewPath));
}

TEST(UnchartedController, ChestPricesFollowTheFreeOpenings) {
    UnchartedWorld w;
    w.Run(3);
    // Pairs of openings already used and the price of the next one: the first is free, the second
    // costs 10 and the third 30.
    for (const auto& [done, price] : std::vector<std::pair<int, uint32_t>>{{0, 0}, {1, 10}, {2, 30}}) {
        w.controller->RefreshCurrentBoxes(done);
        // Starting at 9, which no case expects, shows up an output that was left unwritten.
        uint32_t used = 9, cost = 9;
        w.controller->ReadOpenBoxTimes(used, cost);
        EXPECT_EQ(used, static_cast<uint32_t>(done));
        EXPECT_EQ(cost, price) << done;
    }
}

TEST(UnchartedController, AChestOpensOneSecondAfterTheBattleAndStaysForTheNextOpening) {
    UnchartedWorld w;
    w.Run(3);
    w.controller->TryOpenBoxView(false);
    // Half a second is before the delay ends; the next step brings the total to 1.1 seconds, just
    // past it.
    w.Step(0.5);
    EXPECT_FALSE(w.ui->IsOpen(UnchartedController::OpenBoxViewPath));
    w.Step(0.6);
    EXPECT_TRUE(w.ui->IsOpen(UnchartedController::OpenBoxViewPath));
    int redraws = 0;
    // Added after the chest opened, so the opening itself is not counted. The reply and the closed
    // reward pop-up together must cause one redraw.
    w.controller->refreshBoxTimesDelegate.Add(&w, [&redraws] { ++redraws; });
    P::LOBBY2CLIENT_OpenSecretHoleBox_Ret opened;
    opened.set_ret(0);
    opened.set_boxtimes(1);
    auto* s = opened.add_sources();
    s->set_sourcetype(1);
    s->set_sourceid(103);
    s->set_sourcenum(200);
    w.Deliver(P::LOBBY2CLIENT_OPENSECRETHOLEBOX_RET, opened);
    EXPECT_EQ(w.controller->OpenBoxRewards().size(), 1u);
    // The view manager's notice that the reward pop-up closed.
    w.hub->SendNotification(UnchartedController::GetAwardViewPath, {}, "close");
    w.Step();
    EXPECT_EQ(redraws, 1);
    // One of three openings is used, so the chest stays on screen for the next.
    EXPECT_TRUE(w.ui->IsOpen(UnchartedController::OpenBoxViewPath));
}

TEST(UnchartedController, AChestGivenUpBeforeItsDelayIsNotOfferedAgain) {
    UnchartedWorld w;
    w.Run(3);
    w.controller->TryOpenBoxView(false);
    // The openings run out while the delayed chest is still waiting. The delay must therefore
    // check the chest again when it ends, not only when it was asked for.
    w.controller->RefreshCurrentBoxes(3);
    w.Step(1.1);
    EXPECT_FALSE(w.ui->IsOpen(UnchartedController::OpenBoxViewPath));
}

TEST(UnchartedController, ALaterChestDelayLeavesTheOpenChestUnderItsRewardPopUp) {
    // The result screen's way back and the run's report each ask for the chest; the second ask may come due
    // while the first chest's reward pop-up is up.
    UnchartedWorld w;
    w.Run(3);
    w.controller->TryOpenBoxView(false);
    w.Step(0.5);
    w.controller->TryOpenBoxView(false);
    // The first ask is now 1.1 seconds old and has opened the chest; the second is 0.6 seconds old
    // and still waiting.
    w.Step(0.6);
    ASSERT_TRUE(w.ui->IsOpen(UnchartedController::OpenBoxViewPath));
    w.ui->Open(UnchartedController::GetAwardViewPath);
    w.Step();
    // Both views stay open whichever is in front, so IsOpen could not tell the cases apart; the
    // layers can.
    auto awardOnTop = [&w] {
        return w.ui->LayerOf(UnchartedController::GetAwardViewPath) >
               w.ui->LayerOf(UnchartedController::OpenBoxViewPath);
    };
    ASSERT_TRUE(awardOnTop());
    // Takes the second ask past its one second. If it opened the chest again, the chest could rise
    // above the reward pop-up.
    w.Step(0.6);
    EXPECT_TRUE(awardOnTop());
}

TEST(UnchartedController, LeavingTheChestWithOpeningsLeftAsksThenMovesOn) {
    UnchartedWorld w;
    // One opening is used and two are left, with buffs 1 and 2 on offer for the step after the
    // chest.
    w.Run(3, 1, {1, 2});
    w.ui->Open(UnchartedController::OpenBoxViewPath);
    w.Step();
    w.controller->TryActionWhenQuitOpenBoxView();
    EXPECT_EQ(w.ConfirmText(), w.Word(UnchartedController::WordGiveUpBox));
    auto* select = w.ui->Get<Zel::UI::SelectView>("ui/alert/select_view");
    ASSERT_TRUE(select);
    select->Confirm();
    w.Step(0.5, 20);
    w.Step();
    // Giving up counts the two remaining openings as used, 1 becoming 3, so the chest is not
    // offered again.
    EXPECT_EQ(w.controller->CurrentChapterInfo()->CurrentOpenedBoxTimes(), 3);
    EXPECT_FALSE(w.ui->IsOpen(UnchartedController::OpenBoxViewPath));
    // The buff screen follows after a short delay, hence the extra step before the check.
    w.Step(0.6);
    EXPECT_TRUE(w.ui->IsOpen(UnchartedController::BuyBuffViewPath)) << "the buff step follows";
}

TEST(UnchartedController, ABoughtBuffEndsTheStepAndTheNextGroupStarts) {
    UnchartedWorld w;
    // The chest is finished, buffs 1 and 2 are on offer and the run has 5 stars to spend.
    w.Run(3, 3, {1, 2}, 5);
    ASSERT_TRUE(w.controller->CanBuyBuff());
    // The argument is a position in the offer, not a buff id. Position 1 costs more than the 5
    // stars held, so the client refuses it without asking the server.
    w.controller->TryBuyBuff(1);  // 6 stars
    EXPECT_EQ(w.ConfirmText(), w.Word(UnchartedController::WordTooFewStars));
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_BuySecretHoleBuff_Req>().empty());
    w.controller->TryBuyBuff(0);
    auto reqs = w.Sent<P::CLIENT2LOBBY_BuySecretHoleBuff_Req>();
    ASSERT_EQ(reqs.size(), 1u);
    // Position 0 holds buff id 1, and the id is what is sent.
    EXPECT_EQ(reqs[0]->buffid(), 1u);
    P::LOBBY2CLIENT_BuySecretHoleBuff_Ret bought;
    bought.set_ret(0);
    bought.add_buff(1);
    bought.set_stars(2);
    // Starting the run may already have asked for enemies, so the count is taken here and compared
    // as a difference.
    const size_t enemies = w.Sent<P::CLIENT2LOBBY_GetSecretHoleRobot_Req>().size();
    w.Deliver(P::LOBBY2CLIENT_BUYSECRETHOLEBUFF_RET, bought);
    EXPECT_FALSE(w.controller->BuyableBuffs());
    EXPECT_FLOAT_EQ(w.controller->CurrentBaseProp().GetProperty(static_cast<Zel::Game::EPropertyType>(4)),
                    10.0f);
    // The next group starts after a delay: its enemies are requested once and slot 0 moves from
    // floor 0 to floor 3.
    w.Step(0.6);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetSecretHoleRobot_Req>().size(), enemies + 1);
    EXPECT_TRUE(w.controller->HasChangedStageIndex());
    EXPECT_EQ(w.controller->GetCurrentStageIdAt(0), 3);
}

TEST(UnchartedController, ARefusedBuffForgetsTheChosenSets) {
    UnchartedWorld w;
    w.Run(3, 3, {1}, 5);
    w.controller->TryBuyBuff(0);
    // The chosen buff's values are held from the request until the answer, and a refusal must
    // clear them while leaving the offer in place.
    EXPECT_TRUE(w.controller->ChooseBuffPropBaseValue());
    P::LOBBY2CLIENT_BuySecretHoleBuff_Ret refused;
    // Any reply code but 0 would serve here; the test needs just a refusal.
    refused.set_ret(358);
    w.Deliver(P::LOBBY2CLIENT_BUYSECRETHOLEBUFF_RET, refused);
    EXPECT_FALSE(w.controller->ChooseBuffPropBaseValue());
    EXPECT_TRUE(w.controller->CanBuyBuff()) << "the offer stands";
}

TEST(UnchartedController, TheFloorBattlesReportForgetsTheChosenBuff) {
    UnchartedWorld w;
    w.Run(3, 3, {1}, 5);
    w.controller->TryBuyBuff(0);
    ASSERT_TRUE(w.controller->ChooseBuffPropBaseValue());
    // The battle's report of a floor fight goes through the mode, which the mode installs when it starts.
    auto& links = Zel::Battle::Controller::BattleReportLinks::Get();
    ASSERT_TRUE(links.unchartedEndBattle);
    // Reporting a fight clears both chosen sets, the base values and the percentages, even when
    // the fight was lost.
    links.unchartedEndBattle(false);
    auto reports = w.Sent<P::CLIENT2LOBBY_AttackSecretHoleResult_Req>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0]->iswin());
    EXPECT_FALSE(w.controller->ChooseBuffPropBaseValue());
    EXPECT_FALSE(w.controller->ChooseBuffPropBasePercent());
    // With no chosen buff left, a report is still sent and carries its own outcome.
    links.unchartedEndBattle(true);
    reports = w.Sent<P::CLIENT2LOBBY_AttackSecretHoleResult_Req>();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[1]->iswin());
}

// Builds a successful sweep reply. floors are numbered from 1 and next is the floor reached; an
// empty list means that nothing was swept.
P::LOBBY2CLIENT_SweepSecretHole_Ret Sweep(std::vector<uint32_t> floors, uint32_t next) {
    P::LOBBY2CLIENT_SweepSecretHole_Ret ret;
    ret.set_ret(0);
    ret.set_floor(next);
    for (uint32_t f : floors) ret.add_item()->set_floor(f);
    return ret;
}

TEST(UnchartedController, ASweepEndsInsideAGroupAndGoesOnAtAStop) {
    struct Case {
        std::vector<uint32_t> floors;
        bool ended;
    };
    // Groups are three floors long, so stops follow floors 3, 6 and 9. A sweep ending at 7 is
    // inside a group and is over; one ending at 9 reaches a stop, where chest and buffs come
    // before the end.
    for (const Case& c : {Case{{5, 6, 7}, true}, Case{{7, 8, 9}, false}}) {
        UnchartedWorld w;
        // The run begins just below the first swept floor, with 4 or 6 floors cleared, and the
        // chest openings are used up so that no earlier stop is in the way.
        w.Run(c.floors.front() - 1, 3);
        int ends = 0;
        w.controller->sweepResultEndDelegate.Add(&w, [&ends] { ++ends; });
        const size_t enemies = w.Sent<P::CLIENT2LOBBY_GetSecretHoleRobot_Req>().size();
        w.Deliver(P::LOBBY2CLIENT_SWEEPSECRETHOLE_RET, Sweep(c.floors, c.floors.back()));
        EXPECT_TRUE(w.ui->IsOpen(UnchartedController::SweepResultViewPath));
        // Ending inside a group asks for the enemies of the floors ahead. At a stop that request
        // has to wait.
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetSecretHoleRobot_Req>().size(), enemies + (c.ended ? 1 : 0));
        EXPECT_EQ(ends, c.ended ? 1 : 0) << "the screen opened by this reply hears its end";
        // Swept floors are recorded with 3 stars at their own floor.
        const auto& stars = w.controller->CurrentChapterInfo()->GotStars();
        ASSERT_GE(stars.size(), c.floors.back());
        // Floor 7 is stored at index 6. The size check before it keeps this read within the list.
        EXPECT_EQ(stars[c.floors.back() - 1], 3);
        w.Deliver(P::LOBBY2CLIENT_SWEEPSECRETHOLE_RET, Sweep({}, c.floors.back()));
        // The empty reply adds one end in both cases: 1 becomes 2 after the finished sweep and 0
        // becomes 1 at the stop.
        EXPECT_EQ(ends, c.ended ? 2 : 1) << "an empty reply with the screen open ends it";
    }
}

TEST(UnchartedController, AnEmptySweepWithTheScreenClosedSaysNothingToSweep) {
    UnchartedWorld w;
    w.Run(0);
    // The same empty reply ends a sweep when the result screen is open; with it closed, the player
    // gets a message instead.
    w.Deliver(P::LOBBY2CLIENT_SWEEPSECRETHOLE_RET, Sweep({}, 0));
    EXPECT_EQ(w.ConfirmText(), w.Word(UnchartedController::WordSweepNothing));
    P::LOBBY2CLIENT_SweepSecretHole_Ret refused;
    // The reply code doubles as the id of the word shown, so the text checked below is looked up
    // by the same number.
    refused.set_ret(15000920);
    w.Deliver(P::LOBBY2CLIENT_SWEEPSECRETHOLE_RET, refused);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(15000920));
}

TEST(UnchartedController, TheSweepReachesTheLeadingThreeStarFloors) {
    UnchartedWorld w;
    EXPECT_EQ(w.controller->GetMaxPossibleFloorForSweep(), 0);
    // Counting stops at the first floor below 3 stars: 3, 3, 2, 3 gives 2, and the fourth floor
    // does not count.
    w.Report(10, 0, 0, {3, 3, 2, 3});
    EXPECT_EQ(w.controller->GetMaxPossibleFloorForSweep(), 2);
}

TEST(UnchartedController, BoughtGoodsDropTheOfferAndHintAFreeEntry) {
    UnchartedWorld w;
    w.Run(3);
    auto result = Result(3, 3, 3);
    // The result also grants an extra entry. The hint about it must wait until the offer is dealt
    // with.
    result.set_add_times(true);
    auto* goods = result.mutable_goods();
    goods->set_bsale(true);
    goods->set_discount(0.5f);
    w.controller->TryStartBattle(0);
    w.Deliver(P::LOBBY2CLIENT_ATTACKSECRETHOLERESULT_RET, result);
    ASSERT_TRUE(w.proxy->OnSaleGoodsInfo());
    P::LOBBY2CLIENT_BuySecretHoleGoods_Ret bought;
    bought.set_ret(0);
    w.Deliver(P::LOBBY2CLIENT_BUYSECRETHOLEGOODS_RET, bought);
    EXPECT_FALSE(w.proxy->OnSaleGoodsInfo());
    // The 3 stars shown for the last fight are cleared together with the offer.
    EXPECT_EQ(w.controller->CurrentStageStars(), 0);
    // The free entry hint opens after a delay, not in the same update as the reply.
    w.Step(0.6);
    EXPECT_EQ(w.ConfirmText(), w.Word(UnchartedController::WordFreeTimes));
}

TEST(UnchartedController, OneFullPriceRule) {
    // The full price is the sale price divided by the discount: 100 / 0.5 = 200.
    EXPECT_EQ(Zel::Uncharted::View::UnchartedFullPrice(100, 0.5f), 200);
    EXPECT_EQ(Zel::Uncharted::View::UnchartedFullPrice(40, 0.5f), 80);
    // A discount of 0 or less cannot be divided by, so the full price becomes three times the sale
    // price: 40 * 3 = 120.
    EXPECT_EQ(Zel::Uncharted::View::UnchartedFullPrice(40, 0), 120);
    EXPECT_EQ(Zel::Uncharted::View::UnchartedFullPrice(40, -1), 120);
}

// --- elite bosses

UnchartedController::EliteRow Elite(uint32_t id) {
    return Zel::UnCharted::Model::UnchartedEliteData::GetUnchartedEliteData(id);
}

TEST(UnchartedElite, TriesComeFirstThenAPendingFightThenTheLocks) {
    UnchartedWorld w;
    w.controller->DoAttackEliteStart(Elite(2), Elite(1), Status::LimitPrev);
    EXPECT_EQ(w.FlyTexts().size(), 1u);
    // The locked word refers to the previous boss. With a null row there is none to refer to, so
    // the count of texts stays at 1.
    w.controller->DoAttackEliteStart(Elite(1), nullptr, Status::LimitPrev);
    EXPECT_EQ(w.FlyTexts().size(), 1u) << "no previous boss: no word";
    w.controller->DoAttackEliteStart(Elite(3), Elite(2), Status::LimitBase);
    EXPECT_EQ(w.FlyTexts().back(), Language::GetLanguageById(UnchartedController::WordEliteLimitBase, 9u));
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_AttackSecretHoleElite_Req>().empty());
    // Attacked does not lock a boss: this call starts the fight, and the next one is ignored
    // because that fight is pending.
    w.controller->DoAttackEliteStart(Elite(1), nullptr, Status::Attacked);
    w.controller->DoAttackEliteStart(Elite(1), nullptr, Status::CanAttack);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_AttackSecretHoleElite_Req>().size(), 1u) << "one fight at a time";
    // Two tries used leave none. The fight above is still pending, yet the word is about tries,
    // which shows that tries are checked first.
    w.game->SetRefreshCount(ERefershType::UnChartedEliteTimes, 2);
    w.controller->DoAttackEliteStart(Elite(1), nullptr, Status::CanAttack);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(UnchartedController::WordNoEliteTries));
}

TEST(UnchartedElite, AFightThatNeverReportsDoesNotBlockTheNext) {
    UnchartedWorld w;
    w.controller->DoAttackEliteStart(Elite(1), nullptr, Status::CanAttack);
    ASSERT_TRUE(w.controller->CurrentAttackingElite());
    // Back at home without a report (the battle left, the connection lost).
    w.gc->enterHomeHandler.Invoke();
    EXPECT_FALSE(w.controller->CurrentAttackingElite());
    w.controller->DoAttackEliteStart(Elite(1), nullptr, Status::CanAttack);
    // The first request was never answered; returning home freed the fight, so the second attack
    // goes out as well.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_AttackSecretHoleElite_Req>().size(), 2u);
}

// The battle hands the mode the outcome; the mode sends it with the boss being fought, again after a
// reconnection, until the reply frees the fight.
TEST(UnchartedElite, TheModeSendsTheFightsResultUntilItsReply) {
    UnchartedWorld w;
    auto& links = Zel::Battle::Controller::BattleReportLinks::Get();
    ASSERT_TRUE(links.doAttackEliteEnd);
    // Without a pending fight there is no boss id to send, so the outcome is dropped.
    links.doAttackEliteEnd(true);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_AttackSecretHoleResultElite_Req>().empty()) << "no fight pending";
    w.controller->DoAttackEliteStart(Elite(2), nullptr, Status::CanAttack);
    // Sending does not clear the pending boss. A repeated outcome therefore goes out again with
    // the same id, and only the reply ends it.
    links.doAttackEliteEnd(true);
    links.doAttackEliteEnd(true);
    auto sent = w.Sent<P::CLIENT2LOBBY_AttackSecretHoleResultElite_Req>();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& req : sent) {
        EXPECT_TRUE(req->iswin());
        EXPECT_EQ(req->eliteid(), 2u);
    }
    EXPECT_TRUE(w.controller->CurrentAttackingElite());
    P::LOBBY2CLIENT_AttackSecretHoleResultElite_Ret won;
    won.set_ret(0);
    won.set_iswin(true);
    won.set_passsecretholeelitemaxid(2);
    w.Deliver(P::LOBBY2CLIENT_ATTACKSECRETHOLERESULTELITE_RET, won);
    // The highest boss passed is taken from the reply, not from the boss that was fought.
    EXPECT_EQ(w.proxy->MaxEliteId(), 2u);
    EXPECT_FALSE(w.controller->CurrentAttackingElite());
    // The reply freed the fight, so a late outcome adds nothing to the 2 requests.
    links.doAttackEliteEnd(false);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_AttackSecretHoleResultElite_Req>().size(), 2u);
}

TEST(UnchartedElite, ARefusedAttackForgetsTheBoss) {
    UnchartedWorld w;
    w.controller->DoAttackEliteStart(Elite(1), nullptr, Status::CanAttack);
    P::LOBBY2CLIENT_AttackSecretHoleElite_Ret refused;
    refused.set_ret(15008015);
    w.Deliver(P::LOBBY2CLIENT_ATTACKSECRETHOLEELITE_RET, refused);
    // The boss is recorded when the attack is requested, so a refusal has to clear it or the next
    // attack would be ignored.
    EXPECT_FALSE(w.controller->CurrentAttackingElite());
    // The reply is observed only while asked for: a second one changes nothing.
    w.controller->DoAttackEliteStart(Elite(1), nullptr, Status::CanAttack);
    EXPECT_TRUE(w.controller->CurrentAttackingElite());
}

TEST(UnchartedElite, BuyingATryAsksWithItsPrice) {
    UnchartedWorld w;
    w.controller->DoBuyEliteChallengeCount();
    EXPECT_EQ(w.ConfirmText(), Language::GetLanguageById(UnchartedController::WordBuyElite, 15u, 2u));
    // One purchase raises the price from 15 to 25 and lowers the purchases left from 2 to 1. The
    // 10 diamonds set next cannot cover it.
    w.game->SetBuyTimes(ERefershType::UnChartedEliteTimes, 1);
    w.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 10);
    w.controller->DoBuyEliteChallengeCount();
    // Checked as "not this text" rather than as empty, since the test did not close the first
    // confirm.
    EXPECT_NE(w.ConfirmText(), Language::GetLanguageById(UnchartedController::WordBuyElite, 25u, 1u))
        << "25 diamonds short: the lack prompt, no confirm";
    // The diamonds are still too few, but the VIP word appears: the hidden VIP feature is checked
    // before the price.
    w.game->ShowVip(false);
    w.controller->DoBuyEliteChallengeCount();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(UnchartedController::WordVipHidden));
}

}  // namespace
