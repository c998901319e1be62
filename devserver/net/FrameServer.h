#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Zel::DevServer {

// A small TCP server on loopback that speaks either framing of the client: game frames (int32 total length,
// uint32 id, body) or login frames (uint16 total length, uint16 id, body). It records every frame it
// receives, can answer through a handler, and can send raw bytes, close its connections or refuse new ones,
// so that tests and the dev server talk to the client over real sockets.
class FrameServer {
public:
    enum class Framing { Game, Login };

    struct Frame {
        uint32_t id = 0;
        std::string body;
    };

    // Called on the connection's reader thread for every received frame; `reply` sends on that connection.
    using Handler =
        std::function<void(const Frame& frame, const std::function<void(std::string bytes)>& reply)>;

    explicit FrameServer(Framing framing);
    ~FrameServer();
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    // Listens on 127.0.0.1 (port 0: an ephemeral one). False when it can't.
    bool Start(uint16_t port = 0);
    uint16_t Port() const { return m_port; }
    // Closes the listener and every connection and waits for the threads.
    void Stop();
    // Stops accepting: later connects are refused. Open connections stay.
    void StopListening();
    // Closes every accepted connection from the server's side.
    void CloseConnections();

    void SetHandler(Handler handler);

    // A slow link: what the server writes goes out a few bytes at a time at about `bytesPerSecond` (0: at
    // once), and once a connection has written `silentAfter` bytes in all (0: never) it sends nothing more
    // but stays open, a server that stopped mid-stream. Applies to the writes that start after the call.
    struct Pace {
        size_t bytesPerSecond = 0;
        uint64_t silentAfter = 0;
    };
    void SetPace(Pace pace);
    // A lossy peer: whole frames of these ids are never sent (the other frames of the same write still are),
    // and `onDrop` hears each id dropped. Applies to the writes that start after the call.
    void SetDropped(std::vector<uint32_t> ids, std::function<void(uint32_t id)> onDrop = {});
    Framing framing() const { return m_framing; }

    // The bytes of one frame in this server's framing.
    static std::string EncodeFrame(Framing framing, uint32_t id, std::string_view body);
    std::string EncodeFrame(uint32_t id, std::string_view body) const {
        return EncodeFrame(m_framing, id, body);
    }
    // Sends to every open connection; false when there is none.
    bool SendRaw(std::string_view bytes);
    bool SendFrame(uint32_t id, std::string_view body) { return SendRaw(EncodeFrame(id, body)); }

    // Waits until at least `count` frames arrived (or connections were accepted); false on timeout.
    bool WaitForFrames(size_t count, std::chrono::milliseconds timeout);
    bool WaitForConnections(size_t count, std::chrono::milliseconds timeout);
    std::vector<Frame> Frames() const;
    size_t FrameCount() const;
    size_t AcceptedCount() const;

private:
    struct Connection;
    void AcceptLoop();
    void ReadLoop(std::shared_ptr<Connection> connection);
    Pace CurrentPace() const;
    // The bytes without the frames SetDropped names; a partial frame at the end goes as it is.
    std::string WithoutDropped(std::string_view bytes) const;

    const Framing m_framing;
    int m_listenFd = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptThread;

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<std::shared_ptr<Connection>> m_connections;
    std::vector<std::thread> m_readers;
    std::vector<Frame> m_frames;
    size_t m_accepted = 0;
    Handler m_handler;
    Pace m_pace;
    std::vector<uint32_t> m_dropped;
    std::function<void(uint32_t)> m_onDrop;
};

}  // namespace Zel::DevServer
