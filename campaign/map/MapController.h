#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"
#include "protocol/proto/enums.pb.h"

namespace Observers {
class INotification;
}

namespace Zel::Map::Controller {

// The formation's server traffic: the formation change request and its reply (the only thing that changes
// the player's formation), and three small campaign-side messages.
class MapController final : public Engine::Component {
    ZEL_COMPONENT(MapController)

public:
    static thread_local MapController* instance;

    // Both lists as they stand, zeros of empty seats included; sent even when nothing changed. Every sender
    // uses the copy kind, so all modes share one formation.
    void SendMsg_C2S_ChangeFormation(const std::vector<uint32_t>& listHeroID,
                                     const std::vector<uint32_t>& assistHeroIDList,
                                     Protocol::ChangeFormationType type = Protocol::ChangeFormationType_Copy);
    void SendMsg_C2S_ResetEvaluationTimes(uint32_t uiMapID);
    void SendMsg_C2S_BuyActivityMapTimes();

    uint32_t _Star() const { return m_uiStar; }
    void _Star(uint32_t value) { m_uiStar = value; }

    bool S2C_ChangeFormationRet(Observers::INotification* n);
    bool S2C_FESTIVITY_NTF_Handler(Observers::INotification* n);
    bool S2C_ResetMapEvaluationTimesRet(Observers::INotification* n);
    bool S2C_BuyActivityMapTimesRet(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    uint32_t m_uiStar = 0;
    Observers::RouteTable m_routes;
};

}  // namespace Zel::Map::Controller
