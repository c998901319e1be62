/*
 * Turns server notifications into changes of the player state and into events for other models,
 * and drives login, the heartbeat watch and scene changes. Start registers the handlers from one
 * route table; a handler typically unpacks its message, writes to GameProxy and then invokes an
 * event, so that listeners read the updated state. Login has two halves, the character bundle and
 * the login-complete notice, and either may finish last. Requests leave through SendProtocol. A
 * battle goes from preload to scene load, with a serial number that drops outdated preloads.
 */
#include "game/GameController.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/device/Device.h"
#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "framework/net/ProtocolProxy.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/NewHandHooks.h"
#include "game/SendSeam.h"
#include "platform/SdkBase.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/social.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::Game {

using GameBase::MDebug;
using GameBase::Language::Language;
namespace P = Zel::Protocol;

// The pointer is per thread; Awake claims it and OnDestroy releases it.
thread_local GameController* GameController::instance = nullptr;
thread_local bool GameController::IsBattleToMain = false;
// Stays null until it is assigned, so the center guild handler tests the pointer before it uses
// the event.
thread_local Engine::Event<>* GameController::serverGuildBeRemoved = nullptr;

namespace {
// The entry is held per thread. BattleEntry hands out a raw pointer, which is valid only while
// this or another owner keeps the object.
thread_local std::shared_ptr<IBattleEntry> t_battleEntry;

// Names under which the coroutines are restarted; LoadHome also asks by name whether its load is
// still running.
constexpr const char* kLoginBundle = "LoginBundle";
constexpr const char* kHeartBeatCheck = "HeartBeatCheck";
constexpr const char* kLoadBattleScene = "LoadBattleScene";
constexpr const char* kLoadHomeScene = "LoadHomeScene";
// A device of this much memory or less asks for fewer home-town players.
constexpr int32_t LowMemoryMB = 999;

// Writes a list of server attributes into the player state; the login message and the later base
// info update both pass through here. The attribute number is cast without a table, so the
// protocol and EBaseResType have to use the same numbers.
template <class List>
void ApplyBaseAttrs(GameProxy& proxy, const List& attrs) {
    for (const P::ClientBaseAttr& attr : attrs) {
        // The maxima are stored too: nothing else tells the screens that show "40/60" the cap.
        const auto type = static_cast<uint32_t>(attr.attrtype());
        // Type 102 with value 40 lands in TiLi and type 111 with value 60 in TiLiMax; the recovery
        // time travels with the value.
        proxy.SetBaseRes(static_cast<EBaseResType>(type), attr.attrval(), attr.retime());
    }
}

// Element i belongs to counter i.
template <class List>
void ApplyCounters(GameProxy& proxy, const List& refreshPrice, const List& buyedPrice) {
    // A list of three entries sets counters 0, 1 and 2 and leaves the higher ones as they were.
    for (int i = 0; i < refreshPrice.size(); ++i)
        proxy.SetRefreshCount(static_cast<ERefershType>(i), refreshPrice[i]);
    for (int i = 0; i < buyedPrice.size(); ++i)
        proxy.SetBuyTimes(static_cast<ERefershType>(i), buyedPrice[i]);
}
}  // namespace

// Pairs command names with handler members. The list is built on first use and handed to the
// registration in Start, so a new notification needs an entry here besides its handler.
const std::vector<GameController::Route>& GameController::Routes() {
    using C = GameController;
    static const std::vector<Route> routes = {
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHARACTER_INFO_NTF),
         &C::LOBBY2CLIENT_CHARACTER_INFO_NTF_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_LOGINDATACOMPLETE_NTF),
         &C::LOBBY2CLIENT_LOGINDATACOMPLETE_NTF_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HEART_NTF), &C::LOBBY2CLIENT_HEART_NTF_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_KICK_NTF), &C::LOBBY2CLIENT_KICK_NTF_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_NEWDAYUPDATE_NTF),
         &C::LOBBY2CLIENT_NEWDAYUPDATE_NTF_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GLOBAL_NTF), &C::LOBBY2CLIENT_GLOBAL_NTF_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE),
         &C::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_REFERSHTIMES_NTF),
         &C::LOBBY2CLIENT_REFERSHTIMES_NTF_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_BUYPRICETIMES_RET),
         &C::LOBBY2CLIENT_BUYPRICETIMES_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GET_PRIZE_RET),
         &C::LOBBY2CLIENT_GET_PRIZE_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_PRIZEINFO_NTF),
         &C::LOBBY2CLIENT_PRIZEINFO_NTF_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_TEAMEFFECT_NTF),
         &C::LOBBY2CLIENT_TEAMEFFECT_NTF_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_ACTION_RECORD_NTF),
         &C::LOBBY2CLIENT_ACTION_RECORD_NTF_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CENTER_GUILD_NTF),
         &C::CLIENT2LOBBY_CENTER_GUILD_NTF_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SEND_THINGS_NTF), &C::S2C_AddThings_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_REDUCE_THINGS_NTF), &C::S2C_ReduceThings_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_RECHARGE_NTF),
         &C::LOBBY2CLIENT_RECHARGE_NTF_Handler},
    };
    return routes;
}

