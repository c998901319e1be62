// The task window: rows of the current tab (four at once, the rest a frame each), claims with their click
// interval, tabs gated by function, and the score chests.
#include <gtest/gtest.h>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "guide/task/TaskTemplate.h"
#include "guide/task/TaskView.h"
#include "protocol/proto/guild.pb.h"
#include "tests/guide/task/TaskWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/component/GameResBigView.h"

namespace {

using namespace TaskTest;
using Zel::Task::View::TaskView;
constexpr const char* kView = TaskView::PATH;

// Seven main tasks of orders 1 to 7 and a daily one.
constexpr const char* kSixMain =
    "TaskID,NameUIWordsID,DesUIWordsID,TaskType,TaskTarget,TargetVal2,FunctionId,Show,order,TaskReward\n"
    "1,1,13952003,1,10,3,14,1,1,1:103:1\n2,1,13952003,1,10,3,14,1,2,1:103:1\n3,1,13952003,1,10,3,14,1,3,1:"
    "103:1\n"
    "4,1,13952003,1,10,3,14,1,4,1:103:1\n5,1,13952003,1,10,3,14,1,5,1:103:1\n"
    "6,1,13952003,2,10,3,14,1,6,1:103:1\n7,1,13952003,1,10,3,14,1,7,1:103:1\n"
    "8,1,13952003,1,10,3,14,1,8,1:103:1\n";

// Opens the window by its function, as the game does, and so also picks the tab: Task leads to tab
// 0, DailyTask to tab 1. The frame of no time lets the first build run without moving the timers.
// Callers check for null.
TaskView* Open(TaskWorld& w, Zel::Game::FunctionType function) {
    w.game->OpenFunctionWindow(function, 0);
    w.Step(0.0);
    return w.ui->Get<TaskView>(kView);
}

// Counts only live rows directly under the grid. Rows of an earlier build that are being destroyed
// are left out, as they would make a rebuilt list look longer than it is.
size_t Rows(TaskWorld& w, const std::string& grid) {
    Engine::SceneObject* g = w.In(kView, "core/scrollView/" + grid);
    size_t n = 0;
    for (const auto& child : g->children())
        if (!child->destroying() && child->GetComponent<Zel::Task::View::TaskTemplate>())
            ++n;
    return n;
}

// Every row, of either kind, drags the list it sits in.
TEST(TaskView, EachRowDragsItsList) {
    // Task 6 is the one of type 2 in this table and belongs to grid1; task 1 belongs to grid0.
    // Both grids are walked below so that a row of either kind gets the same checks.
    TaskWorld w(kSixMain);
    w.Login({{1, 0, false}, {6, 0, false}});
    TaskView* view = Open(w, Zel::Game::FunctionType::Task);
    ASSERT_NE(view, nullptr);
    w.Step();
    auto* list = w.In(kView, "core/scrollView")->GetComponent<Engine::UIScrollView>();
    ASSERT_NE(list, nullptr);
    // Counts the rows that were really checked. Without it the loop would pass on two empty grids.
    size_t rows = 0;
    for (const char* g : {"grid0", "grid1"})
        for (const auto& child : w.In(kView, std::string("core/scrollView/") + g)->children()) {
            if (child->destroying() || !child->GetComponent<Zel::Task::View::TaskTemplate>())
                continue;
            ++rows;
            auto* drag = child->GetComponent<Engine::UIDragScrollView>();
            ASSERT_NE(drag, nullptr) << child->name();
            EXPECT_TRUE(drag->enabled());
            // The row has to point at the very scroll view it lies in; a drag with another target
            // or none would leave this list still.
            EXPECT_EQ(drag->target(), list);
            EXPECT_NE(child->GetComponent<Engine::UIBoxCollider>(), nullptr) << "a drag needs a touch";
        }
    EXPECT_GE(rows, 1u);
}

// Seven main tasks make 5 rows in the opening frame, then 6, then 7. The further step proves that
// the count stops there and that daily task 6 does not slip in as an eighth.
TEST(TaskView, FourRowsComeAtOnceAndTheRestOneAFrame) {
    TaskWorld w(kSixMain);
    w.Login({{1, 0, false},
             {2, 0, false},
             {3, 0, false},
             {4, 0, false},
             {5, 0, false},
             {6, 0, false},
             {7, 0, false},
             {8, 0, false}});
    TaskView* view = Open(w, Zel::Game::FunctionType::Task);
    ASSERT_NE(view, nullptr);
    // The build's frame: four rows at once and the first of the one-a-frame rows.
    EXPECT_EQ(Rows(w, "grid0"), 5u);
    w.Step();
    EXPECT_EQ(Rows(w, "grid0"), 6u);
    w.Step();
    EXPECT_EQ(Rows(w, "grid0"), 7u) << "the daily task is not on this tab";
    w.Step();
    EXPECT_EQ(Rows(w, "grid0"), 7u);
    EXPECT_EQ(view->Rows().size(), 7u);
    EXPECT_EQ(view->Rows().begin()->first, 1u) << "rows come in the task order";
}

// After the opening, changes in a burst lead to one rebuild 0.1 s after the last of them; the day's reset
// rebuilds as well.
TEST(TaskView, ABurstOfChangesRebuildsOnceAfterTheLastAndTheDaysResetRebuilds) {
    // Time since the last change is what counts. The second change comes at 0.05 s, the check at
    // 0.13 s is only 0.08 s after it and finds no rebuild, and at 0.17 s the gap is 0.12 s and one
    // has run.
    TaskWorld w(kSixMain);
    w.Login({{1, 0, false}, {2, 0, false}, {3, 0, false}});
    ASSERT_NE(Open(w, Zel::Game::FunctionType::Task), nullptr);
    w.Step();
    // Starts after the opening, so the build that filled the window is not counted and the number
    // begins at 0.
    ZelTest::LogCapture log;
    const auto builds = [&] { return log.Count("start_instantiate"); };
    // A copy, so that changing the count here does not already alter the held entry before
    // UpDataTask is called.
    Zel::Task::Model::TaskInfo changed = *w.tasks->GetTask(1);
    changed.curCount = 1;
    w.tasks->UpDataTask(1, changed);
    w.Step(0.05);
    changed.curCount = 2;
    w.tasks->UpDataTask(1, changed);
    w.Step(0.08);
    EXPECT_EQ(builds(), 0u) << "0.13 s after the first change, 0.08 s after the second";
    w.Step(0.04);
    EXPECT_EQ(builds(), 1u);
    // A long quiet step: had each change started its own timer, a second rebuild would show up by
    // now.
    w.Step(0.5);
    EXPECT_EQ(builds(), 1u);
    // Resets with the list already held, so the three tasks stay and the rebuild has to come from
    // the reset itself, not from a different set of tasks.
    w.tasks->DailyResetTaskes(w.tasks->GetTaskList());
    w.Step(0.12);
    EXPECT_EQ(builds(), 2u);
    EXPECT_EQ(Rows(w, "grid0"), 3u);
}

// The tab to open on is taken only within the tabs there are.
TEST(TaskView, TheTabToOpenOnMustBeOneOfItsTabs) {
    // The accepted indexes are 0 to 2. Both 3 and -1 are ignored and leave the earlier 2 standing,
    // instead of being clamped to the nearest tab. The calls come before the first frame, while
    // the opening tab can still be chosen.
    TaskWorld w;
    w.Login({{101, 1, false}});
    auto* view = w.ui->Open<TaskView>(kView);
    ASSERT_NE(view, nullptr);
    view->defaultSelectedIndex(2);
    view->defaultSelectedIndex(3);
    view->defaultSelectedIndex(-1);
    w.Step(0.0);
    EXPECT_EQ(view->CurrentTab(), 2);
}

TEST(TaskView, AClaimIsSentOnceWithinHalfASecondAndAClaimedTaskHasNoRow) {
    TaskWorld w;
    w.Login({{102, 3, true}, {101, 1, false}, {202, 1, true}, {201, 0, false}});
    // Set on the held entry before the window opens, so 202 is complete and claimed when the rows
    // are first built. Only 201 is left for the daily tab.
    w.tasks->GetTask(202)->isGet = true;
    TaskView* view = Open(w, Zel::Game::FunctionType::DailyTask);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CurrentTab(), 1);
    w.Step();
    EXPECT_EQ(Rows(w, "grid1"), 1u) << "the claimed daily task is not listed";
    EXPECT_TRUE(w.In(kView, "core/leftAni")->activeSelf()) << "the everyday tab shows its decoration";
    ASSERT_TRUE(w.Tap(kView, "core/tabs/toggle0"));
    // Gives the change of tab time to build its rows before one of them is tapped by path; a row's
    // object is named after its task id.
    w.Step(0.2);
    w.Step();
    ASSERT_EQ(view->CurrentTab(), 0);
    // No frame runs between the two taps, so no time passes and the second falls inside the
    // interval.
    ASSERT_TRUE(w.Tap(kView, "core/scrollView/grid0/102/btnMain"));
    ASSERT_TRUE(w.Tap(kView, "core/scrollView/grid0/102/btnMain"));
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_CommitQuestReq>().size(), 1u) << "the second tap came within 0.5 s";
    w.ClaimReply(102);
    // 0.2 s is more than the 0.1 s a rebuild waits after a change. The extra frame lets the old
    // row disappear before it is looked up.
    w.Step(0.2);
    w.Step();
    EXPECT_EQ(w.In(kView, "core/scrollView/grid0/102"), nullptr) << "a claimed main task leaves the list";
}

