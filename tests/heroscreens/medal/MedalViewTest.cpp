// The medal screen: medal items, task rows and the activation shown while it is open.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UISprite.h"
#include "features/TaskLinks.h"
#include "guide/task/RegisterTaskComponents.h"
#include "guide/task/TaskProxy.h"
#include "heroscreens/medal/MedalController.h"
#include "heroscreens/medal/MedalData.h"
#include "heroscreens/medal/MedalProxy.h"
#include "heroscreens/medal/MedalView.h"
#include "heroscreens/medal/TaskData.h"
#include "heroscreens/medal/TaskInfo.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"
#include "tests/heroscreens/BonusTestWorld.h"
#include "tests/support/Restore.h"
#include "ui/component/GameResUtil.h"

namespace {

using BonusTest::BonusWorld;
using GameBase::Language::Language;
using Zel::Game::EBaseResType;
using Zel::Medal::Model::MedalProxy;
using Zel::Medal::View::MedalView;
namespace P = Zel::Protocol;

const char* kMedals =
    "MedalID,Name,Text,Icon,CollectiveDrawings,LimitVal,MedalQuality,MedalPro\n"
    "1,13931001,0,medal_1,medal,-1,2,4:100:0:0:0\n"
    "2,13931002,0,medal_2,medal,10,3,5:20:0:0:0\n";
const char* kTasks =
    "TaskID,NameUIWordsID,TaskIcon,CollectiveDrawings,TargetVal2,FunctionId,FunctionTargetVal,"
    "TargetUIWordsID,"
    "Show,taskrate,AchievementVal,TaskReward,order,Type,DesUIWordsID,TargetVal1\n"
    "9001,13932001,t,task,1,0,0,0,5,2,10,1:150:10;1:103:2000,1,6,10110006,0\n"
    "9002,13932002,t,task,5,0,0,0,5,3,20,,2,6,13930006,7\n"
    "9003,13932003,t,task,10,0,0,13932003,5,4,30,1:104:50,3,6,0,0\n"
    "9004,13932003,t,task,10,0,0,0,5,4,30,1:104:50,4,6,0,0\n";

P::ClientQuest Quest(uint32_t id, bool complete, uint64_t count, bool got = false, bool show = true) {
    P::ClientQuest q;
    q.set_questid(id);
    q.set_complete(complete ? 1 : 0);
    q.set_targetvalue(count);
    q.set_isshow(show ? 1 : 0);
    q.set_isget(got ? 1 : 0);
    q.set_completetime(got ? 1'800'000'000 : 0);
    return q;
}

struct MedalViewWorld : BonusWorld {
    TestSupport::Restore<std::function<void(uint32_t)>> keepAwardHook{MedalProxy::showTaskAward};
    std::vector<uint32_t> shownTasks;
    explicit MedalViewWorld(const char* tasks = kTasks) {
        MedalProxy::showTaskAward = [this](uint32_t id) { shownTasks.push_back(id); };
        Table(Zel::Medal::Model::MedalData::PATH, kMedals);
        Table(Zel::Medal::Model::TaskData::PATH, tasks);
        AddFeatures();
        // The task controller hands the medal tasks' notices on to the medal controller.
        Zel::Task::AddTaskComponents(root);
        Step(0.0);
        P::LOBBY2CLIENT_CharInfo msg;
        for (const auto& q : {Quest(9001, true, 1), Quest(9002, false, 3), Quest(9003, false, 4),
                              Quest(9004, true, 10, true), Quest(9002, false, 0, false, false)})
            *msg.add_quests() = q;
        // The hidden copy of 9002 stands for a task not shown; it has its own list entry.
        msg.mutable_quests(4)->set_questid(9002);
        controller->charInfoModelsHandler.Invoke(msg);
    }
    MedalView* Open() {
        game->OpenFunctionWindow(Zel::Game::FunctionType::Medal);
        Step();
        auto* o = ui->Get(MedalView::PATH);
        return o ? o->GetComponent<MedalView>() : nullptr;
    }
    static std::string Label(Engine::SceneObject* row, const std::string& path) {
        auto* o = row->Find(path);
        auto* l = o ? o->GetComponent<Engine::UILabel>() : nullptr;
        return l ? l->text() : std::string("<none>");
    }
};

TEST(MedalView, RowsShowProgressClaimsAndMedalsInTheirOrder) {
    MedalViewWorld world;
    MedalView* view = world.Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->MedalItems().size(), 2u);
    EXPECT_EQ(world.Text(MedalView::PATH, "core/labelProgress"), Language::GetLanguageById(13930006, 1, 2));
    EXPECT_EQ(world.Text(MedalView::PATH, "core/labelAchievement"), "0");
    // Complete first, then unfinished, claimed last; the hidden task has no row.
    std::vector<uint32_t> order;
    for (auto* row : BonusWorld::Live(view->gameObject()->Find("core/scrollViewTask/gridTask")))
        order.push_back(row->GetComponent<Zel::Medal::View::MedalTaskItemView>()->Task()->uiId);
    EXPECT_EQ(order, (std::vector<uint32_t>{9001, 9002, 9003, 9004}));
    auto row = [&](uint32_t id) { return view->TaskItems().at(id)->gameObject(); };
    EXPECT_TRUE(row(9001)->Find("spriteActivate/finishTask")->activeSelf());
    EXPECT_EQ(MedalViewWorld::Label(row(9002), "count"), "3/5");
    EXPECT_EQ(MedalViewWorld::Label(row(9003), "count"), BonusWorld::Word(13932003));
    EXPECT_FALSE(row(9004)->Find("spriteActivate/finishTask")->activeSelf());
    EXPECT_EQ(MedalViewWorld::Label(row(9004), "tipsLabel"), BonusWorld::Word(10110710));
    EXPECT_TRUE(row(9004)->Find("labelTime")->activeSelf());
    // Two reward entries: two icons and two counts; a row without rewards has none.
    EXPECT_EQ(BonusWorld::Live(row(9001)->Find("root")).size(), 4u);
    EXPECT_TRUE(BonusWorld::Live(row(9002)->Find("root")).empty());

    // The row describes its task as the task screens do (the task's description word with its targets), not
    // by its name.
    EXPECT_EQ(MedalViewWorld::Label(row(9001), "describe"), BonusWorld::Word(10110006));
    EXPECT_EQ(MedalViewWorld::Label(row(9002), "describe"), Language::GetLanguageById(13930006, 7, 5));
    EXPECT_NE(MedalViewWorld::Label(row(9002), "describe"), BonusWorld::Word(13932002));

    // A progress refresh keeps a claimed task claimed and writes the numbers of an unfinished one.
    view->TaskItems().at(9004)->RefreshData();
    EXPECT_FALSE(row(9004)->Find("spriteActivate/finishTask")->activeSelf());
    EXPECT_EQ(MedalViewWorld::Label(row(9004), "tipsLabel"), BonusWorld::Word(10110710));
    view->SetCountHandler(9003, 4, 4);
    EXPECT_EQ(MedalViewWorld::Label(row(9003), "count"), "4/10");
}

TEST(MedalView, AMedalReachedByAClaimLightsUpAndItsRewardShowsOnceAfterTheEffect) {
    MedalViewWorld world;
    MedalView* view = world.Open();
    ASSERT_TRUE(view);
    Engine::SceneObject* medal = view->MedalItems().at(2)->gameObject();
    EXPECT_FALSE(medal->Find("spriteIcon/labelActivity")->activeSelf());

    // The claim's resource arrives before its reply.
    world.Res(EBaseResType::Medal, 10);
    P::LOBBY2CLIENT_CommitQuestRet r;
    r.set_ret(0);
    r.set_questid(9001);
    world.Deliver(P::LOBBY2CLIENT_COMMIT_QUEST_RET, r);
    world.Step();
    medal = view->MedalItems().at(2)->gameObject();
    EXPECT_TRUE(medal->Find("effect")->activeSelf());
    EXPECT_TRUE(medal->Find("spriteIcon/labelActivity")->activeSelf());
    EXPECT_TRUE(world.shownTasks.empty());
    world.Step(0.5, 4);
    EXPECT_EQ(world.shownTasks, (std::vector<uint32_t>{9001}));
    world.Step(0.5, 4);
    EXPECT_EQ(world.shownTasks.size(), 1u);
    EXPECT_EQ(world.Text(MedalView::PATH, "core/labelProgress"), Language::GetLanguageById(13930006, 2, 2));
    EXPECT_EQ(world.Text(MedalView::PATH, "core/labelAchievement"), "10");
}

}  // namespace

