#pragma once

namespace Zel::WorldBoss {

// The world boss's script-visible views, and the dragon search's boss notice, which shows in the found-boss
// pop-up.
void RegisterWorldBossViews();

}  // namespace Zel::WorldBoss
