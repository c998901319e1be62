#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "game/EMapSubType.h"
#include "hero/model/HeroData.h"
#include "protocol/proto/packet_def.pb.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class ClientQuest;
class ClientServerWarPlayer;
}  // namespace Zel::Protocol
namespace Zel::Task::Model {
struct TaskInfo;
}

namespace Zel::ServerWar::Controller {

// The country war's server dialogue. Unlike the other controllers it holds no standing handlers: each request
// registers its reply's handler just before it goes out and the handler removes itself when the reply comes.
// The hub keeps one registration of a handler, so of two requests of one kind in flight only the first reply
// is handled. Also starts the war battles and reports them, buys challenges and claims the reward quests. A
// singleton component of the start scene.
class ServerWarController final : public Engine::Component {
    ZEL_COMPONENT(ServerWarController)

public:
    static thread_local ServerWarController* instance;
    static ServerWarController* Instance() { return instance; }

    static constexpr const char* ServerWarViewPath = "ui/server_war/server_war_view";
    static constexpr const char* JifenViewPath = "ui/server_war/jifen_view";
    static constexpr const char* ZhengbaViewPath = "ui/server_war/zhengba_view";
    static constexpr uint32_t CostItem = 125021510;
    static constexpr uint32_t WordCountryChosen = 14810025, WordNotRunning = 14810060,
                              WordVipHidden = 10610025, WordBuyConfirm = 14810140, WordAttackSelf = 14810144;

    void DoRequestJifenInfo();
    void DoRequestZhengbaInfo();
    void DoSelectCountry(Hero::Model::ECountry country);
    void DoRefreshJifenOpponent();
    void DoBuyChallengeCount();
    void DoBuyChallengeCountReal();
    void DoAttackServerWarPlayerStart(const Protocol::ClientServerWarPlayer* player, Game::EMapSubType kind);
    void DoAttackServerWarPlayerEnd(bool isWin, bool isSkip);
    // True when the held ranking is still fresh and nothing was sent.
    bool DoRequestJifenRankData();
    bool DoRequestZhengbaRankData();
    void DoGetJifenWarReward(const Task::Model::TaskInfo* taskInfo);
    // The price of the next challenge: the refresh table's entry of type 33 at today's bought count.
    static uint32_t ChallengePrice();

    // The task controller's forwards of the war's reward quests.
    void SetJifenRewardList(const google::protobuf::RepeatedPtrField<Protocol::ClientQuest>& quests);
    bool LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(const Protocol::ClientQuest& quest);
    bool LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(uint32_t questId);

    bool LOBBY2CLIENT_ServerWarGetInfo_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerWarSetCountry_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerWarRefreshEnemy_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerWarAttackResult_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerWarGetScoreRank_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerWarGetFightRank_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerWarAttack_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ServerWarGetFightInfo_Ret_Handler(Observers::INotification* n);
    void TcpReConnectedComplete();

    bool IsKilling() const { return _isKilling; }
    Game::EMapSubType AttackKind() const { return _eMapSubType; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Handler = bool (ServerWarController::*)(Observers::INotification*);
    void Expect(Protocol::PacketDef reply, Handler handler);
    void Done(Protocol::PacketDef reply, Handler handler);
    void OpenExitScreens(Game::EMapSubType kind);

    Hero::Model::ECountry _protocolCacheECountry = Hero::Model::ECountry::Null;
    bool _isKilling = false;
    Game::EMapSubType _eMapSubType = Game::EMapSubType::ServerJiFenWar;
    double _jifenRankDataTime = 0, _zhengbaRankDataTime = 0;
    bool m_hooked = false, m_reconnectHooked = false, m_window = false;
};

}  // namespace Zel::ServerWar::Controller
