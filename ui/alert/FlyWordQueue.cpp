/*
 * Shows a text at once when SPACING has passed since the last one; otherwise it waits for Update.
 */
#include "ui/alert/FlyWordQueue.h"

#include "engine/Time.h"

namespace Zel::UI {

void FlyWordQueue::Push(std::function<void()> show) {
    m_pending.push_back(std::move(show));
    if (m_sinceLast >= SPACING)
        ShowNext();
}

void FlyWordQueue::ShowNext() {
    if (m_pending.empty())
        return;
    // Taken off the queue first, so a Push from inside show() just queues behind.
    std::function<void()> show = std::move(m_pending.front());
    m_pending.pop_front();
    m_sinceLast = 0;
    show();
}

void FlyWordQueue::Update() {
    m_sinceLast += Engine::Time::unscaledDeltaTime();
    if (m_sinceLast >= SPACING)
        ShowNext();
}

}  // namespace Zel::UI
