#include "game/CalendarTime.h"

#include "game/GameProxy.h"

namespace Zel::Game {

static_assert(CalendarTime::TicksPerSecond == GameProxy::TicksPerSecond);

int64_t CalendarTime::ServerCalendarSeconds(int64_t unixSeconds) {
    const GameProxy* game = GameProxy::Instance();
    return SecondsOfTicks(TicksOf(unixSeconds, game ? game->ServerTimezone() : 0));
}

}  // namespace Zel::Game
