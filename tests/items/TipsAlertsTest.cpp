/*
 * Drives the alert dialogs for a too low level, rewards, a finished purchase and a cost to
 * confirm, and checks their texts, sizes, callbacks and closing. The level alert's tests build a
 * client run on top of a device folder that keeps the preferences, so ending one run and starting
 * another acts as a restart. The device must therefore be created first and outlive its runs. Some
 * hooks and flags are static and shared by the whole program, so tests that change them put them
 * back. The other dialogs need only a plain world, stepped by hand so that openings and closings
 * take effect.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/MapData.h"
#include "campaign/mapnew/MapInfo.h"
#include "engine/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/RegisterNewHandComponents.h"
#include "items/tips/LevelUpAlertTipsView.h"
#include "items/tips/TipsAlerts.h"
#include "protocol/proto/battle.pb.h"
#include "tests/items/TipsWorld.h"
#include "tests/support/Restore.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/UIUtil.h"

namespace {

using ItemsTest::TipsWorld;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Zel::Tips::View::LevelUpAlertTipsView;
using Zel::Tips::View::RewardAlertView;

constexpr const char* LEVEL_UP = "ui/alert/level_up_alert_view";

// The part of a phone that survives a restart: a folder for the preferences. Creating it starts
// from an empty store, and destroying it removes the files.
struct Device {
    // Meeting the level-up alert marks its guide as running for the whole program.
    TestSupport::Restore<bool> keepLevelUpGuide{LevelUpAlertTipsView::isLevelUPNewHand};
    std::filesystem::path folder;
    // The folder is named after the running test, so tests do not see each other's preferences.
    // Leftovers from an interrupted run are deleted first, because an old mark would hide the
    // finger.
    Device() {
        folder = std::filesystem::temp_directory_path() /
                 ("zel-leveluptips-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~Device() {
        // The error code overload is used so that a failed removal does not throw out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

// One run of the client on the device: a character logs in, its main-line guide over, and meets the
// level-up alert.
struct ClientRun {
    TipsWorld world;
    Zel::NewHand::Controller::NewHandController* guide = nullptr;
    // The world opens the preference store in the device's folder, which is how a second run can
    // find what the first one saved.
    ClientRun(const Device& device, uint64_t charId, bool autoCampaign = false)
        : world(device.folder.string()) {
        // The character id has to be set before the alert opens, since the preference key is built
        // from it: 77 gives "77NewHandTips".
        world.game->playerInfo()->charId = charId;
        world.maps->isAutoCarry = autoCampaign;
        world.Stages({{1010101, 3, 0}});
        // The component types are registered before they are added to the root, and the guide's
        // controller is then taken from the object they were added to.
        Zel::NewHand::RegisterNewHandComponents();
        guide = Zel::NewHand::AddNewHandComponents(world.root)
                    ->GetComponent<Zel::NewHand::Controller::NewHandController>();
        world.Step();
        // The main guide is ended here because the finger stays away while a guide is running.
        Zel::NewHand::Model::NewHandProxy::instance->CurrentStep(Zel::NewHand::Model::NewHandProxy::FINISHED);
    }
    // A destructor's body runs before the members are destroyed, so the guide's links are taken
    // down while the world still exists.
    ~ClientRun() { Zel::NewHand::UninstallNewHandLinks(); }
    // The finger is the guide's highlight of the stage entry, the only object left touchable.
    bool FingerShown() {
        LevelUpAlertTipsView* view = LevelUpAlertTipsView::Open(20);
        EXPECT_NE(view, nullptr);
        world.Step();
        const auto* shown = guide->GetNewHandView();
        // The view and the guide are tested for null first, and the size before the first element
        // is read.
        const bool highlighted = view && shown && shown->_exceptGameObjectList.size() == 1 &&
                                 shown->_exceptGameObjectList[0].get() == view->newHandBtn.get();
        // The static flag and the visible highlight must agree, shown or not, because other code
        // can only see the flag.
        EXPECT_EQ(highlighted, LevelUpAlertTipsView::isLevelUPNewHand);
        return highlighted && LevelUpAlertTipsView::isLevelUPNewHand;
    }
};

TEST(LevelUpAlertFinger, ShowsOncePerCharacterAcrossARestart) {
    Device device;
    {
        ClientRun first(device, 77);
        ASSERT_TRUE(first.FingerShown());
        EXPECT_EQ(LevelUpAlertTipsView::prefsKey, "77NewHandTips");
        // Seen but not followed: not marked yet, so it shows again.
        first.world.ui->Close(LEVEL_UP);
        first.world.Step();
        ASSERT_TRUE(first.FingerShown());
        // Following the finger to the stage is what writes the mark. It also closes the alert,
        // which is gone after the next step.
        first.world.ui->Get(LEVEL_UP)->GetComponent<LevelUpAlertTipsView>()->ClickGotoBossBattle();
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("77NewHandTips"), 1);
        first.world.Step();
        EXPECT_EQ(first.world.ui->Get(LEVEL_UP), nullptr);
    }
    {
        // The first client was destroyed at the end of its block, so this one knows of the mark
        // only through the device's folder.
        ClientRun again(device, 77);
        EXPECT_FALSE(again.FingerShown());
    }
    // Character 78 shares the device but has its own key, so the mark of 77 does not count for it.
    ClientRun other(device, 78);
    EXPECT_TRUE(other.FingerShown());
}

TEST(LevelUpAlertFinger, NotInTheAutomaticCampaignNorTheGuideAndNotMarked) {
    Device device;
    {
        ClientRun automatic(device, 90, true);
        EXPECT_FALSE(automatic.FingerShown());
        // The hook is static, so the installed one is kept and put back before this run ends.
        const auto installed = LevelUpAlertTipsView::inNewHand;
        LevelUpAlertTipsView::inNewHand = [] { return true; };
        // With the automatic campaign off, the replaced hook is the only thing left that can hold
        // the finger back.
        automatic.world.maps->isAutoCarry = false;
        automatic.world.ui->Close(LEVEL_UP);
        automatic.world.Step();
        EXPECT_FALSE(automatic.FingerShown());
        LevelUpAlertTipsView::inNewHand = installed;
        // An alert that showed no finger must leave no mark, otherwise the character would never
        // get to see it. The later run confirms that it still appears.
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey("90NewHandTips"));
    }
    ClientRun later(device, 90);
    EXPECT_TRUE(later.FingerShown());
}

TEST(LevelUpAlert, FillsItsTextsAndTheTaskEntriesOpenDailyTasks) {
    Device device;
    ClientRun run(device, 5);
    int opened = 0;
    run.world.game->RegisterFunctionWindow(Zel::Game::FunctionType::DailyTask, [&](uint64_t v) {
        // The daily task window is opened with the value 0, meaning no particular entry is passed
        // along.
        EXPECT_EQ(v, 0u);
        ++opened;
    });
    LevelUpAlertTipsView* view = LevelUpAlertTipsView::Open(35);
    // The labels are read only after a step, once the view has been through its first frame.
    run.world.Step();
    EXPECT_EQ(view->lbLevelLimit->text(), "35");
    EXPECT_EQ(view->lbGoTo2->text(), TipsWorld::Word(14300005));
    // This world holds no task model, so nothing is there to claim (tests/features/ItemLinksTest.cpp has
    // the dots following one).
    EXPECT_FALSE(view->taskReminder->activeSelf());
    EXPECT_FALSE(view->task2Reminder->activeSelf());
    // Following the entry opens the window once and closes the alert behind it.
    view->ClickGotoTask2();
    run.world.Step();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(run.world.ui->Get(LEVEL_UP), nullptr);
}

// A normal stage of the content that asks for a player level above the world's 30.
std::shared_ptr<Zel::MapNew::Model::MapInfo> StageNeedingLevel(uint32_t level) {
    auto base = Zel::MapNew::Model::MapData::GetMapData(1010101);
    EXPECT_NE(base, nullptr);
    // The row is copied because the original belongs to the shared table, and changing that would
    // alter the stage for everything else that reads it.
    auto row = std::make_shared<Zel::MapNew::Model::MapData>(*base);
    row->enterPlayerLv = level;
    row->tokenCostRes.reset();  // the level check, not the stamina check before it
    return std::make_shared<Zel::MapNew::Model::MapInfo>(row);
}

TEST(LevelUpAlert, TheCampaignsTooLowLevelCheckOpensItFilled) {
    Device device;
    ClientRun run(device, 8);
    // With a hero in the formation the attempt gets as far as the level check.
    run.world.game->SetFormation({101});
    // The player is level 30 and the stage asks for 40, so the attempt is refused and the alert
    // shows 40 as the level needed.
    EXPECT_FALSE(run.world.campaign->TryEnterFight(StageNeedingLevel(40)));
    run.world.Step();
    auto* open = run.world.ui->Get(LEVEL_UP);
    ASSERT_NE(open, nullptr);
    auto* view = open->GetComponent<LevelUpAlertTipsView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->lbLevelLimit->text(), "40");
    EXPECT_EQ(view->lbLevel->text(), TipsWorld::Word(10100542));
    EXPECT_EQ(LevelUpAlertTipsView::prefsKey, "8NewHandTips");
    // A refused attempt must not reach the server, so no challenge request may have been recorded.
    EXPECT_TRUE(run.world.Sent<Zel::Protocol::CLIENT2LOBBY_ChallengeInstanceReq>().empty());
    // At the player's own level the stage is challenged instead.
    EXPECT_TRUE(run.world.campaign->TryEnterFight(StageNeedingLevel(30)));
    EXPECT_EQ(run.world.Sent<Zel::Protocol::CLIENT2LOBBY_ChallengeInstanceReq>().size(), 1u);
}

TEST(LevelUpAlert, WithoutTheItemsHookTheCampaignOpensNoEmptyAlert) {
    Device device;
    ClientRun run(device, 9);
    run.world.game->SetFormation({101});
    // The campaign reaches the alert through a static hook. It is emptied for one call and put
    // back straight afterwards, before the results are checked.
    auto installed = Zel::MapNew::Controller::MapController::showLevelUpAlert;
    Zel::MapNew::Controller::MapController::showLevelUpAlert = nullptr;
    // The refusal does not depend on the hook. Without it the stage is still not entered, only no
    // alert explains why.
    EXPECT_FALSE(run.world.campaign->TryEnterFight(StageNeedingLevel(40)));
    Zel::MapNew::Controller::MapController::showLevelUpAlert = installed;
    run.world.Step();
    EXPECT_EQ(run.world.ui->Get(LEVEL_UP), nullptr);
    EXPECT_TRUE(run.world.Sent<Zel::Protocol::CLIENT2LOBBY_ChallengeInstanceReq>().empty());
}

TEST(LevelUpAlert, NoReplayableStageGivesTheDefaultChapter) {
    Device device;
    ClientRun run(device, 6);
    uint32_t last = 0;
    // The content's normal stages have no daily limit: none qualifies.
    EXPECT_EQ(LevelUpAlertTipsView::FindReplayChapter(&last), 0u);
    EXPECT_EQ(last, 0u);
}

// The expected size of the list for a number of rewards. The height is 110 for each row that has
// begun and the raise 55 for each row that is full. Five rewards begin two rows but fill one,
// giving 220 and 55, while eight fill both, giving 220 and 110.
struct RewardRows {
    size_t rewards;
    float height;
    float raise;
};

class RewardAlert : public ::testing::TestWithParam<RewardRows> {
protected:
    TipsWorld world;
};

TEST_P(RewardAlert, RowsOfFourSizeTheList) {
    const RewardRows& r = GetParam();
    auto* view = world.ui->Open<RewardAlertView>(RewardAlertView::m_prefabPath);
    ASSERT_NE(view, nullptr);
    // Each reward its own, so an icon bound to the wrong one or in the wrong order shows.
    std::vector<GameResData> rewards;
    for (size_t i = 0; i < r.rewards; ++i)
        rewards.emplace_back(EGameResType::RES, 103, static_cast<uint32_t>(10 + i));
    // The numbers are word ids for the title, the description and the button, and the empty braces
    // stand for no callback.
    view->SetData(139005001, 139005002, 139005003, rewards, {});
    world.Step();
    EXPECT_FLOAT_EQ(view->clipHeight(), r.height);
    EXPECT_FLOAT_EQ(view->headGrid->gameObject()->localPosition().y, r.raise);
    EXPECT_EQ(view->labelTitle->text(), TipsWorld::Word(139005001));
    EXPECT_EQ(view->labelDesc->text(), TipsWorld::Word(139005002));
    EXPECT_EQ(view->labelConfirm->text(), TipsWorld::Word(139005003));
    size_t icons = 0;
    // Children already marked for destruction can still be in the list, so they are skipped and
    // only live icons are counted.
    for (const auto& child : view->headGrid->gameObject()->children())
        if (auto* icon = child->GetComponent<Zel::UI::GameResBigView>(); icon && !child->destroying()) {
            // Stops the test before a surplus icon would index past the rewards.
            ASSERT_LT(icons, rewards.size());
            EXPECT_EQ(icon->GameResData(), rewards[icons]);
            EXPECT_TRUE(icon->isShowTip);
            EXPECT_TRUE(icon->isShowCount);
            EXPECT_TRUE(icon->isEnabledCollider);
            EXPECT_TRUE(icon->equipNewRes.isSwitch);
            EXPECT_FLOAT_EQ(child->localScale().x, 1);
            ++icons;
        }
    // The loop checks only the icons it finds, so the count is what catches a missing one.
    EXPECT_EQ(icons, r.rewards);
}

// The cases sit on the edges of the rows: none, one row just full, a second just begun and a
// second just full.
INSTANTIATE_TEST_SUITE_P(Table, RewardAlert,
                         ::testing::Values(RewardRows{0, 0, 0}, RewardRows{4, 110, 55},
                                           RewardRows{5, 220, 55}, RewardRows{8, 220, 110}));

TEST(RewardAlertButtons, TheCallbackRunsBeforeTheCloseAndTheOtherHandlerRunsNothing) {
    TipsWorld world;
    auto* view = world.ui->Open<RewardAlertView>(RewardAlertView::m_prefabPath);
    bool openWhenCalled = false;
    int calls = 0;
    // The callback notes whether the dialog is still open at the moment it runs, which is how the
    // order of callback and close is observed.
    view->SetData(1, 2, 3, {}, [&] {
        ++calls;
        openWhenCalled = world.ui->IsOpen(RewardAlertView::m_prefabPath);
    });
    view->ClickConfirmHandler();
    world.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(openWhenCalled);
    EXPECT_FALSE(world.ui->IsOpen(RewardAlertView::m_prefabPath));
    // Confirming closed the first dialog, so it is opened again with a callback that adds to the
    // same counter.
    view = world.ui->Open<RewardAlertView>(RewardAlertView::m_prefabPath);
    view->SetData(1, 2, 3, {}, [&] { ++calls; });
    view->SetConfirmEnable(false);
    // Disabling has two effects: the collider is off, so a tap no longer lands, and the sprite is
    // gray so the player can see it.
    EXPECT_FALSE(view->btnConfirm->GetComponent<Engine::UIBoxCollider>()->enabled());
    EXPECT_EQ(view->btnConfirm->GetComponent<Engine::UISprite>()->color(), Zel::UI::UIUtil::GrayColor);
    view->ClickCloseHandler();
    world.Step();
    // The count is still 1 from the first dialog, so closing by the other handler ran no callback.
    EXPECT_EQ(calls, 1);
}

TEST(BuySuccessTips, ClosesOnTheFirstFrameMoreThanASecondOfRealTimeLater) {
    TipsWorld world;
    world.ui->Open("ui/alert/buy_success_tips_view");
    world.Step(0.0);
    Engine::Time::timeScale(0);  // a paused game clock does not hold it
    world.Step(0.5);
    EXPECT_TRUE(world.ui->IsOpen("ui/alert/buy_success_tips_view"));
    // This brings the real time to exactly 1.0 second, which is not yet more than a second, so the
    // tips stay.
    world.Step(0.5);
    EXPECT_TRUE(world.ui->IsOpen("ui/alert/buy_success_tips_view"));
    // At 1.1 seconds the limit is passed. The step of zero seconds after it lets the close take
    // effect.
    world.Step(0.1);
    world.Step(0.0);
    EXPECT_FALSE(world.ui->IsOpen("ui/alert/buy_success_tips_view"));
    // The time scale belongs to the whole program, and a value left at zero would freeze the game
    // clock for later tests.
    Engine::Time::timeScale(1);
}

TEST(CostConfirm, EachCostAddsAWidgetAndConfirmRunsTheAction) {
    TipsWorld world;
    auto* view = world.ui->Open<Zel::Tips::View::GameresAlertResView>("ui/alert/gameres_alert_res_view");
    ASSERT_NE(view, nullptr);
    world.Step();
    view->SetResData(GameResData(EGameResType::ITEM, 5001, 3));
    // The same cost is added a second time on purpose: the two are not merged, so two widgets are
    // expected.
    view->SetResData(GameResData(EGameResType::ITEM, 5001, 3));
    EXPECT_EQ(view->m_root->GetComponentsInChildren<Zel::UI::GameResBigView>().size(), 2u);
    int ran = 0;
    view->CallBack([&] { ++ran; });
    view->ClickConfirmBtn();
    // Ten steps of half a second leave plenty of time for the closing animation before the dialog
    // is looked up.
    world.Step(0.5, 10);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(world.ui->IsOpen("ui/alert/gameres_alert_res_view"));
}

// A scale tween the layout leaves on the dialog's body is put back at its start and removed at once.
TEST(CostConfirm, ResetAnimPutsTheBodyBackAtTheTweensStartAndDropsIt) {
    TipsWorld world;
    auto* view = world.ui->Open<Zel::Tips::View::GameresAlertResView>("ui/alert/gameres_alert_res_view");
    ASSERT_NE(view, nullptr);
    world.Step(0.5, 10);  // the open animation is over
    ASSERT_TRUE(view->core);
    Engine::SceneObject* body = view->core.get();
    auto* tween = Engine::TweenScale::Begin(body, 1.0f, {2, 2, 1});
    ASSERT_NE(tween, nullptr);
    // The start is set apart from the body's normal scale of 1, so going back to 0.5 can only come
    // from the tween's own start value.
    tween->from = {0.5f, 0.5f, 1};
    world.Step(0.5);
    // Half way through, the tween must have moved the body off its start, or the reset below would
    // have nothing to undo.
    ASSERT_NE(body->localScale().x, 0.5f);
    // The reset is called by its name, as a message to the object, so it must stay reachable under
    // that name. The tween is gone without another step.
    view->gameObject()->SendMessage("ResetAnim");
    EXPECT_EQ(body->GetComponent<Engine::TweenScale>(), nullptr);
    EXPECT_FLOAT_EQ(body->localScale().x, 0.5f);
    // A tween that was still running would move the scale again during this half second.
    world.Step(0.5);
    EXPECT_FLOAT_EQ(body->localScale().x, 0.5f) << "the tween no longer runs";
    // With no tween on the body a second reset does nothing and leaves the dialog open.
    view->ResetAnim();  // nothing left to reset
    EXPECT_TRUE(world.ui->IsOpen("ui/alert/gameres_alert_res_view"));
}

}  // namespace
