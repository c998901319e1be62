/*
 * Holds the state of the seven-day events: goal status and step, half-price sales, rankings, and
 * how far each event kind has run. Server data lands in the Init and Set methods, which store it;
 * several also raise an event and tell the reminder feed. OpenServerTime starts the clock on
 * login; from then on StartSevenDayTimer calls UpdateStatus about once a second to set the ended
 * and closed flags. Personal kinds are numbered from 1, and kind k reads place k - 1 in dayList,
 * timeList and idList, which GetIndividualityList fills together.
 */
#include "economy/sevendays/SevendaysAwardProxy.h"

#include <algorithm>

#include "economy/sevendays/ESevenDayType.h"
#include "economy/sevendays/SevendaysTabsData.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "items/rewards/GetAwardController.h"
#include "items/rewards/GetHeroView.h"
#include "protocol/proto/activity.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/TimeUtil.h"

namespace Zel::SevendaysAward::Model {

using GameBase::MDebug;
using GameBase::Language::Language;
namespace R = UI::Reminder::SevendaysAwardProxy;

thread_local SevendaysAwardProxy* SevendaysAwardProxy::instance = nullptr;

namespace {
constexpr int64_t DaySeconds = 86400;
int32_t Kind(View::SevenDayType type) {
    return static_cast<int32_t>(type);
}
// Guards the flag arrays, which are indexed by kind: a number outside 0 to SevenDayKindCount - 1
// is refused before it becomes an index.
bool KnownKind(View::SevenDayType type) {
    return Kind(type) >= 0 && Kind(type) < View::SevenDayKindCount;
}
}  // namespace

// The providers look up Instance() when they are called instead of capturing this, so they answer
// 0 when no proxy exists.
void SevendaysAwardProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "SevendaysAwardProxy must be singleton");
    UI::ReminderFeed& feed = UI::ReminderFeed::Get();
    feed.Provide(R::GetIndividualityList, [] {
        SevendaysAwardProxy* p = Instance();
        return p ? static_cast<int64_t>(p->GetIndividualityList().size()) : 0;
    });
    for (int32_t k = 0; k < View::SevenDayKindCount; ++k) {
        const auto kind = static_cast<View::SevenDayType>(k);
        feed.Provide(R::GetTipsDays(k), [kind] {
            SevendaysAwardProxy* p = Instance();
            if (!p ||
                (View::IsIndividuality(kind) && static_cast<size_t>(Kind(kind)) > p->IndividualityCount()))
                return int64_t{0};
            return static_cast<int64_t>(p->GetTipsDays(kind));
        });
        feed.Provide(R::closeSevenday(k), [kind] {
            SevendaysAwardProxy* p = Instance();
            return int64_t{p && p->IsClosed(kind)};
        });
    }
}

void SevendaysAwardProxy::OnDestroy() {
    UI::ReminderFeed& feed = UI::ReminderFeed::Get();
    // A second proxy that doesn't hold the singleton must not withdraw the entries of the one that
    // does. The test stands before ReleaseSingleton, while instance still tells them apart.
    if (instance == this) {
        feed.Withdraw(R::GetIndividualityList);
        for (int32_t k = 0; k < View::SevenDayKindCount; ++k) {
            feed.Withdraw(R::GetTipsDays(k));
            feed.Withdraw(R::closeSevenday(k));
        }
    }
    Engine::ReleaseSingleton(instance, this);
}

void SevendaysAwardProxy::ChangedFeed() {
    UI::ReminderFeed::Get().Changed(R::GetIndividualityList);
}

int64_t SevendaysAwardProxy::Now() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}

int64_t SevendaysAwardProxy::Creation() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? static_cast<int64_t>(game->playerInfo()->createTimeToSevenDay) : 0;
}

bool SevendaysAwardProxy::IsUnactived(SevenDayType type) const {
    return KnownKind(type) && unactivedSevenday[static_cast<size_t>(Kind(type))];
}

bool SevendaysAwardProxy::IsClosed(SevenDayType type) const {
    return KnownKind(type) && closeSevenday[static_cast<size_t>(Kind(type))];
}

// --- goal states

void SevendaysAwardProxy::InitSevendaysData() {
    // emplace discards an existing dictionary; one element with status 0 and step 0 is then filed
    // per table row, so later updates can tell a known goal from an unknown id.
    _sevendaysElementDic.emplace();
    for (const auto& [id, row] : SevendaysAwardData::GetSevendaysAwardDataDic())
        _sevendaysElementDic->emplace(id, SevendaysElement{id, 0, 0});
}

