// The start-up against the test peers on loopback: a login server, a resource server and a game server.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "devserver/http/ResourceServer.h"
#include "devserver/net/FrameServer.h"
#include "engine/Time.h"
#include "engine/device/BridgeHost.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "framework/archive/SevenZipUtil.h"
#include "framework/lang/Language.h"
#include "framework/net/MBinaryWriter.h"
#include "framework/net/ProtocolProxy.h"
#include "framework/net/SocketThread.h"
#include "framework/res/AssetBundle.h"
#include "framework/res/ManifestInfo.h"
#include "framework/res/ResUtil.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "startup/CheckResVerController.h"
#include "startup/LoginView.h"
#include "startup/SettingView.h"
#include "startup/Startup.h"
#include "tests/startup/StartupTestWorld.h"

namespace {

using namespace std::chrono_literals;
using StartupTest::StartupWorld;
using Zel::DevServer::FrameServer;
using Zel::DevServer::ResourceServer;
namespace P = Zel::Protocol;

constexpr int Edition = 7;
constexpr const char* ResVer = "s1";

std::string Frame(uint32_t id, const google::protobuf::Message& msg) {
    std::string body;
    EXPECT_TRUE(P::Encode(msg, &body));
    return FrameServer::EncodeFrame(FrameServer::Framing::Game, id, body);
}

// The second authentication accepted and Ann's character record, `padding` bytes of it in a field the client
// keeps without reading (the bulk of a long-played account).
std::string AcceptedWithCharacter(size_t padding = 0) {
    P::LOBBY2CLIENT_LoginFailed accepted;
    accepted.set_error(0);
    accepted.set_brelogin(false);
    P::LOBBY2CLIENT_CharInfo info;
    info.set_charid(99);
    info.set_charname("Ann");
    info.set_charlevel(12);
    if (padding)
        info.GetReflection()->MutableUnknownFields(&info)->AddLengthDelimited(9000,
                                                                              std::string(padding, 'z'));
    return Frame(200000, accepted) + Frame(200003, info);
}

struct StartupFlow : ::testing::Test {
    StartupWorld world;
    FrameServer login{FrameServer::Framing::Login};
    FrameServer game{FrameServer::Framing::Game};
    ResourceServer resources;
    std::atomic<int> queuePolls{0};
    std::atomic<uint32_t> refusal{0};     // a game-login error to answer with instead of the queue
    std::atomic<uint32_t> queueStart{2};  // the place in the queue the first authentication reports
    // A hostile peer: for a request id, the bytes to send instead of the answer ("" says nothing at all).
    using Hostile = std::function<std::optional<std::string>(uint32_t requestId)>;
    Hostile hostileLogin;
    Hostile hostileGame;
    static bool Misbehave(const Hostile& hostile, uint32_t id,
                          const std::function<void(std::string)>& reply) {
        if (!hostile)
            return false;
        std::optional<std::string> bytes = hostile(id);
        if (!bytes)
            return false;
        if (!bytes->empty())
            reply(*bytes);
        return true;
    }

