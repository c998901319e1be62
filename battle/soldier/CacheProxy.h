#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>

#include "battle/soldier/SoldierInstance.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
}

namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::HomeNew::Model {
class HomeNewNpcInstance;
}

namespace Zel::Helper {

// Keeps the hero models that the formation seats show, so that a later formation screen reuses them. Lasting
// models (formation type 0, enough memory) are parked under `cacheRoot` when the screen goes away; the others
// die with the screen. Entries are weak: a model destroyed with its parent is simply gone from the cache.
// The home keeps its NPC figures and buildings here too.
class CacheProxy final : public Engine::Component {
    ZEL_COMPONENT(CacheProxy)

public:
    static constexpr uint8_t CACHE_TYPE = 0;
    static constexpr int32_t MemoryEnoughMB = 999;

    static thread_local CacheProxy* instance;

    // The parking root; a child of this component's object when the scene sets none.
    Engine::Ref<Engine::SceneObject> cacheRoot;

    // The model of an owned hero for a formation seat; null for a hero the player doesn't own (logged).
    Battle::Soldier::SoldierInstance* GetHero(uint32_t heroId, uint32_t formationType);
    // Destroys the cached model of a hero taken out of a formation, at once.
    void RemoveHeroModel(uint32_t heroId);
    // The formation screen went away: forgets the temporary models and parks the lasting ones.
    bool RecallAllHeros();

    // The home's kept figures by NPC id, weak like the heroes (a dead entry reads null): the 3D town's NPC
    // figures and the new home's buildings.
    tsl::ordered_map<uint32_t, Engine::Ref<Battle::Soldier::SoldierInstance>> _npcDic;
    tsl::ordered_map<uint32_t, Engine::Ref<HomeNew::Model::HomeNewNpcInstance>> _homeNewNpcDic;
    // The home's figures; the home defines these, since it builds them (home/HomeNpcCache.cpp).
    Battle::Soldier::SoldierInstance* GetNpc(uint32_t npcId);
    HomeNew::Model::HomeNewNpcInstance* GetHomeNewNpc(uint32_t npcId);
    bool DestroyNpcs();
    // Where kept figures wait out of sight: an inactive child of this component's object unless the scene set
    // one.
    Engine::SceneObject* Root();

    bool MemoryEnough() const { return _memoryEnough; }
    size_t LastingCount() const { return _heroDic.size(); }
    size_t TemporaryCount() const { return _tempHeroDic.size(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Dic = tsl::ordered_map<uint32_t, Engine::Ref<Battle::Soldier::SoldierInstance>>;
    static Battle::Soldier::SoldierInstance* Alive(Dic& dic, uint32_t heroId);

    bool _memoryEnough = false;
    Dic _heroDic;
    Dic _tempHeroDic;
};

}  // namespace Zel::Helper
