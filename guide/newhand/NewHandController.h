#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "framework/Hook.h"
#include "framework/hub/INotification.h"
#include "framework/hub/RouteTable.h"

namespace Zel::NewHand::View {
class NewHandView;
}

namespace Zel::NewHand::Controller {

class StepBase;
class StepBaseParallel;

// Runs the guide: begins and ends the main-line steps of the proxy's script, reports progress and leave
// points, arms the function-open guides, and is the steps' one way to the overlay (every overlay call does
// nothing and gives null while the overlay is closed). Steps are components added to this object.
class NewHandController final : public Engine::Component {
    ZEL_COMPONENT(NewHandController)

public:
    static thread_local NewHandController* instance;

    // Guide notifications posted by other subsystems.
    static constexpr const char* LEVEL_UP = "LEVEL_UP";
    static constexpr const char* REBEL_ARMY = "REBEL_ARMY";
    static constexpr const char* NEW_HAND_NORMAL_STAGE_CLEAR = "NEW_HAND_NORMAL_STAGE_CLEAR";
    static constexpr const char* NEW_HAND_CHECKING_STAGE_CONDITION = "NEW_HAND_CHECKING_STAGE_CONDITION";
    static constexpr const char* NEW_HAND_CREATED_PLAYER = "NEW_HAND_CREATED_PLAYER";
    static constexpr const char* NEW_HAND_OPEN_MAIN_UI_SUB_MENU = "NEW_HAND_OPEN_MAIN_UI_SUB_MENU";
    static constexpr const char* NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP = "NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP";
    static constexpr const char* NEW_HAND_SWITCHED_TO_NEXT_CHAPTER = "NEW_HAND_SWITCHED_TO_NEXT_CHAPTER";
    static constexpr const char* NEW_HAND_SWITCHED_MODE = "NEW_HAND_SWITCHED_MODE";
    static constexpr const char* NEW_HAND_REFRESHED_CHAPTER_LIST = "NEW_HAND_REFRESHED_CHAPTER_LIST";
    static constexpr const char* NEW_HAND_LOTTERY_CLOSE_MODEL = "NEW_HAND_LOTTERY_CLOSE_MODEL";
    static constexpr const char* NEW_HAND_BATTLE_VIEW_LINELISTCAMBOSKILLACTIVED_CHANGE =
        "NEW_HAND_BATTLE_VIEW_LINELISTCAMBOSKILLACTIVED_CHANGE";
    static constexpr const char* NEW_HAND_CLICKED_AUTO_SKILL = "NEW_HAND_CLICKED_AUTO_SKILL";
    static constexpr const char* NEW_HAND_CLICKED_SPEED_UP = "NEW_HAND_CLICKED_SPEED_UP";
    static constexpr const char* NEW_HAND_ARRANGE_ONE_HERO = "NEW_HAND_ARRANGE_ONE_HERO";
    static constexpr const char* NEW_HAND_HERO_ARRANGE_VIEW_CHANGE_HERO =
        "NEW_HAND_HERO_ARRANGE_VIEW_CHANGE_HERO";
    static constexpr const char* NEW_HAND_HERO_VIEW_CHANGE_TOGGLE = "NEW_HAND_HERO_VIEW_CHANGE_TOGGLE";
    static constexpr const char* NEW_HAND_HERO_DETAIL_VIEW_CHANGE_TOGGLE =
        "NEW_HAND_HERO_DETAIL_VIEW_CHANGE_TOGGLE";
    static constexpr const char* NEW_HAND_REFRESHED_HERO_ARRANGE_LIST =
        "NEW_HAND_REFRESHED_HERO_ARRANGE_LIST";
    static constexpr const char* NEW_HAND_TASK_VIEW_CHANGE_TOGGLE = "NEW_HAND_TASK_VIEW_CHANGE_TOGGLE";
    static constexpr const char* NEW_HAND_EQUIP_STRENGTHEN_CLICK = "NEW_HAND_EQUIP_STRENGTHEN_CLICK";
    static constexpr const char* NEW_HAND_EQUIPNEW_REFINE_VIEW_CHANGE_TOGGLE =
        "NEW_HAND_EQUIPNEW_REFINE_VIEW_CHANGE_TOGGLE";
    static constexpr const char* NEW_HAND_EQUIPNEW_REFINE_CLICK = "NEW_HAND_EQUIPNEW_REFINE_CLICK";
    static constexpr const char* NEW_HAND_FRIEND_ADD_TAG = "NEW_HAND_FRIEND_ADD_Tag";
    static constexpr const char* NEW_HAND_FRIEND_ADD_CLICK = "NEW_HAND_FRIEND_ADD_CLICK";
    static constexpr const char* NEW_HAND_RECHARGE_SHOP_VIEW_CHANGE_TOGGLE =
        "NEW_HAND_RECHARGE_SHOP_VIEW_CHANGE_TOGGLE";
    static constexpr const char* NEW_HAND_ITEM_BAG_VIEW_CHANGE_TOGGLE =
        "NEW_HAND_ITEM_BAG_VIEW_CHANGE_TOGGLE";
    static constexpr const char* NEW_HAND_ITEM_HERO_SOUL_CLICK = "NEW_HAND_ITEM_HERO_SOUL_CLICK";
    static constexpr const char* NEW_HAND_INITED_NEW_BAG_TABS = "NEW_HAND_INITED_NEW_BAG_TABS";
    static constexpr const char* NEW_HAND_REFRESHED_NEW_BAG_LIST = "NEW_HAND_REFRESHED_NEW_BAG_LIST";
    static constexpr const char* NEW_HAND_RECYCLE_VIEW_CHANGE_TOGGLE = "NEW_HAND_RECYCLE_VIEW_CHANGE_TOGGLE";
    static constexpr const char* NEW_HAND_RECYCLE_SELECT_VIEW_SELECTED =
        "NEW_HAND_RECYCLE_SELECT_VIEW_SELECTED";
    static constexpr const char* NEW_HAND_REFRESHED_UNCHARTED_STAGE_LIST =
        "NEW_HAND_REFRESHED_UNCHARTED_STAGE_LIST";
    static constexpr const char* NEW_HAND_REFRESHED_GUILD_LIST = "NEW_HAND_REFRESHED_GUILD_LIST";
    static constexpr const char* NEW_HAND_REFRESHED_WORLDBOSS_LIST = "NEW_HAND_REFRESHED_WORLDBOSS_LIST";
    static constexpr const char* NEW_HAND_PROMOTED_OFFICIAL_RANK = "NEW_HAND_PROMOTED_OFFICIAL_RANK";
    // Declared without a table entry: they never arm a guide.
    static constexpr const char* FUNCTION_EQUIP_NEW_AWAKE = "FUNCTION_EQUIP_NEW_AWAKE";
    static constexpr const char* FUNCTION_AUTO_SKILL_SPEED_UP = "FUNCTION_AUTO_SKILL_SPEED_UP";