    void SetUp() override {
        ASSERT_TRUE(login.Start());
        ASSERT_TRUE(game.Start());
        world.Channel(Edition, login.Port());
        login.SetHandler([this](const FrameServer::Frame& f, const std::function<void(std::string)>& reply) {
            if (Misbehave(hostileLogin, f.id, reply))
                return;
            Zel::Net::MBinaryWriter w;
            if (f.id == 7683) {
                w.WriteByte(0);
                reply(FrameServer::EncodeFrame(FrameServer::Framing::Login, 7680, w.ToArray()));
            } else if (f.id == 7713) {
                w.WriteUInt16(1);
                w.WriteUInt16(4);
                w.WriteStringC("Dawn");
                w.WriteBoolean(true);
                w.WriteByte(0);
                w.WriteStringC("Hello");
                w.WriteUInt16(4);
                reply(FrameServer::EncodeFrame(FrameServer::Framing::Login, 7712, w.ToArray()));
            } else if (f.id == 7715) {
                w.WriteByte(0);
                w.WriteStringC("127.0.0.1");
                w.WriteInt32(game.Port());
                w.WriteUInt32(99);
                w.WriteStringC(resources.baseUrl() + "res/");
                w.WriteStringC(ResVer);
                reply(FrameServer::EncodeFrame(FrameServer::Framing::Login, 7714, w.ToArray()));
            }
        });
        game.SetHandler([this](const FrameServer::Frame& f, const std::function<void(std::string)>& reply) {
            if (Misbehave(hostileGame, f.id, reply))
                return;
            if (f.id == 100015) {  // the first authentication
                P::LOBBY2CLIENT_LoginFailed answer;
                answer.set_error(refusal ? refusal.load() : 17);
                answer.set_number(queueStart.load());
                answer.set_brelogin(false);
                reply(Frame(200000, answer));
            } else if (f.id == 100025) {  // the queue
                P::LOBBY2CLIENT_AuthQueue_Ret answer;
                answer.set_ret(0);
                answer.set_number(++queuePolls == 1 ? 1 : 0);
                reply(Frame(100026, answer));
            } else if (f.id == 100018) {  // the second authentication, then the login data
                P::LOBBY2CLIENT_LoginFailed answer;
                answer.set_error(0);
                answer.set_brelogin(false);
                reply(Frame(200000, answer));
                P::LOBBY2CLIENT_CharInfo info;
                info.set_charid(99);
                info.set_charname("Ann");
                info.set_charlevel(12);
                reply(Frame(200003, info));
                reply(Frame(200018, P::LOBBY2CLIENT_LoginDataComplete_Ntf()));
            }
        });
        PublishResources();
    }

    // One bundle with a config text, and the manifest that lists it, under the version's tree.
    void PublishResources() {
        using namespace GameBase::ResMgr;
        const std::string tree = std::string("res/") + ResVer + "/" + ResUtil::ResKind() + "/android/ab/";
        const std::string served = GameBase::Core::SevenZipUtil::Compress(
            AssetBundle::Build({{"config/hello.txt", "hello from the bundle"}}));
        resources.Put(tree + "ui/config/hello." + ResVer + ".png", served);
        ManifestInfo manifest;
        auto entry = std::make_shared<AssetInfo>("ui/config/hello", static_cast<int64_t>(served.size()), 1,
                                                 ResUtil::EncryptMD5(served),
                                                 std::vector<std::string>{"config/hello"}, 1, 0);
        manifest.Set("ui/config/hello", entry);
        resources.Put(tree + "manifest." + ResVer + ".png", ResUtil::GetBytesFromManifest(manifest));
    }

    size_t GameFrames(uint32_t id) const {
        size_t n = 0;
        for (const auto& f : game.Frames()) n += f.id == id;
        return n;
    }

    // Edition, platform login, the login view's start button, and the update dialog.
    void UpToTheGameServer() {
        world.Edition(Edition);
        world.SdkLogin("user-1", "TOKEN-XYZ-SECRET");
        ASSERT_TRUE(world.StepUntil([] {
            auto* view = Zel::Login::LoginView::Get();
            return view && view->StartEnabled();
        }));
        EXPECT_EQ(Zel::Login::LoginView::Get()->ServerName(), "Dawn");
        EXPECT_EQ(Zel::Login::LoginView::Get()->Note(), "Hello");
        auto* start = Zel::Login::LoginView::Get()
                          ->gameObject()
                          ->Find("core/btnStart")
                          ->GetComponent<Engine::UIButton>();
        ASSERT_NE(start, nullptr);
        start->onClick.Invoke();
        // The update is offered with its version, count and size; confirming fetches it.
        ASSERT_TRUE(world.StepUntil([] { return StartupWorld::Dialog() != nullptr; }));
        EXPECT_EQ(StartupWorld::Dialog()->content.rfind("New version s1: 1 files of ", 0), 0u)
            << StartupWorld::Dialog()->content;
        StartupWorld::Dialog()->Confirm();
        ASSERT_TRUE(world.StepUntil([this] { return GameFrames(100015) == 1; }));
    }
};

TEST_F(StartupFlow, ReachesTheLoginDataCompleteThroughTheQueue) {
    StartupTest::LogCapture log;
    UpToTheGameServer();
    // The resources of the version are in place and recorded.
    EXPECT_EQ(Engine::Resources::Get().LoadText("config/hello").value_or(""), "hello from the bundle");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(Zel::Login::CheckResVerController::RES_VER_KEY), ResVer);
    EXPECT_EQ(GameBase::ResMgr::ResUtil::dynamicSuffix, ".s1");

