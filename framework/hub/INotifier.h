/*
 * Declares the abstract interface for publishing by name, with an optional body and type text, so
 * that publishers need neither the registration calls nor the notification class.
 */
#pragma once

#include <string>

#include "framework/hub/NotificationBody.h"

namespace Observers {

// The publishing side of the hub.
class INotifier {
public:
    virtual ~INotifier() = default;
    virtual void SendNotification(const std::string& notificationName) = 0;
    virtual void SendNotification(const std::string& notificationName, NotificationBody body) = 0;
    virtual void SendNotification(const std::string& notificationName, NotificationBody body,
                                  std::string type) = 0;
};

}  // namespace Observers
