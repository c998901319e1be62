/*
 * Builds the new home and the home town in code and ties them to the rest of the game.
 * InstallHomeScenes puts the hooks in place and then registers a builder for either scene, so no
 * scene object exists until a builder is called. A builder lays the shared ground, makes a camera,
 * creates the root objects and hands them to the proxy and the camera controller it adds. The
 * hooks are called later by UI, battle and game code, so those that need the town's camera
 * controller look it up at that moment and allow for there being none.
 */
#include "home/HomeScenes.h"

#include "battle/soldier/SoldierBTLib.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameController.h"
#include "home/AutoFindPathView.h"
#include "home/HomeCameraController.h"
#include "home/HomePlayers.h"
#include "home/HomeProxy.h"
#include "home/HomeRandomPosCreater.h"
#include "home/HomeSoldierInstance.h"
#include "home/ai/HomeActions.h"
#include "home/homenew/HomeNewCameraController.h"
#include "home/homenew/HomeNewNpcInstance.h"
#include "home/homenew/HomeNewProxy.h"
#include "home/mainui/FunctionOpenRewardView.h"
#include "home/mainui/MainUIView.h"
#include "home/mainui/RightBtnList.h"
#include "home/mainui/UICustomMainButton.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewWalks.h"

namespace Zel::Home {

namespace {
// The walkable ground of both homes: a flat square around the origin, with a collider for taps.
constexpr float kGroundHalf = 60.0f;

// The collider is 120 by 0.2 by 120 with its centre 0.1 below the origin, so its top face lies at
// y = 0. The walkable bounds are made from the same kGroundHalf, so taps and walks cover the same
// square, from -60 to 60 in x and z.
Engine::SceneObject* Ground() {
    Engine::SceneObject* home = Engine::SceneObject::Create("home");
    Engine::SceneObject* geometry = Engine::SceneObject::Create("1", home);
    auto* ground = geometry->AddComponent<Engine::BoxCollider>();
    ground->size = {kGroundHalf * 2, 0.2f, kGroundHalf * 2};
    ground->center = {0, -0.1f, 0};
    Engine::NavMesh::SetWalkableBounds(Engine::Bounds({0, 0, 0}, {kGroundHalf * 2, 20, kGroundHalf * 2}));
    return home;
}

Engine::Camera* MakeCamera(const char* name) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->tag("MainCamera");
    return object->AddComponent<Engine::Camera>();
}
}  // namespace

// The proxies, the controllers and HomePlayers are not in this list: the functions below add them
// in code, by their type.
void RegisterHomeComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<MainUI::MainUIView>();
    ComponentRegistry::Register<MainUI::UICustomMainButton>();
    ComponentRegistry::Register<MainUI::RightBtnList>();
    ComponentRegistry::Register<MainUI::FunctionOpenRewardView>();
    ComponentRegistry::Register<View::AutoFindPathView>();
    ComponentRegistry::Register<HomeRandomPosCreater>();
    ComponentRegistry::Register<HomeNew::View::HomeNewNpcView>();
    ComponentRegistry::Register<HomeNew::Model::HomeNewSubFuncView>();
    ComponentRegistry::Register<HomeNew::Model::HomeNewSubFuncTemplate>();
}

void AddHomeComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::HomePlayers>();
}

void BuildHomeNewScene() {
    Ground();
    Engine::Camera* camera = MakeCamera("HomeNewCamera");
    Engine::SceneObject* homeNew = Engine::SceneObject::Create("HomeNew");
    Engine::SceneObject* buildings = Engine::SceneObject::Create("npcRoot", homeNew);
    // The walking figures of the town, among the buildings: its own NPC figures stay out (the buildings are
    // the NPCs here).
    Engine::SceneObject* town = Engine::SceneObject::Create("Town");
    Engine::SceneObject* players = Engine::SceneObject::Create("playerRoot", town);
    Engine::SceneObject* effects = Engine::SceneObject::Create("effRoot", town);
    auto* proxy = homeNew->AddComponent<HomeNew::Model::HomeNewProxy>();
    proxy->npcRoot = buildings;
    auto* control = homeNew->AddComponent<HomeNew::Controller::HomeNewCameraController>();
    control->homeCamera = camera;
    auto* townProxy = town->AddComponent<Model::HomeProxy>();
    townProxy->playerRoot = players;
    townProxy->effRoot = effects;
    // Added once the proxy has its roots, as in BuildHomeTownScene, so the controller does not
    // meet a proxy without them.
    town->AddComponent<Controller::HomeController>();
}

