/*
 * Sets up a client with small territory tables and feeds it server messages, so that tests can
 * check the model, controller and views without a server. The constructor stores the tables, adds
 * the proxy and controller, then sets the time and the player's resources. Tests build manor
 * records and events with the static helpers; Record wraps them in a reply, and Deliver sends a
 * reply through the hub and steps the client. The outcome is then read from the proxy, the views
 * or the messages sent.
 */
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/ui/UILabel.h"
#include "framework/hub/Facade.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "modes/territory/PatrolData.h"
#include "modes/territory/RegisterTerritoryViews.h"
#include "modes/territory/TerritoryController.h"
#include "modes/territory/TerritoryProxy.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/territory.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/UIMgr.h"
#include "ui/alert/SelectView.h"

namespace TerritoryTest {

namespace P = Zel::Protocol;
using Zel::Territory::Controller::TerritoryController;
using Zel::Territory::Model::TerritoryProxy;

// Three manors of two patrol lengths and three modes, with a skill of two levels each.
inline constexpr const char* kPatrolTable =
    "ManorID,ManorName,ManorLevel,Fight,MapId,ManorBoss,BossWordWordsID,SuppressReward,ChapterWordsID,"
    "HEROReward,ItemReward,PatrolRewardTime,VipLimit,PatrolSoulRewardMultiple,Stamina,PatrolSoulRewardNumMin,"
    "PatrolTime\n"
    "1,139300001,1,0,520010010,103,0,0,0,2:31010201:1,1:103:200,60;120;240,0;0;3,1;2;3,"
    "1:103:100;1:103:200|1:103:200;1:103:400|1:103:300;1:103:600,5:5;5:10,60;240\n"
    "2,139300002,1,0,520010020,104,0,0,0,0,0,60;120;240,0;0;3,1;2;3,"
    "1:103:150;1:103:300|1:103:300;1:103:600|1:103:450;1:103:900,5:5;5:10,60;240\n"
    "3,139300003,1,0,520010030,106,0,0,0,0,0,60;120;240,0;0;3,1;2;3,"
    "1:103:200;1:103:400|1:103:400;1:103:800|1:103:600;1:103:1200,10:10;10:20,60;240\n";
// Lists split by semicolons run by level: manor 1 costs 100 for its first level and 200 for its
// second, and needs 0 and then 5 hours of patrols.
inline constexpr const char* kSkillTable =
    "ManorID,WordsId,Skillprobability,SkillCost,Condition\n"
    "1,0,10;20,1:103:100;1:103:200,0;5\n"
    "2,0,10;20,1:103:150;1:103:300,1;6\n"
    "3,0,10;20,1:103:200;1:103:400,2;8\n";

// A client over the territory tables above, the player (character 900, gold 1000) on server time, and the
// territory's model and controller.
struct TerritoryWorld : TestSupport::ClientViewWorld<TerritoryWorld> {
    Zel::Game::GameController* gc = nullptr;
    TerritoryProxy* proxy = nullptr;
    // This hides the base class member of the same name, which stays reachable as gc.
    TerritoryController* controller = nullptr;

    // Fixed so that tests can write patrol times as offsets from it, such as ServerNow - 1 for one
    // that has just ended.
    static constexpr uint32_t ServerNow = 1'800'000'000;

    TerritoryWorld() : ClientViewWorld(""), gc(ClientViewWorld::controller) {
        Zel::Territory::RegisterTerritoryViews();
        // The tables go in before the proxy and controller are added, so they are present whenever
        // those first read them.
        memory->Put("config/patrol", kPatrolTable);
        memory->Put("config/patrolskill", kSkillTable);
        game->playerInfo()->charId = 900;
        game->playerInfo()->playerName = "Ann";
        proxy = root->AddComponent<TerritoryProxy>();
        controller = root->AddComponent<TerritoryController>();
        game->SetServerTime(ServerNow);
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 12);
        game->SetBaseRes(Zel::Game::EBaseResType::Gold, 1000);
        Step(0.0);
        Step();
    }

    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        // The message is copied, so the caller may change or resend its own. Nothing here ties cmd
        // to T; the caller must pass a matching pair.
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
        Step();
    }

    // With the defaults the manor has no patrol: hero 0 and both times 0.
    static P::PlayerTerritoryChapter Chapter(uint32_t id, uint32_t hero = 0, uint32_t begin = 0,
                                             uint32_t end = 0) {
        P::PlayerTerritoryChapter c;
        c.set_chapter_id(id);
        c.set_hero_id(hero);
        c.set_begin_time(begin);
        c.set_end_time(end);
        c.set_patrol_type(1);
        c.set_next_event_time(0);
        return c;
    }
    // Each reward is source type, source id and count, in that order.
    static P::PlayerTerritoryEvent Event(uint32_t type, std::vector<std::array<uint32_t, 3>> rewards = {},
                                         std::optional<uint32_t> rate = std::nullopt) {
        P::PlayerTerritoryEvent e;
        e.set_id(139200001);
        e.set_type(type);
        e.set_begin_time(ServerNow - 10);
        // Set only when given, so that a missing rate stays distinguishable from a rate of 0.
        if (rate)
            e.set_rate(*rate);
        for (const auto& r : rewards) {
            auto* s = e.add_sources();
            s->set_sourcetype(r[0]);
            s->set_sourceid(r[1]);
            s->set_sourcenum(r[2]);
        }
        return e;
    }
    // The player's record: `passed` manors conquered, these manor records.
    void Record(uint32_t passed, std::vector<P::PlayerTerritoryChapter> chapters = {}) {
        // The conquered count and the manor records are independent, so a test can send ids
        // outside the table or leave manors out.
        P::LOBBY2CLIENT_GetPlayerTerritoryInfo_Ret ret;
        ret.set_ret(0);
        ret.mutable_info()->set_passed_chapterid(passed);
        for (auto& c : chapters) *ret.mutable_info()->add_item() = c;
        Deliver(P::LOBBY2CLIENT_GETPLAYERTERRITORYINFO_RET, ret);
    }
    std::string ConfirmText() const {
        auto* select = ui->Get<Zel::UI::SelectView>("ui/alert/select_view");
        // An empty result means that no confirm view is open, or that the open one has no text.
        return select ? select->content : std::string();
    }
};

}  // namespace TerritoryTest
