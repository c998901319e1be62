/*
 * Hands the ComponentRegistry the event's six component classes, one call each: the model, the
 * controller, the window, and the three templates the window uses for task rows, the privilege
 * page and tab buttons.
 */
#include "economy/regression/RegisterRegressionComponents.h"

#include "economy/regression/RegressionController.h"
#include "economy/regression/RegressionProxy.h"
#include "economy/regression/RegressionView.h"
#include "engine/ComponentRegistry.h"

namespace Zel::Regression {

void RegisterRegressionComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::RegressionProxy>();
    ComponentRegistry::Register<Controller::RegressionController>();
    ComponentRegistry::Register<View::RegressionView>();
    ComponentRegistry::Register<View::RegressionTaskTemplate>();
    ComponentRegistry::Register<View::RegressionPrerogativeTemplate>();
    ComponentRegistry::Register<View::ToggleTemplate>();
}

}  // namespace Zel::Regression
