// The treasure controller: robs with their energy and protection checks, the five-fold rob settled at once,
// combining, the boxes of a won rob, protection items and treasure tasks.
#include <gtest/gtest.h>

#include "battle/BattleController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleResultView.h"
#include "battle/BattleStartInfo.h"
#include "framework/lang/Language.h"
#include "items/rewards/GetAwardController.h"
#include "items/rewards/GetAwardProxy.h"
#include "modes/treasure/CarttonOpenBoxView.h"
#include "modes/treasure/TreasureData.h"
#include "modes/treasure/TreasureFiveWarResultView.h"
#include "tests/modes/treasure/TreasureWorld.h"
#include "ui/Alert.h"

namespace {

using namespace TreasureTest;
using Zel::Treasure::Controller::eFreeWar;
using Zel::Treasure::Controller::eTreasureTimes;

// Drives the treasure controller from both ends: a test calls a request method or delivers a
// server reply, then checks the messages sent, the model's state and the screens that follow. A
// single rob goes from the start request through its reply to an end request reported by the
// battle, while a five-fold rob answers the start reply with its end at once. Sent messages pile
// up within one world, so the sizes checked are totals since that world was built. Delayed work,
// such as the award after combining, moves on with Step. StartRet builds the start reply several
// tests share, with the rob kind and the result code as its variables.
P::LOBBY2CLIENTRobTreasureBattleStartRet StartRet(uint32_t opt, uint32_t ret = 0) {
    P::LOBBY2CLIENTRobTreasureBattleStartRet msg;
    msg.set_ret(ret);
    msg.set_itemid(12);
    msg.set_treasureid(1);
    msg.set_charid(7);
    msg.set_opt(opt);
    return msg;
}

TEST(TreasureController, ARobAsksForTheTargetAndItsTreasure) {
    TreasureWorld world;
    // The caller names fragment 12 alone, yet the request has to carry treasure 1 too, so the
    // controller must find the owning treasure itself.
    world.controller->RequestGetRobList(12);
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBYRobPlayerReq>().size(), 1u);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBYRobPlayerReq>()[0]->treasureid(), 1u);
    EXPECT_TRUE(world.controller->RequestBattleStart(12, 7, eTreasureTimes::One));
    auto starts = world.Sent<P::CLIENT2LOBBYRobTreasureBattleStartReq>();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]->itemid(), 12u);
    EXPECT_EQ(starts[0]->treasureid(), 1u);
    EXPECT_EQ(starts[0]->charid(), 7u);
    // A single rob travels as opt 0. The start reply and the end request use the same field, with
    // 1 for the five-fold kind.
    EXPECT_EQ(starts[0]->opt(), 0u);
}

TEST(TreasureController, TooLittleEnergySendsNothing) {
    TreasureWorld world;
    // One short of the price is the tightest failing case: fragment 21 belongs to treasure 2, and
    // 2 held is less than the 3 it costs.
    world.game->SetBaseRes(Zel::Game::EBaseResType::JingLi, 2);
    EXPECT_FALSE(world.controller->RequestBattleStart(21, 7, eTreasureTimes::One)) << "treasure 2 costs 3";
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBYRobTreasureBattleStartReq>().empty());
}

TEST(TreasureController, ARobWhileProtectedAsksFirstAndAClosedDialogKeepsTheProtection) {
    TreasureWorld world;
    // The protection is set as an absolute server time in seconds, not as a duration, so ten
    // minutes are added to the server's present time.
    world.proxy->SetAvoidTime(world.game->ServerTimeTicksSEC() + 600);
    // True does not prove that a request went out: here the call is accepted, but the question to
    // the player comes first and the start stays unsent.
    EXPECT_TRUE(world.controller->RequestBattleStart(12, 7, eTreasureTimes::One));
    world.Step();
    EXPECT_EQ(world.ConfirmText(), GameBase::Language::Language::GetLanguageById(14600105));
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBYRobTreasureBattleStartReq>().empty());
    // Closing the dialog by its path stands for leaving it without an answer. That must count as a
    // no: giving up the protection or starting the rob takes an explicit yes.
    world.ui->Close("ui/alert/select_view");
    world.Step();
    EXPECT_TRUE(world.proxy->IsOpenAvoidTime());
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBYRobTreasureBattleStartReq>().empty());
}

