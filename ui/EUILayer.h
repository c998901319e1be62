#pragma once

#include <cstdint>

namespace Zel::UI {

// The layers views are opened in; a higher value draws above a lower one. Panels share 100 to 699: each
// panel view opened without a layer goes 20 above the highest open panel.
enum class EUILayer : int32_t {
    MainUI = 0,
    PanelMin = 100,
    PanelMax = 699,
    TIPS = 700,
    NewHand = 720,
    Select = 740,
    Dialog = Select,  // the confirm dialogs' layer, under its older name
    FlyWord = 760,
    Notice = 780,
    Loading = 800,
};

constexpr bool IsPanelLayer(int32_t layer) {
    return layer >= static_cast<int32_t>(EUILayer::PanelMin) &&
           layer <= static_cast<int32_t>(EUILayer::PanelMax);
}

}  // namespace Zel::UI
