/*
 * Keeps which titles the player has and a running sum of their bonuses. The server's character
 * info and claimed title tasks both end in Obtain, which moves an id between the lists and adds
 * its bonus exactly once; the heroes are then recomputed. Stat, battle and reminder code reach the
 * results through callbacks installed in Awake and withdrawn in OnDestroy. Both lists are
 * optionals: unset means nothing has been received or built yet, which differs from an empty list.
 */
#include "guide/title/PlayerTitleProxy.h"

#include <algorithm>

#include "battle/ClientBattlePlayerSources.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/GameController.h"
#include "guide/task/TaskData.h"
#include "guide/task/TaskInfo.h"
#include "guide/task/TaskProxy.h"
#include "guide/task/TaskUtil.h"
#include "guide/title/PlayerTitleData.h"
#include "hero/model/HeroProxy.h"
#include "hero/stats/StatSources.h"
#include "items/model/ItemData.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/UIUtil.h"

namespace Zel::PlayerTitle::Model {

using Game::PropertyData;
using GameBase::Language::Language;
using Hero::Model::EStatSource;
using Hero::Model::PropertyPair;
namespace R = UI::Reminder;

thread_local PlayerTitleProxy* PlayerTitleProxy::instance = nullptr;

namespace {
bool Contains(const std::vector<uint32_t>& list, uint32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
// Adds the row's two base sets onto what the caller passes in. An id without a row in the table
// adds nothing.
void AddSets(uint32_t id, PropertyData& value, PropertyData& percent) {
    if (auto row = PlayerTitleData::GetTitleData(id)) {
        value = value + row->pdBaseValue;
        percent = percent + row->pdBasePercent;
    }
}
}  // namespace

void PlayerTitleProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "PlayerTitleProxy must be singleton");
    // The callbacks look up instance on every call and capture no pointer, so without a live proxy
    // they return an empty pair. The hero is ignored because every hero gets the same title bonus.
    Hero::Model::StatSources::Provide(EStatSource::PlayerTitle, [](const Hero::Model::HeroInfo&, bool) {
        PropertyPair pair;
        if (instance)
            instance->ValidateBattleProp(nullptr, pair.value, pair.percent, true);
        return pair;
    });
    Battle::Model::ClientBattlePlayerSources::titles = [](const Protocol::ClientBattlePlayer& player) {
        PropertyPair pair;
        // Copies the ids out of the message because ValidateBattleProp takes a vector. Passing
        // false makes it honour this list, which may belong to another player.
        const std::vector<uint32_t> ids(player.activetitleid().begin(), player.activetitleid().end());
        if (instance)
            instance->ValidateBattleProp(&ids, pair.value, pair.percent, false);
        return pair;
    };
    UI::ReminderFeed::Get().Provide(R::PlayerTitleProxy::ShowReminder,
                                    [] { return instance && instance->ShowReminder(0) ? 1 : 0; });
}

void PlayerTitleProxy::Start() {
    if (Game::GameController* gc = Game::GameController::Instance()) {
        gc->charInfoModelsHandler.Add(this, &PlayerTitleProxy::OnCharInfo);
        m_hooked = true;
    }
}

void PlayerTitleProxy::OnDestroy() {
    if (m_hooked)
        if (Game::GameController* gc = Game::GameController::Instance())
            gc->charInfoModelsHandler.Remove(this, &PlayerTitleProxy::OnCharInfo);
    // Only the component that holds the singleton may withdraw the callbacks; a rejected duplicate
    // would otherwise wipe out those of the live one. This has to come before ReleaseSingleton,
    // while instance can still be compared.
    if (instance == this) {
        Hero::Model::StatSources::Provide(EStatSource::PlayerTitle, nullptr);
        Battle::Model::ClientBattlePlayerSources::titles = nullptr;
        UI::ReminderFeed::Get().Withdraw(R::PlayerTitleProxy::ShowReminder);
    }
    Engine::ReleaseSingleton(instance, this);
}

void PlayerTitleProxy::OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg) {
    UpdateObtainedPlayerTitle(std::vector<uint32_t>(msg.activetitleid().begin(), msg.activetitleid().end()));
    UpdateWearingPlayerTitle(msg.weartitleid());
}

void PlayerTitleProxy::RecomputeHeroes() {
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
        heroes->SetAllHeroPropertyData();
}

void PlayerTitleProxy::ReminderChanged() {
    UI::ReminderFeed::Get().Changed(R::PlayerTitleProxy::ShowReminder);
}

