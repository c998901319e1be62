#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "campaign/mapnew/EBattleReqType.h"
#include "campaign/mapnew/MapInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "framework/Hook.h"
#include "framework/hub/RouteTable.h"
#include "game/DelegatesDefine.h"
#include "game/EBaseResType.h"
#include "game/EMapSubType.h"
#include "game/ERefershType.h"
#include "game/FunctionType.h"
#include "game/GameResData.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_ChallengeResult;
class RebelArmyBoss;
}  // namespace Zel::Protocol
namespace Zel::MapNew::Model {
class ActivityData;
}

namespace Zel::MapNew::Controller {

// The campaign's protocol controller: sends every campaign request, handles the campaign replies and notices,
// decides whether a stage may be fought, swept, reset or bought, knows which track and chapter the chapter
// screen shows, and leads the way back from a battle. A singleton component of the start scene.
class MapController final : public Engine::Component {
    ZEL_COMPONENT(MapController)

public:
    using VOID_VOID_delegate = Game::DelegatesDefine::VOID_VOID_delegate;
    using VOID_UINT_delegate = Game::DelegatesDefine::VOID_UINT_delegate;
    using ChallengeRetHandler =
        Engine::Event<const std::vector<uint32_t>&, const std::vector<std::vector<Game::GameResData>>&>;
    using ClearMapResNianYaDelegate = Engine::Event<const Protocol::LOBBY2CLIENT_ChallengeResult&>;
    using MapInfoPtr = std::shared_ptr<Model::MapInfo>;

    static constexpr const char* CHAPTER_INFO_VIEW = "ui/map_new/chapter_info_view";
    static constexpr const char* ACTIVITY_CHAPTER_INFO_VIEW = "ui/map_new/activity_chapter_info_view";
    static constexpr const char* CHAPTER_INFO_DETAIL_VIEW = "ui/map_new/chapter_info_detail_view";
    static constexpr const char* SELECT_CHALLENGE_CHAPTER_VIEW = "ui/map_new/select_challenge_chapter_view";
    static constexpr const char* EPIC_BOSS_STAGE_VIEW = "ui/map_new/epic_boss_stage_view";
    static constexpr const char* EPIC_BOSS_LIST_VIEW = "ui/map_new/epic_boss_list_view";
    static constexpr const char* CHAPTER_CHEST_PREVIEW_VIEW = "ui/map_new/chapter_chest_preview_view";
    static constexpr const char* CHAPTER_CHALLENGE_LETTER_VIEW = "ui/map_new/chapter_challenge_letter_view";
    static constexpr const char* CLEAR_MAP_VIEW = "ui/map_new/clear_map_view";
    static constexpr const char* LEVEL_UP_ALERT_VIEW = "ui/alert/level_up_alert_view";
    static constexpr const char* BUY_GAME_RES_TIPS_VIEW = "ui/alert/buy_game_res_tips_view";
    static constexpr const char* WORLD_BOSS_NOTIFICATION_VIEW = "ui/world_boss/world_boss_notification_view";
    static constexpr const char* NEW_HAND_NORMAL_STAGE_CLEAR = "NEW_HAND_NORMAL_STAGE_CLEAR";
    static constexpr uint32_t PURCHASE_ITEM = 125021510;
    static constexpr uint32_t STAMINA_ITEM = 121000060;