void BuildHomeTownScene() {
    Ground();
    Engine::Camera* camera = MakeCamera("HomeCamera");
    Engine::SceneObject* town = Engine::SceneObject::Create("HomeTown");
    auto* proxy = town->AddComponent<Model::HomeProxy>();
    proxy->npcRoot = Engine::SceneObject::Create("npcRoot", town);
    proxy->playerRoot = Engine::SceneObject::Create("playerRoot", town);
    proxy->effRoot = Engine::SceneObject::Create("effRoot", town);
    town->AddComponent<Controller::HomeController>();
    auto* control = town->AddComponent<Controller::HomeCameraController>();
    control->homeCamera = camera;
}

void InstallHomeActions() {
    Battle::Soldier::SoldierBTLib::AddActionTags(&Battle::Soldier::AI::Home::AddHomeActionParsers);
    Battle::Soldier::SoldierInstance::createNpcFigure = HomeSoldierInstance::MakeNpcFigure;
    Battle::Soldier::SoldierInstance::createPlayerFigure = HomeSoldierInstance::MakePlayerFigure;
}

void InstallHomeHooks() {
    InstallHomeActions();
    Game::GameController::cacheHomeSoldierInstances = Model::HomeProxy::CacheHomeSoldierInstanceList;
    // A figure outside the battle and the UI faces the town's camera.
    Battle::Soldier::SoldierInstance::sceneCamera = []() -> Engine::SceneObject* {
        // Asked for on each call instead of captured, since the hook outlives a single scene.
        // Without a controller or a camera the answer is null.
        Controller::HomeCameraController* home = Controller::HomeCameraController::Instance();
        Engine::Camera* camera = home ? home->homeCamera.get() : nullptr;
        return camera ? camera->gameObject() : nullptr;
    };
    UI::UIMgr::homeVisibility = [](bool all, bool decoration) {
        // With all set, the decoration flag is not passed on. With (false, true), HideHomeAll gets
        // false first and HideHomeDecoration then gets true, so the finer setting comes last.
        Model::HomeProxy::HideHomeAll(all);
        if (!all)
            Model::HomeProxy::HideHomeDecoration(decoration);
    };
    UI::UIUtil::showNpcSubFuncView = HomeNew::Controller::ShowNpcFunctions;
    // The caller's own opening, with its values, travels with the walk.
    UI::UIUtil::walkToNpc = [](uint32_t npcId) {
        Controller::HomeCameraController* camera = Controller::HomeCameraController::Instance();
        HomeSoldierInstance::Params values;
        // The std::any holds exactly a std::function<void()>, and whoever reads the walk's values
        // must cast to that type. With no arrival waiting, the values stay empty.
        if (std::function<void()> arrive = UI::TakeWalkArrival())
            values.emplace_back(std::move(arrive));
        // False tells the caller that no walk began, which includes a missing, inactive or
        // disabled camera controller.
        return camera && camera->isActiveAndEnabled() && camera->MoveToNpc(npcId, std::move(values));
    };
}

void InstallHomeScenes() {
    InstallHomeHooks();
    // The name here must be the one the game core loads its home by; the town uses its own
    // constants from the header.
    Engine::SceneManager::Register(1, Game::GameController::HOME_SCENE, [] { BuildHomeNewScene(); });
    Engine::SceneManager::Register(HOME_TOWN_SCENE_INDEX, HOME_TOWN_SCENE, [] { BuildHomeTownScene(); });
}

}  // namespace Zel::Home
