#pragma once

#include "engine/Component.h"

namespace Zel::Protocol {
class ClientRank;
}

namespace Zel::Guild::View {

// One guild of the war ranking: medal or place, emblem, names and war score.
class GuildWarRankingTemplate final : public Engine::Component {
    ZEL_COMPONENT(GuildWarRankingTemplate)
public:
    void SetData(const Protocol::ClientRank& entry);
};

}  // namespace Zel::Guild::View
