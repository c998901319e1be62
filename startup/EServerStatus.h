/*
 * Login server states; ChooseServer turns Maintain away even when canLogin is true.
 */
#pragma once

#include <cstdint>

namespace Zel::Login {

enum class EServerStatus : int32_t {
    Normal = 0,
    Latest = 1,
    Hot = 2,
    Maintain = 3,
};

}  // namespace Zel::Login