    // --- main line
    void StartNewGuide();
    void BeginStep(uint32_t stepIndex);
    void FinshStep(StepBase* step);
    void SyncServerStep(uint32_t stepIndex);
    void SyncLeavePoint(uint32_t leavePoint);
    void GuildHiddenFirstBattle();
    bool NewHandIsRunning() const { return _newHandIsRunnning; }

    // --- function-open guides
    bool RegisterParallelStepEvent(const std::string& notificationName);
    bool ProcessParallelTreager(Observers::INotification* note);
    void FinishStep(StepBaseParallel* step);
    void FinishChainStep(StepBaseParallel* step, const std::string& notificationName);
    void FinishStepAndStartNextPeriod(StepBaseParallel* step, std::string_view nextPeriod);
    // The skip label's end of the running function-open guide: any period of a guide that runs in periods,
    // and the guide's trigger in any case, so that raising it again in this run starts nothing. The name is
    // the guide's as it was when the skip was confirmed (ending the main line first may clear it).
    void FinishCurrentStep();
    void FinishCurrentStep(const std::string& functionOpenName);
    void FinishedParallelOpenStep() { _isParallelOpenStep = false; }
    bool _IsParallelOpenStep() const { return _isParallelOpenStep; }
    uint32_t SpeicificItemID() const { return _speicificItemID; }
    void SpeicificItemID(uint32_t id) { _speicificItemID = id; }
    bool RetainFunctionName() const { return _retainFunctionName; }
    bool ShouldEnterAutoSkillTutorial() const;
    // The trigger table (trigger name -> step class), built on first use.
    const tsl::ordered_map<std::string, std::string>& FunctionOpenTypes();
    // The trigger a function id opens at a level-up ("" for none).
    static std::string TriggerOfFunction(uint32_t functionId);