// Applies the states without raising events, unlike SetSevendaysData. Goals the list doesn't name
// keep what they had, and ids without a table row are dropped.
void SevendaysAwardProxy::InitSevendaysData(
    const google::protobuf::RepeatedPtrField<Protocol::ClientSevenDayElement>& list) {
    if (!_sevendaysElementDic)
        InitSevendaysData();
    for (const Protocol::ClientSevenDayElement& e : list) {
        auto it = _sevendaysElementDic->find(e.index());
        if (it == _sevendaysElementDic->end())
            continue;
        it.value().status = e.status();
        it.value().step = e.step();
    }
}

void SevendaysAwardProxy::SetSevendaysData(
    const google::protobuf::RepeatedPtrField<Protocol::ClientSevenDayElement>& list) {
    if (!_sevendaysElementDic)
        InitSevendaysData();
    for (const Protocol::ClientSevenDayElement& e : list) {
        auto it = _sevendaysElementDic->find(e.index());
        if (it == _sevendaysElementDic->end()) {
            MDebug::Log("seven-day goal " + std::to_string(e.index()) + " names no row; skipped");
            continue;
        }
        it.value().status = e.status();
        it.value().step = e.step();
        // Raised once both fields are written, so a listener that looks the goal up by id reads
        // the new state. The feed is told once, after the whole list.
        sevendaysDataUpdate.Invoke(e.index());
    }
    ChangedFeed();
}

// Builds the dictionary on first use, so a goal from the tables is found even before states have
// arrived. The pointer leads into the dictionary and becomes invalid when that is rebuilt.
SevendaysElement* SevendaysAwardProxy::GetSevendaysDataById(uint32_t id) {
    if (!_sevendaysElementDic)
        InitSevendaysData();
    auto it = _sevendaysElementDic->find(id);
    return it == _sevendaysElementDic->end() ? nullptr : &it.value();
}

std::vector<SevendaysElement> SevendaysAwardProxy::GetAllSevendaysData() {
    if (!_sevendaysElementDic)
        InitSevendaysData();
    std::vector<SevendaysElement> out;
    for (const auto& [id, e] : *_sevendaysElementDic) out.push_back(e);
    return out;
}

// --- rewards and half-price

void SevendaysAwardProxy::SetRewardData(
    uint32_t, const google::protobuf::RepeatedPtrField<Protocol::ClientSource>& clientSourceList) {
    std::vector<Game::GameResData> rewards = UI::GameResUtil::ParseGameResDataList(&clientSourceList);
    if (rewards.empty())
        return;
    // A single hero gets the hero view in place of the reward list, and the list isn't used as a
    // fallback when that view can't open.
    if (rewards.size() == 1 && rewards.front().eGameResType == Game::EGameResType::HERO) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        if (auto* view =
                ui ? ui->Open<Item::View::GetHeroView>(Item::View::GetHeroView::m_strPrefabPath) : nullptr)
            view->ShowModelInterface(rewards.front().subId, 3, 0);
        return;
    }
    if (GetAward::Controller::GetAwardController* award =
            GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(rewards);
}

// The arguments are unused: the stored sale lists stay as they are until SetHalfSaleData brings
// new ones.
void SevendaysAwardProxy::SetHaleBuyData(uint32_t, uint32_t,
                                         const google::protobuf::RepeatedPtrField<Protocol::ClientSource>&) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(BUY_SUCCESS_PATH);
    halfBuyDataUpdate.Invoke();
    ChangedFeed();
}

// Replaces both lists together, which invalidates pointers handed out earlier by the two lookups
// below. m_hasHalfSale is set even when the lists are empty.
void SevendaysAwardProxy::SetHalfSaleData(std::vector<HalfSaleElement> elements,
                                          std::vector<HalfSale> sales) {
    halfSaleElementList = std::move(elements);
    halfSaleList = std::move(sales);
    m_hasHalfSale = true;
    ChangedFeed();
}

const HalfSale* SevendaysAwardProxy::GetHalfSaleById(uint32_t sevendaysAwardId) const {
    for (const HalfSale& s : halfSaleList)
        if (s.index == sevendaysAwardId)
            return &s;
    return nullptr;
}

const HalfSaleElement* SevendaysAwardProxy::GetHalfSaleElementById(uint32_t achieveId) const {
    for (const HalfSaleElement& e : halfSaleElementList)
        if (e.index == achieveId)
            return &e;
    return nullptr;
}

// --- ranking

