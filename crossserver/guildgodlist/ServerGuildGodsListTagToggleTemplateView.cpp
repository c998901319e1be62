/*
 * Looks up the tab's parts through its shared base, with ServerGuildGodsListView as the screen
 * type.
 */
#include "crossserver/guildgodlist/ServerGuildGodsListTagToggleTemplateView.h"

#include "crossserver/guildgodlist/ServerGuildGodsListView.h"

namespace Zel::ServerGuildGodList::View {

void ServerGuildGodsListTagToggleTemplateView::Awake() {
    FindParts<ServerGuildGodsListView>(this);
}

}  // namespace Zel::ServerGuildGodList::View
