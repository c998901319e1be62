/*
 * Sets up a running client for the world boss tests on top of the arena's, and feeds it server
 * replies built by hand. The constructor installs the task table, views, components and a battle
 * entry that only records, then keeps pointers to the singletons for the tests to read. The static
 * helpers build single records, while List, Start, End and Tip wrap such records into replies and
 * deliver them as the server would. A test thus drives the models through messages and checks the
 * proxies, the views or the recorded battle afterwards. The battle entry is installed in a global
 * place, so the destructor takes it out again.
 */
#pragma once

#include <memory>
#include <string>

#include "battle/BattleStartInfo.h"
#include "engine/ui/UILabel.h"
#include "game/IBattleEntry.h"
#include "guide/task/TaskController.h"
#include "modes/worldboss/ExploitRewardController.h"
#include "modes/worldboss/ExploitRewardProxy.h"
#include "modes/worldboss/RegisterWorldBossViews.h"
#include "modes/worldboss/WorldBossController.h"
#include "modes/worldboss/WorldBossLeaderboardController.h"
#include "modes/worldboss/WorldBossProxy.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"
#include "tests/modes/arena/ArenaWorld.h"

namespace WorldBossTest {

namespace P = Zel::Protocol;
using namespace Zel::WorldBoss;

// Takes the battle a set-up asks for, without loading anything.
struct RecordingEntry final : Zel::Game::IBattleEntry {
    // Empty until a set-up asks for a battle; a later request replaces the earlier one.
    std::shared_ptr<Zel::Battle::Model::BattleStartInfo> got;
    // The callback is left unnamed and is never called, so the flow stops once the start info is
    // recorded and no battle scene follows.
    void PreLoadRes(const std::shared_ptr<Zel::Battle::Model::BattleStartInfo>& info,
                    std::function<void()>) override {
        got = info;
    }
    std::string BattleSceneName(const Zel::Battle::Model::BattleStartInfo&) const override {
        return "battle";
    }
    // Passes on the type carried by the start info, so a set-up that fills it wrongly shows up in
    // the test.
    Zel::Game::EMapSubType MapSubType(const Zel::Battle::Model::BattleStartInfo& info) const override {
        return info.eMapSubType;
    }
};

// Three exploit quests of 100, 300 and 600 exploits (rows of Show 2) and a task of the task list (Show 1).
inline constexpr const char* kTasks =
    "TaskID,NameUIWordsID,TaskIcon,CollectiveDrawings,TargetVal2,FunctionId,FunctionTargetVal,"
    "TargetUIWordsID,"
    "Show,taskrate,AchievementVal,TaskReward,order,Type,DesUIWordsID,TaskType,TaskTarget,TargetVal1,"
    "FinishCost\n"
    "501,1,t,task,300,0,0,0,2,2,0,1:103:500,1,0,97104201,0,0,0,\n"
    "502,1,t,task,100,0,0,0,2,3,0,1:104:20,2,0,97104201,0,0,0,\n"
    "503,1,t,task,200,0,0,0,2,3,0,1:104:20,3,0,97104201,0,0,0,\n"
    "504,1,t,task,50,0,0,0,2,3,0,1:104:20,4,0,97104201,0,0,0,\n"
    "601,1,t,task,5,0,0,0,1,3,0,1:104:20,4,0,1,1,0,0,\n";

// The arena's client (character 900 at level 30, on server time) with the world boss's models and
// controllers over content's boss tables (boss 97104001 fought on map 97104010: the boss monster 3003 in slot
// 0 and a wolf in slot 1) and the quests above.
struct WorldBossWorld : ArenaTest::ArenaWorld {
    // Shared with the game controller, so that a test can read entry->got after starting a battle.
    std::shared_ptr<RecordingEntry> entry = std::make_shared<RecordingEntry>();
    // The four pointers refer to singletons that the root's components provide. They are filled in
    // by the constructor, are not owned, and must not be used after this world is gone.
    Model::WorldBossProxy* boss = nullptr;
    Model::WorldBossLeaderboardProxy* board = nullptr;
    Model::ExploitRewardProxy* rewards = nullptr;
    Controller::WorldBossController* bossController = nullptr;

