#pragma once

#include <cstdint>

namespace Zel::EquipNew::View {

// The state of an equipment slot, which tells the hero screen what a tap on it does.
enum class EEquipSoltType : int32_t {
    Null = 0,            // nothing worn and no unworn piece of the part owned
    HaveBag = 1,         // nothing worn, an unworn piece of the part owned
    HaveBagPerfect = 2,  // worn, a better unworn piece owned
    Have = 3,            // worn
};

}  // namespace Zel::EquipNew::View
