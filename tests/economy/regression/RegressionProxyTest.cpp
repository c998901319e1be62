// The returning-player event's model, tables and server dialogue.
#include <gtest/gtest.h>

#include "economy/regression/RegisterRegressionComponents.h"
#include "economy/regression/RegressionController.h"
#include "economy/regression/RegressionProxy.h"
#include "items/rewards/GetAwardView.h"
#include "tests/economy/recharge/RechargeWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using namespace RechargeTest;
using Zel::GetAward::View::GetAwardView;
using Zel::Regression::Controller::RegressionController;
using Zel::Regression::Model::ERegressionTabHType;
using Zel::Regression::Model::ERegressionVType;
using Zel::Regression::Model::RegressionProxy;
using Zel::Regression::Model::ReturnRewardData;
using Zel::Regression::Model::ReturnTabData;
namespace R = Zel::UI::Reminder::RegressionProxy;

// The base constructor has already built the root, hub and game state, so this one just adds the
// event's own parts. The types are registered before they are added, and the closing step gives
// them a frame before the test body starts.
struct RegressionWorld : RechargeWorld {
    RegressionProxy* proxy = nullptr;
    RegressionController* regression = nullptr;
    RegressionWorld() {
        Zel::Regression::RegisterRegressionComponents();
        proxy = root->AddComponent<RegressionProxy>();
        regression = root->AddComponent<RegressionController>();
        Step();
    }
};

// The progress is written twice: step is cut to 32 bits while step64 keeps the full value. For
// 4294967297 step would hold 1 and step64 the whole number, so checks on large progress belong on
// step64.
P::ReturnTask Task(uint32_t id, uint32_t status, uint64_t step = 0) {
    P::ReturnTask task;
    task.set_id(id);
    task.set_status(status);
    task.set_step(static_cast<uint32_t>(step));
    task.set_step64(step);
    return task;
}

// The end time is an absolute server time in seconds, not a length, so callers pass ServerNow plus
// or minus an offset. The event always starts 100 seconds before ServerNow, and isreturn is true
// unless the test overwrites it afterwards.
P::LOBBY2CLIENT_ReturnSystem_Ntf Notice(std::initializer_list<P::ReturnTask> tasks, uint32_t endTime,
                                        std::initializer_list<uint32_t> tabs = {1, 2, 3, 4, 5}) {
    P::LOBBY2CLIENT_ReturnSystem_Ntf msg;
    msg.set_return_time(RechargeWorld::ServerNow - 100);
    msg.set_end_time(endTime);
    for (uint32_t tab : tabs) msg.add_open_type(tab);
    for (const P::ReturnTask& t : tasks) *msg.add_task() = t;
    msg.set_isreturn(true);
    return msg;
}

// Keeps the order of the rows, so comparing the result checks their order as well as which tasks
// are there.
std::vector<uint32_t> Ids(const RegressionProxy::Rows& rows) {
    std::vector<uint32_t> ids;
    for (const auto& row : rows) ids.push_back(row->taskID);
    return ids;
}

// Reads the static tables alone, so the plain world with its fixture tables is enough and no
// regression proxy is needed. An id without a row, such as 999, gives null rather than an empty
// row, and a tab without sub-tabs, such as 1, gives an empty tab3Arr.
TEST(ReturnTables, RowsGiveTheirTabsRewardsAndChoice) {
    RechargeWorld world;
    auto task = ReturnRewardData::GetReturnRewardDataDic(201);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->tab_1ID, ERegressionVType::Welfare);
    EXPECT_EQ(task->tab_2ID, ERegressionTabHType::NormalTab);
    EXPECT_EQ(task->tab_3ID, 1u);
    EXPECT_TRUE(task->isFour);
    EXPECT_EQ(task->rewardDataArr.size(), 2u);
    EXPECT_FALSE(ReturnRewardData::GetReturnRewardDataDic(202)->isFour);
    EXPECT_EQ(ReturnRewardData::GetReturnRewardDataDic(999), nullptr);
    auto tab = ReturnTabData::GetReturnRewardDataDic(3);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->tab3Arr, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(tab->wordsIDList, (std::vector<uint32_t>{17882011, 17882012}));
    EXPECT_TRUE(ReturnTabData::GetReturnRewardDataDic(1)->tab3Arr.empty());
    EXPECT_EQ(ReturnTabData::GetReturnTabDataDic().size(), 5u);
}

