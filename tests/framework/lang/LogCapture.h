/*
 * Replaces the engine's log sink for the lifetime of an object and keeps each line with its level,
 * so that a test can search or count them. The destructor puts the previous sink back, so nested
 * captures must end in reverse order of creation. The sink holds a pointer to the object, which is
 * why copying is deleted.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace ZelTest {

// Collects every log line while alive (and keeps them off standard error).
class LogCapture {
public:
    LogCapture() {
        m_previous = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            m_lines.emplace_back(level, std::string(text));
        });
    }
    ~LogCapture() { Engine::Log::SetSink(std::move(m_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(Engine::LogLevel level, std::string_view part) const {
        for (const auto& [l, text] : m_lines)
            if (l == level && text.find(part) != std::string::npos) return true;
        return false;
    }
    size_t Count(Engine::LogLevel level) const {
        size_t n = 0;
        for (const auto& line : m_lines)
            if (line.first == level) ++n;
        return n;
    }
    // The reference shows later lines as well, but Clear or a new line invalidates iterators into
    // it.
    const std::vector<std::pair<Engine::LogLevel, std::string>>& lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }

private:
    Engine::Log::Sink m_previous;
    std::vector<std::pair<Engine::LogLevel, std::string>> m_lines;
};

}  // namespace ZelTest
