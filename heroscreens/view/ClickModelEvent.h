#pragma once

#include <functional>
#include <vector>

#include "heroscreens/view/ModelBehavior.h"

namespace Zel::Hero {

// A 3D figure that only reports taps: every action of `onClick` runs, in order, when the figure is tapped.
class ClickModelEvent final : public ModelBehavior {
    ZEL_COMPONENT(ClickModelEvent)

public:
    std::vector<std::function<void()>> onClick;

    void ClickBehavior() override;
};

}  // namespace Zel::Hero
