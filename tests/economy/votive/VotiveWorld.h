/*
 * Builds a world in which tests of the wish screen play the server. The constructor puts its own
 * config tables in memory, attaches the components and loads shop rows for goods those tables
 * name; a test then delivers an info reply with Open or a payment outcome with Result, and reads
 * the payments back with Paid. The bridge and the resource registry are shared beyond one world,
 * so set-up clears the first and the destructor withdraws from the second.
 */
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "economy/votive/RegisterVotiveComponents.h"
#include "economy/votive/VotiveController.h"
#include "economy/votive/VotiveView.h"
#include "engine/device/BridgeHost.h"
#include "protocol/proto/arena.pb.h"
#include "tests/economy/recharge/RechargeWorld.h"
#include "tests/support/SourcePaths.h"

namespace VotiveTest {

using namespace RechargeTest;
using Zel::Votive::EVotiveType;
using Zel::Votive::VotiveController;

// Level 1 draws 1.0, 1.5, 2.0, 3.0 or 5.0 (written out of order); each level pays through two goods.
struct VotiveWorld : RechargeWorld {
    std::shared_ptr<ZelTest::MemoryProvider> memory = std::make_shared<ZelTest::MemoryProvider>();
    VotiveController* votive = nullptr;

    VotiveWorld() {
        // A chance pair is a rate in tenths and its weight: 15:30 is rate 1.5 with weight 30, and
        // the five weights add up to 100.
        memory->Put("config/xuyuan",
                    "id,award,goods_id,CrtChance\n1,1:104:60,9101:9201,20:20;10:40;15:30;50:2;30:8\n"
                    "2,1:104:120,9102:9202,10:40\n3,1:104:240,9103,10:40\n");
        memory->Put("config/xuyuanbox", "id,num,reward\n1,10,1:103:2000\n2,30,1:104:50\n3,60,2:5001:10\n");
        // The recharge fixture's functions and the wishes'.
        std::ifstream functions(std::string(ZEL_FIXTURES) + "/recharge/config/function.csv");
        // The added row follows the file's last byte directly, so function.csv must end with a
        // newline. If the file is missing or empty, inserting its buffer sets failbit and the
        // added row is dropped too.
        std::stringstream table;
        table << functions.rdbuf() << "203,1,0,main,icon_votive,19310001,0,1,1,0,,,\n";
        memory->Put("config/function", table.str());
        memory->Put("config/sdk_channel", "SdkSign,CoinIcon\n7,currency_usd\n8,currency_rmb\n");
        Engine::Resources::Get().AddProvider(memory);
        Zel::Votive::RegisterVotiveComponents();
        Zel::Votive::AddVotiveComponents(root);
        votive = VotiveController::Instance();
        std::vector<P::ClientChargeShopConf> rows;
        for (uint32_t id : {9101u, 9102u, 9201u, 9202u}) {
            auto conf = Conf(id, RechargeShopType::RechargeActivity, 600);
            // For 9101 this gives 12:wish.9101. Paid searches for the part after the colon, so it
            // matches with or without the prefix.
            conf.set_androidgoodid("12:wish." + std::to_string(id));
            rows.push_back(conf);
        }
        Configure(rows);
        Step();
        // Drops the calls made during set-up, so that Paid reports only what the test causes.
        Engine::BridgeHost::Get().ClearCalls();
    }
    ~VotiveWorld() { Engine::Resources::Get().RemoveProvider(memory.get()); }

    // The product ids the platform was asked to pay for.
    static std::vector<std::string> Paid() {
        std::vector<std::string> out;
        for (const auto& call : Engine::BridgeHost::Get().calls())
            for (const auto& arg : call.args)
                for (const char* id : {"wish.9101", "wish.9102", "wish.9201", "wish.9202"})
                    if (arg.find(id) != std::string::npos)
                        out.push_back(id);
        return out;
    }
    // The info reply that opens the screen: the level, the server-wide count and cards by player name.
    Zel::Votive::VotiveView* Open(EVotiveType type, uint32_t total,
                                  const std::vector<std::string>& cardNames = {}) {
        P::LOBBY2CLIENT_GetVotiveInfo_Ret ret;
        ret.set_type(static_cast<P::VotiveType>(type));
        ret.set_total_count(total);
        for (const std::string& name : cardNames) {
            P::VotiveCard* card = ret.add_cards();
            card->set_type(P::VotiveType_Best);
            card->set_msg("wish of " + name);
            card->set_server_name("S1");
            card->set_charname(name);
        }
        Deliver(P::LOBBY2CLIENT_GETVOTIVEINFO_RET, ret);
        Step();
        Step();
        return ui->Get<Zel::Votive::VotiveView>(VotiveController::ViewPath);
    }
    void Result(uint32_t ret, uint32_t rate10, EVotiveType type) {
        P::LOBBY2CLIENT_Votive_Ntf ntf;
        ntf.set_ret(ret);
        ntf.set_rate10(rate10);
        ntf.set_total_count(31);
        ntf.set_type(static_cast<P::VotiveType>(type));
        ntf.mutable_source()->set_sourcetype(1);
        ntf.mutable_source()->set_sourceid(104);
        // Level 1 awards 60 of good 104, and a rate in tenths makes that 60 * rate10 / 10: rate10
        // = 15 gives 90. The same base is used whatever type is passed.
        ntf.mutable_source()->set_sourcenum(rate10 * 6);
        ntf.set_instanceid(4242);
        Deliver(P::LOBBY2CLIENT_VOTIVE_NTF, ntf);
        Step();
    }
};

}  // namespace VotiveTest
