// What reaches the country war from outside: the task feature's login, progress and claim of the war's
// reward quests, and the scripts' view of the model.
#include <gtest/gtest.h>

#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"
#include "guide/task/TaskController.h"
#include "guide/task/TaskInfo.h"
#include "guide/task/TaskProxy.h"
#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/social.pb.h"
#include "tests/crossserver/serverwar/ServerWarWorld.h"
#include "tests/support/LogCapture.h"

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
    // Both task components are stepped once before the login is announced, because the quests
    // reach the war through them.
    w.Step();
    P::LOBBY2CLIENT_CharInfo info;
    *info.add_quests() = W::Quest(3, false, 1);
    *info.add_quests() = W::Quest(40, false, 0);
    *info.add_quests() = W::Quest(5, false, 2);
    // The login carries quests 3, 40 and 5. Only 3 and 5 are the war's, so the list has two
    // entries, in the order of the message.
    w.gc->charInfoModelsHandler.Invoke(info);
    ASSERT_EQ(w.war->JifenRewardList.size(), 2u);
    EXPECT_EQ(w.war->JifenRewardList[0]->uiId, 3u);
    int updates = 0;
    // Added after the login, so the count covers the two later messages alone: one update for the
    // progress and one for the claim.
    w.war->updateRewardStatusHandler.Add(&updates, [&updates](const auto&) { ++updates; });
    P::LOBBY2CLIENT_QuestObj progress;
    *progress.mutable_quest() = W::Quest(3, true, 5);
    w.Deliver(P::LOBBY2CLIENT_QUEST_OBJ_NTF, progress);
    EXPECT_TRUE(w.war->JifenRewardList[0]->isComplete);
    P::LOBBY2CLIENT_CommitQuestRet claimed;
    // A result of 0 marks an accepted claim; the quest is then named by its id alone, and the
    // listed entry with that id becomes claimed.
    claimed.set_ret(0);
    claimed.set_questid(3);
    w.Deliver(P::LOBBY2CLIENT_COMMIT_QUEST_RET, claimed);
    EXPECT_TRUE(w.war->JifenRewardList[0]->isGet);
    EXPECT_EQ(updates, 2);
    // A day change without quests empties the list.
    w.gc->newDayModelsHandler.Invoke(P::LOBBY2CLIENT_NewDayUpdate_Ntf());
    EXPECT_TRUE(w.war->JifenRewardList.empty());
}

// A fresh interpreter for one test, closed again at its end, and one expression's value.
struct Scripts {
    LuaInterpreter& lua;
    // The comma operator fixes the order: the old interpreter is shut down first, then the
    // reference is bound to a new one. Globals left by an earlier test are gone that way.
    Scripts() : lua((LuaInterpreter::Shutdown(), LuaInterpreter::GetOrCreate())) {}
    // Some tests shut the interpreter down themselves before this runs, so Shutdown has to accept
    // being called again.
    ~Scripts() { LuaInterpreter::Shutdown(); }
    // Takes an expression, not a statement, since "return " is put in front of it. If the chunk
    // returns nothing, a default value stands for the result; of several results the first is
    // taken.
    LuaValue eval(const std::string& e) {
        auto v = lua.DoString("return " + e, "probe");
        return v.empty() ? LuaValue() : v.front();
    }
};

