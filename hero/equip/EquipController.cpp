/*
 * Sends equipment upgrade requests to the lobby server and passes the answers on to EquipProxy.
 * The answer route exists from Start to OnDestroy, so an answer arriving outside that span is not
 * handled here. The request changes nothing locally; the model is updated only when a strengthen
 * answer with an item comes back.
 */
#include "hero/equip/EquipController.h"

#include <string>

#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/hub/RouteTable.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "hero/equip/EquipProxy.h"
#include "protocol/proto/hero.pb.h"
#include "ui/Alert.h"

namespace Zel::Hero::Controller {

using GameBase::MDebug;
namespace P = Zel::Protocol;

// One pointer per thread: code on another thread sees null here, not this controller.
thread_local EquipController* EquipController::instance = nullptr;

namespace {
const Observers::Route<EquipController> kRoutes[] = {
    {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_EQUIP_FORCE_RET),
     &EquipController::LOBBY2CLIENT_EQUIP_FORCE_RET_Handler},
};
}  // namespace

void EquipController::Awake() {
    Engine::ClaimSingleton(instance, this, "EquipController must be singleton");
}

void EquipController::Start() {
    m_routes.Register(this, kRoutes, "EquipController");
}

void EquipController::OnDestroy() {
    // The route goes first, so no answer can reach the controller once it has given up the
    // singleton.
    m_routes.Remove();
    Engine::ReleaseSingleton(instance, this);
}

void EquipController::DoUpgradeEquip(uint64_t heroTemplateId, uint32_t index, EquipMessageType opType) {
    P::CLIENT2LOBBY_EquipForce_Req req;
    req.set_templateid(static_cast<uint32_t>(heroTemplateId));
    req.set_equipindex(index);
    req.set_optype(static_cast<uint32_t>(opType));
    Game::GameController::SendProtocol(req);
}

// Returns false only when the notification does not carry this message type. Refused, unexpected
// and incomplete answers return true as well: they count as handled, though the model stays
// untouched.
bool EquipController::LOBBY2CLIENT_EQUIP_FORCE_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_EquipForce_Ret>(n);
    if (!msg)
        return false;
    // Tested before the other fields, so an answer reported as an error never gets as far as its
    // item.
    if (UI::Alert::FlyRetErr(msg->ret(), true))
        return true;
    // Only a strengthen answer carries the slot's new item; the client asks for nothing else.
    if (msg->optype() != static_cast<uint32_t>(EquipMessageType::Strengthen)) {
        MDebug::LogWarning("equipment answer of operation " + std::to_string(msg->optype()) + " for hero " +
                           std::to_string(msg->templateid()) + " is no strengthen; its item is not taken");
        return true;
    }
    // Reading an unset protobuf sub-message yields a default instance and not an error, so without
    // this test an empty item would be written into the slot.
    if (!msg->has_newequipinfo()) {
        MDebug::LogWarning("equipment strengthen answer for hero " + std::to_string(msg->templateid()) +
                           " carries no item; ignored");
        return true;
    }
    if (Model::EquipProxy* proxy = Model::EquipProxy::instance)
        proxy->StrengthenEquip(msg->templateid(), msg->equipindex(), msg->newequipinfo());
    else
        MDebug::LogError("equipment strengthen answer without the older equipment model");
    return true;
}

}  // namespace Zel::Hero::Controller
