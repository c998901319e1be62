/*
 * Keeps the medal tasks reported by the server, tracks which medals have lit up and supplies their
 * summed bonus to the hero stats. Quest lists come in through the GameController events and
 * replace the task list, while a change of the Medal resource recomputes the formation heroes and
 * re-tests the medals. Each newly lit medal is announced through updateMedalHandler, and
 * MedalItemView can then call ShowPropertyAlert and, after a delay, ShowAwardView. The flags in
 * medalDic are built on first use and stay on once set, whereas the bonus and the active count
 * test the resource afresh on each call.
 */
#include "heroscreens/medal/MedalProxy.h"

#include <tuple>

#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "hero/model/HeroProxy.h"
#include "hero/stats/StatSources.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/Alert.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/UIUtil.h"

namespace Zel::Medal::Model {

using Game::PropertyData;
using GameBase::Language::Language;
using Hero::Model::EStatSource;
using Hero::Model::PropertyPair;
using Hero::Model::StatSources;
namespace R = UI::Reminder;

thread_local MedalProxy* MedalProxy::instance = nullptr;
thread_local std::function<void(uint32_t)> MedalProxy::showTaskAward;

void MedalProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "MedalProxy must be singleton");
    // The hero model keeps the bonus to the heroes of the two formations.
    StatSources::Provide(EStatSource::Medal, [](const Hero::Model::HeroInfo&, bool) {
        PropertyPair pair;
        ReadActiveBonus(pair.value, pair.percent);
        return pair;
    });
    // The callback captures nothing and goes through instance, so it yields 0 when there is no
    // proxy.
    UI::ReminderFeed::Get().Provide(R::MedalProxy::CanShowReminder,
                                    [] { return instance && instance->CanShowReminder() ? 1 : 0; });
}

void MedalProxy::Start() {
    if (Game::GameController* game = Game::GameController::Instance()) {
        game->charInfoModelsHandler.Add(this, &MedalProxy::OnCharInfo);
        game->newDayModelsHandler.Add(this, &MedalProxy::OnNewDay);
        // Remembers that the handlers were added, so OnDestroy removes them only if Start got this
        // far; the same holds for m_resHooked.
        m_gameHooked = true;
    }
    if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
        proxy->setBaseResHandler.Add(this, &MedalProxy::OnBaseRes);
        m_resHooked = true;
    }
}

void MedalProxy::OnDestroy() {
    if (m_gameHooked)
        if (Game::GameController* game = Game::GameController::Instance()) {
            game->charInfoModelsHandler.Remove(this, &MedalProxy::OnCharInfo);
            game->newDayModelsHandler.Remove(this, &MedalProxy::OnNewDay);
        }
    if (m_resHooked)
        if (Game::GameProxy* proxy = Game::GameProxy::Instance())
            proxy->setBaseResHandler.Remove(this, &MedalProxy::OnBaseRes);
    // Only the registered instance takes its providers back; destroying another MedalProxy must
    // not cut off the bonus and reminder of the one in use. The test comes before
    // ReleaseSingleton, which is handed the instance pointer.
    if (instance == this) {
        StatSources::Provide(EStatSource::Medal, nullptr);
        UI::ReminderFeed::Get().Withdraw(R::MedalProxy::CanShowReminder);
    }
    Engine::ReleaseSingleton(instance, this);
}

void MedalProxy::OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg) {
    SetMedalRewardList(msg.quests());
}

void MedalProxy::OnNewDay(const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf& msg) {
    SetMedalRewardList(msg.quests());
}

void MedalProxy::SetMedalRewardList(const Quests& quests) {
    _medalRewardList.clear();
    for (const Protocol::ClientQuest& quest : quests) {
        if (!TaskData::IsMedalTask(quest.questid()))
            continue;
        // A quest that yields no task is dropped, since UpdateRewardStatus, RemoveRewardById and
        // CanShowReminder dereference the entries without a null test.
        if (Task task = TaskInfo::FromQuest(quest))
            _medalRewardList.push_back(std::move(task));
    }
    ReminderChanged();
}

void MedalProxy::OnBaseRes(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type != Game::EBaseResType::Medal)
        return;
    // The bonus reads the resource, so the formations change with it; medals reached by it light up now
    // rather than at the next task update.
    RecomputeFormationHeroes();
    // Before medalDic exists there is nothing to light up: building it later tests every medal
    // against the resource as it is then.
    if (medalDic)
        RetestMedals();
}

// Builds the flags from the whole table. The MedalInfo constructor tests its own row, so medals
// already reached start out active and raise no event.
void MedalProxy::MakeMedalDic() {
    medalDic.emplace();
    for (const auto& [id, row] : MedalData::medalDataDic.All())
        (*medalDic)[id] = std::make_shared<MedalInfo>(row);
}

// Needs medalDic to be built, as it is dereferenced without a test. The index sent with the event
// is the medal's position in the whole table, counting unchanged medals too. With limits 10, 20
// and 30 and the resource going from 5 to 25, the events carry indexes 0 and 1, and tempMedalData
// ends up as the second row.
bool MedalProxy::RetestMedals() {
    bool any = false;
    int32_t index = 0;
    for (const auto& [id, row] : MedalData::medalDataDic.All()) {
        auto it = medalDic->find(id);
        if (it != medalDic->end() && !it->second->IsActivate() && row->IsActive()) {
            // Stored, and the flag turned on, before the event goes out: a listener that calls
            // ShowPropertyAlert reads this row, and one that asks IsActivate must get true.
            tempMedalData = row;
            it.value()->Activate();
            any = true;
            // A screen that follows shows the effect and then the claim's reward.
            if (!updateMedalHandler.Empty())
                m_activationShowing = true;
            updateMedalHandler.Invoke(it->second, index);
        }
        ++index;
    }
    return any;
}