    // The first authentication carries the account and the edition.
    P::CLIENT2LOBBY_AuthReq auth;
    for (const auto& f : game.Frames()) {
        if (f.id == 100015) {
            ASSERT_TRUE(P::Decode(&auth, f.body.data(), f.body.size()));
        }
    }
    EXPECT_EQ(auth.charid(), 99u);
    EXPECT_EQ(auth.platform(), static_cast<uint32_t>(Edition));
    EXPECT_EQ(auth.deviceuid(), "device-1");
    EXPECT_EQ(auth.language(), 3u);

    // In the queue at place 2: the position is asked for every 2 s, not before.
    ASSERT_TRUE(world.StepUntil([] { return Zel::Login::Startup::Instance()->IsInQueue(); }, 0.0));
    EXPECT_EQ(Zel::Login::LoginView::Get()->QueueText(), "In the queue: 2 ahead of you");
    for (int i = 0; i < 19; ++i) world.Step(0.1);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(GameFrames(100025), 0u);
    ASSERT_TRUE(world.StepUntil([this] { return GameFrames(100025) == 1; }, 0.1));
    ASSERT_TRUE(world.StepUntil([] { return Zel::Login::Startup::Instance()->QueueNumber() == 1; }, 0.0));
    ASSERT_TRUE(world.StepUntil([this] { return GameFrames(100025) == 2; }, 0.1));

    // At 0 the preload runs, the second authentication goes out and the login data arrive.
    auto* controller = Zel::Game::GameController::Instance();
    ASSERT_TRUE(world.StepUntil([&] { return controller->IsLoginComplete(); }));
    EXPECT_TRUE(Zel::Login::Startup::Instance()->IsPreloaded());
    EXPECT_EQ(GameFrames(100018), 1u);
    EXPECT_EQ(Zel::Game::GameProxy::Instance()->playerInfo()->playerName, "Ann");
    EXPECT_TRUE(Zel::Login::Startup::Instance()->IsGameEntered());
    EXPECT_FALSE(StartupWorld::UI()->IsOpening(Zel::Login::LoginView::PrefabPath));
    bool reported = false;
    for (const auto& call : Engine::BridgeHost::Get().calls())
        reported |= call.args.size() == 3 && call.args[1] == "ReportLoginSuccess";
    EXPECT_TRUE(reported);
    EXPECT_FALSE(log.Contains("TOKEN-XYZ-SECRET"));
}

TEST_F(StartupFlow, AReconnectionLogsInAgainAndResumesTheGame) {
    queueStart = 0;  // no queue: the preload runs at once
    UpToTheGameServer();
    auto* controller = Zel::Game::GameController::Instance();
    ASSERT_TRUE(world.StepUntil([&] { return controller->IsLoginComplete(); }));
    ASSERT_EQ(GameFrames(100018), 1u);
    int resumed = 0;
    auto* proxy = Zel::Net::ProtocolProxy::Instance();
    proxy->reConnectedComplete.Add(this, [&] { ++resumed; });

    // The connection goes down (not closed by the server): the status check reconnects and logs in again,
    // and the second authentication follows at once, without another preload.
    proxy->SocketGame()->Destroy(false);
    world.Step(2.0);
    EXPECT_TRUE(Zel::Login::Startup::Instance()->_isReconnect);
    ASSERT_TRUE(world.StepUntil([&] { return resumed == 1; }));
    EXPECT_FALSE(Zel::Login::Startup::Instance()->_isReconnect);
    EXPECT_EQ(GameFrames(100015), 2u);
    EXPECT_EQ(GameFrames(100018), 2u);
    EXPECT_EQ(GameFrames(100025), 0u);
    EXPECT_EQ(world.scenesBuilt, 1);
    EXPECT_EQ(StartupWorld::Dialog(), nullptr);
    proxy->reConnectedComplete.Remove(this);
}

