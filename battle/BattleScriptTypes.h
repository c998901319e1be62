#pragma once

namespace Zel::Battle {

// The battle's types the scripts read (the formulas' types, BattleStartInfo, BattleResMgr and the battle
// enumerations), added to every interpreter created afterwards. Called at start-up with the features'
// registrations.
void RegisterBattleScriptTypes();

}  // namespace Zel::Battle
