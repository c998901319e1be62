#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Vector.h"
#include "engine/ui/UILayoutTarget.h"

namespace Zel::Home::Model {
class NpcData;
}

namespace Zel::HomeNew::Model {

class HomeNewNpcInstance;

// The new home: the NPC buildings of "config/npc" under `npcRoot`, each standing for the functions of its
// row. It opens the main screen when it starts and keeps every building's red point.
class HomeNewProxy final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(HomeNewProxy)

public:
    static thread_local HomeNewProxy* instance;
    static HomeNewProxy* Instance() { return instance; }

    Engine::Ref<Engine::SceneObject> npcRoot;

    HomeNewNpcInstance* GetNpcById(uint32_t npcId) const;
    // 0 when one of the NPC's functions is open (or it has none); else the lowest level that opens one.
    static uint32_t IsCanShowSubFuncView(const Home::Model::NpcData& npc);
    static std::vector<uint32_t> GetShowSubFunc(const Home::Model::NpcData& npc);
    void SetFuncReminder(uint32_t functionId, bool show);
    bool GetReminderShowByNpcID(uint32_t npcId) const;
    static bool GetReminderShowByFunc(uint32_t functionId);
    uint32_t GetNpcIDByFuncID(uint32_t functionId) const;
    // The building's world position carried into the UI camera's space; zero (logged) without a building.
    Engine::Vector3 GetNpcWorldPosition(uint32_t npcId) const;

    // Places the buildings again from the table (done on the first frame).
    void InitNpcs();

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    tsl::ordered_map<uint32_t, Engine::Ref<HomeNewNpcInstance>> _npcDic;
    tsl::ordered_map<uint32_t, std::vector<uint32_t>> _npcFuncDic;
    bool _isFirstOpen = true;
};

}  // namespace Zel::HomeNew::Model
