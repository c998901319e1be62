#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/ui/UIEventReceiver.h"

namespace Zel::Lottery::View::Astrology {

// On the wheel's touch area: forwards drag start, horizontal drag and drag end.
class LotteryDragController final : public Engine::Component, public Engine::UIEventReceiver {
    ZEL_COMPONENT(LotteryDragController)

public:
    std::function<void(float)> onDrag;
    std::function<void()> dragOut;
    std::function<void()> dragStart;
    bool CanDrag = true;

    // Switches the touch area's collider on or off.
    void OnEnabled(bool on);
    void CallBack(std::function<void(float)> drag, std::function<void()> out, std::function<void()> start);

    void OnDragStart() override;
    void OnDrag(Engine::Vector2 delta) override;
    void OnDragEnd() override;
};

}  // namespace Zel::Lottery::View::Astrology
