#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "modes/territory/TerritoryInfo.h"

namespace Zel::Protocol {
class PlayerTerritoryInfo;
}
namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Territory::Model {

// The player's territory: one manor per row of "config/patrol" (position i is manor i + 1), the manor to
// conquer next, the heroes on patrol and the skill of every manor. Filled from the server's records by the
// territory controller. A singleton component of the start scene.
class TerritoryProxy final : public Engine::Component {
    ZEL_COMPONENT(TerritoryProxy)

public:
    static thread_local TerritoryProxy* instance;
    static TerritoryProxy* Instance() { return instance; }

    using InfoPtr = std::shared_ptr<TerritoryInfo>;
    using SkillPtr = std::shared_ptr<TerritorySkillInfo>;

    // The manor at a position clamped into the configured manors, made (with its skill) on first use; null
    // when no manor is configured.
    InfoPtr TryGetTerritoryInfo(int32_t position);
    void UpdateTerritoryInfos(const Protocol::PlayerTerritoryInfo& record);
    void UpdateTerritoryInfo(const Protocol::PlayerTerritoryChapter& c);
    void UpdateTerritoryProgress(uint32_t passedManorId);
    void UnlockTerritory(int32_t position);
    void UpdatePatrolEvents(uint32_t manorId,
                            const google::protobuf::RepeatedPtrField<Protocol::PlayerTerritoryEvent>& events,
                            int64_t nextEventTime);
    void UpdatePatrolSurrectStat(uint32_t manorId, uint32_t eventIndex, const std::string& name,
                                 uint32_t wordId, uint32_t unixTime, std::vector<Game::GameResData> rewards);
    void FinishedPatrol(uint32_t manorId);
    // False (logged) for a manor without a skill entry.
    bool UpdateTerritorySkillLevel(int32_t manorId, uint8_t level);
    void UpdateTerritoryPatrolHero(int32_t position, uint32_t heroId);
    SkillPtr TryGetSkillInfo(int32_t manorId) const;
    bool IsNextTarget(int32_t position) const;
    bool HasRewardToReceive();
    bool HeroIsPatroling(uint32_t heroId) const;
    uint32_t GetRemainSuppressTimes() const;
    uint32_t GetTotalPatrolHour() const;
    // Negative when a comes first: more stars, then a higher level, then the lower config id.
    static int CustomSortPatrolHeroList(const Hero::Model::HeroInfo& a, const Hero::Model::HeroInfo& b);

    const InfoPtr& NextTarget() const { return mNextTargetTerritory; }
    const std::vector<uint32_t>& PatrolingHeroIds() const { return mPatrolingHeroIds; }
    const std::vector<InfoPtr>& Territories() const { return mTerritories; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The manor of a server record's id; null (logged) for an id outside the table, which clamping would
    // otherwise lay onto the first or last manor.
    InfoPtr ManorOfRecord(uint32_t manorId, const char* what);
    void AddPatrolingHero(uint32_t heroId);
    // Tells the red dots watching the territory that the answer may have changed.
    void Changed() const;

    std::vector<InfoPtr> mTerritories;
    InfoPtr mNextTargetTerritory;
    std::vector<uint32_t> mPatrolingHeroIds;
    std::map<int32_t, SkillPtr> mSkills;
};

}  // namespace Zel::Territory::Model
