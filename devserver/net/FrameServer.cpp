/*
 * Runs a loopback TCP server with one accept thread and one reader thread per connection. A reader
 * cuts the received bytes into frames, records each one and passes it to the handler; replies take
 * the same drop filter and pacing as SendRaw. m_lock guards the connection and frame lists and the
 * settings, and is let go before a handler runs or bytes are sent, while each connection has its
 * own lock for writing. Shutdown has a fixed order: listener, socket shutdown, join of the
 * readers, and only then the close of their descriptors.
 */
#include "devserver/net/FrameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "framework/net/MBinaryReader.h"
#include "framework/net/MBinaryWriter.h"

namespace Zel::DevServer {

namespace {
// A client frame longer than this is corrupt; the server drops the connection.
constexpr int64_t kMaxFrameLength = 16 * 1024 * 1024;
}  // namespace

struct FrameServer::Connection {
    int fd = -1;
    std::mutex writeLock;
    std::atomic<bool> open{true};
    uint64_t written = 0;  // under writeLock

    // Holds writeLock for the whole write, pauses included, so a reply and a SendRaw on the same
    // connection can't mix their bytes. False means that the send failed or the connection was
    // closed during a paced write; bytes held back by silentAfter still count as success.
    bool Write(std::string_view bytes, const Pace& pace) {
        std::lock_guard<std::mutex> lock(writeLock);
        if (pace.silentAfter != 0) {
            // What lies past the point where the server went silent is never sent.
            const uint64_t room = pace.silentAfter > written ? pace.silentAfter - written : 0;
            // With silentAfter 100 and 90 bytes already written, a write of 30 sends 10, and later
            // writes send nothing.
            bytes = bytes.substr(0, static_cast<size_t>(std::min<uint64_t>(room, bytes.size())));
        }
        // A slow link: a slice every 10 ms, on a schedule, so that the rate holds however long the write.
        const size_t slice =
            pace.bytesPerSecond == 0 ? bytes.size() : std::max<size_t>(1, pace.bytesPerSecond / 100);
        // At 1000 bytes per second a slice is 10 bytes, and the one at offset 500 waits until
        // start + 0.5 s. Below 100 per second the slice is one byte, so at 50 the steps are 20 ms
        // apart.
        const auto start = std::chrono::steady_clock::now();
        size_t done = 0;
        while (done < bytes.size()) {
            if (pace.bytesPerSecond != 0) {
                // Checked before each pause, so that Close from another thread ends a long paced
                // write early.
                if (!open.load())
                    return false;
                std::this_thread::sleep_until(
                    start + std::chrono::duration<double>(static_cast<double>(done) / pace.bytesPerSecond));
            }
            const size_t end = std::min(bytes.size(), done + slice);
            while (done < end) {
                // send may take fewer bytes than asked, hence the inner loop. MSG_NOSIGNAL turns a
                // write to a closed peer into an error instead of a SIGPIPE that could end the
                // process.
                ssize_t n = ::send(fd, bytes.data() + done, end - done, MSG_NOSIGNAL);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    return false;
                done += static_cast<size_t>(n);
                written += static_cast<uint64_t>(n);
            }
        }
        return true;
    }
    // Only shuts the socket down, which wakes a reader blocked in recv. The descriptor stays
    // allocated until Stop has joined the readers, so its number can't pass to another socket
    // while a thread still uses it. The exchange makes repeated calls harmless.
    void Close() {
        if (open.exchange(false))
            ::shutdown(fd, SHUT_RDWR);
    }
};

FrameServer::FrameServer(Framing framing) : m_framing(framing) {}

FrameServer::~FrameServer() {
    Stop();
}

bool FrameServer::Start(uint16_t port) {
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0)
        return false;
    int yes = 1;
    setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listenFd, 16) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    socklen_t length = sizeof address;
    // With port 0 the system picks the port, so the real number has to be read back from the bound
    // socket.
    getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_acceptThread = std::thread(&FrameServer::AcceptLoop, this);
    return true;
}

