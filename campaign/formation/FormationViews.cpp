/*
 * Registers the formation screens' component types with the engine's ComponentRegistry, in one
 * function that takes no input and keeps no state of its own. Each type is passed as a template
 * argument, so its header has to be included here along with its Register line.
 */
#include "campaign/formation/FormationViews.h"

#include "campaign/formation/ArrangeHeroBtnTemplate.h"
#include "campaign/formation/ArrangeHeroItemView.h"
#include "campaign/formation/ArrangeHeroMainView.h"
#include "campaign/formation/ArrangeHeroView.h"
#include "campaign/formation/ArrangeSupportHeroView.h"
#include "campaign/formation/ChangeFormationItem.h"
#include "campaign/formation/ChangeFormationView.h"
#include "campaign/formation/HeroDragDropBtnItem.h"
#include "campaign/formation/HeroDragDropContainer.h"
#include "campaign/formation/HeroDragDropItem.h"
#include "campaign/formation/SupportAssistantTemplate.h"
#include "campaign/formation/SupportAssistantView.h"
#include "engine/ComponentRegistry.h"

namespace Zel::Map {

void RegisterFormationViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::ArrangeHeroMainView>();
    ComponentRegistry::Register<View::ArrangeHeroView>();
    ComponentRegistry::Register<View::ArrangeSupportHeroView>();
    ComponentRegistry::Register<View::ArrangeHeroItemView>();
    ComponentRegistry::Register<View::ArrangeHeroBtnTemplate>();
    ComponentRegistry::Register<View::ChangeFormationView>();
    ComponentRegistry::Register<View::ChangeFormationItem>();
    // The drag and drop types sit one namespace deeper, in View::ArrangeHelper, and need that
    // qualifier. A new component in this group is added by including its header and giving it a
    // line in this list.
    ComponentRegistry::Register<View::ArrangeHelper::HeroDragDropContainer>();
    ComponentRegistry::Register<View::ArrangeHelper::HeroDragDropItem>();
    ComponentRegistry::Register<View::ArrangeHelper::HeroDragDropBtnItem>();
    ComponentRegistry::Register<View::SupportAssistantView>();
    ComponentRegistry::Register<View::SupportAssistantTemplate>();
}

}  // namespace Zel::Map
