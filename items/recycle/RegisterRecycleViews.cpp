/*
 * Connects the recycle, compose and equipment bag components to the engine. RegisterRecycleViews
 * makes each class known to the component registry and gives ItemBtnView the function that turns a
 * compose entry into the data of a cell. AddRecycleComponents puts the recycle model and the
 * recycle and compose controllers on a root object. Those three classes are also among the
 * registered ones; the views are registered but not added to the root.
 */
#include "items/recycle/RegisterRecycleViews.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "items/compose/ComposeBagView.h"
#include "items/compose/ComposeController.h"
#include "items/compose/ComposeCostResView.h"
#include "items/compose/ComposeData.h"
#include "items/compose/ComposeUtil.h"
#include "items/equipbag/EquipBagView.h"
#include "items/recycle/EquipNewButtonView.h"
#include "items/recycle/EquipNewFatePreviewView.h"
#include "items/recycle/EquipNewIllustrationView.h"
#include "items/recycle/EquipNewInfoPreviewView.h"
#include "items/recycle/RecruitPreviewEquipNewView.h"
#include "items/recycle/RecycleController.h"
#include "items/recycle/RecycleGetRewardView.h"
#include "items/recycle/RecycleProxy.h"
#include "items/recycle/RecycleResViewEquipNew.h"
#include "items/recycle/RecycleResViewHeroAndRecruitToken.h"
#include "items/recycle/RecycleResViewRebirthEquipNew.h"
#include "items/recycle/RecycleResViewRebirthView.h"
#include "items/recycle/RecycleView.h"
#include "items/recycle/SelectItemTempletView.h"
#include "items/recycle/SelectItemView.h"
#include "items/recycle/SoltTempletView.h"
#include "ui/widgets/ItemBtnView.h"

namespace Zel::Recycle {

void RegisterRecycleViews() {
    using Engine::ComponentRegistry;
    // Registration takes the class alone: no instance is passed or kept here. A new component of
    // these screens needs its own line in this list.
    ComponentRegistry::Register<Model::RecycleProxy>();
    ComponentRegistry::Register<Controller::RecycleController>();
    ComponentRegistry::Register<View::RecycleView>();
    ComponentRegistry::Register<View::RecycleResViewHeroAndRecruitToken>();
    ComponentRegistry::Register<View::RecycleResViewEquipNew>();
    ComponentRegistry::Register<View::RecycleResViewRebirthView>();
    ComponentRegistry::Register<View::RecycleResViewRebirthEquipNew>();
    ComponentRegistry::Register<View::SoltTempletView>();
    ComponentRegistry::Register<View::RecycleGetRewardView>();
    ComponentRegistry::Register<View::SelectItemView>();
    ComponentRegistry::Register<View::SelectItemTempletView>();
    ComponentRegistry::Register<View::RecruitPreviewEquipNewView>();
    ComponentRegistry::Register<View::EquipNewButtonView>();
    ComponentRegistry::Register<View::EquipNewIllustrationView>();
    ComponentRegistry::Register<View::EquipNewInfoPreviewView>();
    ComponentRegistry::Register<View::EquipNewFatePreviewView>();
    ComponentRegistry::Register<Compose::Controller::ComposeController>();
    ComponentRegistry::Register<Compose::View::ComposeBagView>();
    // A compose cell shows the entry's target, under the entry's id, with its red point.
    UI::ItemBtnView::composeCellOf = [](const Compose::Model::ComposeData& entry) {
        // The target is optional, so an entry without one yields a default-built GameResData
        // instead of a read from an empty optional. The entry is only borrowed for the length of
        // the call.
        return UI::ItemBtnView::ComposeCell{entry.targetGameRes.value_or(Game::GameResData()),
                                            entry.composeID,
                                            Compose::ComposeUtil::CheckComposeItemRestric(&entry)};
    };
    // Named without a namespace prefix, unlike the compose classes above, so its declaration has
    // to be visible from Zel::Recycle or a namespace around it.
    ComponentRegistry::Register<ComposeCostResView>();
    ComponentRegistry::Register<Equip::View::EquipBagView>();
}

// The root is used without a null check, so the caller must pass an existing object. Nothing here
// looks for components already present, so call it once per root.
void AddRecycleComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::RecycleProxy>();
    root->AddComponent<Controller::RecycleController>();
    root->AddComponent<Compose::Controller::ComposeController>();
}

}  // namespace Zel::Recycle