TEST(RegressionProxy, ANoticeGroupsItsTasksByTabSkipsUnknownOnesAndASecondDoublesNoRows) {
    RegressionWorld world;
    // Four tasks go in and three are kept, because 999 has no row in the reward table. Task 102
    // stands before 101 on purpose: the rows must come out in the order of the notice, not sorted
    // by id.
    const auto notice =
        Notice({Task(102, 0), Task(999, 1), Task(101, 2), Task(201, 0)}, RechargeWorld::ServerNow + 600);
    world.Deliver(P::LOBBY2CLIENT_RETURNSYSTEM_NTF, notice);
    EXPECT_EQ(world.proxy->TaskDic().size(), 3u);
    EXPECT_EQ(world.proxy->GetTask(999), nullptr);
    EXPECT_EQ(Ids(world.proxy->TaskRows(2)), (std::vector<uint32_t>{102, 101}));
    EXPECT_EQ(Ids(world.proxy->TaskRows(3)), (std::vector<uint32_t>{201}));
    EXPECT_TRUE(world.proxy->TaskRows(5).empty());
    EXPECT_EQ(world.proxy->OpenTabList(), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(world.proxy->isFirstLoading);

    // The second notice repeats 101, adds 401 and leaves out 102 and 201. Tab 2 must still list
    // 102 and 101 once each, so a notice merges into the known tasks instead of replacing them,
    // while the open tabs are replaced: 3 was open before and is closed now.
    P::LOBBY2CLIENT_ReturnSystem_Ntf again =
        Notice({Task(101, 2), Task(401, 1)}, RechargeWorld::ServerNow + 600, {2, 5});
    again.set_isreturn(false);
    world.Deliver(P::LOBBY2CLIENT_RETURNSYSTEM_NTF, again);
    EXPECT_EQ(Ids(world.proxy->TaskRows(2)), (std::vector<uint32_t>{102, 101}));
    EXPECT_EQ(Ids(world.proxy->TaskRows(5)), (std::vector<uint32_t>{401}));
    EXPECT_FALSE(world.proxy->IsOpenTab(3));
    EXPECT_FALSE(world.proxy->isFirstLoading);
    // Of the four tasks now known, 401 is the one with status 1, which marks a reward ready to
    // claim. Status 0 (102 and 201) and status 2 (101) do not light the reminder.
    EXPECT_EQ(Zel::UI::ReminderFeed::Get().Value(R::TaskDic), 1);
}

TEST(RegressionProxy, TheEventRunsUntilItsEndBySeconds) {
    RegressionWorld world;
    // The clock stands still, so the time left is exact: the end at ServerNow + 90 less ServerNow
    // gives 90.
    world.Deliver(P::LOBBY2CLIENT_RETURNSYSTEM_NTF, Notice({}, RechargeWorld::ServerNow + 90));
    EXPECT_EQ(world.proxy->EndTime(), 90);
    EXPECT_EQ(Zel::UI::ReminderFeed::Get().Value(R::EndTime), 90);
    EXPECT_TRUE(world.proxy->TaskDic().empty());
    // An end 30 seconds in the past makes the raw difference -30. Temp keeps that sign, while
    // EndTime and the reminder stop at 0, so readers of the remaining time never see a negative
    // number.
    world.Deliver(P::LOBBY2CLIENT_RETURNSYSTEM_NTF, Notice({}, RechargeWorld::ServerNow - 30));
    EXPECT_EQ(world.proxy->EndTime(), 0);
    EXPECT_EQ(world.proxy->Temp(), -30);
    EXPECT_EQ(Zel::UI::ReminderFeed::Get().Value(R::EndTime), 0);
}

TEST(RegressionController, AClaimSendsTheChoiceAndItsReplyUpdatesTheTaskAndShowsTheRewards) {
    RegressionWorld world;
    world.Deliver(P::LOBBY2CLIENT_RETURNSYSTEM_NTF, Notice({Task(201, 1)}, RechargeWorld::ServerNow + 600));
    std::vector<uint32_t> updated;
    // The address of the local serves as the key of the subscription, and the same key removes it.
    // The removal at the end matters because the lambda refers to a local that is destroyed before
    // the world is.
    world.proxy->updateTaskHandler.Add(&updated, [&](const P::ReturnTask& t) { updated.push_back(t.id()); });
    world.regression->DoGetRetrunTaskReward(201, 1);
    auto sent = world.Sent<P::CLIENT2LOBBY_GetReturnTaskReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id(), 201u);
    EXPECT_EQ(sent[0]->choose(), 1u);

    // A refused reply carries a task with status 2 as well, to prove that a nonzero ret wins: the
    // stored task stays at 1 and the word with the id of the ret code flies up instead.
    P::LOBBY2CLIENT_GetReturnTaskReward_Ret refused;
    refused.set_ret(10610018);
    *refused.mutable_task() = Task(201, 2);
    world.Deliver(P::LOBBY2CLIENT_GETRETURNTASKREWARD_RET, refused);
    EXPECT_EQ(world.proxy->GetTask(201)->status(), 1u);
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{RechargeWorld::Word(10610018)}));

    P::LOBBY2CLIENT_GetReturnTaskReward_Ret reply;
    reply.set_ret(0);
    *reply.mutable_task() = Task(201, 2);
    P::ClientSource* s = reply.add_sources();
    s->set_sourcetype(1);
    s->set_sourceid(104);
    s->set_sourcenum(10);
    world.Deliver(P::LOBBY2CLIENT_GETRETURNTASKREWARD_RET, reply);
    world.Step();
    EXPECT_EQ(world.proxy->GetTask(201)->status(), 2u);
    // One entry after two replies shows that the refused one did not raise the update handler.
    EXPECT_EQ(updated, (std::vector<uint32_t>{201}));
    EXPECT_TRUE(world.ui->IsOpen(GetAwardView::PrefabPath));
    // Task 201 was the one claimable task, so its move from status 1 to 2 brings the reminder back
    // to 0.
    EXPECT_EQ(Zel::UI::ReminderFeed::Get().Value(R::TaskDic), 0);
    world.proxy->updateTaskHandler.Remove(&updated);
}

