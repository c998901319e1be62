/*
 * Hands the mode's model, controller, screens and row templates to the component registry, one
 * call per type. It creates no component and keeps no state. Registration has to run before
 * anything asks the registry for one of these types, since a lookup can find only what was
 * registered earlier.
 */
#include "modes/uncharted/RegisterUnchartedComponents.h"

#include "engine/ComponentRegistry.h"
#include "modes/uncharted/UnchartedController.h"
#include "modes/uncharted/UnchartedEliteView.h"
#include "modes/uncharted/UnchartedMainView.h"
#include "modes/uncharted/UnchartedProxy.h"
#include "modes/uncharted/UnchartedRankingView.h"
#include "modes/uncharted/UnchartedStepViews.h"
#include "modes/uncharted/UnchartedSweepResultView.h"

namespace Zel::Uncharted {

void RegisterUnchartedComponents() {
    using Engine::ComponentRegistry;
    // A type added to this mode needs its own line here, templates included: each Register call
    // covers just the type it names, so registering a screen does not bring in the rows it shows.
    ComponentRegistry::Register<Model::UnchartedProxy>();
    ComponentRegistry::Register<Controller::UnchartedController>();
    ComponentRegistry::Register<View::UnchartedMainView>();
    ComponentRegistry::Register<View::UnchartedStageTemplate>();
    ComponentRegistry::Register<View::UnchartedChapterTemplate>();
    ComponentRegistry::Register<View::UnchartedChooseDiffView>();
    ComponentRegistry::Register<View::UnchartedDiffTemplate>();
    ComponentRegistry::Register<View::UnchartedOpenBoxView>();
    ComponentRegistry::Register<View::UnchartedPreviewView>();
    ComponentRegistry::Register<View::UnchartedPreviewTemplate>();
    ComponentRegistry::Register<View::UnchartedBuyBuffView>();
    ComponentRegistry::Register<View::UnchartedBuffTemplate>();
    ComponentRegistry::Register<View::UnchartedCurrentBuffsView>();
    ComponentRegistry::Register<View::UnchartedSweepResultView>();
    ComponentRegistry::Register<View::UnchartedRankingView>();
    ComponentRegistry::Register<View::UnchartedRankingTemplate>();
    ComponentRegistry::Register<View::UnchartedPurchaseOnSaleGoodsView>();
    ComponentRegistry::Register<View::UnchartedEliteView>();
    ComponentRegistry::Register<View::UnchartedEliteItemView>();
}

}  // namespace Zel::Uncharted