void GameController::Awake() {
    Engine::ClaimSingleton(instance, this, "GameController must be singleton");
}

// The heartbeat loop may start before login: its check returns early until a first time stamp
// exists.
void GameController::Start() {
    m_routes.Register(this, Routes(), "GameController");
    RestartCoroutine(HeartBeatCheck(), kHeartBeatCheck);
}

// The routes come off before the instance is given up, so that notifications stop reaching this
// object.
void GameController::OnDestroy() {
    m_routes.Remove();
    Engine::ReleaseSingleton(instance, this);
}

// Restarts the game: the persistent root objects would survive a scene load, so they are destroyed
// first, and then scene 0 is loaded.
void GameController::ReLoadGame() {
    MDebug::Log("ReLoadGame");
    for (Engine::SceneObject* root : Engine::SceneObject::Roots())
        if (root->persistent())
            Engine::SceneObject::Destroy(root);
    Engine::SceneManager::LoadScene(0);
}

// Four features, each with a controller and a proxy. A name has to match both the registry key and
// the text ClassName returns, because InitGame compares against both.
const std::vector<std::string_view>& GameController::GameComponents() {
    static const std::vector<std::string_view> names = {
        "UnchartedController",      "UnchartedProxy",      "GhostController",      "GhostProxy",
        "DiaoChanRewardController", "DiaoChanRewardProxy", "RegressionController", "RegressionProxy",
    };
    return names;
}

// Adds the listed components that the game object lacks and returns how many went in. It can be
// called again: components already present are skipped, and without a game object the result is 0.
int GameController::InitGame() {
    Engine::SceneObject* object = gameObject();
    if (!object)
        return 0;
    int added = 0;
    for (std::string_view name : GameComponents()) {
        bool present = false;
        for (Engine::Component* c : object->GetComponents<Engine::Component>())
            if (c->ClassName() == name)
                present = true;
        if (present)
            continue;
        // An unregistered name costs only that component; the loop goes on with the next one.
        if (!Engine::ComponentRegistry::Has(name)) {
            MDebug::Log("InitGame: no component is registered as " + std::string(name));
            continue;
        }
        try {
            if (object->AddComponent(name))
                ++added;
        } catch (const std::exception& e) {
            // A second singleton of the class (added elsewhere) refuses to wake; the first one stays in
            // charge.
            MDebug::LogError("InitGame: " + std::string(name) + ": " + e.what());
        }
    }
    return added;
}

// Passing null takes the entry away, after which BattleStartInfo logs an error and starts nothing.
void GameController::SetBattleEntry(std::shared_ptr<IBattleEntry> entry) {
    t_battleEntry = std::move(entry);
}

IBattleEntry* GameController::BattleEntry() {
    return t_battleEntry.get();
}

// The one way out for the requests of this class. A sink set in SendSeam takes the message and
// ends the call, so the network proxy does not see it. With neither a sink nor a proxy the message
// is logged and dropped, not queued.
void GameController::SendProtocol(const google::protobuf::Message& message) {
    if (const SendSeam::Sink* seam = SendSeam::Current()) {
        (*seam)(message);
        return;
    }
    Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance();
    if (!proxy) {
        MDebug::LogError("SendProtocol " + message.GetTypeName() + ": no connection front");
        return;
    }
    proxy->SendProtocol(message);
}

// --- login

bool GameController::LOBBY2CLIENT_CHARACTER_INFO_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_CharInfo>(n);
    if (!msg)
        return false;
    // Reopens the character half of login; the bundle closes it again only in its last step.
    m_charInfoDone = false;
    RestartCoroutine(LoginBundle(msg), kLoginBundle);
    return true;
}

