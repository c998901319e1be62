/*
 * Drives the game controller, and the proxy that holds the player state, over a real loopback
 * connection. Messages go out from the test server under numeric command ids, client frames are
 * stepped until the effect shows, and then the proxy, the log or the frames recorded by the server
 * are checked. Two clocks are in play: game time moves by the seconds handed to the stepping
 * calls, while waiting for the network threads costs real time. Expected values after login come
 * largely from the recorded character message, so a change to that fixture changes what several
 * tests must expect.
 */
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/net/FrameServer.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "framework/net/SocketThread.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "protocol/Codec.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/login.pb.h"
#include "tests/game/GameTestWorld.h"
#include "ui/alert/SelectView.h"

namespace {

using namespace std::chrono_literals;
using namespace Zel::Game;
using Zel::DevServer::FrameServer;
namespace P = Zel::Protocol;

// Partial messages are allowed so that the fixture can leave out required fields. The parse is
// checked with EXPECT because gtest's fatal ASSERT macros need a function that returns void. A
// file that cannot be opened yields empty text and so an empty message, which the later checks on
// the player state have to notice.
P::LOBBY2CLIENT_CharInfo RecordedCharInfo() {
    std::ifstream in(GameTest::FixturePath("charinfo.txtpb"));
    std::stringstream text;
    text << in.rdbuf();
    P::LOBBY2CLIENT_CharInfo msg;
    google::protobuf::TextFormat::Parser parser;
    parser.AllowPartialMessage(true);
    EXPECT_TRUE(parser.ParseFromString(text.str(), &msg));
    return msg;
}

// A failed encode marks the test as failed and prints the encoder's error, but still returns, so
// the caller goes on with whatever bytes there are.
std::string Body(const google::protobuf::Message& msg) {
    std::string bytes;
    std::string error;
    EXPECT_TRUE(P::Encode(msg, &bytes, &error)) << error;
    return bytes;
}

// A client logged in to a loopback game server that records what the client sends.
class GameControllerTest : public ::testing::Test {
protected:
    // The order of these members matters: the two references are bound from pointers that the
    // world's constructor fills, so the world must come first. Destruction runs the other way
    // round, which takes the server down before the client.
    GameTest::GameWorld world;
    FrameServer server{FrameServer::Framing::Game};
    GameProxy& proxy = *world.proxy;
    GameController& controller = *world.controller;

    // The port is known only once the server has started. Both ends are then awaited separately:
    // the server's accept in real time, and the client's own view of the connection by stepping
    // frames. Without the second wait a test could send before the client counts as connected.
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        world.net->Connect("127.0.0.1", server.Port());
        ASSERT_TRUE(server.WaitForConnections(1, 5s));
        ASSERT_TRUE(world.StepUntil([&] { return world.net->Connected(); }));
    }
    // The fatal check leaves only this helper, not the test that called it. A test then fails
    // later, at the wait for the effect of the message.
    void Send(uint32_t cmd, const google::protobuf::Message& msg) {
        ASSERT_TRUE(server.SendFrame(cmd, Body(msg)));
    }
    // The frames of one command the server has received so far.
    std::vector<std::string> Received(uint32_t cmd) {
        // The bodies keep the order in which the server lists its frames, so index 0 is the
        // oldest. Nothing is waited for here; callers step until the size is right before they
        // index into the result.
        std::vector<std::string> bodies;
        for (const auto& frame : server.Frames())
            if (frame.id == cmd)
                bodies.push_back(frame.body);
        return bodies;
    }
    // Sends the character data first and the end-of-login notice second, the order the other tests
    // build on. The result is a bool so that a test can stop at once with ASSERT_TRUE; false means
    // that login did not complete within the five real seconds StepUntil allows by default.
    bool Login() {
        Send(200003, RecordedCharInfo());
        Send(200018, P::LOBBY2CLIENT_LoginDataComplete_Ntf());
        return world.StepUntil([&] { return controller.IsLoginComplete(); });
    }
};

