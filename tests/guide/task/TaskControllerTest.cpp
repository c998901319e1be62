// The task controller: notices and claim replies kept in step with the model, tasks handed to their
// features, claims, go-to actions and the finish at once.
#include <gtest/gtest.h>

#include "engine/device/BridgeHost.h"
#include "engine/device/PlayerPrefs.h"
#include "features/TaskLinks.h"
#include "guide/task/TaskTemplate.h"
#include "guide/task/TaskView.h"
#include "items/rewards/GetAwardProxy.h"
#include "items/rewards/GetAwardView.h"
#include "items/tips/LevelUpAlertTipsView.h"
#include "modes/treasure/TreasureAlertResView.h"
#include "tests/guide/task/TaskWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Restore.h"
#include "ui/util/GameUtil.h"

namespace {

using namespace TaskTest;
using Zel::Task::View::TaskTemplate;
using Zel::Task::View::TaskView;

// Feeds server messages into a TaskWorld and checks where the controller sends them. A new quest,
// a progress notice or a claim reply goes either to the task model or to the feature that owns the
// quest, such as the medals, the titles or a receiver registered for its Show. Tests usually log
// in with a few held tasks, deliver one message, then compare the held ids, the counted refresh
// events, the opened windows and the log. The last two tests go the other way: they act as the
// player and read the requests sent to the server.
TEST(TaskController, ANewTaskNoticeOfOtherFeaturesStillInitialisesWithAnEmptyList) {
    TaskWorld w;
    std::vector<size_t> batches;
    w.tasks->initedTaskHandler.Add(&w, [&](const auto& list) { batches.push_back(list.size()); });
    P::LOBBY2CLIENT_NewQuest msg;
    TaskWorld::Quest(msg.add_newquest(), 901, 0, false);
    TaskWorld::Quest(msg.add_newquest(), 902, 0, false);
    TaskWorld::Quest(msg.add_newquest(), 4242, 0, false);
    w.Deliver(P::LOBBY2CLIENT_NEW_QUEST_NTF, msg);
    EXPECT_EQ(batches, (std::vector<size_t>{0}));
    EXPECT_TRUE(w.HeldIds().empty());
    EXPECT_EQ(Zel::Medal::Model::MedalProxy::Instance()->MedalRewardList().size(), 1u);
    P::LOBBY2CLIENT_NewQuest war;
    TaskWorld::Quest(war.add_newquest(), 903, 0, false);
    w.Deliver(P::LOBBY2CLIENT_NEW_QUEST_NTF, war);
    EXPECT_EQ(w.HeldIds(), (std::vector<uint32_t>{903})) << "a new cross-server war task stays in this model";
    EXPECT_EQ(w.tasks->GetTask(903)->finishTime, 77);
}

TEST(TaskController, EachShowsReceiverTakesItsQuestsAndAShowWithoutOneIsLoggedAndLeft) {
    using Zel::Task::Model::ETaskShow;
    // Adds a row for quest 904 to the shared table, so that the treasure receiver has a quest of
    // its own beside the exploit quest 902.
    const std::string table = std::string(kTasks) + "904,1,0,i,task,2,0,0,1,0,0,0,,4,1,1,0,1:103:1\n";
    TaskWorld w(table.c_str());
    // The receivers are static and would outlive this test. The guard empties them on every way
    // out, including a failed ASSERT, so later tests do not call lambdas that refer to this test's
    // locals.
    struct Clear {
        ~Clear() { TaskController::questReceivers.clear(); }
    } clear;
    std::vector<std::string> seen;
    for (auto [show, name] :
         {std::pair{ETaskShow::ExploitReward, "exploit"}, {ETaskShow::Treasure, "treasure"}}) {
        TaskController::QuestReceiver r;
        // The lambdas capture this string by value because the loop variable is gone when they
        // run.
        const std::string n = name;
        r.added = [&seen, n](const P::ClientQuest& q) {
            seen.push_back(n + " new " + std::to_string(q.questid()));
        };
        r.progress = [&seen, n](const P::ClientQuest& q) {
            seen.push_back(n + " progress " + std::to_string(q.questid()));
            return true;
        };
        r.claimed = [&seen, n](uint32_t id) {
            seen.push_back(n + " claimed " + std::to_string(id));
            return true;
        };
        r.claimedAll = [&seen, n](const P::LOBBY2CLIENT_CommitQuestAllRet& m) {
            seen.push_back(n + " all " + std::to_string(m.show()));
        };
        TaskController::questReceivers[show] = r;
    }
    // One notice mixes three owners: 902 for the exploit receiver, 904 for the treasure receiver
    // and 101 for the model. The controller has to split it quest by quest.
    P::LOBBY2CLIENT_NewQuest fresh;
    TaskWorld::Quest(fresh.add_newquest(), 902, 0, false);
    TaskWorld::Quest(fresh.add_newquest(), 904, 0, false);
    TaskWorld::Quest(fresh.add_newquest(), 101, 0, false);
    w.Deliver(P::LOBBY2CLIENT_NEW_QUEST_NTF, fresh);
    EXPECT_EQ(w.HeldIds(), (std::vector<uint32_t>{101})) << "only the model's own";
    w.Progress(904, 1, true);
    w.Progress(902, 1, false);
    w.ClaimReply(904, 0);
    P::LOBBY2CLIENT_CommitQuestAllRet all;
    all.set_ret(0);
    // The reply to claiming all carries no quest id; the Show number alone picks the receiver, 2
    // for the exploit rewards and 4 for the treasure.
    all.set_show(2);
    w.Deliver(P::LOBBY2CLIENT_COMMIT_QUEST_ALL_RET, all);
    all.set_show(4);
    w.Deliver(P::LOBBY2CLIENT_COMMIT_QUEST_ALL_RET, all);
    // The list holds the calls in the order they came: two new quests, two progress notices, one
    // claim and two replies for claiming all, seven entries in total.
    EXPECT_EQ(seen, (std::vector<std::string>{"exploit new 902", "treasure new 904", "treasure progress 904",
                                              "exploit progress 902", "treasure claimed 904", "exploit all 2",
                                              "treasure all 4"}));
    // A refused claim reaches no receiver.
    w.ClaimReply(902, 10110711);
    EXPECT_EQ(seen.size(), 7u);
    // Without its receiver a Show's quests are logged and left, never taken into the model.
    TaskController::questReceivers.erase(ETaskShow::Treasure);
    ZelTest::LogCapture log;
    w.Deliver(P::LOBBY2CLIENT_NEW_QUEST_NTF, fresh);
    w.Progress(904, 1, true);
    EXPECT_TRUE(log.Contains("task 904 belongs to the treasure robbing"));
    EXPECT_EQ(w.HeldIds(), (std::vector<uint32_t>{101}));
    // The repeated notice still reached the exploit receiver, and nothing was recorded after it,
    // so neither 904's notice nor its progress went to a receiver.
    EXPECT_EQ(seen.back(), "exploit new 902");
}

// A title task lives in both places: the model keeps its count and state, and the titles must
// refresh their reminders from the same notice.
TEST(TaskController, ProgressOfAHeldTitleTaskReachesTheTitlesAndTheModel) {
    TaskWorld w;
    w.Login({{801, 1, false}});
    int titleTabs = 0;
    w.titleController->refreshAllTabReminderDelegate.Add(&w, [&] { ++titleTabs; });
    w.Progress(801, 5, true);
    // One notice causes exactly one refresh of the title tabs.
    EXPECT_EQ(titleTabs, 1);
    EXPECT_TRUE(w.tasks->GetTask(801)->isComplete);
    EXPECT_EQ(w.tasks->GetTask(801)->curCount, 5u);
    EXPECT_TRUE(w.titles->ShowReminder(0)) << "the title's task is done and unclaimed";
}

// Covers two different cases: 4242 has no row in the table, while 102 has a row but the player
// does not hold it.
TEST(TaskController, ProgressNoticesOfUnknownOrUnheldTasksChangeNothing) {
    TaskWorld w;
    w.Login({{101, 1, false}});
    ZelTest::LogCapture log;
    // Drops the calls made during login, so that the search below sees only what the notices
    // caused.
    Engine::BridgeHost::Get().ClearCalls();
    w.Progress(4242, 1, true);
    EXPECT_TRUE(log.Contains("progress of task 4242 without a row")) << "logged, ignored";
    w.Progress(102, 3, true);
    EXPECT_EQ(w.HeldIds(), (std::vector<uint32_t>{101}));
    bool reported = false;
    // The event text is the third argument, so the size is checked before it is read. Calls of
    // other shapes are passed over.
    for (const auto& call : Engine::BridgeHost::Get().calls())
        reported = reported || (call.args.size() == 3 &&
                                call.args[2] == "EventId=EVENT_NAME_MISSION|Type=1|Status=1|MissionID=102");
    EXPECT_TRUE(reported) << "a notice saying complete is reported even for a task not held";
}

// Main tasks 102 and 601 leave the list once claimed, while 202 and 501 stay and are marked as
// fetched. Both ways must refresh the shortcut.
TEST(TaskController, AClaimRemovesMainTasksAndMarksOthersThenRefreshesTheShortcut) {
    TaskWorld w;
    w.Login({{102, 3, true}, {601, 3, true}, {202, 1, true}, {501, 5, true}});
    int shortcut = 0;
    w.tasks->refreshShortCutTaskHandler.Add(&w, [&] { ++shortcut; });
    w.ClaimReply(102);
    w.ClaimReply(601);
    w.ClaimReply(202);
    w.ClaimReply(501);
    EXPECT_EQ(w.HeldIds(), (std::vector<uint32_t>{202, 501}));
    EXPECT_TRUE(w.tasks->GetTask(202)->isGet);
    EXPECT_TRUE(w.tasks->GetTask(501)->isGet);
    // Four claims, four refreshes: one for each, whether the task was removed or marked.
    EXPECT_EQ(shortcut, 4);
    EXPECT_TRUE(w.ui->IsOpening("ui/get_award/get_award_view"));
}

// A claim the server confirmed for a task of this model that is not held (claimed twice, or lost by a
// replacement) still shows its rewards, and no entry appears for it.
TEST(TaskController, AConfirmedClaimOfATaskNotHeldStillShowsItsRewards) {
    TaskWorld w;
    w.Login({});
    int shortcut = 0;
    w.tasks->refreshShortCutTaskHandler.Add(&w, [&] { ++shortcut; });
    ZelTest::LogCapture logs;
    w.ClaimReply(102);
    EXPECT_TRUE(w.ui->IsOpening("ui/get_award/get_award_view"));
    EXPECT_TRUE(w.HeldIds().empty());
    // The list did not change, so the shortcut has nothing to refresh, unlike after the claim of a
    // held task.
    EXPECT_EQ(shortcut, 0);
    EXPECT_TRUE(logs.Contains("can not find taskInfo by taskId:102"));
}

TEST(TaskController, ARefusedClaimShowsOnlyItsWord) {
    TaskWorld w;
    w.Login({{102, 3, true}});
    int shortcut = 0;
    w.tasks->refreshShortCutTaskHandler.Add(&w, [&] { ++shortcut; });
    // The second argument is the result code. Anything but success is also the id of the word to
    // show, which is why the same number is looked up below.
    w.ClaimReply(102, 10110711);
    // The task must stay held and unmarked, so that the player can claim it again later.
    EXPECT_EQ(w.HeldIds(), (std::vector<uint32_t>{102}));
    EXPECT_FALSE(w.tasks->GetTask(102)->isGet);
    EXPECT_EQ(shortcut, 0);
    const auto texts = w.FlyTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], TaskWorld::Word(10110711));
    EXPECT_FALSE(w.ui->IsOpening("ui/get_award/get_award_view"));
}

