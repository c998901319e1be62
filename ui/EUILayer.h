#pragma once

#include <cstdint>

namespace Zel::UI {

// The layers views are opened in; a higher value draws above a lower one.
enum class EUILayer : int32_t {
    Dialog = 740,
    Loading = 800,
};

}  // namespace Zel::UI
