/*
 * Holds the client's state of treasure robbing: shown treasures, rob targets, protection time, box
 * prizes, energy and tasks. Messages from the item proxy and the game controller come in through
 * the handlers hooked in Start, update or look up that state, and go on to the views as events;
 * changes that can affect a reminder are also reported to the ReminderFeed. GetAllTreasureDic
 * rebuilds allTreasureDic, and IsShowTreasureByData, GetLastTreasureData and the item handlers
 * work with what the last rebuild left. OnDestroy undoes what Awake and Start registered.
 */
#include "modes/treasure/TreasureProxy.h"

#include <algorithm>

#include "engine/SafeSort.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "guide/task/TaskData.h"
#include "guide/task/TaskInfo.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewProxy.h"
#include "items/model/ItemData.h"
#include "items/model/ItemProxy.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/TimeUtil.h"

namespace Zel::Treasure::Model {

using GameBase::MDebug;
using Task::Model::ETaskShow;
using Task::Model::ETaskType;
using Task::Model::TaskData;
using Task::Model::TaskInfo;
namespace R = UI::Reminder::TreasureProxy;

// Each thread has its own pointer, which stays null on a thread where no proxy has claimed it.
thread_local TreasureProxy* TreasureProxy::instance = nullptr;

namespace {
// Without an ItemProxy nothing counts as owned.
uint32_t Owned(uint32_t itemId) {
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    return items ? items->GetItemCount(itemId) : 0;
}
bool IsFragment(uint32_t itemId) {
    auto row = Item::Model::ItemData::GetItemData(itemId);
    return row && row->itemType == Game::EItemType::Treasure;
}
int64_t Now() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}
}  // namespace

void TreasureProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "TreasureProxy must be singleton");
    UI::ReminderFeed& feed = UI::ReminderFeed::Get();
    // The providers go through instance on each call instead of capturing this, so they answer 0
    // while no proxy is registered.
    feed.Provide(R::HasUpopenedChest, [] { return instance && instance->HasUpopenedChest() ? 1 : 0; });
    for (ETaskType type : {ETaskType::ETaskType_EverydayTask, ETaskType::ETaskType_Achievement})
        feed.Provide(R::CanShowReminder(static_cast<int64_t>(type)),
                     [type] { return instance && instance->CanShowReminder(type) ? 1 : 0; });
}

void TreasureProxy::Start() {
    if (Game::GameController* gc = Game::GameController::Instance()) {
        gc->charInfoModelsHandler.Add(this, &TreasureProxy::OnCharInfo);
        gc->newDayModelsHandler.Add(this, &TreasureProxy::OnNewDay);
        gc->prizeInfoModelsHandler.Add(this, &TreasureProxy::OnPrizeInfo);
        // Set only once the handlers are really added, so OnDestroy does not try to remove ones
        // that were never hooked.
        m_gameHooked = true;
    }
    if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance()) {
        items->Event_AddItemHandler.Add(this, &TreasureProxy::OnItemsAdded);
        items->Event_RemoveItemHandler.Add(this, &TreasureProxy::OnItemsRemoved);
        m_itemsHooked = true;
    }
}

void TreasureProxy::OnDestroy() {
    // The controller and the item proxy are looked up again here, because either may have gone
    // since Start.
    if (m_gameHooked)
        if (Game::GameController* gc = Game::GameController::Instance()) {
            gc->charInfoModelsHandler.Remove(this, &TreasureProxy::OnCharInfo);
            gc->newDayModelsHandler.Remove(this, &TreasureProxy::OnNewDay);
            gc->prizeInfoModelsHandler.Remove(this, &TreasureProxy::OnPrizeInfo);
        }
    if (m_itemsHooked)
        if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance()) {
            items->Event_AddItemHandler.Remove(this, &TreasureProxy::OnItemsAdded);
            items->Event_RemoveItemHandler.Remove(this, &TreasureProxy::OnItemsRemoved);
        }
    // Only the registered proxy withdraws the providers; another instance being destroyed must
    // leave them in place. The test stands before the release below, while instance can still
    // equal this.
    if (instance == this) {
        UI::ReminderFeed& feed = UI::ReminderFeed::Get();
        feed.Withdraw(R::HasUpopenedChest);
        for (ETaskType type : {ETaskType::ETaskType_EverydayTask, ETaskType::ETaskType_Achievement})
            feed.Withdraw(R::CanShowReminder(static_cast<int64_t>(type)));
    }
    Engine::ReleaseSingleton(instance, this);
}

