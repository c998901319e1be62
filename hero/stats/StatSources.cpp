/*
 * Keeps one table of bonus providers, indexed by EStatSource, and two separate readers, one for
 * the running battle and one for the support tier. Feature models fill these slots and the stat
 * pipeline reads them through Ask or AskAccountWide, the latter trying the battle before the
 * table. The slots are thread-local, so something installed on one thread is not seen on another.
 * Empty slots and unknown sources give an empty pair or false, not an error.
 */
#include "hero/stats/StatSources.h"

#include <array>
#include <utility>

namespace Zel::Hero::Model {

namespace {

// Count stands last in the enum, so its value is the number of sources: Talent is 0, GhostDiagram
// is 17 and Count is 18. A new source must go before it.
constexpr size_t kCount = static_cast<size_t>(EStatSource::Count);

// Built on a thread's first use, with every entry an empty std::function.
std::array<StatSources::Provider, kCount>& Providers() {
    static thread_local std::array<StatSources::Provider, kCount> providers;
    return providers;
}

StatSources::RunningBattle& RunningBattleSlot() {
    static thread_local StatSources::RunningBattle battle;
    return battle;
}

StatSources::SupportTier& SupportTierSlot() {
    static thread_local StatSources::SupportTier tier;
    return tier;
}

// Folds every value outside the enum to kCount, so callers need one comparison: Medal gives 15,
// while a cast 200 gives 18 and is turned away.
size_t IndexOf(EStatSource source) {
    const auto i = static_cast<size_t>(source);
    return i < kCount ? i : kCount;
}

}  // namespace

void StatSources::Provide(EStatSource source, Provider provider) {
    const size_t i = IndexOf(source);
    if (i < kCount)
        Providers()[i] = std::move(provider);
}

bool StatSources::IsProvided(EStatSource source) {
    const size_t i = IndexOf(source);
    return i < kCount && static_cast<bool>(Providers()[i]);
}

// Clears the calling thread's provider table only. The battle and support tier readers stay until
// an empty one is installed over them.
void StatSources::WithdrawAll() {
    for (auto& p : Providers()) p = nullptr;
}

// The provider runs in place in its table slot, so it must not replace or withdraw its own entry
// during the call.
PropertyPair StatSources::Ask(EStatSource source, const HeroInfo& hero, bool isBattleEnemy) {
    const size_t i = IndexOf(source);
    if (i >= kCount || !Providers()[i])
        return {};
    return Providers()[i](hero, isBattleEnemy);
}

void StatSources::InstallRunningBattle(RunningBattle runningBattle) {
    RunningBattleSlot() = std::move(runningBattle);
}

// The reader is tested first because calling an empty std::function throws std::bad_function_call.
bool StatSources::FromRunningBattle(EStatSource source, bool isBattleEnemy, PropertyPair& out) {
    const RunningBattle& battle = RunningBattleSlot();
    return battle && battle(source, isBattleEnemy, out);
}

void StatSources::InstallSupportTier(SupportTier supportTier) {
    SupportTierSlot() = std::move(supportTier);
}

bool StatSources::SupportTierInEffect(PropertyPair& out) {
    const SupportTier& tier = SupportTierSlot();
    return tier && tier(out);
}

// When the battle reader returns false, whatever it may have left in the local pair is dropped and
// the provider's answer is returned alone. The support tier is not consulted here; a caller that
// wants it asks SupportTierInEffect.
PropertyPair StatSources::AskAccountWide(EStatSource source, const HeroInfo& hero, bool isBattleEnemy) {
    PropertyPair pair;
    if (FromRunningBattle(source, isBattleEnemy, pair))
        return pair;
    return Ask(source, hero, isBattleEnemy);
}

// The names are matched to the enum by position alone, so a source added or moved there needs the
// same change here. The array takes its length from this list and is not checked against kCount.
const char* StatSources::Name(EStatSource source) {
    static constexpr const char* kNames[] = {
        "Talent",      "Equip",        "Skill",     "Suit",      "StrengthenMaster", "Fashion",
        "HuaShen",     "OfficialRank", "GuildTech", "GodWeapon", "SupportBonus",     "PlayerTitle",
        "RefineSkill", "Wings",        "Waken",     "Medal",     "Strengthen",       "GhostDiagram"};
    const size_t i = IndexOf(source);
    return i < kCount ? kNames[i] : "?";
}

}  // namespace Zel::Hero::Model
