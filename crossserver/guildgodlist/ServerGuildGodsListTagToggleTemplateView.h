#pragma once

#include "crossserver/godslist/GodsListTab.h"
#include "crossserver/guildgodlist/ServerCompareData.h"
#include "crossserver/guildgodlist/ServerCompareProxy.h"

namespace Zel::ServerGuildGodList::View {

// A tab of the guild god-list screen: one task competition of today with its red point.
class ServerGuildGodsListTagToggleTemplateView final
    : public GodList::View::GodsListTab<Model::ServerCompareProxy, Model::ServerCompareData> {
    ZEL_COMPONENT(ServerGuildGodsListTagToggleTemplateView)

protected:
    void Awake() override;
};

}  // namespace Zel::ServerGuildGodList::View
