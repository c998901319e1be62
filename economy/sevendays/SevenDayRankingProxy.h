#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "economy/sevendays/SevenDayRankingInfo.h"
#include "engine/Component.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

namespace Zel::SevenDayRanking::Model {

// The merged servers' seven-day contest: one info per contest day of the present merge count, the current
// contest day, the claim windows and the texts. A singleton component.
class SevenDayRankingProxy final : public Engine::Component {
    ZEL_COMPONENT(SevenDayRankingProxy)

public:
    static thread_local SevenDayRankingProxy* instance;
    static SevenDayRankingProxy* Instance() { return instance; }

    static constexpr uint32_t WordDateRange = 19100007, WordEndDate = 19100008, WordRewardEndDate = 19100018;
    static constexpr uint32_t WordDescription = 19100009, WordTypeBase = 19100800;

    // Rebuilds the infos when the merge count no longer matches day 1's row, then recomputes CurrentDay.
    void RefreshCurrentDay();
    void RefreshDaysInfo(const google::protobuf::RepeatedPtrField<Protocol::ServerCompareInfo>& infos);
    void RefreshGotRewards(int32_t day, const std::vector<uint32_t>& indexes);
    SevenDayRankingInfo* GetInfoAtDay(int32_t day);
    const std::map<int32_t, SevenDayRankingInfo>& Infos() const { return mRankingInfos; }
    int32_t CurrentDay() const { return mCurrentDay; }

    bool CanOpenFunc();
    bool NoConfig() const { return mRankingInfos.empty(); }
    bool EventEnd() const;
    bool CanGetRewardAtDay(int32_t day) const;
    bool InGetRewardDayRange(int32_t day) const;
    // Whether any contest day has rewards to claim now, the contest not being over.
    bool ShowReminderInMainUI() const;

    std::string GetEventDateRangeAtDay(int32_t day) const;
    std::string GetEventEndDateAtDay(int32_t day) const;
    std::string GetEventDescriptionAtDay(int32_t day) const;
    static std::string GetConditionTypeWord(int32_t restriction);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const SevenDayRankingInfo* Find(int32_t day) const;

    std::map<int32_t, SevenDayRankingInfo> mRankingInfos;
    int32_t mCurrentDay = 0;
};

}  // namespace Zel::SevenDayRanking::Model
