#pragma once

#include <cstdint>

namespace Zel::HeroAwake::Model {

// One strengthen requirement of a hero-unlocking row: a hero the player must own, strengthened that far.
struct HeroStrengLimit {
    uint32_t heroID = 0;
    uint32_t strengLimit = 0;
};

}  // namespace Zel::HeroAwake::Model
