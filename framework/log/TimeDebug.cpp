/*
 * Turns a message and a clock reading into one line for Engine::Log. Write chooses the clock and
 * Line does the formatting.
 */
#include "framework/log/TimeDebug.h"

#include <charconv>
#include <chrono>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace GameBase {

namespace {
// Set during static initialisation, so fallback times count from about then.
const auto s_processStart = std::chrono::steady_clock::now();
}

std::string TimeDebug::Line(const std::string& message, float secondsSinceStartup) {
    char number[32];
    // to_chars ignores the locale and writes no terminating zero, so result.ptr marks the end.
    // "load" at 1.5 gives "load:1.5".
    auto result = std::to_chars(number, number + sizeof number, secondsSinceStartup);
    return message + ":" + std::string(number, result.ptr);
}

void TimeDebug::Write(const std::string& message) {
    // The client's clock when this thread runs one; otherwise the process's own start.
    double seconds;
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        seconds = runtime->clock().Now();
    else
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - s_processStart).count();
    Engine::Log::Info(Line(message, static_cast<float>(seconds)));
}

}  // namespace GameBase
