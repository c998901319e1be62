/*
 * Reads a drop target's seatIndex from its layout; a value that is no integer returns false and
 * leaves the index as it was.
 */
#include "campaign/map/HeroDragDropContainer.h"

#include "engine/ui/UILayoutValue.h"

namespace Zel::Map::View::ArrangeHelper {

bool HeroDragDropContainer::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "seatIndex") {
        if (auto v = value.Int())
            return seatIndex = *v, true;
        return false;
    }
    return UIDragDropContainer::SetLayoutProperty(key, value);
}

}  // namespace Zel::Map::View::ArrangeHelper
