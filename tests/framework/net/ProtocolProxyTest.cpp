#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "devserver/net/FrameServer.h"
#include "engine/SceneManager.h"
#include "framework/net/PServerListReq.h"
#include "framework/net/ProtocolProxy.h"
#include "framework/net/SocketThread.h"
#include "framework/net/WordText.h"
#include "protocol/proto/login.pb.h"
#include "startup/LoginServerController.h"
#include "tests/framework/net/NetTestWorld.h"
#include "ui/Alert.h"
#include "ui/alert/FlyWord.h"
#include "ui/alert/SelectView.h"
#include "ui/alert/WaitingView.h"

namespace {

using namespace std::chrono_literals;
using Zel::DevServer::FrameServer;
using Zel::Net::ENetStatus;
using Zel::Net::ProtocolProxy;
using Zel::UI::SelectView;
namespace P = Zel::Protocol;

struct Outcomes {
    std::vector<bool> connected;
    int reconnected = 0;
    void OnConnected(bool value) { connected.push_back(value); }
    void OnReconnected() { ++reconnected; }
};

class Proxy : public ::testing::Test {
protected:
    ZelNetTest::NetWorld world;
    FrameServer server{FrameServer::Framing::Game};
    ProtocolProxy& proxy = *world.proxy;
    Outcomes outcomes;

    void SetUp() override {
        ASSERT_TRUE(server.Start());
        proxy.connectedHandler.Add(&outcomes, &Outcomes::OnConnected);
        proxy.reConnectedComplete.Add(&outcomes, &Outcomes::OnReconnected);
    }
    SelectView* Dialog() {
        Engine::SceneObject* view = world.ui->GetView(SelectView::PATH);
        return view ? view->GetComponent<SelectView>() : nullptr;
    }
    // Connects and lets the watchdog see the connection come up.
    void ConnectUp() {
        proxy.Connect("127.0.0.1", server.Port());
        ASSERT_TRUE(server.WaitForConnections(1, 5s));
        world.Step(0.1);
        ASSERT_EQ(outcomes.connected, (std::vector<bool>{true}));
    }
};

TEST_F(Proxy, ConnectionThatComesUpIsReportedOnceAndCheckedTwoSecondsLater) {
    ConnectUp();
    world.Step(0.1, 10);
    EXPECT_EQ(outcomes.connected, (std::vector<bool>{true}));
    EXPECT_TRUE(proxy.IsCoroutineRunning("CheckConnStatus"));
    EXPECT_FALSE(proxy.IsCoroutineRunning("CheckConnectedHandler"));
    // A drop is noticed by the first check, 2 s after the connection came up (not before).
    server.StopListening();
    proxy.SocketGame()->Destroy(false);
    world.Step(0.8);
    EXPECT_EQ(proxy.ReConnCount(), 0);
    world.Step(0.2);
    EXPECT_EQ(proxy.ReConnCount(), 1);
}

TEST_F(Proxy, NoNetConnectIsReportedFailedAfterTwelveSeconds) {
    proxy.NetStatus(ENetStatus::NO_NET);  // nothing to reconnect to yet
    proxy.Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(server.WaitForConnections(1, 5s));
    world.Step(1.0, 12);
    EXPECT_TRUE(outcomes.connected.empty());
    world.Step(0.5);
    EXPECT_EQ(outcomes.connected, (std::vector<bool>{false}));
    EXPECT_FALSE(proxy.Connected());
}

TEST_F(Proxy, ServerCloseShowsTheRestartDialogWithoutReconnecting) {
    ConnectUp();
    server.CloseConnections();
    ASSERT_TRUE(ZelNetTest::WaitFor([&] { return proxy.GameServerErr(); }));
    world.Step(2.0);
    SelectView* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "");
    EXPECT_EQ(dialog->content, Zel::Net::WordText(10040050));
    EXPECT_FALSE(dialog->HasCancel());
    EXPECT_FALSE(dialog->HasClose());
    EXPECT_EQ(world.ui->LayerOf(SelectView::PATH), Zel::UI::EUILayer::Dialog);
    EXPECT_EQ(server.AcceptedCount(), 1u);
    EXPECT_FALSE(proxy.IsCoroutineRunning("CheckConnStatus"));
}

