/*
 * Holds the name, body and type of one notification in plain members without a lock. The name has
 * no setter, but body and type can be replaced, and a callback that does so changes what the later
 * callbacks of the same delivery read, since they all receive the same object.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/hub/INotification.h"

namespace Observers {

class Notification : public INotification {
public:
    explicit Notification(std::string name);
    Notification(std::string name, NotificationBody body);
    Notification(std::string name, NotificationBody body, std::optional<std::string> type);

    const std::string& Name() const override { return m_name; }
    const NotificationBody& Body() const override { return m_body; }
    void Body(NotificationBody body) override { m_body = std::move(body); }
    const std::optional<std::string>& Type() const override { return m_type; }
    void Type(std::optional<std::string> type) override { m_type = std::move(type); }
    // "Notification Name: <name>\nBody:<body or null>\nType:<type or null>"
    std::string ToString() const override;

private:
    std::string m_name;
    NotificationBody m_body;
    std::optional<std::string> m_type;
};

}  // namespace Observers
