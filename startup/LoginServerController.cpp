/*
 * Takes the player from the login server to the handover for the game server. StartLogin connects,
 * ConnectConfigServerComplete sends the platform login, and the answers come back as notices
 * routed to the handlers here: the login answer asks for the server list, and the list waits for
 * ChooseServer. The handlers share the server list and the selected id, which RefreshLoginView
 * shows. An accepted choice fills Startup and the resource paths, drops the connection and starts
 * the resource check.
 */
#include "startup/LoginServerController.h"

#include <cctype>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/WebView.h"
#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/RouteTable.h"
#include "framework/lang/Format.h"
#include "framework/log/MDebug.h"
#include "framework/net/PLastLoginServerListRet.h"
#include "framework/net/PLoginRet.h"
#include "framework/net/PPlateformLoginReq.h"
#include "framework/net/PServerChooseReq.h"
#include "framework/net/PServerChooseRet.h"
#include "framework/net/PServerListReq.h"
#include "framework/net/PServerListRet.h"
#include "framework/net/ProtocolProxy.h"
#include "framework/net/WordText.h"
#include "framework/res/ResMgr.h"
#include "framework/res/ResUtil.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "platform/SdkBase.h"
#include "platform/SdkChannelData.h"
#include "startup/CheckResVerController.h"
#include "startup/LoginView.h"
#include "startup/Startup.h"
#include "ui/Alert.h"

namespace Zel::Login {

using GameBase::MDebug;
using GameBase::Language::Language;

thread_local LoginServerController* LoginServerController::instance = nullptr;

namespace {
const Observers::Route<LoginServerController> kRoutes[] = {
    {"7680", &LoginServerController::LoginComplete},
    {"7712", &LoginServerController::ServerListComplete},
    {"7714", &LoginServerController::ChooseServerComplete},
    {"7718", &LoginServerController::LastLoginServerListComplete},
};

// Null covers both a missing notice and a body of another type; the handlers then return false
// before they touch any state.
template <class T>
std::shared_ptr<T> BodyOf(Observers::INotification* n) {
    auto body = n ? n->Body().As<T>() : nullptr;
    if (!body)
        MDebug::LogWarning(std::string("login notice ") + (n ? n->Name() : "?") + " without its message");
    return body;
}

std::string ClientVersion() {
    Startup* startup = Startup::Instance();
    return startup ? startup->clientVerString : std::string("1.0.0");
}

void Restart() {
    Game::GameController::ReLoadGame();
}

// The login server's download address goes to the device's browser: only a web address is let through.
bool IsWebAddress(const std::string& url) {
    // Eight characters hold the longer of the two prefixes, and substr takes a shorter or empty
    // string as it is. Lowering the case lets an address written in capitals match.
    std::string head = url.substr(0, 8);
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}
}  // namespace

void LoginServerController::Awake() {
    Engine::ClaimSingleton(instance, this, "LoginServerController must be singleton");
}

void LoginServerController::Start() {
    m_routes.Register(this, kRoutes, "LoginServerController");
}

void LoginServerController::OnDestroy() {
    // The proxy can outlive this object, and a connect that ends later would call a handler on a
    // destroyed controller.
    if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance())
        proxy->connectedHandler.Remove(this, &LoginServerController::ConnectConfigServerComplete);
    m_routes.Remove();
    Engine::ReleaseSingleton(instance, this);
}

