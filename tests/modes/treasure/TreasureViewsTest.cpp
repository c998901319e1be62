// The treasure screens: the main screen's list and fragment circle, the target rows, the multi-rob result's
// batches, the box screen and the tick dialogs with their day-scoped choice.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/device/Device.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "modes/treasure/CarttonOpenBoxView.h"
#include "modes/treasure/CarttonRewardContainerView.h"
#include "modes/treasure/TreasureAlertResView.h"
#include "modes/treasure/TreasureAlertView.h"
#include "modes/treasure/TreasureDebrisView.h"
#include "modes/treasure/TreasureFiveWarResultView.h"
#include "modes/treasure/TreasureFiveWarTempletView.h"
#include "modes/treasure/TreasureListView.h"
#include "modes/treasure/TreasureMainUiView.h"
#include "modes/treasure/TreasurePlayerTempletView.h"
#include "modes/treasure/TreasureTempletView.h"
#include "tests/modes/treasure/TreasureWorld.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResSmallView.h"
#include "ui/util/GameUtil.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace {

using namespace TreasureTest;
using namespace Zel::Treasure::View;

// Opens the treasure screens in a simulated interface, calls their click handlers and checks the
// objects, texts and messages that result. Screens take their content from the model and from
// server replies, so a test typically fills the model, opens the screen and steps some frames
// before it looks. Rows, revealed boxes and closing animations are spread over time, which makes
// the step lengths part of what is tested. The dialogs hand their ticks to a callback on
// confirming. FiveTreasures writes a table of five open treasures, numbered 1 to 5, each with one
// fragment of its own, so that all are listed with nothing held.
std::string FiveTreasures() {
    std::string t = "TreasureID,TreasureCon,IsOpen,Compose,JingLi,TreasureLv,MapID\n";
    for (int i = 1; i <= 5; ++i)
        t += std::to_string(i) + ",4:320" + std::to_string(i) + ":1,1,2:1" + std::to_string(i) + ":1,2,1,1\n";
    return t;
}

TEST(TreasureMainScreen, TheDefaultIsTheFourthFromTheEnd) {
    // Counting four back from the end of the list gives the second of five, the first of four and
    // nothing for three, which is written here as 0.
    for (auto [count, expected] : {std::pair{5, 2u}, {4, 1u}, {3, 0u}}) {
        std::string table = "TreasureID,TreasureCon,IsOpen,Compose,JingLi,TreasureLv,MapID\n";
        for (int i = 1; i <= count; ++i)
            table += std::to_string(i) + ",4:9" + std::to_string(i) + ":1,1,2:1" + std::to_string(i) +
                     ":1,2,1,1\n";
        TreasureWorld world(table.c_str());
        auto* view = world.ui->Open<TreasureMainUiView>(TreasureMainUiView::PATH);
        ASSERT_NE(view, nullptr);
        world.Step();
        EXPECT_EQ(view->RowCount(), static_cast<size_t>(count));
        const auto& def = view->DefaultTreasureData();
        // A list that is too short leaves the default empty, so it has to be checked before its id
        // is read.
        EXPECT_EQ(def ? def->id : 0u, expected) << count << " treasures";
    }
}

TEST(TreasureMainScreen, OpensOnTheLastTreasureAndAfterARemovalSelectsTheFirstLeft) {
    TreasureWorld world(FiveTreasures().c_str());
    auto* view = world.ui->Open<TreasureMainUiView>(TreasureMainUiView::PATH);
    world.Step();
    auto* bg = view->gameObject()->Find("core/bg");
    ASSERT_TRUE(bg && bg->GetComponent<Engine::UITexture>());
    EXPECT_EQ(bg->GetComponent<Engine::UITexture>()->mainTexture(), "texture/duobao_bg");
    ASSERT_TRUE(view->SelectTreasureData());
    // The selection and the default are two things: the screen opens on treasure 1 while the
    // default of five is treasure 2.
    EXPECT_EQ(view->SelectTreasureData()->id, 1u);
    EXPECT_TRUE(view->RowOf(1)->IsSelected());
    view->ClickTreasureBtnView(Zel::Treasure::Model::TreasureData::GetTreasureDataById(2));
    EXPECT_FALSE(view->RowOf(1)->IsSelected());
    // The click is also stored in the model as the last treasure, beside moving the mark from one
    // row to the other.
    EXPECT_EQ(world.proxy->GetLastTreasureData()->id, 2u);
    // Removing the default (treasure 2 of five) selects the first row still listed.
    world.proxy->RemoveTreasure(Zel::Treasure::Model::TreasureData::GetTreasureDataById(2));
    // The row goes as soon as the model announces the removal, with no step in between. The
    // selection must move at the same time, as it pointed to the row removed.
    EXPECT_EQ(view->RowCount(), 4u);
    EXPECT_EQ(view->SelectTreasureData()->id, 1u);
}

