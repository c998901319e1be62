/*
 * Keeps the player's state while the game runs and decides from it which features may open.
 * Setters such as SetBaseRes write into the record owned by m_info and then raise an event; until
 * SetPlayerInfo has supplied a record the value is dropped, and readers fall back to 0, null or an
 * empty list. The stored level and VIP level feed FunctionIsOpen, which OpenFunctionWindow asks
 * before it runs the opener registered for a feature. The server clock and the two reward lists
 * live outside the record: SetPrizeInfo updates the lists, and the online time is measured against
 * the clock.
 */
#include "game/GameProxy.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/device/Device.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionData.h"
#include "game/GameData.h"
#include "game/OnlineRewardData.h"
#include "game/OnlineRewardInfo.h"
#include "game/PlayerExpData.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/alert/SelectView.h"

namespace Zel::Game {

using GameBase::MDebug;
using GameBase::Language::Language;

// One pointer per thread: code on a thread other than the one that ran Awake reads its own copy,
// which is still null there.
thread_local GameProxy* GameProxy::instance = nullptr;

namespace {
constexpr uint32_t WordFunctionLevel = 136000027;  // {0} the level, {1} the function's name
constexpr uint32_t WordFunctionVip = 136000017;    // {0} the VIP level
constexpr uint32_t WordFunctionRecharge = 136000028;
constexpr uint32_t WordRechargeButton = 10610014;
constexpr uint32_t WordFunctionUnopenLevel = 136000018;
constexpr uint32_t WordNoFunction = 14000100;
constexpr uint32_t RebelArmyAction = 1;
constexpr int64_t SecondsPerDay = 86'400;
}  // namespace

void GameProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "GameProxy must be singleton");
}

void GameProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

// --- the player record

void GameProxy::SetPlayerInfo(std::unique_ptr<PlayerInfo> info) {
    // The old record dies here, so pointers taken earlier from playerInfo, GetFormation,
    // GetSupportFormation or GetPrizeInfo dangle afterwards. No event is raised and m_levelShown
    // keeps its value. Passing null puts the proxy back into the state it has before a record
    // exists.
    m_info.ptr = std::move(info);
}

uint32_t GameProxy::GetBaseRes(EBaseResType type) const {
    return m_info.ptr ? m_info.ptr->GetBaseRes(type) : 0;
}

void GameProxy::SetBaseRes(EBaseResType type, uint32_t value, uint32_t reTime) {
    if (!m_info.ptr) {
        MDebug::LogWarning("SetBaseRes " + std::to_string(static_cast<uint32_t>(type)) +
                           " before the player state");
        return;
    }
    PlayerInfo& info = *m_info.ptr;
    const uint32_t oldValue = info.GetBaseRes(type);
    info.m_baseRes[type] = value;
    // The level-up view counts from the first level the player is known to have.
    if (type == EBaseResType::Level && m_levelShown == 0)
        m_levelShown = value;
    switch (type) {
        case EBaseResType::TiLi:
            info.m_recoverTime[EBaseResRecoveTimerType::TiLiRecoverTime] = reTime;
            break;
        case EBaseResType::JingLi:
            info.m_recoverTime[EBaseResRecoveTimerType::JingLiRecoverTime] = reTime;
            break;
        // The maximum is read from the record as it stands, so it must be stored before this value
        // for the two timers to fit it. The first timer is the next recovery step, the second the
        // moment the count is full. With a maximum of 10, a value of 7 and 3600 seconds per token,
        // the next step is at reTime and the full count at reTime + (10 - 7 - 1) * 3600, which is
        // reTime + 7200.
        case EBaseResType::PunitiveFreeTime: {
            info.rebelArmyFreeCount = value;
            const uint32_t max = info.GetBaseRes(EBaseResType::PunitiveFreeTimeMax);
            const uint32_t perToken = GameData::GetGameData().bossFreeMaxCountRecoverTime;
            // Testing value < max first also keeps the unsigned max - value - 1 below from
            // wrapping around when the count is full or above the maximum.
            const bool recovering = value < max && reTime != 0;
            info.m_recoverTime[EBaseResRecoveTimerType::PunitiveRecoverTime] = recovering ? reTime : 0;
            info.m_recoverTime[EBaseResRecoveTimerType::PunitiveRecoverTimeMax] =
                recovering ? reTime + (max - value - 1) * perToken : 0;
            break;
        }
        default:
            break;
    }
    // Raised after the switch, so a listener that reads the record finds the new value and its
    // recovery times together. It is also raised when the old and new values are equal.
    setBaseResHandler.Invoke(type, oldValue, value);
    if (type == EBaseResType::TaskScore)
        setTaskScoreHandler.Invoke();
}

