/*
 * Gathers one mode's client state and the calls that act on it into a single component. The run,
 * the buff offer, the sweep result and the chosen buff's properties are optionals, so having none
 * of them is a state of its own and differs from an empty or zero value. Getters for the larger
 * state hand out const references or pointers into the controller instead of copies, so what they
 * return must not outlive it or be held across a change. Notification handlers share one
 * signature, which lets a single member pointer type address them, and listeners attach to public
 * delegates.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"
#include "game/DelegatesDefine.h"
#include "game/EMapSubType.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"
#include "modes/uncharted/UnchartedChapterInfo.h"
#include "modes/uncharted/UnchartedData.h"
#include "protocol/proto/ghost.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Observers {
// A forward declaration is enough here because the class only names pointers to INotification; a
// source file that reads a notification needs the full type.
class INotification;
}

namespace Zel::Uncharted::Controller {

// The uncharted floors' server dialogue: the mode's state, entering and leaving a run, the enemies of the
// floors on screen, the floor battles and their results, the chest, buff, sweep and on-sale steps between
// groups of three floors, and the elite bosses. Holds the run in progress; publishes every change through
// its delegates. Added to the main controller's object when the game is entered.
class UnchartedController final : public Engine::Component {
    ZEL_COMPONENT(UnchartedController)

public:
    // Each thread has its own copy of this pointer, so a value stored on one thread is not seen on
    // another. Unlike the constexpr constants below, it is only declared here and needs one
    // definition in a source file, which must repeat thread_local.
    static thread_local UnchartedController* instance;
    // Returns the calling thread's pointer as it stands, with no null check and no creation on
    // demand.
    static UnchartedController* Instance() { return instance; }

    // Static constexpr members are implicitly inline, so these paths need no definition elsewhere;
    // changing one means rebuilding whatever includes this header.
    static constexpr const char* MainViewPath = "ui/uncharted/uncharted_main_view";
    static constexpr const char* EliteViewPath = "ui/uncharted/uncharted_elite_view";
    static constexpr const char* ChooseDiffViewPath = "ui/uncharted/uncharted_choose_diff_view";
    static constexpr const char* OpenBoxViewPath = "ui/uncharted/uncharted_open_box_view";
    static constexpr const char* PreviewViewPath = "ui/uncharted/uncharted_award_preview_view";
    static constexpr const char* BuyBuffViewPath = "ui/uncharted/uncharted_buy_buff_view";
    static constexpr const char* CurrentBuffsViewPath = "ui/uncharted/uncharted_current_buffs_view";
    static constexpr const char* SweepResultViewPath = "ui/uncharted/uncharted_sweep_result_view";
    static constexpr const char* RankingViewPath = "ui/uncharted/uncharted_ranking_view";
    static constexpr const char* PurchaseViewPath = "ui/uncharted/uncharted_purchase_onsale_goods_view";
    static constexpr const char* GetAwardViewPath = "ui/get_award/get_award_view";

    static constexpr uint32_t WordCritHigh = 15000003, WordCritLow = 15000002;
    static constexpr uint32_t WordEnterCost = 15000904, WordEnterFree = 15000913;
    static constexpr uint32_t WordReenterCost = 15000914, WordReenterFree = 15000915;
    static constexpr uint32_t WordNotCurrentFloor = 15000906, WordGiveUpBox = 15000907;
    static constexpr uint32_t WordNoBuff = 15000909, WordGiveUpBuff = 15000910, WordQuit = 15000912;
    static constexpr uint32_t WordSweepNothing = 15000916, WordFreeTimes = 15000918;
    static constexpr uint32_t WordBuyBuffFirst = 356, WordTooFewStars = 358;
    static constexpr uint32_t WordWinCondition = 10310009, WordPower = 15002112;
    static constexpr uint32_t WordPrevWave = 15001112, WordBestRecord = 15001113;
    static constexpr uint32_t WordVipHidden = 10610025, WordVipLimit = 10610019, WordBuyElite = 15008001;
    static constexpr uint32_t WordNoEliteTries = 15008017, WordEliteLimitBase = 15008015,
                              WordEliteLimitPrev = 15008016;

    // The elite screen's boss states.
    enum class EliteStatus : int32_t { Attacked = 1, CanAttack = 2, LimitBase = 3, LimitPrev = 4 };
    using EliteRow = std::shared_ptr<const UnCharted::Model::UnchartedEliteData>;

    using VoidDelegate = Game::DelegatesDefine::VOID_VOID_delegate;
    VoidDelegate initedChapterInfoDelegate;
    // The one delegate in this group whose type carries an int; the others use VoidDelegate, so
    // their listeners get no argument and must read the new state back through the getters.
    Game::DelegatesDefine::VOID_INT_delegate enterChapterDelegate;
    VoidDelegate leaveChapterDelegate, refreshBoxTimesDelegate, refreshStagesDelegate,
        refreshStarCountDelegate, refreshOnSaleDelegate, refreshSweepResultDelegate, sweepResultEndDelegate,
        refreshSweepBoxAndBuffDelegate, refreshCoinDelegate, refreshRemainTimesDelegate,
        refreshCurrentChapterStarDelegate, openedBoxDelegate;

    // --- requests
    void TryRetrieveChapterInfos();
    void SendRetreiveEnemyInfos();
    void TryEnterChapter(int32_t chapterId);
    void TryAbandonCurrentChapter();
    void TryStartBattle(int32_t diffIndex);
    // The floor battle's outcome: forgets the buff chosen at the last stop and reports it (210514).
    void TryEndBattle(bool isWin);
    void TryRetrieveRankingData();

    // --- the run
    int32_t GetCurrentChapterId() const;
    uint32_t GetCurrentChapterNameId() const;
    int32_t GetCurrentChapterMaxStarCount() const;
    int32_t GetCurrentRemainStars() const;
    void RefreshCurrentChapterInfo(int32_t chapterId);
    void RefreshCurrentStage(int32_t index);
    void RefreshCurrentBoxes(int32_t times);
    void RefreshCurrentRemainStars(int32_t stars);
    // Replaces the whole offer and raises no delegate itself. The list is taken by value and moved
    // in, so a caller can pass a temporary without a copy. A list of 3 and 7 leaves two entries,
    // while std::nullopt leaves no offer at all. A bare {} argument also builds an empty optional,
    // so an offer with zero entries has to be passed as an explicit empty vector. Iterators into
    // the previous list are invalid afterwards.
    void RefreshBuyAbleBuffs(std::optional<std::vector<uint32_t>> list) { _buyableBuffs = std::move(list); }
    // Takes a plain vector, unlike the buyable list, so an empty vector is the only way to pass no
    // buffs.
    void RefreshCurrentBuffs(const std::vector<uint32_t>& buffIds);
    void RefreshStageStar(int32_t chapterId, int32_t stageIndex, uint32_t star);
    // Gives null when no run is held, so test the result before use. Otherwise it points inside
    // the optional member: it dangles once that member is reset, and shows the new run's data if
    // another run is assigned over it. Fetch it again instead of keeping it.
    const Model::UnchartedChapterInfo* CurrentChapterInfo() const {
        return _currentChapterInfo ? &*_currentChapterInfo : nullptr;
    }

    // --- floors on screen
    int32_t GetCurrentStageIdAt(int32_t slot);
    const Protocol::ClientBattlePlayer* GetEnemyInfoAtStageAndDiff(int32_t stageIndex,
                                                                   int32_t diffIndex) const;
    std::string GetCurrentPowerByDiff(int32_t diffIndex) const;
    // The pointer type allows for null, unlike the reference from OpenBoxRewards(), so check it
    // before reading the list.
    const std::vector<Game::GameResData>* GetCurrentRewardsByDiff(int32_t diffIndex) const;
    bool CanOpenStageAt(int32_t stageIndex) const;
    bool IsStageAlreadyCleared(int32_t stageIndex) const;
    void TryOpenStageAt(int32_t stageIndex);
    std::string GetCurrentStageWinCondition(int32_t stageIndex) const;
    std::string GetPrevRecord() const;
    // Clears the changed flag and does nothing else: no delegate is raised. Call it once a change
    // has been dealt with; HasChangedStageIndex() then reads false until the flag is set again.
    void NotifyStageChanged() { _hasChangedStageIndex = false; }

    // --- group boundary
    bool CanOpenBox() const;
    bool CanBuyBuff() const;
    bool BoxDisplayAsClosed() const;
    bool IsCurrentStageAllCleared() const;
    bool IsCurrentChapterFinished() const;
    void TryOpenBoxView(bool needAlert);
    void DelayOpenBoxView();
    void TryOpenUIAfterBattle(bool isWin, Game::EMapSubType subType);

    // --- chest, buff, next group, sweep, on-sale goods
    void ReadOpenBoxTimes(uint32_t& alreadyOpenTimes, uint32_t& openCostForNextTime) const;
    void TryOpenChest();
    // Has the same signature as the server reply handlers, so it fits the member pointer that
    // Observe() takes; changing its return or parameter type would break that fit.
    bool OnCloseGetAwardView(Observers::INotification* n);
    void TryActionWhenQuitOpenBoxView();
    void TryOpenBuyBuffView(bool needAlert);
    // The caller shares ownership of the returned data, so it stays alive for as long as the
    // caller holds the pointer.
    std::shared_ptr<const Model::UnchartedBuffData> GetBuffDataAt(int32_t index) const;
    void TryBuyBuff(int32_t buffIndex);
    void TryActionWhenQuitBuyBuffView();
    void TryProceedToNextStages();
    void TrySweep();
    int32_t GetMaxPossibleFloorForSweep() const;
    void TryBuyOnSaleGoods();
    void ShowGotFreeTimesHint();

    // --- elite bosses
    bool EliteCanAttack(const UnCharted::Model::UnchartedEliteData& eliteData) const;
    void DoBuyEliteChallengeCount();
    void DoBuyEliteChallengeCountReal();
    void DoAttackEliteStart(const EliteRow& eliteData, const EliteRow& prevEliteData, EliteStatus status);
    // The elite fight's battle ended: its result goes to the server; nothing without a pending fight.
    void DoAttackEliteEnd(bool isWin);
    // Returns a reference to the member itself, not a snapshot. When the fight's row is replaced
    // or cleared, the reference shows that too; copy the shared pointer to keep the row. It is
    // null before a row has been stored.
    const EliteRow& CurrentAttackingElite() const { return _currentAttackingEliteData; }

    // --- read-only state
    int32_t CurrentStageStars() const { return _currentStageStars; }
    // Check has_value() before reading: no offer and an offer with no entries are different
    // results.
    const std::optional<std::vector<uint32_t>>& BuyableBuffs() const { return _buyableBuffs; }
    const Game::PropertyData& CurrentBaseProp() const { return pdBaseValue; }
    const Game::PropertyData& CurrentPercentProp() const { return pdBasePercent; }
    bool HasChangedStageIndex() const { return _hasChangedStageIndex; }
    // Yields the chapter's id, not a position in a list: for id 7 it returns 7. Do not use it to
    // index a container of chapters.
    int32_t CurrentChapterIndex() const { return GetCurrentChapterId(); }
    int32_t CurrentChapterStageIndex() const;
    const std::optional<std::vector<Protocol::SweepSecretHoleInfo>>& SweepResult() const {
        return _sweepResult;
    }
    // A plain vector, so an empty one is the only sign of no rewards; there is no separate unset
    // state as there is for SweepResult().
    const std::vector<Game::GameResData>& OpenBoxRewards() const { return _openBoxRewards; }
    const std::optional<Game::PropertyData>& ChooseBuffPropBaseValue() const {
        return _chooseBuffPropBaseValue;
    }
    const std::optional<Game::PropertyData>& ChooseBuffPropBasePercent() const {
        return _chooseBuffPropBasePercent;
    }
    uint32_t FloorRecordOnPrevWave() const { return mFloorRecordOnPrevWave; }

    // The reward mark of a crit value: above 150 the high mark, above 100 the low one, else none.
    static std::string CritMark(uint32_t crit);

    bool LOBBY2CLIENT_GetSecretHoleInfo_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ChooseSecretHole_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_AttackSecretHole_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_AttackSecretHoleResult_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_OpenSecretHoleBox_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_BuySecretHoleBuff_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_SweepSecretHole_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_BuySecretHoleGoods_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetSecretHoleRobot_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_AttackSecretHoleElite_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_AttackSecretHoleResultElite_Ret_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<UnchartedController>;
    // Static and returned by const reference, so the table belongs to the class, not to one
    // instance, and a caller cannot alter it.
    static const std::vector<Route>& Routes();
    void SendChoose(uint32_t enterOrQuit, int32_t chapterId);
    // The handler must be a non-const member of this class that returns bool and takes one
    // INotification pointer; nothing else converts to this parameter type. The last argument
    // selects between the two directions, on and off.
    void Observe(uint32_t cmd, bool (UnchartedController::*handler)(Observers::INotification*), bool on);
    void OnEnterHome();
    void InstallLinks();
    void WithdrawLinks();

    // Empty means no run is held, which CurrentChapterInfo() reports as null.
    std::optional<Model::UnchartedChapterInfo> _currentChapterInfo;
    int32_t _currentDisplayStageFrom = 0;
    // Elements are held by value, so refilling or growing the vector invalidates pointers to its
    // entries.
    std::vector<Protocol::ClientBattlePlayer> _currentEnemyInfos;
    int32_t _currentStageStars = 0;
    std::optional<std::vector<uint32_t>> _buyableBuffs;
    Game::PropertyData pdBaseValue, pdBasePercent;
    // Starts false, so a fresh controller reports no change; NotifyStageChanged() puts it back to
    // false.
    bool _hasChangedStageIndex = false;
    uint32_t mFloorRecordOnPrevWave = 0;
    std::optional<std::vector<Protocol::SweepSecretHoleInfo>> _sweepResult;
    std::vector<Game::GameResData> _openBoxRewards;
    // Two independent optionals: one being set does not prove that the other is, so test each
    // before reading it.
    std::optional<Game::PropertyData> _chooseBuffPropBaseValue, _chooseBuffPropBasePercent;
    bool _showGotFreeTimesHint = false;
    // Shared ownership keeps the row alive during a fight even if the list it came from is dropped
    // or rebuilt. Null until one is stored.
    EliteRow _currentAttackingEliteData;
    // The floor index of the floor battle last asked for (its result's stars belong to it); -1 for none.
    int32_t _attackedStageIndex = -1;
    bool _observingAward = false, _observingEliteAttack = false, _observingEliteResult = false;
    // Declared after the run's state, so it is destroyed before that state; keep this order when
    // adding members that handlers read.
    Observers::RouteTable m_routes;
    bool m_hooked = false;
};

}  // namespace Zel::Uncharted::Controller