TEST(TreasureMainScreen, FragmentsSitOnACircleAndAMissingOneOpensItsTargets) {
    TreasureWorld world;
    // Of the fragments 11, 12 and 13 just the second is held, which gives one owned icon and two
    // missing ones to click.
    world.Hold({{12, 1}});
    auto* view = world.ui->Open<TreasureMainUiView>(TreasureMainUiView::PATH);
    world.Step();
    TreasureDebrisView* panel = view->m_treasureDebris.get();
    ASSERT_NE(panel, nullptr);
    Engine::SceneObject* container = panel->DebrisContainer();
    ASSERT_EQ(container->children().size(), 3u);
    // Three fragments start at 330 degrees: the second is straight above.
    const double angles[] = {330, 90, 210};
    for (size_t i = 0; i < 3; ++i) {
        const Engine::Vector3 p = container->children()[i]->localPosition();
        // The radius is 180. The first icon is at about (155.9, -90) and the second at (0, 180).
        EXPECT_NEAR(p.x, 180 * std::cos(angles[i] * M_PI / 180), 0.01) << i;
        EXPECT_NEAR(p.y, 180 * std::sin(angles[i] * M_PI / 180), 0.01) << i;
    }
    // The tutorial points to the topmost fragment, which with three of them is the one at index 1.
    EXPECT_EQ(panel->TutorialTopChipBtn()->gameObject(), container->children()[1].get());
    // Four fragments start at 405 degrees, which is the same direction as 45. Steps of 90 then put
    // them on the diagonals.
    EXPECT_EQ(TreasureDebrisView::StartAngle(4), 405);
    // Fragment names are size 20, keep that size on the icons shrunk to 80 and sit 75 below the icon; the
    // treasure's own name is size 24 and sits 86 below.
    for (const auto& child : container->children()) {
        auto* icon = child->GetComponent<Zel::UI::GameResBigView>();
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->nameLabel.get(), nullptr);
        EXPECT_EQ(icon->nameLabel->fontSize(), 20);
        // Shrinking the icon shrinks its label too, so the label is scaled by the inverse and the
        // product has to be 1.
        EXPECT_FLOAT_EQ(child->localScale().x * icon->nameLabel->gameObject()->localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(icon->nameLabel->gameObject()->localPosition().y, -75);
    }
    ASSERT_NE(panel->TreasureIcon(), nullptr);
    EXPECT_EQ(panel->TreasureIcon()->nameLabel->fontSize(), 24);
    EXPECT_FLOAT_EQ(panel->TreasureIcon()->nameLabel->gameObject()->localPosition().y, -86);
    // Owned: its tips, no target list; missing: the list, which asks for its targets.
    panel->ClickIcon(panel->TutorialTopChipBtn());
    world.Step();
    EXPECT_EQ(world.ui->Get("ui/treasure/treasure_list_view"), nullptr);
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBYRobPlayerReq>().empty());
    // The first icon is fragment 11, which is not held.
    panel->ClickIcon(container->children()[0]->GetComponent<Zel::UI::GameResBigView>());
    // Two frames let the list open and then send its request.
    world.Step(1.0 / 30, 2);
    ASSERT_NE(world.ui->Get("ui/treasure/treasure_list_view"), nullptr);
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBYRobPlayerReq>().size(), 1u);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBYRobPlayerReq>()[0]->itemid(), 11u);
}

