#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::CenterCity {

// Registers the city war's components that layouts and the start scene can name.
void RegisterCenterCityViews();
// Adds the city war's model and controller to the start scene's root.
void AddCenterCityComponents(Engine::SceneObject* root);

}  // namespace Zel::CenterCity
