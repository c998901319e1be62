#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Zel::UI {

// Forces a sorting order on everything drawn under its object: renderers (not while the formation screen is
// open, which sorts its figures itself), weapon trails and UI panels.
class RenderChanger final : public Engine::Component {
    ZEL_COMPONENT(RenderChanger)

public:
    static constexpr const char* FORMATION_VIEW = "ui/map/arrange_hero_main_view";

    int32_t sortingOrder = 0;

    void ChangeSortingOrder(int32_t order);
    // Applies the stored order again.
    void ChangeSortingOrder();
};

}  // namespace Zel::UI