// Spreads the character message over four steps with a frame between them: player and resources,
// formations, counters, closing events. Each step raises the progress by a quarter. The message is
// passed as a shared pointer by value, so it stays alive in the coroutine across the waits.
Engine::Task GameController::LoginBundle(std::shared_ptr<const P::LOBBY2CLIENT_CharInfo> msg) {
    GameProxy* proxy = GameProxy::Instance();
    // Without the player state the bundle ends here, and the character half of login stays open.
    if (!proxy) {
        MDebug::LogError("character message without the player state");
        co_return;
    }
    const GameData& settings = GameData::GetGameData();
    const NewHandHooks& guide = NewHandHooks::Get();
    // The guide hooks are optional, so a hook is called only when it is set.
    if (guide.openViewInvisible)
        guide.openViewInvisible();

    // The player and the resources first: every later step and every view reads them.
    auto info = std::make_unique<PlayerInfo>();
    info->playerssId = msg->playerssid();
    info->charId = msg->charid();
    info->playerName = msg->charname();
    info->isGM = msg->isgm();
    info->nationalID = msg->nationalid();
    info->openServerTime = msg->openservertime();
    info->serverTimezoneDValue = msg->servertimezone();
    info->createTime = msg->createtime();
    info->realCreateTime = msg->realcreatetime();
    // Filled from createtime, like createTime above, and not from realcreatetime.
    info->createTimeToSevenDay = msg->createtime();
    info->newprogress = msg->newprogress();
    info->heroMapBuyCount = msg->heromap_buy_count();
    info->heroMapShareCount = msg->heromap_share_count();
    info->position = msg->position();
    info->crusadeCurId = msg->crusadecurid();
    info->crusadeMaxId = msg->crusademaxid();
    info->wearTitleId = msg->weartitleid();
    info->activeTitleId.assign(msg->activetitleid().begin(), msg->activetitleid().end());
    info->markList.assign(msg->marklist().begin(), msg->marklist().end());
    info->passSecretHoleEliteMaxId = msg->passsecretholeelitemaxid();
    info->DiagramAchieveMaxId = msg->diagramachievemaxid();
    info->fightValueMax = msg->history_effect_max();
    // Ownership moves to the proxy and info is empty from here on; later changes go through
    // proxy->playerInfo().
    proxy->SetPlayerInfo(std::move(info));
    proxy->ServerTimezone(msg->servertimezone());
    proxy->SetServerTime(msg->servertime());
    proxy->SetBaseRes(EBaseResType::Level, msg->charlevel());
    proxy->SetBaseRes(EBaseResType::Exp, msg->charexp());
    proxy->SetBaseRes(EBaseResType::VipLevel, msg->viplevel());
    proxy->SetBaseRes(EBaseResType::PlayerGender, msg->gender());
    proxy->SetBaseRes(EBaseResType::AvatarId, msg->photo());
    proxy->SetBaseRes(EBaseResType::Recharge, msg->recharge());
    proxy->SetBaseRes(EBaseResType::Exploits, msg->rebelarmy().dayexploits());
    proxy->SetBaseRes(EBaseResType::BattleValue, msg->rebelarmy().battlevalue());
    // This cap comes from the local settings, not from the message.
    proxy->SetBaseRes(EBaseResType::PunitiveFreeTimeMax, settings.bossFreeMaxCount);
    // Applied after the single values above, so an attribute in this list that names the same
    // resource replaces them.
    ApplyBaseAttrs(*proxy, msg->coins());
    if (proxy->playerInfo())
        proxy->playerInfo()->rebelArmyFreeCount = msg->rebelarmy().freecount();
    // Listeners run in the first step: the resources are set, but this message's formations and
    // counters are not yet.
    charInfoFirstFrameHandler.Invoke(*msg);
    m_loginProgress = 0.25f;
    RequestChatRecord();
    if (guide.setCurrentStep)
        guide.setCurrentStep(msg->newprogress());
    // With useNewHand off, NEW_HAND_DONE is reported to the server whatever progress the message
    // carried.
    if (!settings.useNewHand) {
        P::CLIENT2LOBBYProgressReq progress;
        progress.set_newprogress(NEW_HAND_DONE);
        SendProtocol(progress);
    }

    co_await Engine::NextFrame();
    // The proxy is looked up again after each wait, because it may have been destroyed in the
    // meantime and the old pointer would dangle. Leaving here keeps the progress at 0.25 and login
    // incomplete.
    proxy = GameProxy::Instance();
    if (!proxy || !proxy->playerInfo())
        co_return;
    proxy->SetFormation(std::vector<uint32_t>(msg->formation().begin(), msg->formation().end()));
    // Only assist formations of type 1 are stored as the support formation; other types are passed
    // over here.
    for (const P::ClientAssistFormation& assist : msg->assistfor())
        if (assist.type() == 1)
            proxy->SetSupportFormation(std::vector<uint32_t>(assist.heroid().begin(), assist.heroid().end()));
    charInfoModelsHandler.Invoke(*msg);
    m_loginProgress = 0.5f;

    co_await Engine::NextFrame();
    proxy = GameProxy::Instance();
    if (!proxy || !proxy->playerInfo())
        co_return;
    ApplyCounters(*proxy, msg->refreshprice(), msg->buyedprice());
    m_loginProgress = 0.75f;

    co_await Engine::NextFrame();
    // This step does not stop when the proxy is gone: only the open-server event is skipped, while
    // the follow-up requests and the completion still run.
    if (GameProxy* last = GameProxy::Instance())
        openServerTimeHandler.Invoke(last->OpenServerTick());
    loginBundleRequestsHandler.Invoke();
    m_loginProgress = 1.0f;
    // Has to be set before the call below, which does nothing while one half of login is still
    // open.
    m_charInfoDone = true;
    LoginHalfDone();
}

