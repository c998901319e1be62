/*
 * Fills the hooks through which the advice and the home screen reach other features. The crusade
 * is looked up when its hook is called, not while linking.
 */
#include "features/AideLinks.h"

#include "engine/SceneObject.h"
#include "guide/aide/AideEntry.h"
#include "guide/aide/AideProxy.h"
#include "home/mainui/HomeLinks.h"
#include "modes/crusade/CrusadeProxy.h"
#include "modes/officialrank/OfficialRankController.h"

namespace Zel::Features {

void LinkAide() {
    Aide::Model::AideProxy::crusadeTodayResetCount = []() -> uint32_t {
        const auto* crusade = Crusade::Model::CrusadeProxy::Instance();
        // Without a crusade model the count reads as 0.
        return crusade ? crusade->TodayResetCount : 0;
    };
    Aide::Model::AideProxy::officialRankReminder = [] {
        return OfficialRank::Controller::OfficialRankController::RefreshOfficialRankReminder();
    };
    MainUI::HomeLinks::followAide = [](Engine::SceneObject* view, Engine::SceneObject* btnAide) {
        // A view that already has the entry keeps it and its first button, so repeated calls add
        // nothing.
        if (!view || !btnAide || view->GetComponent<Aide::View::AideEntry>())
            return;
        auto* entry = view->AddComponent<Aide::View::AideEntry>();
        entry->button = btnAide;
    };
}

}  // namespace Zel::Features
