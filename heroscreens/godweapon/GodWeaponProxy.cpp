/*
 * Holds the account's god weapons and derives the summed attributes and the per-site reminder
 * flags from them. The login bundle fills the map through InitGodWeaponLevels, and
 * RefreshWeaponLevel changes single weapons afterwards. Awake registers callbacks that hand the
 * totals to the hero stats, compute a battle player's totals from that player's handbook, and feed
 * the main reminder. The totals are stored, not computed on demand, so a level change has to be
 * followed by RecomputeTotals before heroes are recomputed.
 */
#include "heroscreens/godweapon/GodWeaponProxy.h"

#include "battle/ClientBattlePlayerSources.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "hero/model/HeroProxy.h"
#include "hero/stats/StatSources.h"
#include "heroscreens/godweapon/GodWeaponController.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/Alert.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::GodWeapon::Model {

using Game::PropertyData;
using GameBase::MDebug;
using Hero::Model::EStatSource;
using Hero::Model::PropertyPair;
using Hero::Model::StatSources;
namespace R = UI::Reminder;

// One pointer per thread: a thread on which no proxy was claimed sees null, which the callbacks
// below check for.
thread_local GodWeaponProxy* GodWeaponProxy::instance = nullptr;

namespace {

// The level sits in the lowest 8 bits of the handbook value; the higher bits are dropped, so 0x105
// gives level 5.
uint8_t LowByte(uint64_t value) {
    return static_cast<uint8_t>(value & 0xff);
}

// A missing cost counts as not covered, so a weapon without a configured cost is never reported as
// affordable.
bool Covers(const std::optional<Game::GameResData>& cost) {
    return cost && UI::GameResUtil::GetGameResCount(*cost) >= cost->count;
}

}  // namespace

void GodWeaponProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "GodWeaponProxy must be singleton");
    // Outside a battle every hero gets the account's totals; a battle side reads its own handbook.
    StatSources::Provide(EStatSource::GodWeapon, [](const Hero::Model::HeroInfo&, bool) {
        // Reads the instance at call time instead of capturing this, so the callback yields empty
        // attributes when there is no proxy.
        const GodWeaponProxy* proxy = instance;
        return proxy ? PropertyPair{proxy->pdTotalBaseValue, proxy->pdTotalBasePercent} : PropertyPair{};
    });
    Battle::Model::ClientBattlePlayerSources::godWeapons = [](const Protocol::ClientBattlePlayer& player) {
        PropertyPair pair;
        ReadTotalPropsByWeapons(player.handbook(), pair.value, pair.percent);
        return pair;
    };
    UI::ReminderFeed::Get().Provide(R::GodWeaponProxy::ShowMainReminder,
                                    [] { return instance && instance->ShowMainReminder() ? 1 : 0; });
}

// Subscribes to the character info, which brings the weapon levels; without a game controller only
// a warning is logged.
void GodWeaponProxy::Start() {
    if (Game::GameController* game = Game::GameController::Instance()) {
        game->charInfoModelsHandler.Add(this, &GodWeaponProxy::OnCharInfo);
        m_hooked = true;
    } else {
        MDebug::LogWarning("GodWeaponProxy: no game controller; the login bundle will not reach god weapons");
    }
}

void GodWeaponProxy::OnDestroy() {
    if (m_hooked)
        if (Game::GameController* game = Game::GameController::Instance())
            game->charInfoModelsHandler.Remove(this, &GodWeaponProxy::OnCharInfo);
    // Only the proxy that holds the singleton withdraws the callbacks, so a rejected duplicate
    // cannot remove those of the live one. This has to come before ReleaseSingleton, while the
    // pointer can still be compared.
    if (instance == this) {
        StatSources::Provide(EStatSource::GodWeapon, nullptr);
        Battle::Model::ClientBattlePlayerSources::godWeapons = nullptr;
        UI::ReminderFeed::Get().Withdraw(R::GodWeaponProxy::ShowMainReminder);
    }
    Engine::ReleaseSingleton(instance, this);
}

void GodWeaponProxy::OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg) {
    InitGodWeaponLevels(msg.handbook());
}