// Login hands 901 to the medals, and the claim reply must follow it there: the medals learn the
// quest's id and mark their own entry instead of dropping it.
TEST(TaskController, AMedalClaimGoesToTheMedalsWithItsDeletedTask) {
    TaskWorld w;
    w.Login({{901, 1, true}});
    ASSERT_EQ(Zel::Medal::Model::MedalProxy::Instance()->MedalRewardList().size(), 1u);
    w.ClaimReply(901);
    auto* medals = Zel::Medal::Model::MedalProxy::Instance();
    EXPECT_EQ(medals->Questid(), 901u);
    ASSERT_EQ(medals->MedalRewardList().size(), 1u);
    EXPECT_TRUE(medals->MedalRewardList()[0]->isGet);
}

// Through the client's wiring a medal claim shows its reward in the task reward pop-up: without the
// task-score entry, and its close checks for a level-up.
TEST(TaskController, AMedalClaimShowsItsRewardWithoutTheTaskScoreAndChecksTheLevelAtClose) {
    using Zel::Medal::Model::MedalProxy;
    // The hook is static, and the client's wiring below may replace it. Its value is kept before
    // that and put back when the test ends.
    TestSupport::Restore<decltype(MedalProxy::showTaskAward)> keepAward{MedalProxy::showTaskAward};
    std::string table = kTasks;
    const std::string medal = "901,1,0,i,task,7,0,0,1,0,0,0,,5,1,1,10,1:150:10\n";
    // Gives the medal task a second reward, 20 of item 132, beside the 10 of item 150. If the
    // shared table no longer held this exact row, find would give npos and replace would throw, so
    // the test cannot run on an unchanged table unnoticed.
    table.replace(table.find(medal), medal.size(),
                  "901,1,0,i,task,7,0,0,1,0,0,0,,5,1,1,10,1:150:10;1:132:20\n");
    TaskWorld w(table.c_str());
    // Has to run before the claim, since it connects the medals to the reward pop-up.
    Zel::Features::LinkTask();
    w.Login({{901, 1, true}});
    w.ClaimReply(901);
    w.Step();
    ASSERT_TRUE(w.ui->IsOpening(Zel::GetAward::View::GetAwardView::PrefabPath));
    std::vector<uint32_t> shown;
    for (const auto& a : Zel::GetAward::Model::GetAwardProxy::Instance()->GetAwardList())
        shown.push_back(a->subId);
    // The row grants 150 and 132, but the pop-up lists 150 alone: 132 is the task score and is
    // left out.
    EXPECT_EQ(shown, (std::vector<uint32_t>{150}));
    // The claim brought a level; the pop-up's close shows it.
    w.game->SetBaseRes(EBaseResType::Level, 21);
    // Lets time pass with the pop-up still open, to show that the new level alone does not bring
    // up the level-up window; the close has to trigger it.
    w.Step(0.5, 4);
    EXPECT_FALSE(w.ui->IsOpening(Zel::Game::GameProxy::LEVELUP_VIEW));
    w.ui->Get<Zel::GetAward::View::GetAwardView>(Zel::GetAward::View::GetAwardView::PrefabPath)->ClickClose();
    w.Step(0.5, 4);
    EXPECT_TRUE(w.ui->IsOpening(Zel::Game::GameProxy::LEVELUP_VIEW)) << "the close checks for a level-up";
}

