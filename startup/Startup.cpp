/*
 * Drives the client from the first logo to the home scene. StartSequence shows the views and asks
 * for the platform login, OnSdkLogin hands over to the login-server controller, and
 * ConnectGameServer opens the game connection, whose outcome leads to SendAuth. The server's
 * answers arrive through kRoutes and choose between queue, preload, character creation and
 * resumption, until OnLoginComplete enters the game. The boolean members record which steps are
 * done, so that late or repeated events don't run a step twice. Authentication requests and queue
 * polls start a bounded wait, which the answer's handler ends.
 */
#include "startup/Startup.h"

#include <vector>

#include "engine/Time.h"
#include "engine/camera/Screen.h"
#include "engine/device/Device.h"
#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/hub/RouteTable.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/lua/LuaMgr.h"
#include "framework/net/CommandName.h"
#include "framework/net/ProtocolProxy.h"
#include "framework/net/WordText.h"
#include "game/ConfigCacheRegistry.h"
#include "game/EBaseResType.h"
#include "game/EssentialTables.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/NewHandHooks.h"
#include "platform/SdkBase.h"
#include "platform/SdkChannelData.h"
#include "protocol/proto/login.pb.h"
#include "startup/CheckResVerController.h"
#include "startup/CreateView.h"
#include "startup/LoginBgView.h"
#include "startup/LoginServerController.h"
#include "startup/LoginView.h"
#include "startup/LogoView.h"
#include "startup/NoticeProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::Login {

using GameBase::MDebug;
using GameBase::Language::Language;
namespace P = Zel::Protocol;

// One pointer per thread: a thread on which no Startup has claimed it reads null.
thread_local Startup* Startup::instance = nullptr;

namespace {
// Names under which coroutines and the delayed poll are started, replaced and cancelled, so
// starting and cancelling must use the same one. Both preload coroutines share kPreload; kWatchdog
// belongs to the connection front, not to this component.
constexpr const char* kStartSequence = "StartSequence";
constexpr const char* kConnectGameServer = "ConnectGameServer";
constexpr const char* kPreload = "PreLoadGameRes";
constexpr const char* kAuthQueue = "AuthQueue";
constexpr const char* kWatchdog = "CheckConnectedHandler";

// A handler returns false only when the notification doesn't hold the expected message; a refusal
// by the server still counts as handled.
const Observers::Route<Startup> kRoutes[] = {
    {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_LOGIN_FAILED),
     &Startup::LOBBY2CLIENT_LOGIN_FAILED_Handler},
    {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_AUTH_QUEUE_RET),
     &Startup::LOBBY2CLIENT_AUTH_QUEUE_RET_Handler},
    {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CREATE_CHARACTER_CMD),
     &Startup::LOBBY2CLIENT_CREATE_CHARACTER_CMD_Handler},
    {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CREATE_CHAR_FAILED),
     &Startup::LOBBY2CLIENT_CREATE_CHAR_FAILED_Handler},
};

// The queue's poll is a request of the authentication: its answer is waited for with the same bound.
void SendQueuePoll() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_AuthQueueReq());
    if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance())
        proxy->AwaitReply("the login queue poll");
}

void Restart() {
    Game::GameController::ReLoadGame();
}

UI::UIMgr* Views() {
    return UI::UIMgr::Instance();
}

// Both authentication messages carry the same fields, so one template fills either. Account id 5
// stays 5, while 0xFFFFFFFF is read as -1 and becomes 0xFFFFFFFFFFFFFFFF. Platform and language
// stay unset when their service is absent.
template <class Req>
Req AuthRequest(uint32_t accountId) {
    Req req;
    // The login server's 32-bit account id, widened with its sign.
    req.set_charid(static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(accountId))));
    const Engine::Device& device = Engine::Device::Get();
    req.set_devicename(device.platformName());
    req.set_devicetype(device.deviceModel());
    req.set_deviceuid(device.deviceUniqueIdentifier());
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        req.set_platform(static_cast<uint32_t>(sdk->sdkSign));
    if (Language::instance)
        req.set_language(static_cast<uint32_t>(Language::instance->CurrentLanguage()));
    return req;
}
}  // namespace

void Startup::Awake() {
    Engine::ClaimSingleton(instance, this, "Startup must be singleton");
}

