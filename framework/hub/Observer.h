#pragma once

#include <mutex>

#include "framework/hub/IObserver.h"

namespace Observers {

class Observer : public IObserver {
public:
    explicit Observer(NotifyCallback notifyFunction);

    // Reads the callback under the observer's lock and calls it after releasing the lock; the result is
    // dropped.
    void NotifyObserver(INotification* notification) override;
    bool CompareNotifyFunction(const NotifyCallback& notifyFunction) const override;
    NotifyCallback NotifyFunction() const;
    void NotifyFunction(NotifyCallback notifyFunction) override;

private:
    NotifyCallback m_notifyFunction;
    mutable std::mutex m_syncRoot;
};

}  // namespace Observers
