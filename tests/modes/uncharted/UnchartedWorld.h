#pragma once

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
#include "modes/uncharted/RegisterUnchartedComponents.h"
#include "modes/uncharted/UnchartedController.h"
#include "modes/uncharted/UnchartedProxy.h"
#include "protocol/proto/ghost.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/UIMgr.h"
#include "ui/alert/SelectView.h"

namespace UnchartedTest {

namespace P = Zel::Protocol;
using Zel::Uncharted::Controller::UnchartedController;
using Zel::Uncharted::Model::UnchartedProxy;

// A chapter of 9 floors (words 15009001, 15009002 as its win conditions), two buffs, three elite bosses; 2
// free entries, 1 free and 3 chest openings at a stop, 2 free elite tries; VIP 0 buys 3 entries and 2 elite
// tries; entries cost 20, 50, chests 10, 30, elite tries 15, 25.
inline constexpr const char* kChapters =
    "id,name,step,needlv,loot,heroid,mapid,diff1,diff2,diff3,winword,3star,6star,9star\n"
    "1,15009101,9,5,15009102,103,980000010,1:144:10,1:144:20;1:103:200,1:144:30;1:103:300;2:5001:1,"
    "15009001;15009002,1:103:200|1:103:400|1:103:600,1:103:300|1:103:600|1:103:900,"
    "1:103:500|1:103:1000|1:103:1500\n";
inline constexpr const char* kBuffs =
    "id,prize,ICON,status\n"
    "1,3,buff_atk,4:10:0:0.05:0\n"
    "2,6,buff_hp,5:200:0:0:0\n"
    "3,9,buff_def,7:100:0:0.1:0\n";
inline constexpr const char* kElites =
    "ManorID,MapId,ChallengeLimit,ManorBoss\n"
    "1,210000010,3,103\n"
    "2,210000020,6,104\n"
    "3,210000030,9,106\n";
inline constexpr const char* kGlobal =
    "SecretHoleAttackFree,2\nSecretHoleOpenBoxFree,1\nSecretHoleOpenBoxMax,3\nSecretHoleAttackFreeHard,2\n";
inline constexpr const char* kVip = "VipLv,damijing,damijinghardre\n0,3,2\n";
inline constexpr const char* kRefresh = "RefreshType,RefreshValue\n49,20;50\n50,10;30\n56,15;25\n";

// The shared view world over content/ with the tables above, the player (level 12, 100 diamonds) on server
// time and the uncharted model and controller.
struct UnchartedWorld : TestSupport::ClientViewWorld<UnchartedWorld> {
    Zel::Game::GameController* gc = nullptr;
    UnchartedProxy* proxy = nullptr;
    UnchartedController* controller = nullptr;

    explicit UnchartedWorld(const char* global = kGlobal) : ClientViewWorld("") {
        Zel::Uncharted::RegisterUnchartedComponents();
        memory->Put("config/damijing", kChapters);
        memory->Put("config/damijingbuff", kBuffs);
        memory->Put("config/damijinghard", kElites);
        memory->Put("config/global", global);
        memory->Put("config/vip", kVip);
        memory->Put("config/refresh", kRefresh);
        gc = ClientViewWorld::controller;
        proxy = root->AddComponent<UnchartedProxy>();
        controller = root->AddComponent<UnchartedController>();
        game->playerInfo()->charId = 900;
        game->playerInfo()->playerName = "Ann";
        game->SetServerTime(1'800'000'000);
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 12);
        game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 100);
        game->ShowVip(true);
        Step(0.0);
        Step();
    }

    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
        Step();
    }

    // The state report: `currid` 1 for a run at floor index `floor`, with these best stars of chapter 1.
    void Report(uint32_t totalStar, uint32_t currid, uint32_t floor = 0, std::vector<uint32_t> stars = {},
                uint32_t boxTimes = 0, std::vector<uint32_t> offer = {}, uint32_t runStars = 0) {
        P::LOBBY2CLIENT_GetSecretHoleInfo_Ret ret;
        ret.set_currid(currid);
        ret.set_floor(floor);
        ret.set_boxtimes(boxTimes);
        ret.set_totalstar(totalStar);
        ret.set_stars(runStars);
        if (!stars.empty()) {
            P::SecretHole* hole = ret.add_hole();
            hole->set_id(1);
            for (uint32_t s : stars) hole->add_star(s);
        }
        for (uint32_t b : offer) ret.add_buff_buy(b);
        Deliver(P::LOBBY2CLIENT_GETSECRETHOLEINFO_RET, ret);
    }
    // A run of chapter 1 at floor index `floor`.
    void Run(uint32_t floor, uint32_t boxTimes = 0, std::vector<uint32_t> offer = {}, uint32_t runStars = 0,
             std::vector<uint32_t> stars = {}) {
        Report(10, 1, floor, stars, boxTimes, offer, runStars);
    }
    std::string ConfirmText() const {
        auto* select = ui->Get<Zel::UI::SelectView>("ui/alert/select_view");
        return select ? select->content : std::string();
    }
};

}  // namespace UnchartedTest
