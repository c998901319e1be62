#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/Hook.h"
#include "game/EBaseResType.h"
#include "game/EPrizeType.h"
#include "game/ERefershType.h"
#include "game/FunctionType.h"
#include "game/PlayerInfo.h"
#include "startup/ServerData.h"

namespace Zel::Game {

class FunctionData;
class OnlineRewardInfo;

// The edition's start-up settings that the player state carries.
struct BaseConfigVO {
    int32_t sdkSign = 0;  // the edition number
    int32_t paysign = 0;  // the edition's payment path
    Login::ServerData currentServerData;
};

// The player's state: the player record with its base resources (changed only through SetBaseRes), daily
// counters and prize records, the server clock, the edition's switches, and the gate and entry of every
// feature by FunctionType.
class GameProxy final : public Engine::Component {
    ZEL_COMPONENT(GameProxy)

public:
    using SetBaseResHandler = Engine::Event<EBaseResType, uint32_t, uint32_t>;
    using SetTaskScoreHandler = Engine::Event<>;
    using SetTaskScoreRewardHandler = Engine::Event<int32_t, const Protocol::PrizeInfo&>;
    using UpdateAutoPlantEffect = Engine::Event<bool>;
    using FunctionWindow = std::function<void(uint64_t value)>;

    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr const char* LEVELUP_VIEW = "ui/levelup/levelup_view";
    static constexpr const char* REBEL_ARMY = "REBEL_ARMY";

    static thread_local GameProxy* instance;
    static GameProxy* Instance() { return instance; }

    // --- the player record
    PlayerInfo* playerInfo() const { return m_info.ptr.get(); }
    // Replaces the record (a new character message); the old one is dropped.
    void SetPlayerInfo(std::unique_ptr<PlayerInfo> info);
    // 0 before the player state exists.
    uint32_t GetBaseRes(EBaseResType type) const;
    // Stores a value and raises setBaseResHandler (type, old, new). `reTime` is the server second of the next
    // recovery step for stamina, energy and the rebel-army tokens. Nothing happens before the record exists.
    void SetBaseRes(EBaseResType type, uint32_t value, uint32_t reTime = 0);
    void SetPlayerName(const std::string& oldName, const std::string& newName);
    void SetNational(uint32_t nationalId);
    void SetPlayerEffect(uint64_t effect);
    // The hero level cap at the player's level.
    uint32_t HeroLevelMax() const;

    // --- daily counters and prizes
    uint32_t GetRefreshCount(ERefershType type) const;
    void SetRefreshCount(ERefershType type, uint32_t value);
    uint32_t GetBuyTimes(ERefershType type) const;
    void SetBuyTimes(ERefershType type, uint32_t value);
    const std::vector<Protocol::PrizeInfo>* GetPrizeInfo(EPrizeType type) const;
    // A record with `reset` empties its kind; one whose value is listed updates `got`; others are appended.
    void SetPrizeInfo(const Protocol::PrizeInfo& prize);
    void DailyResetDailyTaskPrize();
    // The online prizes, one per row of config/onlinereward in table order, built on first use. A prize
    // record of kind OnlineGift updates the prize whose id is its value and raises setOnlineRewardHandler
    // with it.
    std::vector<std::shared_ptr<OnlineRewardInfo>>& OnlineRewardInfoList();
    // Drops every online prize's record (a new day, or an online time of 0).
    void ResetOnlineRewards();
    // The functions that reward their opening (config/function rows with IsDisplay, by opening level), built
    // once by the first prize notice; a claimed record of kind FunctionReward removes its entry and raises
    // refreshFunctionRewardHandler. The current entry, or null.
    std::shared_ptr<const FunctionData> NextFunctionOpenReward() const;
    const std::vector<std::shared_ptr<const FunctionData>>& FunctionOpenRewardList() const {
        return m_functionRewards;
    }
    bool FunctionOpenRewardListBuilt() const { return m_functionRewardsBuilt; }
    void BuildFunctionOpenRewardList();
    void SetActionRecordTimes(uint32_t kind, uint32_t value);

