#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}

namespace Zel::Hero::Controller {

// Sends the older equipment's strengthen request and applies its answer to the older equipment model.
// The operation kinds of an equipment upgrade request.
enum class EquipMessageType : uint32_t {
    Strengthen = 1,
};

class EquipController final : public Engine::Component {
    ZEL_COMPONENT(EquipController)

public:
    static thread_local EquipController* instance;

    // The hero's config id travels as 32 bits; `opType` is the server's operation kind.
    void DoUpgradeEquip(uint64_t heroTemplateId, uint32_t index, EquipMessageType opType);

    bool LOBBY2CLIENT_EQUIP_FORCE_RET_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Observers::RouteTable m_routes;
};

}  // namespace Zel::Hero::Controller
