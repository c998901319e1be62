#pragma once

#include <cstdint>
#include <memory>

#include "engine/Object.h"
#include "game/EBaseResType.h"
#include "ui/BaseView.h"

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Hero::View {

class HeroViewStar;
class UpgradeStarEffect;

// The star tab on a screen of its own, for one hero: it gives the tab its hero and, as the hero screens do,
// gives it the hero again after every star rise and every gold or level change. A star rise of the shown hero
// also opens the star success pop-up and starts the layout's star flight, whose end refreshes the tab again.
class HeroStarView final : public UI::BaseView {
    ZEL_COMPONENT(HeroStarView)

public:
    static constexpr const char* PrefabPath = "ui/hero/hero_star_view";

    // Opens the screen (or takes the open one) on that hero.
    static HeroStarView* Open(std::shared_ptr<Model::HeroInfo> hero);

    std::shared_ptr<Model::HeroInfo> CurrentHeroInfo() const { return m_hero; }
    void CurrentHeroInfo(std::shared_ptr<Model::HeroInfo> hero);
    // Shows the hero again as the model now has it.
    void UpgradeStar();

    Engine::Ref<HeroViewStar> content;
    Engine::Ref<UpgradeStarEffect> starEffect;
    // The copy of the hero from before its last star rise.
    std::shared_ptr<const Model::HeroInfo> oldHeroInfo;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void SetStarLevelHandler(uint64_t guid, uint32_t oldStar, uint32_t newStar,
                             std::shared_ptr<const Model::HeroInfo> old);
    void SetBaseResHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);

    std::shared_ptr<Model::HeroInfo> m_hero;
    bool m_hooked = false;
};

}  // namespace Zel::Hero::View
