/*
 * Makes the official rank's component types known to the component registry and puts only the
 * proxy and the controller on a given root object. The view types are registered but not added
 * here.
 */
#include "modes/officialrank/RegisterOfficialRankComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "modes/officialrank/OfficialRankController.h"
#include "modes/officialrank/OfficialRankProxy.h"
#include "modes/officialrank/OfficialRankView.h"

namespace Zel::OfficialRank {

void RegisterOfficialRankComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::OfficialRankProxy>();
    ComponentRegistry::Register<Controller::OfficialRankController>();
    ComponentRegistry::Register<View::OfficialRankView>();
    ComponentRegistry::Register<View::OfficialRankDegreeTemplate>();
    ComponentRegistry::Register<View::OfficialRankTemplate>();
    ComponentRegistry::Register<View::OfficialRankPropTemplate>();
    ComponentRegistry::Register<View::OfficialRankTotalPropertySubView>();
    ComponentRegistry::Register<View::OfficialRankPopup>();
}

// The root must be a live object, since it is dereferenced at once; the proxy goes on before the
// controller.
void AddOfficialRankComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::OfficialRankProxy>();
    root->AddComponent<Controller::OfficialRankController>();
}

}  // namespace Zel::OfficialRank
