#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "framework/Hook.h"
#include "framework/hub/RouteTable.h"
#include "game/EMapSubType.h"
#include "game/FunctionType.h"
#include "game/GameResData.h"
#include "game/IBattleEntry.h"

namespace google::protobuf {
class Message;
}
namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_CharInfo;
class LOBBY2CLIENT_NewDayUpdate_Ntf;
class LOBBY2CLIENT_PrizeInfoNtf;
class LOBBY2CLIENT_SendThings;
class LOBBY2CLIENT_ReduceThings;
class LOBBY2CLIENT_Recharge_Ntf;
class LOBBY2CLIENTGetPrizeRet;
class LOBBY2CLIENT_CharBaseInfoUpdate;
class LOBBY2CLIENTGlobalNtf;
}  // namespace Zel::Protocol

namespace Zel::Game {

// The main controller of the game core: receives the login bundle into the player state over several frames,
// answers the heartbeat and watches that it keeps coming, handles day change, kicks and the global and
// player-state notifications, and switches between the home and battle scenes.
class GameController final : public Engine::Component {
    ZEL_COMPONENT(GameController)

public:
    using EnterBattleHandler = Engine::Event<>;
    using EnterHomeHandler = Engine::Event<>;

    static constexpr double HEART_BEAT_CHECK_INTERVAL = 1.2;
    static constexpr double RELEASE_MEMORY_INTERVAL = 120.0;
    static constexpr const char* HOME_SCENE = "home_new";
    static constexpr const char* LOADING_VIEW = "ui/loading/loading_view";
    static constexpr const char* SERVER_WAR_LOADING_VIEW = "ui/server_war/server_war_loading_view";
    static constexpr const char* BATTLE_VIEW = "ui/battle/battle_view";
    static constexpr const char* TEAM_BATTLE_VIEW = "ui/team_battle/team_battle_view";
    static constexpr uint32_t NEW_HAND_DONE = 0x7fffffff;
    static constexpr const char* NOTIFICATION_GOT_NEW_REWARDS = "NOTIFICATION_GOT_NEW_REWARDS";
    static constexpr uint32_t WORD_RECHARGE_DONE = 10320007;
    // The components InitGame adds to the controller's own object, in this order.
    static const std::vector<std::string_view>& GameComponents();

    static thread_local GameController* instance;
    static GameController* Instance() { return instance; }

    // The full restart without ending the process: destroys the persistent roots (the objects that carry the
    // singleton components) and loads the first scene, so every singleton is created anew and the start-up
    // runs again. Uses no state of its own, so it works while no game controller exists.
    static void ReLoadGame();
    // Adds the game components that are not part of the start scene (GameComponents) to this controller's own
    // object, each once; run by the start-up's preload after the config caches are cleared. A class that no
    // feature has registered yet is skipped with a log line. Returns how many were added.
    int InitGame();

    // The battle's side of entering a battle; installed by the battle.
    static void SetBattleEntry(std::shared_ptr<IBattleEntry> entry);
    static IBattleEntry* BattleEntry();

    // --- scenes
    const std::shared_ptr<Battle::Model::BattleStartInfo>& BattleStartInfo() const {
        return m_battleStartInfo;
    }
    // Keeps the set-up, marks a battle as awaited, closes every view (but in the tutorial's first battle),
    // preloads the battle's resources and then loads the battle scene; enterBattleHandler fires once it is
    // up.
    void BattleStartInfo(std::shared_ptr<Battle::Model::BattleStartInfo> info);
    // Unless the home scene is up: closes the battle views, builds the home's walking figures, loads the home
    // scene, fires enterHomeHandler and then runs the action.
    void LoadHome(std::function<void()> action = {});
    // The home's walking figures, inactive and kept over the scene change: entry 0 the own player, then the
    // nearby players. The home town takes them when it starts and empties the list.
    std::vector<Engine::Ref<Engine::SceneObject>> cacheHomeSoldierInstanceList;
    // Builds those figures into the list; installed by the home.
    ZEL_HOOK static inline thread_local std::function<void(std::vector<Engine::Ref<Engine::SceneObject>>&)>
        cacheHomeSoldierInstances;
    // Unloads what is no longer used; unforced at most once every 120 s. Returns whether it ran.
    bool ReleaseMemory(bool force);

    bool WaitingEnterBattle() const { return m_waitingEnterBattle; }
    static thread_local bool IsBattleToMain;
    // The cross-server guild's removal delegate, installed by its model: fired (with word 19383084) when the
    // server says the player has no cross-server guild any more and some screen of it is open.
    static thread_local Engine::Event<>* serverGuildBeRemoved;
    static constexpr uint32_t WordServerGuildRemoved = 19383084;
    bool ShouldBlockMainUIGuideChecking = false;
    bool IsGuidingToBattle = false;
    EnterBattleHandler enterBattleHandler;
    EnterHomeHandler enterHomeHandler;

    // --- requests
    void RequestChatRecord();
    // Reports a watched video advertisement to the game server.
    void WatchVideoADComplete();
    void RequestGetPrize(int32_t choose, uint32_t para);
    // The other players shown in the home town: GameData.homePlayerNum, 30 % of it on devices of 999 MB or
    // less.
    void RequestPlayerList();
    // Buys one more try of a stage kind; false (nothing sent) for kinds that have no counter.
    bool SendBuyStageTimesRequest(EMapSubType type);
    // Sends through the connection front, or to the SendSeam in use; a refusal without either is logged.
    static void SendProtocol(const google::protobuf::Message& message);

