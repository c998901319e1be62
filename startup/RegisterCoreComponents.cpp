/*
 * Adds component classes to the registry with one Register call each, after UI::RegisterViews has
 * added its own. A new start-up view that a layout names needs its include and its Register line
 * here, as LoginView and LogoView have.
 */
#include "startup/RegisterCoreComponents.h"

#include "engine/ComponentRegistry.h"
#include "platform/AdvertisementButton.h"
#include "startup/CreateView.h"
#include "startup/LoginBgView.h"
#include "startup/LoginView.h"
#include "startup/LogoView.h"
#include "startup/ServerListView.h"
#include "startup/SettingView.h"
#include "ui/RegisterViews.h"
#include "ui/effect/FxEventDispatcher.h"

namespace Zel::Login {

void RegisterCoreComponents() {
    using Engine::ComponentRegistry;
    UI::RegisterViews();
    ComponentRegistry::Register<UI::FxEventDispatcher>();
    ComponentRegistry::Register<LoginView>();
    ComponentRegistry::Register<LoginBgView>();
    ComponentRegistry::Register<LogoView>();
    ComponentRegistry::Register<ServerListView>();
    ComponentRegistry::Register<SettingView>();
    ComponentRegistry::Register<CreateView>();
    ComponentRegistry::Register<Platform::AdvertisementButton>();
}

}  // namespace Zel::Login
