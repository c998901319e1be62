#include "hero/stats/StatSources.h"

#include <array>
#include <utility>

#include "battle/model/BattleProxy.h"
#include "battle/model/BattleStartInfo.h"

namespace Zel::Hero::Model {

namespace {

constexpr size_t kCount = static_cast<size_t>(EStatSource::Count);

std::array<StatSources::Provider, kCount>& Providers() {
    static thread_local std::array<StatSources::Provider, kCount> providers;
    return providers;
}

size_t IndexOf(EStatSource source) {
    const auto i = static_cast<size_t>(source);
    return i < kCount ? i : kCount;
}

}  // namespace

void StatSources::Provide(EStatSource source, Provider provider) {
    const size_t i = IndexOf(source);
    if (i < kCount) Providers()[i] = std::move(provider);
}

bool StatSources::IsProvided(EStatSource source) {
    const size_t i = IndexOf(source);
    return i < kCount && static_cast<bool>(Providers()[i]);
}

void StatSources::WithdrawAll() {
    for (auto& p : Providers()) p = nullptr;
}

PropertyPair StatSources::Ask(EStatSource source, const HeroInfo& hero, bool isBattleEnemy) {
    const size_t i = IndexOf(source);
    if (i >= kCount || !Providers()[i]) return {};
    return Providers()[i](hero, isBattleEnemy);
}

bool StatSources::FromRunningBattle(EStatSource source, bool isBattleEnemy, PropertyPair& out) {
    using Battle::Model::BattleProxy;
    const BattleProxy* battle = BattleProxy::instance;
    if (!battle || battle->eBattleEndType() != Battle::Model::EBattleEndType::None) return false;
    const auto& info = battle->BattleStartInfo();
    if (!info) return false;
    const Battle::Model::BattleStartInfo& r = *info;
    const bool e = isBattleEnemy;
    switch (source) {
        case EStatSource::OfficialRank:
            out = {e ? r.enemyOfficialRankPDValue : r.myOfficialRankPDValue,
                   e ? r.enemyOfficialRankPDPercent : r.myOfficialRankPDPercent};
            return true;
        case EStatSource::GuildTech:
            out = {e ? r.enemyGuildSkillPDValue : r.myGuildSkillPDValue,
                   e ? r.enemyGuildSkillPDPercent : r.myGuildSkillPDPercent};
            return true;
        case EStatSource::GodWeapon:
            out = {e ? r.enemyGodWeaponPDValue : r.myGodWeaponPDValue,
                   e ? r.enemyGodWeaponPDPercent : r.myGodWeaponPDPercent};
            return true;
        case EStatSource::SupportBonus:
            out = {e ? r.enemySupportBonusPDValue : r.mySupportBonusPDValue,
                   e ? r.enemySupportBonusPDPercent : r.mySupportBonusPDPercent};
            return true;
        case EStatSource::PlayerTitle:
            out = {e ? r.enemyPlayerTitleBonusPDValue : r.myPlayerTitleBonusPDValue,
                   e ? r.enemyPlayerTitleBonusPDPercent : r.myPlayerTitleBonusPDPercent};
            return true;
        default:
            return false;
    }
}

PropertyPair StatSources::AskAccountWide(EStatSource source, const HeroInfo& hero, bool isBattleEnemy) {
    PropertyPair pair;
    if (FromRunningBattle(source, isBattleEnemy, pair)) return pair;
    return Ask(source, hero, isBattleEnemy);
}

const char* StatSources::Name(EStatSource source) {
    static constexpr const char* kNames[] = {
        "Talent",    "Equip",        "Skill",     "Suit",        "StrengthenMaster", "Fashion",
        "HuaShen",   "OfficialRank", "GuildTech", "GodWeapon",   "SupportBonus",     "PlayerTitle",
        "RefineSkill", "Wings",      "Waken",     "Medal",       "Strengthen",       "GhostDiagram"};
    const size_t i = IndexOf(source);
    return i < kCount ? kNames[i] : "?";
}

}  // namespace Zel::Hero::Model
