/*
 * Declares the controller between the team war's views and the lobby server. Views call the
 * request methods and subscribe to the delegates; the handlers, reached through the route table,
 * update the state and fire those delegates. The replay methods read one stored fight result, and
 * most of them depend on the round chosen beforehand. Accessors cope with having no result by
 * returning null, zero or false.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "crossserver/teamwar/ServerTeamWarInfo.h"
#include "engine/Component.h"
#include "framework/hub/RouteTable.h"
#include "game/DelegatesDefine.h"
#include "protocol/proto/enums.pb.h"

namespace Observers {
// Forward declarations are enough here, as these types appear only behind pointers and shared
// pointers; the source file includes the full definitions where it needs them.
class INotification;
}
namespace Zel::Battle::Model {
class BattleStartInfo;
}
namespace Zel::Hero::Model {
class HeroData;
}

namespace Zel::ServerTeamWar::Controller {

// The five-player team war's server dialogue: team operations gated by the daily window, seat moves, friend
// invites and the honour leaderboard; the fight result becomes a duel replay and then the common result
// screen. A singleton component of the start scene.
class ServerTeamWarController final : public Engine::Component {
    ZEL_COMPONENT(ServerTeamWarController)

public:
    static thread_local ServerTeamWarController* instance;
    static ServerTeamWarController* Instance() { return instance; }

    // The paths serve as keys for UIMgr's Open, Close and IsOpening, so the same string must be
    // used throughout for one view.
    static constexpr const char* MainViewPath = "ui/server_team_war/server_team_main_view";
    static constexpr const char* MatchingViewPath = "ui/server_team_war/server_team_matching_view";
    static constexpr const char* BattleViewPath = "ui/server_team_war/server_team_battle_view";
    static constexpr const char* RankingViewPath = "ui/server_team_war/server_team_ranking_view";

    // The Word constants are language ids, some of whose texts take arguments: the window text
    // gets two times and the invitation the sender's name.
    static constexpr uint32_t WordOutsideWindow = 14830905;
    static constexpr uint32_t WordNoRewardTimesLeft = 14830907;
    static constexpr uint32_t WordInvited = 14830903;
    static constexpr uint32_t WordInviteSent = 14830908;
    static constexpr uint32_t WordKicked = 14830909;
    static constexpr uint32_t WordMatchCancelled = 14830902;
    static constexpr uint32_t WordCannotBuyMore = 14830910, WordVipRecharge = 14830911;
    // A return code of the team operation reply that is handled as entering a team, not as an
    // error.
    static constexpr uint32_t RetAlreadyInTeam = 340;
    static constexpr uint32_t BuyItem = 125021510;

    using OpType = Protocol::EServerTeamOpType;

    // Apart from the two below, the delegates carry no data: listeners read the proxy or this
    // controller when called.
    Game::DelegatesDefine::VOID_VOID_delegate enterTeamDelegate, leaveTeamDelegate, refreshMembersDelegate,
        refreshMyReadyStatDelegate, battleStartDelegate, refreshMyRankingDelegate;
    Game::DelegatesDefine::VOID_BOOL_delegate refreshTeamOpenStatDelegate;
    Game::DelegatesDefine::VOID_UINT_delegate refreshNextInviteAllCdDelegate;

    // --- requests
    void SendTeamOperationRequest(OpType type, uint32_t teamId, uint64_t memberId);
    // The Try methods that return bool give false when the daily window refuses them. True does
    // not promise that a request went out, since TryReady and TryBeginFight may ask the player
    // first.
    bool TryCreateTeam();
    bool TryJoinTeam(uint32_t teamId);
    void TryQuitTeam();
    bool TryInviteAll();
    bool TryReady();
    bool TryBeginFight();
    bool TryKickMember(uint64_t memberId);
    void SendTeamCloseRequest(bool close);
    // Seats counted from 0; a move onto an empty seat (charIdTo 0) sends one entry, a swap two.
    void SendChangePosRequest(uint32_t posFrom, uint64_t charIdFrom, uint32_t posTo, uint64_t charIdTo);
    bool SendInviteFriendRequest(uint64_t charId);
    void SendRetrieveHonorRankRequest(bool fullList);

    // --- other operations
    // The daily window; outside it the player is told the window (word 14830905).
    bool CanOpenServerTeamWar() const;
    // Both ends belong to the window: with 900 and 2130, the values 900 and 2130 pass and 2131
    // does not. open must not be greater than close, or no time matches.
    static bool InWindow(uint32_t hhmm, uint32_t open, uint32_t close) {
        return open <= hhmm && hhmm <= close;
    }
    static std::string WindowText(uint32_t hhmm);
    void TryBuyTimes();
    bool ShowReminder() const;
    // 0 is reserved for having no team, so a real team id is never 0.
    bool IsInTeam() const { return _currentTeamId != 0; }
    uint32_t CurrentTeamId() const { return _currentTeamId; }
    uint32_t NextInviteAllCD() const { return mNextInviteAllCD; }

    // --- replay support
    const Model::ServerTeamTurnInfo* CurrentTurnInfo() const { return _currentTurnInfo; }
    const Model::ServerTeamTurnInfo* PrevTurnInfo(int round) const;
    bool IsWin() const { return _battleInfo && _battleInfo->IsWin(); }
    // The pointer leads into the stored result and is null without one. Do not keep it past the
    // next fight result, which replaces that object.
    const std::vector<std::string>* MvpNames() const {
        return _battleInfo ? &_battleInfo->MvpNames() : nullptr;
    }
    // Null without a stored result; the seat index is passed on unchanged to the side that
    // isMyTeam picks.
    Model::ServerTeamMemberBattleInfo* GetTeamMemberAtPos(bool isMyTeam, int i);
    int GetTotalRound() const { return _battleInfo ? _battleInfo->GetTotalRound() : 0; }
    void SetTurnDetailByRound(int round);
    std::shared_ptr<const Hero::Model::HeroData> GetMemberBodyByRound(bool myTeam, int round) const;
    bool IsAutoLeft(bool isMyTeam, int round) const;
    void DoEndBattleProc();
    // Lends the result without sharing ownership, so the pointer is good only until the next
    // result arrives.
    const Model::ServerTeamWarInfo* BattleInfo() const { return _battleInfo.get(); }

    bool LOBBY2CLIENT_ServerTeamOp_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerTeamInviteFriend_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerTeamGetHonorRank_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerTeamPlayers_Ntf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerTeamClose_Ntf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerTeamInvited_Ntf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerTeamChangePos_Ntf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerTeamDoReady_Ntf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerTeamWaitFight_Ntf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerTeamFightReuslt_Ntf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerTeamQuit_Ntf_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<ServerTeamWarController>;
    static const std::vector<Route>& Routes();
    bool Gate() const;

    Observers::RouteTable m_routes;
    uint32_t _currentTeamId = 0;
    // The last fight result, kept after the replay ends until another one replaces it.
    std::shared_ptr<Model::ServerTeamWarInfo> _battleInfo;
    // Not owned: it comes from _battleInfo and must be reset whenever that changes.
    const Model::ServerTeamTurnInfo* _currentTurnInfo = nullptr;
    // What the result screen is given about the battle, rewards included; null after a result that
    // came while the main view was closed.
    std::shared_ptr<Battle::Model::BattleStartInfo> _bInfo;
    uint32_t mNextInviteAllCD = 0;
};

}  // namespace Zel::ServerTeamWar::Controller
