#include "guide/title/RegisterPlayerTitleComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "guide/title/PlayerTitleController.h"
#include "guide/title/PlayerTitleProxy.h"
#include "guide/title/PlayerTitleTemplate.h"
#include "guide/title/PlayerTitleView.h"

namespace Zel::PlayerTitle {

void RegisterPlayerTitleComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::PlayerTitleProxy>();
    ComponentRegistry::Register<Controller::PlayerTitleController>();
    ComponentRegistry::Register<View::PlayerTitleView>();
    ComponentRegistry::Register<View::PlayerTitleTemplate>();
}

void AddPlayerTitleComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::PlayerTitleProxy>();
    root->AddComponent<Controller::PlayerTitleController>();
}

}  // namespace Zel::PlayerTitle
