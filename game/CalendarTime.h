#pragma once

#include <cstdint>

namespace Zel::Game {

// The calendar clock of the server's records: 100-ns ticks counted from 0001-01-01 00:00 in the server's time
// zone, as the server's own tools count them. Unix seconds and that clock meet here only.
struct CalendarTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    // Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar, in ticks.
    static constexpr int64_t UnixEpochTicks = 719162LL * 86400LL * TicksPerSecond;

    // The ticks of a Unix time shifted by the time-zone hours.
    static constexpr int64_t TicksOf(int64_t unixSeconds, int32_t zoneHours) {
        return UnixEpochTicks + (unixSeconds + int64_t{zoneHours} * 3600) * TicksPerSecond;
    }
    // Whole seconds of a tick count.
    static constexpr int64_t SecondsOfTicks(int64_t ticks) { return ticks / TicksPerSecond; }
    // The calendar seconds of a Unix time in the server's time zone (GameProxy's; 0 hours without it).
    static int64_t ServerCalendarSeconds(int64_t unixSeconds);
};

}  // namespace Zel::Game
