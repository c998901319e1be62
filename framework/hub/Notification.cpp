/*
 * Builds a notification by moving each given argument into its member, and renders name, body and
 * type as labelled lines of text.
 */
#include "framework/hub/Notification.h"

namespace Observers {

Notification::Notification(std::string name) : m_name(std::move(name)) {}

Notification::Notification(std::string name, NotificationBody body)
    : m_name(std::move(name)), m_body(std::move(body)) {}

Notification::Notification(std::string name, NotificationBody body, std::optional<std::string> type)
    : m_name(std::move(name)), m_body(std::move(body)), m_type(std::move(type)) {}

std::string Notification::ToString() const {
    std::string text = "Notification Name: " + m_name;
    text += "\nBody:";
    text += m_body.ToString();
    text += "\nType:";
    // An absent type prints as null, the same word an absent body gives.
    text += m_type ? *m_type : "null";
    return text;
}

}  // namespace Observers
