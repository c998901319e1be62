// The task shortcut panel: put into the main screen's place when the main screen opens, it shows the first
// main task, rebuilds its description and rewards only for another task, claims or leads on a tap, keeps the
// last task once no main task is left, and fits its background to the entry.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/RegisterNewHandComponents.h"
#include "guide/task/TaskShortCutSubView.h"
#include "guide/task/TaskShortCutTemplate.h"
#include "home/mainui/MainUIView.h"
#include "items/tips/LevelUpAlertTipsView.h"
#include "tests/guide/task/TaskWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/component/GameResBigView.h"

namespace {

using namespace TaskTest;
using Zel::Task::View::TaskShortCutSubView;
using Zel::Task::View::TaskShortCutTemplate;
constexpr const char* kMain = Zel::MainUI::MainUIView::PrefabPath;
// The odd spelling SubViewTaskSHort has to match the object in the layout below and the text of
// the log message. Each path helper of this world builds on it.
constexpr const char* kPanel = "SubViewTaskSHort/task_shortcut_sub_view";

// A main screen standing in for the real one: only the place the panel goes to.
struct ShortCutWorld : TaskWorld {
    // The layout holds the empty place alone. A panel found under it later was therefore put there
    // by the code under test when the screen opened.
    ShortCutWorld() {
        memory->Put(kMain,
                    "<layout><object name=\"main_ui_view\" layer=\"UI\"><UIPanel depth=\"0\"/>"
                    "<object name=\"SubViewTaskSHort\" pos=\"-440,-80,0\"/></object></layout>",
                    ".xml");
    }
    // Runs a frame of no time and then an ordinary one before looking for the panel. Gives null
    // when none was added, so callers assert on the result before using the other helpers, which
    // expect the panel to exist.
    TaskShortCutSubView* OpenMainScreen() {
        ui->Open(kMain);
        Step(0.0);
        Step();
        Engine::SceneObject* panel = In(kMain, kPanel);
        return panel ? panel->GetComponent<TaskShortCutSubView>() : nullptr;
    }
    std::string Line(const char* label) const {
        return Text(kMain, std::string(kPanel) + "/goQuestTemplate/" + label);
    }
    // Objects marked as being destroyed can still sit among the table's children. Skipping them
    // keeps the icons of a previous task out of the count after a rebuild.
    std::vector<Zel::UI::GameResBigView*> Icons() const {
        std::vector<Zel::UI::GameResBigView*> out;
        Engine::SceneObject* table =
            In(kMain, std::string(kPanel) + "/goQuestTemplate/lbRewardWord/tblRewards");
        for (const auto& child : table->children())
            if (!child->destroying())
                if (auto* icon = child->GetComponent<Zel::UI::GameResBigView>())
                    out.push_back(icon);
        return out;
    }
    // Reads the entry's own active flag, not that of its parents.
    bool EntryShown() const { return In(kMain, std::string(kPanel) + "/goQuestTemplate")->activeSelf(); }
    bool TapEntry() { return Tap(kMain, std::string(kPanel) + "/goQuestTemplate"); }
};

// The extent of a widget along y, in the space of `space`, as the anchors see it.
std::pair<float, float> SpanY(const Engine::UIWidget* w, const Engine::SceneObject* space) {
    // Both bounds start far outside, so the first corner replaces them. Taking the smallest and
    // largest y over the corners makes the result independent of the order they come in; the pair
    // is low edge, then high edge.
    float lo = 1e30f, hi = -1e30f;
    for (Engine::Vector3 c : w->worldCorners()) {
        const float y = space->InverseTransformPoint(c).y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    return {lo, hi};
}

// The bundle starts with side task 601, so its absence from the entry shows that the panel chooses
// by kind and does not just take the first task.
TEST(TaskShortCut, TheMainScreenGetsOnePanelShowingTheFirstMainTask) {
    ShortCutWorld w;
    w.Login({{601, 1, false}, {102, 1, false}, {101, 3, false}});
    TaskShortCutSubView* panel = w.OpenMainScreen();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(w.EntryShown());
    EXPECT_EQ(panel->Entry()->TaskId(), 102u) << "the main task of the lower order comes first";
    EXPECT_EQ(w.Line("lbTypeAndProgress"), TaskWorld::Word(10110101));
    EXPECT_EQ(w.Line("lbRewardWord"), TaskWorld::Word(TaskShortCutTemplate::WordReward));
    EXPECT_FALSE(w.Line("lbDesc").empty());
    ASSERT_EQ(w.Icons().size(), 1u);
    EXPECT_EQ(w.Icons()[0]->GameResData().count, 200u);
    EXPECT_FLOAT_EQ(w.Icons()[0]->Scale(), TaskShortCutTemplate::REWARD_SCALE);

    // The same screen announced again keeps its one panel.
    w.hub->SendNotification(kMain, std::make_shared<Engine::Ref<Engine::SceneObject>>(w.ui->Get(kMain)),
                            "open");
    w.Step();
    EXPECT_EQ(w.In(kMain, "SubViewTaskSHort")->children().size(), 1u);

    // A main screen without the place logs and goes on.
    ZelTest::LogCapture log;
    // The real screen with its place is still open at this point. The log line thus shows that the
    // place is looked for under the object carried by the notification, not under the screen known
    // by that name.
    Engine::SceneObject* bare = Engine::SceneObject::Create("bare", w.root);
    w.hub->SendNotification(kMain, std::make_shared<Engine::Ref<Engine::SceneObject>>(bare), "open");
    EXPECT_TRUE(log.Contains("the main screen has no SubViewTaskSHort"));
    EXPECT_TRUE(bare->children().empty());
}

// Separates the two kinds of refresh: progress on the task already shown may touch the kind line,
// while description and icons are left alone because the task id is the same.
TEST(TaskShortCut, ProgressOfTheShownTaskChangesOnlyItsKindLine) {
    ShortCutWorld w;
    w.Login({{102, 1, false}});
    ASSERT_NE(w.OpenMainScreen(), nullptr);
    const std::string desc = w.Line("lbDesc");
    ASSERT_EQ(w.Icons().size(), 1u);
    // Kept so that the check after the progress compares the object itself. A rebuilt icon with
    // equal contents would fail it.
    Engine::Ref<Zel::UI::GameResBigView> icon(w.Icons()[0]);
    w.Progress(102, 3, true);
    EXPECT_EQ(w.Line("lbTypeAndProgress"), TaskWorld::Word(10110101) + TaskWorld::Word(10110200))
        << "the completion word follows the kind directly";
    EXPECT_EQ(w.Line("lbDesc"), desc);
    ASSERT_EQ(w.Icons().size(), 1u);
    EXPECT_EQ(w.Icons()[0], icon.get()) << "the reward icons are not rebuilt";
}

// After the claim the model and the panel disagree on purpose: 102 is no longer held, yet the
// entry goes on showing it. A later tap has to cope with an id that finds no task.
TEST(TaskShortCut, ATapClaimsAndTheEntryKeepsTheLastMainTask) {
    ShortCutWorld w;
    w.Login({{102, 3, true}, {601, 3, true}});
    ASSERT_NE(w.OpenMainScreen(), nullptr);
    ASSERT_TRUE(w.TapEntry());
    auto sent = w.Sent<P::CLIENT2LOBBY_CommitQuestReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->questid(), 102u);
    w.ClaimReply(102);
    EXPECT_EQ(w.HeldIds(), (std::vector<uint32_t>{601}));
    EXPECT_TRUE(w.EntryShown()) << "no main task left: the entry keeps the claimed one";
    EXPECT_EQ(w.Line("lbTypeAndProgress"), TaskWorld::Word(10110101) + TaskWorld::Word(10110200));
    // The claim's award window is closed first so that the next tap can reach the entry
    // underneath.
    w.ui->Close("ui/get_award/get_award_view", true);
    w.Step();
    ZelTest::LogCapture log;
    ASSERT_TRUE(w.TapEntry());
    EXPECT_TRUE(log.Contains("can not find taskInfo by taskId:102"));
    // Sent gives the messages since the start, so staying at 1 means the second tap added no
    // request to the first one.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_CommitQuestReq>().size(), 1u) << "nothing sent for a task that left";
}

// When a second main task is held, the claimed one gives way to it: the count on the icon becomes
// 100, the reward of task 101, and the completion word disappears because 101 is unfinished.
TEST(TaskShortCut, TheNextMainTaskReplacesDescriptionAndRewardsAndLeadsToItsFeature) {
    ShortCutWorld w;
    w.Login({{102, 3, true}, {101, 12, false}});
    ASSERT_NE(w.OpenMainScreen(), nullptr);
    const std::string first = w.Line("lbDesc");
    // Feeds in the reply without a tap before it, which is why the number of claim requests at the
    // end is 0 and not 1.
    w.ClaimReply(102);
    w.Step();
    EXPECT_EQ(w.Line("lbTypeAndProgress"), TaskWorld::Word(10110101));
    EXPECT_NE(w.Line("lbDesc"), first);
    ASSERT_EQ(w.Icons().size(), 1u);
    EXPECT_EQ(w.Icons()[0]->GameResData().count, 100u) << "task 101's reward";
    w.ui->Close("ui/get_award/get_award_view", true);
    w.Step();
    ASSERT_TRUE(w.TapEntry());
    w.Step();
    EXPECT_TRUE(w.ui->IsOpening(Zel::Tips::View::LevelUpAlertTipsView::PrefabPath))
        << "an unfinished level task leads to the level-up hint";
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_CommitQuestReq>().size(), 0u);
}