TEST_F(GameControllerTest, RecordedCharacterMessageFillsThePlayerStateOverSeveralFrames) {
    // Collects the resource types in the order their changes are announced, so that the first one
    // can be checked as well as the final values.
    std::vector<EBaseResType> changed;
    struct Listener {
        std::vector<EBaseResType>* changed;
        void On(EBaseResType type, uint32_t, uint32_t) { changed->push_back(type); }
    } listener{&changed};
    // Must be registered before the message goes out, or the first announcement is lost. It is
    // removed again at the end of the test because the listener is a local, while the proxy lives
    // on until the fixture is torn down.
    proxy.setBaseResHandler.Add(&listener, &Listener::On);

    Send(200003, RecordedCharInfo());
    // Waits for the player object alone, so the checks below see the state at the first frame that
    // has one, before the end-of-login notice has even been sent.
    ASSERT_TRUE(world.StepUntil([&] { return proxy.playerInfo() != nullptr; }));
    // The first frame brings the player and the resources; formations and counters follow in later frames.
    EXPECT_FALSE(controller.IsLoginComplete());
    const PlayerInfo& info = *proxy.playerInfo();
    EXPECT_EQ(info.charId, 900000123456u);
    EXPECT_EQ(info.playerName, "Lin Feng");
    EXPECT_EQ(info.nationalID, 7u);
    EXPECT_EQ(info.serverTimezoneDValue, 8);
    EXPECT_EQ(info.fightValueMax, 98765u);
    EXPECT_EQ(info.heroMapBuyCount, 2u);
    EXPECT_EQ(info.createTimeToSevenDay, 1760000000u);
    EXPECT_EQ(proxy.GetBaseRes(EBaseResType::Level), 12u);
    EXPECT_EQ(proxy.GetBaseRes(EBaseResType::Exp), 340u);
    EXPECT_EQ(proxy.GetBaseRes(EBaseResType::VipLevel), 2u);
    EXPECT_EQ(proxy.GetBaseRes(EBaseResType::PlayerGender), 2u);
    EXPECT_EQ(proxy.GetBaseRes(EBaseResType::AvatarId), 31u);
    EXPECT_EQ(proxy.GetBaseRes(EBaseResType::Recharge), 600u);
    EXPECT_EQ(proxy.GetBaseRes(EBaseResType::Gold), 125000u);
    EXPECT_EQ(proxy.GetBaseRes(EBaseResType::Diamond), 880u);
    EXPECT_EQ(proxy.GetBaseRes(EBaseResType::TiLi), 57u);
    EXPECT_EQ(proxy.GetBaseRes(EBaseResType::TiLiMax), 999u);  // the cap the stamina label shows
    EXPECT_EQ(proxy.GetBaseRes(EBaseResType::Exploits), 75u);
    EXPECT_EQ(proxy.GetBaseRes(EBaseResType::BattleValue), 1200u);
    EXPECT_EQ(info.GetBaseResRecoverTime(EBaseResRecoveTimerType::TiLiRecoverTime), 1767139500u);
    // Four of six tokens: the next is back at reTime, the last one 600 s per token later.
    EXPECT_EQ(proxy.GetBaseRes(EBaseResType::PunitiveFreeTimeMax), 6u);
    EXPECT_EQ(info.rebelArmyFreeCount, 4u);
    // Two tokens are missing, 6 - 4, so the last one returns a single 600 s interval after the
    // next one: 1767139800 + 600 = 1767140400.
    EXPECT_EQ(info.GetBaseResRecoverTime(EBaseResRecoveTimerType::PunitiveRecoverTimeMax),
              1767139800u + 600u);
    // The value is in whole seconds and moves on with game time, so this equality needs the checks
    // to run within the first second after the message, which is fewer than 30 frames of the
    // default length.
    EXPECT_EQ(proxy.ServerTimeTicksSEC(), 1767139200);
    EXPECT_EQ(changed.front(), EBaseResType::Level);

    Send(200018, P::LOBBY2CLIENT_LoginDataComplete_Ntf());
    ASSERT_TRUE(world.StepUntil([&] { return controller.IsLoginComplete(); }));
    EXPECT_EQ(*proxy.GetFormation(), (std::vector<uint32_t>{101, 0, 205, 0, 0, 0}));
    // Zeros in the formation are empty places: of the six entries only 101 and 205 count.
    EXPECT_EQ(proxy.GetFormationHeroCount(), 2u);
    EXPECT_EQ(*proxy.GetSupportFormation(), (std::vector<uint32_t>{301, 302}));
    EXPECT_EQ(proxy.GetRefreshCount(ERefershType::GeneralShop), 3u);
    EXPECT_EQ(proxy.GetRefreshCount(ERefershType::BlackShop), 1u);
    EXPECT_EQ(proxy.GetRefreshCount(ERefershType::Conquer), 0u);  // behind the list's end
    EXPECT_EQ(proxy.GetBuyTimes(ERefershType::RebelShop), 2u);
    // The chat history was asked for on the way.
    ASSERT_TRUE(server.WaitForFrames(1, 5s));
    // The wait before this one is satisfied by a frame of any command. This one steps on until the
    // chat history request itself has been recorded, exactly once.
    EXPECT_TRUE(world.StepUntil([&] { return Received(100021).size() == 1; }));
    proxy.setBaseResHandler.RemoveAll(&listener);
}