TEST_F(StartupFlow, ARefusedLoginShowsItsWord) {
    refusal = 666;
    UpToTheGameServer();
    ASSERT_TRUE(world.StepUntil([] { return StartupWorld::Dialog() != nullptr; }));
    EXPECT_EQ(StartupWorld::Dialog()->content, "This account is suspended");
    EXPECT_EQ(GameFrames(100025), 0u);
    StartupWorld::Dialog()->Confirm();
    ASSERT_TRUE(world.StepUntil([this] { return world.scenesBuilt == 2; }));
}

TEST_F(StartupFlow, ALanguageChangeIsStoredAndRestartsTheGame) {
    world.Edition(Edition);
    ASSERT_TRUE(world.StepUntil([] { return Zel::Login::LoginView::Get() != nullptr; }));
    Zel::Login::LoginView::Get()->ClickSetting();
    world.Step();
    auto* setting = StartupWorld::UI()->Get<Zel::Login::SettingView>(Zel::Login::SettingView::PrefabPath);
    ASSERT_NE(setting, nullptr);
    using GameBase::Language::ELanguageType;
    EXPECT_EQ(setting->LanguageNames(), (std::vector<std::string>{"简体中文", "English"}));
    setting->ChooseLanguage(ELanguageType::en_us);  // the current one: nothing happens
    world.Step();
    EXPECT_EQ(world.scenesBuilt, 1);
    setting->ChooseLanguage(ELanguageType::zh_cn);
    ASSERT_TRUE(world.StepUntil([this] { return world.scenesBuilt == 2; }));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(GameBase::Language::Language::CURRENT_LANGUAGE_KEY),
              static_cast<int>(ELanguageType::zh_cn));
    // The new start comes up in the stored language.
    world.Edition(Edition);
    world.Step();
    EXPECT_EQ(GameBase::Language::Language::instance->CurrentLanguage(), ELanguageType::zh_cn);
    EXPECT_EQ(StartupWorld::Word(10040061), "服务器维护中");
}

// A hostile server never leaves the start-up hanging: a bad frame from the login server ends the connection
// as a lost one at the next status check, one from the game server is retried on new connections until the
// allowed tries are spent, and a request without an answer (silence, or a header whose body never comes) ends
// once its bounded wait is over. Either way the connection-lost dialog offers the restart.
struct HostileCase {
    const char* name;
    uint32_t requestId;  // the request the server misbehaves on
    std::string bytes;   // what it sends instead of the answer
    double bound;        // seconds of client time by which the dialog must be up
};

std::string LoginFrame(uint32_t id, const std::string& body) {
    return FrameServer::EncodeFrame(FrameServer::Framing::Login, id, body);
}

// The waits run on real time; the margins leave room for a loaded machine (the suite runs in parallel)
// while still telling a bounded wait from a hang.
constexpr double kBadFrameBound = Zel::Net::ProtocolProxy::STATUS_CHECK_INTERVAL + 1.5;
constexpr double kSilenceBound = Zel::Net::ProtocolProxy::REPLY_TIMEOUT + 2.0;
// A game frame that can't be decoded takes the connection down and the status check makes it again; a
// server that answers every new connection so is given up on after the allowed tries, each a check apart.
constexpr double kBrokenAgainBound =
    (Zel::Net::ProtocolProxy::MAX_RECONNECT + 1) * (Zel::Net::ProtocolProxy::STATUS_CHECK_INTERVAL + 0.5) +
    3.0;

