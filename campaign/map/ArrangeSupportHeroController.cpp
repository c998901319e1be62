/*
 * Keeps the support seats being edited apart from the saved support list, and derives the bonus
 * tier from the saved one, so an edit alone does not move the tier. From Awake on, the stat
 * pipeline gets that tier through an installed callback. Start subscribes to hero and player level
 * changes, and a change that can move the tier or open the function makes HeroProxy recompute the
 * heroes' attributes. OnDestroy takes back the subscriptions and the callback.
 */
#include "campaign/map/ArrangeSupportHeroController.h"

#include "battle/soldier/CacheProxy.h"
#include "campaign/map/CheerData.h"
#include "campaign/map/FormationSeats.h"
#include "game/FunctionData.h"
#include "game/GameProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/stats/StatSources.h"

namespace Zel::Map::Controller {

using Hero::Model::HeroProxy;

// One pointer per thread: code on another thread reads its own copy, which stays null until a
// controller is claimed there.
thread_local ArrangeSupportHeroController* ArrangeSupportHeroController::instance = nullptr;

void ArrangeSupportHeroController::Awake() {
    Engine::ClaimSingleton(instance, this, "ArrangeSupportHeroController must be singleton");
    // The stat pipeline's support bonus falls back on the tier in effect.
    Hero::Model::StatSources::InstallSupportTier([](Hero::Model::PropertyPair& out) {
        // The callback captures nothing and looks the controller up on each call. With no
        // controller or no tier reached it returns false and leaves `out` untouched.
        auto tier = instance ? instance->GetCurrentEffectCheerData(true) : nullptr;
        if (!tier)
            return false;
        out = {tier->pdBaseValue, tier->pdBasePercent};
        return true;
    });
}

void ArrangeSupportHeroController::Start() {
    if (HeroProxy* heroes = HeroProxy::instance) {
        heroes->setLevelHandler.Add(this, &ArrangeSupportHeroController::RefreshAssistBonusPropByHeroLevel);
        m_hookedHeroes = true;
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &ArrangeSupportHeroController::RefreshAssistBonusPropByPlayerLevel);
        m_hookedGame = true;
    }
}

void ArrangeSupportHeroController::OnDestroy() {
    // Each flag records that Start found the proxy and subscribed, so a controller destroyed
    // before Start has nothing to remove.
    if (m_hookedHeroes)
        if (HeroProxy* heroes = HeroProxy::instance)
            heroes->setLevelHandler.Remove(this,
                                           &ArrangeSupportHeroController::RefreshAssistBonusPropByHeroLevel);
    if (m_hookedGame)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.Remove(
                this, &ArrangeSupportHeroController::RefreshAssistBonusPropByPlayerLevel);
    // Must precede the release, because the test needs `instance` as it stands. A controller that
    // is not the current singleton leaves the callback in place.
    if (instance == this)
        Hero::Model::StatSources::InstallSupportTier(nullptr);
    Engine::ReleaseSingleton(instance, this);
}

void ArrangeSupportHeroController::SetTempSupportHeroIDList(const std::vector<uint32_t>* heroIDList) {
    std::vector<uint32_t>& list = _mazeSupportHeroIDList.List();
    // Emptiness means no entries at all: a list of six zeros already counts as filled, and edits
    // in progress survive a repeated call.
    if (!list.empty() || !heroIDList)
        return;
    list.insert(list.end(), heroIDList->begin(), heroIDList->end());
}

int32_t ArrangeSupportHeroController::RemoveTempSupportHero(uint32_t removeHeroID) {
    const int32_t seat = _mazeSupportHeroIDList.Remove(removeHeroID);
    // The cache is asked to drop the model whatever seat Remove returned.
    if (Helper::CacheProxy* cache = Helper::CacheProxy::instance)
        cache->RemoveHeroModel(removeHeroID);
    return seat;
}

std::shared_ptr<const Model::CheerData> ArrangeSupportHeroController::GetCurrentEffectCheerData(
    bool isEffectData) const {
    Game::GameProxy* game = Game::GameProxy::Instance();
    const std::vector<uint32_t>* support = game ? game->GetSupportFormation() : nullptr;
    // A non-null `support` implies a non-null `game`, so the last test can dereference it.
    if (!support || support->empty() || !game->FunctionIsOpen(FormationSeats::SupportAssist, false))
        return nullptr;
    std::vector<uint32_t> levels;
    const HeroProxy* heroes = HeroProxy::instance;
    for (uint32_t id : *support) {
        // Empty seats add no level: a saved list of 7, 0, 9 yields two entries, not three.
        if (id == 0)
            continue;
        auto hero = heroes ? heroes->GetHero(id) : nullptr;
        // A support hero the player doesn't own has no level to count; it reaches no tier.
        levels.push_back(hero ? hero->level : 0);
    }
    const uint32_t id = Model::CheerData::GetNextIdByLevel(levels);
    if (!isEffectData)
        return Model::CheerData::GetDataById(id);
    // The tier in effect is the one just before the next: a next id of 3 gives tier 2. A next id
    // of 1 has no tier before it, and 0 would wrap around, since the id is unsigned.
    if (id <= 1)
        return nullptr;
    return Model::CheerData::GetDataById(id - 1);
}

void ArrangeSupportHeroController::RefreshAssistBonusPropByPlayerLevel(Game::EBaseResType type,
                                                                       uint32_t oldValue, uint32_t newValue) {
    if (type != Game::EBaseResType::Level)
        return;
    auto row = Game::FunctionData::GetFunctionData(FormationSeats::SupportAssist);
    if (!row)
        return;
    // Acts only when the change crosses the opening level. With a required level of 30, going from
    // 29 to 31 recomputes, while 30 to 31 does not.
    if (oldValue < row->playerLevel && newValue >= row->playerLevel)
        if (HeroProxy* heroes = HeroProxy::instance)
            heroes->SetAllHeroPropertyData();
}

void ArrangeSupportHeroController::RefreshAssistBonusPropByHeroLevel(
    uint64_t, uint32_t, uint32_t, std::shared_ptr<const Hero::Model::HeroInfo> oldHeroInfo) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !oldHeroInfo || !game->FunctionIsOpen(FormationSeats::SupportAssist, false))
        return;
    // The tier is computed from the levels of the saved support heroes, so a level gained by
    // another hero cannot move it.
    if (!FormationSeats::Holds(game->GetSupportFormation(), oldHeroInfo->TemplateId()))
        return;
    if (HeroProxy* heroes = HeroProxy::instance)
        heroes->SetAllHeroPropertyData();
}

}  // namespace Zel::Map::Controller