bool GameController::LOBBY2CLIENT_LOGINDATACOMPLETE_NTF_Handler(Observers::INotification*) {
    // The notice may overtake the bundle. If it arrives while the bundle waits for a frame, the
    // call below returns without effect and the bundle's last line completes the login.
    m_loginDataComplete = true;
    // The start-up's wait for the end of the login data is over.
    if (Net::ProtocolProxy* net = Net::ProtocolProxy::Instance())
        net->ReplyArrived();
    // From here on the server sends heartbeats: the watch counts from now, so that a server that never sends
    // one is noticed as one that stopped.
    m_lastHeartBeat = Engine::Time::realtimeSinceStartup();
    LoginHalfDone();
    return true;
}

// Both halves of login end with this call. The one that finishes first finds the other still open
// and returns; the later one fires the completion event and then starts the guide, so the guide
// runs after the listeners.
void GameController::LoginHalfDone() {
    if (!IsLoginComplete())
        return;
    loginCompleteHandler.Invoke();
    if (const NewHandHooks& guide = NewHandHooks::Get(); guide.startNewGuide)
        guide.startNewGuide();
}

void GameController::RequestChatRecord() {
    SendProtocol(P::CLIENT2LOBBY_GetChatRecord_Req());
}

void GameController::WatchVideoADComplete() {
    SendProtocol(P::Client2Lobby_WatchAd_Req());
}

// --- heartbeat

bool GameController::LOBBY2CLIENT_HEART_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTHeartNtf>(n);
    if (!msg)
        return false;
    // Stamps the local clock and not the server's beat time, so that the check compares two
    // readings of the same clock.
    m_lastHeartBeat = Engine::Time::realtimeSinceStartup();
    P::CLIENT2LOBBYHeartRep rep;
    // The server gets its own beat time back unchanged.
    rep.set_beattime(msg->beattime());
    SendProtocol(rep);
    return true;
}

// Loops without an end of its own. It waits in real seconds, so a paused or scaled game clock does
// not hold up the watch.
Engine::Task GameController::HeartBeatCheck() {
    for (;;) {
        co_await Engine::WaitRealSeconds(HEART_BEAT_CHECK_INTERVAL);
        CheckHeartBeat();
    }
}

// Decides whether the connection has gone silent. With a limit of 30, a heartbeat 45 seconds old
// raises no alarm if data came in 10 seconds ago; 31 seconds without any data does.
void GameController::CheckHeartBeat() {
    Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance();
    // There is nothing to watch on the login server, without a connection, or before a heartbeat
    // or the login-complete notice has set the time stamp.
    if (!proxy || proxy->IsLoginServer() || !proxy->Connected() || !m_lastHeartBeat)
        return;
    const float limit = GameData::GetGameData().heartBeatErrorInterval;
    // A limit of zero or less switches the watch off.
    if (limit <= 0)
        return;
    // A heartbeat can queue behind a large frame that a slow link is still delivering: the connection counts
    // as stopped only once it has received nothing at all for the limit.
    const double silence = proxy->SilentSince(*m_lastHeartBeat);
    if (silence <= limit)
        return;
    const double sinceBeat = Engine::Time::realtimeSinceStartup() - *m_lastHeartBeat;
    MDebug::LogWarning("no heartbeat for " + Net::ProtocolProxy::SecondsText(sinceBeat) +
                       " s, nothing received for " + Net::ProtocolProxy::SecondsText(silence) +
                       " s (the limit is " + Net::ProtocolProxy::SecondsText(limit) + " s): reconnecting");
    // With the time stamp empty, the following checks stay quiet until a heartbeat or a
    // login-complete notice sets it again. Otherwise the loop would raise the same alarm at every
    // interval.
    m_lastHeartBeat.reset();
    proxy->NetStatus(proxy->NetStatus());
}