TEST(TreasureTargets, TheChanceRowFollowsTheFragmentsQuality) {
    struct Case {
        uint32_t quality, wordPlayer, wordRobot;
    };
    // The qualities fall into bands: 0, 2 and 3 share the lowest row, 5 has the one between, and 7
    // and 8 share the highest. Each row has one text for players and another for robots.
    for (const Case& c :
         {Case{0, 14600263, 14600262}, Case{2, 14600263, 14600262}, Case{3, 14600263, 14600262},
          Case{5, 14600260, 14600259}, Case{7, 14600258, 14600257}, Case{8, 14600258, 14600257}}) {
        const auto& row = TreasurePlayerTempletView::ChanceOf(c.quality);
        EXPECT_EQ(row.wordPlayer, c.wordPlayer) << c.quality;
        EXPECT_EQ(row.wordRobot, c.wordRobot) << c.quality;
    }
}

TEST(TreasureTargets, OnlyARobotOffersTheFiveFoldRob) {
    TreasureWorld world;
    auto* list = world.ui->Open<TreasureListView>(TreasureListView::PrefabPath);
    // The fragment is set after opening and before the first frame, so the list knows its subject
    // by the time it starts.
    list->debrisId(21);
    world.Step(1.0 / 30, 2);
    google::protobuf::RepeatedPtrField<P::ClientBattlePlayer> players;
    // The two targets differ in just what the rows depend on: 7 is a player with a nationality, 8
    // is a robot without one.
    for (auto [id, robot] : {std::pair<uint64_t, uint32_t>{7, 0}, {8, 1}}) {
        P::ClientBattlePlayer* p = players.Add();
        p->set_charid(id);
        p->set_charname("P" + std::to_string(id));
        p->set_isrobot(robot);
        p->set_nationalid(robot == 0 ? 2 : 0);
        p->add_hero()->set_templateid(101);
        // A hero of template 0 is an empty place in the team. It must not take up a head in the
        // row.
        p->add_hero()->set_templateid(0);
    }
    int guided = 0;
    world.controller->gotTreasureListHandler.Add(&guided, [&] { ++guided; });
    // The targets go straight into the model, skipping the server's reply. The rows are there on
    // the next line without a step, so they are built within the model's event.
    world.proxy->SetHasDebrisPlayerList(players);
    ASSERT_EQ(list->RowCount(), 2u);
    Engine::SceneObject* grid = list->gameObject()->Find("core/scroll/grid");
    EXPECT_FALSE(grid->Find("player0/btnFiveWar")->activeSelf());
    EXPECT_TRUE(grid->Find("player1/btnFiveWar")->activeSelf());
    EXPECT_EQ(grid->Find("player0/heroes/grid")->children().size(), 1u) << "template 0 shows no head";
    // A target's flag is its own nationality, another player's (it follows nothing); none without one.
    for (const char* row : {"player0", "player1"}) {
        auto* flag = grid->Find(std::string(row) + "/nationalSprite")
                         ->GetComponent<Zel::PlayerInfoMsg::View::NationalSpriteTemp>();
        ASSERT_NE(flag, nullptr) << row;
        EXPECT_FALSE(flag->IsFollowing()) << row;
        EXPECT_EQ(flag->gameObject()->activeSelf(), std::string(row) == "player0") << row;
    }
    EXPECT_EQ(guided, 1);
    ASSERT_NE(list->TutorialFirstTarget(), nullptr);
    // The tutorial's target is the first row, here the player and not the robot.
    EXPECT_EQ(list->TutorialFirstTarget()->charId, 7u);
    // Quality 8 (pink): the last chance row.
    EXPECT_EQ(grid->Find("player1/probability")->GetComponent<Engine::UILabel>()->text(),
              GameBase::Language::Language::GetLanguageById(14600257));
    // A single rob closes the list once it is sent.
    list->ClickOneWarHandler(7);
    // The request is sent first and the list then closes. The 0.6 s give the closing time to
    // finish.
    world.Step(0.3, 2);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBYRobTreasureBattleStartReq>().size(), 1u);
    EXPECT_EQ(world.ui->Get(TreasureListView::PrefabPath), nullptr);
}

