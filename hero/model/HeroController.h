#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_CharInfo;
class LOBBY2CLIENT_SendThings;
class LOBBY2CLIENT_ReduceThings;
class ClientSource;
}  // namespace Zel::Protocol

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Hero::Controller {

// Registers the hero messages at the hub, applies them to the hero model and sends the hero requests. It also
// fills the hero and equipment models from the login bundle (through the game controller's hook).
class HeroController final : public Engine::Component {
    ZEL_COMPONENT(HeroController)

public:
    static constexpr uint32_t WordStrengthenMax = 10100506;
    static constexpr uint32_t WordStarMax = 10100515;

    static thread_local HeroController* instance;

    // The login bundle's equipment bag, then its heroes (whose worn pieces join the bag).
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg);
    void OnSendThings(const Protocol::LOBBY2CLIENT_SendThings& msg);
    void OnReduceThings(const Protocol::LOBBY2CLIENT_ReduceThings& msg);

    // --- requests
    bool RequestTrainHero(const Model::HeroInfo& hero, const std::vector<Protocol::ClientSource>& sources);
    void DoStrengthenHero(const Model::HeroInfo& hero);
    void DoStarHero(const Model::HeroInfo& hero);
    void DoHuaShen(uint32_t heroId);
    void DoUpWings(uint32_t heroId);
    void DoActivateFashion(uint32_t heroId, bool putOn);
    void UpActivateFashion(uint32_t heroId);
    void DoAwake(uint32_t heroId);
    void DoAwakeItem(uint32_t heroId, const std::vector<uint32_t>& itemIds);
    void SendSellHeroesRequest(const std::vector<uint64_t>& heroIds);

    // --- handlers (public so that tests and the console can drive them)
    bool LOBBY2CLIENT_HEROINFO_UPDATE_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_HERODELETE_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_USE_EXPITEM_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_HERO_FORCE_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_HERO_EVOLUTION_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_HERO_DEIFICATION_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_HEROUPWINGS_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_PUTFASHION_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_UP_FASHION_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_WEAR_WAKE_EQUIP_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_HERO_WAKE_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_SALEHERO_RET_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<HeroController>;
    static const std::vector<Route>& Routes();
    Observers::RouteTable m_routes;
    bool m_hooked = false;
};

}  // namespace Zel::Hero::Controller
