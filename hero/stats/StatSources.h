#pragma once

#include <cstdint>
#include <functional>

#include "game/PropertyData.h"

namespace Zel::Hero::Model {

class HeroInfo;

// The bonus sources of the stat pipeline, in the order the pipeline asks them.
enum class EStatSource : uint8_t {
    Talent,
    Equip,
    Skill,
    Suit,
    StrengthenMaster,
    Fashion,
    HuaShen,
    OfficialRank,
    GuildTech,
    GodWeapon,
    SupportBonus,
    PlayerTitle,
    RefineSkill,
    Wings,
    Waken,
    Medal,
    Strengthen,
    GhostDiagram,
    Count
};

// One source's bonus: added amounts and percentages.
struct PropertyPair {
    Game::PropertyData value;
    Game::PropertyData percent;
};

// Where the feature models that grant hero bonuses outside the hero model (deification, medals,
// strengthening, ghost diagrams, official ranks, guild technology, god weapons, support formations, titles)
// plug into the stat pipeline. A source that no model provides yet adds an empty pair; the support bonus
// falls back on the support tier in effect while no provider is set.
class StatSources {
public:
    using Provider = std::function<PropertyPair(const HeroInfo& hero, bool isBattleEnemy)>;

    // An empty provider withdraws the source's provider.
    static void Provide(EStatSource source, Provider provider);
    static bool IsProvided(EStatSource source);
    static void WithdrawAll();
    // The provider's pair, or an empty pair while none is provided.
    static PropertyPair Ask(EStatSource source, const HeroInfo& hero, bool isBattleEnemy);

    // The five account-wide sources (official rank, guild technology, god weapons, support bonus, titles) are
    // the battle record's while a battle runs: the side isBattleEnemy names. False (out untouched) when no
    // battle runs or the source is not one of the five.
    static bool FromRunningBattle(EStatSource source, bool isBattleEnemy, PropertyPair& out);
    // The battle, which stands above the hero model, hands its record down through this reader while it
    // exists (the battle proxy installs it and withdraws it with an empty one).
    using RunningBattle = std::function<bool(EStatSource source, bool isBattleEnemy, PropertyPair& out)>;
    static void InstallRunningBattle(RunningBattle runningBattle);

    // The sets of the support tier in effect, which the support bonus gives while no provider is set; the
    // support formation (above the hero model) installs the reader while it exists. False without a tier.
    using SupportTier = std::function<bool(PropertyPair& out)>;
    static void InstallSupportTier(SupportTier supportTier);
    static bool SupportTierInEffect(PropertyPair& out);

    // The account-wide sources: the running battle's pair, else the provider's.
    static PropertyPair AskAccountWide(EStatSource source, const HeroInfo& hero, bool isBattleEnemy);

    static const char* Name(EStatSource source);
};

}  // namespace Zel::Hero::Model
