#pragma once

#include <cstdint>

namespace Zel::Welfare::Model {

// The activities whose missed rewards the welfare panel retrieves.
enum class EFindResType : uint32_t {
    None = 0,
    RebelArmy = 1,
    Crusade = 2,
    Treasure = 3,
    Arena = 4,
    Ghost = 5,
    Task = 6,
};

}  // namespace Zel::Welfare::Model