// Reports the chest key and both task keys whatever has changed, so callers need not work out
// which reminder they touched.
void TreasureProxy::RemindersChanged() const {
    UI::ReminderFeed& feed = UI::ReminderFeed::Get();
    feed.Changed(R::HasUpopenedChest);
    for (ETaskType type : {ETaskType::ETaskType_EverydayTask, ETaskType::ETaskType_Achievement})
        feed.Changed(R::CanShowReminder(static_cast<int64_t>(type)));
}

// --- treasures and fragments

bool TreasureProxy::TreasureBefore(const TreasureData& a, const TreasureData& b) {
    // A treasure without a first entry is compared with id 0 and no equipment row.
    const Game::GameResData* ta = a.First();
    const Game::GameResData* tb = b.First();
    const uint32_t ida = ta ? ta->subId : 0, idb = tb ? tb->subId : 0;
    auto ea = ta ? Hero::Model::EquipNewData::GetEquipNewData(ida) : nullptr;
    auto eb = tb ? Hero::Model::EquipNewData::GetEquipNewData(idb) : nullptr;
    // The higher quality comes first, so 5 stands before 4. If the qualities are equal or an
    // equipment row is missing, the lower product id decides, and after that the lower treasure
    // id.
    if (ea && eb && ea->quality != eb->quality)
        return ea->quality > eb->quality;
    if (ida != idb)
        return ida < idb;
    return a.id < b.id;
}

// Returns the member itself, so a reference from an earlier call sees the rebuilt contents too,
// and iterators into it do not survive this call.
const TreasureProxy::TreasureMap& TreasureProxy::GetAllTreasureDic() {
    allTreasureDic.clear();
    TreasureData::List& rows = TreasureData::GetTreasureData();
    // The rows are held by reference, so this reorders the config list itself, which
    // GetTreasureDataByDebrisId also walks.
    Engine::SafeSort(rows, [](const Row& a, const Row& b) { return a && b && TreasureBefore(*a, *b); });
    // A treasure that is not open is still shown once a single fragment of it is owned. If an id
    // occurs twice, the row that sorts first is kept.
    for (const Row& row : rows)
        if (row && (row->isOpen || HasTreasureDebris(*row)) && !allTreasureDic.contains(row->id))
            allTreasureDic.emplace(row->id, row);
    return allTreasureDic;
}

// Compares the row pointer as well as the id, so a different object with the same id does not
// count as shown.
bool TreasureProxy::IsShowTreasureByData(const Row& row) const {
    if (!row)
        return false;
    auto it = allTreasureDic.find(row->id);
    return it != allTreasureDic.end() && it->second == row;
}

bool TreasureProxy::HasTreasureDebris(const TreasureData& row) const {
    return std::any_of(row.debris.begin(), row.debris.end(),
                       [](const Game::GameResData& d) { return Owned(d.subId) != 0; });
}

bool TreasureProxy::CanCombineByTreasureData(const TreasureData& row) const {
    // all_of is true for an empty list, so without this test a treasure with no fragments would
    // count as ready to combine.
    if (row.debris.empty())
        return false;
    return std::all_of(row.debris.begin(), row.debris.end(), [](const Game::GameResData& d) {
        // A configured count of 0 still asks for one piece: counts of 0 and 2 need at least 1 and
        // 2 owned.
        return Owned(d.subId) >= std::max<uint32_t>(d.count, 1);
    });
}

// Rebuilds the map first so that newly gained fragments count. Asking for this reminder therefore
// also refreshes allTreasureDic for its other readers.
bool TreasureProxy::HasUpopenedChest() {
    GetAllTreasureDic();
    for (const auto& [id, row] : allTreasureDic)
        if (row && CanCombineByTreasureData(*row))
            return true;
    return false;
}

