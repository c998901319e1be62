#pragma once

#include <google/protobuf/message.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace Zel::Net {

class IProtocol;
class ProtocolTables;
struct NetContext;

// One TCP connection to one server, with a receive thread (reads, splits and decodes frames into the receive
// queue) and a send thread (writes queued frames). The main thread sends through SendProtocol and, once per
// frame, publishes what arrived with DispatchReceived. A connection is never reconnected; a new attempt makes
// a new object.
//
// Locks: the receive lock guards the receive queue and is held through a whole dispatch, observers included;
// it is recursive so that an observer may destroy the connection (or send) while it is held. The send lock
// guards the send queue. Order: receive lock before send lock, never the other way.
class SocketThread {
public:
    // The longest a connect may block the calling (main) thread, per attempt.
    static constexpr double ConnectTimeoutSeconds = 5.0;

    // Which server the connection talks to decides what a frame that can't be decoded does: the login
    // connection ends as closed by the server (no check would recover it); the game connection only goes
    // down, so the game's status check reconnects and logs in again.
    enum class EServer { Login, Game };

    SocketThread(std::shared_ptr<NetContext> net, std::shared_ptr<const ProtocolTables> tables,
                 EServer server = EServer::Login);
    // Destroys the connection (queued requests dropped) and waits for its two threads, which end promptly
    // once the socket is shut down.
    ~SocketThread();
    SocketThread(const SocketThread&) = delete;
    SocketThread& operator=(const SocketThread&) = delete;

    // Connects (blocking, at most ConnectTimeoutSeconds) and starts the receive and then the send thread. A
    // host holding a dotted IPv4 address is used as an address; otherwise the first IPv6 or IPv4 address of
    // its name lookup. Throws std::runtime_error when the lookup or the connect fails; no thread is started
    // then.
    void ConnThread(const std::string& host, int32_t port);

    // Shortens the connect limit (tests).
    void ConnectTimeout(double seconds) { m_connectTimeout = seconds; }

    // The socket exists and is up, and the network status isn't NO_NET.
    bool Connected() const;
    // A frame that could not be decoded ended this connection.
    bool Broken() const;

    // Builds the frame now, on the caller's thread, and queues it for the send thread. Encoding errors reach
    // the caller and nothing is queued.
    void SendProtocol(const google::protobuf::Message& message);
    void SendProtocol(const IProtocol& message);

    // Publishes every received message at the hub under its command id as decimal text, oldest first, until
    // the queue is empty or the connection is destroyed. An observer's error ends the dispatch and
    // propagates; the messages still queued go out with the next dispatch.
    void DispatchReceived();

    // Tears the connection down: the receive queue is emptied and dropped (so a dispatch in progress stops
    // after the current observer), with dispose the send queue is emptied too, and the socket is shut down.
    // Both threads end by themselves.
    void Destroy(bool dispose);

    // Bytes read from the socket so far, whole frames or not. The receive thread counts them; the main thread
    // compares counts to tell a connection that is slow from one that went silent.
    uint64_t BytesReceived() const;
    // Of those, the bytes of frames still arriving: read while a frame begun in an earlier read was
    // unfinished, or ending in one the read left unfinished. A reply queued behind a large frame comes closer
    // with these; whole frames that arrived in one read (heartbeats, notices) add nothing.
    uint64_t FrameBytesArriving() const;

    // Counts for tests and benchmarks.
    size_t QueuedReceived() const;
    size_t QueuedToSend() const;

private:
    struct Core;
    void Enqueue(class ProtocolItem item);
    static void RecvThread(std::shared_ptr<Core> core);
    static void SendThread(std::shared_ptr<Core> core);
    static bool ParseProcotol(Core& core);

    std::shared_ptr<Core> m_core;
    double m_connectTimeout = ConnectTimeoutSeconds;
    std::thread _recvThread;
    std::thread _sendThread;
};

}  // namespace Zel::Net
