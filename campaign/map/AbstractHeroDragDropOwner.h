#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Zel::Map::View::ArrangeHelper {

// The panel that the drag items of the formation screen report their drops to.
class AbstractHeroDragDropOwner : public Engine::Component {
public:
    virtual void ChangeHeroSeat(int32_t seatFrom, int32_t seatTo) = 0;
    virtual void RemoveHeroSeat(int32_t seatTarget) = 0;
    virtual void RemoveAndAddHero(int32_t removeSeat, uint32_t addID) = 0;
};

}  // namespace Zel::Map::View::ArrangeHelper