TEST(ServerWarSeams, ScriptsReadAndWriteTheModelAndTheSchedule) {
    W w;
    Scripts scripts;
    LuaInterpreter& lua = scripts.lua;
    auto eval = [&scripts](const std::string& e) { return scripts.eval(e); };
    // Written from C++ and read from the script below, which shows that both sides work on the
    // same model and not on a copy made when the interpreter started.
    w.war->JifenRank(4);
    w.war->JifenOpponentList({W::Player(8, 5), W::Player(9, 7)});
    EXPECT_EQ(eval("ServerWarProxy.instance.JifenRank").AsInteger(), 4);
    // The scripts count from 1 and see the sorted list: player 9 with power 7 comes before player
    // 8 with power 5.
    EXPECT_EQ(eval("ServerWarProxy.instance.JifenOpponentList[1]").AsInteger(), 9);
    lua.DoString("ServerWarProxy.instance.ECountry = 3", "probe");
    EXPECT_EQ(w.war->GetECountry(), ECountry::Wu);
    // 3 is a country and is taken over as Wu; 9 is none, and the setter raises a script error.
    EXPECT_THROW(lua.DoString("ServerWarProxy.instance.ECountry = 9", "probe"), LuaError);
    // The status is read as a property, without parentheses, while the seconds left are a function
    // call. Scripts depend on this difference in form.
    EXPECT_EQ(eval("ServerWarUtil.ServerWarStatus").AsInteger(),
              eval("EServerWarStatus.JifenWaiting").AsInteger());
    EXPECT_EQ(eval("ServerWarUtil.JifenWarLeftSecond()").AsInteger(), -1);
    LuaInterpreter::Shutdown();
}

