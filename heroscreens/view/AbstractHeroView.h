#pragma once

#include <memory>

#include "engine/Component.h"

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
};

}  // namespace Zel::Hero::View
