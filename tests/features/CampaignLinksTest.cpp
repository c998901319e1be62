// What the campaign asks of the features above it, as the client wires it (this program's main runs the
// client's installers): the bags' limits before a sweep and the first-recharge offer after a lost stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "economy/firstrecharge/FirstRechargeOnceView.h"
#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "framework/net/CommandName.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroProxy.h"
#include "items/bag/BagNewProxy.h"
#include "items/rewards/RegisterItemViews.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "ui/reminder/ReminderFeed.h"

namespace {

namespace P = Zel::Protocol;
using Zel::MapNew::Controller::MapController;
using Zel::MapNew::Model::MapProxy;

// The demo content's campaign (stages 1010101 to 1010103 of chapter 1), the hero and item models with the
// bag, and the first-recharge model.
struct CampaignLinksWorld : TestSupport::ClientViewWorld<CampaignLinksWorld> {
    MapProxy* maps = nullptr;
    MapController* campaign = nullptr;
    Zel::BagNew::Model::BagNewProxy* bag = nullptr;

    CampaignLinksWorld() : ClientViewWorld("") {
        Zel::UI::ReminderFeed::Get().Clear();
        root->AddComponent<Zel::Hero::Model::HeroProxy>();
        root->AddComponent<Zel::Hero::Model::EquipNewProxy>();
        root->AddComponent<Zel::Hero::Controller::HeroController>();
        root->AddComponent<Zel::Hero::Controller::EquipNewController>();
        Zel::Item::AddItemComponents(root);
        bag = Zel::BagNew::Model::BagNewProxy::Instance();
        maps = root->AddComponent<MapProxy>();
        campaign = root->AddComponent<MapController>();
        root->AddComponent<Zel::FirstRecharge::Model::FirstRechargeProxy>();
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 30);
        game->SetBaseRes(Zel::Game::EBaseResType::TiLi, 100);
        runtime.Step(0.0);
    }
    ~CampaignLinksWorld() { Zel::UI::ReminderFeed::Get().Clear(); }

    void Stars(uint32_t stage, uint32_t stars) {
        google::protobuf::RepeatedPtrField<P::ClientInstanceEvaluation> records;
        P::ClientInstanceEvaluation* e = records.Add();
        e->set_instanceid(stage);
        e->set_evaluation(stars);
        e->set_challengetimes(0);
        e->set_resettimes(0);
        maps->InitAllMapInfo(records, true);
    }
    void Lost(uint32_t stage, uint32_t failTimes) {
        P::LOBBY2CLIENT_ChallengeResult res;
        res.set_ret(0);
        res.set_instanceid(stage);
        res.set_iswin(false);
        res.set_failtimes(failTimes);
        hub->SendNotification(Zel::Net::CommandName(P::LOBBY2CLIENT_CHALLENGE_RESULT),
                              std::make_shared<P::LOBBY2CLIENT_ChallengeResult>(res));
        Step();
    }
    // The equipment bag holds `one` pieces at most, the treasure bag `two`.
    static void BagLimits(uint32_t one, uint32_t two) {
        auto data = std::make_unique<Zel::Game::GameData>(Zel::Game::GameData::GetGameData());
        data->equipNumLimitOne = one;
        data->equipNumLimitTwo = two;
        Zel::Game::GameData::SetGameData(std::move(data));
    }
};

// A first loss on a normal stage without stars offers the first recharge; no loss counted, no offer.
TEST(CampaignLinks, AFirstLossOnANormalStageOffersTheFirstRecharge) {
    using Zel::FirstRecharge::View::FirstRechargeOnceView;
    {
        CampaignLinksWorld w;
        w.Stars(1010101, 0);
        w.Lost(1010101, 0);
        EXPECT_FALSE(w.ui->IsOpen(FirstRechargeOnceView::PATH));
        w.Lost(1010101, 1);
        EXPECT_TRUE(w.ui->IsOpen(FirstRechargeOnceView::PATH));
    }
    {
        CampaignLinksWorld w;
        w.Stars(1010101, 3);
        w.Lost(1010101, 1);
        EXPECT_FALSE(w.ui->IsOpen(FirstRechargeOnceView::PATH)) << "a stage with stars offers nothing";
    }
}

// A sweep is refused while a bag is at its limit, the equipment bag with word 87, the treasure bag with 88;
// a stage with too few stars says so first.
TEST(CampaignLinks, ASweepIsRefusedWhileABagIsFull) {
    struct Case {
        const char* name;
        uint32_t one, two, stars;
        uint32_t word;  // 0: the sweep opens
    };
    for (const Case& c : {Case{"EquipmentBagFull", 0, 99, 3, 87}, Case{"TreasureBagFull", 99, 0, 3, 88},
                          Case{"RoomInBoth", 99, 99, 3, 0}, Case{"TooFewStarsFirst", 0, 0, 2, 10170051}}) {
        CampaignLinksWorld w;
        w.bag->InitDatas();
        CampaignLinksWorld::BagLimits(c.one, c.two);
        w.Stars(1010101, c.stars);
        w.campaign->TryClearMap(w.maps->GetMapInfo(1010101, false), 0);
        w.Step();
        if (c.word) {
            EXPECT_EQ(w.FlyTexts(), std::vector<std::string>{CampaignLinksWorld::Word(c.word)}) << c.name;
            EXPECT_FALSE(w.ui->IsOpen(MapController::CLEAR_MAP_VIEW)) << c.name;
        } else {
            EXPECT_TRUE(w.FlyTexts().empty()) << c.name;
            EXPECT_TRUE(w.ui->IsOpen(MapController::CLEAR_MAP_VIEW)) << c.name;
        }
    }
}

}  // namespace
