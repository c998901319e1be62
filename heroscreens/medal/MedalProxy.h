#pragma once

#include <google/protobuf/repeated_ptr_field.h>
#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/Hook.h"
#include "game/EBaseResType.h"
#include "heroscreens/medal/MedalData.h"
#include "heroscreens/medal/MedalInfo.h"
#include "heroscreens/medal/TaskInfo.h"

namespace Zel::Protocol {
class ClientQuest;
class LOBBY2CLIENT_CharInfo;
class LOBBY2CLIENT_NewDayUpdate_Ntf;
}  // namespace Zel::Protocol

namespace Zel::Medal::Model {

// The medal tasks and the medals they lead to: the task list the server reports, which medals are active,
// and the bonus the active medals give the heroes of the two formations. A singleton component of the start
// scene.
class MedalProxy final : public Engine::Component {
    ZEL_COMPONENT(MedalProxy)

public:
    using Task = std::shared_ptr<TaskInfo>;
    using Info = std::shared_ptr<MedalInfo>;
    using Quests = google::protobuf::RepeatedPtrField<Protocol::ClientQuest>;

    static constexpr uint32_t WordNone = 13930007;
    static constexpr uint32_t WordActivated = 13930012;
    static constexpr int FONT_SIZE = 24;

    static thread_local MedalProxy* instance;
    static MedalProxy* Instance() { return instance; }

    // The medal tasks among a server list (file order) replace the list.
    void SetMedalRewardList(const Quests& quests);
    const std::vector<Task>& MedalRewardList() const { return _medalRewardList; }
    std::vector<Task>& MedalRewardList() { return _medalRewardList; }

    // Puts the task in place of the listed one of its id, then re-tests the medals; true when a medal
    // became active.
    bool UpdateRewardStatus(const Task& task);
    bool RemoveRewardById(uint32_t taskId);
    bool CanShowReminder() const;

    Info GetMedalInfo(int32_t medalId);
    int32_t GetActivateMedalCount() const;
    int32_t GetMedalTotalCount() const;
    std::string GetActivateMedalPropertyDes() const;
    static std::string GetMedalPropertyByMedalData(const MedalData* row, bool uiForm);
    static bool MedalDoActivate(const MedalData& row) { return row.IsActive(); }
    // The summed bonus of the medals active now.
    static void ReadActiveBonus(Game::PropertyData& value, Game::PropertyData& percent);

    void ShowPropertyAlert() const;
    // The reward pop-up of the last claimed task, once per claim.
    void ShowAwardView();
    // A medal screen is showing an activation and shows the claim's reward after it.
    bool ActivationShowing() const { return m_activationShowing; }

    uint32_t Questid() const { return questid; }
    // A new claim: its reward may show once more.
    void Questid(uint32_t id);
    const std::shared_ptr<const MedalData>& TempMedalData() const { return tempMedalData; }

    // The task feature (a later one) installs its reward pop-up of a task: without task-score entries, and
    // checking for a level-up when it closes.
    ZEL_HOOK static thread_local std::function<void(uint32_t taskId)> showTaskAward;

    Engine::Event<const Task&> updateTaskHandler;
    Engine::Event<const Info&, int32_t> updateMedalHandler;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg);
    void OnNewDay(const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf& msg);
    void OnBaseRes(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void MakeMedalDic();
    // Marks the medals that reached their limit; true when one did.
    bool RetestMedals();
    static void RecomputeFormationHeroes();
    static void ReminderChanged();

    std::vector<Task> _medalRewardList;
    std::optional<tsl::ordered_map<int32_t, Info>> medalDic;
    std::shared_ptr<const MedalData> tempMedalData;
    uint32_t questid = 0;
    bool m_awardShown = false;
    bool m_activationShowing = false;
    bool m_gameHooked = false;
    bool m_resHooked = false;
};

}  // namespace Zel::Medal::Model
