#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Hero::View {

class AbstractHeroWings;

// The wings window ("ui/hero/wings_view"): a title and one content panel that is given the hero.
class HeroWingsView final : public Engine::Component {
    ZEL_COMPONENT(HeroWingsView)

public:
    static constexpr const char* PrefabPath = "ui/hero/wings_view";
    static constexpr const char* TEXTURE_BG = "texture/main_bg_2";
    static constexpr uint32_t WordTitle = 10100721;

    const std::shared_ptr<Model::HeroInfo>& CurrentHeroInfo() const { return _currentHeroInfo; }
    void CurrentHeroInfo(std::shared_ptr<Model::HeroInfo> hero);
    void CloseHandler();
    void RealClose();

    Engine::Ref<Engine::SceneObject> core;
    // The window's panel: the preview or the level-up panel the layout holds.
    Engine::Ref<AbstractHeroWings> content;
    Engine::Ref<Engine::UILabel> title;
    Engine::Ref<Engine::UITexture> bg;

protected:
    void Awake() override;

private:
    std::shared_ptr<Model::HeroInfo> _currentHeroInfo;
};

}  // namespace Zel::Hero::View
