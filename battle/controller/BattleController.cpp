/*
 * Listens for the end of a battle and sends the outcome message that fits the battle's sub-type.
 * The listener is added at start and removed on destruction, both through the current battle
 * proxy. Each message goes through one sending step, which prefers an installed hook to the
 * network connection. Separately, it can clear the playing effect sounds except the hero click
 * sounds.
 */
#include "battle/controller/BattleController.h"

#include "battle/model/BattleProxy.h"
#include "framework/log/MDebug.h"
#include "framework/net/ProtocolProxy.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "protocol/proto/battle.pb.h"
#include "ui/sound/SoundMgr.h"

using GameBase::MDebug;

namespace Zel::Battle::Controller {

// Each thread has its own pointer, so code on another thread does not see the controller claimed
// on this one.
thread_local BattleController* BattleController::instance = nullptr;

void BattleController::Awake() { Engine::ClaimSingleton(instance, this, "BattleController must be singleton"); }

void BattleController::Start() {
    // The battle proxy is looked up just once: if it does not exist yet, nothing is subscribed and
    // no outcome gets reported.
    if (auto* b = Model::BattleProxy::instance) b->battleEndHandler.Add(this, &BattleController::BattleEndHandler);
}

void BattleController::OnDestroy() {
    if (auto* b = Model::BattleProxy::instance) b->battleEndHandler.Remove(this, &BattleController::BattleEndHandler);
    Engine::ReleaseSingleton(instance, this);
}

// A message that finds neither hook nor connection is logged and dropped; it is not queued for
// later.
void BattleController::Send(const google::protobuf::Message& message) {
    if (sendProtocol) {
        sendProtocol(message);
        return;
    }
    if (auto* net = Net::ProtocolProxy::Instance())
        net->SendProtocol(message);
    else
        MDebug::LogError("battle outcome not sent: no connection");
}

void BattleController::BattleEndHandler(Model::EBattleEndType endType, uint8_t starNum) {
    // The player list is requested ahead of the early returns, so this happens even after the
    // first new-hand battle, which sends no outcome.
    if (auto* gc = Game::GameController::Instance()) gc->RequestPlayerList();
    if (auto* entry = Game::GameController::BattleEntry(); entry && entry->IsFirstNewHandBattle()) return;
    Model::BattleProxy* battle = Model::BattleProxy::instance;
    if (!battle || !battle->BattleStartInfo()) return;
    // The stars alone decide victory: 0 is a loss, 3 is a win with evaluation 3. Skipping is
    // independent of it, so a skipped arena battle with stars is sent as both won and skipped.
    bool won = starNum > 0;
    bool skipped = endType == Model::EBattleEndType::Skip;
    using E = Game::EMapSubType;
    switch (battle->BattleStartInfo()->eMapSubType) {
        case E::Normal: case E::Hard: case E::Activity: case E::Epic: case E::GodChallenge: case E::Legend:
        case E::Elite_Boss: case E::Epic_Boss: {
            // The old map controller's star memory belongs to the campaign, which is not in the tree yet.
            Protocol::CLIENT2LOBBY_ChallengeResult req;
            req.set_iswin(won ? 1 : 0);
            req.set_evaluation(starNum);
            Send(req);
            break;
        }
        case E::Arena: {
            Protocol::CLIENT2LOBBY_ChallengeArenaResult req;
            req.set_bwin(won);
            req.set_isskip(skipped ? 1 : 0);
            Send(req);
            break;
        }
        // These sub-types send nothing from here, and have their own case to keep them out of the
        // warning below.
        case E::Team: case E::PK: case E::ServerTeamWar:
            break;
        default:
            // The other modes report through their own controllers, which are not in the tree yet.
            MDebug::LogWarning("battle outcome of sub-type " +
                               std::to_string(static_cast<uint32_t>(battle->BattleStartInfo()->eMapSubType)) +
                               " has no reporter yet");
            break;
    }
}

void BattleController::ClearBattleSoundForStringSkill() {
    // The names are built on first use, the configured base followed by 1 to 5, and kept for the
    // life of the component; a base changed later is not picked up.
    if (_clickHeroSoundList.empty()) {
        const std::string& base = Game::GameData::GetGameData().soundUIhero;
        for (int i = 1; i <= 5; ++i) _clickHeroSoundList.push_back(base + std::to_string(i));
    }
    UI::SoundMgr::ClearAllEffExcept(_clickHeroSoundList);
}

}  // namespace Zel::Battle::Controller