// The scripts read the player's own record, the four top players and the two ranking replies; they write a
// record back (a record read is a copy until then) or clear it, and bad values are refused without changing
// the model.
TEST(ServerWarSeams, ScriptsReadAndWriteTheWarsRecordsAndReadTheRankings) {
    W w;
    Scripts scripts;
    LuaInterpreter& lua = scripts.lua;
    auto eval = [&scripts](const std::string& e) { return scripts.eval(e); };
    // The arguments after the id are power, country, rank, score and whether the player has won,
    // so each value differs and a mixed-up field would be noticed in the reads below.
    w.war->_selfPlayer = W::Player(8, 5000, 2, 4, 120);
    w.war->JifenTopPlayerInfoWei = W::Player(31, 9000, 1, 1, 300, true);
    auto score = std::make_shared<P::LOBBY2CLIENT_ServerWarGetScoreRank_Ret>();
    score->set_myrank(3);
    score->set_myscore(120);
    *score->add_item() = W::Player(31, 9000, 1, 1, 300);
    *score->add_item() = W::Player(40, 7000, 3, 2, 250);
    w.war->JifenRankData(score);
    // war stays a global of this interpreter, and the later chunks and expressions rely on it.
    lua.DoString("war = ServerWarProxy.instance", "probe");
    struct Read {
        const char* expression;
        int64_t value;
    };
    // Each field is read by its script name, which differs in places from the message's own:
    // charId and effect64 come from the nested player. item[2] is the second entry of the reply,
    // as script lists start at 1.
    for (const Read& r :
         {Read{"war._selfPlayer.charId", 8}, Read{"war._selfPlayer.effect64", 5000},
          Read{"war._selfPlayer.country", 2}, Read{"war._selfPlayer.rank", 4},
          Read{"war._selfPlayer.score", 120}, Read{"war._selfPlayer.photo", 1},
          Read{"war.JifenTopPlayerInfoWei.charId", 31}, Read{"war.JifenRankData.myrank", 3},
          Read{"war.JifenRankData.myscore", 120}, Read{"#war.JifenRankData.item", 2},
          Read{"war.JifenRankData.item[2].charId", 40}, Read{"war.JifenRankData.item[2].score", 250}})
        EXPECT_EQ(eval(r.expression).AsInteger(), r.value) << r.expression;
    EXPECT_EQ(eval("war._selfPlayer.charName").AsString(), "p8");
    EXPECT_EQ(eval("war._selfPlayer.server_name").AsString(), "s8");
    EXPECT_TRUE(eval("war.JifenTopPlayerInfoWei.win").AsBool());
    // What was not set, be it a record or a ranking reply, reads as nil and raises no error.
    for (const char* none : {"war.JifenTopPlayerInfoShu", "war.JifenTopPlayerInfoWu",
                             "war.JifenTopPlayerInfoQunxiong", "war.ZhengbaRankData"})
        EXPECT_TRUE(eval(none).IsNil()) << none;

    // mine is a global on purpose: the next chunk writes it back, and the refusals further down
    // try bad values on it.
    lua.DoString(R"(
        mine = war._selfPlayer
        mine.score = 150
        mine.win = true
    )",
                 "probe");
    EXPECT_EQ(w.war->_selfPlayer->score(), 120u) << "a record read is a copy";
    // Assigning the record is what carries score 150 into the model. A new record is made from an
    // id and filled field by field; assigning nil clears the Wei record set above.
    lua.DoString(R"(
        war._selfPlayer = mine
        local wu = ClientServerWarPlayer.New(77)
        wu.country = 3
        wu.score = 280
        war.JifenTopPlayerInfoWu = wu
        war.JifenTopPlayerInfoWei = nil
    )",
                 "probe");
    ASSERT_TRUE(w.war->_selfPlayer);
    EXPECT_EQ(w.war->_selfPlayer->score(), 150u);
    EXPECT_TRUE(w.war->_selfPlayer->win());
    // The id survives the round trip through the script, though the script changed only score and
    // win.
    EXPECT_EQ(w.war->_selfPlayer->battle_player().charid(), 8u);
    ASSERT_TRUE(w.war->JifenTopPlayerInfoWu);
    EXPECT_EQ(w.war->JifenTopPlayerInfoWu->battle_player().charid(), 77u);
    EXPECT_EQ(w.war->JifenTopPlayerInfoWu->score(), 280u);
    EXPECT_FALSE(w.war->JifenTopPlayerInfoWei);

    auto fight = std::make_shared<P::LOBBY2CLIENT_ServerWarGetFightRank_Ret>();
    fight->set_times(6);
    fight->set_myrank(2);
    *fight->add_item() = W::Player(50, 8000, 4, 1);
    // The fight ranking has been nil until here; once the reply is stored, the same script
    // expression finds it.
    w.war->ZhengbaRankData(fight);
    EXPECT_EQ(eval("war.ZhengbaRankData.times").AsInteger(), 6);
    EXPECT_EQ(eval("war.ZhengbaRankData.myrank").AsInteger(), 2);
    EXPECT_EQ(eval("war.ZhengbaRankData.item[1].country").AsInteger(), 4);

    // The cases cover a wrong kind of value, an object of another type, a country or rank outside
    // its range, a missing or negative id, and writes to what scripts may only read: the two
    // ranking replies and a record's charId.
    for (const char* bad :
         {"war._selfPlayer = 5", "war._selfPlayer = war", "war.JifenTopPlayerInfoShu = TaskInfo.New(3)",
          "war.JifenTopPlayerInfoQunxiong = 'p'", "mine.country = 9", "mine.rank = -1", "mine.score = 'x'",
          "ClientServerWarPlayer.New(-3)", "ClientServerWarPlayer.New('x')", "ClientServerWarPlayer.New()",
          "war.JifenRankData = nil", "war.ZhengbaRankData = war.JifenRankData", "war._selfPlayer.charId = 9"})
        EXPECT_THROW(lua.DoString(bad, "probe"), LuaError) << bad;
    EXPECT_EQ(w.war->_selfPlayer->score(), 150u) << "the refusals changed nothing";
    EXPECT_EQ(w.war->_selfPlayer->battle_player().charid(), 8u);
    EXPECT_FALSE(w.war->JifenTopPlayerInfoShu);
    EXPECT_FALSE(w.war->JifenTopPlayerInfoQunxiong);
    // The pointers are compared, so the model must still hold the very replies stored above, not
    // equal copies.
    EXPECT_EQ(w.war->JifenRankData(), score);
    EXPECT_EQ(w.war->ZhengbaRankData(), fight);
    LuaInterpreter::Shutdown();
}