void Startup::Start() {
    Engine::Time::targetFrameRate(StartFrameRate);
    Engine::Screen::sleepTimeout(Engine::Screen::NeverSleep);
    m_routes.Register(this, kRoutes, "Startup");
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        sdk->sdkLoginHandler.Add(this, &Startup::OnSdkLogin);
    if (Game::GameController* game = Game::GameController::Instance())
        game->loginCompleteHandler.Add(this, &Startup::OnLoginComplete);
    // Without the platform bridge the sequence could never get past its first wait, so it isn't
    // started.
    if (Platform::SdkBase::Instance())
        RestartCoroutine(StartSequence(), kStartSequence);
}

// Takes this object out of the handler lists of the other singletons, which would otherwise call a
// destroyed component. Each of them is checked, since it may already be gone.
void Startup::OnDestroy() {
    m_routes.Remove();
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        sdk->sdkLoginHandler.RemoveAll(this);
    if (Game::GameController* game = Game::GameController::Instance())
        game->loginCompleteHandler.RemoveAll(this);
    if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance())
        proxy->connectedHandler.Remove(this, &Startup::ConnectGameServerComplete);
    Engine::ReleaseSingleton(instance, this);
}

// --- logos, login view, platform login

Engine::Task Startup::StartSequence() {
    // The settings and the channel row are read only after the edition has been applied.
    co_await Engine::WaitUntil([] {
        Platform::SdkBase* sdk = Platform::SdkBase::Instance();
        return sdk && sdk->editionApplied;
    });
    const Game::GameData& settings = Game::GameData::GetGameData();
    // Zero or a negative setting falls back to StartFrameRate, 30.
    Engine::Time::targetFrameRate(settings.targetFrameRate > 0 ? settings.targetFrameRate : StartFrameRate);
    MDebug::enableLog.store(settings.enableLog);

    // Without a channel row there are no logos and the background name is empty; the login view
    // opens all the same.
    auto row = Platform::SdkChannelData::GetSdkChannelData();
    const std::vector<std::string> logos = row ? row->logos : std::vector<std::string>{};
    for (const std::string& logo : logos) {
        // An empty name costs no waiting time: of three names with one empty, two are shown, for 3
        // seconds in all.
        if (logo.empty())
            continue;
        if (UI::UIMgr* ui = Views())
            if (LogoView* view = ui->Open<LogoView>(LOGO_VIEW, UI::EUILayer::Loading))
                view->SetTexture(logo);
        co_await Engine::WaitSeconds(LogoSeconds);
        // The manager is looked up again, because it may have gone during the wait.
        if (UI::UIMgr* ui = Views())
            ui->Close(LOGO_VIEW);
    }
    MainBGTEX = row ? row->loginBg : std::string();
    if (UI::UIMgr* ui = Views()) {
        if (LoginBgView* bg = ui->Open<LoginBgView>(LOGIN_BG_VIEW, UI::EUILayer::MainUI))
            bg->SetTexture(MainBGTEX);
        ui->Open<LoginView>(LoginView::PrefabPath);
    }
    // Must be set before the platform login is used below, since OnSdkLogin drops every login
    // reported before it.
    m_loginViewShown = true;
    Platform::SdkBase* sdk = Platform::SdkBase::Instance();
    if (!sdk)
        co_return;
    // A login that finished while the logos were showing was dropped by OnSdkLogin; the user id
    // already present picks it up here without asking the platform again.
    if (!sdk->platformUserId.empty())
        OnSdkLogin(sdk->platformUserId);
    else
        sdk->SdkLogin();
}

void Startup::OnSdkLogin(const std::string&) {
    // A login reported before the login view is up waits for it; one login-server dialogue per start.
    if (m_loginStarted || !m_loginViewShown)
        return;
    LoginServerController* login = LoginServerController::Instance();
    if (!login) {
        MDebug::LogError("Startup: no login-server controller");
        return;
    }
    // Set only once the controller is found, so that a login reported later can still start the
    // dialogue if it was absent.
    m_loginStarted = true;
    login->StartLogin();
}

// --- the game server

void Startup::ConnectGameServer() {
    // A new call replaces an attempt still running under this name, so two retry loops don't run
    // side by side.
    RestartCoroutine(ConnectGameServerTask(), kConnectGameServer);
}