// Rebuilds the whole state from the handbook list. Both maps start out empty again, so nothing of
// an earlier bundle remains, and info objects held elsewhere are no longer the ones stored here.
void GodWeaponProxy::InitGodWeaponLevels(const HandBooks& list) {
    m_dicWeaponInfos.emplace();
    m_dicTabReminderStat.emplace();
    for (const Protocol::ClientHandBook& entry : list) {
        auto info = std::make_shared<GodWeaponInfo>(entry.key(), LowByte(entry.val()));
        if (!info->HasRow()) {
            MDebug::LogWarning("god weapon " + std::to_string(entry.key()) + " is not in " +
                               GodWeaponData::PATH);
            continue;
        }
        // A repeated key replaces the stored weapon.
        (*m_dicWeaponInfos)[entry.key()] = std::move(info);
    }
    // Weapons that the bundle did not mention are added at level 0, so the map also covers those
    // not raised yet.
    for (const auto& [weaponId, rows] : GodWeaponData::GetAllWeapons()) {
        if (rows.empty())
            continue;
        const uint32_t id = rows.front()->weaponID;
        if (!m_dicWeaponInfos->contains(id))
            (*m_dicWeaponInfos)[id] = std::make_shared<GodWeaponInfo>(id, 0);
    }
    // The totals come first, since the hero recomputation reads them through the stat source
    // registered in Awake.
    RecomputeTotals();
    RefreshReminders();
    RecomputeHeroes();
}

// Sums a handbook list without touching the proxy's own state. Both outputs are reset first, so
// earlier contents do not count.
void GodWeaponProxy::ReadTotalPropsByWeapons(const HandBooks& list, PropertyData& value,
                                             PropertyData& percent) {
    value = PropertyData();
    percent = PropertyData();
    // The last entry of a weapon stands, and a weapon at level 0 adds nothing, as in the account's totals.
    tsl::ordered_map<uint32_t, uint8_t> levels;
    // Collecting the levels first keeps a repeated weapon from being added twice: entries with
    // levels 2 and then 5 for one key count as level 5 alone.
    for (const Protocol::ClientHandBook& entry : list) levels[entry.key()] = LowByte(entry.val());
    for (const auto& [weaponId, level] : levels) {
        if (level == 0)
            continue;
        GodWeaponInfo info(weaponId, level);
        value += info.PropBaseValue();
        percent += info.PropBasePercent();
    }
}

// Sums from zero instead of adding differences, so repeated calls give the same result. Without a
// weapon map the totals stay empty.
void GodWeaponProxy::RecomputeTotals() {
    pdTotalBaseValue = PropertyData();
    pdTotalBasePercent = PropertyData();
    if (!m_dicWeaponInfos)
        return;
    for (const auto& [id, info] : *m_dicWeaponInfos) {
        if (info->Level() == 0)
            continue;
        pdTotalBaseValue += info->PropBaseValue();
        pdTotalBasePercent += info->PropBasePercent();
    }
}

void GodWeaponProxy::RecomputeHeroes() {
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
        heroes->SetAllHeroPropertyData();
}

// Sites outside 1 to 4 have no tab to lock and count as unlocked. Within the range, site 3 maps to
// GodWeaponTab1 + 2, and a missing GameProxy means locked.
bool GodWeaponProxy::IsTabUnlocked(uint8_t site) {
    if (site < 1 || site > 4)
        return true;
    Game::GameProxy* game = Game::GameProxy::Instance();
    const auto type =
        static_cast<Game::FunctionType>(static_cast<uint32_t>(Game::FunctionType::GodWeaponTab1) + site - 1);
    return game && game->FunctionIsOpen(type, false);
}

// True when the site's tab is open, a next level exists, and the stock covers the first entry of
// both cost cells. An empty cell makes the answer false.
bool GodWeaponProxy::CanUpgradeGodWeapon(const GodWeaponInfo& info) const {
    if (!IsTabUnlocked(info.Site()))
        return false;
    GodWeaponData::Row next = info.GetNextLevelData();
    if (!next)
        return false;
    auto first = [](const std::vector<Game::GameResData>& cell) {
        return cell.empty() ? std::optional<Game::GameResData>()
                            : std::optional<Game::GameResData>(cell.front());
    };
    return Covers(first(next->promoteItemCost)) && Covers(first(next->promoteBaseCost));
}

