#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Map::View {

// One support hero's progress towards the next support bonus tier.
class SupportAssistantTemplate final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(SupportAssistantTemplate)

public:
    // The layout's parts, bound when the row wakes.
    Engine::Ref<Engine::UITexture> texHeroModel;
    Engine::Ref<Engine::UILabel> lbHeroName, lbProgress;
    Engine::Ref<Engine::UIProgressBar> prgProgress;
    Engine::Ref<Engine::UISprite> sprProgress;
    // The bar's sprites short of the level and at it, given by the layout.
    std::string ProgressNotFull, ProgressFull;

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

    void SetInfo(std::shared_ptr<Hero::Model::HeroInfo> hi, uint32_t reqLevel);
    void ClickHero();
    uint32_t HeroId() const;

protected:
    void Awake() override;

private:
    std::shared_ptr<Hero::Model::HeroInfo> _info;
};

}  // namespace Zel::Map::View
