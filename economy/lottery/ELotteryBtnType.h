#pragma once

#include <cstdint>

namespace Zel::Lottery::View {

// The argument the one-draw and ten-draw buttons pass.
enum class ELotteryBtnType : int32_t { One = 1, Ten = 2 };

}  // namespace Zel::Lottery::View
