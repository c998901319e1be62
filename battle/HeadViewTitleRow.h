#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"

namespace Zel::Battle::View {

// A player title as a head view shows it. The title rows live with the titles, above the battle; a row
// answers through this face.
class HeadViewTitleRow {
public:
    virtual ~HeadViewTitleRow() = default;

    virtual const std::string& TitleAtlasName() const = 0;
    virtual const std::string& TitleIconName() const = 0;
    virtual uint32_t TitleNameWordId() const = 0;
    // The bottom of the name's gradient and its outline.
    virtual Engine::Color TitleLabelColor() const = 0;
    virtual Engine::Color TitleSurroundingColor() const = 0;
};

}  // namespace Zel::Battle::View