TEST(TreasureController, AFiveFoldStartEndsAtOnceWithAWinAndNoBattle) {
    TreasureWorld world;
    // No request comes before this reply. The reply itself names the fragment, the treasure and
    // the character, so the controller can go on from it alone.
    world.Deliver(P::LOBBY2CLIENT_ROB_TREASURE_BATTLE_START_RET, StartRet(1));
    auto ends = world.Sent<P::CLIENT2LOBBYRobTreasureBattleEndReq>();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]->opt(), 1u);
    // With no battle to decide the outcome, the client reports the win itself. It is not marked as
    // skipped, because there was nothing to skip.
    EXPECT_EQ(ends[0]->iswin(), 1u);
    EXPECT_EQ(ends[0]->isskip(), 0u);
    EXPECT_EQ(ends[0]->itemid(), 12u);
    EXPECT_FALSE(world.gc->WaitingEnterBattle());
    // Its end reply shows the result list with the way out locked.
    P::LOBBY2CLIENTRobTreasureBattleEndRet end;
    end.set_ret(0);
    end.set_opt(1);
    end.set_iswin(1);
    // One prize for each of the five robs, all naming fragment 12.
    for (int i = 0; i < 5; ++i) end.add_prize()->set_itemid(12);
    world.Deliver(P::LOBBY2CLIENT_ROB_TREASURE_BATTLE_END_RET, end);
    auto* result = world.ui->Get<Zel::Treasure::View::TreasureFiveWarResultView>(
        Zel::Treasure::View::TreasureFiveWarResultView::PrefabPath);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->isAutoTreasure);
}

// The battle reports just its outcome through a link the controller has set. Which fragment and
// treasure were robbed comes from what the controller kept of the last start reply.
TEST(TreasureController, TheBattlesReportOfASingleRobNamesTheFragmentRobbed) {
    TreasureWorld world;
    // The five-fold kind is used because it keeps the ids without entering a battle. It also sends
    // an end request of its own, which is why the battle's report is the second message below and
    // is read at index 1.
    world.Deliver(P::LOBBY2CLIENT_ROB_TREASURE_BATTLE_START_RET, StartRet(1));
    auto& links = Zel::Battle::Controller::BattleReportLinks::Get();
    ASSERT_TRUE(links.requestTreasureBattleEnd);
    // The arguments are win and skip in that order: false becomes iswin 0 and true becomes isskip
    // 1. The opt sent is 0 although the start reply carried 1, since a report from a battle
    // belongs to a single rob.
    links.requestTreasureBattleEnd(false, true);
    auto ends = world.Sent<P::CLIENT2LOBBYRobTreasureBattleEndReq>();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1]->opt(), 0u);
    EXPECT_EQ(ends[1]->iswin(), 0u);
    EXPECT_EQ(ends[1]->isskip(), 1u);
    EXPECT_EQ(ends[1]->itemid(), 12u);
    EXPECT_EQ(ends[1]->treasureid(), 1u);
}

TEST(TreasureController, ARefusedStartShowsItsWordAndStartsNothing) {
    TreasureWorld world;
    // Any result other than 0 is a refusal, and the number is also the id of the text shown.
    world.Deliver(P::LOBBY2CLIENT_ROB_TREASURE_BATTLE_START_RET, StartRet(0, 10170211));
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBYRobTreasureBattleEndReq>().empty());
    EXPECT_FALSE(world.gc->WaitingEnterBattle());
    // The refused reply still carried fragment 12. It must not be remembered, or a later end
    // request would name a rob that never began.
    EXPECT_EQ(world.controller->TreasureDebrisId(), 0u);
}

