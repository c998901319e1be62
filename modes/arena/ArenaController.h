#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/hub/RouteTable.h"
#include "game/EChallengeType.h"
#include "game/ERefershType.h"
#include "protocol/proto/arena.pb.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_NewDayUpdate_Ntf;
class LOBBY2CLIENT_PrizeInfoNtf;
}  // namespace Zel::Protocol

namespace Zel::Arena::Controller {

// The arena's server dialogue: the ladder and its opponents, challenges fought as real battles of sub-type
// Arena, fast fights, opponent resets, bought attack and refresh times and the score chests. A singleton
// component of the start scene.
class ArenaController final : public Engine::Component {
    ZEL_COMPONENT(ArenaController)

public:
    static thread_local ArenaController* instance;
    static ArenaController* Instance() { return instance; }

    static constexpr uint32_t WordResetLimit = 13360017;
    static constexpr uint32_t WordNoDiamond = 13360018;
    static constexpr uint32_t WordBuyLimit = 14448002;
    static constexpr uint32_t WordScoreTooLow = 13360036;
    static constexpr uint32_t WordBuyAttackTitle = 13360041;
    static constexpr uint32_t WordBuyRefreshTitle = 13360042;
    static constexpr uint32_t WordBuyContent = 14409913;
    static constexpr uint32_t WordNoRechargeLeft = 13360033;
    static constexpr uint32_t WordBuyEnergy = 10170211;
    static constexpr uint32_t BuyItemId = 125021510;
    // Fast-fight answers that send the player to the recharge shop, or to buy energy.
    static constexpr uint32_t RetRecharge1 = 43, RetRecharge2 = 9, RetNoEnergy = 61;

    // Reset kinds of C2SResetArena.
    static constexpr uint32_t ResetAfterFastFight = 0;
    static constexpr uint32_t ResetBuy = 2;
    static constexpr uint32_t ResetRefresh = 3;

    // --- requests
    void C2SGetArenaInfo(bool openView);
    void C2SChallengeArena(int32_t index, const std::string& robotName, Game::EChallengeType type);
    void C2SChallengeArena5time(int32_t index);
    // Type ResetBuy is checked against the VIP limit and the diamonds first; false when nothing was sent.
    bool C2SResetArena(uint32_t type);
    // Offers the purchase of attack (71) or refresh (72) times; false when the VIP limit is reached.
    bool C2SGetAttackTimesOrRefreshTimes(Game::ERefershType type);
    // Claims score chest `id` (0: every claimable one); false when the score is too low.
    bool CanGetPrize(uint32_t id);

    // --- other operations
    void TryOpenArenaView();
    bool OpenArenaView() const { return openArenaView; }
    // The last fast-fight run, handed to its result screen.
    const Protocol::LOBBY2CLIENT_ArenaFastFight_Ret& LastFastFight() const { return lastFastFight; }
    Engine::Event<const Protocol::LOBBY2CLIENT_ArenaFastFight_Ret&> fastFightHandler;

    bool LOBBY2CLIENT_GetArenaInfo_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ChallengeArena_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ChallengeArenaReward_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ResetArena_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ChangeFormation_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ArenaFastFight_Ret_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<ArenaController>;
    static const std::vector<Route>& Routes();
    void OnPrizeInfo(const Protocol::LOBBY2CLIENT_PrizeInfoNtf& ntf);
    void OnNewDay(const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf& ntf);

    Observers::RouteTable m_routes;
    bool m_hooked = false;
    bool openArenaView = false;
    Protocol::LOBBY2CLIENT_ArenaFastFight_Ret lastFastFight;
};

}  // namespace Zel::Arena::Controller