TEST(TaskView, AChestAtItsThresholdIsLitAndClaimedByItsScore) {
    TaskWorld w;
    // Exactly the first chest's score, so the test fails if the comparison asks for more than the
    // threshold instead of at least it.
    w.game->SetBaseRes(EBaseResType::TaskScore, 30);
    TaskView* view = Open(w, Zel::Game::FunctionType::Task);
    ASSERT_NE(view, nullptr);
    w.Step();
    EXPECT_TRUE(w.In(kView, "core/score/grid1/box1/light")->activeSelf())
        << "chest 1 of threshold 30 puts the chests under grid1";
    EXPECT_FALSE(w.In(kView, "core/score/grid1/box2/light")->activeSelf());
    ASSERT_TRUE(w.Tap(kView, "core/score/grid1/box1"));
    auto sent = w.Sent<P::CLIENT2LOBBYGetPrizeReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->choose(), 2);
    // The request carries the chest's score and not its number, so 30 stands for chest 1 here.
    EXPECT_EQ(sent[0]->para(), 30u);
    ASSERT_TRUE(w.Tap(kView, "core/score/grid1/box2"));
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBYGetPrizeReq>().size(), 1u) << "a chest not reached shows its preview";
    EXPECT_TRUE(w.ui->IsOpening("ui/map_new/chapter_chest_preview_view"));
    // Its take button asks for the chest's prize by the chest's score and leaves the preview open.
    w.game->SetBaseRes(EBaseResType::TaskScore, 500);
    ASSERT_TRUE(w.Tap("ui/map_new/chapter_chest_preview_view", "core/btnReceive"));
    w.Step();
    // Read again because the earlier list is a snapshot; it now holds the first claim at index 0
    // and the new one at index 1.
    sent = w.Sent<P::CLIENT2LOBBYGetPrizeReq>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]->choose(), 2);
    EXPECT_GT(sent[1]->para(), 30u) << "chest 2's own score, above chest 1's";
    EXPECT_TRUE(w.ui->IsOpening("ui/map_new/chapter_chest_preview_view"));
}

