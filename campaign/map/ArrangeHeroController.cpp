/*
 * Holds the sortie side of the formation being edited and links it to the hero model cache and the
 * seat rules. List edits are passed to a TempFormationList, figures come from CacheProxy, and seat
 * limits from FormationSeats and the player's level. One instance per thread is reachable through
 * the static pointer from Awake until OnDestroy.
 */
#include "campaign/map/ArrangeHeroController.h"

#include "battle/soldier/CacheProxy.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/map/FormationSeats.h"

namespace Zel::Map::Controller {

thread_local ArrangeHeroController* ArrangeHeroController::instance = nullptr;

void ArrangeHeroController::Awake() {
    Engine::ClaimSingleton(instance, this, "ArrangeHeroController must be singleton.");
}

void ArrangeHeroController::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void ArrangeHeroController::SetTempSortieHeroList(const std::vector<uint32_t>* list) {
    m_listSortieHeroID.List() = list ? *list : std::vector<uint32_t>{};
}

int32_t ArrangeHeroController::RemoveTempSortieHero(uint32_t removeHeroID) {
    // The seat is taken from the list before the cache drops the model, and is returned so the
    // caller knows which one was vacated.
    const int32_t seat = m_listSortieHeroID.Remove(removeHeroID);
    if (Helper::CacheProxy* cache = Helper::CacheProxy::instance)
        cache->RemoveHeroModel(removeHeroID);
    return seat;
}

Engine::SceneObject* ArrangeHeroController::GetHeroModel(uint32_t uiHeroID, uint32_t formationType) {
    Helper::CacheProxy* cache = Helper::CacheProxy::instance;
    Battle::Soldier::SoldierInstance* si = cache ? cache->GetHero(uiHeroID, formationType) : nullptr;
    return si ? si->gameObject() : nullptr;
}

int32_t ArrangeHeroController::UnlockedSortieHeroCount() const {
    const auto rows = FormationSeats::ReadRows(true);
    const uint32_t level = FormationSeats::PlayerLevel();
    // Stops at the first closed seat: with seats 0, 1 and 2 open, 3 closed and 4 open the result
    // is 3. The bound is tested first, so rows is not read past SeatCount.
    int32_t count = 0;
    while (count < FormationSeats::SeatCount && FormationSeats::IsOpen(*rows[count], level)) ++count;
    return count < 1 ? 1 : count;
}

}  // namespace Zel::Map::Controller
