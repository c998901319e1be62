#include "features/AideLinks.h"

#include "guide/aide/AideProxy.h"
#include "modes/crusade/CrusadeProxy.h"
#include "modes/officialrank/OfficialRankController.h"

namespace Zel::Features {

void LinkAide() {
    Aide::Model::AideProxy::crusadeTodayResetCount = []() -> uint32_t {
        const auto* crusade = Crusade::Model::CrusadeProxy::Instance();
        return crusade ? crusade->TodayResetCount : 0;
    };
    Aide::Model::AideProxy::officialRankReminder = [] {
        return OfficialRank::Controller::OfficialRankController::RefreshOfficialRankReminder();
    };
}

}  // namespace Zel::Features