TEST_F(GameControllerTest, HeartbeatIsAnsweredAndASilenceResetsTheNetworkStatus) {
    ASSERT_TRUE(Login());
    P::LOBBY2CLIENTHeartNtf beat;
    beat.set_beattime(0);  // 0 is still carried back
    Send(210006, beat);
    // The clock stands while the reply travels, so that the watchdog's 5 s count from the heartbeat alone.
    ASSERT_TRUE(world.StepUntil([&] { return Received(210007).size() == 1; }, 0.0));
    P::CLIENT2LOBBYHeartRep rep;
    // The two calls build separate vectors with equal contents. The pointer stays valid because a
    // temporary lives until the end of the full expression, and so past the return of Decode.
    ASSERT_TRUE(P::Decode(&rep, Received(210007)[0].data(), Received(210007)[0].size()));
    // Presence is checked apart from the value, since a field that was left out would normally
    // read as 0 too.
    EXPECT_TRUE(rep.has_beattime());
    EXPECT_EQ(rep.beattime(), 0u);

    // Within the 5 s of the settings nothing happens; past them the connection is made again.
    world.Step(1.2, 4);
    // Four steps of 1.2 s make 4.8 s, just short of the 5 s limit, so the first connection must
    // still be the only one.
    EXPECT_EQ(server.AcceptedCount(), 1u);
    beat.set_beattime(31);
    Send(210006, beat);
    ASSERT_TRUE(world.StepUntil([&] { return Received(210007).size() == 2; }, 0.0));
    world.Step(1.2, 4);
    // By now 9.6 s have passed since the first heartbeat but only 4.8 s since the second, so this
    // holds only if each heartbeat starts the count afresh.
    EXPECT_EQ(server.AcceptedCount(), 1u);
    GameTest::LogCapture log;
    // The fifth step brings the silence to 6.0 s and over the limit.
    world.Step(1.2, 1);
    EXPECT_TRUE(log.Contains("no heartbeat for"));
    EXPECT_TRUE(server.WaitForConnections(2, 5s));
    // The last heartbeat is forgotten: no second reset follows while none arrives.
    world.Step(1.2, 10);
    // Another 12 s went by without a heartbeat, more than twice the limit. A watch that still
    // counted from the old heartbeat would have reconnected again by now.
    EXPECT_EQ(server.AcceptedCount(), 2u);
}