// Makes n equal records, all of which name fragment 12 and use one energy item, so that row counts
// and energy use can be told from n.
std::vector<Zel::Treasure::Model::TreasureRewardInfo> Records(int n) {
    std::vector<Zel::Treasure::Model::TreasureRewardInfo> list(static_cast<size_t>(n));
    for (auto& r : list) {
        r.treasureDedrisID = 12;
        r.useEnegryItem = true;
    }
    return list;
}

TEST(TreasureMultiRob, RowsComeInBatchesOfTenAndTheLastUnlocksTheWayOut) {
    TreasureWorld world;
    // Fewer energy items than the first batch uses, to show that the number displayed stops at 0:
    // 3 less 10 must not go below it.
    world.Hold({{121000070, 3}});
    auto* view = world.ui->Open<TreasureFiveWarResultView>(TreasureFiveWarResultView::PrefabPath);
    // The way out is locked before the rows are laid out. It has to open by itself with the last
    // row, or the player could not leave.
    view->SetConfirmEnable(false);
    view->InitRewardList(Records(25), true, "Horse");
    world.Step();
    world.Step();
    // 25 records come as 10, 10 and 5. After the first batch 15 are still missing, so the button
    // stays locked.
    EXPECT_EQ(view->ShownRows(), 10u);
    EXPECT_FALSE(view->ConfirmEnabled());
    Engine::SceneObject* energy = view->gameObject()->Find("core/energy/num");
    EXPECT_EQ(energy->GetComponent<Engine::UILabel>()->text(), "0") << "3 items, 10 rows each using one";
    // The 0.6 s pass the pause between two batches. The frame after it lays out the rows.
    world.Step(0.6, 1);
    world.Step();
    EXPECT_EQ(view->ShownRows(), 20u);
    world.Step(0.6, 1);
    world.Step();
    EXPECT_EQ(view->ShownRows(), 25u);
    // The index is that of the last record shown and counts from 0, so 25 rows end at 24.
    EXPECT_EQ(view->curIndex, 24);
    EXPECT_TRUE(view->ConfirmEnabled());
    // 25 rows and the closing row.
    EXPECT_EQ(view->gameObject()->Find("core/scroll/table")->children().size(), 26u);
}

// The confirm button's closing animation ends in the screen's own close of its layout path, once.
TEST(TreasureMultiRob, TheConfirmButtonClosesTheScreenAtTheEndOfItsAnimation) {
    TreasureWorld world;
    auto* view = world.ui->Open<TreasureFiveWarResultView>(TreasureFiveWarResultView::PrefabPath);
    ASSERT_NE(view, nullptr);
    view->SetConfirmEnable(false);
    // One record fits in the first batch and is also the last, so the way out opens without
    // waiting for another.
    view->InitRewardList(Records(1), false, "");
    world.Step();
    world.Step();
    ASSERT_TRUE(view->ConfirmEnabled());
    view->ClickCloseHandler();
    // The second press falls into the closing animation and must not start another closing.
    view->ClickCloseHandler();
    EXPECT_NE(world.ui->Get(TreasureFiveWarResultView::PrefabPath), nullptr) << "the animation plays first";
    EXPECT_EQ(world.Sent<Zel::Protocol::CLIENT2LOBBY_OneKeyRobEnd_Req>().size(), 0u) << "not a multi-rob";
    // Ten frames of 0.1 s make one second, enough for the animation to end and the screen to go.
    world.Step(0.1, 10);
    EXPECT_EQ(world.ui->Get(TreasureFiveWarResultView::PrefabPath), nullptr);

    auto* again = world.ui->Open<TreasureFiveWarResultView>(TreasureFiveWarResultView::PrefabPath);
    ASSERT_NE(again, nullptr);
    // The direct way closes at once, without animation, as the check that follows needs no step.
    // The screen could be opened again after the first closing, so that one left nothing behind at
    // its path.
    again->CloseViewHandler();
    EXPECT_EQ(world.ui->Get(TreasureFiveWarResultView::PrefabPath), nullptr);
}

