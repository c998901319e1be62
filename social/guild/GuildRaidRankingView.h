#pragma once

#include <vector>

#include "ui/BaseView.h"

namespace Zel::Protocol {
class ClientRankList;
}

namespace Zel::Guild::View {

// The guild's raid damage ranking ("ui/guild/guild_raid_ranking_view"): the rows, the own place, today's
// attacks and the own best damage.
class GuildRaidRankingView final : public UI::BaseView {
    ZEL_COMPONENT(GuildRaidRankingView)
public:
    static constexpr const char* PATH = "ui/guild/guild_raid_ranking_view";

    void CreateItems(const std::vector<Protocol::ClientRankList>* lists);

protected:
    void InitFixedObjects() override;
};

}  // namespace Zel::Guild::View
