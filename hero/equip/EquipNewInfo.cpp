/*
 * Holds one owned piece of equipment or treasure: its config row plus the levels the server
 * reports. Apply copies a server record into the piece, and the Proper methods work out bonuses
 * from the row and the current levels on each call, so nothing needs refreshing after a level
 * changes. fateCount is the exception: it is stored and stays as it is until SetFateCount runs
 * again.
 */
#include "hero/equip/EquipNewInfo.h"

#include "hero/model/FateData.h"
#include "hero/model/HeroInfo.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Hero::Model {

using Game::PropertyData;

EquipNewInfo::EquipNewInfo(uint32_t id, uint32_t strengthenLevel, uint32_t refineLevel)
    : data(EquipNewData::GetEquipNewData(id)),
      templateId(id),
      equipRefine(refineLevel),
      equipStrengthenLevel(strengthenLevel) {}

EquipNewInfo::EquipNewInfo(const Protocol::HeroEquipNew& record) {
    // data is still null here, so Apply always looks the row up for a new piece.
    Apply(record);
}

void EquipNewInfo::Apply(const Protocol::HeroEquipNew& record) {
    // The row is fetched again only when the template changed or no row was found before. The
    // remaining fields are overwritten every time, while the wearer and fateCount are left alone.
    if (!data || templateId != record.templateid()) {
        templateId = record.templateid();
        data = EquipNewData::GetEquipNewData(templateId);
    }
    guid = record.instanceid();
    equipStrengthenLevel = record.strenglevel();
    equipRefine = record.refinelevel();
    awakeLevel = record.starlevel();
    treasureStrengthenrExp = record.strengexp();
    eqiupRefineExp = record.refineexp();
}

// A piece without a config row gives an empty bonus, so callers can add the results without
// checking data. The three methods below do the same.
PropertyData EquipNewInfo::ProperStrengAdd() const {
    return data ? PropertyData::CalProperty(data->strengBaseValue, data->strengAddValue,
                                            static_cast<float>(equipStrengthenLevel))
                : PropertyData();
}
PropertyData EquipNewInfo::ProperStrengPercent() const {
    return data ? PropertyData::CalProperty(data->strengBasePercent, data->strengAddPercent,
                                            static_cast<float>(equipStrengthenLevel))
                : PropertyData();
}
PropertyData EquipNewInfo::ProperRefineAdd() const {
    return data ? PropertyData::CalProperty(data->refineBaseValue, data->refineAddValue,
                                            static_cast<float>(equipRefine))
                : PropertyData();
}
PropertyData EquipNewInfo::ProperRefinePercent() const {
    return data ? PropertyData::CalProperty(data->refineBasePercent, data->refineAddPercent,
                                            static_cast<float>(equipRefine))
                : PropertyData();
}

void EquipNewInfo::SetFateCount(const HeroInfo* hero) {
    // Reset before the checks, so a missing hero or hero row leaves 0 and not the previous hero's
    // count.
    fateCount = 0;
    if (!hero || !hero->data)
        return;
    const uint32_t id = TemplateId();
    for (uint32_t fateId : hero->data->fateIDArr) {
        auto fate = FateData::GetFateData(fateId);
        if (!fate)
            continue;
        for (uint32_t partner : fate->fateHeroEquipArr)
            if (partner == id) {
                // Each fate counts at most once, which the break ensures. For template 20 and
                // fates listing {10, 20}, {20, 20} and {30}, the count is 2.
                ++fateCount;
                break;
            }
    }
}

}  // namespace Zel::Hero::Model