void GameProxy::SetPlayerName(const std::string& oldName, const std::string& newName) {
    if (!m_info.ptr)
        return;
    m_info.ptr->playerName = newName;
    setPlayerNameHendler.Invoke(oldName, newName);
}

void GameProxy::SetNational(uint32_t nationalId) {
    if (!m_info.ptr)
        return;
    m_info.ptr->nationalID = nationalId;
    setNationalHendler.Invoke(nationalId);
}

void GameProxy::SetPlayerEffect(uint64_t effect) {
    if (!m_info.ptr)
        return;
    m_info.ptr->PlayerEffect = effect;
    // The maximum only rises: an effect of 900 followed by 700 leaves fightValueMax at 900.
    m_info.ptr->fightValueMax = std::max(m_info.ptr->fightValueMax, effect);
    UpdatePlayerEffectAction.Invoke();
}

uint32_t GameProxy::HeroLevelMax() const {
    return PlayerExpData::GetHeroLevelMax(GetBaseRes(EBaseResType::Level));
}

// --- daily counters and prizes

uint32_t GameProxy::GetRefreshCount(ERefershType type) const {
    return m_info.ptr ? m_info.ptr->GetRefreshCount(type) : 0;
}

void GameProxy::SetRefreshCount(ERefershType type, uint32_t value) {
    if (!m_info.ptr)
        return;
    // This event goes out before the store, so a listener that reads the count back still gets the
    // old one. The events further down go out after it.
    if (type == ERefershType::PlantAutoPlantTimes)
        refreshAutoPlantEffectDelegate.Invoke(false);
    m_info.ptr->m_refreshCount[type] = value;
    if (type == ERefershType::FirstChargeTimes)
        MyCardRechargeTimes.Invoke();
    if (type == ERefershType::CrusadeResetTimes)
        CrusadeResetTimesAction.Invoke();
    if (type == ERefershType::ServerTeamWarWinTimes)
        refreshServerTeamWinTimesHandler.Invoke();
    setRefreshCountHandler.Invoke(type, value);
}

uint32_t GameProxy::GetBuyTimes(ERefershType type) const {
    return m_info.ptr ? m_info.ptr->GetBuyTimes(type) : 0;
}

void GameProxy::SetBuyTimes(ERefershType type, uint32_t value) {
    if (!m_info.ptr)
        return;
    m_info.ptr->m_buyTimes[type] = value;
    setBuyTimeCountHandler.Invoke(type, value);
}

const std::vector<Protocol::PrizeInfo>* GameProxy::GetPrizeInfo(EPrizeType type) const {
    return m_info.ptr ? m_info.ptr->GetPrizeInfo(type) : nullptr;
}

