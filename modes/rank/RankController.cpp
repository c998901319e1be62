#include "modes/rank/RankController.h"

#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/raid.pb.h"

namespace Zel::Rank::Controller {

using GameBase::MDebug;
namespace P = Zel::Protocol;

thread_local RankController* RankController::instance = nullptr;

void RankController::Awake() {
    Engine::ClaimSingleton(instance, this, "RankController must be singleton");
}

void RankController::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void RankController::RequestRankData(int32_t type, bool /*forceRefresh*/) {
    if (!P::ERankType_IsValid(type)) {
        MDebug::LogWarning("rank: no ranking kind " + std::to_string(type));
        return;
    }
    P::CLIENT2LOBBY_GetRankData_Req req;
    req.set_type(static_cast<P::ERankType>(type));
    Game::GameController::SendProtocol(req);
}

}  // namespace Zel::Rank::Controller