    // --- login state
    // Both the login-data-complete notice and the character message have been handled (in either order).
    bool IsLoginComplete() const { return m_loginDataComplete && m_charInfoDone; }
    float LoginProgress() const { return m_loginProgress; }
    // Raised each time both halves of a login are done.
    Engine::Event<> loginCompleteHandler;
    // Raised in the login bundle once the player state and the formations are in: the feature models (heroes,
    // equipment) fill themselves from the character message here.
    Engine::Event<const Protocol::LOBBY2CLIENT_CharInfo&> charInfoModelsHandler;
    // Raised in the login bundle's first frame, once the player record is in (the seven-day goal states).
    Engine::Event<const Protocol::LOBBY2CLIENT_CharInfo&> charInfoFirstFrameHandler;
    // Raised in the login bundle's last frame with the server's age of the last global notice.
    Engine::Event<int64_t> openServerTimeHandler;
    // Raised in the login bundle's last frame, once the counters are in: the features that ask the server for
    // their state at login (the territory record) send their requests here.
    Engine::Event<> loginBundleRequestsHandler;
    // Raised by the day change after the player state's own resets and before DailyRefreshHandler: the
    // feature models renew their daily state from the notice here.
    Engine::Event<const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf&> newDayModelsHandler;
    // Raised after a base-info update was applied, with the experience and level from before it.
    Engine::Event<const Protocol::LOBBY2CLIENT_CharBaseInfoUpdate&, uint32_t, uint32_t> baseInfoModelsHandler;
    // A feature's state that restricts the goods of a shop changed (the arena rank, the crusade maximum):
    // the shop re-evaluates the goods of that shop's function.
    Engine::Event<FunctionType> refreshShopGoodsRestrictHandler;
    // Raised after a prize notice was applied to the player state.
    Engine::Event<const Protocol::LOBBY2CLIENT_PrizeInfoNtf&> prizeInfoModelsHandler;
    // The models of items, heroes, equipment and seeds apply added and removed things here; after an add the
    // controller posts NOTIFICATION_GOT_NEW_REWARDS.
    Engine::Event<const Protocol::LOBBY2CLIENT_SendThings&> sendThingsModelsHandler;
    Engine::Event<const Protocol::LOBBY2CLIENT_ReduceThings&> reduceThingsModelsHandler;
    // Raised once the models above have applied added or removed things (before the new-rewards notice): the
    // bag ends its batch of changes here.
    Engine::Event<> thingsAppliedHandler;
    // Raised by the hero and equipment sale replies after their models changed, with the reply code: the item
    // model raises its sale event and the bag ends its batch (both sit above those models).
    Engine::Event<uint32_t> thingsSoldHandler;
    // A completed recharge, after its rewards were announced: the recharge shop takes its goods here.
    Engine::Event<const Protocol::LOBBY2CLIENT_Recharge_Ntf&> rechargeModelsHandler;
    // Raised after the global notification was applied: the recharge shop takes its goods configuration here.
    Engine::Event<const Protocol::LOBBY2CLIENTGlobalNtf&> globalModelsHandler;
    // Rewards to show in the reward pop-up.
    Engine::Event<const std::vector<GameResData>&> awardListHandler;
    // A granted prize claim: the guild's kinds (3, 4, 7) go to guildPrizeRetHandler, every other kind to
    // commonPrizeRetHandler; then prizeRetDoneHandler is raised for both.
    Engine::Event<const Protocol::LOBBY2CLIENTGetPrizeRet&> guildPrizeRetHandler;
    Engine::Event<const Protocol::LOBBY2CLIENTGetPrizeRet&> commonPrizeRetHandler;
    Engine::Event<> prizeRetDoneHandler;

    // --- handlers (public so that tests and the console can drive them)
    bool LOBBY2CLIENT_CHARACTER_INFO_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_LOGINDATACOMPLETE_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_HEART_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_KICK_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_NEWDAYUPDATE_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GLOBAL_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_CHAR_BASEINFO_UPDATE_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_REFERSHTIMES_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_BUYPRICETIMES_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GET_PRIZE_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_PRIZEINFO_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_TEAMEFFECT_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ACTION_RECORD_NTF_Handler(Observers::INotification* n);
    bool CLIENT2LOBBY_CENTER_GUILD_NTF_Handler(Observers::INotification* n);
    bool S2C_AddThings_Handler(Observers::INotification* n);
    bool S2C_ReduceThings_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_RECHARGE_NTF_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<GameController>;
    static const std::vector<Route>& Routes();
    Observers::RouteTable m_routes;

    Engine::Task LoginBundle(std::shared_ptr<const Protocol::LOBBY2CLIENT_CharInfo> msg);
    Engine::Task HeartBeatCheck();
    void CheckHeartBeat();
    void BattlePreLoadResComplete(uint64_t serial);
    Engine::Task LoadBattleScene();
    Engine::Task LoadHomeScene(std::function<void()> action);
    void CloseAllViews();
    void LoginHalfDone();

    std::shared_ptr<Battle::Model::BattleStartInfo> m_battleStartInfo;
    bool m_waitingEnterBattle = false;
    uint64_t m_preloadSerial = 0;
    std::optional<double> m_lastHeartBeat;  // real time of the last heartbeat notice
    std::optional<double> m_lastReleaseMemory;
    bool m_loginDataComplete = false;
    bool m_charInfoDone = false;
    float m_loginProgress = 0;
};

}  // namespace Zel::Game
