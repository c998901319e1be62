#pragma once

#include <google/protobuf/repeated_ptr_field.h>
#include <tsl/ordered_map.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/GameResData.h"
#include "modes/treasure/TreasureData.h"
#include "modes/treasure/TreasurePlayerInfo.h"
#include "modes/treasure/TreasureRewardInfo.h"

namespace Zel::Protocol {
class ClientBattlePlayer;
class ClientQuest;
class ClientSource;
class ItemInfo;
class LOBBY2CLIENT_CharInfo;
class LOBBY2CLIENT_NewDayUpdate_Ntf;
class LOBBY2CLIENT_PrizeInfoNtf;
class RobPrize;
}  // namespace Zel::Protocol

namespace Zel::Task::Model {
struct TaskInfo;
enum class ETaskType : uint32_t;
}  // namespace Zel::Task::Model

namespace Zel::Treasure::Model {

// Treasure robbing's state: the treasures shown on the main screen (those always listed and those with a
// fragment owned), the rob targets of the last list, the rob protection's end, the boxes of a won rob, the
// energy items counted and the treasure tasks. Fed by the controller, the item model's change events, the
// prize notice and the login bundle; views follow its delegates. A singleton component of the start scene.
class TreasureProxy final : public Engine::Component {
    ZEL_COMPONENT(TreasureProxy)

public:
    static thread_local TreasureProxy* instance;
    static TreasureProxy* Instance() { return instance; }

    static constexpr int64_t AvoidNone = std::numeric_limits<int64_t>::min();
    static constexpr uint32_t NoLimit = 4294967295u;

    using Row = std::shared_ptr<const TreasureData>;
    using TreasureMap = tsl::ordered_map<uint32_t, Row>;
    using PlayerMap = tsl::ordered_map<uint64_t, TreasurePlayerInfo>;
    using TaskPtr = std::shared_ptr<Task::Model::TaskInfo>;
    using Players = google::protobuf::RepeatedPtrField<Protocol::ClientBattlePlayer>;
    using Sources = google::protobuf::RepeatedPtrField<Protocol::ClientSource>;
    using Items = google::protobuf::RepeatedPtrField<Protocol::ItemInfo>;

    // The change delegates' types.
    using AddPlayerRobToListHandler = Engine::Event<const PlayerMap&>;
    using RemoveTreasureFromList = Engine::Event<const Row&>;
    using AddTreasureToList = Engine::Event<const Row&>;
    using UpdataDebrisHandler = Engine::Event<const Row&>;
    using OpenBoxHandler = Engine::Event<uint32_t>;
    using StartAvoidTimeHandler = Engine::Event<>;
    using EndAvoidTimeHandler = Engine::Event<>;
    using ShowCombineEffctHandler = Engine::Event<>;
    using HideCombineEffctHandler = Engine::Event<>;
    using CloseBattleResultHandler = Engine::Event<>;
    using ClosePlayerListViewHandler = Engine::Event<>;
    using ShowCarttonMaskHanlder = Engine::Event<>;
    using UpdateEnergyNumHandler = Engine::Event<>;

    AddPlayerRobToListHandler addPlayerRobToListHandler;
    RemoveTreasureFromList removeTreasureFromList;
    AddTreasureToList addTreasureToList;
    UpdataDebrisHandler updataDebrisHandler;
    OpenBoxHandler openBoxHandler;
    StartAvoidTimeHandler startAvoidTimeHandler;
    EndAvoidTimeHandler endAvoidTimeHandler;
    ShowCombineEffctHandler showCombineEffctHandler;
    HideCombineEffctHandler hideCombineEffctHandler;
    CloseBattleResultHandler closeBattleResultHandler;
    ClosePlayerListViewHandler closePlayerListHandler;
    ShowCarttonMaskHanlder showCarttonMaskHanlder;
    UpdateEnergyNumHandler updateEnergyNumHandler;
    Engine::Event<> updateRewardStatusHandler;

