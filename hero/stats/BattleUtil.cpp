/*
 * Computes attribute sets and fighting capacities by combining HeroUtil's sums with Lua formulas.
 * A hero's set is made first, then passed with the hero to the capacity script; monsters take a
 * purely arithmetic path. Script calls for single numbers run through ScriptNumber, which turns a
 * LuaError into an empty result, and the callers turn that into 0. The overloads without formation
 * lists read the player's current ones from GameProxy.
 */
#include "hero/stats/BattleUtil.h"

#include <cmath>
#include <string>

#include "framework/log/MDebug.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaMgr.h"
#include "game/GameProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/HeroUtilLua.h"
#include "hero/model/MonsterData.h"

namespace Zel::Battle {

using Game::PropertyData;
using GameBase::MDebug;
using GameBase::Core::LuaError;
using GameBase::Core::LuaMgr;
using GameBase::Core::LuaValue;
using Hero::Model::HeroUtil;

namespace {

// The script gets its own copy of the set, so changes made in Lua do not reach the caller's
// object, and the copy can outlive the call.
LuaValue Set(const PropertyData& p) {
    return LuaValue::Shared(std::make_shared<PropertyData>(p));
}

std::string HeroName(const BattleUtil::HeroPtr& hero) {
    return hero ? std::to_string(hero->TemplateId()) : "none";
}

// A number the script gave; none (logged) when it fails or gives no number.
std::optional<double> ScriptNumber(const char* function, std::initializer_list<LuaValue> args,
                                   const std::string& who) {
    // Registration runs before the call and inside the try, so a LuaError from either step is
    // logged and gives none. Other exception types pass through to the caller.
    try {
        Hero::Model::HeroUtilLua::EnsureRegistered();
        auto results = LuaMgr::CallFunction(function, args);
        // The empty check must come first, as front() on an empty vector is undefined. Results
        // after the first are ignored.
        if (results.empty() || !results.front().IsNumber()) {
            MDebug::LogError(std::string(function) + " gave no number for " + who);
            return std::nullopt;
        }
        return results.front().AsNumber();
    } catch (const LuaError& e) {
        MDebug::LogError(std::string(function) + " failed for " + who + ": " + e.what());
        return std::nullopt;
    }
}

PropertyData MonsterForm(const PropertyData& row, const PropertyData& extraValue,
                         const PropertyData& extraPercent) {
    // The flat extra joins before the percentage, so it is raised too: row 100, extra 20 and 10
    // percent give 120 + 120 x 10 / 100 = 132.
    const PropertyData s = row + extraValue;
    return s + (s * extraPercent) / 100.0f;
}

float BaseAttribute(const char* function, const BattleUtil::HeroPtr& hero, const PropertyData& value,
                    const PropertyData& percent) {
    // A missing hero gives 0 without running the script or logging, unlike a script failure, which
    // also gives 0 but leaves an error in the log.
    if (!hero)
        return 0;
    auto n =
        ScriptNumber(function, {LuaValue::Shared(hero), Set(value), Set(percent)}, "hero " + HeroName(hero));
    return n ? static_cast<float>(*n) : 0.0f;
}

}  // namespace

uint64_t BattleUtil::SupportTeamPower(const std::vector<HeroPtr>& heroes) {
    uint64_t sum = 0;
    for (const auto& hero : heroes)
        if (hero)
            sum += BCalFightingCapacity(hero, false);
    return sum;
}

void BattleUtil::GetAllSystemPropertyData(const Hero::Model::HeroInfo& hero, PropertyData& value,
                                          PropertyData& percent, bool isBattleEnemy) {
    HeroUtil::GetAllSystemPropertyData(hero, value, percent, isBattleEnemy);
}

std::optional<PropertyData> BattleUtil::BCalPropertyData(const HeroPtr& hero, const PropertyData& extraValue,
                                                         const PropertyData& extraPercent,
                                                         bool isBattleEnemy) {
    // No hero is an ordinary case and stays silent; only a LuaError is logged. Callers see the
    // same empty result for both.
    if (!hero)
        return std::nullopt;
    try {
        return HeroUtil::BCalPropertyData(hero, extraValue, extraPercent, isBattleEnemy);
    } catch (const LuaError& e) {
        MDebug::LogError("BCalPropertyDataAssist failed for hero " + HeroName(hero) + ": " + e.what());
        return std::nullopt;
    }
}

PropertyData BattleUtil::BCalPropertyData(const Hero::Model::MonsterData& row, const PropertyData& extraValue,
                                          const PropertyData& extraPercent) {
    return MonsterForm(row.propertyData, extraValue, extraPercent);
}

std::optional<PropertyData> BattleUtil::GetHeroPropertyData(const HeroPtr& hero,
                                                            const std::vector<uint32_t>& formation,
                                                            const std::vector<uint32_t>& support,
                                                            bool isSupport) {
    if (!hero)
        return std::nullopt;
    try {
        return HeroUtil::GetHeroPropertyData(hero, formation, support, isSupport);
    } catch (const LuaError& e) {
        MDebug::LogError("BCalPropertyDataAssist failed for hero " + HeroName(hero) + ": " + e.what());
        return std::nullopt;
    }
}

std::optional<PropertyData> BattleUtil::GetHeroPropertyData(const HeroPtr& hero, bool isSupport) {
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    // Without a proxy both pointers stay null, so the one check below covers a missing proxy and a
    // missing list before either is dereferenced.
    const std::vector<uint32_t>* formation = proxy ? proxy->GetFormation() : nullptr;
    const std::vector<uint32_t>* support = proxy ? proxy->GetSupportFormation() : nullptr;
    if (!formation || !support)
        return std::nullopt;
    return GetHeroPropertyData(hero, *formation, *support, isSupport);
}

uint64_t BattleUtil::BCalFightingCapacity(const HeroPtr& hero,
                                          const std::optional<PropertyData>& attributes) {
    if (!hero)
        return 0;
    // An absent set does not stop the calculation: the script still runs and gets nil as its
    // second argument, so it must cope with that.
    auto n = ScriptNumber("BCalFightingCapacity",
                          {LuaValue::Shared(hero), attributes ? Set(*attributes) : LuaValue()},
                          "hero " + HeroName(hero));
    if (!n)
        return 0;
    // Capacities are whole and never negative; anything else is the script's fault, not a number to show.
    if (!std::isfinite(*n) || *n < 0) {
        MDebug::LogWarning("BCalFightingCapacity gave " + std::to_string(*n) + " for hero " + HeroName(hero));
        return 0;
    }
    // The constant is 2^64, the first double too large for uint64_t. Converting such a value is
    // undefined in C++, so it is capped before the cast.
    if (*n >= 18446744073709551616.0)
        return UINT64_MAX;
    // The cast drops the fraction: 1234.9 becomes 1234.
    return static_cast<uint64_t>(*n);
}

// A plain bool picks this overload over the one taking an optional set. If the set cannot be made,
// the script is still called, with nil.
uint64_t BattleUtil::BCalFightingCapacity(const HeroPtr& hero, bool isSupport) {
    return BCalFightingCapacity(hero, GetHeroPropertyData(hero, isSupport));
}

uint64_t BattleUtil::BCalFightingCapacity(const HeroPtr& hero, const std::vector<uint32_t>& formation,
                                          const std::vector<uint32_t>& support, bool isSupport) {
    return BCalFightingCapacity(hero, GetHeroPropertyData(hero, formation, support, isSupport));
}

float BattleUtil::CalTotalFightCapacityByLocal() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    const std::vector<uint32_t>* sortie = game ? game->GetFormation() : nullptr;
    const std::vector<uint32_t>* support = game ? game->GetSupportFormation() : nullptr;
    // Without a hero proxy both lists are empty and both sums 0, yet the script below still runs
    // and decides the total.
    std::vector<HeroPtr> supportHeroes = heroes ? heroes->GetHeroesList(support) : std::vector<HeroPtr>{};
    std::vector<HeroPtr> sortieHeroes = heroes ? heroes->GetHeroesList(sortie) : std::vector<HeroPtr>{};
    const auto supportPower = static_cast<float>(SupportTeamPower(supportHeroes));
    float sum = 0;
    for (const auto& hero : sortieHeroes) sum += static_cast<float>(BCalFightingCapacity(hero, false));
    auto n = ScriptNumber("BCalFightingCapacityBaseAndSupport", {LuaValue(sum), LuaValue(supportPower)},
                          "the player");
    return n ? static_cast<float>(*n) : 0.0f;
}