// The watch is armed by the end of the login data: a server that never sends a heartbeat is noticed as soon
// as one that stopped sending them.
TEST_F(GameControllerTest, AServerThatNeverSendsAHeartbeatIsNoticed) {
    ASSERT_TRUE(Login());
    // Read after the login has completed, so the silence measured from here cannot come out longer
    // than the time the watch has been armed.
    const double loggedIn = Engine::Time::realtimeSinceStartup();
    GameTest::LogCapture log;
    ASSERT_TRUE(world.StepUntil([&] { return log.Contains("no heartbeat for"); }, 0.1));
    const double silence = Engine::Time::realtimeSinceStartup() - loggedIn;
    EXPECT_GT(silence, 5.0);  // the settings' 5 s
    // The watch looks only at intervals, so it can notice the limit up to one check interval late.
    // The extra 0.2 s leaves room for two of the 0.1 s frames stepped here.
    EXPECT_LE(silence, 5.0 + GameController::HEART_BEAT_CHECK_INTERVAL + 0.2);
    EXPECT_TRUE(server.WaitForConnections(2, 5s));
    // With no heartbeat from the server there is nothing to answer, so no reply may have been
    // sent.
    EXPECT_TRUE(Received(210007).empty());
}

// A heartbeat can queue behind a large frame that a slow link is still delivering: while its bytes keep
// coming the connection is alive, and once they stop the watch resets it within the limit, counted from the
// last byte.
TEST_F(GameControllerTest, AHeartbeatBehindALargeFrameStillArrivingIsWaitedFor) {
    ASSERT_TRUE(Login());
    auto* net = world.net;
    // The login has already brought bytes in, so the expected total starts from the present count
    // and not from zero.
    uint64_t sent = net->SocketGame()->BytesReceived();
    // Sends raw bytes and waits until the client has counted every one of them. The frames stepped
    // meanwhile have zero length, so a slow delivery adds nothing to the silence being measured.
    // The running total is captured by reference and has to grow before the wait compares against
    // it.
    auto send = [&](const std::string& bytes) {
        ASSERT_TRUE(server.SendRaw(bytes));
        sent += bytes.size();
        ASSERT_TRUE(world.StepUntil([&] { return net->SocketGame()->BytesReceived() == sent; }, 0.0));
    };
    // A frame announced as 100 000 bytes (of an id the client does not know), 50 bytes every half second:
    // 12 s of it, more than twice the settings' 5 s.
    send(std::string("\xa0\x86\x01\x00\x06\x34\x03\x00", 8));
    // Only 24 * 50 = 1200 bytes of the announced 100 000 ever arrive, so the frame stays
    // incomplete throughout. What keeps the connection alive is the arrival of bytes, not of whole
    // frames.
    for (int i = 0; i < 24; ++i) {
        send(std::string(50, 'x'));
        world.Step(0.5);
    }
    EXPECT_EQ(server.AcceptedCount(), 1u);
    // The last pass of the loop stepped 0.5 s after its bytes had been counted, so the last byte
    // lies that far back. Leaving out the subtraction would make the silence look half a second
    // too short.
    const double lastByte = Engine::Time::realtimeSinceStartup() - 0.5;
    GameTest::LogCapture log;
    ASSERT_TRUE(world.StepUntil([&] { return log.Contains("no heartbeat for"); }, 0.1));
    const double silence = Engine::Time::realtimeSinceStartup() - lastByte;
    EXPECT_GT(silence, 5.0);
    EXPECT_LE(silence, 5.0 + GameController::HEART_BEAT_CHECK_INTERVAL + 0.2);
    EXPECT_TRUE(log.Contains(" s, nothing received for "));
    EXPECT_TRUE(server.WaitForConnections(2, 5s));
}

