#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/net/CommandName.h"
#include "home/HomePlayerInfo.h"

namespace Observers {
class INotification;
}

namespace Zel::Home::Model {

// The players of the home town: the own player first, then the nearby players of the server's reply (at most
// as many as were asked for, each character once). Asks for them when the login completes; the home town
// places their figures.
class HomePlayers final : public Engine::Component {
    ZEL_COMPONENT(HomePlayers)

public:
    static inline const std::string NEARBY_PLAYERS_RET =
        Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GETNEARBYPLAYERS_RET);

    static thread_local HomePlayers* instance;
    static HomePlayers* Instance() { return instance; }

    // The own player's record from the player state; nothing before it exists.
    static std::optional<HomePlayerInfo> OwnPlayer();
    const std::vector<HomePlayerInfo>& Nearby() const { return m_nearby; }
    // Raised after a reply changed the list.
    Engine::Event<> nearbyChanged;

    bool LOBBY2CLIENT_GETNEARBYPLAYERS_RET_Handler(Observers::INotification* n);
    void OnLoginComplete();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<HomePlayerInfo> m_nearby;
    bool m_registered = false;
};

}  // namespace Zel::Home::Model
