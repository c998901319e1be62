#include "features/CampaignLinks.h"

#include "campaign/mapnew/MapController.h"
#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "items/bag/BagNewProxy.h"

namespace Zel::Features {

void LinkCampaign() {
    using MapNew::Controller::MapController;
    MapController::bagOutNumEquip = []() -> uint32_t {
        BagNew::Model::BagNewProxy* bag = BagNew::Model::BagNewProxy::Instance();
        return bag ? bag->OutNumEquip() : 0;
    };
    MapController::openFirstRecharge = [] {
        if (FirstRecharge::Model::FirstRechargeProxy* offer =
                FirstRecharge::Model::FirstRechargeProxy::Instance())
            offer->OpenFirstRechargeView();
    };
}

}  // namespace Zel::Features
