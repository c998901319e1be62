#include "framework/net/SocketThread.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "framework/hub/Facade.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "framework/net/DecodeError.h"
#include "framework/net/NetContext.h"
#include "framework/net/ProtocolItem.h"
#include "framework/net/ProtocolTables.h"
#include "framework/net/RecvStream.h"

namespace Zel::Net {

using GameBase::MDebug;

namespace {

constexpr size_t kRecvBuffSize = 64 * 1024;

std::string ErrorText(int error) {
    return std::strerror(error);
}

// A manual-reset event: stays signalled until reset; created signalled.
class ManualResetEvent {
public:
    void Set() {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_signalled = true;
        }
        m_changed.notify_all();
    }
    void WaitOne() {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait(lock, [this] { return m_signalled; });
    }
    void Reset() {
        std::lock_guard<std::mutex> lock(m_lock);
        m_signalled = false;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_signalled = true;
};

struct Address {
    sockaddr_storage storage{};
    socklen_t length = 0;
    int family = AF_UNSPEC;
};

Address Resolve(const std::string& host, int32_t port) {
    if (port < 0 || port > 65535)
        throw std::runtime_error("port out of range: " + std::to_string(port));
    Address address;
    static const std::regex dottedIpv4("[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}");
    if (std::regex_search(host, dottedIpv4)) {
        auto* v4 = reinterpret_cast<sockaddr_in*>(&address.storage);
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&address.storage);
        if (inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
            v4->sin_family = AF_INET;
            v4->sin_port = htons(static_cast<uint16_t>(port));
            address.length = sizeof(sockaddr_in);
            address.family = AF_INET;
        } else if (inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
            v6->sin6_family = AF_INET6;
            v6->sin6_port = htons(static_cast<uint16_t>(port));
            address.length = sizeof(sockaddr_in6);
            address.family = AF_INET6;
        } else {
            throw std::runtime_error("An invalid IP address was specified: " + host);
        }
        return address;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* answer = nullptr;
    int rc = getaddrinfo(host.c_str(), nullptr, &hints, &answer);
    if (rc != 0)
        throw std::runtime_error("name lookup of " + host + " failed: " + gai_strerror(rc));
    for (addrinfo* a = answer; a; a = a->ai_next) {
        if (a->ai_family != AF_INET6 && a->ai_family != AF_INET)
            continue;
        std::memcpy(&address.storage, a->ai_addr, a->ai_addrlen);
        address.length = a->ai_addrlen;
        address.family = a->ai_family;
        break;
    }
    freeaddrinfo(answer);
    if (address.family == AF_UNSPEC)
        throw std::runtime_error("no IPv4 or IPv6 address for " + host);
    if (address.family == AF_INET)
        reinterpret_cast<sockaddr_in*>(&address.storage)->sin_port = htons(static_cast<uint16_t>(port));
    else
        reinterpret_cast<sockaddr_in6*>(&address.storage)->sin6_port = htons(static_cast<uint16_t>(port));
    return address;
}

// Connects within the timeout and leaves the socket in blocking mode; throws on failure.
int ConnectBlocking(const Address& address, double timeoutSeconds) {
    int fd = ::socket(address.family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("socket: " + ErrorText(errno));
    auto fail = [fd](const std::string& text) {
        ::close(fd);
        throw std::runtime_error(text);
    };
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0)
        fail("fcntl: " + ErrorText(errno));
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address.storage), address.length) != 0) {
        if (errno != EINPROGRESS)
            fail("connect: " + ErrorText(errno));
        pollfd p{fd, POLLOUT, 0};
        int ms = static_cast<int>(timeoutSeconds * 1000);
        int rc;
        do {
            rc = ::poll(&p, 1, ms);
        } while (rc < 0 && errno == EINTR);
        if (rc == 0)
            fail("connect timed out");
        if (rc < 0)
            fail("poll: " + ErrorText(errno));
        int error = 0;
        socklen_t length = sizeof error;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
            fail("getsockopt: " + ErrorText(errno));
        if (error != 0)
            fail("connect: " + ErrorText(error));
    }
    if (fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0)
        fail("fcntl: " + ErrorText(errno));
    return fd;
}

}  // namespace

struct SocketThread::Core {
    std::shared_ptr<NetContext> net;
    std::shared_ptr<const ProtocolTables> tables;
    EServer server = EServer::Login;

    std::atomic<int> _socket{-1};
    std::atomic<bool> up{false};  // the socket reports itself connected
    std::atomic<bool> destroyed{false};
    std::atomic<bool> broken{false};  // a frame could not be decoded

    mutable std::recursive_mutex recvLock;
    std::unique_ptr<std::deque<ProtocolItem>> _recvQueue = std::make_unique<std::deque<ProtocolItem>>();
    std::atomic<size_t> recvCount{0};
    std::atomic<uint64_t> bytesReceived{0};
    std::atomic<uint64_t> frameBytesArriving{0};

