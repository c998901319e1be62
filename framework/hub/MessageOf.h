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

}  // namespace Observers