float BattleUtil::GetHeroBaseAttributeCal(Game::EPropertyType type, const HeroPtr& hero) {
    if (!hero)
        return 0;
    using T = Game::EPropertyType;
    // These three do not come from the finished set: the raw value and percent sums go straight to
    // the attribute's own script.
    if (type == T::Force || type == T::Intelligence || type == T::Command) {
        PropertyData value, percent;
        GetAllSystemPropertyData(*hero, value, percent, false);
        if (type == T::Force)
            return BCalStrength(hero, value, percent);
        if (type == T::Intelligence)
            return BCalIntelligence(hero, value, percent);
        return BCalCommand(hero, value, percent);
    }
    // This path depends on the player's current formations, so the result is 0 while either list
    // is missing, even for a valid hero.
    auto set = GetHeroPropertyData(hero, false);
    return set ? set->GetProperty(type) : 0.0f;
}

// Serves the Force type above. This function and the next two differ only in the script they name;
// BaseAttribute handles a missing hero and script failures for them.
float BattleUtil::BCalStrength(const HeroPtr& hero, const PropertyData& value, const PropertyData& percent) {
    return BaseAttribute("BCalStrength", hero, value, percent);
}

float BattleUtil::BCalIntelligence(const HeroPtr& hero, const PropertyData& value,
                                   const PropertyData& percent) {
    return BaseAttribute("BCalIntelligence", hero, value, percent);
}

float BattleUtil::BCalCommand(const HeroPtr& hero, const PropertyData& value, const PropertyData& percent) {
    return BaseAttribute("BCalCommand", hero, value, percent);
}

}  // namespace Zel::Battle