// --- kicks, day change and the player-state notifications

bool GameController::LOBBY2CLIENT_KICK_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_KickNtf>(n);
    if (!msg)
        return false;
    if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance())
        proxy->DisConnect(true);
    // The kick type doubles as the language id of the text. The callback captures nothing and
    // calls a static method, so it does not depend on this controller still being there when the
    // player confirms.
    UI::Alert::Confirm("", Language::GetLanguageById(msg->type()), [] { GameController::ReLoadGame(); });
    return true;
}

bool GameController::LOBBY2CLIENT_NEWDAYUPDATE_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_NewDayUpdate_Ntf>(n);
    GameProxy* proxy = GameProxy::Instance();
    if (!msg || !proxy || !proxy->playerInfo())
        return false;
    // The reference is valid only after the test for playerInfo above.
    PlayerInfo& info = *proxy->playerInfo();
    // An entry names a counter and carries its new value; a counter without an entry keeps the
    // value it had.
    for (const P::CharInfoReset& reset : msg->resetitem()) {
        switch (reset.type()) {
            case P::eCharInfoReset_ServerTime:
                proxy->SetServerTime(reset.value());
                break;
            case P::eCharInfoReset_MapBuyCount:
                info.heroMapBuyCount = reset.value();
                break;
            case P::eCharInfoReset_MapShareCount:
                info.heroMapShareCount = reset.value();
                break;
            case P::eCharInfoReset_DailyDiamondsConsume:
                proxy->SetBaseRes(EBaseResType::DailyDiamondsConsume, reset.value());
                break;
            case P::eCharInfoReset_TaskScore:
                proxy->SetBaseRes(EBaseResType::TaskScore, reset.value());
                break;
            case P::eCharInfoReset_ArenaScore:
                proxy->SetBaseRes(EBaseResType::ArenaScore, reset.value());
                break;
            case P::eCharInfoReset_RebelArmyExploits:
                proxy->SetBaseRes(EBaseResType::Exploits, reset.value());
                break;
            default:
                break;  // counters of features, which read the notice themselves
        }
    }
    ApplyCounters(*proxy, msg->refreshprice(), msg->buyedprice());
    proxy->DailyResetDailyTaskPrize();
    proxy->ResetOnlineRewards();
    // The models and the refresh listeners come last, so that they read the new day's values,
    // counters and prize state.
    newDayModelsHandler.Invoke(*msg);
    proxy->DailyRefreshHandler.Invoke();
    return true;
}

bool GameController::LOBBY2CLIENT_GLOBAL_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTGlobalNtf>(n);
    GameProxy* proxy = GameProxy::Instance();
    if (!msg || !proxy)
        return false;
    // The time zone is optional in this notice; without the test, a notice that lacks it would
    // replace the one from login with the field's default.
    if (msg->has_servertimezone())
        proxy->ServerTimezone(msg->servertimezone());
    proxy->SetGlobalInfo(msg->openservertime(), msg->merge_server_times(), msg->last_merge_time());
    proxy->ParseOnlineArguments(msg->content());
    // Several features' notices carry no voice address; only one that names it changes it.
    if (msg->has_chataddr())
        proxy->ChatAddUrl(msg->chataddr());
    proxy->InGameNoticeUrl(msg->noticeurl());
    proxy->CustomerServiceMail(msg->custominfo());
    globalModelsHandler.Invoke(*msg);
    return true;
}

bool GameController::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_CharBaseInfoUpdate>(n);
    GameProxy* proxy = GameProxy::Instance();
    if (!msg || !proxy)
        return false;
    // Both values are read before the list overwrites them, so that listeners can see a change,
    // such as level 9 before and 10 now.
    const uint32_t oldExp = proxy->GetBaseRes(EBaseResType::Exp);
    const uint32_t oldLevel = proxy->GetBaseRes(EBaseResType::Level);
    ApplyBaseAttrs(*proxy, msg->attrlist());
    baseInfoModelsHandler.Invoke(*msg, oldExp, oldLevel);
    return true;
}

bool GameController::LOBBY2CLIENT_REFERSHTIMES_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_RefershTimes_Ntf>(n);
    GameProxy* proxy = GameProxy::Instance();
    if (!msg || !proxy)
        return false;
    proxy->SetRefreshCount(static_cast<ERefershType>(msg->type()), msg->value());
    return true;
}

