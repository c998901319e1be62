#pragma once

#include "engine/Component.h"
#include "engine/ui/UILayoutTarget.h"

namespace Zel::Lottery::View {

// The timer of the draw's start effect: `fTime` seconds after it starts it tells the model the effect is over
// and destroys its own object.
class EffectLottery final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(EffectLottery)

public:
    float fTime = 1;
    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Start() override;
};

}  // namespace Zel::Lottery::View
