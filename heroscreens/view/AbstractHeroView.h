#pragma once

#include <cstdint>
#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"

namespace Engine {
class UILabel;
}
namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Hero::View {

// The base of the hero screens' tab panels: the host gives the panel its hero (none while the host has no
// current hero) whenever the tab opens or the hero changes, and calls Reload each time the panel is brought
// to the front.
class AbstractHeroView : public Engine::Component {
public:
    virtual std::shared_ptr<Model::HeroInfo> HeroInfo() const = 0;
    virtual void HeroInfo(std::shared_ptr<Model::HeroInfo> hero) = 0;
    virtual void Reload() {}

protected:
    // The open view whose tree holds the panel (the owner of its effects' sorting); null when none does.
    Engine::SceneObject* HostView() const;
    // A cost's count: as it is in `enoughColor` when the player holds enough, else white in the words of a
    // lack.
    static void ShowCostCount(Engine::UILabel* label, uint32_t needed, bool enough,
                              Engine::Color enoughColor);
};

}  // namespace Zel::Hero::View
