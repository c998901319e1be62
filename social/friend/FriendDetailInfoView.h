#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "protocol/proto/social.pb.h"

namespace Engine {
class UILabel;
}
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

    // The captions of the combo and fate areas, the power label and one place per formation position.
    Engine::Ref<Engine::UILabel> m_comboTitle, m_activatedFateTitle, m_noCombo, m_powerEffect;
    std::vector<Engine::Ref<Engine::SceneObject>> m_modelContainerList;

    void CreateFormationHeros(const Protocol::LOBBY2CLIENTGetTargetUserInfoRet& msg);
    // A ranked player of another server (the cross-server diagram ranking's entries carry only the player's
    // battle record): its id, photo, level, name, VIP, power and battle heroes.
    void CreateFormationHeros(const Protocol::ClientBattlePlayer& player);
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
    // Fills the card's texts from the player's header and shows the formation already in `formation`, with
    // the ranking entries' figures (full names, details and effects) for a battle record.
    void ShowPlayer(const Protocol::LOBBY2CLIENTGetTargetUserInfoRet& header, bool ranking);
    // What both figure loaders start from: the places for the figures (a formation longer than them is
    // logged), the level cap of the player's level and the card's sorting order.
    struct FigurePlaces {
        std::vector<Engine::SceneObject*> containers;
        std::shared_ptr<const Game::PlayerExpData> cap;
        int order = 0;
    };
    FigurePlaces Places();
    Engine::Task LoadHeroModel();
    // The war-ranking and the ghost-ranking entries load their figures alike.
    Engine::Task ServerWarLoadHeroModel();
    // The steps every figure of the card ends with: tap and drag, shadow, the UI layer and the order above
    // the card.
    void FinishFigure(Battle::Soldier::SoldierInstance* si, int order);

    std::vector<std::shared_ptr<Hero::Model::HeroInfo>> formation;
    std::optional<Protocol::LOBBY2CLIENTGetTargetUserInfoRet> tempmsg;
    size_t m_figures = 0;
};

}  // namespace Zel::Friend::View
