/*
 * Builds the client that the task and title tests run against: config tables held in memory, the
 * item, hero, medal, task and title components on one root, and a level-20 player. Server input
 * takes two paths. Login hands its message straight to the controller's character handler, while
 * Progress and ClaimReply go through Deliver, which sends over the hub and then runs a frame. Tap
 * acts on an open view as a player would, and HeldIds and Text read back what the model and the
 * labels hold. The reminder feed is shared by the whole program, so it is emptied at both ends of
 * a world's life.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign/mapnew/RegisterCampaignViews.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "framework/net/CommandName.h"
#include "guide/task/RegisterTaskComponents.h"
#include "guide/task/TaskController.h"
#include "guide/task/TaskProxy.h"
#include "guide/title/PlayerTitleController.h"
#include "guide/title/PlayerTitleProxy.h"
#include "guide/title/RegisterPlayerTitleComponents.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/medal/MedalController.h"
#include "heroscreens/medal/MedalProxy.h"
#include "heroscreens/medal/RegisterMedalComponents.h"
#include "items/model/ItemProxy.h"
#include "items/rewards/RegisterItemViews.h"
#include "items/tips/LevelUpAlertTipsView.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/Restore.h"
#include "tests/support/TestProviders.h"
#include "ui/reminder/ReminderFeed.h"

namespace TaskTest {

namespace P = Zel::Protocol;
using Zel::Game::EBaseResType;
using Zel::Task::Controller::TaskController;
using Zel::Task::Model::TaskInfo;
using Zel::Task::Model::TaskProxy;

// Tasks of every kind: main (1), side (6), everyday (2, one with a finish cost), achievement (5), a title
// task (8), a medal task (Show 5), an exploit reward (Show 2) and a cross-server war task (Show 3).
inline constexpr const char* kTasks =
    "TaskID,NameUIWordsID,DesUIWordsID,TaskIcon,CollectiveDrawings,TaskType,TaskTarget,TargetVal1,TargetVal2,"
    "FunctionId,FunctionTargetVal,TargetUIWordsID,FinishCost,Show,taskrate,order,AchievementVal,TaskReward\n"
    "101,1,13952002,i,task,1,13,0,15,204,0,0,,1,1,2,0,1:103:100\n"
    "102,1,13952003,i,task,1,10,0,3,61,0,0,,1,1,1,0,1:103:200\n"
    "601,1,13952003,i,task,6,10,0,3,14,0,0,,1,1,1,0,1:103:50\n"
    "201,1,13952004,i,task,2,5,0,3,25,7,0,1:104:20,1,1,1,0,1:103:10;1:132:20\n"
    "202,1,13952005,i,task,2,4,0,1,13,0,13951001,,1,1,2,0,1:103:20\n"
    "501,1,13952006,i,task,5,10,0,5,14,0,0,,1,1,1,5,1:104:5\n"
    "801,1,13952007,i,task,8,13,0,5,13,0,0,,1,1,1,0,1:103:1\n"
    "901,1,0,i,task,7,0,0,1,0,0,0,,5,1,1,10,1:150:10\n"
    "902,1,0,i,task,1,0,0,1,0,0,0,,2,1,1,0,1:103:1\n"
    "903,1,0,i,task,1,0,0,1,0,0,0,,3,1,1,0,1:103:1\n";
// Two bands: up to level 40 and up to 200; rows deliberately out of score order.
inline constexpr const char* kScores =
    "id,score,maxlevel,reward\n"
    "1,60,40,1:103:2\n2,30,40,1:103:1\n3,90,40,1:103:3\n4,120,40,1:103:4\n5,150,40,1:103:5\n"
    "6,50,200,1:103:6\n7,100,200,1:103:7\n";
// Title 1 (Type 1, Val 801) is earned through task 801 of kTasks; title 2 (Type 2, Val 5001) comes
// from an item. Title 3 names task 999, which kTasks has no row for, so it stays unobtained unless
// a login lists it; its level 9 lies beyond the colour tables and it is the only row with a
// requirement text. A bonus reads type:base:add:base percent:add percent, so 22:100:0:10:0 gives
// property 22 a base of 100 and a base percent of 10.
inline constexpr const char* kTitles =
    "TitleID,TitleName,TitleText,TitleLv,Type,Val,CollectiveDrawings,IconRes,TitlePr\n"
    "1,13953001,0,2,1,801,title,t1,22:100:0:10:0\n"
    "2,13953002,0,4,2,5001,title,t2,5:50:0:0:0\n"
    "3,13953003,13953103,9,1,999,title,t3,0\n";

// A client with the task, title, medal and item models; a level-20 player.
struct TaskWorld : TestSupport::ClientViewWorld<TaskWorld> {
    // A task entry may lead to the level-up alert, which marks its guide as running for the whole program.
    TestSupport::Restore<bool> keepLevelUpGuide{Zel::Tips::View::LevelUpAlertTipsView::isLevelUPNewHand};
    // These four are borrowed, not owned: the constructor fills them once the components sit on
    // the root, and they are null before that.
    TaskProxy* tasks = nullptr;
    TaskController* taskController = nullptr;
    Zel::PlayerTitle::Model::PlayerTitleProxy* titles = nullptr;
    Zel::PlayerTitle::Controller::PlayerTitleController* titleController = nullptr;

    explicit TaskWorld(const char* taskTable = kTasks, const char* scoreTable = kScores)
        : ClientViewWorld("") {
        // The tables go in before any component exists. Parsed tables are cached, so a test that
        // puts another one after construction must also call ConfigCacheRegistry::ClearAll before
        // the models read it.
        memory->Put("config/task", taskTable);
        memory->Put("config/taskscore", scoreTable);
        memory->Put("config/title", kTitles);
        Zel::UI::ReminderFeed::Get().Clear();
        Zel::Item::RegisterItemViews();
        Zel::MapNew::View::RegisterCampaignViews();
        Zel::Task::RegisterTaskComponents();
        Zel::PlayerTitle::RegisterPlayerTitleComponents();
        Zel::Medal::RegisterMedalComponents();
        Zel::Item::AddItemComponents(root);
        root->AddComponent<Zel::Hero::Model::HeroProxy>();
        Zel::Medal::AddMedalComponents(root);
        Zel::Task::AddTaskComponents(root);
        Zel::PlayerTitle::AddPlayerTitleComponents(root);
        // Read only after the Add calls above, since the instances come from the components those
        // calls create.
        tasks = TaskProxy::Instance();
        taskController = TaskController::Instance();
        titles = Zel::PlayerTitle::Model::PlayerTitleProxy::Instance();
        titleController = Zel::PlayerTitle::Controller::PlayerTitleController::Instance();
        // Time and level are set before the first frames run. Level 20 falls in the lower band of
        // kScores, so rows 1 to 5 apply and not the ones up to 200.
        game->SetServerTime(1'800'000'000);
        game->SetBaseRes(EBaseResType::Level, 20);
        Step(0.0);
        Step();
    }
    ~TaskWorld() { Zel::UI::ReminderFeed::Get().Clear(); }

    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        // The message is copied, so the caller may change and reuse its own. Nothing here checks
        // that T is the type belonging to cmd; a wrong pair would reach the receivers under the
        // wrong name.
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
        Step();
    }
    // Fills one quest record. The player's count travels in targetvalue, while the goal stays in
    // the table's TargetVal2. Complete is not worked out from the count: 801 has a goal of 5, so a
    // finished one must be passed as count 5 and complete true.
    static void Quest(P::ClientQuest* q, uint32_t id, uint64_t count, bool complete, uint32_t show = 1,
                      uint32_t got = 0) {
        q->set_questid(id);
        q->set_complete(complete ? 1 : 0);
        q->set_targetvalue(count);
        q->set_isshow(show);
        q->set_isget(got);
        q->set_completetime(77);
    }
    // A login bundle's character message with these quests (id, count, complete).
    void Login(const std::vector<std::tuple<uint32_t, uint64_t, bool>>& quests,
               const std::vector<uint32_t>& obtainedTitles = {}, uint32_t worn = 0) {
        // No frame runs here, unlike in Deliver. Title ids are added as given, duplicates
        // included, and a worn id of 0 means that no title is worn.
        P::LOBBY2CLIENT_CharInfo msg;
        for (auto [id, count, complete] : quests) Quest(msg.add_quests(), id, count, complete);
        for (uint32_t t : obtainedTitles) msg.add_activetitleid(t);
        msg.set_weartitleid(worn);
        controller->charInfoModelsHandler.Invoke(msg);
    }
    void Progress(uint32_t id, uint64_t count, bool complete) {
        P::LOBBY2CLIENT_QuestObj msg;
        Quest(msg.mutable_quest(), id, count, complete);
        Deliver(P::LOBBY2CLIENT_QUEST_OBJ_NTF, msg);
    }
    // A ret of 0 is success. The deleteid field is set only for a non-zero id, so a plain reply
    // leaves it absent.
    void ClaimReply(uint32_t id, uint32_t ret = 0, uint32_t deleteId = 0) {
        P::LOBBY2CLIENT_CommitQuestRet msg;
        msg.set_ret(ret);
        msg.set_questid(id);
        if (deleteId)
            msg.set_deleteid(deleteId);
        Deliver(P::LOBBY2CLIENT_COMMIT_QUEST_RET, msg);
    }
    std::vector<uint32_t> HeldIds() const {
        std::vector<uint32_t> ids;
        for (const auto& [id, task] : tasks->GetTaskDict()) ids.push_back(id);
        return ids;
    }
    // A player's tap at a part of an open view, through the hit test; false when the part is missing.
    bool Tap(const std::string& view, const std::string& path) {
        Engine::SceneObject* o = In(view, path);
        if (!o)
            return false;
        // The tap is aimed at the part's place on the screen, not at the object itself. True
        // therefore says only that the part was found; a test has to check the effect on its own.
        Engine::UIDriver driver;
        driver.TapScreen(driver.ScreenPointOf(o));
        Step(0.0);
        return true;
    }
    // A missing part, a part without a label and an empty label all give an empty string, so
    // comparing with "" does not prove that the part exists.
    std::string Text(const std::string& view, const std::string& path) const {
        Engine::SceneObject* o = In(view, path);
        auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->text() : std::string();
    }
};

}  // namespace TaskTest
