#pragma once

#include <cstdint>

namespace Zel::UI {

// The interface sounds a control can make.
enum class EUISoundType : int32_t {
    Null = 0,
    On = 1,  // the click of a button or a tab
};

}  // namespace Zel::UI