// SendTaskFinish chooses by the state of the task: a complete one sends a claim request, an
// unfinished one leads the player to where it can be done, and an id that is not held is logged.
TEST(TaskController, ClaimOrGo) {
    TaskWorld w;
    w.Login({{102, 3, true}, {101, 12, false}, {202, 0, false}});
    w.taskController->SendTaskFinish(102);
    auto sent = w.Sent<P::CLIENT2LOBBY_CommitQuestReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->questid(), 102u);
    // 101 is unfinished and its target is a level, so there is no window to go to and the hint
    // opens instead.
    w.taskController->SendTaskFinish(101);
    w.Step();
    EXPECT_TRUE(w.ui->IsOpening(Zel::Tips::View::LevelUpAlertTipsView::PrefabPath))
        << "a level target opens the level-up hint";
    w.ui->Close(Zel::Tips::View::LevelUpAlertTipsView::PrefabPath, true);
    // The claim above was sent but no reply was delivered, so 102 is still held. Turning it back
    // to unfinished lets the same task show the other branch.
    w.tasks->GetTask(102)->isComplete = false;
    w.taskController->SendTaskFinish(102);
    w.Step();
    w.Step();
    auto* view = w.ui->Get<TaskView>(TaskView::PATH);
    ASSERT_NE(view, nullptr) << "an unfinished task opens its function (the daily tasks)";
    EXPECT_EQ(view->CurrentTab(), 1);
    // The count is still the one from the first call: neither the hint nor the go-to action sent a
    // claim.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_CommitQuestReq>().size(), 1u);
    ZelTest::LogCapture log;
    w.taskController->SendTaskFinish(4242);
    EXPECT_TRUE(log.Contains("can not find taskInfo by taskId:4242"));
}

