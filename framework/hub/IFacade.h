/*
 * Declares the abstract interface through which callers add, remove and look up callbacks by name,
 * or hand over a finished notification for delivery.
 */
#pragma once

#include <string>

#include "framework/hub/NotifyCallback.h"

namespace Observers {

class INotification;

// The registration side of the hub.
class IFacade {
public:
    virtual ~IFacade() = default;
    virtual void NotifyObservers(INotification* notification) = 0;
    virtual void RegisterObserver(const std::string& notificationName, NotifyCallback notifyFunction) = 0;
    // Matches by callback equality, so a freshly built equal callback will do.
    virtual void RemoveObserver(const std::string& notificationName,
                                const NotifyCallback& notifyFunction) = 0;
    virtual bool HasObserver(const std::string& notificationName) = 0;
    virtual void RemoveAllObserver() = 0;
};

}  // namespace Observers
