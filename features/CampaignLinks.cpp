#include "features/CampaignLinks.h"

#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapController.h"
#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "guide/newhand/NewHandController.h"
#include "items/bag/BagNewProxy.h"
#include "items/tips/LevelUpAlertTipsView.h"

namespace Zel::Features {

void LinkCampaign() {
    using MapNew::Controller::MapController;
    MapController::bagOutNumEquip = []() -> uint32_t {
        BagNew::Model::BagNewProxy* bag = BagNew::Model::BagNewProxy::Instance();
        return bag ? bag->OutNumEquip() : 0;
    };
    // The chapter map's guide finger: the guide's view closes when the player acts outside a guide, and the
    // finger waits while the level-up guide runs.
    MapNew::View::ChapterInfoView::closeGuideView = [] {
        if (NewHand::Controller::NewHandController* guide = NewHand::Controller::NewHandController::instance)
            guide->CloseNewHandView();
    };
    MapNew::View::ChapterInfoView::levelUpGuideRunning = [] {
        return Tips::View::LevelUpAlertTipsView::isLevelUPNewHand;
    };
    MapController::openFirstRecharge = [] {
        if (FirstRecharge::Model::FirstRechargeProxy* offer =
                FirstRecharge::Model::FirstRechargeProxy::Instance())
            offer->OpenFirstRechargeView();
    };
}

}  // namespace Zel::Features