// The cost question is the one the client installs (the treasure alert): it shows the price and its tick
// of "not again today" marks the day.
TEST(TaskController, TheInstantFinishChecksTheCostAndAsksOncePerDay) {
    using Zel::Treasure::View::TreasureAlertResView;
    TaskWorld w;
    // The device store outlives a world: no day's mark of an earlier run holds here.
    Engine::PlayerPrefs::DeleteKey(std::to_string(w.game->playerInfo()->charId) + TaskTemplate::TodayKey);
    w.Login({{201, 1, false}});
    TaskTemplate row;
    row.taskId = 201;
    // Looks the question up anew on each call and treats one that is being destroyed as closed, so
    // no pointer to a dying view is used.
    auto question = [&]() -> TreasureAlertResView* {
        Engine::SceneObject* o = w.ui->Get(TreasureAlertResView::PATH);
        return o && !o->destroying() ? o->GetComponent<TreasureAlertResView>() : nullptr;
    };
    ASSERT_TRUE(TaskTemplate::confirmCost) << "installed at start-up";
    // One diamond less than the price of 20: the click must show the word for the lack and open no
    // question.
    w.game->SetBaseRes(EBaseResType::Diamond, 19);
    row.ClickOneKeyFinishBtn();
    EXPECT_FALSE(question());
    ASSERT_EQ(w.FlyTexts().size(), 1u);
    EXPECT_EQ(w.FlyTexts()[0], TaskWorld::Word(TaskTemplate::WordLack));
    // Exactly the price is enough, so the limit itself counts as affordable.
    w.game->SetBaseRes(EBaseResType::Diamond, 20);
    row.ClickOneKeyFinishBtn();
    w.Step();
    TreasureAlertResView* ask = question();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->currData().count, 20u);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_TaskComplete_Req>().empty()) << "nothing before the confirmation";
    // The tick alone sends nothing; the confirmation that follows sends the single request and
    // leaves the day marked.
    ask->ClickTodayAlert();
    ask->ClickConfirmBtn();
    w.Step();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_TaskComplete_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_TaskComplete_Req>()[0]->taskid(), 201u);
    EXPECT_TRUE(Zel::UI::GameUtil::GetTodayAlert(TaskTemplate::TodayKey));
    // Waits until the confirmed question is gone, 30 steps at most. Otherwise the check after the
    // second click could find the old question and take it for a new one.
    for (int i = 0; i < 30 && question(); ++i) w.Step();
    row.ClickOneKeyFinishBtn();
    w.Step();
    EXPECT_FALSE(question()) << "marked for today: sent at once";
    // The second click adds its request without a question, which makes two in total.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_TaskComplete_Req>().size(), 2u);
}

}  // namespace
