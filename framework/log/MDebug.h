#pragma once

#include <atomic>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Log.h"

namespace GameBase {

// The client's general log. With logging switched off a call costs one flag test and the message is not even
// turned into text. Safe from any thread.
class MDebug {
public:
    static std::atomic<bool> enableLog;

    template <class T>
    static void Log(const T& message) {
        if (enableLog.load(std::memory_order_relaxed))
            Engine::Log::Info(Text(message));
    }
    template <class T>
    static void LogWarning(const T& message) {
        if (enableLog.load(std::memory_order_relaxed))
            Engine::Log::Warning(Text(message));
    }
    template <class T>
    static void LogError(const T& message) {
        if (enableLog.load(std::memory_order_relaxed))
            Engine::Log::Error(Text(message));
    }

private:
    template <class T>
    static std::string Text(const T& message) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(message));
        } else {
            std::ostringstream ss;
            ss << message;
            return ss.str();
        }
    }
};

}  // namespace GameBase
