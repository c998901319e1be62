#pragma once

#include <deque>
#include <functional>

#include "engine/Component.h"

namespace Zel::UI {

// Plays the queued flying attribute texts one after another, SPACING seconds of real time apart.
class FlyWordQueue final : public Engine::Component {
    ZEL_COMPONENT(FlyWordQueue)

public:
    static constexpr float SPACING = 0.3f;

    void Push(std::function<void()> show);
    // Drops the texts not yet shown.
    void Clear() { m_pending.clear(); }
    size_t Pending() const { return m_pending.size(); }

protected:
    void Update() override;

private:
    void ShowNext();

    std::deque<std::function<void()>> m_pending;
    float m_sinceLast = SPACING;
};

}  // namespace Zel::UI
