#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace ZelTest {

// Collects every log line while alive (and keeps them off standard error). Lines may arrive from the
// network and worker threads, so every read takes the lock.
class LogCapture {
public:
    using Entry = std::pair<Engine::LogLevel, std::string>;

    LogCapture() {
        // A line earlier tests wrote often may be held back as a repeat; a capture sees every line anew.
        Engine::Log::ResetRepeats();
        m_previous = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            std::lock_guard lock(m_lock);
            m_entries.emplace_back(level, std::string(text));
        });
    }
    ~LogCapture() { Engine::Log::SetSink(std::move(m_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view part) const { return Count(part) > 0; }
    bool Contains(Engine::LogLevel level, std::string_view part) const {
        std::lock_guard lock(m_lock);
        for (const auto& [l, text] : m_entries)
            if (l == level && text.find(part) != std::string::npos)
                return true;
        return false;
    }
    // Lines that contain the text.
    size_t Count(std::string_view part) const {
        std::lock_guard lock(m_lock);
        size_t n = 0;
        for (const auto& entry : m_entries)
            if (entry.second.find(part) != std::string::npos)
                ++n;
        return n;
    }
    size_t Count(Engine::LogLevel level) const {
        std::lock_guard lock(m_lock);
        size_t n = 0;
        for (const auto& entry : m_entries)
            if (entry.first == level)
                ++n;
        return n;
    }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(m_lock);
        std::vector<std::string> out;
        out.reserve(m_entries.size());
        for (const auto& entry : m_entries) out.push_back(entry.second);
        return out;
    }
    std::vector<Entry> Entries() const {
        std::lock_guard lock(m_lock);
        return m_entries;
    }
    void Clear() {
        std::lock_guard lock(m_lock);
        m_entries.clear();
    }

private:
    mutable std::mutex m_lock;
    std::vector<Entry> m_entries;
    Engine::Log::Sink m_previous;
};

}  // namespace ZelTest