    // --- formations (the player record's lists themselves; null before the record exists)
    std::vector<uint32_t>* GetFormation() const;
    std::vector<uint32_t>* GetSupportFormation() const;
    uint32_t GetFormationHeroCount() const;
    void SetFormation(const std::vector<uint32_t>& list);
    void SetSupportFormation(const std::vector<uint32_t>& list);
    void SetBackupFormation(const std::vector<uint32_t>& list);
    // The owned heroes in neither formation, in the hero list order; empty before the record exists.
    std::vector<uint32_t> GetBackupFormation() const;
    // The hero model, a layer above, installs the reader of the owned hero ids in the hero list order.
    static void SetOwnedHeroIdsReader(std::function<std::vector<uint32_t>()> reader);

    // --- server time: the server's seconds at the last sync, advanced by the real time since
    void SetServerTime(uint32_t serverSeconds);
    int64_t ServerTimeTicks100NS() const;
    int64_t ServerTimeTicksSEC() const;
    // The server-local date and time: server seconds shifted by the server's time-zone hours.
    std::tm ServerTime() const;
    int32_t ServerTimezone() const { return m_serverTimezone; }
    int32_t TimeZone() const { return m_serverTimezone; }
    void ServerTimezone(int32_t hours) { m_serverTimezone = hours; }
    // Seconds online today: the last reported online time plus the server seconds since it arrived.
    void SetOnlineTime(uint32_t seconds);
    int64_t GetOnlineTime() const;
    int64_t OnlineTime() const { return GetOnlineTime(); }

    // --- the global notification
    void SetGlobalInfo(uint32_t openServerTick, uint32_t mergeTimes, uint32_t lastMergeTime);
    int64_t OpenServerTick() const { return m_openServerTick; }
    uint32_t MergeTimes() const { return m_mergeTimes; }
    // Server-local seconds since 1970 of the midnight of the day of the last merge; 0 without a merge.
    int64_t LastMergeDay() const;
    // Sets the on-line feature switches from the global notification's content text.
    void ParseOnlineArguments(std::string_view content);

    // --- edition switches and addresses
    // Whether this edition may show VIP texts; true until the on-line arguments say otherwise.
    bool ShowVip() const { return m_showVip; }
    void ShowVip(bool value) { m_showVip = value; }
    bool ShowPay() const { return m_showPay; }
    bool ShowShareFaceBook() const { return m_showShareFaceBook; }
    bool ShowFaceBookbtn() const { return m_showFaceBookbtn; }
    const std::string& ChatAddUrl() const { return m_chatAddUrl; }
    void ChatAddUrl(std::string url) { m_chatAddUrl = std::move(url); }
    const std::string& InGameNoticeUrl() const { return m_inGameNoticeUrl; }
    void InGameNoticeUrl(std::string url) { m_inGameNoticeUrl = std::move(url); }
    const std::string& CustomerServiceMail() const { return m_customerServiceMail; }
    void CustomerServiceMail(std::string text) { m_customerServiceMail = std::move(text); }
    const std::string& GameNameInCS() const { return m_gameNameInCS; }
    BaseConfigVO baseConfigVO;
    uint32_t boxType = 0;

