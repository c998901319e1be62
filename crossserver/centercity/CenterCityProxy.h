#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "crossserver/centercity/CenterCityInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Zel::CenterCity::Model {

using CityPtr = std::shared_ptr<CenterCityInfo>;

// The city war's state: every city of the table, empty or held, the city I hold, the cities my guild holds by
// page, the master-change log and the enemy lists, with the yield arithmetic the screens show. Filled by the
// city-war controller. A singleton component of the start scene.
class CenterCityProxy final : public Engine::Component {
    ZEL_COMPONENT(CenterCityProxy)

public:
    static thread_local CenterCityProxy* instance;
    static CenterCityProxy* Instance() { return instance; }

    static constexpr const char* EnemyViewPath = "ui/center_city/center_city_enemy_view";
    static constexpr uint32_t NoGuild = 9999;

    Engine::Event<CityPtr> RefreshCenterCityViewHandler;
    Engine::Event<> RefreshCenterCityDetailViewHandler;
    Engine::Event<> SetSearchEnemyListViewHandler;
    Engine::Event<const Protocol::CenterCity&> ShowDetectCityHandler;

    void SetCenterCityInfo(const google::protobuf::RepeatedPtrField<Protocol::CenterCity>& list);
    void RefreshCenterCityInfo(const Protocol::CenterCity& city);
    void CleanMyCenterCity();
    void RefreshHoldTotleTime(uint32_t totalTime);
    void RefreshCenterCityBattleInfo(
        const google::protobuf::RepeatedPtrField<Protocol::CityMasterChange>& list);
    void SetEnemyPlayerInfo(const google::protobuf::RepeatedPtrField<Protocol::CityEnemy>& list, bool all);

    std::vector<CityPtr> GetCenterCitysByTab(uint32_t tab) const;
    uint32_t GetNullCenterCityByStarLV(uint32_t star) const;
    // Whether my level passes the level entries of the limits (isMax: not above; else not below); on the
    // first failing entry `level` is its value.
    static bool CheckLimit(const Limits& limits, bool isMax, uint32_t& level);
    // The percentage of a city's gathered yield I take from a master of that power.
    static uint32_t GetCitybattleProportion(uint64_t masterPower);
    static uint32_t Proportion(uint64_t masterPower, uint64_t myPower, const std::vector<uint32_t>& bounds,
                               const std::vector<uint32_t>& values);

    // Yield arithmetic: the harvest per 600 s with a guild bonus in percent, what it gathered over a hold,
    // and my share of that at a percentage.
    static float HarvestRate(uint32_t count, uint32_t bonusPercent);
    static int32_t Gathered(float rate, int64_t now, int64_t holdBegin);
    static int64_t Takeable(int64_t gathered, uint32_t percent);
    // The hour count of a duration: 24 for exactly one day, else the hours part.
    static uint32_t HourCount(uint64_t seconds);

    const tsl::ordered_map<uint32_t, CityPtr>& CityInfoDic() const { return m_cities; }
    const CityPtr& MyCity() const { return m_myCity; }
    const std::map<uint32_t, uint32_t>& GuildNumDic() const { return m_guildNum; }
    uint32_t MaxTab() const { return m_maxTab; }
    const std::vector<CityBattleInfo>& CityBattleList() const { return m_log; }
    uint64_t MaxCityInfoID() const { return m_maxRecordId; }
    const std::vector<CityEnemyInfo>& CityAllEnemyList() const { return m_allEnemies; }
    const std::vector<CityEnemyInfo>& CitySearchEnemyList() const { return m_searchEnemies; }
    bool IsAttackSameGuildMember = false;
    uint32_t addValue = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static uint64_t MyCharId();
    static uint32_t MyGuildId();
    void Uncount(uint32_t tab);

    tsl::ordered_map<uint32_t, CityPtr> m_cities;
    CityPtr m_myCity;
    std::map<uint32_t, uint32_t> m_guildNum;
    uint32_t m_maxTab = 1;
    std::vector<CityBattleInfo> m_log;
    uint64_t m_maxRecordId = 0;
    std::vector<CityEnemyInfo> m_allEnemies, m_searchEnemies;
};

}  // namespace Zel::CenterCity::Model