bool GameController::LOBBY2CLIENT_BUYPRICETIMES_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_BuyPriceTimes_Ret>(n);
    GameProxy* proxy = GameProxy::Instance();
    if (!msg || !proxy)
        return false;
    // A nonzero ret is the language id of the error text. The counter stays as it was, and the
    // handler still returns true because the message itself was dealt with.
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    // Stored before the delegate fires, so that a listener that redraws reads the new count.
    proxy->SetBuyTimes(static_cast<ERefershType>(msg->type()), msg->value());
    proxy->refreshPurchaseTimesDelegate.Invoke();
    return true;
}

bool GameController::LOBBY2CLIENT_GET_PRIZE_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTGetPrizeRet>(n);
    if (!msg)
        return false;
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    // Three guild kinds go to the guild listeners and the others to the common ones; the done
    // event follows in both cases. A failed claim has returned above and reaches none of them.
    switch (msg->choose()) {
        case P::ePrizeGet_GuildMapReward:
        case P::ePrizeGet_GuildTechnologyReward:
        case P::ePrizeGet_GuildCopyPassReward:
            guildPrizeRetHandler.Invoke(*msg);
            break;
        default:
            commonPrizeRetHandler.Invoke(*msg);
            break;
    }
    prizeRetDoneHandler.Invoke();
    return true;
}

bool GameController::LOBBY2CLIENT_PRIZEINFO_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_PrizeInfoNtf>(n);
    GameProxy* proxy = GameProxy::Instance();
    if (!msg || !proxy)
        return false;
    // The list has to exist before the records below are stored; a later notice finds it built and
    // skips this.
    if (!proxy->FunctionOpenRewardListBuilt())
        proxy->BuildFunctionOpenRewardList();
    // The online time first: an online time of 0 starts a new day for the online prizes, and the records of
    // this same notice must survive that reset.
    if (msg->has_onlinetime()) {
        proxy->SetOnlineTime(msg->onlinetime());
        if (msg->onlinetime() == 0) {
            proxy->ResetOnlineRewards();
            proxy->DailyRefreshHandler.Invoke();
        }
    }
    for (const P::PrizeInfo& prize : msg->item()) proxy->SetPrizeInfo(prize);
    prizeInfoModelsHandler.Invoke(*msg);
    return true;
}

bool GameController::LOBBY2CLIENT_TEAMEFFECT_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_TeamEffect_Ntf>(n);
    GameProxy* proxy = GameProxy::Instance();
    if (!msg || !proxy)
        return false;
    proxy->SetPlayerEffect(msg->effect());
    return true;
}

bool GameController::LOBBY2CLIENT_ACTION_RECORD_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTActionRecordNtf>(n);
    GameProxy* proxy = GameProxy::Instance();
    if (!msg || !proxy)
        return false;
    for (const P::ActionRecord& record : msg->action())
        proxy->SetActionRecordTimes(static_cast<uint32_t>(record.type()), record.value());
    return true;
}

bool GameController::CLIENT2LOBBY_CENTER_GUILD_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_CenterGuild_Ntf>(n);
    GameProxy* proxy = GameProxy::Instance();
    if (!msg || !proxy || !proxy->playerInfo())
        return false;
    proxy->playerInfo()->serverGuildID = msg->guild_id();
    // A guild id of 0 counts as removal, but the player is told only when someone listens. The
    // pointer test comes first because the event may not be assigned.
    if (msg->guild_id() == 0 && serverGuildBeRemoved && !serverGuildBeRemoved->Empty()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordServerGuildRemoved));
        serverGuildBeRemoved->Invoke();
    }
    return true;
}

bool GameController::S2C_AddThings_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_SendThings>(n);
    if (!msg)
        return false;
    // The models take the things first; the applied event and the hub notification follow, so that
    // their listeners find the models up to date.
    sendThingsModelsHandler.Invoke(*msg);
    thingsAppliedHandler.Invoke();
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(NOTIFICATION_GOT_NEW_REWARDS);
    return true;
}

bool GameController::S2C_ReduceThings_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ReduceThings>(n);
    if (!msg)
        return false;
    // The same order as for added things, but without the new-rewards notification.
    reduceThingsModelsHandler.Invoke(*msg);
    thingsAppliedHandler.Invoke();
    return true;
}

bool GameController::LOBBY2CLIENT_RECHARGE_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_Recharge_Ntf>(n);
    if (!msg)
        return false;
    // A notice with prizes shows them in the reward pop-up. One without prizes shows a line of
    // text instead: for a dollar value of 30, the recharge word followed by +30.
    if (msg->iapprize_size() > 0) {
        std::vector<GameResData> rewards;
        for (const P::ClientSource& source : msg->iapprize()) rewards.emplace_back(source);
        if (awardListHandler.Empty())
            MDebug::LogWarning("recharge rewards without a reward pop-up");
        awardListHandler.Invoke(rewards);
    } else {
        UI::Alert::FlyWordsB(Language::GetLanguageById(WORD_RECHARGE_DONE) + "+" +
                             std::to_string(msg->dollar()));
    }
    // The models and the platform bridge hear of the recharge in both cases; if there is no
    // bridge, that is logged and the notice still counts as handled.
    rechargeModelsHandler.Invoke(*msg);
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        sdk->CallSdkRechargeComplete(*msg);
    else
        MDebug::LogWarning("recharge notice without the platform bridge");
    return true;
}

