/*
 * Connects the farm to the engine in three independent steps: its component types go into the
 * registry, its model and controller go onto a root object, and its scene is registered under an
 * index and a name. The first step also tells item cells how to turn a seed record into a
 * displayable resource. None of the three functions calls another, so the caller sets their order.
 */
#include "modes/plant/RegisterPlantViews.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "modes/plant/FarmObjControl.h"
#include "modes/plant/PlantBagView.h"
#include "modes/plant/PlantControl.h"
#include "modes/plant/PlantFriendView.h"
#include "modes/plant/PlantInfo.h"
#include "modes/plant/PlantNoticeView.h"
#include "modes/plant/PlantProxy.h"
#include "modes/plant/PlantUIView.h"
#include "modes/plant/PlantView.h"
#include "modes/plant/PlantWellView.h"
#include "ui/widgets/ItemBtnView.h"

namespace Zel::Plant {

void RegisterPlantViews() {
    using Engine::ComponentRegistry;
    // A seed cell shows (Seed, id, the seeds held).
    UI::ItemBtnView::seedResOf = [](const Model::SeedsInfo& seed) {
        return Game::GameResData(Game::EGameResType::Seed, seed.SeedId(), seed.m_seedCount);
    };
    ComponentRegistry::Register<Model::PlantProxy>();
    ComponentRegistry::Register<Controller::PlantControl>();
    ComponentRegistry::Register<ObjController::FarmObjControl>();
    ComponentRegistry::Register<View::PlantView>();
    ComponentRegistry::Register<View::PlantUIView>();
    ComponentRegistry::Register<View::PlantBagView>();
    ComponentRegistry::Register<View::PlantFriendView>();
    ComponentRegistry::Register<View::PlantNoticeView>();
    ComponentRegistry::Register<View::NoticeView>();
    ComponentRegistry::Register<View::FriendNoticeView>();
    ComponentRegistry::Register<View::PlantWellView>();
}

void AddPlantComponents(Engine::SceneObject* root) {
    // The model goes on first, so PlantProxy is already on the root when PlantControl is attached.
    root->AddComponent<Model::PlantProxy>();
    root->AddComponent<Controller::PlantControl>();
}

void InstallPlantScene() {
    // The scene is handed over as a callback around BuildPlantScene, keyed by the index and name
    // that PlantControl defines.
    Engine::SceneManager::Register(Controller::PlantControl::PLANT_SCENE_INDEX,
                                   Controller::PlantControl::PLANT_SCENE, [] { View::BuildPlantScene(); });
}

}  // namespace Zel::Plant
