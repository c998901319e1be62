#pragma once

#include <cstdint>

namespace Zel::Hero::View {

// The group of a hero icon of the hero screen's list.
enum class EArrangeHeroType : uint32_t {
    Null = 0,  // another owned hero
    Sortie = 1,
    Support = 2,
    NoHave = 3,  // not owned yet
};

}  // namespace Zel::Hero::View
