#pragma once

#include <cstdint>

namespace Zel::Protocol {
class ClientBattleHero;
}

namespace Zel::UI {

// The hero part of the big reward icon: which hero of a battle side it shows, and whether it marks the
// player's sortie and support formations.
class GameResBigHeroView {
public:
    // The in-formation mark ("formationMark" part of the icon): shown while set; a choice list also uses it
    // as its selection mark.
    bool IsShowFormation = false;
    bool IsShowSupport = false;
    // The hero's star level ("star" part) on a hero icon.
    bool IsShowStar = true;

    void SetInfo(const Protocol::ClientBattleHero& hero);
    // An owned hero's figures, for an icon bound to a hero record.
    void SetHero(uint32_t heroId, uint32_t starLevel, uint32_t level) {
        m_heroId = heroId;
        m_star = starLevel;
        m_level = level;
    }
    uint32_t HeroId() const { return m_heroId; }
    uint32_t StarLevel() const { return m_star; }
    uint32_t Level() const { return m_level; }
    // The marks shown: only when asked for and the hero stands in that formation of the player.
    bool FormationMarkShown() const;
    bool SupportMarkShown() const;

private:
    uint32_t m_heroId = 0, m_star = 0, m_level = 0;
};

}  // namespace Zel::UI