void GameProxy::SetPrizeInfo(const Protocol::PrizeInfo& prize) {
    if (!m_info.ptr)
        return;
    const auto type = static_cast<EPrizeType>(prize.type());
    std::vector<Protocol::PrizeInfo>& list = m_info.ptr->m_prizeInfo[type];
    // A resetting record only empties the list; it is not added itself. Otherwise value acts as
    // the key within a kind: a second record with the same value changes got on the entry already
    // listed and leaves its other fields alone, so values do not repeat.
    if (prize.reset() != 0) {
        list.clear();
    } else {
        auto it =
            std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.value() == prize.value(); });
        if (it != list.end())
            it->set_got(prize.got());
        else
            list.push_back(prize);
    }
    if (type == EPrizeType::TaskScore)
        setTaskScoreRewardHandler.Invoke(prize.type(), prize);
    // OnlineRewardInfoList builds the list if this is its first use, so a record that arrives
    // early still finds its prize. The loop has to stop after the handler, because the list it
    // walks may have changed by then.
    if (type == EPrizeType::OnlineGift) {
        for (const auto& entry : OnlineRewardInfoList()) {
            // The sign is tested before the cast; without that, a value of -1 would be compared as
            // the id 4294967295.
            if (prize.value() < 0 || entry->Id() != static_cast<uint32_t>(prize.value()))
                continue;
            // Held here: a handler may reorder or rebuild the list.
            std::shared_ptr<OnlineRewardInfo> reward = entry;
            reward->UpdateRewardInfo(&prize);
            setOnlineRewardHandler.Invoke(*reward);
            break;
        }
    }
    // Only a record with got equal to 1 removes an entry. When the id is not listed, for example
    // because the list has not been built yet, nothing changes and no event is raised.
    if (type == EPrizeType::FunctionReward && prize.got() == 1 && prize.value() >= 0) {
        const auto id = static_cast<uint32_t>(prize.value());
        auto it = std::find_if(m_functionRewards.begin(), m_functionRewards.end(),
                               [id](const auto& row) { return row->functionId == id; });
        if (it != m_functionRewards.end()) {
            m_functionRewards.erase(it);
            refreshFunctionRewardHandler.Invoke();
        }
    }
}

std::vector<std::shared_ptr<OnlineRewardInfo>>& GameProxy::OnlineRewardInfoList() {
    // A flag rather than a test for emptiness, so an empty table is not read again on later calls.
    // The caller gets the list itself, and changes made through the reference stay.
    if (!m_onlineRewardsBuilt) {
        m_onlineRewardsBuilt = true;
        for (const auto& [id, row] : OnlineRewardData::GetOnlineRewardDataDic())
            m_onlineRewards.push_back(std::make_shared<OnlineRewardInfo>(row));
    }
    return m_onlineRewards;
}

void GameProxy::ResetOnlineRewards() {
    // Walks the member and not OnlineRewardInfoList, so a reset before first use does not build
    // the list. No event is raised, and listeners have to be refreshed by the caller.
    for (const auto& reward : m_onlineRewards) reward->UpdateRewardInfo(nullptr);
}

// Starts again from the table and knows nothing of claimed rewards, so a second call brings back
// entries that SetPrizeInfo has removed. Call it before claimed records are handled, and check
// FunctionOpenRewardListBuilt first.
void GameProxy::BuildFunctionOpenRewardList() {
    m_functionRewardsBuilt = true;
    m_functionRewards.clear();
    for (const auto& [id, row] : FunctionData::GetFunctionDataDic())
        if (row->isDisplay)
            m_functionRewards.push_back(row);
    // Stable: rows of one level keep their table order.
    std::stable_sort(m_functionRewards.begin(), m_functionRewards.end(),
                     [](const auto& a, const auto& b) { return a->playerLevel < b->playerLevel; });
}

std::shared_ptr<const FunctionData> GameProxy::NextFunctionOpenReward() const {
    // The receiving index stays 0: claimed entries leave the list.
    return m_functionRewards.empty() ? nullptr : m_functionRewards.front();
}

// Marks the listed prizes as not claimed but keeps the entries, and raises no event. Looking the
// kind up with find avoids creating an empty list for a kind that has no records.
void GameProxy::DailyResetDailyTaskPrize() {
    if (!m_info.ptr)
        return;
    for (EPrizeType type : {EPrizeType::TaskScore, EPrizeType::ArenaScore}) {
        auto it = m_info.ptr->m_prizeInfo.find(type);
        if (it == m_info.ptr->m_prizeInfo.end())
            continue;
        for (auto& prize : it.value()) prize.set_got(0);
    }
}

