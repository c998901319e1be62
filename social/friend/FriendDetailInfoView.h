#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/social.pb.h"

namespace Engine {
class UILabel;
class UISprite;
class UITexture;
}  // namespace Engine
namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::Game {
class PlayerExpData;
}
namespace Zel::Hero::Model {
class HeroInfo;
}
namespace Zel::Protocol {
class ClientHeroInfo;
class ClientBattleHero;
class ClientBattlePlayer;
}  // namespace Zel::Protocol

namespace Zel::Friend::View {

// The detailed player card: id, portrait, name, level, VIP and power, and the player's formation as turnable
// figures with name and level; a tap on a figure opens that hero.
class FriendDetailInfoView final : public Engine::Component {
    ZEL_COMPONENT(FriendDetailInfoView)

public:
    static constexpr const char* m_strPrefabPath = "ui/friend/friend_detail_info_view";
    static constexpr const char* TEXTURE_BG = "main_bg_2";
    static constexpr uint32_t WordCombo = 10170018, WordFate = 13380009, WordNoCombo = 10170208,
                              WordId = 134000047, WordPower = 134000043, WordLevel = 10100528;

    // The frame the close animation scales; the portrait, level, name and VIP badge with its tens and units
    // digits; the id line, the background and the sprite behind the name and id lines.
    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UISprite> m_photoSprite;
    Engine::Ref<Engine::UILabel> m_lvLabel, m_nameLabel;
    Engine::Ref<Engine::UISprite> m_vipSprite, vipLevelUnit, vipLevelDecade;
    Engine::Ref<Engine::UILabel> m_idLabel;
    Engine::Ref<Engine::UITexture> bg;
    Engine::Ref<Engine::UISprite> nameBg;
    // The captions of the combo and fate areas (the card writes only the three titles), the power label and
    // one place per formation position.
    Engine::Ref<Engine::UILabel> m_comboTitle, m_comboSkill, m_activatedFateTitle, m_activatedFate, m_noCombo,
        m_powerEffect;
    std::vector<Engine::Ref<Engine::SceneObject>> m_modelContainerList;

    void CreateFormationHeros(const Protocol::LOBBY2CLIENTGetTargetUserInfoRet& msg);
    // An entry of the cross-server war ranking: its player's id, photo, level, name, VIP, power and heroes.
    void CreateFormationHeros(const Protocol::ClientServerWarPlayer& entry);
    // An entry of the ghost (diagram) ranking, given by the battle record it carries: the ranking's own
    // record type belongs to the ghost mode, which this card does not know of.
    void CreateFormationHeros(const Protocol::ClientBattlePlayer& ghostRankPlayer);
    static std::shared_ptr<Hero::Model::HeroInfo> SetOtherHeroInfo(const Protocol::ClientHeroInfo& hero);
    static std::shared_ptr<Hero::Model::HeroInfo> SetOtherHeroInfo(const Protocol::ClientBattleHero& hero);
    void ClickModel(uint32_t heroId);
    void ClickClick();
    void RealClose();

    const std::vector<std::shared_ptr<Hero::Model::HeroInfo>>& Formation() const { return formation; }
    // The figures made, one per formation hero that had a container.
    size_t FigureCount() const { return m_figures; }

protected:
    void Awake() override;
    void Start() override;

private:
    enum class Source { Profile, ServerWar, GhostRank };
    // Fills the card's texts from the player's header and shows the formation already in `formation`, with
    // the ranking entries' figures (full names, details and effects) for the two rankings.
    void ShowPlayer(const Protocol::LOBBY2CLIENTGetTargetUserInfoRet& header, Source source);
    static Protocol::LOBBY2CLIENTGetTargetUserInfoRet Header(const Protocol::ClientBattlePlayer& player);
    // What both figure loaders start from: the places for the figures (a formation longer than them is
    // logged), the level cap of the player's level and the card's sorting order.
    struct FigurePlaces {
        std::vector<Engine::SceneObject*> containers;
        std::shared_ptr<const Game::PlayerExpData> cap;
        int order = 0;
    };
    // `level`: the shown player's level, read again from the source of the fill.
    FigurePlaces Places(uint32_t level);
    Engine::Task LoadHeroModel();
    // The war-ranking and the ghost-ranking entries load their figures alike, each with its own player's
    // level.
    Engine::Task ServerWarLoadHeroModel();
    Engine::Task GhostRankLoadHeroModel();
    Engine::Task RankingLoadHeroModel(uint32_t level);
    // The steps every figure of the card ends with: tap and drag, shadow, the UI layer and the order above
    // the card.
    void FinishFigure(Battle::Soldier::SoldierInstance* si, int order);

    std::vector<std::shared_ptr<Hero::Model::HeroInfo>> formation;
    // Declared for the support formation; the card shows none.
    std::vector<Protocol::ClientHeroInfo> supporFormation;
    // The source of the last fill, each kind in its own place.
    std::optional<Protocol::ClientServerWarPlayer> tempServerWarmsg;
    std::optional<Protocol::ClientBattlePlayer> tempGhostRankInfo;
    std::optional<Protocol::LOBBY2CLIENTGetTargetUserInfoRet> tempmsg;
    size_t m_figures = 0;
};

}  // namespace Zel::Friend::View
