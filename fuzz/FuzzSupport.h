#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "framework/log/MDebug.h"

namespace ZelFuzz {

// Log lines are the normal answer to bad input; writing millions of them would only slow the run down.
inline void QuietLog() {
    static const bool once = [] {
        GameBase::MDebug::enableLog.store(false);
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)once;
}

// Reads the leading control bytes of an input; zero once the input is used up.
class Control {
public:
    Control(const uint8_t*& data, size_t& size) : m_data(data), m_size(size) {}
    uint8_t Byte() {
        if (m_size == 0)
            return 0;
        --m_size;
        return *m_data++;
    }

private:
    const uint8_t*& m_data;
    size_t& m_size;
};

}  // namespace ZelFuzz
