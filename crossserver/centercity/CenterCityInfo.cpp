/*
 * Builds a city's state from its table row and a copied holder; a guildless holder gives the same
 * empty key as no holder.
 */
#include "crossserver/centercity/CenterCityInfo.h"

namespace Zel::CenterCity::Model {

CenterCityInfo::CenterCityInfo(uint32_t cityId, const Protocol::CenterCityMaster* master)
    : m_cityId(cityId), m_data(CenterCityData::GetCenterCityData(cityId)) {
    if (master)
        m_master = *master;
}

GuildKey CenterCityInfo::GuildGuid() const {
    if (!m_master || m_master->guildid() == 0)
        return {};
    return {m_master->serverid(), m_master->guildid()};
}

}  // namespace Zel::CenterCity::Model
