#pragma once

#include <google/protobuf/repeated_ptr_field.h>
#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "game/PropertyData.h"
#include "heroscreens/godweapon/GodWeaponInfo.h"

namespace Zel::Protocol {
class ClientHandBook;
class LOBBY2CLIENT_CharInfo;
}  // namespace Zel::Protocol

namespace Zel::GodWeapon::Model {

// The god weapons of the account: every weapon's level, the per-site reminders and the summed attribute
// sets that every hero receives. A singleton component of the start scene; the login bundle fills it.
class GodWeaponProxy final : public Engine::Component {
    ZEL_COMPONENT(GodWeaponProxy)

public:
    using Info = std::shared_ptr<GodWeaponInfo>;
    using HandBooks = google::protobuf::RepeatedPtrField<Protocol::ClientHandBook>;

    static thread_local GodWeaponProxy* instance;
    static GodWeaponProxy* Instance() { return instance; }

    // Rebuilds the whole state from the login list; every configured weapon the list lacks stands at 0.
    void InitGodWeaponLevels(const HandBooks& list);
    // The summed sets of a list (a battle side's), without touching the state.
    static void ReadTotalPropsByWeapons(const HandBooks& list, Game::PropertyData& value,
                                        Game::PropertyData& percent);

    const Game::PropertyData& TotalPropBaseValue() const { return pdTotalBaseValue; }
    const Game::PropertyData& TotalPropBasePercent() const { return pdTotalBasePercent; }

    void RefreshReminders();
    bool ShouldShowReminderBySite(uint8_t site) const;
    bool ShowMainReminder() const;
    static bool IsTabUnlocked(uint8_t site);
    bool CanUpgradeGodWeapon(const GodWeaponInfo& info) const;

    // The site's weapons in ascending id order (site 0: every site); empty before the login bundle.
    std::vector<Info> GetWeaponInfoBySite(uint8_t site);
    Info GetWeaponInfo(uint32_t weaponId) const;
    // A confirmed promotion: the weapon's new level, the totals and the gain fly-word.
    void RefreshWeaponLevel(uint32_t weaponId, uint8_t level);

    bool Initialized() const { return m_dicWeaponInfos.has_value(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg);
    // Totals are always the sum over the stored weapons above level 0, so a weapon listed twice or at
    // level 0 adds nothing.
    void RecomputeTotals();
    static void RecomputeHeroes();

    std::optional<tsl::ordered_map<uint32_t, Info>> m_dicWeaponInfos;
    std::optional<tsl::ordered_map<uint8_t, bool>> m_dicTabReminderStat;
    Game::PropertyData pdTotalBaseValue;
    Game::PropertyData pdTotalBasePercent;
    bool m_hooked = false;
};

}  // namespace Zel::GodWeapon::Model