void GameProxy::SetActionRecordTimes(uint32_t kind, uint32_t value) {
    if (!m_info.ptr)
        return;
    const uint32_t oldValue = m_info.ptr->GetActionRecordTimes(kind);
    m_info.ptr->m_actionRecord[kind] = value;
    // Only the step from 0 to 1 is announced; going from 1 to 2, or straight from 0 to 2, sends
    // nothing.
    if (kind == RebelArmyAction && oldValue == 0 && value == 1)
        if (auto* hub = Observers::Facade::Notifier())
            hub->SendNotification(REBEL_ARMY);
}

// --- formations

std::vector<uint32_t>* GameProxy::GetFormation() const {
    // The pointer leads into the record, so writing through it bypasses setFormationListHandler.
    // It is valid only until SetPlayerInfo replaces the record.
    return m_info.ptr ? &m_info.ptr->SortieList : nullptr;
}

std::vector<uint32_t>* GameProxy::GetSupportFormation() const {
    return m_info.ptr ? &m_info.ptr->supportFormationList : nullptr;
}

uint32_t GameProxy::GetFormationHeroCount() const {
    return m_info.ptr ? m_info.ptr->GetFormationHeroCount() : 0;
}

void GameProxy::SetFormation(const std::vector<uint32_t>& list) {
    if (!m_info.ptr)
        return;
    m_info.ptr->SortieList = list;
    setFormationListHandler.Invoke(list);
}

void GameProxy::SetSupportFormation(const std::vector<uint32_t>& list) {
    if (!m_info.ptr)
        return;
    m_info.ptr->supportFormationList = list;
    setSupportFormationListHandler.Invoke(list);
}

void GameProxy::SetBackupFormation(const std::vector<uint32_t>& list) {
    // Raises no event. GetBackupFormation works out its own list and does not read this one.
    if (m_info.ptr)
        m_info.ptr->backupFormationList = list;
}

namespace {
// Shared by the proxies of a thread, but not across threads: the reader must be installed on the
// thread that calls GetBackupFormation, or the result there is empty.
thread_local std::function<std::vector<uint32_t>()> ownedHeroIds;
}

void GameProxy::SetOwnedHeroIdsReader(std::function<std::vector<uint32_t>()> reader) {
    ownedHeroIds = std::move(reader);
}