// The medals are tested even when the task's id is not in the list. False can mean a null task, no
// new medal, or that this call was the one that built medalDic.
bool MedalProxy::UpdateRewardStatus(const Task& task) {
    if (!task)
        return false;
    for (Task& listed : _medalRewardList) {
        if (listed->uiId != task->uiId)
            continue;
        listed = task;
        RecomputeFormationHeroes();
        updateTaskHandler.Invoke(task);
        ReminderChanged();
        // Leaving the loop straight after the callbacks matters: a listener that alters the list
        // could invalidate its iterators.
        break;
    }
    if (!medalDic) {
        // The first look at the medals takes them as they stand: no event for those already reached.
        MakeMedalDic();
        return false;
    }
    return RetestMedals();
}

bool MedalProxy::RemoveRewardById(uint32_t taskId) {
    for (auto it = _medalRewardList.begin(); it != _medalRewardList.end(); ++it) {
        if ((*it)->uiId != taskId)
            continue;
        // Erasing destroys the list's own pointer, so this copy keeps the task alive for the
        // listeners, who already find it gone from the list.
        Task removed = *it;
        _medalRewardList.erase(it);
        updateTaskHandler.Invoke(removed);
        ReminderChanged();
        return true;
    }
    return false;
}

bool MedalProxy::CanShowReminder() const {
    for (const Task& task : _medalRewardList)
        if (task->isComplete && !task->isGet)
            return true;
    return false;
}

// Builds the flags if this is the first look at the medals. An id that is not in the table gives
// null.
MedalProxy::Info MedalProxy::GetMedalInfo(int32_t medalId) {
    if (!medalDic)
        MakeMedalDic();
    auto it = medalDic->find(medalId);
    return it == medalDic->end() ? nullptr : it->second;
}

// Counts by the current resource and not by the MedalInfo flags. If the resource falls below a
// limit, this count drops while the medal's flag stays on.
int32_t MedalProxy::GetActivateMedalCount() const {
    int32_t count = 0;
    for (const auto& [id, row] : MedalData::medalDataDic.All())
        if (row->IsActive())
            ++count;
    return count;
}

int32_t MedalProxy::GetMedalTotalCount() const {
    return static_cast<int32_t>(MedalData::medalDataDic.All().size());
}

void MedalProxy::ReadActiveBonus(PropertyData& value, PropertyData& percent) {
    // Both outputs are reset first, so whatever the caller passed in is overwritten, not added to.
    value = PropertyData();
    percent = PropertyData();
    for (const auto& [id, row] : MedalData::medalDataDic.All()) {
        if (!row->IsActive())
            continue;
        value += row->Value();
        percent += row->Percent();
    }
}

std::string MedalProxy::GetActivateMedalPropertyDes() const {
    PropertyData value, percent;
    ReadActiveBonus(value, percent);
    std::string text = UI::UIUtil::GetPropertyDataDescribe(&value, &percent, true, false, {}, false);
    return text.empty() ? Language::GetLanguageById(WordNone) : text;
}

std::string MedalProxy::GetMedalPropertyByMedalData(const MedalData* row, bool uiForm) {
    // A null row is treated as a medal without bonus, and so ends in the WordNone text if the
    // description comes out empty.
    const PropertyData value = row ? row->Value() : PropertyData();
    const PropertyData percent = row ? row->Percent() : PropertyData();
    std::string text = UI::UIUtil::GetPropertyDataDescribe(&value, &percent, uiForm, false, {}, false);
    return text.empty() ? Language::GetLanguageById(WordNone) : text;
}

// Announces the medal that RetestMedals lit last; before the first one there is nothing to show.
// If several light up in one pass, a call made after the pass names just the last of them.
void MedalProxy::ShowPropertyAlert() const {
    if (!tempMedalData)
        return;
    const std::string text =
        Language::GetLanguageById(WordActivated, Language::GetLanguageById(tempMedalData->nameWordsID),
                                  GetMedalPropertyByMedalData(tempMedalData.get(), false));
    UI::Alert::FlyWordsProperty(text, {0, 0, 0}, FONT_SIZE,
                                Engine::Color{192.0f / 255, 237.0f / 255, 11.0f / 255, 1},
                                Engine::Color{0, 0, 0, 1});
}

void MedalProxy::Questid(uint32_t id) {
    questid = id;
    m_awardShown = false;
}

void MedalProxy::ShowAwardView() {
    // Cleared ahead of the early returns, so that the flag does not stay on when there is no
    // reward to show.
    m_activationShowing = false;
    if (m_awardShown || questid == 0)
        return;
    auto row = TaskData::GetTaskData(questid);
    if (!row)
        return;
    // Set before the hook is tested and called: a missing hook is logged once per claim, and a
    // call made from inside the pop-up hook returns early.
    m_awardShown = true;
    if (!showTaskAward) {
        GameBase::MDebug::LogWarning("MedalProxy: no reward pop-up for task " + std::to_string(questid));
        return;
    }
    showTaskAward(questid);
}

void MedalProxy::RecomputeFormationHeroes() {
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
        heroes->SetFormationHeroPropertyData();
}

void MedalProxy::ReminderChanged() {
    UI::ReminderFeed::Get().Changed(R::MedalProxy::CanShowReminder);
}

}  // namespace Zel::Medal::Model