// Steps the client until the connection-lost dialog is up; the client time it took, or a negative value.
// A hostile frame is read on the network thread in real time, so while one is on its way the client's clock
// runs at most four times faster than the real one: stepping flat out, a loaded machine's scheduling delay
// would count as many client seconds against the bound.
double UntilConnectionLost(StartupWorld& world, double bound, bool waitsForAFrame) {
    const double start = Engine::Time::realtimeSinceStartup();
    const bool shown = world.StepUntil(
        [&] {
            auto* dialog = StartupWorld::Dialog();
            const bool done = (dialog && dialog->content == StartupWorld::Word(10040050)) ||
                              Engine::Time::realtimeSinceStartup() - start > bound + 5;
            if (!done && waitsForAFrame)
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
            return done;
        },
        0.1, std::chrono::seconds(60));
    const double took = Engine::Time::realtimeSinceStartup() - start;
    auto* dialog = StartupWorld::Dialog();
    return shown && dialog && dialog->content == StartupWorld::Word(10040050) ? took : -1;
}

TEST_F(StartupFlow, AHostileLoginServerEndsInTheConnectionLostDialog) {
    const std::string oneServer = [] {
        Zel::Net::MBinaryWriter w;
        w.WriteUInt16(5);  // five servers claimed, one given
        w.WriteUInt16(4);
        w.WriteStringC("Dawn");
        w.WriteBoolean(true);
        w.WriteByte(0);
        return w.ToArray();
    }();
    const HostileCase cases[] = {
        {"length below the header", 7683, std::string("\x02\x00\x00\x1e", 4), kBadFrameBound},
        {"short login body", 7683, LoginFrame(7680, ""), kBadFrameBound},
        {"list with more entries than it holds", 7713, LoginFrame(7712, oneServer), kBadFrameBound},
        // A status this client has no name for is read as the plain state; the frame cut short after it is
        // still a broken frame.
        {"server list cut short after a status the client does not know", 7713,
         LoginFrame(7712, std::string("\x01\x00\x04\x00"
                                      "Dawn\x00\x01\x09",
                                      10)),
         kBadFrameBound},
        {"silence after the platform login", 7683, "", kSilenceBound},
        {"a header whose body never comes", 7713, std::string("\x40\x00\xe0\x1e", 4), kSilenceBound},
        {"silence after the server choice", 7715, "", kSilenceBound},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartupTest::LogCapture log;
        const uint32_t misbehaveOn = c.requestId;
        const std::string bytes = c.bytes;
        hostileLogin = [misbehaveOn, bytes](uint32_t id) -> std::optional<std::string> {
            if (id == misbehaveOn)
                return bytes;
            return std::nullopt;
        };
        const int scenes = world.scenesBuilt;
        world.Edition(Edition);
        world.SdkLogin("user-1");
        if (c.requestId == 7715) {
            ASSERT_TRUE(world.StepUntil([] {
                auto* view = Zel::Login::LoginView::Get();
                return view && view->StartEnabled();
            }));
            Zel::Login::LoginView::Get()
                ->gameObject()
                ->Find("core/btnStart")
                ->GetComponent<Engine::UIButton>()
                ->onClick.Invoke();
        }
        const double took = UntilConnectionLost(world, c.bound, c.bound == kBadFrameBound);
        EXPECT_GE(took, 0) << "no connection-lost dialog";
        EXPECT_LE(took, c.bound);
        EXPECT_FALSE(Zel::Net::ProtocolProxy::Instance()->Connected());
        // Confirming restarts the game, ready for the next case.
        if (auto* dialog = StartupWorld::Dialog())
            dialog->Confirm();
        ASSERT_TRUE(world.StepUntil([&] { return world.scenesBuilt == scenes + 1; }));
        world.Step();
    }
}