std::vector<uint32_t> GameProxy::GetBackupFormation() const {
    std::vector<uint32_t> backup;
    if (!m_info.ptr || !ownedHeroIds)
        return backup;
    const PlayerInfo& info = *m_info.ptr;
    auto in = [](const std::vector<uint32_t>& list, uint32_t id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    // With owned heroes 5, 8, 9 and 12, hero 8 in SortieList and 12 in supportFormationList, the
    // result is 5, 9. Ids of 0 are skipped.
    for (uint32_t id : ownedHeroIds())
        if (id != 0 && !in(info.SortieList, id) && !in(info.supportFormationList, id))
            backup.push_back(id);
    return backup;
}

// --- server time

void GameProxy::SetServerTime(uint32_t serverSeconds) {
    m_serverTicks = static_cast<int64_t>(serverSeconds) * TicksPerSecond;
    // Both values belong to the same moment and must be set together, since ServerTimeTicks100NS
    // adds the real time passed since this point to m_serverTicks.
    m_serverSyncRealtime = Engine::Time::realtimeSinceStartup();
}

int64_t GameProxy::ServerTimeTicks100NS() const {
    // The clamp keeps the result from falling behind the last sync. After a sync to second 1000 at
    // real time 20.0, a read at 22.5 gives 10,025,000,000 ticks, which ServerTimeTicksSEC cuts
    // down to 1002.
    const double elapsed = std::max(0.0, Engine::Time::realtimeSinceStartup() - m_serverSyncRealtime);
    return m_serverTicks + static_cast<int64_t>(elapsed * static_cast<double>(TicksPerSecond));
}

int64_t GameProxy::ServerTimeTicksSEC() const {
    return ServerTimeTicks100NS() / TicksPerSecond;
}

std::tm GameProxy::ServerTime() const {
    // The zone is added by hand and the sum is split with gmtime_r, so the device's own time zone
    // has no influence on the result.
    const std::time_t local =
        static_cast<std::time_t>(ServerTimeTicksSEC() + int64_t{m_serverTimezone} * 3600);
    std::tm out{};
    gmtime_r(&local, &out);
    return out;
}

void GameProxy::SetOnlineTime(uint32_t seconds) {
    m_onlineTime = seconds;
    // Remembers the server second of the report, so SetServerTime has to come first: a clock jump
    // after this point would be counted as time online.
    m_onlineTimeServerSec = ServerTimeTicksSEC();
}

int64_t GameProxy::GetOnlineTime() const {
    // A report of 600 seconds at server second 5000 reads as 645 at second 5045. If a later sync
    // sets the clock back before 5000, the result stays at 600 and does not drop below the report.
    return int64_t{m_onlineTime} + std::max<int64_t>(0, ServerTimeTicksSEC() - m_onlineTimeServerSec);
}

// --- the global notification

void GameProxy::SetGlobalInfo(uint32_t openServerTick, uint32_t mergeTimes, uint32_t lastMergeTime) {
    m_openServerTick = openServerTick;
    m_mergeTimes = mergeTimes;
    m_lastMergeTime = lastMergeTime;
}

int64_t GameProxy::LastMergeDay() const {
    if (m_lastMergeTime == 0)
        return 0;
    // The shift to server-local time comes before the cut to whole days, so that midnight is the
    // server's. With a zone of 8 and a merge at 100,000, local is 128,800 and the result 86,400.
    // It carries the zone shift, so it cannot be compared directly with ServerTimeTicksSEC.
    const int64_t local = int64_t{m_lastMergeTime} + int64_t{m_serverTimezone} * 3600;
    return local - local % SecondsPerDay;
}

// Can only turn the VIP display off. A later text without these words does not turn it on again;
// that takes ShowVip(true).
void GameProxy::ParseOnlineArguments(std::string_view content) {
    const bool android = Engine::Device::Get().isAndroid();
    // This client never runs on iOS, so "hideiosvip" has no effect here.
    if (content.find("hidevip") != std::string_view::npos ||
        (android && content.find("hideandroidvip") != std::string_view::npos))
        m_showVip = false;
}

// --- feature gates

bool GameProxy::FunctionIsOpen(FunctionType type, bool showTips) {
    if (type == FunctionType::Null) {
        if (showTips)
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordNoFunction));
        return false;
    }
    auto row = FunctionData::GetFunctionData(type);
    // An unknown or hidden row, or one the edition does not allow, is refused without a message
    // even when showTips is set.
    if (!row || !row->isShow || !row->AllowsEdition(baseConfigVO.sdkSign))
        return false;
    const bool levelOk = GetBaseRes(EBaseResType::Level) >= row->playerLevel;
    const bool vipOk = GetBaseRes(EBaseResType::VipLevel) >= row->vipLevel;
    // Take a row that asks for level 30 and VIP 3, and a player at level 35 with VIP 0. With
    // isOrOpen the level alone opens it. Without it the function stays closed while VIP is shown,
    // and opens once ShowVip is false, because the VIP condition then drops out.
    const bool open = row->isOrOpen ? (levelOk || vipOk) : (levelOk && (!ShowVip() || vipOk));
    if (!open && showTips)
        ShowUnopenTips(*row, !levelOk);
    return open;
}

// The level is named first when both conditions fall short. Reached with levelShort false, the row
// can only have failed on VIP, so the player is offered the recharge window if that is open, or
// else told the VIP level.
void GameProxy::ShowUnopenTips(const FunctionData& row, bool levelShort) {
    if (levelShort) {
        UI::Alert::Confirm("",
                           Language::GetLanguageById(WordFunctionLevel, row.playerLevel,
                                                     Language::GetLanguageById(row.functionNameWordsId)),
                           {});
        return;
    }
    // Asked without tips on purpose: with them, a closed Recharge function would call back into
    // this method.
    if (FunctionIsOpen(FunctionType::Recharge, false)) {
        UI::SelectView* view = UI::Alert::Confirm(Language::GetLanguageById(WordRechargeButton),
                                                  Language::GetLanguageById(WordFunctionRecharge), [] {
                                                      // The proxy is looked up when the button is pressed,
                                                      // since this component may be gone by then.
                                                      if (GameProxy* proxy = GameProxy::instance)
                                                          proxy->OpenFunctionWindow(FunctionType::Recharge);
                                                  });
        if (view)
            view->cancelAction = [] {};
        return;
    }
    UI::Alert::Confirm("", Language::GetLanguageById(WordFunctionVip, row.vipLevel), {});
}

