#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::GodWeapon {

// The components the god-weapon layouts name.
void RegisterGodWeaponComponents();
// The model and the controller, on the start scene's persistent root.
void AddGodWeaponComponents(Engine::SceneObject* root);

}  // namespace Zel::GodWeapon
