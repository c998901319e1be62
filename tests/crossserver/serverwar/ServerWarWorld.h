/*
 * Sets up a client for the war's tests on a settable clock and gives them the means to drive it.
 * The constructor puts the tables into memory, replaces the global settings and then adds the
 * model and controller to the root, so these start on known data. A test then moves the server
 * clock, sends a reply built by the message helpers through the hub, and looks at the views or the
 * recorded requests. The message helpers build plain values and touch no shared state, while
 * Settings() writes to one process-wide object that the next world replaces.
 */
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crossserver/serverwar/RegisterServerWarViews.h"
#include "crossserver/serverwar/ServerWarController.h"
#include "crossserver/serverwar/ServerWarProxy.h"
#include "crossserver/serverwar/ServerWarUtil.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRoot.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/SendSeam.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/SourcePaths.h"
#include "tests/support/TestProviders.h"
#include "tests/support/ViewWorldQueries.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"
#include "ui/alert/SelectView.h"

namespace ServerWarTest {

namespace P = Zel::Protocol;
using Zel::Hero::Model::ECountry;
using Zel::ServerWar::EServerWarRankType;
using Zel::ServerWar::EServerWarStatus;
using Zel::ServerWar::ServerWarUtil;
using Zel::ServerWar::Controller::ServerWarController;
using Zel::ServerWar::Model::ServerWarProxy;

// Rewards of the score ranking for places 1, 2, 3, 4, 10, 20, and three championship rows.
inline constexpr const char* kRankRewards =
    "id,rank,type,onlineprize\n"
    "1,1,1,1:103:600\n"
    "2,2,1,1:103:500\n"
    "3,3,1,1:103:400\n"
    "4,4,1,1:103:300\n"
    "5,10,1,1:103:200\n"
    "6,20,1,1:103:100\n"
    "7,1,3,1:136:50\n"
    "8,3,3,1:136:30\n"
    "9,10,3,1:136:10\n";
// Reward quests of the score stage (Show 3) and one ordinary task (Show 1).
inline constexpr const char* kTasks =
    "TaskID,NameUIWordsID,TaskIcon,CollectiveDrawings,TargetVal2,FunctionId,FunctionTargetVal,"
    "TargetUIWordsID,"
    "Show,taskrate,AchievementVal,TaskReward,order,Type,DesUIWordsID,TaskType,TaskTarget,TargetVal1,"
    "FinishCost\n"
    "3,0,icon,atlas,5,0,0,0,3,0,0,1:103:10,0,0,14810063,0,112,5,\n"
    "5,0,icon,atlas,10,0,0,0,3,0,0,1:103:20,0,0,14810063,0,112,10,\n"
    "9,0,icon,atlas,0,0,0,0,3,0,0,1:104:5,0,0,14810063,0,112,0,\n"
    "40,0,icon,atlas,1,0,0,0,1,0,0,1:103:1,0,0,14810063,0,1,1,\n";

// A client on a manual clock with the words of content/, the rank and task tables above, the VIP row of level
// 0 (3 free challenges, 2 free refreshes) and the challenge prices 10, 20, 50; the player (character 900) on
// server time Monday 2027-01-04 09:00 (UTC, zone 0), with the war's model and controller; every request is
// recorded instead of sent. The schedule: score stage Monday 10:00 to Friday 22:00, championship Saturday
// 20:00 to 22:00.
struct ServerWarWorld : TestSupport::ClientViewWorld<ServerWarWorld> {
    Zel::Game::GameController* gc = nullptr;
    Zel::Item::Model::ItemProxy* items = nullptr;
    ServerWarProxy* war = nullptr;
    ServerWarController* controller = nullptr;

    static constexpr uint64_t Me = 900;
    static constexpr int64_t Monday = 1'799'020'800;  // 2027-01-04 00:00 UTC
    // Moments are written as offsets from Monday: Monday + 5 * Day + 20 * Hour is Saturday 20:00,
    // the start of the championship.
    static constexpr int64_t Hour = 3600, Day = 86400;

