// Messages per second from the server's socket to the hub's observers (split and decode on the receive
// thread, publication on the main thread), and one request/reply round trip, over loopback.
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "devserver/net/FrameServer.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/hub/Facade.h"
#include "framework/hub/NotifyCallback.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "framework/net/NetContext.h"
#include "framework/net/ProtocolConf.h"
#include "framework/net/SocketThread.h"
#include "protocol/Codec.h"
#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/login.pb.h"

namespace {

using Zel::DevServer::FrameServer;
namespace P = Zel::Protocol;

struct Counter {
    int64_t count = 0;
    bool On(Observers::INotification*) {
        ++count;
        return true;
    }
};

struct Client {
    Engine::Runtime runtime;
    FrameServer server{FrameServer::Framing::Game};
    std::shared_ptr<Zel::Net::NetContext> net = std::make_shared<Zel::Net::NetContext>();
    std::unique_ptr<Zel::Net::SocketThread> socket;
    Counter counter;

    Client() {
        GameBase::MDebug::enableLog = false;
        auto* root = Engine::SceneObject::Create("Main");
        root->AddComponent<Observers::Facade>();
        auto* conf = root->AddComponent<Zel::Net::ProtocolConf>();
        runtime.Step(0.0);
        for (Zel::Protocol::PacketDef id :
             {Zel::Protocol::LOBBY2CLIENT_HEART_NTF, Zel::Protocol::LOBBY2CLIENT_LOGINDATACOMPLETE_NTF,
              Zel::Protocol::LOBBY2CLIENT_SERVERTEAMINVITED_NTF})
            Observers::Facade::Instance()->RegisterObserver(
                Zel::Net::CommandName(id), Observers::NotifyCallback(&counter, &Counter::On));
        server.Start();
        socket = std::make_unique<Zel::Net::SocketThread>(net, conf->Tables());
        socket->ConnThread("127.0.0.1", server.Port());
        server.WaitForConnections(1, std::chrono::seconds(5));
    }
    ~Client() {
        socket.reset();
        server.Stop();
        GameBase::MDebug::enableLog = true;
    }
    // As the frame loop does: wait until the messages are decoded and queued, then publish them in one
    // dispatch.
    void PumpUntil(int64_t target) {
        while (counter.count + static_cast<int64_t>(socket->QueuedReceived()) < target)
            std::this_thread::yield();
        socket->DispatchReceived();
    }
};

std::string Frame(const google::protobuf::Message& m, uint32_t id) {
    std::string body;
    P::Encode(m, &body);
    return FrameServer::EncodeFrame(FrameServer::Framing::Game, id, body);
}

// A mix of small server messages: heartbeats, empty notices and a notice with a text and a number.
void BM_ReceiveSplitDecodeDispatch(benchmark::State& state) {
    const int batch = static_cast<int>(state.range(0));
    Client client;
    P::LOBBY2CLIENTHeartNtf heart;
    heart.set_beattime(123456);
    P::LOBBY2CLIENT_LoginDataComplete_Ntf done;
    P::LOBBY2CLIENT_ServerTeamInvited_Ntf invite;
    invite.set_name("player-name-17");
    invite.set_teamid(4242);
    std::string mix = Frame(heart, 210006) + Frame(done, 200018) + Frame(invite, invite.cmdid());
    std::string bytes;
    for (int i = 0; i < batch / 3; ++i) bytes += mix;
    const int64_t perBatch = (batch / 3) * 3;
    int64_t target = 0;
    for (auto _ : state) {
        client.server.SendRaw(bytes);
        target += perBatch;
        client.PumpUntil(target);
    }
    state.SetItemsProcessed(state.iterations() * perBatch);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ReceiveSplitDecodeDispatch)->Arg(300)->Arg(3000)->UseRealTime();

// One heartbeat answer sent and the server's reply published: encode, send thread, loopback, server, receive
// thread, decode, dispatch.
void BM_RequestReplyRoundTrip(benchmark::State& state) {
    Client client;
    P::LOBBY2CLIENTHeartNtf heart;
    heart.set_beattime(1);
    const std::string reply = Frame(heart, 210006);
    client.server.SetHandler(
        [reply](const FrameServer::Frame& frame, const std::function<void(std::string)>& send) {
            if (frame.id == 210007)
                send(reply);
        });
    P::CLIENT2LOBBYHeartRep rep;
    rep.set_beattime(1);
    int64_t target = 0;
    for (auto _ : state) {
        client.socket->SendProtocol(rep);
        client.PumpUntil(++target);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RequestReplyRoundTrip)->UseRealTime();

}  // namespace