// --- requests

void GameController::RequestGetPrize(int32_t choose, uint32_t para) {
    // The kind arrives as a plain integer, so it is tested against the protocol enum before the
    // cast; an unknown number is logged and no request goes out.
    if (!P::ePrizeGet_IsValid(choose)) {
        MDebug::LogError("RequestGetPrize: no prize kind " + std::to_string(choose));
        return;
    }
    P::CLIENT2LOBBYGetPrizeReq req;
    req.set_choose(static_cast<P::ePrizeGet>(choose));
    req.set_para(para);
    SendProtocol(req);
}

void GameController::RequestPlayerList() {
    uint32_t count = GameData::GetGameData().homePlayerNum;
    // Low-memory devices ask for three tenths, rounded down. The multiplication comes first
    // because 3 / 10 in integers is 0: a count of 25 gives 75 / 10 = 7, and counts below 4 give 0.
    if (Engine::Device::Get().systemMemorySize() <= LowMemoryMB)
        count = count * 3 / 10;
    P::CLIENT2LOBBY_GetNearbyPlayers_Req req;
    req.set_count(count);
    SendProtocol(req);
}

// Finds the purchase counter that belongs to a stage kind and asks the server for one more
// purchase. It returns true once the request is handed to SendProtocol, and false without sending
// for kinds that have no counter here, such as Normal or Arena.
bool GameController::SendBuyStageTimesRequest(EMapSubType type) {
    // Left empty, it means a request without a type, which only the Ghost case uses; unsupported
    // kinds return before anything is sent.
    std::optional<ERefershType> counter;
    switch (type) {
        case EMapSubType::Hard:
            counter = ERefershType::Hard;
            break;
        case EMapSubType::Activity:
            counter = ERefershType::BuyMapTimes;
            break;
        case EMapSubType::Guild:
            counter = ERefershType::AttackGuildMapTimes;
            break;
        case EMapSubType::Epic:
            counter = ERefershType::Epic;
            break;
        case EMapSubType::GodChallenge:
            counter = ERefershType::GodChallengeMapTimes;
            break;
        case EMapSubType::ServerJiFenWar:
            counter = ERefershType::JifenChallengeTimes;
            break;
        case EMapSubType::Legend:
            counter = ERefershType::Legend;
            break;
        case EMapSubType::UnchartedElite:
            counter = ERefershType::UnChartedEliteTimes;
            break;
        case EMapSubType::Uncharted:
            counter = ERefershType::UnchartedBattleTimes;
            break;
        case EMapSubType::ServerTeamWar:
            counter = ERefershType::ServerTeamWarCanGetRewardTimes;
            break;
        case EMapSubType::Ghost:
            break;  // the server knows the ghost counter without a type
        default:
            return false;
    }
    P::CLIENT2LOBBY_BuyPriceTimes_Req req;
    if (counter)
        req.set_type(static_cast<P::eRefershType>(*counter));
    SendProtocol(req);
    return true;
}

// --- scenes

void GameController::CloseAllViews() {
    // Without a UI manager there are no views to close, and the call does nothing.
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    for (const std::string& path : ui->OpenViews()) ui->CloseView(path);
}

// First stage of entering a battle: keeps the set-up, closes the views and lets the battle entry
// preload. The scene load follows from the preload callback. It needs both a set-up and a battle
// entry; otherwise it logs which of the two is absent and changes nothing.
void GameController::BattleStartInfo(std::shared_ptr<Battle::Model::BattleStartInfo> info) {
    IBattleEntry* entry = BattleEntry();
    if (!info || !entry) {
        MDebug::LogError(info ? "BattleStartInfo: no battle to enter" : "BattleStartInfo: no set-up");
        return;
    }
    // Stays true until the battle scene is loaded or its load fails to start; LoadHomeScene reads
    // it before it clears the battle entry.
    m_waitingEnterBattle = true;
    m_battleStartInfo = info;
    const NewHandHooks& guide = NewHandHooks::Get();
    // Views stay open only for the guide's first battle; an unset hook counts as an ordinary
    // battle.
    if (!(guide.isFirstNewHandBattle && guide.isFirstNewHandBattle()))
        CloseAllViews();
    // Marks this preload as the current one. If preload 4 is still running when preload 5 starts,
    // the callback of 4 finds 5 in the member and is ignored.
    const uint64_t serial = ++m_preloadSerial;
    // The preload may complete after the controller is destroyed, so the callback holds a
    // reference it can test instead of this.
    Engine::Ref<GameController> self(this);
    entry->PreLoadRes(info, [self, serial] {
        if (GameController* controller = self.get())
            controller->BattlePreLoadResComplete(serial);
    });
}