Engine::Task Startup::ConnectGameServerTask() {
    bool warned = false;
    // Both tables must load. The second is tried only when the first has succeeded, and the
    // warning is logged once however long the loop lasts.
    while (!Language::TryLoadAsset(Language::WordsPath) || !Language::TryLoadAsset(Language::UIWordsPath)) {
        if (!warned)
            MDebug::LogWarning("Startup: the word tables cannot be loaded yet; retrying every second");
        warned = true;
        co_await Engine::WaitSeconds(WordTableRetrySeconds);
    }
    Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance();
    if (!proxy) {
        MDebug::LogError("Startup: no connection front");
        co_return;
    }
    // The same connection front can serve the login server and the game server, so it is told
    // which one before Connect.
    proxy->IsLoginServer(false);
    // Subscribes on the first connect only; another subscription on a later connect could report
    // one outcome twice.
    if (!m_subscribedToConnect) {
        proxy->connectedHandler.Add(this, &Startup::ConnectGameServerComplete);
        m_subscribedToConnect = true;
    }
    UI::Alert::ShowWaitingView();
    proxy->Connect(gameHost, gamePort);
    // A connect that failed at once starts no watchdog and tells nobody; say so here rather than wait
    // forever.
    if (!proxy->IsCoroutineRunning(kWatchdog))
        ConnectGameServerComplete(false);
}

// Called by the connection front, or directly by ConnectGameServerTask when the connect failed at
// once. Success goes on to the authentication for a first connection and a reconnection alike;
// failure offers only a restart.
void Startup::ConnectGameServerComplete(bool connected) {
    UI::Alert::HideWaitingView();
    if (connected) {
        MDebug::Log(_isReconnect ? "game server reconnected" : "game server connected");
        SendAuth();
        return;
    }
    UI::Alert::Confirm("", Net::WordText(ConnectFailedWord), Restart);
    if (UI::UIMgr* ui = Views())
        ui->Close(Game::GameController::LOADING_VIEW);
}

void Startup::SendAuth() {
    if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance()) {
        proxy->SendProtocol(AuthRequest<P::CLIENT2LOBBY_AuthReq>(accountId));
        proxy->AwaitReply("the authentication");
    }
}

// Sent once the queue has ended. Its answer comes back to LOBBY2CLIENT_LOGIN_FAILED_Handler, like
// that of the first authentication.
void Startup::SendAuth2() {
    if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance()) {
        proxy->SendProtocol(AuthRequest<P::CLIENT2LOBBY_Auth2Req>(accountId));
        proxy->AwaitReply("the authentication");
    }
}

void Startup::AwaitLoginData() {
    // Its end (the login-data-complete notice, which the main controller handles) is waited for with the
    // bound of every answer of the login: without it one lost frame would leave the player waiting for good.
    if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance())
        proxy->AwaitReply("the end of the login data");
}

// Handles every result of an authentication, not just failures: 17 means the queue, any other
// non-zero value a refusal, and 0 acceptance. An accepted login resumes the game after a
// reconnection; otherwise it goes through the preload, if that is still due, to LoginAccepted.
bool Startup::LOBBY2CLIENT_LOGIN_FAILED_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_LoginFailed>(n);
    if (!msg)
        return false;
    // Ends the wait begun with the request before a branch below can begin the next one.
    if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance())
        proxy->ReplyArrived();
    const uint32_t error = msg->error();
    if (error == L2C_QUEUE) {
        m_inQueue = true;
        m_queueNumber = msg->number();
        RefreshLoginView();
        // Position 0 means there is nobody left to wait for, so the second authentication follows
        // without a poll.
        if (m_queueNumber == 0) {
            QueueDone();
        } else {
            // Drops a poll still pending, so that only one is scheduled at a time.
            CancelInvoke(kAuthQueue);
            Invoke(kAuthQueue, QueuePollSeconds, SendQueuePoll);
        }
        return true;
    }
    // The queue state is cleared before the view is refreshed, so the view is given 0.
    m_inQueue = false;
    m_queueNumber = 0;
    CancelInvoke(kAuthQueue);
    RefreshLoginView();
    if (error != 0) {
        MDebug::LogWarning("the game server refused the login: " + std::to_string(error));
        UI::Alert::Confirm("", Language::GetLanguageById(error), Restart);
        return true;
    }
    // The running game already has its tables and components, so a reconnection skips the preload
    // and character creation. The flag is cleared so that it counts for this login only.
    if (_isReconnect) {
        _isReconnect = false;
        if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance())
            proxy->ReConnLoginSucc();
        UI::Alert::HideMaskView();
        return true;
    }
    // The login data follows an accepted login (a new player's, once the character is created).
    if (!msg->bcreatechar())
        AwaitLoginData();
    // A player who came through the queue has already preloaded in PreloadThenAuth2 and goes
    // straight on; one accepted at the first authentication preloads now.
    if (!m_preloaded)
        RestartCoroutine(PreloadThenAccept(msg->bcreatechar()), kPreload);
    else
        LoginAccepted(msg->bcreatechar());
    return true;
}