TEST(TreasureController, CombiningIsRefusedWithoutEveryFragmentAndAwardsTheCountAfterTheEffect) {
    TreasureWorld world;
    // Treasure 2 takes one of 21 and two of 22. The held pieces allow 3 / 1 = 3 and 5 / 2 = 2 with
    // the rest dropped, so two is the most that can be made: three is refused and two is sent.
    world.Hold({{21, 3}, {22, 5}});
    EXPECT_FALSE(world.controller->RequestTreasureCombine(1, 1)) << "no fragment of treasure 1";
    EXPECT_FALSE(world.controller->RequestTreasureCombine(2, 3)) << "two of 22 make one, five make two";
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBYTreasureCombineReq>().empty());
    EXPECT_TRUE(world.controller->RequestTreasureCombine(2, 2));
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBYTreasureCombineReq>().size(), 1u);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBYTreasureCombineReq>()[0]->num(), 2u);
    // Called for its effect, as the result is dropped: treasure 2 has to be listed while its
    // fragments are still held, or there would be nothing to remove later.
    world.proxy->GetAllTreasureDic();
    std::vector<std::string> events;
    // All three listeners write to one vector, so its contents prove the order of the events and
    // not just that they came. The vector's address serves as the listener's key.
    world.proxy->showCombineEffctHandler.Add(&events, [&] { events.push_back("effect"); });
    world.proxy->hideCombineEffctHandler.Add(&events, [&] { events.push_back("award"); });
    world.proxy->removeTreasureFromList.Add(
        &events, [&](const TreasureProxy::Row& r) { events.push_back("removed " + std::to_string(r->id)); });
    // The bag is emptied before the reply, so that treasure 2, which is not open by its table row,
    // has no fragment left to keep it listed once the award is due.
    world.Hold({});  // the fragments were used
    P::LOBBY2CLIENTTreasureCombineRet ret;
    ret.set_ret(0);
    ret.set_treasureindex(2);
    ret.set_num(2);
    world.Deliver(P::LOBBY2CLIENT_TREASURE_COMBINE_RET, ret);
    EXPECT_EQ(events, (std::vector<std::string>{"effect"}));
    // Two steps of 0.5 s make 1.0 s, still short of the 1.3 s delay. The next two bring it to 2.0
    // s, where the award and then the removal follow.
    world.Step(0.5, 2);
    EXPECT_EQ(events.size(), 1u) << "the award waits 1.3 s";
    world.Step(0.5, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"effect", "award", "removed 2"}));
}

TEST(TreasureController, TheCombineAwardIsTheTreasureEntryTimesTheCombinedCount) {
    struct Case {
        const char* row;  // treasure 5 of fragment 11
        uint32_t num;
        // The amount expected in the award list: the count in the row's treasure entry times num.
        uint32_t award;
    };
    // The second case separates the product from its factors: an entry of 2 combined 3 times gives
    // 6, where using one factor alone would give 2 or 3. The first and third cases set one factor
    // to 1.
    for (const Case& c : std::vector<Case>{{"5,4:3205:1,1,2:11:1,2,1,971050010\n", 3, 3},
                                           {"5,4:3205:2,1,2:11:1,2,1,971050010\n", 3, 6},
                                           {"5,4:3205:2,1,2:11:1,2,1,971050010\n", 1, 2}}) {
        // The joined text is a temporary that dies at the end of this declaration, so the world
        // must have taken over the table's contents by then.
        TreasureWorld world(
            (std::string("TreasureID,TreasureCon,IsOpen,Compose,JingLi,TreasureLv,MapID\n") + c.row).c_str());
        // The award list has a model and a controller of its own. Both are added and given a frame
        // to start before the reply arrives, so that the award has somewhere to land.
        world.root->AddComponent<Zel::GetAward::Model::GetAwardProxy>();
        world.root->AddComponent<Zel::GetAward::Controller::GetAwardController>();
        world.Step();
        P::LOBBY2CLIENTTreasureCombineRet ret;
        ret.set_ret(0);
        ret.set_treasureindex(5);
        ret.set_num(c.num);
        world.Deliver(P::LOBBY2CLIENT_TREASURE_COMBINE_RET, ret);
        auto* awards = Zel::GetAward::Model::GetAwardProxy::Instance();
        ASSERT_NE(awards, nullptr);
        EXPECT_TRUE(awards->GetAwardList().empty()) << "not before the effect";
        // Four steps of 0.5 s pass the delay that holds the award back.
        world.Step(0.5, 4);
        ASSERT_EQ(awards->GetAwardList().size(), 1u) << c.row;
        EXPECT_EQ(awards->GetAwardList()[0]->subId, 3205u);
        EXPECT_EQ(awards->GetAwardList()[0]->count, c.award) << c.row << " x" << c.num;
    }
}

