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

TaskView* Open(TaskWorld& w, Zel::Game::FunctionType function) {
    w.game->OpenFunctionWindow(function, 0);
    w.Step(0.0);
    return w.ui->Get<TaskView>(kView);
}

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
    TaskWorld w(kSixMain);
    w.Login({{1, 0, false}, {6, 0, false}});
    TaskView* view = Open(w, Zel::Game::FunctionType::Task);
    ASSERT_NE(view, nullptr);
    w.Step();
    auto* list = w.In(kView, "core/scrollView")->GetComponent<Engine::UIScrollView>();
    ASSERT_NE(list, nullptr);
    size_t rows = 0;
    for (const char* g : {"grid0", "grid1"})
        for (const auto& child : w.In(kView, std::string("core/scrollView/") + g)->children()) {
            if (child->destroying() || !child->GetComponent<Zel::Task::View::TaskTemplate>())
                continue;
            ++rows;
            auto* drag = child->GetComponent<Engine::UIDragScrollView>();
            ASSERT_NE(drag, nullptr) << child->name();
            EXPECT_TRUE(drag->enabled());
            EXPECT_EQ(drag->target(), list);
            EXPECT_NE(child->GetComponent<Engine::UIBoxCollider>(), nullptr) << "a drag needs a touch";
        }
    EXPECT_GE(rows, 1u);
}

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

TEST(TaskView, AClaimIsSentOnceWithinHalfASecondAndAClaimedTaskHasNoRow) {
    TaskWorld w;
    w.Login({{102, 3, true}, {101, 1, false}, {202, 1, true}, {201, 0, false}});
    w.tasks->GetTask(202)->isGet = true;
    TaskView* view = Open(w, Zel::Game::FunctionType::DailyTask);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CurrentTab(), 1);
    w.Step();
    EXPECT_EQ(Rows(w, "grid1"), 1u) << "the claimed daily task is not listed";
    EXPECT_TRUE(w.In(kView, "core/leftAni")->activeSelf()) << "the everyday tab shows its decoration";
    ASSERT_TRUE(w.Tap(kView, "core/tabs/toggle0"));
    w.Step(0.2);
    w.Step();
    ASSERT_EQ(view->CurrentTab(), 0);
    ASSERT_TRUE(w.Tap(kView, "core/scrollView/grid0/102/btnMain"));
    ASSERT_TRUE(w.Tap(kView, "core/scrollView/grid0/102/btnMain"));
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_CommitQuestReq>().size(), 1u) << "the second tap came within 0.5 s";
    w.ClaimReply(102);
    w.Step(0.2);
    w.Step();
    EXPECT_EQ(w.In(kView, "core/scrollView/grid0/102"), nullptr) << "a claimed main task leaves the list";
}

TEST(TaskView, AChestAtItsThresholdIsLitAndClaimedByItsScore) {
    TaskWorld w;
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
    EXPECT_EQ(sent[0]->para(), 30u);
    ASSERT_TRUE(w.Tap(kView, "core/score/grid1/box2"));
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBYGetPrizeReq>().size(), 1u) << "a chest not reached shows its preview";
    EXPECT_TRUE(w.ui->IsOpening("ui/map_new/chapter_chest_preview_view"));
    // Its take button asks for the chest's prize by the chest's score and leaves the preview open.
    w.game->SetBaseRes(EBaseResType::TaskScore, 500);
    ASSERT_TRUE(w.Tap("ui/map_new/chapter_chest_preview_view", "core/btnReceive"));
    w.Step();
    sent = w.Sent<P::CLIENT2LOBBYGetPrizeReq>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]->choose(), 2);
    EXPECT_GT(sent[1]->para(), 30u) << "chest 2's own score, above chest 1's";
    EXPECT_TRUE(w.ui->IsOpening("ui/map_new/chapter_chest_preview_view"));
}

}  // namespace
