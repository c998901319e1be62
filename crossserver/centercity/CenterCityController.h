#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}

namespace Zel::CenterCity::Controller {

// The city war's server dialogue: the city list, the master-change log, attacks with their battle and result,
// holds, give-ups, extensions, enemies and detects. A hold answered "attack it" (491) or an attack answered
// "take it" (495) is sent the other way once; a second such answer is shown. A singleton component.
class CenterCityController final : public Engine::Component {
    ZEL_COMPONENT(CenterCityController)

public:
    static thread_local CenterCityController* instance;
    static CenterCityController* Instance() { return instance; }

    static constexpr const char* MapViewPath = "ui/center_city/center_city_view";
    static constexpr const char* LogViewPath = "ui/center_city/center_city_battle_info_view";
    static constexpr const char* DetailViewPath = "ui/center_city/center_city_detail_view";
    static constexpr uint32_t RetHeldAttackIt = 491, RetEmptyHoldIt = 495;
    static constexpr uint32_t WordNoEnemies = 10140028;
    static constexpr uint32_t DetectItem = 125021510;

    void SendMsg_GetCenterCityInfo();
    void SendMsg_GetCityMasterChangeList(uint64_t maxId);
    void SendMsg_AttackCity(uint32_t city);
    void SendMsg_AttackCityResult(bool win);
    void SendMsg_HoldCity(uint32_t city);
    void SendMsg_DropCity(uint32_t city);
    void SendMsg_AddHoldTime(uint32_t city, uint32_t step);
    void SendMsg_GetEnemyPlayerList(const std::string& key);
    // Asks to pay the day's detect price first; false (nothing asked) without a price list.
    bool SendMsg_DetectCity(uint32_t city);
    static uint32_t DetectPrice(const std::vector<uint32_t>& prices, uint32_t used);

    uint32_t CityID() const { return _cityID; }
    bool IsAll() const { return isAll; }

    bool GetCenterCityList_Ret_Handler(Observers::INotification* n);
    bool GetCityMasterChangeList_Ret_Handler(Observers::INotification* n);
    bool AttackCity_Ret_Handler(Observers::INotification* n);
    bool AttackCityResult_Ret_Handler(Observers::INotification* n);
    bool HoldCity_Ret_Handler(Observers::INotification* n);
    bool DropCity_Ret_Handler(Observers::INotification* n);
    bool AddHoldTime_Ret_Handler(Observers::INotification* n);
    bool EnemyPlayer_Ret_Handler(Observers::INotification* n);
    bool DetectCity_Ret_Handler(Observers::INotification* n);
    // Takes the nine reply handlers off the hub; the controller's end calls it through onDestroy.
    void UnregisterProtocol();
    void onDestroy() { UnregisterProtocol(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<CenterCityController>;
    static const std::vector<Route>& Routes();
    void SendAttack(uint32_t city);
    void SendHold(uint32_t city);
    // A 491 or 495 answer: the other request once, then the word.
    void Retry(uint32_t ret, bool asHold);
    // Closes the open detail screen with its closing animation.
    void CloseDetailView();

    Observers::RouteTable m_routes;
    uint32_t _cityID = 0;
    bool isAll = true;
    bool m_retried = false;
};

}  // namespace Zel::CenterCity::Controller
