#include "battle/team/TeamBattleController.h"

#include <vector>

#include "battle/team/TeamBattleProxy.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"

using GameBase::MDebug;

namespace Zel::TeamBattle::Controller {

thread_local TeamBattleController* TeamBattleController::instance = nullptr;

void TeamBattleController::Awake() {
    Engine::ClaimSingleton(instance, this, "TeamBattleController must be singleton");
}

void TeamBattleController::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void TeamBattleController::C2SOptRaidTeam(Protocol::RaidTeamOpt opt, uint32_t charId, uint64_t leaderId) {
    if (opt == Protocol::RTO_ENTER) {
        Game::GameProxy* game = Game::GameProxy::Instance();
        if (!game || !game->FunctionIsOpen(Game::FunctionType::TeamBattle))
            return;
    }
    Protocol::CLIENT2LOBBYOptRaidTeamReq req;
    req.set_opt(opt);
    req.set_leaderid(leaderId);
    req.set_charid(charId);
    Game::GameController::SendProtocol(req);
}

void TeamBattleController::KeepBattleRestart(const Protocol::LOBBY2CLIENTRaidTeamNtf& notice) {
    MDebug::Log("战斗继续");
    _battleRestartProtocolCache = notice;
    if (Model::TeamBattleProxy* p = Model::TeamBattleProxy::instance) {
        p->SetMyTeamRoomInfo(notice.team());
        p->SetKillBossNT(notice.team(), false);
    }
    _hasBattleRestartProtocolCache = true;
}

void TeamBattleController::SetTeamBattleReward() {
    Model::TeamBattleProxy* p = Model::TeamBattleProxy::instance;
    if (!p)
        return;
    const uint32_t waiting = p->GetBoxRewardNumber();
    const auto& notice = _battleRestartProtocolCache;
    p->ShowBox(notice && notice->boxes_size() > 0 && waiting <= 19);
    if (!notice)
        return;
    std::vector<Protocol::ClientSource> sources(notice->sources().begin(), notice->sources().end());
    if (p->ShowBox()) {
        p->AddRewardToList({notice->boxes().begin(), notice->boxes().end()});
        // Each boxed entry leaves the plain rewards once (the last plain entry of its id), so a box of
        // several entries is not paid a second time as plain rewards.
        for (const auto& boxed : notice->boxes())
            for (size_t i = sources.size(); i-- > 0;)
                if (sources[i].sourceid() == boxed.sourceid()) {
                    sources.erase(sources.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
    }
    p->SetTeamBattleReward(sources, Model::TeamBattleProxy::WordBossRewards);
}

void TeamBattleController::BattleRestartReal() {
    if (!_hasBattleRestartProtocolCache || !_battleRestartProtocolCache)
        return;
    _hasBattleRestartProtocolCache = false;
    Model::TeamBattleProxy* p = Model::TeamBattleProxy::instance;
    if (!p)
        return;
    p->SetTempTime();
    p->ResetBattleData(_battleRestartProtocolCache->team());
    p->RemoveHeroHpBar();
    if (_battleRestartProtocolCache->attackcount() == 0)
        p->ShowUnableToGetRewards();
}

}  // namespace Zel::TeamBattle::Controller
