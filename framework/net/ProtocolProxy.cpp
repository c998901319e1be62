#include "framework/net/ProtocolProxy.h"

#include <algorithm>
#include <cstdio>

#include "engine/Time.h"
#include "framework/FrameworkHooks.h"
#include "framework/log/MDebug.h"
#include "framework/net/NetContext.h"
#include "framework/net/ProtocolConf.h"
#include "framework/net/SocketThread.h"
#include "framework/net/WordText.h"

namespace Zel::Net {

using GameBase::MDebug;

thread_local ProtocolProxy* ProtocolProxy::instance = nullptr;

namespace {
constexpr const char* kCheckConnectedHandler = "CheckConnectedHandler";
constexpr const char* kCheckConnStatus = "CheckConnStatus";
constexpr const char* kDelayShowWaitingView = "DelayShowWaitingViewForSendProtocol";
constexpr const char* kReplyWatch = "ReplyWatch";

const char* BoolText(bool value) {
    return value ? "True" : "False";
}
}  // namespace

ProtocolProxy::ProtocolProxy() : m_net(std::make_shared<NetContext>()) {}

ProtocolProxy::ProtocolProxy(const ProtocolProxy& other)
    : Engine::Component(other), m_net(std::make_shared<NetContext>()) {}

ProtocolProxy::~ProtocolProxy() = default;

void ProtocolProxy::Awake() {
    Engine::ClaimSingleton(instance, this, " more than one ProtocolProxy");
    m_net->SetLoginMode(false);
    m_net->_eNetStatus.store(ENetStatus::WIFI);
}

void ProtocolProxy::OnDestroy() {
    DisConnect(true);
    Engine::ReleaseSingleton(instance, this);
}

bool ProtocolProxy::IsLoginServer() const {
    return m_net->_isLoginServer.load();
}

void ProtocolProxy::IsLoginServer(bool value) {
    MDebug::LogWarning(std::string("IsLoginServer:") + BoolText(value));
    m_net->SetLoginMode(value);
}

ENetStatus ProtocolProxy::NetStatus() const {
    return m_net->_eNetStatus.load();
}

void ProtocolProxy::NetStatus(ENetStatus value) {
    m_net->_eNetStatus.store(value);
    DisConnect(false);
    Reconnect();
}

bool ProtocolProxy::GameServerErr() const {
    return m_net->_gameServerErr.load();
}

bool ProtocolProxy::Connected() const {
    const auto& socket = Current();
    return socket && socket->Connected();
}

void ProtocolProxy::Connect(const std::string& host, int32_t port) {
    _host = host;
    _port = port;
    try {
        MDebug::Log(std::string("init socket==========") + BoolText(IsLoginServer()));
        std::shared_ptr<const ProtocolTables> tables;
        if (ProtocolConf* conf = ProtocolConf::Instance())
            tables = conf->Tables();
        auto socket = std::make_shared<SocketThread>(
            m_net, std::move(tables),
            IsLoginServer() ? SocketThread::EServer::Login : SocketThread::EServer::Game);
        // The object this one replaces is closed first, so its socket and threads don't linger.
        std::shared_ptr<SocketThread> previous = std::exchange(Current(), socket);
        if (previous)
            previous->Destroy(true);
        // Counted from 0 again: whatever the new connection receives, from its first byte, is heard.
        m_heardFrom = socket.get();
        m_heardBytes = 0;
        m_arrivingBytes = 0;
        m_bytesAtLastArriving = 0;
        m_bytesAtWait = 0;
        m_lost = false;
        // The flag belongs to the connection it was set for.
        m_net->_gameServerErr.store(false);
        socket->ConnThread(host, port);
        RestartCoroutine(CheckConnectedHandler(), kCheckConnectedHandler);
    } catch (const std::exception& e) {
        MDebug::LogWarning("connect to " + host + ":" + std::to_string(port) + " failed: " + e.what());
    }
}

void ProtocolProxy::DisConnect(bool dispose) {
    if (IsCoroutineRunning(kReplyWatch)) {
        StopCoroutine(kReplyWatch);
        MDebug::Log("the wait for " + m_awaited + " ends with the connection");
    }
    StopCoroutine(kCheckConnStatus);
    StopCoroutine(kCheckConnectedHandler);
    if (socket_login)
        socket_login->Destroy(dispose);
    if (socket_game)
        socket_game->Destroy(dispose);
}

void ProtocolProxy::Reconnect() {
    GameBase::FrameworkHooks::MarkReconnect();
    GameBase::FrameworkHooks::ShowWaitingView();
    Connect(_host, _port);
}

void ProtocolProxy::SendProtocol(const google::protobuf::Message& message) {
    MDebug::Log(std::string(BoolText(IsLoginServer())) + " SendProtocol");
    if (const auto& socket = Current()) {
        socket->SendProtocol(message);
        return;
    }
    MDebug::LogError("SendProtocol " + message.GetTypeName() + ": no connection in this mode");
}

void ProtocolProxy::SendProtocol(const IProtocol& message) {
    MDebug::Log(std::string(BoolText(IsLoginServer())) + " SendProtocol");
    if (const auto& socket = Current()) {
        socket->SendProtocol(message);
        return;
    }
    MDebug::LogError("SendProtocol " + message.ToString() + ": no connection in this mode");
}

void ProtocolProxy::ReConnLoginSucc() {
    m_brokenInARow = 0;
    reConnectedComplete.Invoke();
}

void ProtocolProxy::Update() {
    // Held for the dispatch: an observer may reconnect, which replaces the current connection object.
    std::shared_ptr<SocketThread> socket = Current();
    if (!socket)
        return;
    StopCoroutine(kDelayShowWaitingView);
    GameBase::FrameworkHooks::HideWaitingView();
    NoteBytesReceived();
    socket->DispatchReceived();
}

Engine::Task ProtocolProxy::CheckConnectedHandler() {
    const double start = Engine::Time::realtimeSinceStartup();
    co_await Engine::NextFrame();
    for (;;) {
        if (Connected()) {
            _reConnCount = 0;
            m_net->_gameServerErr.store(false);
            RestartCoroutine(CheckConnStatus(), kCheckConnStatus);
            connectedHandler.Invoke(true);
            co_return;
        }
        // A connection that was lost before it was seen up (its first frame was broken) is not waited for.
        const auto& socket = Current();
        if (!m_net->_gameServerErr.load() && !(socket && socket->Broken()) &&
            Engine::Time::realtimeSinceStartup() - start <= CONNECT_TIMEOUT) {
            co_await Engine::NextFrame();
            continue;
        }
        DisConnect(true);
        m_lost = true;
        connectedHandler.Invoke(false);
        co_return;
    }
}

Engine::Task ProtocolProxy::CheckConnStatus() {
    for (;;) {
        co_await Engine::WaitSeconds(STATUS_CHECK_INTERVAL);
        // The state before the flag: the receive thread sets the flag first, so a connection seen down
        // here shows whether the server closed it.
        const bool connected = Connected();
        if (m_net->_gameServerErr.load())
            break;
        if (!connected) {
            if (const auto& socket = Current();
                socket && socket->Broken() && ++m_brokenInARow > MAX_RECONNECT)
                break;
            if (++_reConnCount > MAX_RECONNECT)
                break;
            Reconnect();
        }
    }
    ShowConnectionLost();
}

void ProtocolProxy::ShowConnectionLost() {
    DisConnect(true);
    m_lost = true;
    GameBase::FrameworkHooks::Confirm("", WordText(10040050), [] { GameBase::FrameworkHooks::ReloadGame(); });
    GameBase::FrameworkHooks::HideWaitingView();
}

void ProtocolProxy::AwaitReply(const std::string& what, double seconds) {
    m_awaited = what;
    m_awaitedSince = Engine::Time::realtimeSinceStartup();
    RestartCoroutine(ReplyWatch(what, seconds), kReplyWatch);
}

void ProtocolProxy::ReplyArrived() {
    if (!IsCoroutineRunning(kReplyWatch))
        return;
    StopCoroutine(kReplyWatch);
    MDebug::Log(m_awaited + " answered after " +
                SecondsText(Engine::Time::realtimeSinceStartup() - m_awaitedSince) + " s");
}

void ProtocolProxy::NoteBytesReceived() {
    const SocketThread* socket = Current().get();
    const uint64_t bytes = socket ? socket->BytesReceived() : 0;
    const uint64_t arriving = socket ? socket->FrameBytesArriving() : 0;
    if (socket != m_heardFrom) {
        // The other mode's connection: its counts so far say nothing about now.
        m_heardFrom = socket;
        m_heardBytes = bytes;
        m_arrivingBytes = arriving;
        m_bytesAtLastArriving = bytes;
        m_bytesAtWait = bytes;
        return;
    }
    const double now = Engine::Time::realtimeSinceStartup();
    if (bytes != m_heardBytes) {
        m_heardBytes = bytes;
        m_lastHeard = now;
    }
    if (arriving != m_arrivingBytes) {
        m_arrivingBytes = arriving;
        m_lastArriving = now;
        m_bytesAtLastArriving = bytes;
    }
}

std::string ProtocolProxy::SecondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

double ProtocolProxy::SilentSince(double since) {
    NoteBytesReceived();
    return Engine::Time::realtimeSinceStartup() - std::max(since, m_lastHeard);
}

double ProtocolProxy::StillSince(double since) {
    NoteBytesReceived();
    return Engine::Time::realtimeSinceStartup() - std::max(since, m_lastArriving);
}

Engine::Task ProtocolProxy::ReplyWatch(std::string what, double seconds) {
    // Real time: the wait is for the server, not for the game's clock. It counts the time in which the answer
    // came no closer, not the whole transfer: a large frame on a slow link may take far longer than the bound
    // to arrive, and the answer may be queued behind it. Whole frames of other kinds prove only that the link
    // is alive, not that the answer is coming.
    const double start = Engine::Time::realtimeSinceStartup();
    NoteBytesReceived();
    m_bytesAtWait = m_heardBytes;
    double still = 0;
    do {
        co_await Engine::NextFrame();
        still = StillSince(start);
    } while (still < seconds);
    // What came since the answer last came closer: nothing at all, or only whole frames of other kinds.
    const uint64_t since = m_lastArriving >= start ? m_bytesAtLastArriving : m_bytesAtWait;
    const uint64_t others = m_heardBytes > since ? m_heardBytes - since : 0;
    const std::string how = others == 0 ? "nothing received for " + SecondsText(still) + " s"
                                        : "only whole frames of other kinds for " + SecondsText(still) +
                                              " s (" + std::to_string(others) + " bytes)";
    MDebug::LogError("no answer to " + what + " after " +
                     SecondsText(Engine::Time::realtimeSinceStartup() - start) + " s: " + how +
                     " (the reply wait's bound is " + SecondsText(seconds) +
                     " s); the connection counts as lost");
    ShowConnectionLost();
}

void ProtocolProxy::DelayShowWaitingViewForSendProtocol() {
    RestartCoroutine(DelayShowWaitingView(), kDelayShowWaitingView);
}

Engine::Task ProtocolProxy::DelayShowWaitingView() {
    co_await Engine::WaitSeconds(0.5);
    GameBase::FrameworkHooks::ShowWaitingView();
    co_await Engine::WaitSeconds(10);
    GameBase::FrameworkHooks::FlyWordErr(WordText(10040052));
    co_await Engine::WaitSeconds(10);
    GameBase::FrameworkHooks::FlyWordErr(WordText(10040052));
    co_await Engine::WaitSeconds(10);
    DisConnect(true);
    GameBase::FrameworkHooks::HideWaitingView();
    GameBase::FrameworkHooks::Confirm("", WordText(10040051), [] { GameBase::FrameworkHooks::ReloadGame(); });
}

}  // namespace Zel::Net