    WorldBossWorld() {
        // The table is stored first and the caches are cleared after it. In the other order, or
        // without clearing, rows parsed earlier could still be served in place of these.
        memory->Put("config/task", kTasks);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        RegisterWorldBossViews();
        // The components have to exist before the Instance() calls below, which would otherwise
        // have nothing to return.
        AddWorldBossComponents(root);
        // The task feature hands the exploit quests over.
        root->AddComponent<Zel::Task::Controller::TaskController>();
        boss = Model::WorldBossProxy::Instance();
        board = Model::WorldBossLeaderboardProxy::Instance();
        rewards = Model::ExploitRewardProxy::Instance();
        bossController = Controller::WorldBossController::Instance();
        // Set before the first step, so no battle can reach another entry once the components run.
        Zel::Game::GameController::SetBattleEntry(entry);
        Step();
    }
    // The controller holds the entry statically; without this reset the next test would start with
    // this world's recorder.
    ~WorldBossWorld() { Zel::Game::GameController::SetBattleEntry(nullptr); }

    // The current health comes before the maximum, so Boss(1, 10, 20) has 10 of 20 left. The
    // 32-bit fields are set to 0, which makes the 64-bit ones count. With the defaults the boss
    // was created at ServerNow.
    static P::RebelArmyBoss Boss(uint64_t owner, uint64_t cur, uint64_t max = 1'000'000,
                                 uint32_t index = 97104001, int64_t created = ServerNow) {
        P::RebelArmyBoss b;
        b.set_owneruserid(owner);
        b.set_maxhealth(0);
        b.set_curhealth(0);
        b.set_maxhealthbig(max);
        b.set_curhealthbig(cur);
        b.set_createtime(static_cast<uint32_t>(created));
        b.set_index(index);
        b.set_name("Rex");
        b.set_lv(10);
        b.set_share(0);
        return b;
    }
    // The two flags give the three states the reward list knows: complete and not got can be
    // taken, not complete is unfinished, and got is already received.
    static P::ClientQuest Quest(uint32_t id, bool complete, bool got) {
        P::ClientQuest q;
        q.set_questid(id);
        q.set_complete(complete ? 1 : 0);
        q.set_targetvalue(0);
        q.set_isshow(1);
        q.set_isget(got ? 1 : 0);
        return q;
    }
    // A non-zero ret makes this a refusal. The count num is sent as given and is not derived from
    // the number of bosses.
    void List(std::vector<P::RebelArmyBoss> bosses, uint32_t num = 0, uint32_t ret = 0) {
        P::LOBBY2CLIENTRebelArmyBossRet msg;
        msg.set_ret(ret);
        for (auto& b : bosses) *msg.add_bosslist() = b;
        msg.set_num(num);
        Deliver(P::LOBBY2CLIENT_REBEL_ARMY_BOSS_RET, msg);
    }
    // Answers a request to start with the boss as the server sees it and with the player Ann as
    // the fighter.
    void Start(const P::RebelArmyBoss& b, uint32_t attackType = 0) {
        P::LOBBY2CLIENTRebelArmyBattleStartRet msg;
        msg.set_ret(0);
        msg.set_attacktype(attackType);
        *msg.mutable_boss() = b;
        *msg.mutable_battle_player() = Player("Ann");
        Deliver(P::LOBBY2CLIENT_REBEL_ARMY_BATTLE_START_RET, msg);
    }
    // The same exploits go into the day's total and into this battle's gain. A test that needs the
    // two to differ has to build its own reply.
    void End(const P::RebelArmyBoss& b, uint64_t exploits = 40) {
        P::LOBBY2CLIENTRebelArmyBattleEndRet msg;
        msg.set_ret(0);
        P::RebelArmyInfo* info = msg.mutable_rebelarmy();
        info->set_dayharm(0);
        info->set_dayharmrank(4);
        info->set_dayexploits(static_cast<uint32_t>(exploits));
        info->set_dayexploitsrank(7);
        info->set_battlevalue(0);
        info->set_freecount(3);
        info->set_startlv(1);
        // The harm is sent in the 64-bit field alone while dayharm stays 0, the same pattern the
        // boss's health uses.
        info->set_dayharmbig(650000);
        *msg.mutable_boss() = b;
        msg.set_exploits(exploits);
        Deliver(P::LOBBY2CLIENT_REBEL_ARMY_BATTLE_END_RET, msg);
    }
    std::string TextOf(const std::string& view, const std::string& path) const {
        Engine::SceneObject* o = In(view, path);
        auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->text() : std::string("<none>");
    }
    // Sends just a number of bosses, without the list itself.
    void Tip(uint32_t num) {
        P::LOBBY2CLIENTRebelArmyBossTipRet msg;
        msg.set_ret(0);
        msg.set_num(num);
        Deliver(P::LOBBY2CLIENT_REBEL_ARMY_BOSS_TIP_RET, msg);
    }
};

}  // namespace WorldBossTest