void LoginServerController::StartLogin() {
    Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance();
    if (!proxy) {
        MDebug::LogError("StartLogin: no connection front");
        return;
    }
    // Without an SDK the sign and the user id keep the values they had.
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance()) {
        sdkSign = sdk->sdkSign;
        platformUserId = sdk->platformUserId;
    }
    const Engine::Device& device = Engine::Device::Get();
    deviceUid = device.deviceUniqueIdentifier();
    deviceName = device.platformName();
    deviceModel = device.deviceModel();
    auto row = Platform::SdkChannelData::GetSdkChannelData(sdkSign);
    // A usable port lies from 1 to 65535. A missing row, an empty host or any other port ends the
    // login here, before the current connection is dropped.
    if (!row || row->loginHost.empty() || row->loginPort <= 0 || row->loginPort > 65535) {
        MDebug::LogError("StartLogin: edition " + std::to_string(sdkSign) + " has no login server in " +
                         Platform::SdkChannelData::PATH);
        UI::Alert::Confirm("", Net::WordText(NoLoginServerWord), Restart);
        return;
    }
    m_serverDataList.clear();
    // A choice left unanswered by an earlier login would otherwise keep ChooseServer blocked.
    m_choosing = false;
    proxy->DisConnect(true);
    proxy->IsLoginServer(true);
    UI::Alert::ShowWaitingView();
    // A repeated StartLogin may find the handler still hooked; a second one would send the
    // platform login twice.
    if (!proxy->connectedHandler.Contains(this, &LoginServerController::ConnectConfigServerComplete))
        proxy->connectedHandler.Add(this, &LoginServerController::ConnectConfigServerComplete);
    MDebug::Log("connecting to the login server " + row->loginHost + ":" + std::to_string(row->loginPort));
    proxy->Connect(row->loginHost, row->loginPort);
    // A connect that failed at once starts no watchdog and tells nobody; say so here rather than wait
    // forever.
    if (!proxy->IsCoroutineRunning("CheckConnectedHandler"))
        ConnectConfigServerComplete(false);
}

void LoginServerController::ConnectConfigServerComplete(bool connected) {
    UI::Alert::HideWaitingView();
    Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance();
    // The handler serves one connect only: left in place, it would answer a later connect of the
    // same proxy with another platform login.
    if (proxy)
        proxy->connectedHandler.Remove(this, &LoginServerController::ConnectConfigServerComplete);
    if (!connected) {
        UI::Alert::Confirm("", Net::WordText(ConnectFailedWord), Restart);
        return;
    }
    if (!proxy)
        return;
    proxy->SendProtocol(Net::PPlateformLoginReq(deviceUid, platformUserId, static_cast<uint16_t>(sdkSign),
                                                deviceName, deviceModel, "", ""));
    proxy->AwaitReply("the platform login");
}

bool LoginServerController::LoginComplete(Observers::INotification* n) {
    auto msg = BodyOf<Net::PLoginRet>(n);
    if (!msg)
        return false;
    // Ends the wait begun by AwaitReply whatever the result says, so a refusal is not also taken
    // for a missing answer.
    if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance())
        proxy->ReplyArrived();
    if (msg->LoginResult() != 0) {
        MDebug::LogWarning("the login server refused the login: " + std::to_string(msg->LoginResult()));
        UI::Alert::Confirm(
            "", Language::GetLanguageById(LoginRefusedWord, static_cast<uint32_t>(msg->LoginResult())),
            Restart);
        return true;
    }
    const std::string version = ClientVersion();
    if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance()) {
        proxy->SendProtocol(Net::PServerListReq(version, version));
        proxy->AwaitReply("the server list request");
    }
    return true;
}

bool LoginServerController::ServerListComplete(Observers::INotification* n) {
    auto msg = BodyOf<Net::PServerListRet>(n);
    if (!msg)
        return false;
    if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance())
        proxy->ReplyArrived();
    m_serverDataList = msg->ServerDataList();
    m_note = msg->Note();
    m_lastLoginServerId = msg->LastLoginServerId();
    // The entries are new and need their marks again. LastLoginServerListComplete marks them too,
    // so the two answers may come in either order.
    MarkLogined();
    // The last used server wins if it is still listed, else the list's last entry, else 0. With
    // servers 3, 5 and 9 and a last id of 7, the selection is 9.
    m_selectedServerId = FindServer(m_lastLoginServerId) ? m_lastLoginServerId
                         : m_serverDataList.empty()      ? 0
                                                         : m_serverDataList.back().serverId;
    RefreshLoginView();
    return true;
}

bool LoginServerController::LastLoginServerListComplete(Observers::INotification* n) {
    auto msg = BodyOf<Net::PLastLoginServerListRet>(n);
    if (!msg)
        return false;
    m_lastLogined = msg->LastLoginServerList();
    MarkLogined();
    return true;
}

// Sets marks and never clears one; an id without a server in the list is passed over.
void LoginServerController::MarkLogined() {
    for (ServerData& server : m_serverDataList)
        for (uint16_t id : m_lastLogined)
            if (server.serverId == id)
                server.hasLogined = true;
}

// The pointer leads into m_serverDataList and goes stale when a new login or a new list replaces
// the contents, so use it at once and keep the id instead.
const ServerData* LoginServerController::FindServer(uint16_t serverId) const {
    for (const ServerData& server : m_serverDataList)
        if (server.serverId == serverId)
            return &server;
    return nullptr;
}