    ServerWarWorld() : ClientViewWorld("") {
        Zel::ServerWar::RegisterServerWarViews();
        memory->Put("config/serverwarrank", kRankRewards);
        memory->Put("config/task", kTasks);
        memory->Put("config/vip", "VipLv,Serverwarbattle,Serverwarrefresh\n0,3,2\n");
        memory->Put("config/refresh", "RefreshType,RefreshValue\n33,10;20;50\n");
        // Must come before Schedule and the other writes to Settings(), which would otherwise land
        // in the object being replaced. A fresh object also keeps one test's settings out of the
        // next.
        Zel::Game::GameData::SetGameData(std::make_unique<Zel::Game::GameData>());  // the defaults
        Schedule(Settings());
        Settings().jifenRefreshOpponentCost = 5;
        Settings().jifenRankDataValidSecond = 60;
        Settings().zhengbaRankDataValidSecond = 60;
        // The member controller of this struct hides the base's member of the same name, so the
        // base's one has to be reached by its qualified name.
        gc = ClientViewWorld::controller;
        items = root->AddComponent<Zel::Item::Model::ItemProxy>();
        war = root->AddComponent<ServerWarProxy>();
        controller = root->AddComponent<ServerWarController>();
        auto info = std::make_unique<Zel::Game::PlayerInfo>();
        info->charId = Me;
        info->playerName = "Ann";
        info->PlayerEffect = 1000;
        game->SetPlayerInfo(std::move(info));
        game->ServerTimezone(0);
        // One hour before the score stage opens at 10:00, so a test starts outside both stages and
        // moves the clock itself to enter one.
        At(Monday + 9 * Hour);
        game->ShowVip(true);
        // Two frames, the first of zero length, pass before the test body starts, so the
        // components added above have already been through the frame loop.
        runtime.Step(0.0);
        runtime.Step(1.0 / 30);
    }

    // Days count from Monday as 1. The championship starts and ends on day 6, so its two hours
    // alone part its start from its end.
    static void Schedule(Zel::Game::GameData& s) {
        s.jifenDayOfWeekStart = 1;
        s.jifenHourStart = 10;
        s.jifenDayOfWeekEnd = 5;
        s.jifenHourEnd = 22;
        s.zhengbaDayOfWeekStart = 6;
        s.zhengbaHourStart = 20;
        s.zhengbaDayOfWeekEnd = 6;
        s.zhengbaHourEnd = 22;
    }
    static Zel::Game::GameData& Settings() { return Zel::Game::GameData::GetGameData(); }
    // Sets the clock without running a frame; a test that expects something to react to the new
    // time has to step afterwards. The 32-bit cast holds for the dates used here, which lie near
    // 1.8 billion.
    void At(int64_t unixSeconds) { game->SetServerTime(static_cast<uint32_t>(unixSeconds)); }
    void Own(uint32_t item, uint32_t count) {
        items->InitAllItems({Zel::Item::Model::ItemInfo(item, count)});
    }

    // Hands the reply to the hub under the name belonging to cmd, then runs a frame so that its
    // effects can be checked at once. T is deduced from the argument and the shared pointer
    // carries exactly that type, so the message must be the one the receivers of cmd expect. It is
    // copied: the caller may change its own and deliver it again.
    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
        Step();
    }
    void ClearSent() { sent.clear(); }
    // Empty when there is no select view, so an empty result does not tell a missing dialog from
    // one without text.
    std::string ConfirmText() const {
        auto* select = ui->Get<Zel::UI::SelectView>("ui/alert/select_view");
        return select ? select->content : std::string();
    }

    // Name and server follow from the id: 23 gives "p23" on "s3", and 13 is on "s3" too. Tests
    // that tell players apart by server need ids with different last digits.
    static P::ClientServerWarPlayer Player(uint64_t id, uint64_t power = 1000, uint32_t country = 1,
                                           uint32_t rank = 0, uint32_t score = 0, bool win = false) {
        P::ClientServerWarPlayer p;
        auto* b = p.mutable_battle_player();
        b->set_charid(id);
        b->set_charname("p" + std::to_string(id));
        b->set_photo(1);
        b->set_server_name("s" + std::to_string(id % 10));
        b->set_effect64(power);
        p.set_country(country);
        p.set_rank(rank);
        p.set_score(score);
        p.set_win(win);
        return p;
    }
    // The completion flag is not worked out from the progress, so the caller keeps the two in
    // step: task 3 has the target 5 in the table above, so a progress of 2 goes with complete =
    // false.
    static P::ClientQuest Quest(uint32_t id, bool complete, uint64_t progress, bool got = false) {
        P::ClientQuest q;
        q.set_questid(id);
        q.set_complete(complete ? 1 : 0);
        q.set_targetvalue(progress);
        q.set_isshow(1);
        q.set_isget(got ? 1 : 0);
        return q;
    }
    P::LOBBY2CLIENT_ServerWarGetScoreInfo_Ret Info(
        bool open, std::vector<P::ClientServerWarPlayer> enemies = {},
        std::optional<P::ClientServerWarPlayer> self = std::nullopt) {
        P::LOBBY2CLIENT_ServerWarGetScoreInfo_Ret r;
        r.set_ret(0);
        r.set_status(open ? 2 : 0);
        r.set_times(1);
        r.set_myrank(7);
        // Calling mutable_self() would by itself make the field present, so it is left alone when
        // there is no own player.
        if (self)
            *r.mutable_self() = *self;
        for (auto& e : enemies) *r.add_enemy() = e;
        return r;
    }
};

}  // namespace ServerWarTest
