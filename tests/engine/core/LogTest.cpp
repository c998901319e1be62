#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace {

using Engine::Log;
using Engine::LogLevel;

struct Lines {
    std::vector<std::string> seen;
    Log::Sink previous;
    Lines() {
        Log::ResetRepeats();
        previous = Log::SetSink([this](LogLevel, std::string_view text) { seen.emplace_back(text); });
    }
    ~Lines() { Log::SetSink(std::move(previous)); }
    size_t Count(const std::string& text) const {
        size_t n = 0;
        for (const auto& line : seen) n += line == text;
        return n;
    }
};

// A fault hit every frame must not flood the log: the same text passes a bounded number of times, says once
// that it is held back, and other lines are not affected.
TEST(Log, ARepeatedLineIsRateLimitedAndOtherLinesPass) {
    Lines lines;
    for (int i = 0; i < 5000; ++i) {
        Log::Error("lua function CalHurt is not defined");
        if (i % 1000 == 0)
            Log::Info("frame " + std::to_string(i));
    }
    EXPECT_EQ(lines.Count("lua function CalHurt is not defined"), static_cast<size_t>(Log::RepeatsPerWindow));
    EXPECT_EQ(lines.Count("(this line repeats; further copies are held back for a while) lua function "
                          "CalHurt is not defined"),
              1u);
    for (int i = 0; i < 5000; i += 1000) EXPECT_EQ(lines.Count("frame " + std::to_string(i)), 1u);
    EXPECT_LE(lines.seen.size(), static_cast<size_t>(Log::RepeatsPerWindow) + 1 + 5);
}

}  // namespace