// Recomputes which sites have at least one weapon that can be upgraded, then notifies the reminder
// feed and the views. Before the maps exist it does nothing and notifies nobody.
void GodWeaponProxy::RefreshReminders() {
    if (!m_dicWeaponInfos || !m_dicTabReminderStat)
        return;
    // Flags are cleared rather than erased. The map's iterators give read-only access to the pair,
    // so the write goes through it.value().
    for (auto it = m_dicTabReminderStat->begin(); it != m_dicTabReminderStat->end(); ++it) it.value() = false;
    for (const auto& [id, info] : *m_dicWeaponInfos) {
        auto flag = m_dicTabReminderStat->find(info->Site());
        // One upgradable weapon is enough for a site, so the cost checks are skipped for the rest
        // of it.
        if (flag != m_dicTabReminderStat->end() && flag->second)
            continue;
        if (CanUpgradeGodWeapon(*info))
            (*m_dicTabReminderStat)[info->Site()] = true;
    }
    // Announced after the flags are final, because listeners read them back through
    // ShowMainReminder and ShouldShowReminderBySite.
    UI::ReminderFeed::Get().Changed(R::GodWeaponProxy::ShowMainReminder);
    if (Controller::GodWeaponController* controller = Controller::GodWeaponController::Instance())
        controller->refreshReminderStatDelegate.Invoke();
}

// A site without an entry never had an upgradable weapon since the last login bundle and counts as
// false.
bool GodWeaponProxy::ShouldShowReminderBySite(uint8_t site) const {
    if (!m_dicTabReminderStat)
        return false;
    auto it = m_dicTabReminderStat->find(site);
    return it != m_dicTabReminderStat->end() && it->second;
}

bool GodWeaponProxy::ShowMainReminder() const {
    if (!m_dicTabReminderStat)
        return false;
    for (const auto& [site, flag] : *m_dicTabReminderStat)
        if (flag)
            return true;
    return false;
}

// Returns the weapons in the order of the config's id list, or an empty list before any levels
// were loaded or for an unknown site.
std::vector<GodWeaponProxy::Info> GodWeaponProxy::GetWeaponInfoBySite(uint8_t site) {
    std::vector<Info> out;
    if (!m_dicWeaponInfos)
        return out;
    auto ids = GodWeaponData::GetWeaponIDsBySite(site);
    if (!ids)
        return out;
    for (uint32_t id : *ids) {
        auto it = m_dicWeaponInfos->find(id);
        // A configured weapon that is not stored yet is added at level 0, which is why this getter
        // is not const. The emplace result supplies the iterator to the new entry.
        if (it == m_dicWeaponInfos->end())
            it = m_dicWeaponInfos->emplace(id, std::make_shared<GodWeaponInfo>(id, 0)).first;
        out.push_back(it->second);
    }
    return out;
}

// Returns null for an unknown id and never creates an entry, unlike GetWeaponInfoBySite.
GodWeaponProxy::Info GodWeaponProxy::GetWeaponInfo(uint32_t weaponId) const {
    if (!m_dicWeaponInfos)
        return nullptr;
    auto it = m_dicWeaponInfos->find(weaponId);
    return it == m_dicWeaponInfos->end() ? nullptr : it->second;
}

// Applies a new level to one weapon, recomputes the totals and shows the gain. The maps are
// created here if no login bundle has done so. Hero attributes and reminder flags are not
// recomputed in this method.
void GodWeaponProxy::RefreshWeaponLevel(uint32_t weaponId, uint8_t level) {
    if (!m_dicWeaponInfos)
        m_dicWeaponInfos.emplace();
    if (!m_dicTabReminderStat)
        m_dicTabReminderStat.emplace();
    auto it = m_dicWeaponInfos->find(weaponId);
    if (it != m_dicWeaponInfos->end()) {
        // The stored object is changed in place, so views that share the pointer see the new level
        // at once.
        it->second->UpdateLevel(level);
    } else {
        auto info = std::make_shared<GodWeaponInfo>(weaponId, level);
        if (!info->HasRow()) {
            MDebug::LogWarning("god weapon " + std::to_string(weaponId) + " is not in " +
                               GodWeaponData::PATH);
            return;
        }
        m_dicWeaponInfos->emplace(weaponId, std::move(info));
    }
    // The old totals have to be copied before RecomputeTotals overwrites them. A total going from
    // 100 to 130 yields a gain of 30, and that difference is what gets described.
    const PropertyData oldValue = pdTotalBaseValue;
    const PropertyData oldPercent = pdTotalBasePercent;
    RecomputeTotals();
    const PropertyData gainValue = pdTotalBaseValue - oldValue;
    const PropertyData gainPercent = pdTotalBasePercent - oldPercent;
    const std::string text =
        UI::UIUtil::GetPropertyDataDescribe(&gainValue, &gainPercent, true, false, {}, false);
    // No text flies up when the description of the gain is empty; the sound below plays either
    // way.
    if (!text.empty())
        UI::Alert::FlyWordsProperty(text);
    UI::SoundMgr::PlayEff(gameObject(), "/effect/strengthup");
}

}  // namespace Zel::GodWeapon::Model
