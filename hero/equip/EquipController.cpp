#include "hero/equip/EquipController.h"

#include <string>

#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "hero/equip/EquipProxy.h"
#include "protocol/proto/hero.pb.h"
#include "ui/Alert.h"

namespace Zel::Hero::Controller {

using GameBase::MDebug;
namespace P = Zel::Protocol;

thread_local EquipController* EquipController::instance = nullptr;

namespace {
constexpr const char* kForceRet = "200103";
}

void EquipController::Awake() { Engine::ClaimSingleton(instance, this, "EquipController must be singleton"); }

void EquipController::Start() {
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RegisterObserver(kForceRet,
                              Observers::NotifyCallback(this, &EquipController::LOBBY2CLIENT_EQUIP_FORCE_RET_Handler));
    else
        MDebug::LogError("EquipController: no notification hub; no handlers registered");
}

void EquipController::OnDestroy() {
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RemoveObserver(kForceRet,
                            Observers::NotifyCallback(this, &EquipController::LOBBY2CLIENT_EQUIP_FORCE_RET_Handler));
    Engine::ReleaseSingleton(instance, this);
}

void EquipController::DoUpgradeEquip(uint64_t heroTemplateId, uint32_t index, uint32_t opType) {
    P::CLIENT2LOBBY_EquipForce_Req req;
    req.set_templateid(static_cast<uint32_t>(heroTemplateId));
    req.set_equipindex(index);
    req.set_optype(opType);
    Game::GameController::SendProtocol(req);
}

bool EquipController::LOBBY2CLIENT_EQUIP_FORCE_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_EquipForce_Ret>(n);
    if (!msg) return false;
    if (UI::Alert::FlyRetErr(msg->ret(), true)) return true;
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