    // --- treasures and fragments
    const TreasureMap& GetAllTreasureDic();
    const TreasureMap& AllTreasureDic() const { return allTreasureDic; }
    bool IsShowTreasureByData(const Row& row) const;
    bool HasTreasureDebris(const TreasureData& row) const;
    // Every fragment is held at least as often as one combine uses it.
    bool CanCombineByTreasureData(const TreasureData& row) const;
    bool HasUpopenedChest();
    uint32_t MaxComposeTreasureCount(const TreasureData& row) const;
    Row GetTreasureDataByDebrisId(uint32_t debrisId) const;
    Row GetLastTreasureData() const;
    void LastTreasureData(const Row& row) { _lastTreasureData = row; }
    // The order of the shown treasures: better equipment quality first, then the smaller treasure id, then
    // the smaller row id, so that every pair of rows has one order.
    static bool TreasureBefore(const TreasureData& a, const TreasureData& b);

    // --- rob targets
    void SetHasDebrisPlayerList(const Players& players);
    const PlayerMap& HasDebrisPlayerList() const { return _hasDebrisPlayerList; }
    const TreasurePlayerInfo* GetTreasurePlayerInfoByCharId(uint64_t charId) const;

    // --- rob protection (server seconds)
    void SetAvoidTime(int64_t time);
    bool IsOpenAvoidTime() const;
    // The time left as text; once it has run out the protection ends (its delegate fires) and the text is
    // empty.
    std::string GetAvoidTime();
    void EndAvoidHandler();
    int64_t AvoidTime() const { return _avoidTime; }

    // --- boxes of a won rob
    void SetBattleWinRewardInfo(const Protocol::RobPrize& prize);
    const TreasureRewardInfo& BattleWinRewardInfo() const { return _battleWinRewardInfo; }
    void SetOpenBoxReward(const Sources& sources);
    bool HasOpenBoxReward() const { return !_openBoxRewardList.empty(); }
    std::optional<Game::GameResData> GetOpenBoxReward();
    uint32_t GetOpenBoxRewardCount() const;
    static uint32_t NextGiveTimesVipLevel();

    // --- energy items
    void SetEnergyNum();
    void EnergyReduce();
    uint32_t EnergyNum() const { return energyNum; }

    // --- treasure tasks
    const std::vector<TaskPtr>& TreasureRewardList() const { return _treasureRewardList; }
    std::vector<TaskPtr>& TreasureRewardList() { return _treasureRewardList; }
    void TreasureRewardList(std::vector<TaskPtr> list);
    void AddTaskInfoToList(TaskPtr task);
    bool UpdateRewardStatus(TaskPtr task);
    bool RemoveRewardById(uint32_t questId);
    bool CanShowReminder(Task::Model::ETaskType type) const;
    // The treasure tasks of a quest list (the login bundle's or a day change's).
    static std::vector<TaskPtr> TreasureTasksOf(
        const google::protobuf::RepeatedPtrField<Protocol::ClientQuest>& quests);

    // --- delegates fired for the controller and the item model
    void AddTreasureHandler(const Row& row);
    void UpdataDebrisNumberHandler(const Row& row);
    void RemoveTreasure(const Row& row);
    void ShowCombineEffct() { showCombineEffctHandler.Invoke(); }
    void HideCombineEffct() { hideCombineEffctHandler.Invoke(); }
    void ClosePlayerList() { closePlayerListHandler.Invoke(); }
    void CloseBattleResult() { closeBattleResultHandler.Invoke(); }
    void PlayOpenBox(uint32_t boxIndex) { openBoxHandler.Invoke(boxIndex); }

    // The item model's reports: fragments added, removed or reduced.
    void OnItemsAdded(const Items& records);
    void OnItemsRemoved(const Items& records);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg);
    void OnNewDay(const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf& msg);
    void OnPrizeInfo(const Protocol::LOBBY2CLIENT_PrizeInfoNtf& msg);
    void RemindersChanged() const;

    TreasureMap allTreasureDic;
    PlayerMap _hasDebrisPlayerList;
    TreasureRewardInfo _battleWinRewardInfo;
    std::vector<Game::GameResData> _openBoxRewardList;
    int64_t _avoidTime = AvoidNone;
    Row _lastTreasureData;
    std::vector<TaskPtr> _treasureRewardList;
    uint32_t energyNum = 0;
    bool m_gameHooked = false, m_itemsHooked = false;
};

}  // namespace Zel::Treasure::Model
