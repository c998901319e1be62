// Medals: the task list, activation by the Medal resource, claims and their one reward pop-up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guide/task/RegisterTaskComponents.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/medal/MedalController.h"
#include "heroscreens/medal/MedalData.h"
#include "heroscreens/medal/MedalProxy.h"
#include "heroscreens/medal/TaskData.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"
#include "tests/heroscreens/BonusTestWorld.h"
#include "tests/support/Restore.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using BonusTest::BonusWorld;
using Zel::Game::EBaseResType;
using Zel::Hero::Model::EStatSource;
using Zel::Hero::Model::StatSources;
using Zel::Medal::Controller::MedalController;
using Zel::Medal::Model::MedalInfo;
using Zel::Medal::Model::MedalProxy;
using Zel::Medal::Model::TaskInfo;
namespace P = Zel::Protocol;

const char* kMedals =
    "MedalID,Name,Text,Icon,CollectiveDrawings,LimitVal,MedalQuality,MedalPro\n"
    "7,13931001,0,medal_1,medal,-1,2,4:100:9:0:0\n"
    "3,13931002,0,medal_2,medal,10,3,5:20:0:0:0\n"
    "5,13931003,0,medal_3,medal,30,4,7:0:0:4:0\n";
// 9001-9003 are medal tasks; 9100 is another kind of task.
const char* kTasks =
    "TaskID,NameUIWordsID,TaskIcon,CollectiveDrawings,TargetVal2,FunctionId,FunctionTargetVal,"
    "TargetUIWordsID,"
    "Show,taskrate,AchievementVal,TaskReward,order,Type\n"
    "9001,13932001,t,task,1,0,0,0,5,2,10,1:150:10;1:103:2000,1,6\n"
    "9002,13932002,t,task,5,92,0,0,5,3,20,1:150:20,2,6\n"
    "9003,13932003,t,task,10,0,0,13932003,5,4,30,1:104:50,3,6\n"
    "9100,13932001,t,task,1,0,0,0,1,2,10,1:103:1,1,1\n";

P::ClientQuest Quest(uint32_t id, bool complete, uint64_t count, bool got = false, bool show = true) {
    P::ClientQuest q;
    q.set_questid(id);
    q.set_complete(complete ? 1 : 0);
    q.set_targetvalue(count);
    q.set_isshow(show ? 1 : 0);
    q.set_isget(got ? 1 : 0);
    q.set_completetime(0);
    return q;
}

// Claims show their reward through the task feature's pop-up: the world records the task ids it is given.
struct MedalWorld : BonusWorld {
    TestSupport::Restore<std::function<void(uint32_t)>> keepAwardHook{MedalProxy::showTaskAward};
    std::vector<uint32_t> shownTasks;
    MedalWorld() {
        MedalProxy::showTaskAward = [this](uint32_t id) { shownTasks.push_back(id); };
        Table(Zel::Medal::Model::MedalData::PATH, kMedals);
        Table(Zel::Medal::Model::TaskData::PATH, kTasks);
        AddFeatures();
        // The task controller hands the medal tasks' notices on to the medal controller.
        Zel::Task::AddTaskComponents(root);
        Step(0.0);
        proxy = MedalProxy::Instance();
        medals = MedalController::Instance();
    }
    void Login(const std::vector<P::ClientQuest>& quests) {
        P::LOBBY2CLIENT_CharInfo msg;
        for (const auto& q : quests) *msg.add_quests() = q;
        controller->charInfoModelsHandler.Invoke(msg);
    }
    void Claimed(uint32_t id, uint32_t deleteId = 0, uint32_t ret = 0) {
        P::LOBBY2CLIENT_CommitQuestRet r;
        r.set_ret(ret);
        r.set_questid(id);
        if (deleteId)
            r.set_deleteid(deleteId);
        Deliver(P::LOBBY2CLIENT_COMMIT_QUEST_RET, r);
    }
    void Progress(const P::ClientQuest& q) {
        P::LOBBY2CLIENT_QuestObj msg;
        *msg.mutable_quest() = q;
        Deliver(P::LOBBY2CLIENT_QUEST_OBJ_NTF, msg);
    }
    std::vector<uint32_t> Ids() const {
        std::vector<uint32_t> out;
        for (const auto& t : proxy->MedalRewardList()) out.push_back(t->uiId);
        return out;
    }
    MedalProxy* proxy = nullptr;
    MedalController* medals = nullptr;
};

TEST(MedalProxy, MedalsActivateAtTheirLimitAndTheFirstLookRaisesNothing) {
    MedalWorld world;
    world.Res(EBaseResType::Medal, 10);
    world.Login({Quest(9001, false, 0), Quest(9100, true, 1), Quest(9002, false, 1)});
    EXPECT_EQ(world.Ids(), (std::vector<uint32_t>{9001, 9002}));

    std::vector<std::pair<int32_t, int32_t>> lit;  // medal id, index
    world.proxy->updateMedalHandler.Add(&lit, [&](const std::shared_ptr<MedalInfo>& info, int32_t i) {
        lit.emplace_back(info->medalData->medalID, i);
    });
    // The first task update takes the medals as they stand: the negative limit and the exact limit are
    // active, and no event is raised for them.
    world.Progress(Quest(9001, true, 1));
    EXPECT_TRUE(lit.empty());
    EXPECT_TRUE(world.proxy->GetMedalInfo(7)->IsActivate());
    EXPECT_TRUE(world.proxy->GetMedalInfo(3)->IsActivate());
    EXPECT_FALSE(world.proxy->GetMedalInfo(5)->IsActivate());
    EXPECT_EQ(world.proxy->GetActivateMedalCount(), 2);
    EXPECT_EQ(world.proxy->GetMedalTotalCount(), 3);

    // A rise of the resource lights the medal at once, with its index in table order.
    world.Res(EBaseResType::Medal, 30);
    EXPECT_EQ(lit, (std::vector<std::pair<int32_t, int32_t>>{{5, 2}}));
    EXPECT_EQ(world.proxy->TempMedalData()->medalID, 5);
    world.Progress(Quest(9002, false, 3));
    EXPECT_EQ(lit.size(), 1u);
    // The active medals' base sets (the growth set counts at level 0).
    auto pair = StatSources::Ask(EStatSource::Medal, Zel::Hero::Model::HeroInfo(101), false);
    EXPECT_FLOAT_EQ(pair.value.hpMax, 100);
    EXPECT_FLOAT_EQ(pair.value.basePhyAtk, 20);
    EXPECT_FLOAT_EQ(pair.percent.basePhyDef, 4);
    // A progress notice of a task without a row is ignored.
    EXPECT_FALSE(world.medals->LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(Quest(4242, true, 1)));
}