TEST_F(StartupFlow, AHostileGameServerEndsInTheConnectionLostDialogBeforeTheFirstHeartbeat) {
    P::LOBBY2CLIENT_LoginFailed queued;
    queued.set_error(17);
    queued.set_number(1);
    queued.set_brelogin(false);
    const std::string queueAnswer = Frame(200000, queued);
    // cmdId (field 1) is an enumeration; 0x7fffffff is none of its values.
    // The second authentication accepted and the character sent, but the end of the login data lost.
    const std::string dataWithoutItsEnd = AcceptedWithCharacter();
    const std::string enumOutOfRange = FrameServer::EncodeFrame(
        FrameServer::Framing::Game, 200000, std::string("\x08\xff\xff\xff\xff\x07\x10\x11\x18\x00", 10));
    const HostileCase cases[] = {
        {"length above the cap", 100015, std::string("\xff\xff\xff\x7f\x40\x0d\x03\x00", 8),
         kBrokenAgainBound},
        {"length below the header", 100015, std::string("\x04\x00\x00\x00", 4), kBrokenAgainBound},
        {"enumeration value out of range", 100015, enumOutOfRange, kBrokenAgainBound},
        {"malformed queue reply", 100025,
         FrameServer::EncodeFrame(FrameServer::Framing::Game, 100026, std::string("\x10\xff", 2)),
         kBrokenAgainBound},
        {"silent authentication", 100015, "", kSilenceBound},
        {"a header whose body never comes", 100015, std::string("\x40\x00\x00\x00\x40\x0d\x03\x00", 8),
         kSilenceBound},
        {"silent queue poll", 100025, "", kSilenceBound},
        {"the end of the login data lost", 100018, dataWithoutItsEnd, kSilenceBound},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t misbehaveOn = c.requestId;
        const std::string bytes = c.bytes;
        hostileGame = [misbehaveOn, bytes, queueAnswer](uint32_t id) -> std::optional<std::string> {
            if (id == misbehaveOn)
                return bytes;
            if (id == 100015 && misbehaveOn == 100025)
                return queueAnswer;  // into the queue, then the poll
            return std::nullopt;
        };
        const size_t before = GameFrames(100015);
        const size_t secondBefore = GameFrames(100018);
        const int scenes = world.scenesBuilt;
        world.Edition(Edition);
        world.SdkLogin("user-1");
        ASSERT_TRUE(world.StepUntil([] {
            auto* view = Zel::Login::LoginView::Get();
            return view && view->StartEnabled();
        }));
        Zel::Login::LoginView::Get()
            ->gameObject()
            ->Find("core/btnStart")
            ->GetComponent<Engine::UIButton>()
            ->onClick.Invoke();
        // The update is offered on the first start only; later starts find it in place.
        ASSERT_TRUE(world.StepUntil([&] {
            if (auto* dialog = StartupWorld::Dialog(); dialog && dialog->content.rfind("New version", 0) == 0)
                dialog->Confirm();
            return GameFrames(100015) == before + 1;
        }));
        if (c.requestId == 100025) {
            ASSERT_TRUE(world.StepUntil([] { return Zel::Login::Startup::Instance()->IsInQueue(); }, 0.0));
        }
        if (c.requestId == 100018) {
            // Through the queue to the second authentication; the bound counts from its answer.
            ASSERT_TRUE(world.StepUntil([&] { return GameFrames(100018) == secondBefore + 1; }, 0.1,
                                        std::chrono::seconds(30)));
            ASSERT_TRUE(world.StepUntil([] {
                auto* proxy = Zel::Game::GameProxy::Instance();
                return proxy && proxy->playerInfo();
            }));
            EXPECT_FALSE(Zel::Game::GameController::Instance()->IsLoginComplete());
        }
        const bool brokenAgain = c.bound == kBrokenAgainBound;
        const double bound = c.bound + (c.requestId == 100025 ? (brokenAgain ? 30.0 : 2.0) : 0.0);
        const double took = UntilConnectionLost(world, bound, brokenAgain);
        EXPECT_GE(took, 0) << "no connection-lost dialog";
        EXPECT_LE(took, bound);
        if (brokenAgain) {
            // Every new connection authenticated again before the client gave up.
            EXPECT_GE(GameFrames(100015), before + Zel::Net::ProtocolProxy::MAX_RECONNECT);
        }
        EXPECT_FALSE(Zel::Net::ProtocolProxy::Instance()->Connected());
        if (auto* dialog = StartupWorld::Dialog())
            dialog->Confirm();
        ASSERT_TRUE(world.StepUntil([&] { return world.scenesBuilt == scenes + 1; }));
        world.Step();
    }
}

}  // namespace