void SevendaysAwardProxy::SetSevenDaysRankData(
    const google::protobuf::RepeatedPtrField<Protocol::ClientSevenDayRank>& rankList) {
    // Both maps start empty, so a day the new message doesn't name loses its old ranking and time.
    _sevendaysRankElementDic.clear();
    _timeRemainingDic.clear();
    for (const Protocol::ClientSevenDayRank& day : rankList) {
        std::vector<SevenDayRankElement> rows;
        for (const Protocol::ClientSevenDayRankEle& e : day.item())
            rows.push_back({e.rank(), e.charid(), e.name(), e.value(), e.photo(), e.level()});
        // A day sent twice keeps its last entry.
        _sevendaysRankElementDic[day.day()] = std::move(rows);
        _timeRemainingDic[day.day()] = day.seconds();
        _getRankServerTime = Now();
    }
    sevenDayRankUpdate.Invoke();
}

const std::vector<SevenDayRankElement>* SevendaysAwardProxy::GetSevenDayRankDataByDay(uint32_t day) const {
    auto it = _sevendaysRankElementDic.find(day);
    return it == _sevendaysRankElementDic.end() ? nullptr : &it->second;
}

int64_t SevendaysAwardProxy::GetRankTimerByDay(uint32_t curDay) const {
    auto it = _timeRemainingDic.find(curDay);
    const int64_t stored = it == _timeRemainingDic.end() ? 0 : it->second;
    // Counts down from the stored value without a timer: 600 seconds received at 1000 leave 540 at
    // 1060. A day that wasn't sent starts from 0.
    return stored - (Now() - _getRankServerTime);
}

std::string SevendaysAwardProxy::GetRankTimerStrByDay(uint32_t curDay) const {
    const int64_t s = GetRankTimerByDay(curDay);
    if (s <= 0)
        return Language::GetLanguageById(WordRankOver);
    // Exactly 86400 seconds still shows the countdown; from 86401 on a fixed text stands in.
    if (s <= DaySeconds)
        return UI::TimeUtil::FormatTimeToDHMSCN(s);
    return Language::GetLanguageById(WordRankMoreThanDay);
}

// --- timing

void SevendaysAwardProxy::OpenServerTime(int64_t time) {
    // The elapsed time passed in is kept with the clock reading of the same moment;
    // GetOpenServerTime adds what has passed since. With 1000 received at 5000, a call at 5060
    // gives 1060.
    _systemTimeMark = Now();
    _systemTimeTicks = time;
    unactivedSevenday.fill(false);
    closeSevenday.fill(false);
    // A list asked for before the first login's timing may predate the character's creation time; from then
    // on the windows stay as first listed, so a later login keeps each personal kind on its window.
    if (!m_timing)
        result.reset();
    // Unless the list is cached, this call also fills dayList, timeList and idList, so it comes
    // before the timer, whose personal kinds depend on them.
    openSevenDay = GetIndividualityList();
    m_timing = true;
    RestartCoroutine(StartSevenDayTimer(), "SevenDayTimer");
    ChangedFeed();
}

Engine::Task SevendaysAwardProxy::StartSevenDayTimer() {
    std::optional<Engine::WaitAwaiter> second;
    // The first check runs before the first wait, so flags don't lag by a second. Personal kinds
    // are checked as far as windows exist: with two open, kinds 1 and 2.
    for (;;) {
        UpdateStatus(SevenDayType::Server);
        for (int32_t k = 1; k <= 4; ++k)
            if (openSevenDay.size() >= static_cast<size_t>(k))
                UpdateStatus(static_cast<SevenDayType>(k));
        if (!second)
            second = Engine::WaitSeconds(1.0);
        co_await *second;
    }
}

void SevendaysAwardProxy::DailyRefresh() {
    DailyRefreshHandler.Invoke();
    ChangedFeed();
}

// --- time and red-dot rules

const std::vector<int32_t>& SevendaysAwardProxy::GetIndividualityList() {
    static const std::vector<int32_t> none;
    // The answer is cached, an empty one included; OpenServerTime drops it as long as timing has
    // not begun.
    if (result)
        return *result;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !game->playerInfo())
        return none;  // not kept: the character's creation time is not known yet
    // The three lists run in step: the same place in each describes one window, so they are
    // cleared and filled together.
    timeList.clear();
    dayList.clear();
    idList.clear();
    result.emplace();
    const Game::GameData& settings = Game::GameData::GetGameData();
    const int64_t age = Now() - Creation();
    int32_t position = 0;
    for (const auto& [key, range] : settings.SingleSevenDayActiveTime) {
        auto place = settings.SingleSevenDayItemIndex.find(key);
        // idList gets the configured place for this key, or else the entry's place in the
        // settings; position therefore advances for skipped entries too.
        const int32_t i = place == settings.SingleSevenDayItemIndex.end() ? position : place->second;
        ++position;
        if (range.size() < 2)
            continue;
        // The start is excluded and the end included: for {0, 604800} an age of 0 is out and
        // 604800 is in.
        if (range[0] < age && age <= range[1]) {
            result->push_back(key);
            dayList.push_back(key);
            timeList.push_back({range[0], range[1]});
            idList.push_back(i);
        }
    }
    return *result;
}

