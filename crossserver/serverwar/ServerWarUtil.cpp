/*
 * Turns the server clock and the weekly settings into the war's current phase and the seconds left
 * in it. Each phase is known by the boundary that ends it, so the next occurrence of all four
 * boundaries is computed and the nearest one names the phase. The overloads that take `now` do the
 * arithmetic, and the others feed them the live clock and settings.
 */
#include "crossserver/serverwar/ServerWarUtil.h"

#include <array>
#include <limits>

#include "game/GameData.h"
#include "game/GameProxy.h"

namespace Zel::ServerWar {

namespace {
// Rounds down where C++ division rounds toward zero: -1 / 86400 is 0, but second -1 belongs to day
// -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
}  // namespace

// The time zone is in whole hours, 3600 seconds each.
int64_t ServerWarUtil::Now() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() + int64_t{game->ServerTimezone()} * 3600 : 0;
}

int ServerWarUtil::WeekdayOf(int64_t wallSeconds) {
    // 1970-01-01 was a Thursday.
    const int64_t day = FloorDiv(wallSeconds, Day);
    // Day 0 gives 3 + 1 = 4, Thursday. Adding 7 before the second remainder keeps earlier days in
    // range: day -4 gives 6 + 1 = 7, Sunday.
    return static_cast<int>(((day + 3) % 7 + 7) % 7) + 1;
}

int64_t ServerWarUtil::CalServerWarTime(int dayOfWeek, int hour) {
    return CalServerWarTime(Now(), dayOfWeek, hour);
}

int64_t ServerWarUtil::CalServerWarTime(int64_t now, int dayOfWeek, int hour) {
    // The wanted hour on today's date; whole days are added below. On a Wednesday (3), Monday (1)
    // is 1 - 3 + 7 = 5 days ahead.
    const int64_t t = FloorDiv(now, Day) * Day + int64_t{hour} * 3600;
    const int d = WeekdayOf(now);
    if (d > dayOfWeek)
        return t + int64_t{dayOfWeek - d + 7} * Day;
    if (d < dayOfWeek)
        return t + int64_t{dayOfWeek - d} * Day;
    return now > t ? t + 7 * Day : t;
}

ServerWar::ServerWarStatus ServerWarUtil::ServerWarStatus() {
    return StatusAt(Now(), Game::GameData::GetGameData());
}

ServerWar::ServerWarStatus ServerWarUtil::StatusAt(int64_t now, const Game::GameData& s) {
    using E = EServerWarStatus;
    // Listed in the order that wins a tie.
    const std::array<ServerWar::ServerWarStatus, 4> candidates = {{
        {E::ZhengbaWaiting, CalServerWarTime(now, s.zhengbaDayOfWeekStart, s.zhengbaHourStart)},
        {E::ZhengbaRunning, CalServerWarTime(now, s.zhengbaDayOfWeekEnd, s.zhengbaHourEnd)},
        {E::JifenRunning, CalServerWarTime(now, s.jifenDayOfWeekEnd, s.jifenHourEnd)},
        {E::JifenWaiting, CalServerWarTime(now, s.jifenDayOfWeekStart, s.jifenHourStart)},
    }};
    ServerWar::ServerWarStatus best = candidates[0];
    // The strict comparison keeps the earlier entry on equal times.
    for (const auto& c : candidates)
        if (c.dateTime < best.dateTime)
            best = c;
    return best;
}

int ServerWarUtil::LeftSecondAt(int64_t now, const Game::GameData& settings, EServerWarStatus running) {
    const ServerWar::ServerWarStatus s = StatusAt(now, settings);
    if (s.eServerWarStatus != running)
        return -1;
    // Capped so that the narrowing to int cannot overflow.
    const int64_t left = s.dateTime - now;
    return left > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                  : static_cast<int>(left < 0 ? 0 : left);
}

int ServerWarUtil::JifenWarLeftSecond() {
    return LeftSecondAt(Now(), Game::GameData::GetGameData(), EServerWarStatus::JifenRunning);
}

int ServerWarUtil::ZhengbaWarLeftSecond() {
    return LeftSecondAt(Now(), Game::GameData::GetGameData(), EServerWarStatus::ZhengbaRunning);
}

}  // namespace Zel::ServerWar