// Checks only the two levels, not isShow, the edition, isOrOpen or ShowVip. An empty text
// therefore does not mean that the function is open; ask FunctionIsOpen for that.
std::string GameProxy::FunctionUnopenTips(FunctionType type) const {
    auto row = FunctionData::GetFunctionData(type);
    if (!row)
        return {};
    if (GetBaseRes(EBaseResType::Level) < row->playerLevel)
        return Language::GetLanguageById(WordFunctionUnopenLevel, row->playerLevel);
    if (GetBaseRes(EBaseResType::VipLevel) < row->vipLevel)
        return Language::GetLanguageById(WordFunctionVip, row->vipLevel);
    return {};
}

void GameProxy::OpenFunctionWindow(FunctionType type, uint64_t value) {
    if (!FunctionIsOpen(type, true))
        return;
    auto it = m_functionWindows.find(static_cast<uint32_t>(type));
    if (it == m_functionWindows.end()) {
        MDebug::Log("OpenFunctionWindow " + std::to_string(static_cast<uint32_t>(type)) +
                    ": nothing to open");
        return;
    }
    // Running a copy keeps the callable alive even if the window removes or replaces its own entry
    // during the call.
    FunctionWindow open = it->second;  // the window may register or remove entries
    open(value);
}

void GameProxy::RegisterFunctionWindow(FunctionType type, FunctionWindow open) {
    // A second registration for the same type replaces the first, and RemoveFunctionWindow drops
    // whichever is current.
    m_functionWindows[static_cast<uint32_t>(type)] = std::move(open);
}

void GameProxy::RemoveFunctionWindow(FunctionType type) {
    m_functionWindows.erase(static_cast<uint32_t>(type));
}

thread_local GameProxy::LevelUpViewSetup GameProxy::levelUpViewSetup;

bool GameProxy::TriggerLevel(std::function<void()> closeAction) {
    const uint32_t level = GetBaseRes(EBaseResType::Level);
    // On false the closeAction is neither stored nor run, so the caller must carry on by itself.
    // Without a record the level is 0 and this test ends the call.
    if (m_levelShown >= level)
        return false;
    // Leaving before m_levelShown changes means a later call can still show this rise.
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui) {
        MDebug::LogError("TriggerLevel: no view manager");
        return false;
    }
    Engine::SceneObject* view = ui->OpenView(LEVELUP_VIEW, UI::EUILayer::Dialog);
    // The old level is saved before it is overwritten, as the view needs both: a rise from 10 to
    // 12 passes 10 and 12, and the next call at level 12 returns false. The new state is in place
    // before the setup runs, so the view may already use the close action there.
    const uint32_t shown = m_levelShown;
    m_levelUpCloseAction = std::move(closeAction);
    m_levelShown = level;
    if (view && levelUpViewSetup) {
        // The view may outlive this component; it finds the action through the instance when it closes.
        levelUpViewSetup(view, shown, level, [] {
            if (GameProxy* game = GameProxy::Instance())
                game->RunLevelUpCloseAction();
        });
    }
    return true;
}

void GameProxy::RunLevelUpCloseAction() {
    // The action is taken out and the member cleared before the call, so the action may itself
    // call TriggerLevel and store a new one without losing it. A second run finds nothing and does
    // nothing.
    auto action = std::move(m_levelUpCloseAction);
    m_levelUpCloseAction = nullptr;
    if (action)
        action();
}

}  // namespace Zel::Game