// The scarcest fragment sets the result: needing 2 and 1 with 7 and 5 owned gives min(3, 5) = 3.
// If no entry sets a bound the result is NoLimit, which callers have to be ready for.
uint32_t TreasureProxy::MaxComposeTreasureCount(const TreasureData& row) const {
    uint32_t most = NoLimit;
    for (const Game::GameResData& d : row.debris) {
        // An entry that uses none of a fragment sets no bound.
        if (d.count == 0)
            continue;
        uint64_t owned = 0;
        // Equipment is counted by its config id through EquipNewProxy; other resources go through
        // GameResUtil.
        if (d.eGameResType == Game::EGameResType::EQUIP) {
            const Hero::Model::EquipNewProxy* equips = Hero::Model::EquipNewProxy::instance;
            owned = equips ? equips->GetBaseEqiupCountByXMLId(d.subId) : 0;
        } else {
            owned = UI::GameResUtil::GetGameResCount(d);
        }
        // The minimum is taken in 64 bits before the cast, so a large owned count cannot be cut
        // short; the result never exceeds the previous bound.
        most = static_cast<uint32_t>(std::min<uint64_t>(most, owned / d.count));
    }
    return most;
}

// If several treasures use the same fragment, the first in the list's current order is returned;
// if none does, null.
TreasureProxy::Row TreasureProxy::GetTreasureDataByDebrisId(uint32_t debrisId) const {
    for (const Row& row : TreasureData::GetTreasureData())
        if (row && std::any_of(row->debris.begin(), row->debris.end(),
                               [debrisId](const Game::GameResData& d) { return d.subId == debrisId; }))
            return row;
    return nullptr;
}

// Falls back to the first entry of the map as last built, and to null while that map is empty.
TreasureProxy::Row TreasureProxy::GetLastTreasureData() const {
    if (_lastTreasureData)
        return _lastTreasureData;
    return allTreasureDic.empty() ? nullptr : allTreasureDic.begin()->second;
}

// Only tells the listeners; the map itself gains the row at the next GetAllTreasureDic. The
// reminders follow after the views have been told.
void TreasureProxy::AddTreasureHandler(const Row& row) {
    addTreasureToList.Invoke(row);
    RemindersChanged();
}

void TreasureProxy::UpdataDebrisNumberHandler(const Row& row) {
    updataDebrisHandler.Invoke(row);
    RemindersChanged();
}

void TreasureProxy::RemoveTreasure(const Row& row) {
    removeTreasureFromList.Invoke(row);
    RemindersChanged();
}

// Leads from an added item to its treasure: a treasure already in the map gets a number update,
// another one is announced as new. Two records of the same treasure send two events.
void TreasureProxy::OnItemsAdded(const Items& records) {
    for (const Protocol::ItemInfo& record : records) {
        if (!IsFragment(record.templateid()))
            continue;
        Row row = GetTreasureDataByDebrisId(record.templateid());
        if (!row) {
            MDebug::LogWarning("treasure fragment " + std::to_string(record.templateid()) +
                               " belongs to no treasure of config/treasure");
            continue;
        }
        if (IsShowTreasureByData(row))
            UpdataDebrisNumberHandler(row);
        else
            AddTreasureHandler(row);
    }
}

// Losing a fragment only updates the number, even when it was the last one. Taking a treasure off
// the list is announced through RemoveTreasure.
void TreasureProxy::OnItemsRemoved(const Items& records) {
    for (const Protocol::ItemInfo& record : records) {
        if (!IsFragment(record.templateid()))
            continue;
        Row row = GetTreasureDataByDebrisId(record.templateid());
        if (row && IsShowTreasureByData(row))
            UpdataDebrisNumberHandler(row);
    }
}

// --- rob targets

