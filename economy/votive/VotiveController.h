#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/hub/RouteTable.h"
#include "game/GameResData.h"
#include "protocol/proto/arena.pb.h"

namespace Observers {
class INotification;
}
namespace Zel::Recharge::Model {
class RechargeShopGoodsInfo;
}

namespace Zel::Votive {

// The current wish level; Max: no wish is left today.
enum class EVotiveType : uint32_t { NONE = 0, Good = 1, Better = 2, Best = 3, Max = 4 };
enum class EVotiveResultType : uint32_t {
    NONE = 0,
    LowLuck = 1,
    SmallLuck = 2,
    MidLuck = 3,
    Luck = 4,
    BestLuck = 5
};

// The wishes: the paid wish started through the platform payment, its result, the message cards of the best
// wishes and the wish history. A singleton component of the start scene.
class VotiveController final : public Engine::Component {
    ZEL_COMPONENT(VotiveController)

public:
    static thread_local VotiveController* instance;
    static VotiveController* Instance() { return instance; }

    static constexpr const char* ViewPath = "ui/votive/votive_view";
    static constexpr const char* HomeCoinIcon = "currency_rmb";
    // Longest shown text of another player's card, in characters.
    static constexpr int MaxCardText = 60;

    EVotiveType curVotiveType = EVotiveType::NONE;
    uint32_t curVotiveResultType = 0;  // rate x 10 of the last wish
    std::vector<Protocol::VotiveCard> VotiveCards;
    std::vector<Protocol::VotiveRecord> VotiveRecords;
    Game::GameResData ResuleRes;
    uint32_t totleCount = 0;
    uint64_t instanceId = 0;
    Engine::Event<bool> refreshVotiveViewDelegate;
    Engine::Event<> refreshVotiveCardsViewDelegate;

    void GetVotiveInfo();
    void WriteVotiveMsg(const std::string& msg);
    // Starts the payment of the current level's wish; false when no goods matches or within 1 s of the last.
    bool BuyVotive();
    // The recharge goods of the current level's wish for this edition; null when none matches.
    std::shared_ptr<const Recharge::Model::RechargeShopGoodsInfo> CurrentGoods() const;
    uint32_t CurrentRowId() const;

    static std::string GetVotiveTypeString(uint32_t type);
    static Engine::Color GetVotiveTypeColor(uint32_t type);
    // The name of a luck rate (rate x 10) among level 1's rates.
    static std::string GetResultType(uint32_t rate10);
    // Level 1's rates in ascending order.
    static std::vector<double> SortedRates();
    // The rate (x 10) is the highest configured one, compared in tenths.
    static bool IsBest(uint32_t rate10);
    // Another player's card text as shown: cut to MaxCardText characters.
    static std::string CardText(const std::string& msg);

    bool LOBBY2CLIENT_GetVotiveInfo_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_Votive_Ntf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_WriteVotiveMsg_Ret_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<VotiveController>;
    static const std::vector<Route>& Routes();
    Observers::RouteTable m_routes;
    double m_lastBuy = -1;
};

}  // namespace Zel::Votive
