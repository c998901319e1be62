#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "framework/Hook.h"
#include "hero/stats/StatSources.h"

namespace Zel::Protocol {
class ClientBattlePlayer;
}

namespace Zel::Battle::Model {

class BattleStartInfo;

// The god challenge's festivity row of a battle map's chapter, as far as a side's set-up reads it.
struct GodChallengeBonus {
    uint32_t godChallengeSpecificHeroId = 0;
    float godHeroFinalDamageBonus = 1;
    float notGodHeroFinalDamageBonus = 1;
};

// Where the models that read a server battle player's account-wide bonuses (official ranks, guild skills, god
// weapons, titles, uncharted buffs, the support rows and the festivity rows) plug into the reading of a side.
// A reader that no model provides yet gives no bonus.
class ClientBattlePlayerSources {
public:
    using PairOf = std::function<Hero::Model::PropertyPair(const Protocol::ClientBattlePlayer&)>;

    ZEL_HOOK static inline thread_local PairOf officialRank;  // by the player's position (rank id)
    ZEL_HOOK static inline thread_local PairOf guildSkills;   // by guild_skill
    ZEL_HOOK static inline thread_local PairOf godWeapons;    // by handbook
    // By activeTitleId (asked only when it has entries).
    ZEL_HOOK static inline thread_local PairOf titles;
    // By secrethole_buff (asked only in uncharted battles).
    ZEL_HOOK static inline thread_local PairOf unchartedBuffs;
    // The support row of a cheer id: its own base value and base percent sets; none without a row.
    ZEL_HOOK static inline thread_local std::function<std::optional<Hero::Model::PropertyPair>(
        uint32_t cheerId)>
        cheerRow;
    // The festivity row of the start record's battle map chapter; none without a row.
    ZEL_HOOK static inline thread_local std::function<std::optional<GodChallengeBonus>(
        const BattleStartInfo&)>
        godChallengeRow;

    static void Reset() {
        officialRank = guildSkills = godWeapons = titles = unchartedBuffs = nullptr;
        cheerRow = nullptr;
        godChallengeRow = nullptr;
    }
};

}  // namespace Zel::Battle::Model