void FrameServer::AcceptLoop() {
    while (!m_stopping.load()) {
        pollfd p{m_listenFd, POLLIN, 0};
        // The 50 ms limit lets the loop notice m_stopping without a new client, and so bounds the
        // join in StopListening.
        int rc = ::poll(&p, 1, 50);
        if (rc <= 0)
            continue;
        int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        auto connection = std::make_shared<Connection>();
        connection->fd = fd;
        // The connection and its reader are added under one lock, so Stop finds both or neither.
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_stopping.load()) {
            ::close(fd);
            break;
        }
        m_connections.push_back(connection);
        m_readers.emplace_back(&FrameServer::ReadLoop, this, connection);
        ++m_accepted;
        m_changed.notify_all();
    }
}

void FrameServer::ReadLoop(std::shared_ptr<Connection> connection) {
    const bool login = m_framing == Framing::Login;
    const size_t lengthSize = login ? 2 : 4;
    const size_t headSize = login ? 4 : 8;
    std::string buffer;
    std::vector<char> chunk(64 * 1024);
    // The captured pointer keeps the connection object alive if a handler stores the reply, but
    // the server itself must outlive any such copy.
    auto reply = [this, connection](std::string bytes) {
        connection->Write(WithoutDropped(bytes), CurrentPace());
    };
    while (connection->open.load()) {
        ssize_t n = ::recv(connection->fd, chunk.data(), chunk.size(), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        buffer.append(chunk.data(), static_cast<size_t>(n));
        size_t pos = 0;
        bool bad = false;
        // One recv may bring several frames or part of one. Every whole frame is taken here, and a
        // partial one waits in the buffer for more bytes.
        while (buffer.size() - pos >= lengthSize) {
            Net::MBinaryReader reader(buffer.data() + pos, buffer.size() - pos);
            int64_t total = login ? reader.ReadUInt16() : reader.ReadInt32();
            // The length counts the head too: a login frame with a 3-byte body says 7. This check
            // must come before the casts and the body's size below, because a game length of 5
            // would make 5 - 8 wrap to a huge number.
            if (total < static_cast<int64_t>(headSize) || total > kMaxFrameLength) {
                bad = true;
                break;
            }
            if (buffer.size() - pos < static_cast<size_t>(total))
                break;
            Frame frame;
            frame.id = login ? reader.ReadUInt16() : reader.ReadUInt32();
            frame.body = buffer.substr(pos + headSize, static_cast<size_t>(total) - headSize);
            pos += static_cast<size_t>(total);
            Handler handler;
            {
                // The handler is copied so that it can run without m_lock: its reply takes that
                // lock for the drop list and the pace, and would deadlock otherwise. The frame is
                // recorded first, so WaitForFrames can return before the handler has answered.
                std::lock_guard<std::mutex> lock(m_lock);
                m_frames.push_back(frame);
                handler = m_handler;
            }
            m_changed.notify_all();
            if (handler)
                handler(frame, reply);
        }
        if (bad)
            break;
        buffer.erase(0, pos);
    }
    connection->Close();
}

// The accept thread is joined before the descriptor is closed, so it never polls a closed or
// reused one. A second call finds nothing to join or close.
void FrameServer::StopListening() {
    m_stopping.store(true);
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    // Without a listener, later connects are refused at once.
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
    }
}

// The connections stay in the list with their descriptors allocated; Stop releases them.
void FrameServer::CloseConnections() {
    std::lock_guard<std::mutex> lock(m_lock);
    for (auto& c : m_connections) c->Close();
}

// Must not be called from a handler, since it would then join the thread it runs on.
void FrameServer::Stop() {
    StopListening();
    std::vector<std::thread> readers;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (auto& c : m_connections) c->Close();
        // The threads are moved out so that the joins run without m_lock, which a reader may still
        // need to record a frame or send a reply.
        readers = std::move(m_readers);
        m_readers.clear();
    }
    for (auto& t : readers)
        if (t.joinable())
            t.join();
    std::lock_guard<std::mutex> lock(m_lock);
    for (auto& c : m_connections)
        if (c->fd >= 0) {
            ::close(c->fd);
            c->fd = -1;
        }
    m_connections.clear();
}