namespace {

// Through the client's wiring the open screen follows the task model's count event: the row of that task
// redraws its progress; once the screen is gone the event reaches nothing.
TEST(MedalView, RowsFollowTheTaskModelsCounts) {
    MedalViewWorld world;
    auto* tasks = Zel::Task::Model::TaskProxy::Instance();
    ASSERT_TRUE(tasks);
    Zel::Features::LinkTask();
    world.Step();
    const size_t before = tasks->setCountHandler.Count();
    MedalView* view = world.Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(tasks->setCountHandler.Count(), before + 1);
    Engine::SceneObject* row = view->TaskItems().at(9003)->gameObject();
    EXPECT_NE(MedalViewWorld::Label(row, "count"), "7/10");
    for (const auto& task : MedalProxy::Instance()->MedalRewardList())
        if (task->uiId == 9003)
            task->curCount = 7;
    tasks->setCountHandler.Invoke(9003, 4, 7);
    EXPECT_EQ(MedalViewWorld::Label(row, "count"), "7/10");
    world.ui->Close(MedalView::PATH, true);
    world.Step();
    EXPECT_EQ(tasks->setCountHandler.Count(), before) << "the closed screen left the event";
}

// Through the client's wiring the medal tasks sort as every task list does: by the row's "TaskType" (not
// its "Type"), state and order, the larger id first among equals; the frame's quality is the task row's
// "taskrate", 1 when the table has no such column.
TEST(MedalView, TasksSortAndTakeTheirFrameAsEveryTaskRow) {
    TestSupport::Restore<
        std::function<int32_t(const Zel::Medal::Model::TaskInfo&, const Zel::Medal::Model::TaskInfo&)>>
        keepOrder{MedalView::compareTask};
    TestSupport::Restore<std::function<uint32_t(uint32_t)>> keepQuality{
        Zel::Medal::View::MedalTaskItemView::taskQuality};
    MedalViewWorld world(
        "TaskID,NameUIWordsID,TargetVal2,Show,AchievementVal,TaskReward,order,Type,TaskType\n"
        "9001,13932001,1,5,10,1:150:10,1,1,7\n"
        "9002,13932002,5,5,20,1:150:20,2,6,5\n"
        "9003,13932003,10,5,30,1:104:50,3,6,7\n"
        "9004,13932003,10,5,30,1:104:50,4,6,7\n");
    Zel::Features::LinkTask();
    MedalView* view = world.Open();
    ASSERT_TRUE(view);
    std::vector<uint32_t> order;
    for (auto* row : BonusWorld::Live(view->gameObject()->Find("core/scrollViewTask/gridTask")))
        order.push_back(row->GetComponent<Zel::Medal::View::MedalTaskItemView>()->Task()->uiId);
    // 9002 comes first by its task type (5 against 7), though its "Type" (6) is above 9001's (1).
    EXPECT_EQ(order, (std::vector<uint32_t>{9002, 9001, 9003, 9004}));
    auto sprite = [&](uint32_t id, const char* part) {
        return view->TaskItems()
            .at(id)
            ->gameObject()
            ->Find(part)
            ->GetComponent<Engine::UISprite>()
            ->spriteName();
    };
    EXPECT_EQ(sprite(9001, "iconBorder"), Zel::UI::GameResUtil::GetFrameByQuality(1));
    EXPECT_EQ(sprite(9001, "iconBg"), Zel::UI::GameResUtil::GetIconBgByQuality(1));

    // Equal rows list the larger id first.
    auto a = std::make_shared<Zel::Medal::Model::TaskInfo>(9003);
    auto c = std::make_shared<Zel::Medal::Model::TaskInfo>(9003);
    c->uiId = 9010;
    EXPECT_LT(MedalView::compareTask(*c, *a), 0);
    EXPECT_GT(MedalView::compareTask(*a, *c), 0);
    EXPECT_EQ(MedalView::compareTask(*a, *a), 0);
}

}  // namespace