// A row shows its figures or its target word, its instant-finish cost only when the task has one, and its
// rewards 90 apart from 13 right of its mark; a count change turns a target word into the figures.
TEST(TaskView, ARowShowsItsFiguresItsCostAndItsRewardsAndACountChangeShowsTheFigures) {
    using Zel::Task::View::TaskTemplate;
    TaskWorld w;
    // 201 has an instant-finish cost and shows figures, 202 has no cost and shows a word in their
    // place. Together they cover both forms of a row on the same tab.
    w.Login({{201, 1, false}, {202, 0, false}, {102, 3, true}});
    ASSERT_NE(Open(w, Zel::Game::FunctionType::DailyTask), nullptr);
    w.Step();
    const std::string costly = "core/scrollView/grid1/201", worded = "core/scrollView/grid1/202";
    ASSERT_NE(w.In(kView, costly), nullptr);
    EXPECT_EQ(w.Text(kView, costly + "/count"), "1/3");
    EXPECT_TRUE(w.In(kView, costly + "/count")->activeSelf());
    EXPECT_EQ(w.Text(kView, costly + "/tipsLabel"), TaskWorld::Word(TaskTemplate::WordTips));
    EXPECT_FALSE(w.In(kView, costly + "/finishTask")->activeSelf());
    EXPECT_TRUE(w.In(kView, costly + "/finishObj")->activeSelf());
    EXPECT_EQ(w.Text(kView, costly + "/finishObj/lbFinishCost"), "20");
    EXPECT_EQ(w.Text(kView, costly + "/finishObj/lbFinish"), TaskWorld::Word(TaskTemplate::WordFinish));
    // Collects the icons' x in child order, so the checks also fix their sequence: the first at
    // the mark plus 13, the second 90 further on at plus 103.
    std::vector<float> xs;
    for (const auto& child : w.In(kView, costly + "/root")->children())
        if (child->GetComponent<Zel::UI::GameResBigView>())
            xs.push_back(child->localPosition().x);
    const float mark = w.In(kView, costly + "/dummyPos")->localPosition().x;
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_FLOAT_EQ(xs[0], mark + 13);
    EXPECT_FLOAT_EQ(xs[1], mark + 103);

    ASSERT_NE(w.In(kView, worded), nullptr);
    EXPECT_EQ(w.Text(kView, worded + "/count"), TaskWorld::Word(13951001));
    EXPECT_FALSE(w.In(kView, worded + "/finishObj")->activeSelf()) << "no cost, no instant finish";
    // Goes through the model and not the row, so the text can only change if the row listens to
    // count changes. Count 1 of 1 still leaves the task's complete flag untouched here.
    ASSERT_TRUE(w.tasks->SetCount(202, 1));
    w.Step();
    EXPECT_EQ(w.Text(kView, worded + "/count"), "1/1") << "after a count change the figures";
}

