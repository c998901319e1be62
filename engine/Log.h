#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The engine's own log line sink. The framework's logger installs itself as the sink; until then lines go to
// standard error. Safe to call from any thread.
//
// A line that comes again and again (a fault hit every frame) is rate-limited: each text passes at most
// RepeatsPerWindow times per RepeatWindowSeconds; the first copy held back says so, and the next copy after
// the window tells how many were held back.
class Log {
public:
    static constexpr int RepeatsPerWindow = 50;
    static constexpr double RepeatWindowSeconds = 10.0;

    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Forgets the repeat counts (tests).
    static void ResetRepeats();

    // Replaces the sink; an empty sink restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);
};

}  // namespace Engine