// Gives the type used to look up tabs and award rows: 0 for kinds that aren't personal, else the
// settings key of the window, so kind 2 gives dayList[1].
int32_t SevendaysAwardProxy::GetTypeId(SevenDayType viewType) const {
    if (!View::IsIndividuality(viewType))
        return 0;
    const size_t k = static_cast<size_t>(Kind(viewType));
    // A personal kind without an open window files no rows.
    return k <= dayList.size() ? dayList[k - 1] : -1;
}

int32_t SevendaysAwardProxy::GetCurIndex(SevenDayType viewType) const {
    if (!View::IsIndividuality(viewType))
        return 0;
    const size_t k = static_cast<size_t>(Kind(viewType));
    return k <= idList.size() ? idList[k - 1] + 1 : 0;
}

// id is a zero-based place in idList, not a kind. With idList {2, 0}, id 0 gives words[2]; a place
// beyond the words gives 0.
uint32_t SevendaysAwardProxy::GetLabelWordsIdByIndex(int32_t id) const {
    if (id < 0 || static_cast<size_t>(id) >= idList.size())
        return 0;
    const auto& words = Game::GameData::GetGameData().SevenDayWordsByItem;
    const size_t i = static_cast<size_t>(idList[static_cast<size_t>(id)]);
    return i < words.size() ? words[i] : 0;
}

uint32_t SevendaysAwardProxy::GetPreviewWordsIdByIndex(SevenDayType viewType) const {
    if (!View::IsIndividuality(viewType))
        return WordServerSaleBase;
    const size_t k = static_cast<size_t>(Kind(viewType));
    if (k > idList.size())
        return 0;
    const auto& words = Game::GameData::GetGameData().SevenDaySaleWordsByItem;
    const size_t i = static_cast<size_t>(idList[k - 1]);
    return i < words.size() ? words[i] : 0;
}

// Seconds since the event began. For a personal kind, an age of 700000 and a start of 604800 give
// 95200; without a window the result is 0, which GetCurrentDay reads as day 1.
int64_t SevendaysAwardProxy::GetOpenServerTime(SevenDayType viewType) const {
    if (View::IsIndividuality(viewType)) {
        const size_t k = static_cast<size_t>(Kind(viewType));
        if (k > timeList.size())
            return 0;
        return Now() - Creation() - timeList[k - 1].start;
    }
    return _systemTimeTicks + Now() - _systemTimeMark;
}

uint32_t SevendaysAwardProxy::GetCurrentDay(SevenDayType viewType) const {
    const int64_t e = GetOpenServerTime(viewType);
    if (e <= 0)
        return 1;  // an event not yet begun is on its first day, never wrapped round to the last
    // Rounds up to whole days: 86400 is still day 1, 86401 is day 2. The clamp holds a
    // longer-running event on day 7.
    int64_t q = e / DaySeconds;
    if (e % DaySeconds != 0)
        ++q;
    return static_cast<uint32_t>(std::clamp<int64_t>(q, 1, 7));
}

// How long an event runs before UpdateStatus closes it. A personal window uses its own length,
// because its elapsed time counts from the window's start; without a window the general time
// applies.
uint32_t SevendaysAwardProxy::GetRewardTime(SevenDayType viewType) const {
    const Game::GameData& settings = Game::GameData::GetGameData();
    if (viewType == SevenDayType::Server)
        return settings.sevenDayActiveOpenTime;
    if (View::IsIndividuality(viewType)) {
        const size_t k = static_cast<size_t>(Kind(viewType));
        if (k <= timeList.size())
            return static_cast<uint32_t>(timeList[k - 1].end - timeList[k - 1].start);
    }
    return settings.sevenDayActiveTime;
}

Game::FunctionType SevendaysAwardProxy::ReplaceFunctionType(SevenDayType viewType) {
    return View::IsIndividuality(viewType) ? Game::FunctionType::SevendaysUnit
                                           : Game::FunctionType::SevendaysGift;
}

