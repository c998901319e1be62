#include "battle/BattleScene.h"

#include "battle/BattleCameraController.h"
#include "battle/BattleComboController.h"
#include "battle/BattleController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleResMgr.h"
#include "battle/BattleScreens.h"
#include "battle/SoldierHeadView.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace Zel::Battle {

namespace {
// Battle scenes come after the start scene and the home scenes; each needs an index of its own.
int nextBattleSceneIndex = 100;
}  // namespace

void BuildBattleScene() {
    Engine::SceneObject::Create("1");
    Engine::SceneObject* battle = Engine::SceneObject::Create("Battle");
    battle->AddComponent<Model::BattleProxy>();
    battle->AddComponent<View::FlyTextPools>();
    battle->AddComponent<Controller::BattleController>();
    battle->AddComponent<Controller::BattleComboController>();
    battle->AddComponent<Controller::BattleCameraController>();
    battle->AddComponent<View::BattleScreens>();
}

void RegisterBattleScene(const std::string& sceneName) {
    if (sceneName.empty() || Engine::SceneManager::Has(sceneName))
        return;
    Engine::SceneManager::Register(nextBattleSceneIndex++, sceneName, [] { BuildBattleScene(); });
}

void AddBattleComponents(Engine::SceneObject* root) {
    // The cache parks its pooled objects under its own object and clears them all: it needs one of its own.
    Engine::SceneObject* cache = Engine::SceneObject::Create("BattleResMgr");
    cache->SetParent(root, false);
    cache->AddComponent<BattleResMgr>();
}

}  // namespace Zel::Battle