TEST_F(GameControllerTest, NewDayResetsServerTimeCountersAndDailyPrizes) {
    ASSERT_TRUE(Login());
    P::LOBBY2CLIENT_PrizeInfoNtf prizes;
    auto* score = prizes.add_item();
    score->set_type(static_cast<int32_t>(EPrizeType::TaskScore));
    score->set_value(60);
    // The prize starts out as collected, so that the reset to 0 checked at the end is a visible
    // change.
    score->set_got(1);
    Send(210074, prizes);
    ASSERT_TRUE(world.StepUntil([&] { return proxy.GetPrizeInfo(EPrizeType::TaskScore) != nullptr; }));

    int dailyRefreshes = 0;
    // The counter's address serves as the key of the subscription; the same address removes it at
    // the end, before the local goes out of scope.
    proxy.DailyRefreshHandler.Add(&dailyRefreshes, [&dailyRefreshes] { ++dailyRefreshes; });
    P::LOBBY2CLIENT_NewDayUpdate_Ntf day;
    auto* time = day.add_resetitem();
    time->set_type(P::eCharInfoReset_ServerTime);
    time->set_value(1767225600);
    auto* buy = day.add_resetitem();
    buy->set_type(P::eCharInfoReset_MapBuyCount);
    buy->set_value(0);
    // These lists are read by position. One refresh entry reaches GeneralShop and clears it, but
    // not BlackShop, which keeps its 1. The two bought entries below reach as far as RebelShop,
    // whose 2 from the login becomes 0.
    day.add_refreshprice(0);
    day.add_buyedprice(0);
    day.add_buyedprice(0);
    day.set_signmon(1);
    Send(200320, day);
    ASSERT_TRUE(world.StepUntil([&] { return dailyRefreshes == 1; }));
    EXPECT_EQ(proxy.ServerTimeTicksSEC(), 1767225600);
    // The clock continues from the time in the notice, and fractions are dropped: 2.5 s later it
    // reads 1767225602.
    world.Step(2.5);
    EXPECT_EQ(proxy.ServerTimeTicksSEC(), 1767225602);
    // 1767225600 is midnight UTC. The 8 hours come from the time zone offset in the login data, as
    // the notice carries none.
    EXPECT_EQ(proxy.ServerTime().tm_hour, 8);  // server-local: UTC + 8 h
    EXPECT_EQ(proxy.playerInfo()->heroMapBuyCount, 0u);
    EXPECT_EQ(proxy.GetRefreshCount(ERefershType::GeneralShop), 0u);
    EXPECT_EQ(proxy.GetRefreshCount(ERefershType::BlackShop), 1u);  // not in the notice's list
    EXPECT_EQ(proxy.GetBuyTimes(ERefershType::RebelShop), 0u);
    EXPECT_EQ(proxy.GetPrizeInfo(EPrizeType::TaskScore)->at(0).got(), 0);
    proxy.DailyRefreshHandler.Remove(&dailyRefreshes);
}

TEST_F(GameControllerTest, KickClosesTheConnectionAndItsConfirmRestartsTheGame) {
    ASSERT_TRUE(Login());
    int startScenes = 0;
    // Replaces loading a real start scene with a counter, so the restart can be seen without any
    // scene content.
    Engine::SceneManager::Register(0, "start", [&startScenes] { ++startScenes; });
    P::LOBBY2CLIENT_KickNtf kick;
    kick.set_type(100);
    Send(200012, kick);
    Zel::UI::SelectView* dialog = nullptr;
    // The dialog is looked up anew after each frame, because the view is missing until the client
    // has received and handled the kick.
    ASSERT_TRUE(world.StepUntil([&] {
        auto* view = world.ui->GetView(Zel::UI::SelectView::PATH);
        dialog = view ? view->GetComponent<Zel::UI::SelectView>() : nullptr;
        return dialog != nullptr;
    }));
    EXPECT_EQ(dialog->content, "You were removed from the server");
    // The connection is already closed while the dialog is still waiting for the player, and not
    // just after the confirmation.
    EXPECT_FALSE(world.net->Connected());
    dialog->Confirm();
    // The restart takes effect in a frame after the confirmation, so one has to be stepped before
    // anything is checked.
    world.Step();
    EXPECT_EQ(startScenes, 1);
    // Both singletons are gone from here on. The fixture's references to them are no longer valid
    // and must not be used below this point.
    EXPECT_EQ(GameController::Instance(), nullptr);
    EXPECT_EQ(GameProxy::Instance(), nullptr);
}

