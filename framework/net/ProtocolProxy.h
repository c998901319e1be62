#pragma once

#include <google/protobuf/message.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "framework/net/ENetStatus.h"

namespace Zel::Net {

class IProtocol;
class SocketThread;
struct NetContext;

// The one connection front: at most one connection for the login server and one for the game server, the
// login mode that says which is current (and selects its framing), requests sent on the current connection,
// received messages pumped into the hub once per frame, a 12 s connect watchdog, a 2 s status check with up
// to 10 reconnects, and the connection-lost dialog that restarts the game. Main thread only; the connections'
// threads see the mode, the network status and the server-closed flag through a shared NetContext.
class ProtocolProxy final : public Engine::Component {
    ZEL_COMPONENT(ProtocolProxy)

public:
    using ConnectedHandler = Engine::Event<bool>;
    using ReConnectedComplete = Engine::Event<>;

    static constexpr double CONNECT_TIMEOUT = 12.0;
    static constexpr double STATUS_CHECK_INTERVAL = 2.0;
    static constexpr int32_t MAX_RECONNECT = 10;
    static constexpr double REPLY_TIMEOUT = 15.0;

    ProtocolProxy();
    ProtocolProxy(const ProtocolProxy& other);
    ~ProtocolProxy() override;

    static thread_local ProtocolProxy* instance;
    static ProtocolProxy* Instance() { return instance; }

    bool IsLoginServer() const;
    // Logs "IsLoginServer:True/False", stores the mode and switches the framing sizes.
    void IsLoginServer(bool value);

    ENetStatus NetStatus() const;
    // Stores the status, disconnects (keeping queued requests) and reconnects to the remembered address.
    void NetStatus(ENetStatus value);

    // Whether the connection of the current mode counts as connected; false while there is none.
    bool Connected() const;

    // Connects in the current mode (blocking, see SocketThread::ConnectTimeoutSeconds). A failed lookup or
    // connect is logged and otherwise swallowed: neither the watchdog nor any subscriber hears of it.
    void Connect(const std::string& host, int32_t port);
    // Stops the watchdog and the status check and destroys both connections; dispose drops queued requests.
    void DisConnect(bool dispose);
    // Flags the reconnection for the start-up controller, opens the waiting view and connects again.
    void Reconnect();

    // Sends on the connection of the current mode. Encoding errors reach the caller; without a connection
    // object the request is refused with an error line.
    void SendProtocol(const google::protobuf::Message& message);
    void SendProtocol(const IProtocol& message);

    // Bounds the wait for the answer to a request of the login dialogue or the authentication: unless
    // ReplyArrived comes first, once nothing has moved the answer closer for `seconds` (counted from the
    // wait's start or the last such move, whichever is later) the connection counts as lost (the
    // connection-lost dialog). Bytes of a frame still arriving move it closer, however slowly they come (the
    // answer may be queued behind that frame); whole frames of other kinds (heartbeats, notices) do not, so a
    // server that answers everything but the awaited request is found out. A new wait replaces the running
    // one; DisConnect ends it. The log says how each wait ended.
    void AwaitReply(const std::string& what, double seconds = REPLY_TIMEOUT);
    void ReplyArrived();

    // Seconds for which the current connection has received no byte, counted from `since` (a real time) when
    // its last byte came before that. Bytes are noticed once per frame (or when asked), whole frames or not.
    double SilentSince(double since);
    // Seconds for which no frame has been arriving on the current connection (see
    // SocketThread::FrameBytesArriving), counted from `since` when the last such byte came before that.
    double StillSince(double since);
    // Seconds with one decimal, for the log lines of the watches.
    static std::string SecondsText(double seconds);

    // The start-up controller calls it when the game server accepted the login after a reconnection.
    void ReConnLoginSucc();

    // Opens the waiting view after 0.5 s, complains after 10 s and 20 s, and gives up after 30 s.
    void DelayShowWaitingViewForSendProtocol();

    ConnectedHandler connectedHandler;
    ReConnectedComplete reConnectedComplete;

    // For tests: the connection objects and the reconnect count.
    const std::shared_ptr<SocketThread>& SocketLogin() const { return socket_login; }
    const std::shared_ptr<SocketThread>& SocketGame() const { return socket_game; }
    int32_t ReConnCount() const { return _reConnCount; }
    bool GameServerErr() const;

    // The last connection was given up: the connection-lost dialog is up, or a connect did not come up in
    // time. Nothing reaches the server until the next Connect.
    bool ConnectionLost() const { return m_lost; }
    // The same of the connection front, false while there is none.
    static bool InstanceConnectionLost() { return instance && instance->ConnectionLost(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<SocketThread>& Current() { return IsLoginServer() ? socket_login : socket_game; }
    const std::shared_ptr<SocketThread>& Current() const {
        return IsLoginServer() ? socket_login : socket_game;
    }
    Engine::Task CheckConnectedHandler();
    Engine::Task CheckConnStatus();
    Engine::Task DelayShowWaitingView();
    Engine::Task ReplyWatch(std::string what, double seconds);
    void ShowConnectionLost();
    // Notes the real time whenever the current connection's byte count has moved since the last look.
    void NoteBytesReceived();

    std::shared_ptr<NetContext> m_net;
    std::string _host;
    int32_t _port = 0;
    int32_t _reConnCount = 0;
    // Connections in a row that a frame they could not decode ended, since the last completed login: each
    // new one comes up (which clears the count above), so a server that keeps sending such frames is given
    // up on by this count instead.
    int32_t m_brokenInARow = 0;
    std::shared_ptr<SocketThread> socket_login;
    std::shared_ptr<SocketThread> socket_game;
    // The byte counts of the current connection at the last look, and the real times they last moved: all
    // bytes, and those of frames still arriving.
    const SocketThread* m_heardFrom = nullptr;
    uint64_t m_heardBytes = 0;
    double m_lastHeard = -std::numeric_limits<double>::infinity();
    uint64_t m_arrivingBytes = 0;
    double m_lastArriving = -std::numeric_limits<double>::infinity();
    // The byte count when frames last were arriving, and when the running reply wait began: what came since
    // is what the wait's log line reports.
    uint64_t m_bytesAtLastArriving = 0;
    uint64_t m_bytesAtWait = 0;
    bool m_lost = false;
    // The running reply wait, for its log line when it is answered.
    std::string m_awaited;
    double m_awaitedSince = 0;
};

}  // namespace Zel::Net
