#pragma once

#include <cstdint>
#include <memory>

#include "campaign/map/FormationPanel.h"

namespace Zel::Map::View {

// The support panel: the six seats of the heroes that stay out of the fight and lend the support bonus.
class ArrangeSupportHeroView final : public FormationPanel {
    ZEL_COMPONENT(ArrangeSupportHeroView)

public:
    static constexpr const char* m_strPrefabPath = "ui/map/arrange_support_hero_view";

    ArrangeSupportHeroView() : FormationPanel(false) {}

    void Init() override;
    void AddHeroToSupport(int32_t position, uint32_t heroID) { AddHero(position, heroID); }
    void ChangeHeroToSupport(uint32_t removeID, uint32_t addID) { ChangeHero(removeID, addID); }
    void OnTempSupportHeroListChanged(const std::shared_ptr<Hero::Model::HeroInfo>& changedHeroInfo) {
        OnTempHeroListChanged(changedHeroInfo);
    }
    // The support bonus overview, opened from this panel.
    void ClickSupportAssist();

protected:
    void Awake() override;
};

}  // namespace Zel::Map::View