void PlayerTitleProxy::BuildNotObtained() {
    // Starts again from an empty list, then takes the table's rows in table order, leaving out the
    // obtained ones. With no obtained list yet, every row goes in.
    mNotObtainedTitleIds.emplace();
    for (const auto& [id, row] : PlayerTitleData::AllData())
        if (!mObtainedTitleIds || !Contains(*mObtainedTitleIds, id))
            mNotObtainedTitleIds->push_back(id);
}

bool PlayerTitleProxy::Obtain(uint32_t id) {
    if (!mObtainedTitleIds)
        mObtainedTitleIds.emplace();
    // Done before the duplicate test, so an id that is already obtained still leaves this list and
    // the two lists stay disjoint.
    if (mNotObtainedTitleIds)
        std::erase(*mNotObtainedTitleIds, id);
    // Stops a repeated id from adding its bonus again. For the ids 4, 4, 7 the second 4 returns
    // here, and the sums hold 4 and 7 once each.
    if (Contains(*mObtainedTitleIds, id))
        return false;
    mObtainedTitleIds->push_back(id);
    AddSets(id, pdBaseValue, pdBasePercent);
    return true;
}

// Only ever adds: {3, 5} followed by {5, 8} leaves 3, 5 and 8 obtained. An empty first list still
// sets the optional, which marks the obtained titles as known.
void PlayerTitleProxy::UpdateObtainedPlayerTitle(const std::vector<uint32_t>& ids) {
    if (!mNotObtainedTitleIds)
        BuildNotObtained();
    if (!mObtainedTitleIds) {
        // The sums restart only together with the list, so they always match the ids in it.
        // Resetting them on a later call would lose the bonus of titles that Obtain then skips as
        // duplicates.
        pdBaseValue = PropertyData();
        pdBasePercent = PropertyData();
        mObtainedTitleIds.emplace();
    }
    for (uint32_t id : ids) Obtain(id);
    RecomputeHeroes();
    ReminderChanged();
}

// Stops at the first title in table order that names the task. It does not announce a reminder
// change itself; the controller's claim handler does that once the task has been dealt with.
uint32_t PlayerTitleProxy::UpdateObtainedPlayerTitleByTask(uint32_t taskId) {
    for (const auto& [id, row] : PlayerTitleData::AllData()) {
        if (row->resourceFromType != PlayerTitleData::TypeTask || row->resourceFromValue != taskId)
            continue;
        if (!mNotObtainedTitleIds)
            BuildNotObtained();
        // The result is ignored, so the id is returned even if the title was already obtained.
        Obtain(id);
        RecomputeHeroes();
        return id;
    }
    return 0;
}

void PlayerTitleProxy::UpdateWearingPlayerTitle(uint32_t titleId) {
    // No recompute is needed, because the bonus depends on the obtained titles and not on the worn
    // one.
    mWearingTitleId = titleId;
}

void PlayerTitleProxy::ValidateBattleProp(const std::vector<uint32_t>* ids, PropertyData& value,
                                          PropertyData& percent, bool passValidate) const {
    // Without a list, or when validation is waived, the player's own running sums are the answer.
    // On every path the outputs are overwritten, not added to.
    if (passValidate || !ids) {
        value = pdBaseValue;
        percent = pdBasePercent;
        return;
    }
    // The player's own ids are distinct, so equal sizes plus each own id being found prove the
    // same set in any order. Own {2, 5} matches {5, 2}, but not {2, 2}, where 5 is missing.
    const bool same = mObtainedTitleIds && mObtainedTitleIds->size() == ids->size() &&
                      std::all_of(mObtainedTitleIds->begin(), mObtainedTitleIds->end(),
                                  [ids](uint32_t id) { return Contains(*ids, id); });
    if (same) {
        value = pdBaseValue;
        percent = pdBasePercent;
        return;
    }
    // The side's own titles, each once.
    value = PropertyData();
    percent = PropertyData();
    std::vector<uint32_t> seen;
    for (uint32_t id : *ids) {
        // Unlike the obtained list, the incoming one may repeat an id; {3, 3, 8} must count 3
        // once.
        if (Contains(seen, id))
            continue;
        seen.push_back(id);
        AddSets(id, value, percent);
    }
}

std::string PlayerTitleProxy::PropEffectsDesc() const {
    return UI::UIUtil::GetPropertyDataDescribe(&pdBaseValue, &pdBasePercent, true, false, {}, false, true);
}