TEST(TreasureMultiRob, ARowShowsEveryOtherRewardInItsOwnIconWithItsName) {
    // The fragment first, then one to five other rewards: each has its icon and name, from the first on.
    for (uint32_t others : {1u, 3u, 5u}) {
        TreasureWorld world;
        auto* view = world.ui->Open<TreasureFiveWarResultView>(TreasureFiveWarResultView::PrefabPath);
        Zel::Treasure::Model::TreasureRewardInfo record;
        record.treasureDedrisID = 12;
        // The first base reward repeats the robbed fragment. It is shown in its own place and must
        // not take up one of the small icons.
        record.baseRewardList.emplace_back(Zel::Game::EGameResType::ITEM, 12, 1);
        // The amounts 100, 200 and so on differ, so the icons can be matched to their rewards by
        // count.
        for (uint32_t i = 0; i < others; ++i)
            record.baseRewardList.emplace_back(Zel::Game::EGameResType::RES, 103, 100 * (i + 1));
        view->InitRewardList({record}, false, "");
        world.Step();
        world.Step();
        Engine::SceneObject* row = view->gameObject()->Find("core/scroll/table")->children().at(0).get();
        auto* templ = row->GetComponent<Zel::Treasure::View::TreasureFiveWarTempletView>();
        ASSERT_NE(templ, nullptr);
        EXPECT_EQ(templ->SmallRewards().size(), others);
        // One and three other rewards both leave three places, five make it five.
        EXPECT_EQ(templ->SmallViewCount(), std::max<size_t>(3, others))
            << "the layout's three, more when needed";
        EXPECT_TRUE(row->Find("container/debrisName")->activeSelf()) << "the fragment was won";
        // Starts far to the left of any real position, so the first icon passes and the later ones
        // have to lie further right than the one before.
        float lastX = -1e9f;
        for (uint32_t i = 0; i < others; ++i) {
            Engine::SceneObject* small = row->Find("container/small" + std::to_string(i));
            ASSERT_NE(small, nullptr) << i << " of " << others;
            EXPECT_TRUE(small->activeSelf()) << i << " of " << others;
            EXPECT_GT(small->localPosition().x, lastX) << "along the line";
            lastX = small->localPosition().x;
            EXPECT_EQ(small->GetComponent<Zel::UI::GameResSmallView>()->GameResData().count, 100 * (i + 1));
            EXPECT_FALSE(small->Find("nameLabel")->GetComponent<Engine::UILabel>()->text().empty()) << i;
        }
        // Places left over must be hidden, or they would appear as empty icons: with one reward
        // these are the places 1 and 2.
        for (size_t i = others; i < templ->SmallViewCount(); ++i)
            EXPECT_FALSE(row->Find("container/small" + std::to_string(i))->activeSelf()) << "unused " << i;
    }
}

TEST(TreasureMultiRob, LeavingAOneKeyRobEarlyReportsTheRowsShownOnce) {
    // 25 records after two frames have shown one batch, so 10 is reported. No records after one
    // frame report 0, and the message is still sent.
    for (auto [records, steps, reported] : {std::tuple{25, 2, 10u}, {0, 1, 0u}}) {
        TreasureWorld world;
        auto* view = world.ui->Open<TreasureFiveWarResultView>(TreasureFiveWarResultView::PrefabPath);
        // The one-key kind may be left at any time, so the way out is open from the start. The
        // five-fold kind starts locked and sends no such report.
        view->SetConfirmEnable(true);
        view->InitRewardList(Records(records), false, "");
        for (int i = 0; i < steps; ++i) world.Step();
        EXPECT_TRUE(view->ConfirmEnabled()) << records << " records";
        view->ClickCloseHandler();
        // A second press during the closing must not report again, as the size checked next is for
        // both presses.
        view->ClickCloseHandler();
        auto ends = world.Sent<P::CLIENT2LOBBY_OneKeyRobEnd_Req>();
        ASSERT_EQ(ends.size(), 1u) << records << " records";
        // The number is that of the rows shown so far and not of the records received.
        EXPECT_EQ(ends[0]->count(), reported);
    }
}

TEST(TreasureMultiRob, AFiveFoldResultWithNoRecordsCanBeLeft) {
    TreasureWorld world;
    auto* view = world.ui->Open<TreasureFiveWarResultView>(TreasureFiveWarResultView::PrefabPath);
    // The lock normally opens with the last row. With an empty list no row will come, so laying
    // out the list has to open it.
    view->SetConfirmEnable(false);
    view->InitRewardList({}, false, "");
    world.Step();
    EXPECT_TRUE(view->ConfirmEnabled());
    view->ClickCloseHandler();
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_OneKeyRobEnd_Req>().empty()) << "not a one-key rob";
}

