#pragma once

#include <functional>

namespace google::protobuf {
class Message;
}

namespace Zel::Game {

// While one is alive, every request sent through GameController::SendProtocol goes to its sink instead of the
// connection, so a test or a headless run sees what was sent. The one made last wins; when it ends, the one
// before it is back.
class SendSeam {
public:
    using Sink = std::function<void(const google::protobuf::Message&)>;

    explicit SendSeam(Sink sink);
    ~SendSeam();
    SendSeam(const SendSeam&) = delete;
    SendSeam& operator=(const SendSeam&) = delete;

    // The sink of the seam in use on this thread; null when requests go to the connection.
    static const Sink* Current();

private:
    Sink m_sink;
};

}  // namespace Zel::Game