void SevendaysAwardProxy::UpdateStatus(SevenDayType viewType) {
    if (!KnownKind(viewType))
        return;
    const size_t k = static_cast<size_t>(Kind(viewType));
    const int64_t e = GetOpenServerTime(viewType);
    // The flag lets this event fire once; it stays set until OpenServerTime clears it. Closing is
    // separate and goes by GetRewardTime.
    if (e > static_cast<int64_t>(Game::GameData::GetGameData().sevenDayActiveTime) && !unactivedSevenday[k]) {
        unactivedSevenday[k] = true;
        unactivedSevendayAction.Invoke(viewType);
        ChangedFeed();
    }
    // Closed by its time once; closed again on every tick while the function that gates it is shut.
    Game::GameProxy* game = Game::GameProxy::Instance();
    // Without a GameProxy the function counts as shut, so the kind is closed rather than left
    // open.
    const bool gated = !game || !game->FunctionIsOpen(ReplaceFunctionType(viewType), false);
    if ((e > static_cast<int64_t>(GetRewardTime(viewType)) && !closeSevenday[k]) || gated) {
        closeSevenday[k] = true;
        closeSevendayAction.Invoke(viewType);
        UI::ReminderFeed::Get().Changed(R::closeSevenday(static_cast<int64_t>(k)));
    }
}

// overTime counts from the server's opening, or for personal kinds from the character's creation
// and not from the window's start. The goal is over in the very second it is reached.
bool SevendaysAwardProxy::IsEndBySevendaysAwardData(SevenDayType viewType,
                                                    const SevendaysAwardData& awardData) const {
    if (viewType == SevenDayType::Server)
        return _systemTimeTicks + Now() - _systemTimeMark >= static_cast<int64_t>(awardData.overTime);
    if (View::IsIndividuality(viewType))
        return Now() >= Creation() + static_cast<int64_t>(awardData.overTime);
    return false;
}

uint8_t SevendaysAwardProxy::GetTipsTagsByDayId(uint32_t dayId, SevenDayType viewType) {
    const int32_t typeId = GetTypeId(viewType);
    uint8_t bits = 0;
    const auto tabs = SevendaysTabsData::GetSevendaysDataByDay(dayId, typeId);
    // Bit p stands for the tab at place p, so dots on tabs 0 and 2 give 5. A byte has room for
    // eight, hence the second limit.
    for (size_t p = 0; p < tabs.size() && p < 8; ++p) {
        const auto rows = SevendaysAwardData::GetSevendaysAwardDataByTabId(tabs[p]->tabId, typeId);
        bool dot = false;
        // Tabs whose id is divisible by 4 are judged as sales: their first row alone decides. In
        // the others a single claimable goal is enough for a dot.
        if (tabs[p]->tabId % 4 != 0) {
            for (const auto& row : rows) {
                const SevendaysElement* e = GetSevendaysDataById(row->sevendaysAwardId);
                if (e && e->status == 1) {
                    dot = true;
                    break;
                }
            }
        } else if (!rows.empty()) {
            const SevendaysAwardData& r = *rows.front();
            const SevendaysElement* e = GetSevendaysDataById(r.sevendaysAwardId);
            const HalfSale* sale = GetHalfSaleById(r.sevendaysAwardId);
            // The dot goes out when the period ends or the status is 2. For the server event a
            // sale record must exist as well, and its number must differ from num.
            dot = !IsUnactived(viewType) && (!e || e->status != 2) &&
                  (viewType != SevenDayType::Server || (sale && sale->number != r.num));
        }
        if (dot)
            bits |= static_cast<uint8_t>(1u << p);
    }
    return bits;
}

uint8_t SevendaysAwardProxy::GetTipsDays(SevenDayType viewType) {
    if (!m_timing)
        return 0;  // before the login's timing every day reads as day 7
    uint8_t bits = 0;
    const uint32_t cur = GetCurrentDay(viewType);
    // Day d sets bit d - 1, so dots on days 1 and 3 give 5. GetCurrentDay stays within 7, which
    // fits the byte.
    for (uint32_t d = 1; d <= cur; ++d)
        if (GetTipsTagsByDayId(d, viewType) != 0)
            bits |= static_cast<uint8_t>(1u << (d - 1));
    return bits;
}

// Searches the tabs of day 7 and returns a copy of the first ChooseHero row's rewards; nullopt
// means no such row, unlike a row with an empty list.
std::optional<std::vector<Game::GameResData>> SevendaysAwardProxy::GetChooseHero(SevenDayType viewType) {
    const int32_t typeId = GetTypeId(viewType);
    for (const auto& tab : SevendaysTabsData::GetSevendaysDataByDay(7, typeId))
        for (const auto& row : SevendaysAwardData::GetSevendaysAwardDataByTabId(tab->tabId, typeId))
            if (row->sevendaysAwardType == static_cast<uint32_t>(Game::ESevenDayType::ChooseHero))
                return row->awards;
    return std::nullopt;
}

}  // namespace Zel::SevendaysAward::Model
