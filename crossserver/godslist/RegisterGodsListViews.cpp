/*
 * Registers the god-list model, controller and views with the engine's component registry, and
 * attaches the model and the controller to a root object. The views are only registered, since
 * they come to life with their layouts and reach the other two through Instance().
 */
#include "crossserver/godslist/RegisterGodsListViews.h"

#include "crossserver/godslist/CompareController.h"
#include "crossserver/godslist/CompareProxy.h"
#include "crossserver/godslist/GodsLiatRankToggleTempleteView.h"
#include "crossserver/godslist/GodsListGoRankBtnTemplateView.h"
#include "crossserver/godslist/GodsListRankView.h"
#include "crossserver/godslist/GodsListRewardTemplateView.h"
#include "crossserver/godslist/GodsListRewardView.h"
#include "crossserver/godslist/GodsListTagToggleTemplateView.h"
#include "crossserver/godslist/GodsListTaskTemplateView.h"
#include "crossserver/godslist/GodsListView.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace Zel::GodList {

// A new god-list component needs its own line here before a layout can name it.
void RegisterGodsListViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::CompareProxy>();
    ComponentRegistry::Register<Controller::CompareController>();
    ComponentRegistry::Register<View::GodsListView>();
    ComponentRegistry::Register<View::GodsListTagToggleTemplateView>();
    ComponentRegistry::Register<View::GodsListTaskTemplateView>();
    ComponentRegistry::Register<View::GodsListGoRankBtnTemplateView>();
    ComponentRegistry::Register<View::GodsListRankView>();
    ComponentRegistry::Register<View::GodsLiatRankToggleTempleteView>();
    ComponentRegistry::Register<View::GodsListRewardView>();
    ComponentRegistry::Register<View::GodsListRewardTemplateView>();
}

// The root is used unchecked and must not be null. The proxy is added first, so it is already on
// the root when the controller is added.
void AddGodsListComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::CompareProxy>();
    root->AddComponent<Controller::CompareController>();
}

}  // namespace Zel::GodList