// The scripts follow the model's delegates with their own functions, removed by the same function, and
// replace a reward quest; a failing handler is logged without stopping the others, and bad arguments are
// refused.
TEST(ServerWarSeams, ScriptsFollowTheDelegatesAndUpdateARewardQuest) {
    W w;
    // The capture is set up before the handlers run, so that it holds the warning the failing one
    // causes.
    ZelTest::LogCapture log;
    Scripts scripts;
    LuaInterpreter& lua = scripts.lua;
    auto eval = [&scripts](const std::string& e) { return scripts.eval(e); };
    // broken is added to updateIsOpening before onOpen. If its error ended the round of calls,
    // "open" would be missing from seen. Each handler appends a line, so seen records the
    // arguments as well as the order.
    lua.DoString(R"(
        seen = {}
        war = ServerWarProxy.instance
        function onScore(v) seen[#seen + 1] = "score " .. v end
        function onCountry(c) seen[#seen + 1] = "country " .. c end
        function onOpen() seen[#seen + 1] = "open" end
        function onQuest(t) seen[#seen + 1] = "quest " .. t.uiId .. " " .. tostring(t.isGet) end
        function broken() error("handler broke") end
        war.changeScoreHandler:Add(onScore)
        war.selectedCountryHandler:Add(onCountry)
        war.updateIsOpening:Add(broken)
        war.updateIsOpening:Add(onOpen)
        war.updateRewardStatusHandler:Add(onQuest)
    )",
                 "probe");
    EXPECT_EQ(eval("war.updateIsOpening.Count").AsInteger(), 2);
    // These three writes give the first three lines of seen. Shu arrives in the script as the
    // number 2.
    w.war->Score(12);
    w.war->SetECountry(ECountry::Shu);
    w.war->IsOpening(true);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "handler broke"));
    // Removing the same function (fetched anew) stops it; another function was never added.
    EXPECT_TRUE(eval("war.changeScoreHandler:Remove(onScore)").AsBool());
    EXPECT_FALSE(eval("war.changeScoreHandler:Remove(onOpen)").AsBool());
    // With onScore removed this write leaves no trace: "score 13" must not appear in seen.
    w.war->Score(13);
    // A listed quest replaced from the script fires with it; an unlisted one changes nothing.
    w.war->JifenRewardList = {std::make_shared<Zel::Task::Model::TaskInfo>(3),
                              std::make_shared<Zel::Task::Model::TaskInfo>(5)};
    // Quest 5 is listed, so the call replaces the second entry and fires. Quest 8 is not, so the
    // list keeps its two entries and onQuest is not called again.
    lua.DoString(R"(
        local q = TaskInfo.New(5)
        q.isGet = true
        q.curCount = 10
        war:UpdateRewardStatus(q)
        war:UpdateRewardStatus(TaskInfo.New(8))
    )",
                 "probe");
    ASSERT_EQ(w.war->JifenRewardList.size(), 2u);
    EXPECT_TRUE(w.war->JifenRewardList[1]->isGet);
    EXPECT_EQ(w.war->JifenRewardList[1]->curCount, 10u);
    EXPECT_EQ(eval("war.JifenRewardList[2].uiId").AsInteger(), 5);
    std::vector<std::string> seen;
    // The table is read entry by entry through the interpreter, counting from 1, so this has to
    // happen before the shutdown below.
    for (int i = 1; i <= eval("#seen").AsInteger(); ++i)
        seen.push_back(eval("seen[" + std::to_string(i) + "]").AsString());
    EXPECT_EQ(seen, (std::vector<std::string>{"score 12", "country 2", "open", "quest 5 true"}));
    for (const char* bad : {"war.updateIsOpening:Add(3)", "war.updateIsOpening:Add()",
                            "war:UpdateRewardStatus(5)", "war:UpdateRewardStatus(war)", "TaskInfo.New(-1)"})
        EXPECT_THROW(lua.DoString(bad, "probe"), LuaError) << bad;
    // The two are broken and onOpen. A refused Add must raise its error before anything is stored.
    EXPECT_EQ(w.war->updateIsOpening.Count(), 2u) << "nothing added by the refusals";
    // Handlers of a closed interpreter are not run and break nothing.
    LuaInterpreter::Shutdown();
    // The delegate still lives in the model after the interpreter is gone. This write must reach
    // its end without calling into it, and the value itself must be set.
    w.war->IsOpening(false);
    EXPECT_FALSE(w.war->IsOpening());
}

}  // namespace