    static thread_local MapController* instance;
    static MapController* Instance() { return instance; }
    // Opens the level-too-low alert filled with the level needed (the items feature installs it).
    using LevelUpAlertHandler = std::function<void(uint32_t levelNeeded)>;
    ZEL_HOOK static thread_local LevelUpAlertHandler showLevelUpAlert;
    // The one-time finger of the level-up alert, which the alert keeps: whether it runs, the preference key
    // of its progress and the stage it leads to; and its end (the items feature installs both).
    struct LevelUpTip {
        bool running = false;
        std::string prefsKey;
        uint32_t mapId = 0;
    };
    ZEL_HOOK static thread_local std::function<LevelUpTip()> levelUpTip;
    ZEL_HOOK static thread_local std::function<void()> endLevelUpTip;
    // The finger's tip when it runs and its stored progress is `step` (1 the chapter map, 2 the stage
    // detail).
    static std::optional<LevelUpTip> LevelUpTipAt(int step);
    // Opens the first-recharge offer (the recharge feature installs it).
    ZEL_HOOK static thread_local std::function<void()> openFirstRecharge;
    // Which bag is at its limit (1 the equipment bag, 2 the treasure bag, 0 neither); the bags install it.
    ZEL_HOOK static thread_local std::function<uint32_t()> bagOutNumEquip;
    // A sweep or an overwhelm win is refused while a bag is at its limit: flies word 87 or 88 and answers
    // true.
    static bool RefusedForFullBag();
    // The treasure alert with its stamina-bun option (the treasure feature installs it): `content` above two
    // ticks; confirming hands them (use buns automatically, buy automatically) to `confirmed`.
    using StaminaAlert =
        std::function<void(const std::string& content, std::function<void(bool, bool)> confirmed)>;
    ZEL_HOOK static thread_local StaminaAlert openStaminaAlert;
    // Uses `count` of an item the player holds (the items feature installs it).
    ZEL_HOOK static thread_local std::function<void(uint32_t itemId, uint32_t count)> useItem;
    // Whether the player has a main task that is not complete yet (the tasks feature installs it).
    ZEL_HOOK static thread_local std::function<bool()> mainTaskUnfinished;
    // Opens the treasure alert with its bun option; false when nothing could open it.
    static bool OpenStaminaAlert(uint32_t contentWord, std::function<void(bool, bool)> confirmed);
    // Uses `count` stamina buns for the player while auto-advance or the auto-sweep runs: their reward pop-up
    // stays hidden. False when no item service could be asked.
    static bool EatStaminaItems(uint32_t count);

    // --- delegates of the open campaign views
    VOID_VOID_delegate refreshDefaultChapterDelegate;
    VOID_VOID_delegate refreshChapterChestDelegate;
    VOID_VOID_delegate showUnlockingChapterEffectDelegate;
    VOID_UINT_delegate refreshChapterMapChestDelegate;
    VOID_VOID_delegate showChallengeLetterDelegate;
    VOID_UINT_delegate resetMapTimesDelegate;
    VOID_UINT_delegate resetAllMapTimesDelegate;
    VOID_VOID_delegate refreshEpicBossDelegate;

    // The world boss keeps a boss that a challenge found (`found`) and shows its pop-up
    // once a campaign battle is left and the chapter screen is open again (`show`: true when a pop-up opened;
    // the action runs once it has closed). Installed while the world boss runs.
    struct FoundWorldBossLinks {
        std::function<void(const Protocol::RebelArmyBoss&)> found;
        std::function<bool(std::function<void()> closeAction)> show;
    };
    static thread_local FoundWorldBossLinks foundWorldBoss;
    // The pop-up of a found boss, if one is waiting.
    static bool ShowFoundWorldBoss(std::function<void()> closeAction = {});
    VOID_VOID_delegate OnClickChooseTimesHandler;
    ChallengeRetHandler onClearMapRetDelegate;
    VOID_UINT_delegate onClearMapResDelegate;
    ClearMapResNianYaDelegate onClearMapResNianYaDelegate;
    VOID_VOID_delegate dailyRefreshDelegate;
    // Written and read by the challenge-chapter selection view only.
    int32_t NearestGodChallenge = 0;

    // --- requests
    void SendMsg_C2S_ChallengeReq(uint32_t uiMapID, uint32_t uiClearTimes, Game::EBattleReqType battleReqType,
                                  bool is_nianya);
    void SendMsg_C2S_FinishChallenge(uint32_t uiWin, uint32_t uiStars);
    void SendRetrieveChapterRewardReq(uint32_t chapterId, int32_t chestIndex, Game::EMapSubType mapSubType,
                                      uint32_t chestType);
    void SendResetTimesReq(uint32_t mapId);
    void SendMsg_C2S_ResetEvaluationTimes(uint32_t uiMapID);
    void SendMsg_C2S_resetAllMapReq(const std::vector<uint32_t>& maps);
    void SendHandler(const VOID_VOID_delegate& dlg);
    // The kind of the oldest challenge request still waiting for its reply (NONE when none waits).
    Game::EBattleReqType BattleReqType() const {
        return _battleReqType.empty() ? Game::EBattleReqType::NONE : _battleReqType.front().type;
    }