bool LoginServerController::SelectServer(uint16_t serverId) {
    if (!FindServer(serverId))
        return false;
    m_selectedServerId = serverId;
    RefreshLoginView();
    return true;
}

void LoginServerController::RefreshLoginView() {
    LoginView* view = LoginView::Get();
    if (!view)
        return;
    // The selected id is looked up afresh, so an id that is not in the list empties the name and
    // disables the start.
    const ServerData* server = FindServer(m_selectedServerId);
    view->SetServer(server ? server->serverName : std::string());
    view->SetNote(m_note);
    view->SetStartEnabled(server != nullptr);
}

void LoginServerController::ChooseServer(uint16_t serverId) {
    const ServerData* server = FindServer(serverId);
    if (!server) {
        MDebug::LogWarning("ChooseServer: no server " + std::to_string(serverId) + " in the list");
        return;
    }
    // Either sign is enough to turn the player away: canLogin false, or the Maintain status.
    if (!server->canLogin || server->eServerStatus == EServerStatus::Maintain) {
        UI::Alert::FlyWordErr(Net::WordText(ServerMaintainWord));
        return;
    }
    if (m_choosing)
        return;  // one choice at a time; the answer decides
    Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance();
    if (!proxy)
        return;
    // Set only after the checks above: those paths send no request, so no answer would come to
    // clear it.
    m_choosing = true;
    m_selectedServerId = serverId;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->baseConfigVO.currentServerData = *server;
    proxy->SendProtocol(Net::PServerChooseReq(serverId, ClientVersion()));
    proxy->AwaitReply("the server choice");
}

bool LoginServerController::ChooseServerComplete(Observers::INotification* n) {
    auto msg = BodyOf<Net::PServerChooseRet>(n);
    if (!msg)
        return false;
    // Cleared for refusals as well, so the player can choose again.
    m_choosing = false;
    if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance())
        proxy->ReplyArrived();
    if (msg->Result() == 2) {
        // Kept by value in the callback, because the dialog may be answered after the message is
        // gone.
        const std::string download = msg->ClientDownLoadPath();
        UI::Alert::Confirm("", Language::GetLanguageById(ClientTooOldWord, msg->ServerVer()), [download] {
            if (!IsWebAddress(download)) {
                MDebug::LogWarning(
                    "the login server's client download address is not a web address; not opened");
                return;
            }
            // The answer may also come when no runtime is current, and then nothing is opened.
            if (Engine::Runtime::TryCurrent())
                Engine::WebView::Get().OpenURL(download);
        });
        return true;
    }
    // Any other nonzero result only shows its code; the connection and the server list stay, so
    // another server can be tried.
    if (msg->Result() != 0) {
        UI::Alert::Confirm(
            "", Language::GetLanguageById(ChooseRefusedWord, static_cast<uint32_t>(msg->Result())), [] {});
        return true;
    }
    const std::string& resVer = msg->ResVer();
    // No slash is put between the two parts: base "res/" and version "s12" give "res/s12/", so the
    // base has to bring its own.
    if (GameBase::ResMgr::ResMgr* res = GameBase::ResMgr::ResMgr::instance)
        res->basePath = Zel::Format("{0}{1}/", msg->ResBasePath(), resVer);
    // The lowered copy serves the test alone and the suffix keeps the case: "S12" gives ".S12",
    // while "12" leaves the suffix untouched.
    std::string lower = resVer;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Never set back to empty: a later login without a versioned tree keeps the suffix it had.
    if (!lower.empty() && lower[0] == 's')
        GameBase::ResMgr::ResUtil::dynamicSuffix = "." + resVer;
    Startup* startup = Startup::Instance();
    // Filled before StartCheck, which can finish at once and call ConnectGameServer before it
    // returns.
    if (startup) {
        startup->resVersion = resVer;
        startup->gameHost = msg->Host();
        startup->gamePort = msg->Port();
        startup->accountId = msg->AccountId();
    }
    if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance()) {
        proxy->DisConnect(true);
        proxy->IsLoginServer(false);
    }
    // Without a check controller the resources are not compared and the game-server connect
    // follows directly.
    if (CheckResVerController* check = CheckResVerController::Instance())
        check->StartCheck(resVer);
    else if (startup)
        startup->ConnectGameServer();
    return true;
}

}  // namespace Zel::Login
