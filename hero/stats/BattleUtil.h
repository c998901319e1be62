#pragma once

// The stat pipeline's operations are members of the battle's BattleUtil; this header is where its callers find it.
#include "battle/soldier/BattleUtil.h"