// Sets what the boxes display, one prize for each id. It grants nothing, so the first box opened
// still has to ask the server.
void Win(TreasureWorld& world, std::vector<uint32_t> shown) {
    P::RobPrize prize;
    for (uint32_t id : shown) {
        P::ClientSource* s = prize.add_show();
        s->set_sourcetype(2);
        s->set_sourceid(id);
        s->set_sourcenum(1);
    }
    world.proxy->SetBattleWinRewardInfo(prize);
}

TEST(TreasureBoxes, OneOpeningRevealsTheOtherBoxesHalfASecondLater) {
    TreasureWorld world;
    Win(world, {5001, 5002, 5003, 5004, 5005, 5006});
    auto* view = world.ui->Open<CarttonOpenBoxView>(CarttonOpenBoxView::PrefabPath);
    world.Step();
    ASSERT_EQ(view->Boxes().size(), 5u) << "five places; the sixth prize is not laid out";
    // The box at index 2 is pressed, while the server grants the prize displayed fourth. The box
    // takes what was granted and not what stands at its own place.
    view->Boxes()[2].get()->ClickBoxPlayCartton();
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBYRobOpenBoxReq>().size(), 1u);
    P::LOBBY2CLIENTRobOpenBoxRet ret;
    ret.set_ret(0);
    P::ClientSource* s = ret.add_sources();
    s->set_sourcetype(2);
    s->set_sourceid(5004);
    s->set_sourcenum(1);
    world.Deliver(P::LOBBY2CLIENT_ROB_OPEN_BOX_RET, ret);
    auto* opened = view->Boxes()[2].get();
    EXPECT_TRUE(opened->Opened());
    EXPECT_FALSE(opened->BoxShown());
    EXPECT_EQ(opened->Prize()->subId, 5004u);
    // The single granted prize has been taken and the cache is empty, so no further box can be
    // opened and the mask comes up.
    EXPECT_TRUE(view->MaskShown());
    // Just past the half second after which the other boxes show their contents.
    world.Step(0.6, 1);
    // The box opened by the player is no longer in the list. What remains are the four to be
    // revealed.
    ASSERT_EQ(view->Boxes().size(), 4u);
    std::vector<uint32_t> revealed;
    for (const auto& b : view->Boxes()) revealed.push_back(b.get()->Prize()->subId);
    // Taking 5004 leaves 5001, 5002, 5003, 5005 and 5006 in the displayed list. Four boxes use the
    // first four of them.
    EXPECT_EQ(revealed, (std::vector<uint32_t>{5001, 5002, 5003, 5005})) << "the won prize is not repeated";
    EXPECT_EQ(view->gameObject()->Find("core/tips")->GetComponent<Engine::UILabel>()->text(),
              GameBase::Language::Language::GetLanguageById(10310003));
}

TEST(TreasureBoxes, ARefusedOpeningLiftsTheMaskAndLeavesTheBoxesUsable) {
    TreasureWorld world;
    Win(world, {5001, 5002});
    auto* view = world.ui->Open<CarttonOpenBoxView>(CarttonOpenBoxView::PrefabPath);
    world.Step();
    view->Boxes()[0].get()->ClickBoxPlayCartton();
    // A mask covers the screen while the request is under way, so no second box can be pressed
    // before the answer.
    EXPECT_NE(world.ui->Get("ui/mask/mask_view"), nullptr);
    P::LOBBY2CLIENTRobOpenBoxRet ret;
    ret.set_ret(14600123);
    world.Deliver(P::LOBBY2CLIENT_ROB_OPEN_BOX_RET, ret);
    world.Step();
    EXPECT_EQ(world.ui->Get("ui/mask/mask_view"), nullptr);
    EXPECT_FALSE(view->Boxes()[0].get()->Opened());
    // This is the box screen's own mask for the end of the openings, apart from the waiting mask
    // above. A refusal must raise neither.
    EXPECT_FALSE(view->MaskShown());
    view->Boxes()[0].get()->ClickBoxPlayCartton();
    // The same box asks again, so the refusal did not leave it marked as opened or waiting.
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBYRobOpenBoxReq>().size(), 2u);
}