bool Startup::LOBBY2CLIENT_AUTH_QUEUE_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_AuthQueue_Ret>(n);
    if (!msg)
        return false;
    if (!m_inQueue)
        return true;  // a late answer after the wait ended
    if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance())
        proxy->ReplyArrived();
    m_queueNumber = msg->number();
    RefreshLoginView();
    CancelInvoke(kAuthQueue);
    // With position 12 the next poll goes out after 2 seconds; with 0 the queue is over.
    if (m_queueNumber == 0)
        QueueDone();
    else
        Invoke(kAuthQueue, QueuePollSeconds, SendQueuePoll);
    return true;
}

// Preloads before the second authentication, unless the tables are already loaded or a running
// game is being resumed.
void Startup::QueueDone() {
    m_inQueue = false;
    CancelInvoke(kAuthQueue);
    if (_isReconnect || m_preloaded)
        SendAuth2();
    else
        RestartCoroutine(PreloadThenAuth2(), kPreload);
}

Engine::Task Startup::PreloadThenAuth2() {
    co_await PreLoadGameResCoroutine();
    // A stopped preload returns normally, so the flag has to be checked: the connection has been
    // closed and a restart dialog is up.
    if (m_stopped)
        co_return;
    SendAuth2();
}

Engine::Task Startup::PreloadThenAccept(bool createChar) {
    co_await PreLoadGameResCoroutine();
    if (m_stopped)
        co_return;
    LoginAccepted(createChar);
}

// Empties the caches first and adds the game's components last, so nothing built here reads old
// tables. Exceptions from the words and the scripts are logged without ending the preload; whether
// the game can run is decided by one check near the end. The caller must look at m_stopped
// afterwards.
Engine::Task Startup::PreLoadGameResCoroutine() {
    m_stopped = false;
    Game::ConfigCacheRegistry::ClearAll();
    // The settings may have come with the update: read them again.
    Game::GameData::SetGameData(nullptr);
    Language* language = Language::instance;
    if (language) {
        language->Clear();
        try {
            language->ParseCSVString(Language::WordsPath);
        } catch (const std::exception& e) {
            MDebug::LogError(std::string("preload: config/words: ") + e.what());
        }
    }
    // Counted before the UI words are parsed, so that the check below judges config/words alone
    // and UI words can't hide an empty table.
    const size_t words = language ? language->WordCount() : 0;
    if (GameBase::Core::LuaMgr* lua = GameBase::Core::LuaMgr::instance) {
        try {
            lua->ReLoadLuaFiles();
        } catch (const std::exception& e) {
            MDebug::LogError(std::string("preload: Lua scripts: ") + e.what());
        }
    }
    co_await Engine::NextFrame();
    // The frame wait may have outlived the language service, so the pointer is read again.
    language = Language::instance;
    if (language) {
        try {
            language->ParseCSVString(Language::UIWordsPath);
        } catch (const std::exception& e) {
            MDebug::LogError(std::string("preload: config/uiwords: ") + e.what());
        }
    }
    // Without its words or an essential table the game would run on as if nothing were wrong (battles
    // without heroes, texts without words): stop here and say so.
    std::vector<std::string> refused = Game::EssentialTables::Refused();
    // Put in front, so that missing words are named before the refused tables.
    if (words == 0)
        refused.insert(refused.begin(), std::string(Language::WordsPath) + " has no words");
    if (!refused.empty()) {
        std::string reasons;
        // Joins the reasons with "; " between them: "a" and "b" become "a; b", and a single reason
        // stays as it is.
        for (const std::string& r : refused) reasons += (reasons.empty() ? "" : "; ") + r;
        MDebug::LogError("start-up stopped: the game cannot run without its tables: " + reasons);
        // Set before returning, so that the waiting coroutine neither authenticates nor opens the
        // creation view.
        m_stopped = true;
        if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance())
            proxy->DisConnect(true);
        UI::Alert::HideWaitingView();
        UI::Alert::Confirm("", std::string(DamagedDataText) + reasons, Restart);
        co_return;
    }
    // The game's own components come after the caches were emptied, so that they read the new tables.
    if (Game::GameController* game = Game::GameController::Instance())
        game->InitGame();
    // Reached only when no table was refused, so a stopped preload doesn't count as done.
    m_preloaded = true;
}

