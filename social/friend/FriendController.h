#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/hub/RouteTable.h"
#include "game/EFriendLookType.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/friend/EFriendType.h"
#include "social/friend/EFriendViewOpenType.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_NewDayUpdate_Ntf;
}

namespace Zel::Friend::Controller {

// The friends' server dialogue: the four lists' replies and notices applied to the mirror, the relation and
// energy requests, and the entry through which chat, rankings and guild screens open a player card. Nothing
// changes in the mirror before the server answers.
class FriendController final : public Engine::Component {
    ZEL_COMPONENT(FriendController)

public:
    using Record = Protocol::ClientFriendInfo;

    static constexpr uint32_t WordLimitReached = 134000050;
    static constexpr uint32_t WordApplySent = 134000024;
    static constexpr uint32_t WordEnergy = 134000035;
    static constexpr uint32_t WordAccepted = 134000036;

    static thread_local FriendController* instance;
    static FriendController* Instance() { return instance; }

    // --- requests
    void RequestFriendList();
    void RequestAddFriendById(uint64_t charId);
    void RequestDelFriendById(uint64_t charId);
    // The server's field holds 32 bits: a longer id goes out truncated, and that is logged.
    void RequestApplyFriend(uint64_t charId, bool agree);
    // op 1 adds to the black list, 2 takes off it.
    void RequestOperationBlackList(uint64_t charId, uint32_t op);
    // op 1 gives, 2 collects.
    void RequestOperationSuperEnergy(uint64_t charId, uint32_t op);
    // Gives to and collects from every friend; refused at the day's collection limit.
    void RequestAll();
    void RequestFriendRelationship(uint64_t charId);
    // Sends CLIENT2LOBBYGetTargetUserinfoReq (210000); the look type of the last request reads the reply.
    void RequestTargetUserInfo(uint64_t charId, Game::EFriendLookType type);
    // The leaderboard asks for the same reply (210001) for its five-hero tip. Each reply has one answerer,
    // whoever asked last: a request elsewhere says so here (the card then stays shut, its refusal unshown),
    // and every card request here is announced by targetUserInfoAskedHandler.
    void TargetUserInfoAskedElsewhere() { m_type = Game::EFriendLookType::Null; }
    Engine::Event<> targetUserInfoAskedHandler;
    // Sends Client2Lobby_GetCrossServerTargetUserinfo_Req (210807) for a player of another server.
    void RequestCrossServerTargetUserInfo(uint64_t charId, uint32_t serverId, Game::EFriendLookType type);
    void RequestRecommandFrined(Game::EFriendViewOpenType opt);

    // --- shared steps of the handlers
    void AddFriend(const Record& record, Game::EFriendType type);
    void RemoveFriendById(uint64_t charId, Game::EFriendType type);
    void RefreshReminder(const std::vector<Record>& friends, const std::vector<Record>& applies);
    void RefreshReminder();
    void RefreshLeftTime(uint32_t count);
    // The day change: the window shows the full allowance until the server counts again.
    void DailyRefresh(uint32_t value);
    // The friend limit of the player's level.
    static int32_t FriendLimit();

    void RefreshFriendCountHandler(int32_t current, int32_t max) {
        setFriendCountHandler.Invoke(current, max);
    }
    void RefreshLeftCountCountHandler(uint32_t count) { setLeftCountHandler.Invoke(count); }
    void RefreshRecommendFriendViewRemove(uint64_t charId) {
        setRecommandFriendViewRemoveHandler.Invoke(charId);
    }
    void RefreshSocialReminer() { setShowSocialReminderHandler.Invoke(); }
    void RefreshFriendEnergyStat() { refreshFriendEnergyStatHandler.Invoke(); }
    void RefreshFriendState(const Record& record, Game::EFriendType type) {
        refreshFriendStateHandle.Invoke(record, type);
    }

    // The delegate types, by the handler each one calls.
    using SetFriendCountHendler = Engine::Event<int32_t, int32_t>;
    using SetAddFriendToGridHendler = Engine::Event<const Record*, Game::EFriendType>;
    using SetRemoveFriendFromGridHendler = Engine::Event<uint64_t, Game::EFriendType>;
    using SetFriendInfoViewOperationFriendHandle = Engine::Event<bool, uint64_t>;
    using SetFriendInfoViewOperationBlackHandle = Engine::Event<bool, uint64_t>;
    using SetRecommandFriendViewRemove = Engine::Event<uint64_t>;
    using OpenFriendDetailDelegate = Engine::Event<bool, bool, bool>;
    using RefreshFriendStateHandle = Engine::Event<const Record&, Game::EFriendType>;

    SetFriendCountHendler setFriendCountHandler;
    Engine::Event<uint32_t> setLeftCountHandler;
    SetAddFriendToGridHendler setAddFriendToGridHendler;
    SetRemoveFriendFromGridHendler setRemoveFriendFromGridHandler;
    SetFriendInfoViewOperationFriendHandle setFriendInfoViewOperationFriendHandler;
    SetFriendInfoViewOperationBlackHandle setFriendInfoViewOperationBlackHandler;
    Engine::Event<> refreshFriendEnergyStatHandler;
    SetRecommandFriendViewRemove setRecommandFriendViewRemoveHandler;
    OpenFriendDetailDelegate openFriendDetailDelegate;
    Engine::Event<> setShowSocialReminderHandler;
    RefreshFriendStateHandle refreshFriendStateHandle;
    Engine::Event<> DailyRefreshHandler;

    Game::EFriendLookType m_type = Game::EFriendLookType::Null;

    bool LOBBY2CLIENT_FriendList_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_AddFriend_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_DelFriend_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ApplyList_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_AddBlackList_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_SendRcvEnergyOnce_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_SendRcvEnergyAll_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetTargetFriendInfo_Ret_Handler(Observers::INotification* n);
    // Opens the player-info card for the current friend and chat entries with the relationship flags; false
    // when there is no current friend entry.
    static bool ShowCurrentFriendInfo(bool isFriend, bool isBlack, bool isApply);
    bool LOBBY2CLIENTGetTargetUserInfoRet_Handler(Observers::INotification* n);
    bool LOBBY2CLIENTRecommandFriendListRet_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_FriendInfo_Ntf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_FriendOnline_Ntf_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<FriendController>;
    static const std::vector<Route>& Routes();
    void OnNewDay(const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf& msg);

    Observers::RouteTable m_routes;
    bool m_hooked = false;
    bool m_window = false;
};

}  // namespace Zel::Friend::Controller
