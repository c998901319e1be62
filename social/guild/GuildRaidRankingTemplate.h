#pragma once

#include "engine/Component.h"

namespace Zel::Protocol {
class ClientRank;
}

namespace Zel::Guild::View {

// One row of the raid damage ranking: place (medal for the first three), portrait, name and damage.
class GuildRaidRankingTemplate final : public Engine::Component {
    ZEL_COMPONENT(GuildRaidRankingTemplate)
public:
    static constexpr int HIGHLIGHTS = 3;
    void SetData(const Protocol::ClientRank& rank);
};

}  // namespace Zel::Guild::View
