/*
 * Fills the farm's hooks with recharge and first-recharge calls, and the item controller's seed
 * hook with a call into the farm model. Views and models are looked up when a hook runs, and a
 * missing one ends it quietly.
 */
#include "features/PlantLinks.h"

#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "economy/recharge/ChargeRewardView.h"
#include "items/model/ItemController.h"
#include "modes/plant/PlantInfo.h"
#include "modes/plant/PlantLinks.h"
#include "modes/plant/PlantProxy.h"
#include "protocol/proto/hero.pb.h"
#include "ui/UIMgr.h"

namespace Zel::Features {

void LinkPlant() {
    Plant::PlantLinks& links = Plant::PlantLinks::Get();
    links.openRewards = [](const std::vector<Game::GameResData>& rewards, uint32_t title,
                           std::optional<uint32_t> argument) {
        using Recharge::View::ChargeRewardView;
        UI::UIMgr* ui = UI::UIMgr::Instance();
        auto* view = ui ? ui->Open<ChargeRewardView>(ChargeRewardView::PATH) : nullptr;
        if (!view)
            return;
        // The optional argument picks the call: a value of 5 goes to SetPlantRewardInfo as the
        // list {5}, and no value means plain SetInfo. An argument of 0 still counts as present.
        if (argument)
            view->SetPlantRewardInfo(rewards, title, {*argument});
        else
            view->SetInfo(rewards, title);
    };
    // Turns the bag's records into id and total pairs and hands them over in one list. An empty
    // bag still calls InitAllSeeds, with an empty list.
    Item::Controller::ItemController::initAllSeeds =
        [](const Item::Controller::ItemController::SeedRecords& bag) {
            std::vector<Plant::Model::SeedsInfo> seeds;
            seeds.reserve(static_cast<size_t>(bag.size()));
            for (const Protocol::SeedSource& s : bag) seeds.emplace_back(s.seedid(), s.totalnum());
            if (Plant::Model::PlantProxy* plant = Plant::Model::PlantProxy::Instance())
                plant->InitAllSeeds(seeds);
        };
    // True when the model exists and reports the view as opened.
    links.openFirstRecharge = [] {
        auto* first = FirstRecharge::Model::FirstRechargeProxy::Instance();
        return first && first->OpenFirstRechargeView();
    };
}

}  // namespace Zel::Features
