#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class ClientQuest;
}
namespace Zel::Task::Model {
struct TaskInfo;
}
namespace Zel::Treasure::Model {
class TreasureData;
}

namespace Zel::Treasure::Controller {

// A single rob is fought as a battle; a five-fold rob is settled by the server at once.
enum class eTreasureTimes : uint32_t { One = 0, Five = 1 };
enum class eTreasureResult : uint32_t { lose = 0, win = 1 };
// The protection items: normal and advanced.
enum class eFreeWar : uint32_t { normal = 0, advanced = 1 };

// Treasure robbing's server dialogue: the rob targets of a fragment, single and five-fold robs with the
// single rob's battle and its end, one-key robbing, combining, the boxes of a won rob, the protection items
// and the treasure tasks. Turns every reply into changes of the treasure model and the result screens. A
// singleton component of the start scene.
class TreasureController final : public Engine::Component {
    ZEL_COMPONENT(TreasureController)

public:
    static thread_local TreasureController* instance;
    static TreasureController* Instance() { return instance; }

    static constexpr const char* MainViewPath = "ui/treasure/treasure_view";
    static constexpr const char* ListViewPath = "ui/treasure/treasure_list_view";
    static constexpr const char* FiveWarResultViewPath = "ui/treasure/treasure_five_war_result_view";
    static constexpr const char* OpenBoxViewPath = "ui/treasure/cartton_open_box_view";
    static constexpr uint32_t ProtectItemNormal = 125000190, ProtectItemAdvanced = 125000200;
    static constexpr uint32_t WordBuyEnergy = 10170211, WordEndProtection = 14600105,
                              WordAlreadyCombinable = 14600112, WordCannotCombine = 100;
    static constexpr double CombineAwardDelay = 1.3;

    // Fired by the target list when it shows its first target; the guide follows it.
    using GotTreasureListHandler = Engine::Event<>;
    GotTreasureListHandler gotTreasureListHandler;

    // --- requests
    void RequestGetRobList(uint32_t debrisId);
    bool RequestBattleStart(uint32_t debrisId, uint64_t charId, eTreasureTimes opt);
    void SendStartBattle(uint32_t debrisId, uint64_t charId, eTreasureTimes opt);
    void RequestBattleEnd(eTreasureTimes opt, eTreasureResult result, bool skip);
    bool RequestTreasureCombine(uint32_t treasureId, uint32_t count);
    void RequestOpenBox(uint32_t boxIndex);
    bool RequestUseItemSpecial(eFreeWar kind);
    bool RequestAutoTreasure(bool autoUseEnergy, bool autoBuy, const Model::TreasureData& treasure);
    bool RequestOneKeyEnd(uint32_t count);
    void RequestCommitQuestReq(const Task::Model::TaskInfo& task);

    // --- the task feature's treasure quests
    void AddTaskInfoToList(std::shared_ptr<Task::Model::TaskInfo> task);
    bool LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(const Protocol::ClientQuest& quest);
    bool LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(uint32_t questId);

    // What the battle's end report names: the fragment and treasure of the last accepted start.
    uint32_t TreasureDebrisId() const { return _treasureDebrisId; }
    uint32_t TreasureId() const { return _treasureId; }
    uint32_t ClickIndex() const { return _clickIndex; }

    bool LOBBY2CLIENT_ROBPLAYER_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ROB_TREASURE_BATTLE_START_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ROB_TREASURE_BATTLE_END_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_TREASURE_COMBINE_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ROB_OPEN_BOX_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_USE_ITEM_SPECAIL_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ONEKEYROB_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ONEKEYROBEND_RET_Handler(Observers::INotification* n);
    // The treasure tasks' notices as the task feature hands them over: a new one, its progress and a
    // claim's success.
    void QuestAdded(const Protocol::ClientQuest& quest);
    bool QuestProgress(const Protocol::ClientQuest& quest);
    bool QuestClaimed(uint32_t questId);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<TreasureController>;
    static const std::vector<Route>& Routes();
    void InstallLinks();
    void WithdrawLinks();
    Engine::Task ShowCombineAward(std::shared_ptr<const Model::TreasureData> treasure, uint32_t num);

    uint32_t _treasureDebrisId = 0;
    uint32_t _treasureId = 0;
    uint32_t _clickIndex = 0;
    Observers::RouteTable m_routes;
    bool m_receiving = false;
};

}  // namespace Zel::Treasure::Controller
