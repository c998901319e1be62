#pragma once

#include <cstdint>

namespace Zel::Game {
class GameData;
}

namespace Zel::ServerWar {

// The phase of the country war's week; there is no "none": the week is always in one of them.
enum class EServerWarStatus : int32_t {
    JifenWaiting = 1,
    JifenRunning = 2,
    ZhengbaWaiting = 3,
    ZhengbaRunning = 4
};

// The kinds of the rank-reward rows of "config/serverwarrank".
enum class EServerWarRankType : uint32_t { Jifen = 1, ZhengbaPersonal = 2, ZhengbaAllServer = 3 };

// A phase and the boundary that ends it, in seconds of the server's wall clock (server seconds since 1970
// shifted by the server's time zone), the point every countdown counts to.
struct ServerWarStatus {
    EServerWarStatus eServerWarStatus = EServerWarStatus::JifenWaiting;
    int64_t dateTime = 0;
};

// The country war's weekly schedule, worked out from the server clock and the eight schedule settings of the
// global table; nothing is cached and the server is not asked. Weekdays run 1 Monday to 7 Sunday.
class ServerWarUtil {
public:
    static constexpr int64_t Day = 86400;

    // The server's wall clock now (0 before the player state exists).
    static int64_t Now();
    // Monday 1 to Sunday 7 of a wall-clock second.
    static int WeekdayOf(int64_t wallSeconds);

    // The next occurrence of that weekday and full hour not before `now`: the moment itself on the boundary,
    // at most 7 days ahead.
    static int64_t CalServerWarTime(int dayOfWeek, int hour);
    static int64_t CalServerWarTime(int64_t now, int dayOfWeek, int hour);

    // The phase that the nearest coming boundary ends; on a tie the championship's waiting, then its running,
    // then the score stage's running, then its waiting.
    static ServerWar::ServerWarStatus ServerWarStatus();
    static ServerWar::ServerWarStatus StatusAt(int64_t now, const Game::GameData& settings);

    // Whole seconds until the running stage ends, -1 while that stage is not running.
    static int JifenWarLeftSecond();
    static int ZhengbaWarLeftSecond();
    static int LeftSecondAt(int64_t now, const Game::GameData& settings, EServerWarStatus running);

    // A weekday of the platform's calendar (0 Sunday to 6 Saturday) in the war's numbering (Sunday 7).
    static int GetDayOfWeekChinese(int dayOfWeek) { return dayOfWeek == 0 ? 7 : dayOfWeek; }
};

}  // namespace Zel::ServerWar
