#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
}
namespace Zel::Hero::Model {
class HeroData;
}

namespace Zel::Lottery::View::Astrology {

// One name plate of the astrology wheel: the ring hero at its index, with a light effect.
class LotteryAstrologyItemView final : public Engine::Component {
    ZEL_COMPONENT(LotteryAstrologyItemView)

public:
    static constexpr const char* LIGHT_EFFECT = "ui_guangqiu_effect";
    static constexpr const char* ASTROLOGY_VIEW = "ui/lottery/lottery_astrology_view";

    int32_t index = 0;
    std::shared_ptr<const Hero::Model::HeroData> heroData;
    Engine::Ref<Engine::UILabel> nameLabel;
    Engine::Ref<Engine::SceneObject> effectLightNode;

    void SetIndex(int32_t i);
    void AddIndex();
    void RemoveIndex();
    void UpdateName();
    // The ring hero's id; 0 for an empty plate.
    uint32_t HeroId() const;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Zel::Lottery::View::Astrology
