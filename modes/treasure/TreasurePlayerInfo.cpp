/*
 * Copies one battle-player record into plain members, the whole hero list included, so the target
 * can outlive the message it came from.
 */
#include "modes/treasure/TreasurePlayerInfo.h"

namespace Zel::Treasure::Model {

TreasurePlayerInfo::TreasurePlayerInfo(const Protocol::ClientBattlePlayer& player)
    : name(player.charname()),
      level(player.charlevel()),
      charId(player.charid()),
      effect(player.effect64()),
      isRobot(player.isrobot()),
      nationalID(player.nationalid()),
      heroFateList(player.hero().begin(), player.hero().end()) {}

}  // namespace Zel::Treasure::Model
