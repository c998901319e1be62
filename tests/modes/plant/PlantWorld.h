#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/recharge/RegisterRechargeComponents.h"
#include "features/PlantLinks.h"
#include "framework/hub/Facade.h"
#include "framework/net/CommandName.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "modes/plant/PlantControl.h"
#include "modes/plant/PlantProxy.h"
#include "modes/plant/RegisterPlantViews.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/territory.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/UIMgr.h"
#include "ui/alert/SelectView.h"

namespace PlantTest {

namespace P = Zel::Protocol;
using Zel::Plant::Controller::PlantControl;
using Zel::Plant::Model::PlantProxy;

// Grounds 1001 (free), 1002 (1000 gold, level 30), 1003 (50 diamonds), 1004 (an item of id 103); the others
// cost the table's default. Seeds 1 (60 s, a model that loads), 2 (120 s, no model), 3 (with conditions).
inline constexpr const char* kFarmTable =
    "id,Unlockcost,Unlocklimit\n"
    "1001,0,\n"
    "1002,1:103:1000,1:30\n"
    "1003,1:104:50,\n"
    "1004,2:103:1,\n"
    "1005,1:103:10,\n"
    "1006,1:103:10,\n"
    "1007,1:103:10,\n"
    "1008,1:103:10,\n"
    "1009,1:103:10,\n";
inline constexpr const char* kSeedTable =
    "ID,WordsID,DesWordsID,Icon,CollectiveDrawings,Quality,model,Icon2,CollectiveDrawings2,HoldLimit,time,"
    "gain,"
    "Restrict\n"
    "1,18030001,18030101,seed_1,item,2,models/plant/tree_1,,,99,60,1,\n"
    "2,18030002,18030102,seed_2,item,3,models/plant/missing,,,99,120,1,\n"
    "3,18030003,18030103,seed_3,item,1,models/plant/tree_1,,,99,30,1,1:10;4:1\n";
inline constexpr const char* kWellTable =
    "lv,TimeReduce,HoldLimit,exp\n"
    "1,10,0,100\n"
    "2,20,0,200\n"
    "3,30,0,300\n";

// A client on a manual clock with the real layouts of content/, the farm tables above, the player (character
// 900, level 12, 1000 gold, 100 diamonds) on server time, the farm's model and controller, and the globals
// the farm reads (well of 50, 10 water a watering, 60 s a ripening step, a use of the well costing
// 100 gold and 1 of item 5001 for 25 experience).
struct PlantWorld : TestSupport::ClientViewWorld<PlantWorld> {
    PlantProxy* proxy = nullptr;
    PlantControl* plant = nullptr;

    static constexpr uint32_t ServerNow = 1'800'000'000;

    PlantWorld() : ClientViewWorld("") {
        Zel::Plant::RegisterPlantViews();
        Zel::Recharge::RegisterRechargeComponents();
        Zel::Features::LinkPlant();
        memory->Put("config/farm", kFarmTable);
        memory->Put("config/farmseed", kSeedTable);
        memory->Put("config/farmwater", kWellTable);
        auto data = std::make_unique<Zel::Game::GameData>();
        data->waterMax = 50;
        data->waterCost = 10;
        data->farmTimeCost = 60;
        data->waterUpExp = 25;
        data->waterUpCost = {{Zel::Game::EGameResType::RES, 103, 100},
                             {Zel::Game::EGameResType::ITEM, 5001, 1}};
        Zel::Game::GameData::SetGameData(std::move(data));
        proxy = root->AddComponent<PlantProxy>();
        plant = root->AddComponent<PlantControl>();
        game->playerInfo()->charId = 900;
        game->playerInfo()->playerName = "Ann";
        game->SetServerTime(ServerNow);
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 12);
        game->SetBaseRes(Zel::Game::EBaseResType::Gold, 1000);
        game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 100);
        Step(0.0);
        Step();
    }

    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
        Step();
    }

    static P::GroundInfo Ground(uint32_t id, bool reclaimed, uint32_t seed = 0, uint32_t plantTime = 0) {
        P::GroundInfo g;
        g.set_groundid(id);
        g.set_isreclaimed(reclaimed);
        if (seed != 0) {
            g.mutable_seed()->set_seedid(seed);
            g.mutable_seed()->set_planttime(plantTime);
        }
        return g;
    }
    static P::FarmWell Well(uint32_t level, uint32_t water, uint32_t exp = 0) {
        P::FarmWell w;
        w.set_level(level);
        w.set_water(water);
        w.set_exp(exp);
        return w;
    }
    // The own farm as the server pushes it.
    void Farm(std::vector<P::GroundInfo> grounds, P::FarmWell well, bool isAuto = false) {
        P::LOBBY2Client_FarmInfo_Ntf ntf;
        for (auto& g : grounds) *ntf.add_grounds() = g;
        *ntf.mutable_well() = well;
        ntf.set_isauto(isAuto);
        Deliver(P::LOBBY2CLIENT_FARMINFO_NTF, ntf);
    }
    void Seeds(std::vector<std::pair<uint32_t, uint32_t>> seeds) {
        std::vector<Zel::Plant::Model::SeedsInfo> list;
        for (auto [id, n] : seeds) list.emplace_back(id, n);
        proxy->InitAllSeeds(list);
    }
    std::string ConfirmText() const {
        auto* select = ui->Get<Zel::UI::SelectView>("ui/alert/select_view");
        return select ? select->content : std::string();
    }
};

}  // namespace PlantTest