TEST_F(Proxy, TenReconnectsThenTheDialog) {
    ConnectUp();
    server.StopListening();
    proxy.SocketGame()->Destroy(false);  // down, but not closed by the server
    for (int check = 1; check <= 10; ++check) {
        world.Step(2.0);
        EXPECT_EQ(proxy.ReConnCount(), check);
        EXPECT_TRUE(world.startup->_isReconnect);
        EXPECT_EQ(Dialog(), nullptr) << "dialog at check " << check;
    }
    world.Step(2.0);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->content, Zel::Net::WordText(10040050));
    EXPECT_TRUE(outcomes.connected == std::vector<bool>{true});  // failed connects tell no subscriber
}

TEST_F(Proxy, ReconnectionThatComesUpRestartsTheCount) {
    ConnectUp();
    proxy.SocketGame()->Destroy(false);
    world.Step(2.0);  // first check: reconnects, the server still listens
    EXPECT_EQ(proxy.ReConnCount(), 1);
    ASSERT_TRUE(server.WaitForConnections(2, 5s));
    world.Step(0.1);
    EXPECT_EQ(proxy.ReConnCount(), 0);
    EXPECT_EQ(outcomes.connected, (std::vector<bool>{true, true}));
    proxy.ReConnLoginSucc();
    EXPECT_EQ(outcomes.reconnected, 1);
}

TEST_F(Proxy, WritingTheNetStatusReconnectsToTheRememberedAddress) {
    ConnectUp();
    auto first = proxy.SocketGame();
    proxy.NetStatus(proxy.NetStatus());
    ASSERT_TRUE(server.WaitForConnections(2, 5s));
    EXPECT_NE(proxy.SocketGame(), first);
    EXPECT_FALSE(first->Connected());
    world.Step(0.1);
    EXPECT_EQ(outcomes.connected, (std::vector<bool>{true, true}));
}

TEST_F(Proxy, ConfirmingTheDialogRestartsTheGame) {
    int built = 0;
    Engine::SceneManager::Register(0, "start", [&] { ++built; });
    ConnectUp();
    server.CloseConnections();
    ASSERT_TRUE(ZelNetTest::WaitFor([&] { return proxy.GameServerErr(); }));
    world.Step(2.0);
    ASSERT_NE(Dialog(), nullptr);
    Engine::Ref<Engine::SceneObject> root(world.root);
    Dialog()->Confirm();
    world.Step(0.1);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(root);  // the persistent root with every singleton is gone
    EXPECT_EQ(ProtocolProxy::Instance(), nullptr);
}

TEST_F(Proxy, LoginModeSendsOnTheLoginConnectionWithLoginFraming) {
    FrameServer loginServer(FrameServer::Framing::Login);
    ASSERT_TRUE(loginServer.Start());
    ConnectUp();  // a game connection object exists
    proxy.IsLoginServer(true);
    proxy.Connect("127.0.0.1", loginServer.Port());
    ASSERT_TRUE(loginServer.WaitForConnections(1, 5s));
    proxy.SendProtocol(Zel::Net::PServerListReq("1.2.3", "1.2.3"));
    ASSERT_TRUE(loginServer.WaitForFrames(1, 5s));
    EXPECT_EQ(loginServer.Frames()[0].id, 7713u);
    EXPECT_EQ(loginServer.Frames()[0].body.size(), 13u);
    EXPECT_EQ(server.FrameCount(), 0u);
    // A login reply is published under its id.
    ZelNetTest::Recorder recorder;
    world.Hub().RegisterObserver("7680", Observers::NotifyCallback(&recorder, &ZelNetTest::Recorder::On));
    loginServer.SendFrame(7680, std::string(1, '\0'));
    ASSERT_TRUE(world.StepUntil([&] { return !recorder.seen.empty(); }));
}

TEST_F(Proxy, LoginControllerSendsThePlatformLoginOnceConnected) {
    FrameServer loginServer(FrameServer::Framing::Login);
    ASSERT_TRUE(loginServer.Start());
    auto* controller = world.root->AddComponent<Zel::Login::LoginServerController>();
    controller->deviceUid = "dev-1";
    controller->platformUserId = "user-9";
    controller->sdkSign = 0x10005;  // cut to 16 bits
    proxy.IsLoginServer(true);
    proxy.connectedHandler.Add(controller, &Zel::Login::LoginServerController::ConnectConfigServerComplete);
    proxy.Connect("127.0.0.1", loginServer.Port());
    world.Step(0.1);
    EXPECT_FALSE(proxy.connectedHandler.Contains(
        controller, &Zel::Login::LoginServerController::ConnectConfigServerComplete));
    ASSERT_TRUE(loginServer.WaitForFrames(1, 5s));
    const auto frame = loginServer.Frames()[0];
    EXPECT_EQ(frame.id, 7683u);
    EXPECT_EQ(frame.body.substr(0, 15), std::string("dev-1\0user-9\0\x05\x00", 15));
}