// An existing character needs nothing here: its login data is already awaited, and OnLoginComplete
// enters the game. For a new one, the creation view opens unless the guide's hook is set and
// returns true.
void Startup::LoginAccepted(bool createChar) {
    if (!createChar)
        return;
    // A new player meets the tutorial's first battle before the creation, which the guide then opens.
    if (const Game::NewHandHooks& guide = Game::NewHandHooks::Get();
        guide.beginBeforeCharacter && guide.beginBeforeCharacter())
        return;
    OpenCreateView();
}

void Startup::OpenCreateView() {
    if (UI::UIMgr* ui = Views())
        ui->Open<CreateView>(CreateView::PrefabPath);
}

// The server can ask for the creation view itself; the message has no content that is read here.
bool Startup::LOBBY2CLIENT_CREATE_CHARACTER_CMD_Handler(Observers::INotification*) {
    OpenCreateView();
    return true;
}

bool Startup::LOBBY2CLIENT_CREATE_CHAR_FAILED_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_CreateCharFailed>(n);
    if (!msg)
        return false;
    // Despite the message's name, error 0 reports that the character was created.
    const uint32_t error = msg->error();
    if (error == 0) {
        // The login handler didn't start this wait for a new account, because the data follows
        // only after the creation.
        AwaitLoginData();
        if (Observers::INotifier* hub = Observers::Facade::Notifier())
            hub->SendNotification(NEW_HAND_CREATED_PLAYER);
        // Fetched before the view is closed below, since the sent name and the gender are read
        // from it. The picture comes from the server's answer, so it is set even without the view.
        CreateView* view = Views() ? Views()->Get<CreateView>(CreateView::PrefabPath) : nullptr;
        // The character message that follows carries the same; until then the player state shows the choice.
        if (Game::GameProxy* proxy = Game::GameProxy::Instance(); proxy && proxy->playerInfo()) {
            proxy->SetBaseRes(Game::EBaseResType::AvatarId, msg->photo());
            if (view) {
                proxy->playerInfo()->playerName = view->SentName();
                proxy->SetBaseRes(Game::EBaseResType::PlayerGender, view->gender);
            }
        }
        if (UI::UIMgr* ui = Views())
            ui->Close(CreateView::PrefabPath);
        return true;
    }
    // A forbidden word gets a passing text, any other error a dialog. Neither restarts the game,
    // so the player can try again in the view, which stays open.
    if (error == L2C_DIRTY_WORD)
        UI::Alert::FlyWordErr(Language::GetLanguageById(error));
    else
        UI::Alert::Confirm("", Language::GetLanguageById(error), [] {});
    if (CreateView* view = Views() ? Views()->Get<CreateView>(CreateView::PrefabPath) : nullptr)
        view->Refused();
    return true;
}

// Runs once per Startup object: a repeated login-complete notice must not load the home scene
// again.
void Startup::OnLoginComplete() {
    if (m_gameEntered)
        return;
    m_gameEntered = true;
    if (UI::UIMgr* ui = Views()) {
        ui->Close(LoginView::PrefabPath);
        ui->Close(LOGIN_BG_VIEW);
        // Closed here too, in case the login data ends while the creation view is still open.
        ui->Close(CreateView::PrefabPath);
    }
    if (CheckResVerController* check = CheckResVerController::Instance())
        check->ResumeInGame();
    if (NoticeProxy* notices = NoticeProxy::Instance()) {
        notices->isLoading = true;
        notices->PlayNotice();
    }
    if (Game::GameController* game = Game::GameController::Instance())
        game->LoadHome();
}

// Outside the queue the view is given 0, whatever number was stored last.
void Startup::RefreshLoginView() {
    if (LoginView* view = LoginView::Get())
        view->SetQueue(m_inQueue ? m_queueNumber : 0);
}

}  // namespace Zel::Login