// A win and a loss receive the same prize data, so the difference in what is kept comes from iswin
// alone.
TEST(TreasureController, ALostSingleRobEndsWithoutRewardsAndKeepsNoWinOutcome) {
    struct Case {
        uint32_t win;
        size_t rewards;
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 2}}) {
        TreasureWorld world;
        auto* battle = Engine::SceneObject::Create("battle", world.root)
                           ->AddComponent<Zel::Battle::Model::BattleProxy>();
        auto start = std::make_shared<Zel::Battle::Model::BattleStartInfo>();
        // A leftover reward of an earlier state. After a win the list must hold the two base
        // entries and not three, which shows that it is replaced rather than added to. After a
        // loss it must be empty.
        start->rewardGameResDataList = {{Zel::Game::EGameResType::ITEM, 5001, 9}};
        // The model shares this object with the test, so the controller's changes can be read back
        // through start.
        battle->BattleStartInfo(start);
        P::LOBBY2CLIENTRobTreasureBattleEndRet end;
        end.set_ret(0);
        end.set_opt(0);
        end.set_iswin(c.win);
        end.set_isskip(0);
        P::RobPrize* prize = end.add_prize();
        prize->set_itemid(12);
        // The base entries are what the rob grants at once. The show entry further down is what
        // the boxes display, and it goes to a list of its own.
        for (uint32_t id : {12u, 5001u}) {
            P::ClientSource* s = prize->add_base();
            s->set_sourcetype(2);
            s->set_sourceid(id);
            s->set_sourcenum(1);
        }
        P::ClientSource* box = prize->add_show();
        box->set_sourcetype(2);
        box->set_sourceid(5001);
        box->set_sourcenum(3);
        world.Deliver(P::LOBBY2CLIENT_ROB_TREASURE_BATTLE_END_RET, end);
        EXPECT_EQ(start->rewardGameResDataList.size(), c.rewards) << "win " << c.win;
        EXPECT_EQ(world.proxy->BattleWinRewardInfo().showRewardList.size(), c.win ? 1u : 0u)
            << "a lost rob leaves no boxes to open";
        // The fragment id follows the same rule as the boxes: 12 after a win and 0 after a loss.
        EXPECT_EQ(world.proxy->BattleWinRewardInfo().treasureDedrisID, c.win ? 12u : 0u);
    }
}

// The counterpart of the removal after combining: treasure 1 is open by its table row, so holding
// none of its fragments is no reason to drop it.
TEST(TreasureController, AListedTreasureStaysAfterItsLastFragmentsAreCombined) {
    TreasureWorld world;
    world.proxy->GetAllTreasureDic();
    int removed = 0;
    world.proxy->removeTreasureFromList.Add(&removed, [&](const TreasureProxy::Row&) { ++removed; });
    P::LOBBY2CLIENTTreasureCombineRet ret;
    ret.set_ret(0);
    ret.set_treasureindex(1);
    ret.set_num(1);
    world.Deliver(P::LOBBY2CLIENT_TREASURE_COMBINE_RET, ret);
    // Long enough for the delayed award to pass, which is the moment a removal would happen.
    // Checking earlier would prove nothing.
    world.Step(0.5, 4);
    EXPECT_EQ(removed, 0);
}

