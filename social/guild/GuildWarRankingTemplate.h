#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace Zel::Protocol {
class ClientRank;
}

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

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

private:
    // Bound from the row's own children, so that a copied row never keeps the template's.
    void Bind();
    bool m_bound = false;
    Engine::Ref<Engine::UISprite> m_photoSprite, m_rankSprite;
    Engine::Ref<Engine::UILabel> m_nameLabel, m_guildLeaderLabel, m_rankLabel, m_contentLabel;
};

}  // namespace Zel::Guild::View
