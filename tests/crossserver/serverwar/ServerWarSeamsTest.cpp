// What reaches the country war from outside: the task feature's login, progress and claim of the war's
// reward quests, and the scripts' view of the model.
#include <gtest/gtest.h>

#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"
#include "guide/task/TaskController.h"
#include "guide/task/TaskInfo.h"
#include "guide/task/TaskProxy.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/social.pb.h"
#include "tests/crossserver/serverwar/ServerWarWorld.h"

namespace {

using namespace ServerWarTest;
using W = ServerWarWorld;
using GameBase::Core::LuaError;
using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaValue;

TEST(ServerWarSeams, TheTaskFeatureHandsOverTheWarsQuestsTheirProgressAndTheirClaims) {
    W w;
    w.root->AddComponent<Zel::Task::Model::TaskProxy>();
    w.root->AddComponent<Zel::Task::Controller::TaskController>();
    w.Step();
    P::LOBBY2CLIENT_CharInfo info;
    *info.add_quests() = W::Quest(3, false, 1);
    *info.add_quests() = W::Quest(40, false, 0);
    *info.add_quests() = W::Quest(5, false, 2);
    w.gc->charInfoModelsHandler.Invoke(info);
    ASSERT_EQ(w.war->JifenRewardList.size(), 2u);
    EXPECT_EQ(w.war->JifenRewardList[0]->uiId, 3u);
    int updates = 0;
    w.war->updateRewardStatusHandler.Add(&updates, [&updates](const auto&) { ++updates; });
    P::LOBBY2CLIENT_QuestObj progress;
    *progress.mutable_quest() = W::Quest(3, true, 5);
    w.Deliver(P::LOBBY2CLIENT_QUEST_OBJ_NTF, progress);
    EXPECT_TRUE(w.war->JifenRewardList[0]->isComplete);
    P::LOBBY2CLIENT_CommitQuestRet claimed;
    claimed.set_ret(0);
    claimed.set_questid(3);
    w.Deliver(P::LOBBY2CLIENT_COMMIT_QUEST_RET, claimed);
    EXPECT_TRUE(w.war->JifenRewardList[0]->isGet);
    EXPECT_EQ(updates, 2);
    // A day change without quests empties the list.
    w.gc->newDayModelsHandler.Invoke(P::LOBBY2CLIENT_NewDayUpdate_Ntf());
    EXPECT_TRUE(w.war->JifenRewardList.empty());
}

TEST(ServerWarSeams, ScriptsReadAndWriteTheModelAndTheSchedule) {
    W w;
    LuaInterpreter::Shutdown();
    LuaInterpreter& lua = LuaInterpreter::GetOrCreate();
    auto eval = [&lua](const std::string& e) {
        auto v = lua.DoString("return " + e, "probe");
        return v.empty() ? LuaValue() : v.front();
    };
    w.war->JifenRank(4);
    w.war->JifenOpponentList({W::Player(8, 5), W::Player(9, 7)});
    EXPECT_EQ(eval("ServerWarProxy.instance.JifenRank").AsInteger(), 4);
    EXPECT_EQ(eval("ServerWarProxy.instance.JifenOpponentList[1]").AsInteger(), 9);
    lua.DoString("ServerWarProxy.instance.ECountry = 3", "probe");
    EXPECT_EQ(w.war->GetECountry(), ECountry::Wu);
    EXPECT_THROW(lua.DoString("ServerWarProxy.instance.ECountry = 9", "probe"), LuaError);
    EXPECT_EQ(eval("ServerWarUtil.ServerWarStatus").AsInteger(),
              eval("EServerWarStatus.JifenWaiting").AsInteger());
    EXPECT_EQ(eval("ServerWarUtil.JifenWarLeftSecond()").AsInteger(), -1);
    LuaInterpreter::Shutdown();
}

}  // namespace