TEST(TreasureController, TheFirstBoxAsksTheServerAndLaterOnesComeFromTheCache) {
    TreasureWorld world;
    world.Deliver(P::LOBBY2CLIENT_ROB_TREASURE_BATTLE_START_RET, StartRet(2));  // remembers treasure 1
    std::vector<uint32_t> opened;
    world.proxy->openBoxHandler.Add(&opened, [&](uint32_t i) { opened.push_back(i); });
    // With an empty cache the box index has to wait in the controller until the server answers.
    // The open event for box 3 must not come before that.
    world.controller->RequestOpenBox(3);
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBYRobOpenBoxReq>().size(), 1u);
    // The request names the treasure robbed, kept from the start reply, and not the box that was
    // pressed.
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBYRobOpenBoxReq>()[0]->treasureindex(), 1u);
    EXPECT_TRUE(opened.empty());
    P::LOBBY2CLIENTRobOpenBoxRet ret;
    ret.set_ret(0);
    // The server grants two prizes in one answer: one for the waiting box and one left for the
    // next.
    for (uint32_t id : {5001u, 5002u}) {
        P::ClientSource* s = ret.add_sources();
        s->set_sourcetype(2);
        s->set_sourceid(id);
        s->set_sourcenum(1);
    }
    world.Deliver(P::LOBBY2CLIENT_ROB_OPEN_BOX_RET, ret);
    EXPECT_EQ(opened, (std::vector<uint32_t>{3}));
    // Taking a prize is what shortens the cache, as opening a box only announces its index. The
    // cache goes from 2 to 1 here and from 1 to 0 after box 1, so box 0 has to ask the server
    // again.
    world.proxy->GetOpenBoxReward();
    world.controller->RequestOpenBox(1);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBYRobOpenBoxReq>().size(), 1u) << "the second prize is cached";
    EXPECT_EQ(opened, (std::vector<uint32_t>{3, 1}));
    world.proxy->GetOpenBoxReward();
    world.controller->RequestOpenBox(0);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBYRobOpenBoxReq>().size(), 2u) << "an empty cache asks again";
}

TEST(TreasureController, AProtectionItemIsUsedOnlyWhenHeld) {
    TreasureWorld world;
    EXPECT_FALSE(world.controller->RequestUseItemSpecial(eFreeWar::advanced));
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBYUseItemSpecialReq>().empty());
    // 125000200 is the item behind the advanced protection. With one held the same call succeeds,
    // and the kind goes out as value 1.
    world.Hold({{125000200, 1}});
    EXPECT_TRUE(world.controller->RequestUseItemSpecial(eFreeWar::advanced));
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBYUseItemSpecialReq>().size(), 1u);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBYUseItemSpecialReq>()[0]->value(), 1u);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBYUseItemSpecialReq>()[0]->choose(), P::eUseItemRob);
}

TEST(TreasureController, AOneKeyRobOfACombinableTreasureIsRefused) {
    TreasureWorld world;
    // One each of 11, 12 and 13 completes treasure 1, so there is nothing left to rob for.
    // Treasure 2 has no fragment held and is accepted below.
    world.Hold({{11, 1}, {12, 1}, {13, 1}});
    EXPECT_FALSE(world.controller->RequestAutoTreasure(
        true, true, *Zel::Treasure::Model::TreasureData::GetTreasureDataById(1)));
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_OneKeyRob_Req>().empty());
    EXPECT_TRUE(world.controller->RequestAutoTreasure(
        true, false, *Zel::Treasure::Model::TreasureData::GetTreasureDataById(2)));
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_OneKeyRob_Req>().size(), 1u);
    // The first flag is the one sent as autouseenergy: it is true in the accepted call, while the
    // second is false.
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_OneKeyRob_Req>()[0]->autouseenergy());
}

TEST(TreasureController, TheResultOfAWonRobLeadsToTheBoxesWithTheBattlesWayBack) {
    TreasureWorld world;
    // The battle's result screen reaches the boxes through this static hook, which has to be set
    // before a result can lead there.
    ASSERT_TRUE(Zel::Battle::View::BattleResultView::treasureBoxOpened);
    auto* box = world.ui->Open<Zel::Treasure::View::CarttonOpenBoxView>(
        Zel::Treasure::View::CarttonOpenBoxView::PrefabPath);
    ASSERT_NE(box, nullptr);
    int left = 0;
    // True tells the battle that the object is a box screen and that its way back has been taken
    // over. The callback then runs when the box screen closes, and not at this call.
    EXPECT_TRUE(Zel::Battle::View::BattleResultView::treasureBoxOpened(box->gameObject(), [&] { ++left; }));
    world.Step();
    box->ClickCloseBtn();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(world.ui->Get(Zel::Treasure::View::CarttonOpenBoxView::PrefabPath), nullptr);
}

}  // namespace
