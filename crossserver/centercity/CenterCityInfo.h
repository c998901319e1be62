#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "crossserver/centercity/CenterCityData.h"
#include "protocol/proto/cross_war.pb.h"

namespace Zel::CenterCity::Model {

// A guild across servers: guild ids repeat from server to server, so the pair names the guild.
struct GuildKey {
    uint32_t serverId = 0;
    uint32_t guildId = 0;
    bool operator==(const GuildKey&) const = default;
    auto operator<=>(const GuildKey&) const = default;
    explicit operator bool() const { return guildId != 0; }
};

// The state of one city: its table row (null for an id the table lacks) and its holder (none: empty).
class CenterCityInfo {
public:
    CenterCityInfo(uint32_t cityId, const Protocol::CenterCityMaster* master);

    uint32_t CityId() const { return m_cityId; }
    const std::shared_ptr<const CenterCityData>& Data() const { return m_data; }
    const Protocol::CenterCityMaster* Master() const { return m_master ? &*m_master : nullptr; }
    Protocol::CenterCityMaster* MutableMaster() { return m_master ? &*m_master : nullptr; }
    // The holder's guild; empty (guild 0) without holder or guild.
    GuildKey GuildGuid() const;
    uint32_t Tab() const { return m_data ? m_data->CityTab : 0; }

private:
    uint32_t m_cityId = 0;
    std::shared_ptr<const CenterCityData> m_data;
    std::optional<Protocol::CenterCityMaster> m_master;
};

// One master change of the log.
struct CityBattleInfo {
    explicit CityBattleInfo(const Protocol::CityMasterChange& c)
        : Guid(c.recordid()),
          RecordTime(c.time()),
          CityID(c.cityid()),
          AttackName(c.attackername()),
          AttackServerName(c.attackerservername()),
          LoseName(c.losername()),
          LoseServerName(c.loserservername()) {}
    uint64_t Guid = 0;
    uint32_t RecordTime = 0;
    uint32_t CityID = 0;
    std::string AttackName, AttackServerName, LoseName, LoseServerName;
};

// A player who attacked me.
struct CityEnemyInfo {
    explicit CityEnemyInfo(const Protocol::CityEnemy& e)
        : CityID(e.cityid()),
          Times(e.attack_times()),
          GuildName(e.guildname()),
          CharPhoto(e.photo()),
          FightValue(e.effect()),
          CharLv(e.charlv()),
          CharName(e.charname()),
          ServerName(e.servername()) {}
    uint32_t CityID = 0;
    uint32_t Times = 0;
    std::string GuildName;
    uint32_t CharPhoto = 0;
    uint64_t FightValue = 0;
    uint32_t CharLv = 0;
    std::string CharName, ServerName;
};

}  // namespace Zel::CenterCity::Model
