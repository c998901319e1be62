#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "framework/Hook.h"
#include "framework/hub/RouteTable.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/guild/GuildFeature.h"

namespace Observers {
class INotification;
}

namespace Zel::Guild::Controller {

// The guild war: its phase and opponent, the opponent choice, the opponent's members, the attack with its
// drawn opponent and battle, the result, the war log notices and the war screens' openings. The guild
// controller creates it with its other feature handlers.
class GuildWar final : public GuildFeature {
public:
    static constexpr const char* WAR_VIEW = "ui/guild/guild_war_view";
    static constexpr const char* CHOOSE_OPPONENT_VIEW = "ui/guild/guild_choose_war_opponent_view";
    static constexpr const char* GOT_OPPONENT_MEMBER_VIEW = "ui/guild/guild_got_opponent_member_view";
    static constexpr const char* OPPONENT_MEMBER_VIEW = "ui/guild/guild_war_opponent_member_view";
    static constexpr const char* RANKING_VIEW = "ui/guild/guild_war_ranking_view";
    static constexpr uint32_t WAR_MAP_ID = 590100010;
    static constexpr uint32_t RANK_TYPE_GUILD_WAR = 16;

    // The leaderboards install how a ranking is asked for (rank type, forced); without them the ranking
    // button is only logged.
    ZEL_HOOK static thread_local std::function<void(uint32_t rankType, bool force)> requestRankData;

    // The war handler of the running guild controller; null without one.
    static GuildWar* Current();

    void RegisterProtocol() override;
    void RemoveProtocol() override;
    void ClearGuildRecords() override;
    bool ShowMainReminder() const override;

    bool LOBBY2CLIENT_GUILDWARMSG_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GUILDWARENDPLAYERMSG_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GUILDWARENDMSG_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GETGUILDWARINFO_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GETGUILDWARENEMYLIST_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_SELECTGUILDWARENEMY_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_SHOWGUILDWARENEMYMEMBERS_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ATTACKGUILDWARENEMY_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ATTACKGUILDWARENEMYRESULT_RET_Handler(Observers::INotification* n);

    void RefreshWarInfo(const Protocol::ClientGuildInfo* opponentGuildInfo, bool isInProgress,
                        uint32_t remainSeconds);
    // The war log takes the messages (replacing it, or appended), then its followers are told.
    void RefreshWarMessage(const google::protobuf::RepeatedPtrField<Protocol::ClientGuildWarMsg>& list,
                           bool shouldClearList);
    void RefreshMyGuildWarExp(uint32_t totalWarExp);
    // The war's end lines: one member's result, or the guild's results (then the war is over).
    void RefreshWarEndPlayerMessage(const Protocol::ClientGuildWarEndMsg& msg);
    void RefreshWarEndMessage(const google::protobuf::RepeatedPtrField<Protocol::ClientGuildWarEndMsg>& list);
    // Both sides drawn: the battle against the drawn member's team; otherwise the attack is asked again.
    void StartGuildWarBattle();

    // --- requests
    void SendRetrieveWarInfoRequest();
    void SendRetrieveOpponentListRequest();
    void SendRetrieveOpponentMembersRequest(uint32_t targetGuildId);
    // Asks first; the choice is sent on confirm.
    void SendChooseWarOpponentRequest(const Protocol::ClientGuildInfo& targetGuild);
    void SendStartWarRequest();
    void SendGuildWarResultRequest(bool win);
    void TryStartWar();

    // --- state
    const std::optional<Protocol::ClientGuildInfo>& CurrentInWarEnemy() const { return _currentInWarEnemy; }
    bool IsWarInProgress() const { return _isWarInProgress; }
    uint32_t WarRemainSeconds() const { return _warRemainSeconds; }
    const std::vector<Protocol::ClientGuildInfo>& OpponentGuildList() const { return _opponentGuildList; }
    const std::optional<Protocol::ClientBattlePlayer>& EnemyPlayer() const { return _enemyPlayer; }

    // --- screens
    void OpenGuildWar();
    // After a war battle: the guild window and the war screen; false without a guild.
    bool OpenHomeUIViewsWhenLeavingGuildWar();
    void OpenChooseGuildWarOpponent();
    void OpenGuildWarOpponentMembersView(uint32_t targetGuildId);
    void OpenGuildWarRanking();
    void RequestWarRanking();

private:
    using Route = Observers::Route<GuildWar>;
    static const std::vector<Route>& Routes();

    std::optional<Protocol::ClientGuildInfo> _currentInWarEnemy;
    bool _isWarInProgress = false;
    uint32_t _warRemainSeconds = 0;
    std::vector<Protocol::ClientGuildInfo> _opponentGuildList;
    std::optional<Protocol::ClientBattlePlayer> _myPlayer;
    std::optional<Protocol::ClientBattlePlayer> _enemyPlayer;
    Observers::RouteTable _routes;
    bool _hooked = false;
};

void RegisterGuildWarViews();

}  // namespace Zel::Guild::Controller
