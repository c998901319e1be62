#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/sevendays/HalfSaleElement.h"
#include "economy/sevendays/SevenDayType.h"
#include "economy/sevendays/SevendaysAwardData.h"
#include "economy/sevendays/SevendaysElement.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "game/FunctionType.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace Zel::Protocol {
class ClientSevenDayElement;
class ClientSevenDayRank;
class ClientSource;
}  // namespace Zel::Protocol

namespace Zel::SevendaysAward::Model {

// The seven-day events' state: every goal row's status, the half-price lists of the last global notice, the
// ranking by day, the open personal windows and the unactivated and closed flags per kind, with the
// one-second status timer. A singleton component of the start scene.
class SevendaysAwardProxy final : public Engine::Component {
    ZEL_COMPONENT(SevendaysAwardProxy)

public:
    using SevenDayType = View::SevenDayType;
    static thread_local SevendaysAwardProxy* instance;
    static SevendaysAwardProxy* Instance() { return instance; }

    Engine::Event<uint32_t> sevendaysDataUpdate;
    Engine::Event<> sevenDayRankUpdate;
    Engine::Event<> halfBuyDataUpdate;
    Engine::Event<SevenDayType> unactivedSevendayAction;
    Engine::Event<SevenDayType> closeSevendayAction;
    Engine::Event<> DailyRefreshHandler;

    std::vector<HalfSaleElement> halfSaleElementList;
    std::vector<HalfSale> halfSaleList;
    std::vector<int32_t> openSevenDay;
    std::array<bool, View::SevenDayKindCount> unactivedSevenday{};
    std::array<bool, View::SevenDayKindCount> closeSevenday{};

    bool IsUnactived(SevenDayType type) const;
    bool IsClosed(SevenDayType type) const;

    // --- goal states
    void InitSevendaysData();
    void InitSevendaysData(const google::protobuf::RepeatedPtrField<Protocol::ClientSevenDayElement>& list);
    // A goal notice: known indices take status and step and raise sevendaysDataUpdate; others are skipped.
    void SetSevendaysData(const google::protobuf::RepeatedPtrField<Protocol::ClientSevenDayElement>& list);
    SevendaysElement* GetSevendaysDataById(uint32_t id);
    std::vector<SevendaysElement> GetAllSevendaysData();

    // --- rewards and half-price
    void SetRewardData(uint32_t rewardId,
                       const google::protobuf::RepeatedPtrField<Protocol::ClientSource>& clientSourceList);
    // The reply's code, offer and rewards are handed on as received; the purchase-success view shows none of
    // them.
    void SetHaleBuyData(uint32_t retId, uint32_t sevendaysAwardId,
                        const google::protobuf::RepeatedPtrField<Protocol::ClientSource>& grdList);
    void SetHalfSaleData(std::vector<HalfSaleElement> elements, std::vector<HalfSale> sales);
    bool HasHalfSaleData() const { return m_hasHalfSale; }
    const HalfSale* GetHalfSaleById(uint32_t sevendaysAwardId) const;
    const HalfSaleElement* GetHalfSaleElementById(uint32_t achieveId) const;

    // --- ranking
    void SetSevenDaysRankData(
        const google::protobuf::RepeatedPtrField<Protocol::ClientSevenDayRank>& rankList);
    const std::vector<SevenDayRankElement>* GetSevenDayRankDataByDay(uint32_t day) const;
    int64_t GetRankTimerByDay(uint32_t curDay) const;
    std::string GetRankTimerStrByDay(uint32_t curDay) const;

    // --- timing
    // The server's age at login: records it, resets the flags, lists the open personal windows again and
    // (re)starts the one status timer.
    void OpenServerTime(int64_t time);
    void DailyRefresh();

    // --- time and red-dot rules
    const std::vector<int32_t>& GetIndividualityList();
    int32_t GetTypeId(SevenDayType viewType) const;
    int32_t GetCurIndex(SevenDayType viewType) const;
    uint32_t GetLabelWordsIdByIndex(int32_t id) const;
    uint32_t GetPreviewWordsIdByIndex(SevenDayType viewType) const;
    int64_t GetOpenServerTime(SevenDayType viewType) const;
    uint32_t GetCurrentDay(SevenDayType viewType) const;
    uint32_t GetRewardTime(SevenDayType viewType) const;
    static Game::FunctionType ReplaceFunctionType(SevenDayType viewType);
    void UpdateStatus(SevenDayType viewType);
    bool IsEndBySevendaysAwardData(SevenDayType viewType, const SevendaysAwardData& awardData) const;
    uint8_t GetTipsTagsByDayId(uint32_t dayId, SevenDayType viewType);
    uint8_t GetTipsDays(SevenDayType viewType);
    std::optional<std::vector<Game::GameResData>> GetChooseHero(SevenDayType viewType);
    // The number of open personal events.
    size_t IndividualityCount() const { return result ? result->size() : 0; }

    static constexpr uint32_t WordRankOver = 135000024;
    static constexpr uint32_t WordRankMoreThanDay = 135000026;
    static constexpr uint32_t WordServerSaleBase = 2000004024;
    static constexpr const char* BUY_SUCCESS_PATH = "ui/alert/buy_success_tips_view";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static int64_t Now();
    static int64_t Creation();
    void ChangedFeed();
    Engine::Task StartSevenDayTimer();
    struct Window {
        int32_t start = 0, end = 0;
    };

    std::optional<tsl::ordered_map<uint32_t, SevendaysElement>> _sevendaysElementDic;
    std::map<uint32_t, std::vector<SevenDayRankElement>> _sevendaysRankElementDic;
    std::map<uint32_t, uint32_t> _timeRemainingDic;
    int64_t _getRankServerTime = 0;
    int64_t _systemTimeMark = 0;
    int64_t _systemTimeTicks = 0;
    bool m_timing = false;
    bool m_hasHalfSale = false;
    std::vector<Window> timeList;
    std::vector<int32_t> dayList;
    std::vector<int32_t> idList;
    std::optional<std::vector<int32_t>> result;
};

}  // namespace Zel::SevendaysAward::Model
