/*
 * Drives the client's dialogs, waiting and mask views and flying words through a UIWorld, which
 * supplies the view manager and the clock. A test calls Alert, steps the world so that time
 * passes, then reads the open views or taps a part of them as a player would. Dialogs share one
 * view path, so a later call changes the view that an earlier one opened. Checks on events cover
 * just the paths a test passed to Watch beforehand. The last test builds a bare Runtime instead
 * and shows what the same calls do without a manager.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/device/AudioSink.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "tests/ui/UIWorld.h"
#include "ui/Alert.h"
#include "ui/alert/FlyWord.h"
#include "ui/alert/MaskView.h"
#include "ui/alert/SelectView.h"
#include "ui/alert/TextView.h"
#include "ui/alert/TodayAlertView.h"
#include "ui/alert/WaitingView.h"
#include "ui/util/GameUtil.h"

namespace {

using Zel::UI::Alert;
using Zel::UI::EUILayer;
using Zel::UI::FlyWord;
using Zel::UI::SelectView;
using Zel::UI::UIMgr;

// The world is declared first because ui is copied from it as the fixture is built.
class Alerts : public ::testing::Test {
protected:
    UITest::UIWorld world;
    UIMgr* ui = world.ui;
    // Looks below the select dialog and follows the result of Get directly, so the dialog must be
    // open when this is called.
    Engine::SceneObject* Part(const char* path) { return ui->Get(SelectView::PATH)->Find(path); }
    // Searches from the world's root rather than from one view, so the size of the result is the
    // number of words on screen at that moment. The pointers are plain ones and go stale once a
    // word's time is up.
    std::vector<FlyWord*> Flying() { return world.root->GetComponentsInChildren<FlyWord>(); }
};

// The second call replaces the first one's action as well as its texts: ran ends at 10, where 1
// would mean the old action ran and 11 that both did. The refill is also not a new opening, so the
// watcher sees one open and one close for the two calls.
TEST_F(Alerts, ConfirmOpensOneDialogWhoseConfirmButtonRunsTheAction) {
    world.Watch(SelectView::PATH);
    int ran = 0;
    SelectView* first = Alert::Confirm("", "first", [&] { ++ran; });
    SelectView* second = Alert::Confirm("T", "second", [&] { ran += 10; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);  // one view per path, refilled
    EXPECT_EQ(ui->OpenViews(), (std::vector<std::string>{SelectView::PATH}));
    EXPECT_EQ(ui->LayerOf(SelectView::PATH), EUILayer::Select);
    // Pins the number behind the layer, so that renumbering the enum fails here.
    EXPECT_EQ(static_cast<int>(EUILayer::Select), 740);
    world.Step();
    EXPECT_EQ(second->contentLabel->text(), "second");
    EXPECT_EQ(second->titleLabel->text(), "T");
    EXPECT_FALSE(second->HasCancel());
    EXPECT_FALSE(second->HasClose());
    EXPECT_FALSE(Part("core/btnCancel")->activeSelf());
    EXPECT_FALSE(Part("core/btnClose")->activeSelf());

    // The tap closes the dialog by itself; the action passed in has no part in that.
    world.Tap(Part("core/btnConfirm"));
    EXPECT_EQ(ran, 10);
    EXPECT_FALSE(ui->IsOpening(SelectView::PATH));
    EXPECT_EQ(world.seen.events, (std::vector<std::string>{std::string(SelectView::PATH) + ":open",
                                                           std::string(SelectView::PATH) + ":close"}));
}

TEST_F(Alerts, TheDialogFormsShowTheirButtonsAndRunTheMatchingAction) {
    std::vector<std::string> ran;
    // The inner function copies what, since the parameter is gone by the time a button runs it,
    // but refers to ran, which outlives the dialogs.
    auto mark = [&](const char* what) { return [&ran, what] { ran.push_back(what); }; };
    // One way to open the dialog, the optional buttons it should then show, the button to press
    // and the marks that press should leave. An empty expect means that the press runs nothing and
    // still closes the dialog.
    struct Case {
        const char* name;
        std::function<SelectView*()> open;
        bool cancel, close;
        const char* press;
        std::vector<std::string> expect;
    };
    const std::vector<Case> cases = {
        {"with close",
         [&] { return Alert::ConfirmWithClose("t", "c", mark("ok"), mark("closed")); },
         false,
         true,
         "core/btnClose",
         {"closed"}},
        {"with close, no actions",
         [&] { return Alert::ConfirmWithClose("t", "c", {}, {}); },
         false,
         true,
         "core/btnConfirm",
         {}},
        {"confirm text",
         [&] { return Alert::Confirm("t", "c", "Buy", mark("ok")); },
         false,
         true,
         "core/btnConfirm",
         {"ok"}},
        {"cost and cancel",
         [&] {
             return Alert::Confirm("t", "c", Zel::Game::GameResData(Zel::Game::EGameResType::RES, 3, 50),
                                   mark("ok"), mark("cancel"));
         },
         true,
         false,
         "core/btnCancel",
         {"cancel"}},
        {"two texts",
         [&] { return Alert::Confirm("t", "c", "Yes", "No", mark("ok"), {}); },
         true,
         false,
         "core/btnCancel",
         {}},
    };
    // The rows run against the same view path, so a button left over from the row before would
    // show up here: "cost and cancel" needs the cancel button that the three rows ahead of it must
    // hide, and hides the close button they show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The marks pile up in one list, so each row has to start with an empty one.
        ran.clear();
        SelectView* view = c.open();
        ASSERT_NE(view, nullptr);
        world.Step();
        EXPECT_EQ(Part("core/btnCancel")->activeSelf(), c.cancel);
        EXPECT_EQ(Part("core/btnClose")->activeSelf(), c.close);
        world.Tap(Part(c.press));
        EXPECT_EQ(ran, c.expect);
        EXPECT_FALSE(ui->IsOpening(SelectView::PATH));
        world.Step();
    }
}

// The second dialog is opened over the first without closing it, so the view is filled twice: the
// cost of 50 must be gone again once a confirm text takes its place.
TEST_F(Alerts, ACostShowsOnTheCostLineAndConfirmTextOnTheButton) {
    Alert::Confirm("t", "c", Zel::Game::GameResData(Zel::Game::EGameResType::RES, 3, 50), [] {});
    world.Step();
    EXPECT_TRUE(Part("core/cost")->activeSelf());
    EXPECT_EQ(Part("core/cost/count")->GetComponent<Engine::UILabel>()->text(), "50");
    Alert::Confirm("t", "c", "Buy", [] {});
    world.Step();
    EXPECT_FALSE(Part("core/cost")->activeSelf());  // the refill drops the old cost
    EXPECT_EQ(Part("core/btnConfirm/Label")->GetComponent<Engine::UILabel>()->text(), "Buy");
}

TEST_F(Alerts, WaitingAndMaskViewsOpenInTheLoadingLayer) {
    world.Watch(Zel::UI::WaitingView::PATH);
    // Hiding is allowed at any time, so callers need not track whether the waiting view is up.
    Alert::HideWaitingView();  // not open: nothing, no notification
    EXPECT_TRUE(world.seen.events.empty());
    ASSERT_NE(Alert::ShowWaitingView(), nullptr);
    ASSERT_NE(Alert::ShowMaskView(), nullptr);
    EXPECT_EQ(ui->LayerOf(Zel::UI::WaitingView::PATH), EUILayer::Loading);
    EXPECT_EQ(ui->LayerOf(Zel::UI::MaskView::PATH), EUILayer::Loading);
    Alert::HideWaitingView();
    EXPECT_FALSE(ui->IsOpening(Zel::UI::WaitingView::PATH));
    // A minute is far longer than the limit used in the next test; a mask shown without a limit
    // must not pick one up from somewhere.
    world.Step(60.0);
    EXPECT_TRUE(ui->IsOpening(Zel::UI::MaskView::PATH));  // stays until something closes it
    Alert::HideMaskView();
    EXPECT_TRUE(ui->OpenViews().empty());
    // The open and the close of the waiting view. The mask opened and closed too, but its path is
    // not watched.
    EXPECT_EQ(world.seen.events.size(), 2u);
}

// With a limit of 1 second the mask is still there after 0.5 and gone after 1.1 in total.
TEST_F(Alerts, AMaskWithATimeLimitClosesItself) {
    Alert::ShowMaskView(1.0f);
    world.Step(0.5);
    EXPECT_TRUE(ui->IsOpening(Zel::UI::MaskView::PATH));
    world.Step(0.6);
    EXPECT_FALSE(ui->IsOpening(Zel::UI::MaskView::PATH));
}

// The waiting view is opened first on purpose: were views simply stacked in order of opening, the
// dialog would land on top. Its lower sibling index shows that the layer decides.
TEST_F(Alerts, DialogDrawsBelowTheLoadingLayer) {
    Alert::ShowWaitingView();
    Alert::Confirm("", "text", [] {});
    EXPECT_LT(ui->Get(SelectView::PATH)->GetSiblingIndex(),
              ui->Get(Zel::UI::WaitingView::PATH)->GetSiblingIndex());
}

TEST_F(Alerts, FlyWordErrShowsTheWordInWhiteAndPlaysTheErrorSound) {
    // The audio sink is shared by the whole program, so sounds recorded earlier would spoil the
    // count of one below.
    Engine::AudioSink::Get().ClearRecord();
    Alert::FlyWordErr("not enough gold");
    auto words = Flying();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0]->text, "not enough gold");
    EXPECT_EQ(words[0]->kind, FlyWord::Kind::Error);
    EXPECT_EQ(words[0]->fontSize, 26);
    EXPECT_FLOAT_EQ(words[0]->color.g, 1.0f);
    EXPECT_FLOAT_EQ(words[0]->color.b, 1.0f);
    EXPECT_EQ(words[0]->gameObject()->Find("label")->GetComponent<Engine::UILabel>()->text(),
              "not enough gold");
    const auto& record = Engine::AudioSink::Get().record();
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].kind, Engine::AudioSink::Kind::UI);
    EXPECT_EQ(record[0].name, "sound/ui/err");

    world.Step(1.0);
    EXPECT_GT(words[0]->gameObject()->localPosition().y, 0.0f);  // it rises
    // Together with the second already played this passes the word's lifetime, so the pointers in
    // words must not be used from here on.
    world.Step(FlyWord::LIFETIME);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(Alerts, PropertyTextsPlayOneAfterAnotherAndCanBeDropped) {
    int finished = 0;
    Alert::FlyWordsProperty("+10 attack", {0, 50, 0}, 30, Engine::Color(0, 1, 0, 1),
                            Engine::Color(0, 0, 0, 1), nullptr, [&] { ++finished; });
    Alert::FlyWordsProperty("+5 defence");
    Alert::FlyWordsProperty("+1 speed");
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying()[0]->fontSize, 30);
    world.Step(0.35);
    EXPECT_EQ(Flying().size(), 2u);
    Alert::StopEffCQueue();
    world.Step(0.35);
    EXPECT_EQ(Flying().size(), 2u);
    world.Step(3.0);
    // Only the first text was given an end action, and stopping the queue did not take it away.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(Alerts, HelpAndNotAvailableShowTheirText) {
    Zel::UI::TextView* help = Alert::Help(500);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Text(), "How to play");
    EXPECT_EQ(
        ui->Get(Zel::UI::TextView::HELP_PATH)->Find("core/content")->GetComponent<Engine::UILabel>()->text(),
        "How to play");
    world.Tap(ui->Get(Zel::UI::TextView::HELP_PATH)->Find("core/btnClose"));
    EXPECT_FALSE(ui->IsOpening(Zel::UI::TextView::HELP_PATH));
    ASSERT_NE(Alert::ConfirmFunctionNotAvailable("Coming soon"), nullptr);
    EXPECT_EQ(ui->LayerOf(Zel::UI::TextView::ERROR_PATH), EUILayer::Select);
}

TEST_F(Alerts, TheTodayDialogReportsTheTickAndTheReminderHoldsForToday) {
    auto* view = ui->Open<Zel::UI::TodayAlertView>(Zel::UI::TodayAlertView::PATH, EUILayer::Select);
    // The callback below writes to a local through a reference, so the dialog must not report
    // after this test has ended.
    ASSERT_NE(view, nullptr);
    view->Content("Buy 10 energy?");
    view->setShowTips(true);
    std::optional<std::pair<bool, bool>> got;
    // The first flag tells whether the player confirmed, the second whether the tick was set. The
    // dialog only reports the tick; storing the reminder is left to the caller.
    view->CallBack = [&](bool confirmed, bool noMoreToday) {
        got = {confirmed, noMoreToday};
        if (noMoreToday)
            Zel::UI::GameUtil::SetTodayNeverAlert("buyEnergy");
    };
    world.Step();
    Engine::SceneObject* dialog = ui->Get(Zel::UI::TodayAlertView::PATH);
    world.Tap(dialog->Find("core/tips"));
    EXPECT_TRUE(dialog->Find("core/tips")->GetComponent<Engine::UIToggle>()->value());
    // The tick alone stores nothing; that waits for the confirm button.
    EXPECT_FALSE(Zel::UI::GameUtil::GetTodayAlert("buyEnergy"));
    world.Tap(dialog->Find("core/btnConfirm"));
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, std::make_pair(true, true));
    EXPECT_TRUE(Zel::UI::GameUtil::GetTodayAlert("buyEnergy"));
    // The reminder is kept per name, so silencing one question leaves the others asking.
    EXPECT_FALSE(Zel::UI::GameUtil::GetTodayAlert("other"));
    // Replaces the stored day with a past one, which stands in for waiting until tomorrow: the
    // reminder counts only while the stored day is the current one.
    Engine::PlayerPrefs::SetString("0buyEnergy", "Monday, January 1, 2001");
    EXPECT_FALSE(Zel::UI::GameUtil::GetTodayAlert("buyEnergy"));  // another day
}

// A plain TEST, so no UIWorld sets up a view manager. Calls that return a view give null, which
// callers have to expect, and the others do nothing.
TEST(AlertsWithoutManager, AreRefusedNotCrashed) {
    Engine::Runtime runtime;
    EXPECT_EQ(Alert::Confirm("", "x", [] {}), nullptr);
    EXPECT_EQ(Alert::ShowWaitingView(), nullptr);
    EXPECT_EQ(Alert::ShowMaskView(), nullptr);
    EXPECT_NO_THROW(Alert::HideWaitingView());
    EXPECT_NO_THROW(Alert::FlyWordErr("x"));
    EXPECT_NO_THROW(Alert::FlyWordsProperty("x"));
}

}  // namespace