    mutable std::mutex sendLock;
    std::deque<std::shared_ptr<const ProtocolItem>> _sendQueue;
    ManualResetEvent _waitSend;

    // Working fields, each used by one thread only: the receive thread's last read count, the send thread's
    // item being written with its frame bytes, and the item the main thread is publishing.
    ssize_t _publicInt = 0;
    std::shared_ptr<const ProtocolItem> _sendProtocolItem;
    std::string_view _bytes;
    ProtocolItem _protocolItem2;

    // Receive thread only.
    RecvStream recvStream;
    // Left unfilled: only what arrives touches it.
    std::unique_ptr<char[]> _recvBuff = std::make_unique_for_overwrite<char[]>(kRecvBuffSize);

    bool Connected() const {
        return _socket.load() >= 0 && up.load() && !destroyed.load() &&
               net->_eNetStatus.load() != ENetStatus::NO_NET;
    }
};

SocketThread::SocketThread(std::shared_ptr<NetContext> net, std::shared_ptr<const ProtocolTables> tables,
                           EServer server)
    : m_core(std::make_shared<Core>()) {
    m_core->net = net ? std::move(net) : std::make_shared<NetContext>();
    m_core->tables = std::move(tables);
    m_core->server = server;
}

SocketThread::~SocketThread() {
    Destroy(true);
    if (_recvThread.joinable())
        _recvThread.join();
    if (_sendThread.joinable())
        _sendThread.join();
    int fd = m_core->_socket.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

void SocketThread::ConnThread(const std::string& host, int32_t port) {
    MDebug::Log("ConnThread start");
    if (m_core->destroyed.load() || m_core->_socket.load() >= 0)
        throw std::logic_error("a connection object connects once");
    Address address = Resolve(host, port);
    int fd = ConnectBlocking(address, m_connectTimeout);
    m_core->_socket.store(fd);
    m_core->up.store(true);
    _recvThread = std::thread(&SocketThread::RecvThread, m_core);
    _sendThread = std::thread(&SocketThread::SendThread, m_core);
    MDebug::Log("ConnThread over");
}

bool SocketThread::Connected() const {
    return m_core->Connected();
}

void SocketThread::SendProtocol(const google::protobuf::Message& message) {
    Enqueue(ProtocolItem(message, *m_core->net, m_core->tables.get()));
}

void SocketThread::SendProtocol(const IProtocol& message) {
    Enqueue(ProtocolItem(message, *m_core->net, m_core->tables.get()));
}

void SocketThread::Enqueue(ProtocolItem item) {
    auto shared = std::make_shared<const ProtocolItem>(std::move(item));
    {
        std::lock_guard<std::mutex> lock(m_core->sendLock);
        m_core->_sendQueue.push_back(std::move(shared));
    }
    MDebug::Log("add protocol");
    m_core->_waitSend.Set();
}

void SocketThread::DispatchReceived() {
    Core& core = *m_core;
    if (core.recvCount.load(std::memory_order_acquire) == 0)
        return;
    std::lock_guard<std::recursive_mutex> lock(core.recvLock);
    while (core._recvQueue && !core._recvQueue->empty()) {
        core._protocolItem2 = std::move(core._recvQueue->front());
        core._recvQueue->pop_front();
        core.recvCount.fetch_sub(1, std::memory_order_relaxed);
        // The body is taken out first: an observer may dispatch again, which reuses the field.
        Observers::NotificationBody body = std::move(core._protocolItem2.Protocol);
        if (Observers::INotifier* hub = Observers::Facade::Notifier())
            hub->SendNotification(CommandName(core._protocolItem2.ProtocolId), std::move(body));
    }
}

void SocketThread::Destroy(bool dispose) {
    Core& core = *m_core;
    core.destroyed.store(true);
    {
        std::lock_guard<std::recursive_mutex> lock(core.recvLock);
        if (core._recvQueue) {
            core._recvQueue->clear();
            core._recvQueue.reset();
            core.recvCount.store(0);
        }
    }
    if (dispose) {
        std::lock_guard<std::mutex> lock(core.sendLock);
        core._sendQueue.clear();
    }
    core.up.store(false);
    // Shutting down (again) is harmless and wakes a read or write that is still blocked; the descriptor
    // itself is closed only once both threads are gone, so it can't be reused under them.
    int fd = core._socket.load();
    if (fd >= 0)
        ::shutdown(fd, SHUT_RDWR);
    // The send thread waits for its event; wake it so that it sees the end.
    core._waitSend.Set();
}

bool SocketThread::Broken() const {
    return m_core->broken.load();
}

uint64_t SocketThread::BytesReceived() const {
    return m_core->bytesReceived.load(std::memory_order_relaxed);
}

uint64_t SocketThread::FrameBytesArriving() const {
    return m_core->frameBytesArriving.load(std::memory_order_relaxed);
}

size_t SocketThread::QueuedReceived() const {
    return m_core->recvCount.load();
}

size_t SocketThread::QueuedToSend() const {
    std::lock_guard<std::mutex> lock(m_core->sendLock);
    return m_core->_sendQueue.size();
}

void SocketThread::RecvThread(std::shared_ptr<Core> core) {
    while (core->Connected()) {
        try {
            if (!ParseProcotol(*core))
                break;
        } catch (const std::exception& e) {
            // Nothing after a frame that can't be taken apart can be framed again, so this connection is
            // done with. The login connection counts as closed by the server; the game connection only goes
            // down, and the status check connects and logs in again.
            core->broken.store(true);
            if (core->server == EServer::Login) {
                MDebug::LogError(std::string("receive thread ends, the connection is lost: ") + e.what());
                // The flag before the state: whoever sees the connection down must also see why.
                if (!core->destroyed.load())
                    core->net->_gameServerErr.store(true);
            } else {
                MDebug::LogError(std::string("receive thread ends, the connection goes down and will be "
                                             "made again: ") +
                                 e.what());
            }
            core->up.store(false);
            const int fd = core->_socket.load();
            if (fd >= 0)
                ::shutdown(fd, SHUT_RDWR);
            core->_waitSend.Set();
            break;
        }
    }
}

bool SocketThread::ParseProcotol(Core& core) {
    ssize_t& count = core._publicInt;
    do {
        count = ::recv(core._socket.load(), core._recvBuff.get(), kRecvBuffSize, 0);
    } while (count < 0 && errno == EINTR);
    const int error = errno;
    if (count <= 0) {
        // The server closed its side (or reset it). A socket that we shut down ourselves is not the server's
        // doing. The flag goes before the state: whoever sees the connection down must also see why, or a
        // close by the server would pass for a drop and be reconnected.
        const bool ours = core.destroyed.load();
        if (!ours)
            core.net->_gameServerErr.store(true);
        core.up.store(false);
        if (!ours)
            MDebug::LogWarning(count == 0 ? std::string("server closed the connection")
                                          : "receive failed: " + ErrorText(error));
        return false;
    }
    core.bytesReceived.fetch_add(static_cast<uint64_t>(count), std::memory_order_relaxed);
    const bool frameUnfinishedBefore = core.recvStream.Pending() > 0;
    // The frames of one read are appended under one hold of the receive lock, which a dispatch holds for all
    // its observers; taking it once per frame would make the two threads trade it for every message.
    std::vector<ProtocolItem> items;
    auto flush = [&core, &items] {
        if (items.empty())
            return;
        std::lock_guard<std::recursive_mutex> lock(core.recvLock);
        if (core._recvQueue) {  // a connection destroyed meanwhile drops them
            for (ProtocolItem& item : items) core._recvQueue->push_back(std::move(item));
            core.recvCount.fetch_add(items.size(), std::memory_order_release);
        }
        items.clear();
    };
    try {
        core.recvStream.Parse(core._recvBuff.get(), static_cast<size_t>(count), *core.net, core.tables.get(),
                              [&items](ProtocolItem&& item) { items.push_back(std::move(item)); });
    } catch (...) {
        flush();  // the frames before a faulty one are still handed on
        throw;
    }
    if (frameUnfinishedBefore || core.recvStream.Pending() > 0)
        core.frameBytesArriving.fetch_add(static_cast<uint64_t>(count), std::memory_order_relaxed);
    flush();
    return true;
}

void SocketThread::SendThread(std::shared_ptr<Core> core) {
    while (core->Connected()) {
        core->_waitSend.WaitOne();
        core->_waitSend.Reset();
        if (!core->Connected())
            break;
        {
            std::lock_guard<std::mutex> lock(core->sendLock);
            MDebug::Log(" send thread before while" + std::to_string(core->_sendQueue.size()));
        }
        for (;;) {
            // The head stays queued while it is written, and the lock is not held across the write, so a
            // stalled peer never blocks SendProtocol on the main thread.
            {
                std::lock_guard<std::mutex> lock(core->sendLock);
                if (core->_sendQueue.empty())
                    break;
                core->_sendProtocolItem = core->_sendQueue.front();
            }
            core->_bytes = core->_sendProtocolItem->ProtocolItemBytes;
            const std::string_view bytes = core->_bytes;
            size_t written = 0;
            while (written < bytes.size()) {
                ssize_t n = ::send(core->_socket.load(), bytes.data() + written, bytes.size() - written,
                                   MSG_NOSIGNAL);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0) {
                    if (!core->destroyed.load())
                        MDebug::LogWarning("send failed: " + ErrorText(errno));
                    core->up.store(false);
                    return;
                }
                written += static_cast<size_t>(n);
            }
            std::lock_guard<std::mutex> lock(core->sendLock);
            if (!core->_sendQueue.empty() && core->_sendQueue.front() == core->_sendProtocolItem)
                core->_sendQueue.pop_front();
            core->_bytes = {};
            core->_sendProtocolItem.reset();
        }
    }
}

}  // namespace Zel::Net
