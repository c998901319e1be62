#include "campaign/map/FormationViews.h"

#include "campaign/map/ArrangeHeroBtnTemplate.h"
#include "campaign/map/ArrangeHeroItemView.h"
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

namespace Zel::Map {

void RegisterFormationViews() {
    using Engine::ComponentRegistry;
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