void FrameServer::SetPace(Pace pace) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_pace = pace;
}

void FrameServer::SetDropped(std::vector<uint32_t> ids, std::function<void(uint32_t id)> onDrop) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_dropped = std::move(ids);
    m_onDrop = std::move(onDrop);
}

// Copies the settings first, so onDrop runs without m_lock and may call back into the server. With
// id 7 dropped, a login write of a 6-byte frame 5 and a 4-byte frame 7 keeps the first 6 bytes and
// reports 7.
std::string FrameServer::WithoutDropped(std::string_view bytes) const {
    std::vector<uint32_t> dropped;
    std::function<void(uint32_t)> onDrop;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        dropped = m_dropped;
        onDrop = m_onDrop;
    }
    if (dropped.empty())
        return std::string(bytes);
    const bool login = m_framing == Framing::Login;
    const size_t headSize = login ? 4 : 8;
    std::string kept;
    size_t pos = 0;
    while (bytes.size() - pos >= headSize) {
        Net::MBinaryReader reader(bytes.data() + pos, bytes.size() - pos);
        const int64_t total = login ? reader.ReadUInt16() : reader.ReadInt32();
        const uint32_t id = login ? reader.ReadUInt16() : reader.ReadUInt32();
        if (total < static_cast<int64_t>(headSize) || bytes.size() - pos < static_cast<size_t>(total))
            break;  // not a whole frame: sent as it is
        if (std::find(dropped.begin(), dropped.end(), id) == dropped.end()) {
            kept.append(bytes.substr(pos, static_cast<size_t>(total)));
        } else if (onDrop) {
            onDrop(id);
        }
        pos += static_cast<size_t>(total);
    }
    kept.append(bytes.substr(pos));
    return kept;
}

FrameServer::Pace FrameServer::CurrentPace() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_pace;
}

void FrameServer::SetHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_handler = std::move(handler);
}

// The length includes the head, so a 10-byte body gives 14 in login framing and 18 in game
// framing. Login fields are 16 bits wide: the body may have at most 65531 bytes and the id must
// fit as well.
std::string FrameServer::EncodeFrame(Framing framing, uint32_t id, std::string_view body) {
    Net::MBinaryWriter writer;
    if (framing == Framing::Login) {
        writer.WriteUInt16(static_cast<uint16_t>(body.size() + 4));
        writer.WriteUInt16(static_cast<uint16_t>(id));
    } else {
        writer.WriteInt32(static_cast<int32_t>(body.size() + 8));
        writer.WriteUInt32(id);
    }
    writer.WriteBytes(body);
    return writer.ToArray();
}

// Sends to a snapshot of the open connections, so a slow write doesn't hold m_lock. The filter
// runs once for them all, so onDrop hears a dropped frame once, not once per connection.
bool FrameServer::SendRaw(std::string_view bytes) {
    std::vector<std::shared_ptr<Connection>> targets;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (auto& c : m_connections)
            if (c->open.load())
                targets.push_back(c);
    }
    const Pace pace = CurrentPace();
    const std::string kept = WithoutDropped(bytes);
    bool any = false;
    // Write stands left of the ||, so it still runs for the remaining connections after one has
    // succeeded.
    for (auto& c : targets) any = c->Write(kept, pace) || any;
    return any;
}

// Frames are never removed from the list, so count is a total since the server was created, not a
// number of new frames.
bool FrameServer::WaitForFrames(size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, timeout, [&] { return m_frames.size() >= count; });
}

// m_accepted only grows, so connections closed since then still count.
bool FrameServer::WaitForConnections(size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, timeout, [&] { return m_accepted >= count; });
}

std::vector<FrameServer::Frame> FrameServer::Frames() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_frames;
}

size_t FrameServer::FrameCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_frames.size();
}

size_t FrameServer::AcceptedCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_accepted;
}

}  // namespace Zel::DevServer
