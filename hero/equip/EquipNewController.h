/*
 * Declares the component between the equipment views, the lobby server and the equipment model.
 * Views call the Do methods through instance; the answers come back later as hub notifications to
 * the handlers, so no Do method returns a result.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}

namespace Zel::Hero::Controller {

// Registers the equipment and treasure messages at the hub, applies them to the equipment model and sends the
// equipment requests. A hero id in a request is the low 32 bits of the hero's guid.
class EquipNewController final : public Engine::Component {
    ZEL_COMPONENT(EquipNewController)

public:
    static thread_local EquipNewController* instance;

    // --- requests
    void DoOutfitEquip(uint32_t heroId, uint64_t guid);
    // The guid names the piece itself, not its slot or template.
    void DoUnEquip(uint32_t heroId, uint64_t guid);
    void DoStrengEquip(const std::vector<uint64_t>& guids, uint32_t times);
    void DoRefineEquip(const std::vector<uint64_t>& guids, uint32_t material, uint32_t times);
    // The materials are guids of single pieces; the reply names them again next to the treasure.
    void DoStrengTreasure(uint64_t treasureGuid, const std::vector<uint64_t>& materials);
    void DoRefineTreasure(uint64_t guid);
    void DoEvolveEqiup(uint64_t guid);
    void DoAwakeEquip(uint64_t guid);
    void DoReplaceEqiupNew(uint32_t heroId, uint64_t guid);
    void DoOneKeyChangeEqiupNew(uint32_t heroId, const std::vector<uint64_t>& guids);
    void DoSaleEquip(const std::vector<uint64_t>& guids);

    // --- handlers
    bool LOBBY2CLIENT_EQUIP_RET_Handler(Observers::INotification* n);
    // Like the other handlers, it returns false only when the notification does not hold its
    // message type. A server error or an absent model still counts as handled.
    bool LOBBY2CLIENT_UNEQUIP_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_STRENG_EQUIP_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_REFINE_EQUIP_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_SALE_EQUIP_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_STRENG_TREASURE_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_REFINE_TREASURE_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_CHANGEEQUIP_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_EVOLVEEQUIP_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_AWAKEEQUIP_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_REPLACEEQUIP_RET_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<EquipNewController>;
    static const std::vector<Route>& Routes();
    // Holds the registration from Start until OnDestroy removes it.
    Observers::RouteTable m_routes;
};

}  // namespace Zel::Hero::Controller