    // --- replies
    bool S2C_ChallengeRet(Observers::INotification* n);
    bool S2C_ChallengeRes(Observers::INotification* n);
    bool S2C_ResetMapEvaluationTimesRet(Observers::INotification* n);
    bool S2C_GetChapterRewardRet(Observers::INotification* n);
    bool LOBBY2CLIENT_REFRESHEPICBOSS_NTF(Observers::INotification* n);
    bool oneKeyResetSweep_ret(Observers::INotification* n);

    // --- stage entry, times, resets, purchases and sweeps
    bool TryEnterFight(const MapInfoPtr& mi);
    bool IsMapChallengeTimesOver(const Model::MapInfo& mi) const;
    uint32_t GetDisplayCanChallengeTimes(const Model::MapInfo& mi) const;
    // The same without the track's remaining total: stamina, the stage's times left, at most 10.
    static uint32_t StageChallengeTimes(const Model::MapInfo& mi);
    // An activity or god-challenge stage whose daily entries are used up; other kinds never are.
    static bool StageTimesUp(const Model::MapInfo& mi);
    bool NotEnoughStamina(const Model::MapInfo& mi) const;
    void ShowBuyStaminaTips();
    void TryResetMap(const MapInfoPtr& mi);
    bool HasResetTimes(const Model::MapInfo& info) const;
    bool MaxResetTimesNotZero(const Model::MapInfo& info) const;
    uint32_t getRefreshDiamond(const Model::MapInfo& mi) const;
    void ShowBuyMapCount(Game::EMapSubType mapSubType, const MapInfoPtr& info);
    void ClickConfimResetMap();
    void ClickConfirmBuyEpicMapCount();
    void ClickConfirmBuyLegendMapCount();
    void ClickConfirmBuyGodChallengeMapCount();
    void BuyActivityTodayTimes(Game::ERefershType refreshType);
    void TryResetAllMap(const std::vector<uint32_t>& maps, uint32_t diamondNum);
    void TryClearMap(const MapInfoPtr& mi, uint32_t touchTimes);
    void TryClearMaps(bool autoUser);
    void autoEat(const Game::GameResData& res);
    void UpdateEnergyHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);

    // --- chapter navigation and the return from battle
    Game::EMapSubType DefaultMapType() const { return _defaultMapType; }
    uint32_t DefaultChapterId() const { return _defaultChapterId; }
    void SetCurrentMapType(Game::EMapSubType type);
    void RefreshDefaultChapterId();
    void OpenChapter(Game::EMapSubType type, uint32_t defaultChapterId, uint32_t defaultMapId);
    void OpenMapInfo(const MapInfoPtr& mi);
    void ShowChapter();
    bool OpenExitBattleView();
    void TryShowChallengeLetter(uint32_t chapterId, bool autoShow);
    static bool ActivityChapterIsOpenDayOfWeek(const Model::ActivityData& activityData);
    void TryOpenEpicBossStageView(int32_t index);
    void TryStartEpicBossFight(int32_t index);
    void OpenChapterChest(int32_t index);
    // The track a sub-type's chapter screen shows (the boss sub-types map onto their track).
    static Game::EMapSubType TrackOf(Game::EMapSubType type);
    // The six reply handlers, joined when the component starts and left when it goes (in the same order).
    void RegisterProtocol();
    void UnregisterProtocol();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<MapController>;
    static const std::vector<Route>& Routes();
    Engine::Task OpenChapterChestTask(int32_t index);
    static void ShowLackTips(Game::EGameResType type, uint32_t subId);
    void RegisterTrackWindows();

    Game::EMapSubType _defaultMapType = Game::EMapSubType::Null;
    uint32_t _defaultChapterId = 0;
    // Every challenge request sent and not yet answered, oldest first: each reply is routed by the kind of
    // its own request, so a second request before the first reply cannot send a sweep down the fight path.
    struct PendingChallenge {
        uint32_t mapId = 0;
        Game::EBattleReqType type = Game::EBattleReqType::NONE;
    };
    std::deque<PendingChallenge> _battleReqType;
    void RememberChallenge(uint32_t mapId, Game::EBattleReqType type);
    // The kind of the request this reply answers (the oldest of its map, else the oldest), taken off the
    // list; NONE (logged) for a reply nothing asked for.
    Game::EBattleReqType TakeChallenge(uint32_t mapId);
    MapInfoPtr _targetMapInfo;
    Observers::RouteTable _routes;
    std::vector<Game::FunctionType> _functionWindows;  // the function links registered, removed at the end
};

}  // namespace Zel::MapNew::Controller
