#pragma once

#include <cstdint>
#include <vector>

#include "campaign/map/TempFormationList.h"
#include "engine/Component.h"

namespace Engine {
class SceneObject;
}

namespace Zel::Map::Controller {

// Edits the temporary sortie list and knows which side the formation screen edits. The list is this
// controller's own copy of the player's sortie list: edits go to the server from here, and only the server's
// reply changes the player's formation, so a refused edit never lingers in the player's state.
class ArrangeHeroController final : public Engine::Component {
    ZEL_COMPONENT(ArrangeHeroController)

public:
    static thread_local ArrangeHeroController* instance;

    bool isSortie = true;

    // Copies the given list (null: empty).
    void SetTempSortieHeroList(const std::vector<uint32_t>* list);
    std::vector<uint32_t>* GetTempSortieHeroIDList() { return &m_listSortieHeroID.List(); }
    int32_t GetTempSortieHeroCount() const { return m_listSortieHeroID.Count(); }
    bool IsSelected(uint32_t heroID) const { return m_listSortieHeroID.IsSelected(heroID); }
    int32_t AddTempSortieHero(uint32_t newHeroID) { return m_listSortieHeroID.Add(newHeroID); }
    void AddTempSortieHero(int32_t pos, uint32_t newHeroID) { m_listSortieHeroID.Add(pos, newHeroID); }
    // Also drops the hero's cached model, whether it was listed or not.
    int32_t RemoveTempSortieHero(uint32_t removeHeroID);
    void ChangeSeatTempSortieHero(int32_t seatA, int32_t seatB) {
        m_listSortieHeroID.ChangeSeat(seatA, seatB);
    }
    // The cached figure of a hero for a formation type (0 sortie, 1 support); null without the cache.
    Engine::SceneObject* GetHeroModel(uint32_t uiHeroID, uint32_t formationType);
    // Consecutive open sortie seats from seat 0, at least 1.
    int32_t UnlockedSortieHeroCount() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    TempFormationList m_listSortieHeroID{true};
};

}  // namespace Zel::Map::Controller