    // --- feature gates
    // Whether the function's row exists and is shown, the edition may use it, and the player's level and VIP
    // level reach it (either when the row is or-open, else both, VIP only while VIP is shown). With tips a
    // closed function shows why.
    bool FunctionIsOpen(FunctionType type, bool showTips = true);
    // Word 136000018 with the level, else 136000017 with the VIP level, while short; else empty.
    std::string FunctionUnopenTips(FunctionType type) const;
    // Opens the feature when FunctionIsOpen (with tips) holds. Features register how they open.
    void OpenFunctionWindow(FunctionType type, uint64_t value = 0);
    void RegisterFunctionWindow(FunctionType type, FunctionWindow open);
    void RemoveFunctionWindow(FunctionType type);
    // Opens the level-up view when the level rose since it was last shown; returns whether it did.
    bool TriggerLevel(std::function<void()> closeAction = {});
    // The close action handed to the level-up view by the last TriggerLevel.
    const std::function<void()>& LevelUpCloseAction() const { return m_levelUpCloseAction; }
    // Fills the opened level-up view (its root, the level shown last, the new level) and hands it the close
    // action to run once it closes. The level-up view installs it; without it the view opens unfilled.
    using LevelUpViewSetup = std::function<void(Engine::SceneObject* view, uint32_t shownLevel,
                                                uint32_t level, std::function<void()> closeAction)>;
    ZEL_HOOK static thread_local LevelUpViewSetup levelUpViewSetup;
    // Runs and clears the close action of the last TriggerLevel.
    void RunLevelUpCloseAction();

    // --- change delegates
    SetBaseResHandler setBaseResHandler;
    SetTaskScoreHandler setTaskScoreHandler;
    SetTaskScoreRewardHandler setTaskScoreRewardHandler;
    Engine::Event<const std::string&, const std::string&> setPlayerNameHendler;
    Engine::Event<uint32_t> setNationalHendler;
    Engine::Event<const std::vector<uint32_t>&> setFormationListHandler;
    Engine::Event<const std::vector<uint32_t>&> setSupportFormationListHandler;
    Engine::Event<ERefershType, uint32_t> setRefreshCountHandler;
    Engine::Event<ERefershType, uint32_t> setBuyTimeCountHandler;
    UpdateAutoPlantEffect refreshAutoPlantEffectDelegate;
    Engine::Event<> UpdatePlayerEffectAction;
    Engine::Event<> MyCardRechargeTimes;
    Engine::Event<> CrusadeResetTimesAction;
    Engine::Event<> DailyRefreshHandler;
    Engine::Event<> refreshFunctionRewardHandler;
    Engine::Event<const OnlineRewardInfo&> setOnlineRewardHandler;
    Engine::Event<> refreshPurchaseTimesDelegate;
    Engine::Event<> refreshServerTeamWinTimesHandler;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowUnopenTips(const FunctionData& row, bool levelShort);

    // Owns the record; a copy of the component (an instantiated clone) gets its own copy of it.
    struct OwnedInfo {
        OwnedInfo() = default;
        OwnedInfo(const OwnedInfo& other)
            : ptr(other.ptr ? std::make_unique<PlayerInfo>(*other.ptr) : nullptr) {}
        OwnedInfo& operator=(const OwnedInfo& other) {
            ptr = other.ptr ? std::make_unique<PlayerInfo>(*other.ptr) : nullptr;
            return *this;
        }
        std::unique_ptr<PlayerInfo> ptr;
    };
    OwnedInfo m_info;
    uint32_t m_levelShown = 0;
    std::function<void()> m_levelUpCloseAction;
    std::unordered_map<uint32_t, FunctionWindow> m_functionWindows;
    std::vector<std::shared_ptr<OnlineRewardInfo>> m_onlineRewards;
    bool m_onlineRewardsBuilt = false;
    std::vector<std::shared_ptr<const FunctionData>> m_functionRewards;
    bool m_functionRewardsBuilt = false;

    int64_t m_serverTicks = 0;        // server time at the last sync, 100-ns ticks since 1970
    double m_serverSyncRealtime = 0;  // real time of that sync
    int32_t m_serverTimezone = 0;
    uint32_t m_onlineTime = 0;
    int64_t m_onlineTimeServerSec = 0;
    int64_t m_openServerTick = 0;
    uint32_t m_mergeTimes = 0;
    uint32_t m_lastMergeTime = 0;

    bool m_showVip = true;
    bool m_showPay = true;
    bool m_showShareFaceBook = false;
    bool m_showFaceBookbtn = false;
    std::string m_chatAddUrl;
    std::string m_inGameNoticeUrl;
    std::string m_customerServiceMail;
    std::string m_gameNameInCS;
};

}  // namespace Zel::Game