TEST_F(GameControllerTest, ResourceUpdatesAndCountersGoThroughThePlayerState) {
    ASSERT_TRUE(Login());
    P::LOBBY2CLIENT_CharBaseInfoUpdate update;
    auto* gold = update.add_attrlist();
    gold->set_attrtype(P::CoinType_Copper);
    gold->set_attrval(10);
    auto* max = update.add_attrlist();
    max->set_attrtype(P::CoinType_JingliMax);
    max->set_attrval(500);
    Send(200004, update);
    P::LOBBY2CLIENT_RefershTimes_Ntf refresh;
    refresh.set_type(P::ePriceType_FirstCharge);
    refresh.set_value(1);
    Send(210200, refresh);
    // A refusal is sent between the other messages; the updates around it must still come through.
    P::LOBBY2CLIENT_BuyPriceTimes_Ret refused;
    refused.set_ret(200);
    Send(210202, refused);
    P::LOBBY2CLIENT_TeamEffect_Ntf effect;
    effect.set_effect(123456);
    Send(210318, effect);
    // Messages on one connection arrive in the order sent, so once the last one has taken effect
    // the earlier ones have been handled too, and a single wait is enough.
    ASSERT_TRUE(world.StepUntil([&] { return proxy.playerInfo()->PlayerEffect == 123456; }));
    // The value in the update replaces the old one: the 125000 from the login becomes 10, not
    // 125010.
    EXPECT_EQ(proxy.GetBaseRes(EBaseResType::Gold), 10u);
    EXPECT_EQ(proxy.GetBaseRes(EBaseResType::JingLiMax), 500u);
    EXPECT_EQ(proxy.GetRefreshCount(ERefershType::FirstChargeTimes), 1u);
    // The team effect also raises the recorded maximum, which stood at 98765 after the login.
    EXPECT_EQ(proxy.playerInfo()->fightValueMax, 123456u);

    // Attempts can be bought for guild stages, so this sends a request. The call for a normal
    // stage returns false and must send nothing.
    EXPECT_TRUE(controller.SendBuyStageTimesRequest(EMapSubType::Guild));
    EXPECT_FALSE(controller.SendBuyStageTimesRequest(EMapSubType::Normal));
    controller.RequestGetPrize(8, 3);
    // The prize request was sent after both purchase calls. Once it has arrived, a second purchase
    // request would have arrived as well, so a count of exactly 1 shows that the refused call
    // stayed silent.
    ASSERT_TRUE(
        world.StepUntil([&] { return Received(210201).size() == 1 && Received(210072).size() == 1; }));
    P::CLIENT2LOBBY_BuyPriceTimes_Req buyReq;
    ASSERT_TRUE(P::Decode(&buyReq, Received(210201)[0].data(), Received(210201)[0].size()));
    EXPECT_EQ(buyReq.type(), P::ePriceType_AttackGuildMapTimes);
}