TEST(MedalData, TheTableIsReadOnceAndKeptWhenTheGameStartsAgain) {
    MedalWorld world;
    ASSERT_EQ(world.proxy->GetMedalTotalCount(), 3);
    // A new entry to the game server clears the config caches and the shipped table has changed since:
    // the medals stay as first read.
    world.Table(Zel::Medal::Model::MedalData::PATH,
                "MedalID,Name,Text,Icon,CollectiveDrawings,LimitVal,MedalQuality,MedalPro\n"
                "8,13931001,0,medal_1,medal,-1,2,4:100:9:0:0\n");
    Zel::Game::ConfigCacheRegistry::ClearAll();
    EXPECT_EQ(world.proxy->GetMedalTotalCount(), 3);
    EXPECT_TRUE(Zel::Medal::Model::MedalData::GetMedalData(7));
    EXPECT_FALSE(Zel::Medal::Model::MedalData::GetMedalData(8));
}

TEST(MedalController, AClaimMarksItsTaskAndShowsItsRewardOnce) {
    MedalWorld world;
    world.Login({Quest(9001, true, 1), Quest(9002, true, 5), Quest(9003, false, 2)});
    auto& feed = Zel::UI::ReminderFeed::Get();
    const std::string dot = Zel::UI::Reminder::MedalProxy::CanShowReminder;
    EXPECT_TRUE(feed.Test(dot));

    // Claiming: a complete task sends its id; a claimed one nothing.
    world.medals->RequestCommitQuestReq(*world.proxy->MedalRewardList()[0]);
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_CommitQuestReq>().size(), 1u);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_CommitQuestReq>()[0]->questid(), 9001u);

    world.Claimed(9001);
    EXPECT_EQ(world.shownTasks, (std::vector<uint32_t>{9001}));
    EXPECT_TRUE(world.proxy->MedalRewardList()[0]->isGet);
    world.medals->RequestCommitQuestReq(*world.proxy->MedalRewardList()[0]);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_CommitQuestReq>().size(), 1u);
    // The resource the claim brings lights a medal after the reply: no second pop-up for that claim.
    world.Res(EBaseResType::Medal, 10);
    world.proxy->ShowAwardView();
    EXPECT_EQ(world.shownTasks.size(), 1u);

    // A claim whose reply removes another task first.
    world.Claimed(9002, 9003);
    EXPECT_EQ(world.Ids(), (std::vector<uint32_t>{9001, 9002}));
    EXPECT_EQ(world.shownTasks, (std::vector<uint32_t>{9001, 9002}));
    EXPECT_FALSE(feed.Test(dot));
    // deleteid equal to questid: the task is gone and no pop-up shows.
    world.Claimed(9002, 9002);
    EXPECT_EQ(world.Ids(), (std::vector<uint32_t>{9001}));
    EXPECT_EQ(world.shownTasks.size(), 2u);
    // A refused claim flies its word and changes nothing.
    world.Claimed(9001, 0, 10610026);
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{BonusWorld::Word(10610026)}));
    // Removing the last task raises the task delegate with it.
    uint32_t removed = 0;
    world.proxy->updateTaskHandler.Add(&removed,
                                       [&](const std::shared_ptr<TaskInfo>& t) { removed = t->uiId; });
    EXPECT_TRUE(world.proxy->RemoveRewardById(9001));
    EXPECT_EQ(removed, 9001u);
    EXPECT_FALSE(world.proxy->RemoveRewardById(9001));
}

TEST(MedalController, NewTasksJoinAndAnUnfinishedTaskLeadsToItsFeature) {
    MedalWorld world;
    world.Login({});
    P::LOBBY2CLIENT_NewQuest fresh;
    *fresh.add_newquest() = Quest(9002, false, 1);
    *fresh.add_newquest() = Quest(9100, false, 0);
    world.Deliver(P::LOBBY2CLIENT_NEW_QUEST_NTF, fresh);
    EXPECT_EQ(world.Ids(), (std::vector<uint32_t>{9002}));
    // The day change replaces the list.
    P::LOBBY2CLIENT_NewDayUpdate_Ntf day;
    *day.add_quests() = Quest(9003, true, 10, false, false);
    day.set_signmon(1);
    world.controller->newDayModelsHandler.Invoke(day);
    EXPECT_EQ(world.Ids(), (std::vector<uint32_t>{9003}));
    // A hidden task still counts for the reminder.
    EXPECT_TRUE(world.proxy->CanShowReminder());

    uint64_t opened = 0;
    world.game->RegisterFunctionWindow(Zel::Game::FunctionType::GodWeapon, [&](uint64_t) { ++opened; });
    TaskInfo unfinished(9002);
    world.medals->RequestCommitQuestReq(unfinished);
    EXPECT_EQ(opened, 1u);
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_CommitQuestReq>().empty());
}

}  // namespace
