/*
 * Registers the guild window itself and passes the ritual, technology and war screens on to the
 * register function of each feature.
 */
#include "social/guild/RegisterGuildWindowViews.h"

#include "engine/ComponentRegistry.h"
#include "social/guild/GuildRitual.h"
#include "social/guild/GuildTech.h"
#include "social/guild/GuildView.h"
#include "social/guild/GuildWar.h"

namespace Zel::Guild {

void RegisterGuildWindowViews() {
    Controller::RegisterGuildRitualViews();
    Controller::RegisterGuildTechViews();
    Controller::RegisterGuildWarViews();
    Engine::ComponentRegistry::Register<View::GuildView>();
}

}  // namespace Zel::Guild
