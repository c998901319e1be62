#pragma once

#include <cstdint>

#include "campaign/map/FormationPanel.h"

namespace Zel::Map::View {

// The sortie panel: the six seats of the fighting heroes.
class ArrangeHeroView final : public FormationPanel {
    ZEL_COMPONENT(ArrangeHeroView)

public:
    static constexpr const char* m_strPrefabPath = "ui/map/arrange_hero_view";

    ArrangeHeroView() : FormationPanel(true) {}

    void Init() override;
    void AddHeroToSotie(int32_t position, uint32_t heroID) { AddHero(position, heroID); }
    void ChangeHeroToSortie(uint32_t removeID, uint32_t addID) { ChangeHero(removeID, addID); }
};

}  // namespace Zel::Map::View
