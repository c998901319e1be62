/*
 * Registers the task feature's model, controller, views and tab panels, and adds the first two to
 * the root object.
 */
#include "guide/task/RegisterTaskComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "guide/task/AbstractTaskView.h"
#include "guide/task/TaskController.h"
#include "guide/task/TaskProxy.h"
#include "guide/task/TaskShortCutSubView.h"
#include "guide/task/TaskShortCutTemplate.h"
#include "guide/task/TaskTemplate.h"
#include "guide/task/TaskView.h"

namespace Zel::Task {

void RegisterTaskComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::TaskProxy>();
    ComponentRegistry::Register<Controller::TaskController>();
    ComponentRegistry::Register<View::TaskView>();
    ComponentRegistry::Register<View::TaskTemplate>();
    // The three panels are registered by their concrete types; their shared base AbstractTaskView
    // has pure virtual methods and cannot be created itself.
    ComponentRegistry::Register<Model::TaskViewMainTask>();
    ComponentRegistry::Register<Model::TaskViewEveryday>();
    ComponentRegistry::Register<Model::TaskAchievement>();
    ComponentRegistry::Register<View::TaskShortCutSubView>();
    ComponentRegistry::Register<View::TaskShortCutTemplate>();
}

void AddTaskComponents(Engine::SceneObject* root) {
    // Only the model and the controller are attached to the root; the views and panels are merely
    // registered. The root is used unchecked, so it must not be null.
    root->AddComponent<Model::TaskProxy>();
    root->AddComponent<Controller::TaskController>();
}

}  // namespace Zel::Task
