/*
 * Counts how often each text arrives, then passes it to the installed sink or standard error, or
 * holds it back. One mutex covers both the repeat table and the sink, so lines from different
 * threads come out one at a time. The sink runs with that non-recursive lock held, so it must not
 * call back into Log.
 */
#include "engine/Log.h"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Engine {

namespace {
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Emit(LogLevel level, std::string_view text) {
    if (CurrentSink()) {
        CurrentSink()(level, text);
        return;
    }
    // A string_view need not end in a null, so its length goes along as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

struct Repeats {
    std::chrono::steady_clock::time_point start;
    int passed = 0;
    long held = 0;
};

// Under the sink lock. Keyed by the whole text; forgotten wholesale when too many distinct lines were seen.
std::unordered_map<std::string, Repeats>& RepeatTable() {
    static std::unordered_map<std::string, Repeats> table;
    return table;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(SinkMutex());
    auto& table = RepeatTable();
    // Clearing comes before the insert, so the reference taken below stays valid.
    if (table.size() > 4096)
        table.clear();
    const auto now = std::chrono::steady_clock::now();
    auto [it, fresh] = table.try_emplace(std::string(text), Repeats{now, 0, 0});
    Repeats& r = it->second;
    if (!fresh && now - r.start > std::chrono::duration<double>(RepeatWindowSeconds)) {
        if (r.held > 0)
            Emit(level, "(the next line was held back " + std::to_string(r.held) + " times in the last " +
                            std::to_string(static_cast<int>(RepeatWindowSeconds)) + " s)");
        r = Repeats{now, 0, 0};
    }
    if (r.passed >= RepeatsPerWindow) {
        // With a limit of 50, copies 1 to 50 pass, copy 51 becomes the notice and copies 52 to 60
        // vanish, leaving held at 10.
        if (r.held++ == 0)
            Emit(level, "(this line repeats; further copies are held back for a while) " + std::string(text));
        return;
    }
    ++r.passed;
    Emit(level, text);
}

void Log::ResetRepeats() {
    std::lock_guard lock(SinkMutex());
    RepeatTable().clear();
}

Log::Sink Log::SetSink(Sink sink) {
    // Under the lock, no line is still inside the old sink when this returns.
    std::lock_guard lock(SinkMutex());
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

}  // namespace Engine
