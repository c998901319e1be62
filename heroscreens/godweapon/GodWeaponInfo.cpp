/*
 * Keeps a display copy of one weapon at its current level, taken from the config rows.
 * UpdateLevel, also used by the constructor, refreshes it; names and descriptions are looked up on
 * each request.
 */
#include "heroscreens/godweapon/GodWeaponInfo.h"

#include "framework/lang/Language.h"

namespace Zel::GodWeapon::Model {

using GameBase::Language::Language;

GodWeaponInfo::GodWeaponInfo(uint32_t weaponId_, uint8_t level_) : weaponId(weaponId_) {
    UpdateLevel(level_);
}

void GodWeaponInfo::UpdateLevel(uint8_t level_) {
    level = level_;
    GodWeaponData::Row row = GodWeaponData::GetWeaponDataByIdAndLevel(weaponId, level);
    if (row) {
        if (!row->promoteItemCost.empty())
            promoteItemCost = row->promoteItemCost.front();
        if (!row->promoteBaseCost.empty())
            promoteBaseCost = row->promoteBaseCost.front();
    } else {
        // A level above the last row still shows the weapon with its highest row, but has no
        // promotion costs.
        row = GodWeaponData::GetWeaponDataByIdAndMaxLevel(weaponId);
        promoteItemCost.reset();
        promoteBaseCost.reset();
    }
    m_hasRow = row != nullptr;
    // The weapon is unknown to the table: names, icon and properties are left as they were.
    if (!row) {
        basePropDesc.reset();
        return;
    }
    atlasName = row->atlasName;
    iconName = row->iconName;
    nameId = row->nameWordId;
    quality = row->quality;
    descId = row->descWordId;
    site = row->site;
    pdBaseValue = row->pdBaseValue;
    pdBasePercent = row->pdBasePercent;
    // Level 0 shares its row with level 1, so this text is what tells the two apart.
    if (level == 0)
        basePropDesc = Language::GetLanguageById(row->basePropDescWordId);
    else
        basePropDesc.reset();
}

std::string GodWeaponInfo::ItemName() const {
    return Language::GetLanguageById(nameId);
}

std::string GodWeaponInfo::ItemDesc() const {
    return Language::GetLanguageById(descId);
}

GodWeaponData::Row GodWeaponInfo::GetNextLevelData() const {
    // Level 0 asks for 1 and gets the first row, level 3 gets the fourth. Widening first makes 255
    // ask for 256 instead of wrapping to 0.
    return GodWeaponData::GetWeaponDataByIdAndLevel(weaponId, static_cast<uint32_t>(level) + 1);
}

}  // namespace Zel::GodWeapon::Model
