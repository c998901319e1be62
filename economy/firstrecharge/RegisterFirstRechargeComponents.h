#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::FirstRecharge {

// Registers the first-recharge screens' components by class name.
void RegisterFirstRechargeComponents();
// Adds the first-recharge singletons to the start scene's persistent root.
void AddFirstRechargeComponents(Engine::SceneObject* root);

}  // namespace Zel::FirstRecharge