TEST(RegressionController, AClaimOfATaskNeverAnnouncedIsLoggedAndShowsNothing) {
    RegressionWorld world;
    int updates = 0;
    world.proxy->updateTaskHandler.Add(&updates, [&](const P::ReturnTask&) { ++updates; });
    P::LOBBY2CLIENT_GetReturnTaskReward_Ret reply;
    // The reply reports success and brings a reward, so the unknown task id is the one thing that
    // can hold back the update and the pop-up.
    reply.set_ret(0);
    *reply.mutable_task() = Task(777, 2);
    P::ClientSource* s = reply.add_sources();
    s->set_sourcetype(1);
    s->set_sourceid(104);
    s->set_sourcenum(10);
    // Starts capturing just before the delivery, so the error checked below comes from handling
    // this reply.
    ZelTest::LogCapture logs;
    world.Deliver(P::LOBBY2CLIENT_GETRETURNTASKREWARD_RET, reply);
    world.Step();
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, "task not exist"));
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(world.proxy->GetTask(777), nullptr);
    EXPECT_FALSE(world.ui->IsOpen(GetAwardView::PrefabPath));
    world.proxy->updateTaskHandler.Remove(&updates);
}

TEST(RegressionController, AnUpdateChangesOnlyAKnownTask) {
    RegressionWorld world;
    // Task 101 starts unfinished at step 3, so the reminder is 0 and the later change to 1 can
    // come from the update alone.
    world.Deliver(P::LOBBY2CLIENT_RETURNSYSTEM_NTF,
                  Notice({Task(101, 0, 3)}, RechargeWorld::ServerNow + 600));
    int updates = 0;
    world.proxy->updateTaskHandler.Add(&updates, [&](const P::ReturnTask&) { ++updates; });
    EXPECT_EQ(Zel::UI::ReminderFeed::Get().Value(R::TaskDic), 0);
    P::LOBBY2CLIENT_UpdateReturnTask_Ntf update;
    *update.mutable_task() = Task(101, 1, 10);
    world.Deliver(P::LOBBY2CLIENT_UPDATERETURNTASK_RET, update);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(world.proxy->GetTask(101)->step64(), 10u);
    EXPECT_EQ(Zel::UI::ReminderFeed::Get().Value(R::TaskDic), 1);
    *update.mutable_task() = Task(102, 1);
    // Task 102 has a row in the reward table but was not in the notice. An update for it must
    // neither create the task nor raise the handler, so the count stays at 1 and tab 2 keeps its
    // single row.
    world.Deliver(P::LOBBY2CLIENT_UPDATERETURNTASK_RET, update);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(world.proxy->GetTask(102), nullptr);
    EXPECT_TRUE(world.proxy->TaskRows(2).size() == 1u);
    world.proxy->updateTaskHandler.Remove(&updates);
}

}  // namespace
