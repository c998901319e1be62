#pragma once

#include <memory>
#include <string>

#include "framework/hub/INotification.h"
#include "framework/log/MDebug.h"

namespace Observers {

// The message a handler expects in a notification's body; null, with a warning naming the notification, when
// the body is missing or of another type.
template <class T>
std::shared_ptr<T> MessageOf(INotification* n) {
    auto body = n ? n->Body().As<T>() : nullptr;
    if (!body)
        GameBase::MDebug::LogWarning(std::string("notification ") + (n ? n->Name() : "?") +
                                     " without its message");
    return body;
}

// A server reply's message when the server accepted the request (ret 0). A refusal is handed to `refused`
// with its code (the caller shows its word) and gives null, as a notification without the message does, so
// the handler changes nothing.
template <class T, class Refused>
std::shared_ptr<T> AcceptedMessageOf(INotification* n, Refused&& refused) {
    auto msg = MessageOf<T>(n);
    if (msg && msg->ret() != 0) {
        refused(msg->ret());
        return nullptr;
    }
    return msg;
}

}  // namespace Observers
