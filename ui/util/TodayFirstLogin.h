#pragma once

namespace Zel::UI {

// The per-character day flag of the day's first main screen: the welfare window records the server's day
// under it when it opens, and the main screen's openings of the day look at it.
inline constexpr const char* TodayFirstLoginKey = "todayFirstLogin";

}  // namespace Zel::UI
