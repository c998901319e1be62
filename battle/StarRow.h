#pragma once

#include <cstdint>

namespace Zel::Battle::View {

// A row of stars. The star component lives with the hero screens, above the battle; the battle's views reach
// it on their star nodes through this face.
class StarRow {
public:
    virtual ~StarRow() = default;

    // That many stars lit; the rest grey or hidden, as the row is set up.
    virtual void StarNum(uint32_t value) = 0;
};

}  // namespace Zel::Battle::View
