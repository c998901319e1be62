/*
 * Makes the guild's component types known to the engine's registry and, as a separate step, puts
 * the guild's data and controller components on a root object. Registering a type creates no
 * instance; AddGuildComponents does that for the two classes that others reach through Instance().
 */
#include "social/guild/RegisterGuildViews.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildCreateView.h"
#include "social/guild/GuildInfoView.h"
#include "social/guild/GuildListTemplate.h"
#include "social/guild/GuildListView.h"
#include "social/guild/GuildMemberInfoView.h"
#include "social/guild/GuildMemberTemplate.h"
#include "social/guild/GuildModifyText.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/RegisterGuildWindowViews.h"

namespace Zel::Guild {

void RegisterGuildViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::GuildProxy>();
    ComponentRegistry::Register<Controller::GuildController>();
    ComponentRegistry::Register<View::GuildListView>();
    ComponentRegistry::Register<View::GuildListTemplate>();
    ComponentRegistry::Register<View::GuildCreateView>();
    ComponentRegistry::Register<View::GuildInfoView>();
    ComponentRegistry::Register<View::GuildMemberTemplate>();
    ComponentRegistry::Register<View::GuildApplicationTemplate>();
    ComponentRegistry::Register<View::GuildModifyText>();
    ComponentRegistry::Register<View::GuildMemberInfoView>();
    // The guild window and its ritual, technology and war screens are registered there, so a new
    // screen of that group belongs in that function.
    RegisterGuildWindowViews();
}

// The root is used without a check and must not be null. The proxy is added before the controller.
void AddGuildComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::GuildProxy>();
    root->AddComponent<Controller::GuildController>();
}

}  // namespace Zel::Guild
