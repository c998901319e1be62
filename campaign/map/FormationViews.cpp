/*
 * Connects the formation screen to the rest of the program: it fills the two static hooks through
 * which the shared seat view reaches this screen, then registers the screen's components. The seat
 * view calls the hooks and needs no knowledge of the controller or the panels. Each hook looks up
 * its singletons when it is called, so linking can happen before any of them exist.
 */
#include "campaign/map/FormationViews.h"

#include "campaign/map/ArrangeHeroBtnTemplate.h"
#include "campaign/map/ArrangeHeroController.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/ArrangeHeroView.h"
#include "campaign/map/ArrangeSupportHeroView.h"
#include "campaign/map/ChangeFormationItem.h"
#include "campaign/map/ChangeFormationView.h"
#include "campaign/map/FateDetailView.h"
#include "campaign/map/HeroDragDropBtnItem.h"
#include "campaign/map/HeroDragDropContainer.h"
#include "campaign/map/HeroDragDropItem.h"
#include "campaign/map/SelectHeroBtnView.h"
#include "campaign/map/SupportAssistantTemplate.h"
#include "campaign/map/SupportAssistantView.h"
#include "engine/ComponentRegistry.h"
#include "heroscreens/map/ArrangeHeroItemView.h"
#include "ui/UIMgr.h"

namespace Zel::Map {

namespace {
// The seat is shared with the hero screens; what it asks of the formation screen is answered here.
void LinkSeats() {
    using View::ArrangeHeroItemView;
    using View::ArrangeHeroMainView;
    // Gives null unless the controller exists and the main view is open, so null tells a seat that
    // no sortie list is being edited. The open test matters because the controller can exist while
    // the screen is closed.
    ArrangeHeroItemView::editingSortieList = []() -> const std::vector<uint32_t>* {
        Controller::ArrangeHeroController* c = Controller::ArrangeHeroController::instance;
        UI::UIMgr* ui = UI::UIMgr::Instance();
        return c && ui && ui->IsOpening(ArrangeHeroMainView::PREFAB_PATH) ? c->GetTempSortieHeroIDList()
                                                                          : nullptr;
    };
    ArrangeHeroItemView::removeSeatHero = [](ArrangeHeroItemView* seat) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        auto* main = ui ? ui->Open<ArrangeHeroMainView>(ArrangeHeroMainView::PREFAB_PATH) : nullptr;
        if (!main || !seat)
            return;
        // The seat's own kind picks the panel that handles the click. A sortie seat whose panel is
        // gone does nothing; it does not fall through to the support panel.
        if (seat->IsSortie()) {
            if (View::ArrangeHeroView* panel = main->arrangeHeroView.get())
                panel->ClickHeroModel(seat);
        } else if (View::ArrangeSupportHeroView* panel = main->arrangeSupportHeroView.get()) {
            panel->ClickHeroModel(seat);
        }
    };
}
}  // namespace

void RegisterFormationViews() {
    // A repeated call assigns the same functions again, so linking is harmless to repeat.
    LinkSeats();
    using Engine::ComponentRegistry;
    // Components are found by class name, so a new formation component needs a line here, and
    // renaming a class changes the name that layouts must use.
    ComponentRegistry::Register<View::ArrangeHeroMainView>();
    ComponentRegistry::Register<View::ArrangeHeroView>();
    ComponentRegistry::Register<View::ArrangeSupportHeroView>();
    ComponentRegistry::Register<View::ArrangeHeroItemView>();
    ComponentRegistry::Register<View::ArrangeHeroBtnTemplate>();
    ComponentRegistry::Register<View::SelectHeroBtnView>();
    ComponentRegistry::Register<View::ChangeFormationView>();
    ComponentRegistry::Register<View::ChangeFormationItem>();
    ComponentRegistry::Register<View::FateDetailView>();
    ComponentRegistry::Register<View::ArrangeHelper::HeroDragDropContainer>();
    ComponentRegistry::Register<View::ArrangeHelper::HeroDragDropItem>();
    ComponentRegistry::Register<View::ArrangeHelper::HeroDragDropBtnItem>();
    ComponentRegistry::Register<View::SupportAssistantView>();
    ComponentRegistry::Register<View::SupportAssistantTemplate>();
}

}  // namespace Zel::Map
