/*
 * Keeps the locked and unlocked rows of hero unlocking and answers whether any locked row could be
 * unlocked now. The login bundle passes through OnCharInfo to Init, which rebuilds everything from
 * the table; each confirmed unlock then goes through SetHeroAwarkInfo, which moves one row across.
 * Both end by rebuilding the display order and reporting the reminder as changed. Strengthened or
 * newly added heroes only report the reminder, since they can change the answer but not the lists.
 */
#include "heroscreens/heroawake/HeroAwakeProxy.h"

#include <algorithm>

#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/heroawake/HeroAwakeData.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::HeroAwake::Model {

using GameBase::MDebug;
namespace R = UI::Reminder;

thread_local HeroAwakeProxy* HeroAwakeProxy::instance = nullptr;
thread_local std::function<void(uint32_t)> HeroAwakeProxy::showObtainedHero;

namespace {
constexpr uint32_t kHeroType = 3;  // EGameResType HERO
}

void HeroAwakeProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "HeroAwakeProxy must be singleton");
    // The main screen's unlock dot asks the hero model, which hands the question to this model.
    Hero::Model::HeroUtil::heroUnlockCheck = [] { return CheckAllHeroCanAwake(); };
}

void HeroAwakeProxy::Start() {
    if (Game::GameController* game = Game::GameController::Instance()) {
        game->charInfoModelsHandler.Add(this, &HeroAwakeProxy::OnCharInfo);
        // Each flag records that its handlers were added, so OnDestroy removes only what Start
        // hooked.
        m_gameHooked = true;
    }
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance) {
        heroes->setStrengthenLevelHandler.Add(
            this, [this](uint64_t, uint32_t, uint32_t, auto) { OnHeroesChanged(); });
        heroes->addHeroHandler.Add(this, [this](Hero::Model::HeroProxy::Hero) { OnHeroesChanged(); });
        m_heroesHooked = true;
    }
}

void HeroAwakeProxy::OnDestroy() {
    if (m_gameHooked)
        if (Game::GameController* game = Game::GameController::Instance())
            game->charInfoModelsHandler.Remove(this, &HeroAwakeProxy::OnCharInfo);
    if (m_heroesHooked)
        if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance) {
            heroes->setStrengthenLevelHandler.Remove(this);
            heroes->addHeroHandler.Remove(this);
        }
    // Tested before the release below, while instance can still equal this. A component that is
    // not the current singleton leaves the installed check alone.
    if (instance == this)
        Hero::Model::HeroUtil::heroUnlockCheck = nullptr;
    Engine::ReleaseSingleton(instance, this);
}

void HeroAwakeProxy::OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg) {
    Init(std::vector<uint32_t>(msg.awakeheroes().begin(), msg.awakeheroes().end()));
}

void HeroAwakeProxy::OnHeroesChanged() {
    UI::ReminderFeed::Get().Changed(R::HeroUtil::CheckAllHeroCanAwake);
}

void HeroAwakeProxy::Init(const std::vector<uint32_t>& awakedList) {
    // Starting from empty lists means a repeated login bundle replaces the state instead of adding
    // to it.
    herosAwakeDic.clear();
    unAwakeHeroList.clear();
    // A copy: later unlocks extend the model's list, never the caller's.
    awakedHeroList = awakedList;
    // With table rows 1, 2, 3 and a login list of 3, 1, the locked list is 2, the unlocked list
    // stays 3, 1 and the display order becomes 2, 3, 1. A login id without a table row stays in
    // the unlocked list but gets no map entry here.
    for (const auto& [id, row] : HeroAwakeData::GetHeroAwakeDataDic()) {
        const bool awaked = std::find(awakedList.begin(), awakedList.end(), id) != awakedList.end();
        herosAwakeDic[id] = awaked;
        if (!awaked)
            unAwakeHeroList.push_back(id);
    }
    RebuildOrder();
    UI::ReminderFeed::Get().Changed(R::HeroUtil::CheckAllHeroCanAwake);
}

void HeroAwakeProxy::RebuildOrder() {
    std::vector<uint32_t> order = unAwakeHeroList;
    order.insert(order.end(), awakedHeroList.begin(), awakedHeroList.end());
    awakeHeroList = std::move(order);
}

bool HeroAwakeProxy::IsAwaked(uint32_t id) const {
    // Uses find rather than indexing, so asking about an unknown id returns false and adds no
    // entry.
    auto it = herosAwakeDic.find(id);
    return it != herosAwakeDic.end() && it->second;
}

void HeroAwakeProxy::SetHeroAwarkInfo(
    uint32_t templateId, const google::protobuf::RepeatedPtrField<Protocol::ClientSource>& sources) {
    herosAwakeDic[templateId] = true;
    std::erase(unAwakeHeroList, templateId);
    // A repeated confirmation must not list the row twice; it keeps the place it already has.
    if (std::find(awakedHeroList.begin(), awakedHeroList.end(), templateId) == awakedHeroList.end())
        awakedHeroList.push_back(templateId);
    RebuildOrder();
    // A single hero goes to the hero view if the hook is installed. Two sources, even both heroes,
    // go to the award list, and an empty list shows nothing.
    if (sources.size() == 1 && sources[0].sourcetype() == kHeroType && showObtainedHero) {
        showObtainedHero(sources[0].sourceid());
    } else if (!sources.empty()) {
        if (Game::GameController* game = Game::GameController::Instance())
            game->awardListHandler.Invoke(UI::GameResUtil::ParseGameResDataList(&sources));
    }
    // Raised after the map and all three lists are updated, so listeners read the new state.
    setAwakeHeroHandler.Invoke(templateId);
    UI::ReminderFeed::Get().Changed(R::HeroUtil::CheckAllHeroCanAwake);
}

// Returns false before the first Init, because the locked list is still empty. Ids without a table
// row are skipped, and the search stops at the first row that qualifies.
bool HeroAwakeProxy::CheckAllHeroCanAwake() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    const HeroAwakeProxy* proxy = instance;
    if (!game || !proxy || !game->FunctionIsOpen(Game::FunctionType::HeroAwake, false))
        return false;
    for (uint32_t id : proxy->unAwakeHeroList)
        if (auto row = HeroAwakeData::GetHeroAwakeData(id); row && row->RequirementsMet())
            return true;
    return false;
}

}  // namespace Zel::HeroAwake::Model
