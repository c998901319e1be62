#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/UILayoutTarget.h"

namespace Zel::Battle::View {

// Gives a layout's node its animation: an animator with the controller asset named by the layout, playing on
// real time when `unscaled` (cut-ins play while the battle's time is frozen).
class LayoutAnimator final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(LayoutAnimator)

public:
    std::string controller;
    bool unscaled = true;

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
};

}  // namespace Zel::Battle::View
