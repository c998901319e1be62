#pragma once

#include <cstdint>

namespace Zel::Welfare::Model {

// The state of one sign-in reward.
enum class EsignInType : uint32_t {
    Null = 0,    // not signed
    Normal = 1,  // signed, single reward
    Vip = 2,     // signed and the VIP double taken
};

}  // namespace Zel::Welfare::Model
