#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Task {

// Registers the task views and components by class name.
void RegisterTaskComponents();
// Adds the task model and controller to the start scene's persistent root.
void AddTaskComponents(Engine::SceneObject* root);

}  // namespace Zel::Task
