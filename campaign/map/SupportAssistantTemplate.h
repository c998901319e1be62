#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Map::View {

// One support hero's progress towards the next support bonus tier.
class SupportAssistantTemplate final : public Engine::Component {
    ZEL_COMPONENT(SupportAssistantTemplate)

public:
    static constexpr const char* ProgressNotFull = "progress_not_full";
    static constexpr const char* ProgressFull = "progress_full";

    void SetInfo(std::shared_ptr<Hero::Model::HeroInfo> hi, uint32_t reqLevel);
    void ClickHero();
    uint32_t HeroId() const;

protected:
    void Awake() override;

private:
    std::shared_ptr<Hero::Model::HeroInfo> _info;
};

}  // namespace Zel::Map::View
