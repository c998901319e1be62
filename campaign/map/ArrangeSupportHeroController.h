#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "campaign/map/TempFormationList.h"
#include "engine/Component.h"
#include "game/EBaseResType.h"

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Map::Model {
class CheerData;
}

namespace Zel::Map::Controller {

// Edits the temporary support list, gives the support bonus tier in effect and has the hero attributes
// recomputed when that tier may change.
class ArrangeSupportHeroController final : public Engine::Component {
    ZEL_COMPONENT(ArrangeSupportHeroController)

public:
    static thread_local ArrangeSupportHeroController* instance;

    // Fills the temporary list from `heroIDList` only while it is empty.
    void SetTempSupportHeroIDList(const std::vector<uint32_t>* heroIDList);
    std::vector<uint32_t>* GetTempSupportHeroIDList() { return &_mazeSupportHeroIDList.List(); }
    int32_t GetTempSupportHeroCount() const { return _mazeSupportHeroIDList.Count(); }
    bool IsSelected(uint32_t heroID) const { return _mazeSupportHeroIDList.IsSelected(heroID); }
    int32_t AddTempSupportHero(uint32_t newHeroID) { return _mazeSupportHeroIDList.Add(newHeroID); }
    void AddTempSupportHero(int32_t pos, uint32_t newHeroID) { _mazeSupportHeroIDList.Add(pos, newHeroID); }
    int32_t RemoveTempSupportHero(uint32_t removeHeroID);
    void ChangeSeatTempSortieHero(int32_t seatA, int32_t seatB) {
        _mazeSupportHeroIDList.ChangeSeat(seatA, seatB);
    }

    // The tier in effect (isEffectData) or the next tier, from the player's saved support list; null when the
    // list is empty, the support function is closed, or (in effect) no tier is reached.
    std::shared_ptr<const Model::CheerData> GetCurrentEffectCheerData(bool isEffectData) const;

    void RefreshAssistBonusPropByPlayerLevel(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void RefreshAssistBonusPropByHeroLevel(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                                           std::shared_ptr<const Hero::Model::HeroInfo> oldHeroInfo);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    TempFormationList _mazeSupportHeroIDList{false};
    bool m_hookedHeroes = false;
    bool m_hookedGame = false;
};

}  // namespace Zel::Map::Controller