void TreasureProxy::SetHasDebrisPlayerList(const Players& players) {
    // A new list replaces the old one completely. If a charId comes twice, its first record is
    // kept.
    _hasDebrisPlayerList.clear();
    for (const Protocol::ClientBattlePlayer& player : players)
        if (!_hasDebrisPlayerList.contains(player.charid()))
            _hasDebrisPlayerList.emplace(player.charid(), TreasurePlayerInfo(player));
    addPlayerRobToListHandler.Invoke(_hasDebrisPlayerList);
}

// The pointer leads into the held map, so it must not be kept past the next
// SetHasDebrisPlayerList. An unknown id gives null.
const TreasurePlayerInfo* TreasureProxy::GetTreasurePlayerInfoByCharId(uint64_t charId) const {
    auto it = _hasDebrisPlayerList.find(charId);
    if (it == _hasDebrisPlayerList.end()) {
        MDebug::Log("noPlayer" + std::to_string(charId));
        return nullptr;
    }
    return &it->second;
}

// --- rob protection

void TreasureProxy::SetAvoidTime(int64_t time) {
    // The event goes out for whatever value arrives, even one already past, so a listener can ask
    // IsOpenAvoidTime whether protection is running.
    _avoidTime = time;
    startAvoidTimeHandler.Invoke();
}

bool TreasureProxy::IsOpenAvoidTime() const {
    return _avoidTime > Now();
}

// Not a plain getter: once the time is up, it clears the protection and fires the end event, and
// does so again on later calls. With an end at 1000, a call at 940 formats 60, and a call at 1000
// ends the protection and returns an empty string.
std::string TreasureProxy::GetAvoidTime() {
    if (_avoidTime != AvoidNone && _avoidTime - Now() > 0)
        return UI::TimeUtil::FormatTimeToDHMS(_avoidTime - Now());
    EndAvoidHandler();
    return {};
}

void TreasureProxy::EndAvoidHandler() {
    _avoidTime = AvoidNone;
    endAvoidTimeHandler.Invoke();
}

void TreasureProxy::OnPrizeInfo(const Protocol::LOBBY2CLIENT_PrizeInfoNtf& msg) {
    SetAvoidTime(static_cast<int64_t>(msg.avoidtime()));
}

// --- boxes

void TreasureProxy::SetBattleWinRewardInfo(const Protocol::RobPrize& prize) {
    _battleWinRewardInfo = TreasureRewardInfo(prize);
}

void TreasureProxy::SetOpenBoxReward(const Sources& sources) {
    // Prizes not yet taken from an earlier opening are dropped. The order is kept, because
    // GetOpenBoxReward hands them out from the front.
    _openBoxRewardList.clear();
    for (const Protocol::ClientSource& s : sources) _openBoxRewardList.emplace_back(s);
}

std::optional<Game::GameResData> TreasureProxy::GetOpenBoxReward() {
    if (_openBoxRewardList.empty())
        return std::nullopt;
    // Taken as a copy, since the element is erased below.
    Game::GameResData prize = _openBoxRewardList.front();
    // The revealed prize leaves the boxes still closed; one they do not show takes the first, so the closed
    // boxes never reveal more prizes than remain.
    std::vector<Game::GameResData>& shown = _battleWinRewardInfo.showRewardList;
    // The search runs from the back, so the last match is removed: with subIds 7, 9, 7 a prize 7
    // takes index 2, while a prize 5 matches nothing and takes index 0.
    size_t index = 0;
    for (size_t i = shown.size(); i-- > 0;)
        if (shown[i].subId == prize.subId) {
            index = i;
            break;
        }
    if (!shown.empty())
        shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(index));
    _openBoxRewardList.erase(_openBoxRewardList.begin());
    // The list is already empty when this fires, so a listener that calls GetOpenBoxRewardCount
    // gets the VIP value.
    if (_openBoxRewardList.empty())
        showCarttonMaskHanlder.Invoke();
    return prize;
}

// While prizes are waiting this is their number; otherwise it is the count set for the player's
// VIP level. A missing row or a count of 0 gives 1.
uint32_t TreasureProxy::GetOpenBoxRewardCount() const {
    if (!_openBoxRewardList.empty())
        return static_cast<uint32_t>(_openBoxRewardList.size());
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t vip = game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0;
    auto row = Game::VipData::GetVipData(vip);
    const uint32_t times = row ? row->treasureTimes : 0;
    return times == 0 ? 1 : times;
}

