/*
 * Makes the treasure feature available to the engine in two separate steps.
 * RegisterTreasureComponents enters the component types in ComponentRegistry, and
 * AddTreasureComponents puts the model and the controller on a given scene object. The views are
 * registered here but not created.
 */
#include "modes/treasure/RegisterTreasureComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "modes/treasure/CarttonOpenBoxView.h"
#include "modes/treasure/CarttonRewardContainerView.h"
#include "modes/treasure/TreasureAlertResView.h"
#include "modes/treasure/TreasureAlertView.h"
#include "modes/treasure/TreasureController.h"
#include "modes/treasure/TreasureDebrisView.h"
#include "modes/treasure/TreasureFiveWarResultView.h"
#include "modes/treasure/TreasureFiveWarTempletView.h"
#include "modes/treasure/TreasureListView.h"
#include "modes/treasure/TreasureMainUiView.h"
#include "modes/treasure/TreasurePlayerTempletView.h"
#include "modes/treasure/TreasureProxy.h"
#include "modes/treasure/TreasureRewardTemplate.h"
#include "modes/treasure/TreasureRewardView.h"
#include "modes/treasure/TreasureTempletView.h"
#include "modes/treasure/UseFreeWarView.h"

namespace Zel::Treasure::View {

void RegisterTreasureComponents() {
    using Engine::ComponentRegistry;
    // The registrations do not depend on one another here; a new treasure component needs its own
    // line to be entered in the registry.
    ComponentRegistry::Register<TreasureAlertResView>();
    ComponentRegistry::Register<TreasureAlertView>();
    ComponentRegistry::Register<TreasureMainUiView>();
    ComponentRegistry::Register<TreasureTempletView>();
    ComponentRegistry::Register<TreasureDebrisView>();
    ComponentRegistry::Register<TreasureListView>();
    ComponentRegistry::Register<TreasurePlayerTempletView>();
    ComponentRegistry::Register<CarttonOpenBoxView>();
    ComponentRegistry::Register<CarttonRewardContainerView>();
    ComponentRegistry::Register<TreasureFiveWarResultView>();
    ComponentRegistry::Register<TreasureFiveWarTempletView>();
    ComponentRegistry::Register<UseFreeWarView>();
    ComponentRegistry::Register<TreasureRewardView>();
    ComponentRegistry::Register<TreasureRewardTemplate>();
    ComponentRegistry::Register<Model::TreasureProxy>();
    ComponentRegistry::Register<Controller::TreasureController>();
}

}  // namespace Zel::Treasure::View

namespace Zel::Treasure {

void AddTreasureComponents(Engine::SceneObject* root) {
    // The model goes on first, so it is already present when the controller, which reaches it
    // through TreasureProxy::Instance, is added. The root is used without a test and must not be
    // null.
    root->AddComponent<Model::TreasureProxy>();
    root->AddComponent<Controller::TreasureController>();
}

}  // namespace Zel::Treasure
