/*
 * Keeps one registered callback behind a mutex, so it can be compared or replaced while another
 * thread delivers through it.
 */
#include "framework/hub/Observer.h"

namespace Observers {

Observer::Observer(NotifyCallback notifyFunction) : m_notifyFunction(std::move(notifyFunction)) {}

void Observer::NotifyObserver(INotification* notification) {
    NotifyCallback callback;
    {
        std::lock_guard<std::mutex> lock(m_syncRoot);
        // Calling a copy lets the callback reach this observer again without deadlocking on
        // m_syncRoot, which is not recursive.
        callback = m_notifyFunction;
    }
    (void)callback(notification);
}

bool Observer::CompareNotifyFunction(const NotifyCallback& notifyFunction) const {
    std::lock_guard<std::mutex> lock(m_syncRoot);
    return m_notifyFunction == notifyFunction;
}

NotifyCallback Observer::NotifyFunction() const {
    std::lock_guard<std::mutex> lock(m_syncRoot);
    return m_notifyFunction;
}

void Observer::NotifyFunction(NotifyCallback notifyFunction) {
    std::lock_guard<std::mutex> lock(m_syncRoot);
    m_notifyFunction = std::move(notifyFunction);
}

}  // namespace Observers
