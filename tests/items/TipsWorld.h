#pragma once

#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "tests/items/ItemsWorld.h"

namespace ItemsTest {

// The items world with the campaign's state and controller, so that stage rows find their stages, and a
// player of level 30.
struct TipsWorld : ItemsWorld {
    Zel::MapNew::Model::MapProxy* maps = nullptr;
    Zel::MapNew::Controller::MapController* campaign = nullptr;

    explicit TipsWorld(const std::string& dataFolder = {}) : ItemsWorld(dataFolder) {
        maps = root->AddComponent<Zel::MapNew::Model::MapProxy>();
        campaign = root->AddComponent<Zel::MapNew::Controller::MapController>();
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 30);
        Step(0.0);
    }

    // Stage records as the login brings them: (stage, stars, fights today).
    void Stages(const std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>& list) {
        google::protobuf::RepeatedPtrField<P::ClientInstanceEvaluation> records;
        for (const auto& [id, stars, fights] : list) {
            P::ClientInstanceEvaluation* e = records.Add();
            e->set_instanceid(id);
            e->set_evaluation(stars);
            e->set_challengetimes(fights);
            e->set_resettimes(0);
        }
        maps->InitAllMapInfo(records, true);
    }
};

}  // namespace ItemsTest