// Takes the first row in the table's order whose count differs from 1, without looking at the
// player's own level. It returns 0 when there is none.
uint32_t TreasureProxy::NextGiveTimesVipLevel() {
    for (const auto& [level, row] : Game::VipData::GetVipDataDic())
        if (row && row->treasureTimes != 1)
            return row->vipLv;
    return 0;
}

// --- energy items

void TreasureProxy::SetEnergyNum() {
    // Reads the owned count afresh and sends no event; EnergyReduce then lowers only this copy,
    // not the inventory.
    energyNum = Owned(Item::Model::ItemData::ENEGRY_ID);
}

void TreasureProxy::EnergyReduce() {
    // The count is unsigned, so lowering it from 0 would wrap to a huge number.
    if (energyNum == 0)
        return;
    --energyNum;
    updateEnergyNumHandler.Invoke();
}

// --- treasure tasks

std::vector<TreasureProxy::TaskPtr> TreasureProxy::TreasureTasksOf(
    const google::protobuf::RepeatedPtrField<Protocol::ClientQuest>& quests) {
    std::vector<TaskPtr> tasks;
    for (const Protocol::ClientQuest& quest : quests) {
        // Quests without a config row, or meant for another display, are left out.
        auto row = TaskData::GetTaskData(quest.questid());
        if (!row || row->show != static_cast<uint32_t>(ETaskShow::Treasure))
            continue;
        auto task = std::make_shared<TaskInfo>(quest.questid());
        task->Fill(quest, false);
        tasks.push_back(std::move(task));
    }
    return tasks;
}

void TreasureProxy::OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg) {
    TreasureRewardList(TreasureTasksOf(msg.quests()));
}

void TreasureProxy::OnNewDay(const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf& msg) {
    TreasureRewardList(TreasureTasksOf(msg.quests()));
}

// Replaces the whole list, so tasks missing from the new message disappear. The list is stored
// before the events, and listeners read the new state.
void TreasureProxy::TreasureRewardList(std::vector<TaskPtr> list) {
    _treasureRewardList = std::move(list);
    updateRewardStatusHandler.Invoke();
    RemindersChanged();
}

// Sends only the reminder change; unlike an update or a removal, it does not fire
// updateRewardStatusHandler.
void TreasureProxy::AddTaskInfoToList(TaskPtr task) {
    if (!task)
        return;
    _treasureRewardList.push_back(std::move(task));
    RemindersChanged();
}

// Replaces the held task that has the same uiId. False means that no such task is held and the
// list is unchanged.
bool TreasureProxy::UpdateRewardStatus(TaskPtr task) {
    if (!task)
        return false;
    for (TaskPtr& held : _treasureRewardList)
        if (held && held->uiId == task->uiId) {
            held = std::move(task);
            updateRewardStatusHandler.Invoke();
            RemindersChanged();
            // The loop has to end here: task has been moved from, and the next comparison would
            // read through a null pointer.
            return true;
        }
    return false;
}

bool TreasureProxy::RemoveRewardById(uint32_t questId) {
    auto it = std::find_if(_treasureRewardList.begin(), _treasureRewardList.end(),
                           [questId](const TaskPtr& t) { return t && t->uiId == questId; });
    if (it == _treasureRewardList.end())
        return false;
    // Erased before the events, so listeners see the list without the task.
    _treasureRewardList.erase(it);
    updateRewardStatusHandler.Invoke();
    RemindersChanged();
    return true;
}

// A task counts while it is complete and its reward has not been taken.
bool TreasureProxy::CanShowReminder(ETaskType type) const {
    return std::any_of(_treasureRewardList.begin(), _treasureRewardList.end(), [type](const TaskPtr& t) {
        return t && t->Kind() == type && t->isComplete && !t->isGet;
    });
}

}  // namespace Zel::Treasure::Model
