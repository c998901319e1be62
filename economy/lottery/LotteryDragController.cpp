/*
 * Passes touch events on the wheel's area to three callbacks installed through CallBack, gated by
 * CanDrag. A drag start opens the gate, the moves report their horizontal part, and a drag end
 * closes it.
 */
#include "economy/lottery/LotteryDragController.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"

namespace Zel::Lottery::View::Astrology {

void LotteryDragController::OnEnabled(bool on) {
    if (auto* collider = gameObject()->GetComponent<Engine::UIBoxCollider>())
        collider->enabled(on);
}

void LotteryDragController::CallBack(std::function<void(float)> drag, std::function<void()> out,
                                     std::function<void()> start) {
    onDrag = std::move(drag);
    dragOut = std::move(out);
    dragStart = std::move(start);
}

void LotteryDragController::OnDragStart() {
    CanDrag = true;
    if (dragStart)
        dragStart();
}

void LotteryDragController::OnDrag(Engine::Vector2 delta) {
    // CanDrag starts out true, so moves pass even before the first OnDragStart; after an end they
    // are dropped until the next start.
    if (CanDrag && onDrag)
        onDrag(delta.x);
}

void LotteryDragController::OnDragEnd() {
    CanDrag = false;
    if (dragOut)
        dragOut();
}

}  // namespace Zel::Lottery::View::Astrology
