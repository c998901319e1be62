/*
 * Assembles the persistent root object that carries the game's singletons and registers the scene
 * that builds it. InstallStartScene first prepares the layout loader and the component types, then
 * hands the scene manager a callback, which runs BuildStartScene on each load of scene 0.
 */
#include "startup/StartScene.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILayout.h"
#include "framework/archive/SevenZipUtil.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/lua/LuaMgr.h"
#include "framework/net/ProtocolConf.h"
#include "framework/net/ProtocolProxy.h"
#include "framework/res/ResMgr.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "platform/PlatformController.h"
#include "platform/SdkBase.h"
#include "startup/CheckResVerController.h"
#include "startup/LoginServerController.h"
#include "startup/NoticeController.h"
#include "startup/NoticeProxy.h"
#include "startup/RegisterCoreComponents.h"
#include "startup/Startup.h"
#include "ui/UIMgr.h"

namespace Zel::Login {

void RegisterStartupComponents() {
    Engine::UILayout::Install();
    RegisterCoreComponents();
}

Engine::SceneObject* BuildStartScene(const StartSceneOptions& options) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Main");
    // Keeps the root, and the singletons on it, alive when another scene is loaded.
    Engine::SceneObject::DontDestroyOnLoad(root);
    root->AddComponent<Observers::Facade>();
    root->AddComponent<Net::ProtocolConf>();
    root->AddComponent<UI::UIMgr>();
    root->AddComponent<Net::ProtocolProxy>();
    root->AddComponent<GameBase::Language::Language>();
    root->AddComponent<GameBase::Core::LuaMgr>();
    root->AddComponent<GameBase::Core::SevenZipUtil>();
    root->AddComponent<GameBase::ResMgr::ResMgr>();
    root->AddComponent<Game::GameProxy>();
    root->AddComponent<Game::GameController>();
    root->AddComponent<Platform::SdkBase>();
    root->AddComponent<Platform::PlatformController>();
    root->AddComponent<LoginServerController>();
    root->AddComponent<CheckResVerController>();
    root->AddComponent<NoticeProxy>();
    root->AddComponent<NoticeController>();
    // Empty functions are skipped, because calling an empty std::function throws.
    for (const auto& add : options.addComponents)
        if (add)
            add(root);
    // Goes last: Startup::Start looks up SdkBase and GameController to subscribe to them, and
    // without SdkBase it doesn't begin the start sequence at all.
    root->AddComponent<Startup>();
    return root;
}

void InstallStartScene(StartSceneOptions options) {
    RegisterStartupComponents();
    // The callback owns the options, so they outlive this call and serve every later load of the
    // scene.
    Engine::SceneManager::Register(0, "start", [options = std::move(options)] { BuildStartScene(options); });
}

}  // namespace Zel::Login