TEST_F(GameControllerTest, GlobalNotificationSetsAddressesAndSwitches) {
    // No login comes first: this notification is handled on a connection that has no player yet.
    P::LOBBY2CLIENTGlobalNtf global;
    global.set_openservertime(86400 * 3);
    // The switches are one text separated by semicolons; hidevip is the one that turns ShowVip
    // off.
    global.set_content("pay;hidevip;share");
    global.set_chataddr("http://voice.example/chat/");
    global.set_merge_server_times(2);
    global.set_last_merge_time(1767139200 + 3600);
    global.set_servertimezone(8);
    Send(210002, global);
    ASSERT_TRUE(world.StepUntil([&] { return !proxy.ChatAddUrl().empty(); }));
    EXPECT_EQ(proxy.ChatAddUrl(), "http://voice.example/chat/");
    EXPECT_FALSE(proxy.ShowVip());
    EXPECT_EQ(proxy.OpenServerTick(), 86400 * 3);
    EXPECT_EQ(proxy.MergeTimes(), 2u);
    // The merge time is shifted to server-local time and cut down to the start of its day. Here
    // 3600 + 28800 = 32400 s are past midnight, and taking them off leaves 1767139200.
    EXPECT_EQ(proxy.LastMergeDay(), 1767139200 + 3600 + 8 * 3600 - (1767139200 + 3600 + 8 * 3600) % 86400);
}

}  // namespace

namespace {

TEST_F(GameControllerTest, PrizeRecordsMergeAndTheFirstRebelArmyActionIsAnnounced) {
    ASSERT_TRUE(Login());
    int announced = 0;
    // Counts the notifications. It is a local, so the observer has to be removed before the test
    // ends.
    struct Counter {
        int* count;
        bool On(Observers::INotification*) {
            ++*count;
            return true;
        }
    } counter{&announced};
    world.hub->RegisterObserver(GameProxy::REBEL_ARMY, Observers::NotifyCallback(&counter, &Counter::On));

    auto prize = [](int32_t value, int32_t got, uint32_t reset) {
        P::PrizeInfo p;
        p.set_type(static_cast<int32_t>(EPrizeType::OnlineGift));
        p.set_value(value);
        p.set_got(got);
        // The field is set only for a reset, so ordinary records go out without it and not with a
        // 0.
        if (reset)
            p.set_reset(reset);
        return p;
    };
    P::LOBBY2CLIENT_PrizeInfoNtf first;
    *first.add_item() = prize(1, 0, 0);
    *first.add_item() = prize(2, 0, 0);
    *first.add_item() = prize(1, 1, 0);  // updates the record of value 1
    first.set_onlinetime(300);
    Send(210074, first);
    P::LOBBY2CLIENTActionRecordNtf actions;
    auto* rebel = actions.add_action();
    rebel->set_type(static_cast<P::eActionType>(1));
    rebel->set_value(1);
    Send(210030, actions);
    // The action record rises from nothing to 1, which is the change that gets announced. Prizes
    // were sent before it, so they are in place by now as well.
    ASSERT_TRUE(world.StepUntil([&] { return announced == 1; }));
    const auto* list = proxy.GetPrizeInfo(EPrizeType::OnlineGift);
    ASSERT_TRUE(list);
    // Three records were sent, but two of them share the value 1 and merge into one. The later
    // record wins, which turns its got from 0 into 1.
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(list->at(0).got(), 1);
    // A lower bound, since the online time may have run on from the 300 in the message.
    EXPECT_GE(proxy.GetOnlineTime(), 300);

    // A record with the reset mark clears the list of its type. The list itself stays, empty, so
    // the pointer fetched in the wait below is not null.
    P::LOBBY2CLIENT_PrizeInfoNtf reset;
    *reset.add_item() = prize(0, 0, 1);
    Send(210074, reset);
    // The pointer leads into the message kept above, so this changes what the next send carries.
    rebel->set_value(2);  // from 1 to 2 is not announced
    Send(210030, actions);
    ASSERT_TRUE(world.StepUntil([&] { return proxy.GetPrizeInfo(EPrizeType::OnlineGift)->empty(); }));
    // The action record travels behind the reset and may be handled a little later. These extra
    // frames give an unwanted announcement the chance to show up before the count is checked.
    world.Step(0.1, 3);
    EXPECT_EQ(announced, 1);
    // The callback is built anew from the same object and method, which is what identifies the
    // observer to remove.
    world.hub->RemoveObserver(GameProxy::REBEL_ARMY, Observers::NotifyCallback(&counter, &Counter::On));
}

}  // namespace