namespace {

// The login data of an account whose character record is 210 kB, delivered at 3 kB/s of client time: the
// wait for its end counts the connection's silence, so a record still arriving is waited for however long it
// takes, and a server that stops half way through it ends in the connection-lost dialog within the bound.
struct SlowLoginData : StartupFlow {
    static constexpr size_t kRecordBytes = 210 * 1000;
    static constexpr size_t kPerStep = 750;  // every quarter second: 3 kB/s
    static constexpr double kStep = 0.25;

    std::string LoginData() {
        return AcceptedWithCharacter(kRecordBytes) + Frame(200018, P::LOBBY2CLIENT_LoginDataComplete_Ntf());
    }

    // Through the queue to the second authentication, which the server leaves for the test to answer.
    void UpToTheLoginData() {
        hostileGame = [](uint32_t id) -> std::optional<std::string> {
            if (id == 100018)
                return std::string();
            return std::nullopt;
        };
        UpToTheGameServer();
        ASSERT_TRUE(world.StepUntil([&] { return GameFrames(100018) == 1; }, 0.1, std::chrono::seconds(30)));
    }

    // Sends the bytes a piece per step and lets the client read each before its clock moves on.
    void Trickle(const std::string& bytes) {
        const auto& socket = Zel::Net::ProtocolProxy::Instance()->SocketGame();
        uint64_t received = socket->BytesReceived();
        for (size_t at = 0; at < bytes.size(); at += kPerStep) {
            const std::string piece = bytes.substr(at, kPerStep);
            ASSERT_TRUE(game.SendRaw(piece));
            received += piece.size();
            ASSERT_TRUE(world.StepUntil([&] { return socket->BytesReceived() == received; }, 0.0));
            world.Step(kStep);
            ASSERT_EQ(StartupWorld::Dialog(), nullptr) << "given up after " << at + piece.size() << " bytes";
        }
    }
};

TEST_F(SlowLoginData, ARecordThatKeepsComingIsWaitedForToTheEnd) {
    queueStart = 0;
    UpToTheLoginData();
    const std::string data = LoginData();
    const double start = Engine::Time::realtimeSinceStartup();
    Trickle(data);
    // Far longer than the bound, and never silent for it.
    EXPECT_GT(Engine::Time::realtimeSinceStartup() - start, 4 * Zel::Net::ProtocolProxy::REPLY_TIMEOUT);
    ASSERT_TRUE(world.StepUntil([] { return Zel::Game::GameController::Instance()->IsLoginComplete(); }));
    EXPECT_EQ(Zel::Game::GameProxy::Instance()->playerInfo()->playerName, "Ann");
    EXPECT_TRUE(Zel::Net::ProtocolProxy::Instance()->Connected());
    EXPECT_EQ(StartupWorld::Dialog(), nullptr);
}

TEST_F(SlowLoginData, ARecordThatStopsHalfWayEndsInTheConnectionLostDialog) {
    queueStart = 0;
    UpToTheLoginData();
    StartupTest::LogCapture log;
    const std::string data = LoginData();
    Trickle(data.substr(0, data.size() / 2));
    EXPECT_FALSE(Zel::Game::GameController::Instance()->IsLoginComplete());
    const double stopped = Engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(world.StepUntil([] { return StartupWorld::Dialog() != nullptr; }, 0.1));
    EXPECT_EQ(StartupWorld::Dialog()->content, StartupWorld::Word(10040050));
    EXPECT_LE(Engine::Time::realtimeSinceStartup() - stopped, 20.0);
    EXPECT_FALSE(Zel::Net::ProtocolProxy::Instance()->Connected());
    EXPECT_TRUE(log.Contains("no answer to the end of the login data after "));
    EXPECT_TRUE(log.Contains(": nothing received for 15."));
}

}  // namespace
