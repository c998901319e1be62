#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
}
namespace Zel::Protocol {
class CGGodRank;
}

namespace Zel::ServerGuildGodList::View {

// One guild of a ranking between cross-server guilds: name, place (a medal for 1 to 3), score, flag.
class RankTemplate3 final : public Engine::Component {
    ZEL_COMPONENT(RankTemplate3)

public:
    Engine::Ref<Engine::SceneObject> m_nameLabel, m_rankLabel, m_contentLabel, guildFlagLabel, m_rankSprite,
        guildIcon;
    std::array<Engine::Ref<Engine::SceneObject>, 3> effectList;

    void SetCGRankData(const Protocol::CGGodRank& g);

protected:
    void Awake() override;
};

}  // namespace Zel::ServerGuildGodList::View
