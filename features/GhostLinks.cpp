/*
 * Passes the ghost screens' draws, prices, rare count and cooldown questions to the lottery's
 * controller and proxy, and the lottery's ghost replies to the ghost proxy. The questions go
 * through the shared GhostLinks object, the replies through a static slot on the lottery
 * controller. The cooldown event is hooked only when a box is opened or the cooldown is read, so
 * linking needs no lottery proxy.
 */
#include "features/GhostLinks.h"

#include <vector>

#include "economy/lottery/LotteryController.h"
#include "economy/lottery/LotteryProxy.h"
#include "economy/lottery/LotteryTypes.h"
#include "engine/Object.h"
#include "modes/ghost/GhostLinks.h"
#include "modes/ghost/GhostProxy.h"
#include "protocol/proto/shop.pb.h"

namespace Zel::Features {

namespace {
using Lottery::Controller::LotteryController;
using Lottery::Model::LotteryProxy;
// Used for the cooldown only. The draws and prices go by LotteryGhost, and the two must not be
// swapped.
constexpr int32_t GhostSlot = static_cast<int32_t>(Lottery::Model::eRecoverTime::Ghost);

// Forwards the service's cooldown changes for as long as the service lives; it subscribes once per proxy. A
// handle, not an address: a later proxy may live where a destroyed one did.
void ForwardRecoverTime() {
    static thread_local Engine::Ref<LotteryProxy> hooked;
    LotteryProxy* proxy = LotteryProxy::Instance();
    if (!proxy || hooked.get() == proxy)
        return;
    hooked = proxy;
    // The handle's own address serves as the subscription key.
    proxy->changeRecoverTimeHandler.Add(&hooked,
                                        [] { Ghost::GhostLinks::Get().recoverTimeChanged.Invoke(); });
}
}  // namespace

void LinkGhost() {
    Ghost::GhostLinks& links = Ghost::GhostLinks::Get();
    links.openBox = [](int32_t btnType) {
        // Hooked before the request goes out, so a cooldown change that follows the draw is
        // forwarded.
        ForwardRecoverTime();
        if (LotteryController* c = LotteryController::Instance())
            c->C2SOpenBox(Ghost::GhostLinks::LotteryGhost, btnType);
    };
    links.nextRareGhostRemainCount = [] {
        const LotteryController* c = LotteryController::Instance();
        return c ? c->NextRareGhostRemainCount() : 0u;
    };
    links.freeCooldown = [] {
        ForwardRecoverTime();
        const LotteryProxy* p = LotteryProxy::Instance();
        return p ? p->GetCDTimerByType(GhostSlot) : 0u;
    };
    links.onePriceText = [] {
        const LotteryProxy* p = LotteryProxy::Instance();
        return p ? p->GetOnePriceStrByType(Ghost::GhostLinks::LotteryGhost) : std::string();
    };
    links.tenPriceText = [] {
        const LotteryProxy* p = LotteryProxy::Instance();
        return p ? p->GetTenPriceStrByType(Ghost::GhostLinks::LotteryGhost) : std::string();
    };
    LotteryController::openGhostRewardView = [](const Protocol::LOBBY2CLIENT_OpenBox_Ret& msg) {
        // Without a ghost proxy the reply is dropped.
        if (Ghost::Model::GhostProxy* proxy = Ghost::Model::GhostProxy::Instance())
            proxy->CallOpenRewardView(msg.openboxtype(), msg.sources(),
                                      std::vector<uint32_t>(msg.adventure().begin(), msg.adventure().end()));
    };
}

}  // namespace Zel::Features
