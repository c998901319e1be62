/*
 * Builds a per-slot equipment entry from a template id and star, or from a server record whose two
 * value lists it copies whole.
 */
#include "hero/equip/EquipInfo.h"

#include "protocol/proto/shared_records.pb.h"

namespace Zel::Hero::Model {

EquipInfo::EquipInfo(uint32_t templateId, uint32_t star)
    : data(EquipData::GetEquipData(templateId)), templateId(templateId), star(star) {}

EquipInfo::EquipInfo(const Protocol::HeroEquipInfo& r) : EquipInfo(r.templateid(), r.star()) {
    attrVal.assign(r.attrval().begin(), r.attrval().end());
    scheduleVal.assign(r.scheduleval().begin(), r.scheduleval().end());
}

}  // namespace Zel::Hero::Model