void GameController::BattlePreLoadResComplete(uint64_t serial) {
    // A preload of an earlier set-up that completes late does not enter its battle.
    if (serial != m_preloadSerial)
        return;
    RestartCoroutine(LoadBattleScene(), kLoadBattleScene);
}

// Second stage of entering a battle: loads the scene, closes the loading view and then announces
// the battle.
Engine::Task GameController::LoadBattleScene() {
    IBattleEntry* entry = BattleEntry();
    std::shared_ptr<Battle::Model::BattleStartInfo> info = m_battleStartInfo;
    if (!entry || !info) {
        // Both early exits lower the flag; if it stayed up, later home loads would no longer clear
        // the battle entry.
        m_waitingEnterBattle = false;
        co_return;
    }
    // Read before the wait, so that the loading view is chosen for this set-up without touching
    // the entry again afterwards.
    const EMapSubType type = entry->MapSubType(*info);
    auto load = Engine::SceneManager::LoadSceneAsync(entry->BattleSceneName(*info));
    if (!load) {
        m_waitingEnterBattle = false;
        co_return;
    }
    auto loaded = [load] { return load->isDone(); };
    co_await Engine::WaitUntil(loaded);
    // The loading view closes only once the scene is ready. The two server war kinds have a
    // loading view of their own.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->CloseView(type == EMapSubType::ServerJiFenWar || type == EMapSubType::ServerZhengbaWar
                          ? SERVER_WAR_LOADING_VIEW
                          : LOADING_VIEW);
    m_waitingEnterBattle = false;
    if (const NewHandHooks& guide = NewHandHooks::Get();
        guide.guideRunning && guide.openViewInvisible && guide.guideRunning())
        guide.openViewInvisible();
    // Fires last, when the scene is loaded and the waiting flag is down.
    enterBattleHandler.Invoke();
}

// Goes back to the home scene and runs action once it is loaded. If home is already active or
// being loaded, the call returns at once and action is not run.
void GameController::LoadHome(std::function<void()> action) {
    if (Engine::SceneManager::activeSceneName() == HOME_SCENE || IsCoroutineRunning(kLoadHomeScene))
        return;
    // Both battle views are closed before the load, whichever kind of battle was running.
    if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
        ui->CloseView(BATTLE_VIEW);
        ui->CloseView(TEAM_BATTLE_VIEW);
    }
    RestartCoroutine(LoadHomeScene(std::move(action)), kLoadHomeScene);
}

Engine::Task GameController::LoadHomeScene(std::function<void()> action) {
    // Runs before the load begins, while the objects of the current scene still exist.
    if (cacheHomeSoldierInstances)
        cacheHomeSoldierInstances(cacheHomeSoldierInstanceList);
    auto load = Engine::SceneManager::LoadSceneAsync(HOME_SCENE);
    // If the load cannot start, neither the home event nor action runs.
    if (!load)
        co_return;
    auto loaded = [load] { return load->isDone(); };
    co_await Engine::WaitUntil(loaded);
    // A battle entered while the home scene loaded keeps its preload: clearing it would never let it start.
    if (IBattleEntry* entry = BattleEntry(); entry && !m_waitingEnterBattle)
        entry->ClearBattle();
    // The event goes first, so that the caller's action finds the listeners' work done.
    enterHomeHandler.Invoke();
    if (action)
        action();
}

// Limits how often a release counts. The first call passes because no time is stored yet; later
// ones return false until RELEASE_MEMORY_INTERVAL has gone by, unless forced. A forced call also
// restarts the interval.
bool GameController::ReleaseMemory(bool force) {
    const double now = Engine::Time::realtimeSinceStartup();
    if (!force && m_lastReleaseMemory && now - *m_lastReleaseMemory < RELEASE_MEMORY_INTERVAL)
        return false;
    m_lastReleaseMemory = now;
    // The engine stand-in holds no assets that can be unloaded; this keeps only the rhythm callers rely on.
    MDebug::Log("ReleaseMemory");
    return true;
}

}  // namespace Zel::Game
