#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Equip::View {

// The components of the cost cell, the older equipment layouts and the equipment screens.
void RegisterEquipViews();
// The equipment screens' function windows, on the start scene's persistent root.
void AddEquipViewComponents(Engine::SceneObject* root);

}  // namespace Zel::Equip::View
