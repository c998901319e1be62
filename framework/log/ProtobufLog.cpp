/*
 * Passes libprotobuf's log lines to MDebug at a matching level, counting them in one-second
 * windows. The counters are atomics because the handler may run on several threads at once.
 */
#include "framework/log/ProtobufLog.h"

#include <google/protobuf/stubs/logging.h>

#include <atomic>
#include <chrono>
#include <string>

#include "framework/log/MDebug.h"

namespace GameBase {

namespace {

constexpr int kLinesPerSecond = 5;
std::atomic<int64_t> g_windowStart{0};
std::atomic<int> g_linesInWindow{0};
std::atomic<int> g_dropped{0};

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Handler(google::protobuf::LogLevel level, const char* file, int line, const std::string& message) {
    int64_t now = NowSeconds();
    int64_t start = g_windowStart.load();
    // Of several threads that see the second change, the one whose exchange succeeds resets the
    // counters; the others go straight to counting.
    if (now != start && g_windowStart.compare_exchange_strong(start, now)) {
        int dropped = g_dropped.exchange(0);
        g_linesInWindow = 0;
        if (dropped > 0)
            MDebug::LogWarning("protobuf: " + std::to_string(dropped) + " more lines dropped");
    }
    // Twelve lines in one second give five written and seven counted as dropped. No timer reports
    // the seven: the next line in a later second does.
    if (g_linesInWindow.fetch_add(1) >= kLinesPerSecond) {
        g_dropped.fetch_add(1);
        return;
    }
    std::string text =
        "protobuf " + std::string(file ? file : "?") + ":" + std::to_string(line) + ": " + message;
    if (level >= google::protobuf::LOGLEVEL_ERROR)
        MDebug::LogError(text);
    else if (level == google::protobuf::LOGLEVEL_WARNING)
        MDebug::LogWarning(text);
    else
        MDebug::Log(text);
}

}  // namespace

void InstallProtobufLog() {
    google::protobuf::SetLogHandler(&Handler);
}

}  // namespace GameBase