// A complete row hides its figures and its instant finish and shows the claim group with its words.
TEST(TaskView, ACompleteRowShowsTheClaimGroupAndNoFiguresOrCost) {
    using Zel::Task::View::TaskTemplate;
    TaskWorld w;
    // The same task 201 that offers an instant finish for 20 while unfinished. Its hidden cost
    // group is therefore due to the complete flag and not to a missing cost.
    w.Login({{201, 3, true}});
    ASSERT_NE(Open(w, Zel::Game::FunctionType::DailyTask), nullptr);
    w.Step();
    const std::string row = "core/scrollView/grid1/201";
    ASSERT_NE(w.In(kView, row), nullptr);
    EXPECT_FALSE(w.In(kView, row + "/count")->activeSelf());
    EXPECT_FALSE(w.In(kView, row + "/finishObj")->activeSelf()) << "a complete task is claimed, not bought";
    EXPECT_FALSE(w.In(kView, row + "/tipsLabel")->activeSelf());
    EXPECT_TRUE(w.In(kView, row + "/finishTask")->activeSelf());
    EXPECT_EQ(w.Text(kView, row + "/comLabel"), TaskWorld::Word(TaskTemplate::WordComplete));
}

// A row filled for a task no longer held says which id and keeps its template look.
TEST(TaskView, ARowOfATaskNoLongerHeldLogsItsIdAndStaysAsMade) {
    // The row is first filled properly for 201, so there is a real text that a failed fill could
    // spoil.
    TaskWorld w;
    w.Login({{201, 1, false}});
    ASSERT_NE(Open(w, Zel::Game::FunctionType::DailyTask), nullptr);
    w.Step();
    auto* row = w.In(kView, "core/scrollView/grid1/201")->GetComponent<Zel::Task::View::TaskTemplate>();
    ASSERT_NE(row, nullptr);
    const std::string before = w.Text(kView, "core/scrollView/grid1/201/count");
    ZelTest::LogCapture log;
    // Fills the existing row directly with an id the model does not hold. The lookup has to fail
    // before anything is written, otherwise the figures of 201 would be lost or half replaced.
    row->SetData(4242, nullptr);
    EXPECT_TRUE(log.Contains("ErrorID TaskID :4242"));
    EXPECT_EQ(w.Text(kView, "core/scrollView/grid1/201/count"), before);
}

}  // namespace