TEST(TreasureAlerts, TicksReachTheCallbackAndATickTwiceIsOff) {
    TreasureWorld world;
    auto* alert = world.ui->Open<TreasureAlertView>(TreasureAlertView::PrefabPath);
    // Set before the first frame, like the callback, so that the dialog knows its kind when its
    // texts are checked.
    alert->setIsBaozi(true);
    // The optional tells a callback that did not run from one that ran with both ticks off.
    std::optional<std::pair<bool, bool>> got;
    alert->CallBack([&](bool u, bool b) { got = {u, b}; });
    world.Step();
    EXPECT_EQ(alert->gameObject()->Find("core/autoUse/Label")->GetComponent<Engine::UILabel>()->text(),
              GameBase::Language::Language::GetLanguageById(14844052));
    EXPECT_EQ(alert->gameObject()->Find("core/autoBuy/Label")->GetComponent<Engine::UILabel>()->text(),
              GameBase::Language::Language::GetLanguageById(14600109));
    // Pressing twice turns the tick on and off again, while the other box is pressed once. The
    // result (true, false) thus also shows which argument is which: use first, buy second.
    alert->ClickAutoBuy();
    alert->ClickAutoBuy();
    alert->ClickAutoUser();
    EXPECT_TRUE(alert->gameObject()->Find("core/autoUse/tick")->activeSelf());
    alert->ClickConfirmBtn();
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, std::make_pair(true, false));
    world.Step(0.3, 2);
    EXPECT_EQ(world.ui->Get(TreasureAlertView::PrefabPath), nullptr);
}

TEST(TreasureAlerts, TheDaysChoiceHoldsForTheRestOfTheDayAndAsksAgainTheNextDay) {
    TreasureWorld world;
    constexpr const char* key = "treasureTest";
    auto* alert = world.ui->Open<TreasureAlertResView>(TreasureAlertResView::PATH);
    alert->currData(Zel::Game::GameResData(Zel::Game::EGameResType::RES, 104, 20));
    // The dialog only reports the tick. Storing the choice is up to the caller, who also picks the
    // key it is kept under.
    alert->CallBack([&](bool never) {
        if (never)
            Zel::UI::GameUtil::SetTodayNeverAlert(key);
    });
    world.Step();
    EXPECT_EQ(alert->gameObject()->Find("core/cost/count")->GetComponent<Engine::UILabel>()->text(), "20");
    alert->ClickTodayAlert();
    alert->ClickConfirmBtn();
    EXPECT_TRUE(Zel::UI::GameUtil::GetTodayAlert(key));
    // The stored value is the date of the choice, ten characters as in YYYY-MM-DD, and not a flag.
    // It therefore lapses by itself when the date changes.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(std::string("900") + key).size(), 10u) << "an ISO date";
    Engine::Device& device = Engine::Device::Get();
    const int32_t zone = device.timeZoneOffset();
    // Adding 86400 seconds to the zone offset moves the local date on by exactly one day, without
    // touching the clock itself.
    device.timeZoneOffset(zone + 86400);  // the device's clock a day on
    EXPECT_FALSE(Zel::UI::GameUtil::GetTodayAlert(key));
    // The device object outlives this test, so the offset is put back. Otherwise later tests would
    // run on a shifted date.
    device.timeZoneOffset(zone);
}

TEST(TreasureAlerts, AHiddenTickAlwaysReportsOff) {
    TreasureWorld world;
    auto* alert = world.ui->Open<TreasureAlertResView>(TreasureAlertResView::PATH);
    std::optional<bool> got;
    alert->CallBack([&](bool never) { got = never; });
    world.Step();
    // The tick is set while it can still be seen and is hidden afterwards. The report must follow
    // the visibility, so that a choice the player cannot see has no effect.
    alert->ClickTodayAlert();
    alert->TodayObj()->SetActive(false);
    alert->ClickConfirmBtn();
    ASSERT_TRUE(got);
    EXPECT_FALSE(*got);
}

}  // namespace
