#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace Zel::Protocol {
class ClientRank;
}

namespace Zel::Guild::View {

// One guild of the war ranking: medal or place, emblem, names and war score.
class GuildWarRankingTemplate final : public Engine::Component {
    ZEL_COMPONENT(GuildWarRankingTemplate)
public:
    void SetData(const Protocol::ClientRank& entry);

    // The effects of ranks 1, 2 and 3, in that order.
    std::vector<Engine::Ref<Engine::SceneObject>> effectList;

protected:
    void Awake() override;
};

}  // namespace Zel::Guild::View