TEST_F(Proxy, WaitingViewIsClosedByThePumpOnceAConnectionObjectExists) {
    Zel::UI::Alert::ShowWaitingView();
    world.Step(0.1);
    EXPECT_TRUE(world.ui->IsOpen(Zel::UI::WaitingView::PATH));  // no connection object yet
    ConnectUp();
    Zel::UI::Alert::ShowWaitingView();
    world.Step(0.1);
    EXPECT_FALSE(world.ui->IsOpen(Zel::UI::WaitingView::PATH));
}

TEST_F(Proxy, DelayedWaitingViewComplainsTwiceThenGivesUp) {
    proxy.DelayShowWaitingViewForSendProtocol();
    world.Step(0.4);
    EXPECT_FALSE(world.ui->IsOpen(Zel::UI::WaitingView::PATH));
    world.Step(0.1);
    EXPECT_TRUE(world.ui->IsOpen(Zel::UI::WaitingView::PATH));
    auto flying = [&] { return world.root->GetComponentsInChildren<Zel::UI::FlyWord>().size(); };
    world.Step(10.0);
    EXPECT_EQ(flying(), 1u);
    world.Step(10.0);
    EXPECT_EQ(Dialog(), nullptr);
    world.Step(10.0);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->content, Zel::Net::WordText(10040051));
    EXPECT_FALSE(world.ui->IsOpen(Zel::UI::WaitingView::PATH));
}

TEST_F(Proxy, PumpStopsTheDelayedWaitingView) {
    ConnectUp();
    proxy.DelayShowWaitingViewForSendProtocol();
    world.Step(1.0);
    EXPECT_FALSE(proxy.IsCoroutineRunning("DelayShowWaitingViewForSendProtocol"));
    EXPECT_FALSE(world.ui->IsOpen(Zel::UI::WaitingView::PATH));
}

TEST_F(Proxy, ConnectedAndSendWithoutAConnectionObjectAreSafe) {
    ZelNetTest::LogCapture logs;
    EXPECT_FALSE(proxy.Connected());
    P::CLIENT2LOBBYHeartRep rep;
    proxy.SendProtocol(rep);
    EXPECT_TRUE(logs.Contains("no connection in this mode"));
}

TEST_F(Proxy, SecondConnectionFrontIsRefused) {
    auto* other = Engine::SceneObject::Create("other");
    try {
        other->AddComponent<ProtocolProxy>();
        FAIL() << "a second connection front was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), " more than one ProtocolProxy");
    }
}

TEST_F(Proxy, AnUnansweredRequestEndsInTheConnectionLostDialogAfterItsWait) {
    ConnectUp();
    ZelNetTest::LogCapture log;
    proxy.AwaitReply("the probe", 5.0);
    world.Step(1.0, 4);
    EXPECT_EQ(Dialog(), nullptr);
    world.Step(1.0, 2);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->content, Zel::Net::WordText(10040050));
    EXPECT_FALSE(proxy.Connected());
    EXPECT_TRUE(log.Contains("no answer to the probe after 5.0 s: nothing received for 5.0 s"));
}