bool PlayerTitleProxy::ShowReminder(int32_t kind) const {
    if (kind == 3)
        return false;
    std::vector<uint32_t> list;
    if (kind == 0) {
        // Reads the table and not the two lists, so this kind works even before the server has
        // sent the obtained titles.
        for (const auto& [id, row] : PlayerTitleData::AllData()) list.push_back(id);
    } else if (kind == 2) {
        if (!mNotObtainedTitleIds)
            return false;
        list = *mNotObtainedTitleIds;
    } else {
        if (!mObtainedTitleIds)
            return false;
        list = *mObtainedTitleIds;
    }
    // A title counts when its task is finished but unclaimed and the title is not yet obtained.
    // The obtained list therefore always gives false.
    return std::any_of(list.begin(), list.end(),
                       [this](uint32_t id) { return !AlreadyGotTitle(id) && HasMeetRequirement(id); });
}

// Either widget may be null. An unknown id, such as 0 for no title, hides the sprite but only
// blanks the label.
void PlayerTitleProxy::DrawPlayerTitleUI(Engine::UISprite* sprite, Engine::UILabel* label, uint32_t titleId) {
    auto row = PlayerTitleData::GetTitleData(titleId);
    if (!row) {
        if (sprite)
            sprite->gameObject()->SetActive(false);
        if (label)
            label->text("");
        return;
    }
    if (sprite) {
        // Undoes the hiding above, since the same sprite may have been drawn earlier for an id
        // without a row.
        sprite->gameObject()->SetActive(true);
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            sprite->atlas(ui->GetAtlas(row->atlasName));
        sprite->spriteName(row->iconName);
    }
    if (label) {
        label->text(Language::GetLanguageById(row->titleNameId));
        label->gradientBottom = PlayerTitleData::GetLabelColor(*row);
        label->effectColor = PlayerTitleData::GetSurroundingColor(*row);
    }
}

std::vector<uint32_t> PlayerTitleProxy::GetTitleIdsByType(int32_t kind) const {
    // Kind 2 picks the titles still to get and every other value the obtained ones, so 0 and 3 do
    // not mean here what they mean in ShowReminder. The result is a copy, empty while the list is
    // unset.
    const auto& list = kind == 2 ? mNotObtainedTitleIds : mObtainedTitleIds;
    return list ? *list : std::vector<uint32_t>();
}

bool PlayerTitleProxy::AlreadyGotTitle(uint32_t titleId) const {
    return mObtainedTitleIds && Contains(*mObtainedTitleIds, titleId);
}

// Null covers several cases: an unknown title, one that does not come from a task, no task proxy,
// or no such task held by it. Callers treat them all alike.
std::shared_ptr<Task::Model::TaskInfo> PlayerTitleProxy::GetRelatedTaskInfo(uint32_t titleId) const {
    auto row = PlayerTitleData::GetTitleData(titleId);
    if (!row || row->resourceFromType != PlayerTitleData::TypeTask)
        return nullptr;
    Task::Model::TaskProxy* tasks = Task::Model::TaskProxy::Instance();
    return tasks ? tasks->GetTask(row->resourceFromValue) : nullptr;
}

bool PlayerTitleProxy::HasMeetRequirement(uint32_t titleId) const {
    auto task = GetRelatedTaskInfo(titleId);
    // Both flags matter: a finished task whose reward is taken has isGet set and no longer
    // qualifies.
    return task && task->isComplete && !task->isGet;
}

bool PlayerTitleProxy::CanGoGet(uint32_t titleId) const {
    auto task = GetRelatedTaskInfo(titleId);
    // A functionId of 0 means the task leads to no window.
    return task && task->data && task->data->functionId != 0;
}

std::string PlayerTitleProxy::GetRequirementWord(uint32_t titleId) const {
    auto row = PlayerTitleData::GetTitleData(titleId);
    if (!row)
        return {};
    // A text of the title's own wins over one built from its source.
    if (row->titleTextId != 0)
        return Language::GetLanguageById(row->titleTextId);
    if (row->resourceFromType == PlayerTitleData::TypeItem) {
        auto item = Item::Model::ItemData::GetItemData(row->resourceFromValue);
        return Language::GetLanguageById(WordItemRequirement, item ? item->NameWithColor() : std::string());
    }
    if (row->resourceFromType == PlayerTitleData::TypeTask) {
        // Uses the configured task row and not the player's live task, so the text is still there
        // after the controller has removed the claimed task.
        auto task = Task::Model::TaskData::GetTaskData(row->resourceFromValue);
        return task ? Task::TaskUtil::GetTaskDescription(*task) : std::string();
    }
    return {};
}

}  // namespace Zel::PlayerTitle::Model