    // --- hub handlers
    bool ProgressRet(Observers::INotification* note);
    bool CheckStageConditionHandler(Observers::INotification* note);
    bool StageClearEvent(Observers::INotification* note);
    bool LevelupEvent(Observers::INotification* note);
    bool ServerNotifiedEvent(Observers::INotification* note);
    bool LOBBY2CLIENT_GETFIRSTWEAPON_NTF_Handler(Observers::INotification* note);
    bool NewHandProgressNotice(Observers::INotification* note);

    // --- the overlay
    View::NewHandView* OpenNewHandView();
    void CloseNewHandView();
    View::NewHandView* GetNewHandView() const;
    void ShowMask(bool show);
    void SetMaskAlphaAsInvisible();
    void ResetMaskAlpha();
    Engine::SceneObject* ExceptGameObject(Engine::SceneObject* go, Engine::Vector2 arrowOffset);
    Engine::SceneObject* ExceptGameObject(Engine::SceneObject* go, Engine::SceneObject* arrowGo = nullptr);
    Engine::SceneObject* ExceptHomeNewBuilding(Engine::Vector3 worldPosition, std::function<void()> action,
                                               Engine::SceneObject* arrowGo);
    // Turns the town's camera to the building and, 0.3 s later, lays the guide's button over it; its tap
    // opens the building as a tap on it would.
    void ExceptHomeNewBuilding(uint32_t npcId);
    // The two halves, for a step that runs the wait as its own routine: the turn, and the button laid over
    // the building's place in the town (false before the town's model exists).
    static constexpr double HOME_BUILDING_TURN_SECONDS = 0.3;
    static void TurnHomeCameraTo(uint32_t npcId);
    bool ExceptHomeNewBuildingButton(uint32_t npcId);
    void ClearExceptGameObject();
    void ClearExceptGameObject(Engine::SceneObject* clone);
    void HideArrow();
    void ShowDragArrow(Engine::Vector3 from, Engine::Vector3 to);
    void HideDragArrow();
    void GuiderTalk(uint32_t contentId);
    void GuiderTalk(uint32_t contentId, Engine::Vector3 position);
    // Gives a highlight copy of a goods row the goods of the row it copies. The shop stands above the guide
    // and installs how a row is read and copied.
    static void CloneGoodsInfo(Engine::SceneObject* copy, Engine::SceneObject* origin);
    ZEL_HOOK static thread_local std::function<void(Engine::SceneObject* copy, Engine::SceneObject* origin)>
        cloneGoods;
    // The id of a goods row's first resource, 0 when the object is no goods row.
    ZEL_HOOK static thread_local std::function<uint32_t(Engine::SceneObject* row)> goodsFirstResId;
    void SetArrowTarget(Engine::SceneObject* go);
    void SetArrowTargetInCommonGame(Engine::SceneObject* go);
    void SetArrowTargetInCommonGame(Engine::SceneObject* go, Engine::Vector2 offset);

    // The view drops the controller's reference when it goes.
    void ViewGone(const View::NewHandView* view);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool Fire(const std::string& trigger, bool closeViews);
    void InitFunctionOpenTypes();
    void EndParallel(StepBaseParallel* step, const std::string& trigger);
    void DropTrigger(const std::string& trigger);

    tsl::ordered_map<std::string, std::string> _functionOpenDic;
    bool _functionOpenBuilt = false;
    bool _isParallelOpenStep = false;
    bool _newHandIsRunnning = false;
    Engine::Ref<View::NewHandView> _newHandView;
    bool _retainFunctionName = false;
    uint32_t _speicificItemID = 0;
    Observers::RouteTable m_routes;
    Observers::RouteTable m_progressRoutes;
};

}  // namespace Zel::NewHand::Controller
