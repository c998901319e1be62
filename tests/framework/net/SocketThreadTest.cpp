/*
 * Runs a socket connection against a real local frame server and checks both directions of its
 * traffic and the ways it can end. Received bytes are framed and queued on a receive thread, and
 * are published to observers only when DispatchReceived is called; outgoing messages are queued
 * and written by a send thread. The network status and the server-closed flag live in a context
 * shared between the test and the connection. As the threads work on their own time, the tests
 * wait for a queue count, a flag or a log line before they check results.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "devserver/net/FrameServer.h"
#include "framework/hub/NotifyCallback.h"
#include "framework/net/CommandName.h"
#include "framework/net/NetContext.h"
#include "framework/net/SocketThread.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "tests/framework/net/NetTestWorld.h"

namespace {

using namespace std::chrono_literals;
using Zel::DevServer::FrameServer;
using Zel::Net::NetContext;
using Zel::Net::SocketThread;
namespace P = Zel::Protocol;

// Builds a complete heartbeat frame. The beat number marks it, so a test can tell which of several
// equal messages it received.
std::string HeartFrame(uint32_t beat) {
    P::LOBBY2CLIENTHeartNtf heart;
    heart.set_beattime(beat);
    std::string body;
    P::Encode(heart, &body);
    return FrameServer::EncodeFrame(FrameServer::Framing::Game, 210006, body);
}

class Socket : public ::testing::Test {
protected:
    // Destruction runs in reverse order, so the socket, which joins its threads, goes before the
    // server and the world it uses.
    ZelNetTest::NetWorld world;
    FrameServer server{FrameServer::Framing::Game};
    std::shared_ptr<NetContext> net = std::make_shared<NetContext>();
    std::unique_ptr<SocketThread> socket;
    ZelNetTest::Recorder recorder;

    void SetUp() override {
        ASSERT_TRUE(server.Start());
        // Without a server kind given, a bad frame is treated like a close by the server; the game
        // kind is tested separately below.
        socket = std::make_unique<SocketThread>(net, world.conf->Tables());
    }
    // Every name goes to the same recorder, so its list shows the order across different messages.
    void Listen(const std::string& name) {
        world.Hub().RegisterObserver(name, Observers::NotifyCallback(&recorder, &ZelNetTest::Recorder::On));
    }
    void Connect() {
        socket->ConnThread("127.0.0.1", server.Port());
        // The client's connect can finish before the server has accepted, so the server's side is
        // waited for as well.
        ASSERT_TRUE(server.WaitForConnections(1, 5s));
    }
};

TEST_F(Socket, MessagesReceivedBetweenFramesArePublishedNextFrameInArrivalOrder) {
    Listen(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HEART_NTF));
    Listen(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_LOGINDATACOMPLETE_NTF));
    Connect();
    ASSERT_TRUE(socket->Connected());
    // One write carries three frames, the middle one with an empty body, so the receiver has to
    // split them itself.
    server.SendRaw(HeartFrame(1) + FrameServer::EncodeFrame(FrameServer::Framing::Game, 200018, "") +
                   HeartFrame(3));
    // Only once all three are queued does the empty recorder prove anything; earlier it could be
    // empty because nothing had arrived.
    ASSERT_TRUE(ZelNetTest::WaitFor([&] { return socket->QueuedReceived() == 3; }));
    EXPECT_TRUE(recorder.seen.empty());  // nothing is published off the main thread's dispatch
    socket->DispatchReceived();
    ASSERT_EQ(recorder.Names(), (std::vector<std::string>{
                                    Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HEART_NTF),
                                    Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_LOGINDATACOMPLETE_NTF),
                                    Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HEART_NTF)}));
    EXPECT_EQ(recorder.seen[0].body.As<P::LOBBY2CLIENTHeartNtf>()->beattime(), 1u);
    EXPECT_EQ(recorder.seen[2].body.As<P::LOBBY2CLIENTHeartNtf>()->beattime(), 3u);
    EXPECT_FALSE(recorder.seen[0].type.has_value());
}

TEST_F(Socket, ObserverThatDestroysTheConnectionEndsTheDispatch) {
    Listen(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HEART_NTF));
    // The callback runs inside DispatchReceived, so the connection is destroyed while the loop
    // still has two messages to go.
    recorder.also = [&](Observers::INotification*) { socket->Destroy(true); };
    Connect();
    server.SendRaw(HeartFrame(1) + HeartFrame(2) + HeartFrame(3));
    ASSERT_TRUE(ZelNetTest::WaitFor([&] { return socket->QueuedReceived() == 3; }));
    socket->DispatchReceived();
    EXPECT_EQ(recorder.seen.size(), 1u);
    EXPECT_FALSE(socket->Connected());
    socket->DispatchReceived();
    EXPECT_EQ(recorder.seen.size(), 1u);  // the rest are never published
}

TEST_F(Socket, ObserverThatSendsDuringTheDispatch) {
    Listen(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HEART_NTF));
    recorder.also = [&](Observers::INotification* n) {
        P::CLIENT2LOBBYHeartRep rep;
        rep.set_beattime(n->Body().As<P::LOBBY2CLIENTHeartNtf>()->beattime());
        // Sending from within the dispatch must work, so the dispatch may not hold anything that
        // SendProtocol waits for.
        socket->SendProtocol(rep);
    };
    Connect();
    server.SendRaw(HeartFrame(11));
    ASSERT_TRUE(ZelNetTest::WaitFor([&] { return socket->QueuedReceived() == 1; }));
    socket->DispatchReceived();
    ASSERT_TRUE(server.WaitForFrames(1, 5s));
    EXPECT_EQ(server.Frames()[0].id, 210007u);
}

TEST_F(Socket, RequestsAreWrittenInSendOrder) {
    Connect();
    // Sent in one burst without waiting; the frame at index i must carry beat i + 1, so the first
    // holds 1 and the last 50.
    for (uint32_t i = 1; i <= 50; ++i) {
        P::CLIENT2LOBBYHeartRep rep;
        rep.set_beattime(i);
        socket->SendProtocol(rep);
    }
    ASSERT_TRUE(server.WaitForFrames(50, 5s));
    auto frames = server.Frames();
    for (uint32_t i = 0; i < 50; ++i) {
        P::CLIENT2LOBBYHeartRep rep;
        ASSERT_TRUE(P::Decode(&rep, frames[i].body.data(), frames[i].body.size()));
        EXPECT_EQ(rep.beattime(), i + 1);
    }
}

TEST_F(Socket, RequestQueuedBeforeTheSendThreadStartsGoesOutWithItsFirstPass) {
    P::CLIENT2LOBBYHeartRep rep;
    rep.set_beattime(5);
    // No thread is running yet, so the request stays in the queue, which the count of 1 confirms,
    // until connecting starts the sending.
    socket->SendProtocol(rep);
    EXPECT_EQ(socket->QueuedToSend(), 1u);
    Connect();
    ASSERT_TRUE(server.WaitForFrames(1, 5s));
    EXPECT_EQ(server.Frames()[0].id, 210007u);
}

TEST_F(Socket, NoNetMeansNotConnected) {
    Connect();
    // The status is read at each call and the socket itself isn't touched: with a network again it
    // counts as connected without a new connect.
    net->_eNetStatus = Zel::Net::ENetStatus::NO_NET;
    EXPECT_FALSE(socket->Connected());
    net->_eNetStatus = Zel::Net::ENetStatus::MOBILE;
    EXPECT_TRUE(socket->Connected());
}

TEST_F(Socket, ServerCloseSetsTheServerClosedFlag) {
    Connect();
    server.CloseConnections();
    ASSERT_TRUE(ZelNetTest::WaitFor([&] { return net->_gameServerErr.load(); }));
    // There is no second wait here: by the time the flag can be seen, the connection must already
    // count as down.
    EXPECT_FALSE(socket->Connected());
}

TEST_F(Socket, OwnDestroyIsNotTakenForAServerClose) {
    Connect();
    socket->Destroy(true);
    // Once the receive thread has been joined it can no longer set the flag. Checking earlier
    // could pass merely because the thread hadn't got that far.
    socket.reset();  // joins both threads
    EXPECT_FALSE(net->_gameServerErr.load());
}

TEST_F(Socket, BadLengthEndsReadingWithALogLine) {
    ZelNetTest::LogCapture logs;
    Listen(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HEART_NTF));
    Connect();
    // The length is little-endian, so this reads as 3, less than the 8 bytes that length and id
    // take up.
    std::string bad = {0x03, 0x00, 0x00, 0x00};
    server.SendRaw(HeartFrame(1) + bad + HeartFrame(2));
    // This line marks the end of the receive thread, so what it leaves behind can be checked
    // without further waits.
    ASSERT_TRUE(ZelNetTest::WaitFor([&] { return logs.Contains("receive thread ends"); }));
    // The good frame before the fault was already queued and is still published, unlike messages
    // left over after Destroy.
    socket->DispatchReceived();
    EXPECT_EQ(recorder.seen.size(), 1u);  // frames after the faulty one are not read
    EXPECT_TRUE(logs.Contains("below the header size"));
    // Nothing more can be framed on this stream: the connection is lost, as if the server had closed it, and
    // the server sees it closed.
    EXPECT_FALSE(socket->Connected());
    // The server didn't close anything here; the flag is set because this kind of connection
    // treats the fault as a loss.
    EXPECT_TRUE(net->_gameServerErr.load());
    EXPECT_TRUE(socket->Broken());
    EXPECT_TRUE(logs.Contains("the connection is lost"));
}

// On the game connection the same fault only takes the connection down: the game's status check makes it
// again, where a close by the server would end the game.
TEST_F(Socket, OnTheGameConnectionABadFrameTakesItDownWithoutTheServerClosedFlag) {
    ZelNetTest::LogCapture logs;
    // Replaces the fixture's socket before anything is connected; the server kind is the only
    // difference from the test above.
    socket = std::make_unique<SocketThread>(net, world.conf->Tables(), SocketThread::EServer::Game);
    Connect();
    server.SendRaw(HeartFrame(1) + std::string{0x03, 0x00, 0x00, 0x00});
    ASSERT_TRUE(ZelNetTest::WaitFor([&] { return logs.Contains("receive thread ends"); }));
    EXPECT_FALSE(socket->Connected());
    EXPECT_TRUE(socket->Broken());
    EXPECT_FALSE(net->_gameServerErr.load());
    EXPECT_TRUE(logs.Contains("the connection goes down and will be made again"));
    EXPECT_TRUE(logs.Contains("below the header size"));
}

TEST_F(Socket, ConnectFailuresReachTheCaller) {
    // Taken while the server is still up; after the stop nobody listens on that port, so the
    // connect is refused.
    uint16_t port = server.Port();
    server.Stop();
    EXPECT_THROW(socket->ConnThread("127.0.0.1", port), std::runtime_error);  // refused
    EXPECT_FALSE(socket->Connected());
    SocketThread other(net, world.conf->Tables());
    EXPECT_THROW(other.ConnThread("x999.1.1.1", 80), std::runtime_error);  // dotted but not an address
    SocketThread third(net, world.conf->Tables());
    // The top-level domain "invalid" is reserved and never resolves.
    EXPECT_THROW(third.ConnThread("name.invalid", 80), std::runtime_error);  // lookup fails
}

// A listener whose accept queue is full drops further connection requests, so a connect can only time out.
TEST_F(Socket, ConnectGivesUpAfterItsTimeLimit) {
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Even with a backlog of 0 the system may let a connection or so into the queue, which is why
    // several attempts are made below.
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    // The port was left at zero for the bind, so the system picked a free one; it is read back in
    // network byte order.
    const int port = ntohs(address.sin_port);
    std::vector<std::unique_ptr<SocketThread>> fillers;
    bool timedOut = false;
    for (int i = 0; i < 4 && !timedOut; ++i) {
        auto attempt = std::make_unique<SocketThread>(net, world.conf->Tables());
        attempt->ConnectTimeout(0.3);
        auto start = std::chrono::steady_clock::now();
        try {
            attempt->ConnThread("127.0.0.1", port);
            // A connect that succeeds takes up a place in the queue, as nobody accepts it. It is
            // kept open while the next one is tried.
            fillers.push_back(std::move(attempt));
        } catch (const std::runtime_error& e) {
            double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // A refused connect throws the same exception type, so the text is what proves the
            // time limit ended it.
            EXPECT_STREQ(e.what(), "connect timed out");
            // The lower bound leaves a little slack under the 0.3 s limit. The upper one is far
            // below the system's own connect timeout, so it shows that the set limit was applied.
            EXPECT_GE(waited, 0.25);
            EXPECT_LT(waited, 2.0);
            timedOut = true;
        }
    }
    EXPECT_TRUE(timedOut);
    // The connections go while the listener is still open; closing it first would reset those
    // still in its queue.
    fillers.clear();
    ::close(listener);
}

}  // namespace
