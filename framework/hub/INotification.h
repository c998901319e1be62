#pragma once

#include <optional>
#include <string>

#include "framework/hub/NotificationBody.h"

namespace Observers {

// A published notification: a name, an optional body and an optional type text ("open", "close", ...).
class INotification {
public:
    virtual ~INotification() = default;
    virtual const std::string& Name() const = 0;
    virtual const NotificationBody& Body() const = 0;
    virtual void Body(NotificationBody body) = 0;
    virtual const std::optional<std::string>& Type() const = 0;
    virtual void Type(std::optional<std::string> type) = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace Observers