// The guide view closes only if the step is FINISHED and no function-open guide is named. The
// second case breaks the one condition with "Medal", the third breaks the other with step 500.
TEST(TaskShortCut, ATapClosesTheGuideViewOnlyWhileNoGuideRuns) {
    using Zel::NewHand::Model::NewHandProxy;
    struct Case {
        const char* functionOpen;
        uint32_t step;
        bool closed;
    } const cases[] = {
        {"", NewHandProxy::FINISHED, true}, {"Medal", NewHandProxy::FINISHED, false}, {"", 500, false}};
    for (const Case& c : cases) {
        ShortCutWorld w;
        Zel::Game::GameData::SetGameData(Zel::Game::GameData::Parse("UseNewHand,1\nFirstBattle,1\n"));
        Zel::NewHand::RegisterNewHandComponents();
        Zel::NewHand::AddNewHandComponents(w.root);
        w.Step();
        NewHandProxy::instance->CurrentStep(c.step);
        NewHandProxy::instance->CurrentFunctionOpenName(c.functionOpen);
        w.Login({{102, 3, true}});
        ASSERT_NE(w.OpenMainScreen(), nullptr);
        w.ui->Open(Zel::NewHand::View::NewHandView::PrefabPath);
        w.Step();
        ASSERT_TRUE(w.ui->IsOpening(Zel::NewHand::View::NewHandView::PrefabPath));
        w.ui->Open(kMain);  // the main screen back on top, so the tap reaches the entry
        w.Step();
        ASSERT_TRUE(w.TapEntry());
        w.Step();
        EXPECT_EQ(!w.ui->IsOpening(Zel::NewHand::View::NewHandView::PrefabPath), c.closed)
            << "function-open guide \"" << c.functionOpen << "\", step " << c.step;
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_CommitQuestReq>().size(), 1u) << "the claim goes out either way";
        // Takes the guide's links down at the end of each round, since the next round registers
        // the components again in a new world.
        Zel::NewHand::UninstallNewHandLinks();
    }
}