// The wait counts the time in which the answer came no closer. A large frame still arriving, however slowly,
// may have the answer queued behind it, so it keeps the wait going past its bound, and once the server stops
// (in mid-frame) the connection counts as lost after the same bound. Whole frames of other kinds keep the
// link busy but bring the answer no closer: the bound runs as if nothing came.
TEST_F(Proxy, AWaitGoesOnWhileAFrameIsArrivingNotWhileOtherFramesCome) {
    struct Case {
        const char* name;
        std::string first;    // sent once at the start
        std::string piece;    // sent every client second
        int survives;         // client seconds the wait goes on with pieces coming
        const char* logLine;  // how the log says it ended
    };
    const Case cases[] = {
        // A frame announced as 200 000 bytes that arrives 100 bytes at a time.
        {"a large frame still arriving", std::string("\x40\x0d\x03\x00\x06\x34\x03\x00", 8),
         std::string(100, 'x'), 12, "no answer to the probe after 17.0 s: nothing received for 5.0 s"},
        // A heartbeat every second, each whole: the answer is no closer for them.
        {"whole other frames arriving", "", server.EncodeFrame(210006, ""), 4,
         "no answer to the probe after 5.0 s: only whole frames of other kinds for 5.0 s (40 bytes)"},
    };
    size_t connections = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        proxy.Connect("127.0.0.1", server.Port());
        ASSERT_TRUE(server.WaitForConnections(++connections, 5s));
        world.Step(0.1);
        ZelNetTest::LogCapture log;
        proxy.AwaitReply("the probe", 5.0);
        uint64_t sent = proxy.SocketGame()->BytesReceived();
        auto send = [&](const std::string& bytes) {
            if (bytes.empty())
                return;
            ASSERT_TRUE(server.SendRaw(bytes));
            sent += bytes.size();
            ASSERT_TRUE(ZelNetTest::WaitFor([&] { return proxy.SocketGame()->BytesReceived() == sent; }));
        };
        send(c.first);
        for (int second = 0; second < c.survives; ++second) {
            send(c.piece);
            world.Step(1.0);
        }
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_TRUE(proxy.Connected());
        EXPECT_FALSE(proxy.ConnectionLost());
        // The large frame's server stops; the other frames' server goes on sending them.
        const bool goesOn = c.survives < 5;
        for (int second = c.survives; second < c.survives + (goesOn ? 0 : 4); ++second) world.Step(1.0);
        if (goesOn)
            send(c.piece);
        EXPECT_EQ(Dialog(), nullptr);
        world.Step(1.0);
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Dialog()->content, Zel::Net::WordText(10040050));
        EXPECT_TRUE(proxy.ConnectionLost());
        EXPECT_TRUE(log.Contains(c.logLine)) << ::testing::PrintToString(log.Lines());
        // Ready for the next case: the dialog closed, the connection gone on both sides.
        world.ui->Close(SelectView::PATH, true);
        world.Step(0.1);
        server.CloseConnections();
    }
}

TEST_F(Proxy, AnAnswerOrADisconnectEndsTheWait) {
    ConnectUp();
    ZelNetTest::LogCapture log;
    proxy.AwaitReply("the probe", 5.0);
    world.Step(1.0, 4);
    proxy.ReplyArrived();
    EXPECT_TRUE(log.Contains("the probe answered after 4.0 s"));
    world.Step(1.0, 10);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(proxy.Connected());
    proxy.AwaitReply("the probe", 5.0);
    proxy.DisConnect(true);
    EXPECT_TRUE(log.Contains("the wait for the probe ends with the connection"));
    world.Step(1.0, 10);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(Proxy, AConnectionBrokenBeforeItWasSeenUpIsNotWaitedFor) {
    proxy.Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(server.WaitForConnections(1, 5s));
    server.SendRaw(std::string("\x01\x00\x00\x00", 4));  // a length below the header
    // The receive thread marks the connection broken before it takes it down; both are waited for.
    ASSERT_TRUE(ZelNetTest::WaitFor([&] { return proxy.SocketGame()->Broken() && !proxy.Connected(); }));
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_EQ(outcomes.connected, (std::vector<bool>{false}));
}

// A game frame that can't be decoded takes the connection down, not as a close by the server: the next
// status check connects again, with no dialog.
TEST_F(Proxy, AGameFrameThatCannotBeDecodedIsRecoveredByTheStatusCheck) {
    ConnectUp();
    ZelNetTest::LogCapture log;
    server.SendRaw(std::string("\x01\x00\x00\x00", 4));  // a length below the header
    ASSERT_TRUE(ZelNetTest::WaitFor([&] { return !proxy.Connected(); }));
    EXPECT_FALSE(proxy.GameServerErr());
    world.Step(2.0);
    EXPECT_EQ(proxy.ReConnCount(), 1);
    ASSERT_TRUE(server.WaitForConnections(2, 5s));
    world.Step(0.1);
    EXPECT_EQ(outcomes.connected, (std::vector<bool>{true, true}));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(log.Contains("the connection goes down and will be made again"));
}

}  // namespace
