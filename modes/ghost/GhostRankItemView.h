#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "modes/ghost/GhostRankInfo.h"
#include "protocol/proto/shared_records.pb.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::Protocol {
class ClientArenaOpponent;
}
namespace Zel::Hero::Model {
class HeroInfo;
class EquipNewData;
}  // namespace Zel::Hero::Model

namespace Zel::Ghost::View {

// One row of the diagram ranking: a player of this server's ranking or of the cross-server ranking, with
// medal or rank number, photo, VIP mark, diagram value and activated diagrams. Pressing the head shows the
// player's formation tips; releasing opens the player's details.
class GhostRankItemView final : public Engine::Component {
    ZEL_COMPONENT(GhostRankItemView)

public:
    static constexpr uint32_t WordValue = 13920803, WordCount = 13920804, WordRank = 14200050;

    bool m_show = false;

    void SetData(const Protocol::ClientRank& record, bool showServer);
    void SetData(const Model::GhostRankInfo& entry);
    void ClickHeadButton();
    void ClickShowTips(Engine::SceneObject* button, bool show);
    void ReleaseButton();
    void ShowFiveHeroTip(std::shared_ptr<const Protocol::ClientArenaOpponent> formation);
    void ShowHeroTip(std::shared_ptr<const Hero::Model::HeroInfo> hero);
    void ShowWeaponTip(std::shared_ptr<const Hero::Model::EquipNewData> weapon);
    uint64_t CharId() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Fill(const std::string& name, uint32_t vip, uint64_t rank, uint64_t value, uint64_t count,
              uint32_t photo);

    std::optional<Protocol::ClientRank> m_cr;
    std::optional<Model::GhostRankInfo> m_gr;
    std::vector<Engine::Ref<Engine::SceneObject>> effectList;
    Engine::Ref<Engine::UILabel> m_nameLabel, m_serverNameLabel, m_rankLabel, m_ghostMapValue,
        m_ghostMapCount;
    Engine::Ref<Engine::UISprite> m_vipSprite, m_photoSprite, m_rankSprite;
    Engine::Ref<Engine::SceneObject> m_starSpriteList;
    bool m_hooked = false;
};

}  // namespace Zel::Ghost::View