// Both tasks are complete and could be claimed, so the entry stays hidden because of their kind
// and not their state.
TEST(TaskShortCut, SideTasksAloneLeaveTheEntryHidden) {
    ShortCutWorld w;
    w.Login({{601, 3, true}, {202, 1, true}});
    ASSERT_NE(w.OpenMainScreen(), nullptr);
    EXPECT_FALSE(w.EntryShown());
    // Goes through the update path as well: a change to a side task must not bring the entry up
    // after the screen has opened.
    w.Progress(601, 3, true);
    EXPECT_FALSE(w.EntryShown()) << "side tasks never appear";
}

// The background's top edge lies BG_TOP_OFFSET from the top of the kind line and its bottom edge
// BG_BOTTOM_OFFSET from the bottom of the reward word, so it grows with whatever stands between
// the two.
TEST(TaskShortCut, TheBackgroundFollowsTheEntryHeight) {
    ShortCutWorld w;
    w.Login({{102, 1, false}});
    TaskShortCutSubView* panel = w.OpenMainScreen();
    ASSERT_NE(panel, nullptr);
    w.Step();
    auto* bg = w.In(kMain, std::string(kPanel) + "/bgSprite")->GetComponent<Engine::UISprite>();
    TaskShortCutTemplate* entry = panel->Entry();
    // All edges are measured in the space of the background's parent, so the offsets compare in
    // one unit. The small tolerance covers rounding on the way through world coordinates.
    const Engine::SceneObject* space = bg->gameObject()->parent();
    const auto [bgLow, bgHigh] = SpanY(bg, space);
    EXPECT_NEAR(bgHigh, SpanY(entry->LbTypeAndProgress(), space).second + TaskShortCutSubView::BG_TOP_OFFSET,
                0.01);
    EXPECT_NEAR(bgLow, SpanY(entry->LbRewardWord(), space).first + TaskShortCutSubView::BG_BOTTOM_OFFSET,
                0.01);
    EXPECT_TRUE(bg->enabled());
}

}  // namespace
