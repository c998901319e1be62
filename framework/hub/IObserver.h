#pragma once

#include "framework/hub/NotifyCallback.h"

namespace Observers {

class INotification;

// One registration at the hub: a callback and its own lock.
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void NotifyFunction(NotifyCallback notifyFunction) = 0;
    virtual void NotifyObserver(INotification* notification) = 0;
    virtual bool CompareNotifyFunction(const NotifyCallback& notifyFunction) const = 0;
};

}  // namespace Observers
