#pragma once

#include <cstdint>

#include "ui/BaseView.h"

namespace Zel::UI {

// A view whose hero seats can be rearranged by dragging: the seat widgets hand the moves to it.
class BaseDraggableView : public BaseView {
public:
    // A hero dragged from one seat onto another.
    virtual void ChangeHeroSeat(int32_t seatFrom, int32_t seatTo) = 0;
    // A hero dragged out of its seat.
    virtual void RemoveHeroSeat(int32_t seat) = 0;
};

}  // namespace Zel::UI
