#include "social/guild/RegisterGuildViews.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildCreateView.h"
#include "social/guild/GuildListTemplate.h"
#include "social/guild/GuildListView.h"
#include "social/guild/GuildProxy.h"

namespace Zel::Guild {

void RegisterGuildViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::GuildProxy>();
    ComponentRegistry::Register<Controller::GuildController>();
    ComponentRegistry::Register<View::GuildListView>();
    ComponentRegistry::Register<View::GuildListTemplate>();
    ComponentRegistry::Register<View::GuildCreateView>();
}

void AddGuildComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::GuildProxy>();
    root->AddComponent<Controller::GuildController>();
}

}  // namespace Zel::Guild
