/*
 * Declares the component that links the sacrifice window to the server. Callers reach it through
 * Instance() and use the SendMsg methods, which return nothing; outcomes arrive later in the
 * handlers.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}

namespace Zel::Sacrifice {

// The sacrifice's server dialogue: single and one-key sacrifices, the daily chests and the day's state. A
// singleton component of the start scene.
class SacrificeController final : public Engine::Component {
    ZEL_COMPONENT(SacrificeController)

public:
    static thread_local SacrificeController* instance;
    // Null before a controller has claimed the pointer on the calling thread, so test it before
    // use.
    static SacrificeController* Instance() { return instance; }

    static constexpr uint32_t WordReward = 14401206;
    static constexpr const char* ViewPath = "ui/sacrifice/sacrifice_view";

    void SendMsg_FairylandSacrifice(uint32_t tabID);
    void SendMsg_OneKeyFairylandSacrifice();
    void SendMsg_GetSacrificeBox(uint32_t boxID);

    bool Lobby2Client_FairylandSacrifice_Ret_Handler(Observers::INotification* n);
    bool Lobby2Client_GetSacrificeBox_Ret_Handler(Observers::INotification* n);
    bool Lobby2Client_OneKeySacrifice_Ret_Handler(Observers::INotification* n);
    bool Lobby2Client_FairylandSacrifice_Ntf_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<SacrificeController>;
    static const std::vector<Route>& Routes();
    // Filled in Start and emptied in OnDestroy, so the handlers are connected only between those
    // two calls.
    Observers::RouteTable m_routes;
};

}  // namespace Zel::Sacrifice
