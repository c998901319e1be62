/*
 * Runs the platform controller inside a simulated game start and checks both directions of its
 * traffic. Requests to the device end up in the bridge host's recorded calls, while device
 * messages are put in with world.Bridge and take effect once world.Step runs. The fixture applies
 * edition 7 and then clears the record, so a test sees its own calls. The advert test also
 * connects to a local frame server to see what reaches the game server.
 */
#include <gtest/gtest.h>

#include "devserver/net/FrameServer.h"
#include "engine/device/BridgeHost.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/WebView.h"
#include "framework/net/ProtocolProxy.h"
#include "game/GameController.h"
#include "platform/PlatformController.h"
#include "platform/SdkBase.h"
#include "tests/startup/StartupTestWorld.h"

namespace {

using Zel::Platform::PlatformController;

struct Platform : ::testing::Test {
    StartupTest::StartupWorld world;

    void SetUp() override {
        // The channel row goes in before the edition message, because handling that message looks
        // the row up.
        world.Channel(7, 1);
        world.Edition(7);  // the languages: words read in English
        world.Step();
        Engine::BridgeHost::Get().ClearCalls();
    }
    // Looked up on each use and not stored, so a test that reloads the game does not go on with an
    // earlier pointer.
    PlatformController& pc() { return *PlatformController::Instance(); }
    // The arguments of a call are module, action and parameters, so index 1 is the action. at()
    // throws if a call carries fewer than two.
    static std::vector<std::string> Actions() {
        std::vector<std::string> out;
        for (const auto& call : Engine::BridgeHost::Get().calls()) out.push_back(call.args.at(1));
        return out;
    }
};

TEST_F(Platform, AShareHearsItsResultOnce) {
    std::vector<std::tuple<int, int, std::string>> results;
    pc().ShareGame("come and play", [&](int32_t platform, int32_t code, const std::string& error) {
        results.emplace_back(platform, code, error);
    });
    ASSERT_EQ(Actions(), std::vector<std::string>{"Share"});
    // Compared as raw text, so the key order and spacing of the JSON count too.
    EXPECT_EQ(Engine::BridgeHost::Get().calls()[0].args[2], R"({"platform":11,"text":"come and play"})");
    world.Bridge({{"event", "share_result"}, {"platform", 11}, {"stCode", 200}, {"errorMsg", ""}});
    world.Step();
    // The same result a second time must find no callback waiting, which is why one entry is
    // expected below.
    world.Bridge({{"event", "share_result"}, {"platform", 11}, {"stCode", 200}, {"errorMsg", ""}});
    world.Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(std::get<1>(results[0]), PlatformController::ShareSucceeded);
}

TEST_F(Platform, TheRatingPromptFollowsTheEditionRow) {
    struct Case {
        std::string commentColumns;  // CommentURL,CommentMode,PayUrl
        bool dialog;
        bool platformCall;
    } cases[] = {
        {",,0,", false, false},
        {",0,0,", false, false},
        {",https://rate.example,0,", true, false},
        {",https://rate.example,1,", false, true},
    };
    for (const Case& c : cases) {
        world.Channel(7, 1, "", c.commentColumns);
        Zel::Platform::SdkBase::Instance()->sdkSign = 7;
        Engine::BridgeHost::Get().ClearCalls();
        pc().AlertComment();
        auto* dialog = StartupTest::StartupWorld::Dialog();
        EXPECT_EQ(dialog != nullptr, c.dialog) << c.commentColumns;
        EXPECT_EQ(Actions() == std::vector<std::string>{"EvaluateGame"}, c.platformCall) << c.commentColumns;
        if (dialog) {
            EXPECT_EQ(dialog->title, "Rate us");
            // Confirming opens the page. The next case expects no dialog, so this one must not
            // stay open.
            dialog->Confirm();
            EXPECT_EQ(Engine::WebView::Get().record().back().url, "https://rate.example");
        }
    }
}

TEST_F(Platform, AnalyticsEventsGoOutOnlyOnTheFirstRun) {
    EXPECT_TRUE(pc().IsFirstRun());
    pc().TalkingUmengDataEvent("Start_Rookie");
    EXPECT_EQ(Actions(), std::vector<std::string>{"TalkingDataEvent"});
    Engine::BridgeHost::Get().ClearCalls();
    Zel::Game::GameController::ReLoadGame();  // the next start of the same device
    world.Step();
    world.Step();
    EXPECT_FALSE(pc().IsFirstRun());
    pc().TalkingUmengDataEvent("Start_Rookie");
    // The record was cleared before the reload, so this also covers whatever the restart itself
    // would have sent.
    EXPECT_TRUE(Actions().empty());
}

TEST_F(Platform, VideoMessagesSetTheAdvertStateAndAWatchedAdvertIsReported) {
    using Zel::DevServer::FrameServer;
    FrameServer game{FrameServer::Framing::Game};
    ASSERT_TRUE(game.Start());
    auto* proxy = Zel::Net::ProtocolProxy::Instance();
    proxy->IsLoginServer(false);
    proxy->Connect("127.0.0.1", game.Port());
    ASSERT_TRUE(world.StepUntil([proxy] { return proxy->Connected(); }));
    // Counts the frames with the id of the advert report; the comparison adds 1 or 0.
    auto watched = [&game] {
        size_t n = 0;
        for (const auto& f : game.Frames()) n += f.id == 210839;
        return n;
    };

    std::vector<bool> states;
    pc().videoStateHandler.Add(this, [&](bool loaded) { states.push_back(loaded); });
    world.Bridge({{"event", "video_did_load"}});
    world.Step();
    EXPECT_TRUE(pc().videoDidLoad);
    world.Bridge({{"event", "videoAD_succ"}});
    world.Step();
    EXPECT_FALSE(pc().videoDidLoad);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    ASSERT_TRUE(game.WaitForFrames(1, std::chrono::seconds(5)));
    // Waits a little for a second frame; running into the timeout is the pass.
    EXPECT_FALSE(game.WaitForFrames(2, std::chrono::milliseconds(200)));
    EXPECT_EQ(watched(), 1u);  // only the watched advert asks for the reward
    // The handler holds a reference to the local vector, so it must go before the test returns.
    pc().videoStateHandler.Remove(this);
}

}  // namespace
