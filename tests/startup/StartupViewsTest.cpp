// The start-up's views through their real layouts, pressed as a player would.
#include <gtest/gtest.h>

#include "devserver/net/FrameServer.h"
#include "engine/device/BridgeHost.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITouch.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "framework/net/ProtocolProxy.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "platform/AdvertisementButton.h"
#include "platform/PlatformController.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "startup/CreateView.h"
#include "startup/LoginView.h"
#include "startup/SettingView.h"
#include "startup/Startup.h"
#include "tests/startup/StartupTestWorld.h"

namespace {

using namespace std::chrono_literals;
using GameBase::Language::ELanguageType;
using GameBase::Language::Language;
using StartupTest::StartupWorld;
using Zel::DevServer::FrameServer;
namespace P = Zel::Protocol;

// The world is declared before the driver, so the client is already running when the driver is
// constructed and outlives it.
struct Views : ::testing::Test {
    StartupWorld world;
    Engine::UIDriver ui;

    // Views are named by their layout path, so their widgets are found from the view.
    static Engine::SceneObject* In(const char* view, const std::string& path) {
        // Null means either that the view is not there or that it has no such widget; a test that
        // expects a missing widget should first establish that the view is there.
        Engine::SceneObject* root = StartupWorld::UI()->Get(view);
        return root ? root->Find(path) : nullptr;
    }
    static bool Shown(const char* view, const std::string& path) {
        Engine::SceneObject* o = In(view, path);
        // Reads the object's own flag, not its parents', and gives false for a missing object too.
        return o && o->activeSelf();
    }
    static std::string Text(const char* view, const std::string& path) {
        Engine::SceneObject* o = In(view, path);
        auto* label = o ? o->GetComponentInChildren<Engine::UILabel>() : nullptr;
        // An empty string can mean a missing widget, a widget without a label or an empty label.
        return label ? label->text() : std::string();
    }
    // A player's tap at the widget; false when something else would take it.
    bool Tap(const char* view, const std::string& path) {
        Engine::SceneObject* o = In(view, path);
        if (!o)
            return false;
        // The point is tested against whatever is topmost there: a hit inside the widget counts, a
        // hit on something covering it does not. The tap is sent either way, so a false result
        // does not mean that nothing was pressed.
        const Engine::Vector2 point = ui.ScreenPointOf(o);
        Engine::SceneObject* hit = Engine::UITouch::Get().HitTest(point);
        // Judged before the tap: a tap that restarts the game destroys the view it hit.
        const bool reaches = hit && hit->IsChildOf(o);
        ui.TapScreen(point);
        return reaches;
    }

    // The edition's start up to the login view.
    void ToTheLoginView() {
        // The table goes in before the edition message, because edition 7 is looked up as a row of
        // it. A failed ASSERT below leaves this helper, not the test that called it.
        world.Channel(7, 1);
        world.Edition(7);
        world.Step();
        ASSERT_NE(Zel::Login::LoginView::Get(), nullptr);
    }
};

// Follows the settings from the login view's button to a language switch. The switch comes last
// because it restarts the game and takes the open view with it.
TEST_F(Views, TheSettingsListTheEditionsLanguagesAndSwitchByPress) {
    ToTheLoginView();
    using Zel::Login::SettingView;
    const char* view = SettingView::PrefabPath;
    ASSERT_TRUE(Tap(Zel::Login::LoginView::PrefabPath, "core/btnSetting"));
    world.Step();
    ASSERT_NE(StartupWorld::UI()->Get(view), nullptr);
    // The channel row carries zh_cn and en_us; the device language made en_us current.
    EXPECT_EQ(Text(view, "core/languages/lang_1"), "简体中文");
    EXPECT_EQ(Text(view, "core/languages/lang_3"), "English");
    // The row's I18n value is 0_1_3, so language 2 has no entry.
    EXPECT_EQ(In(view, "core/languages/lang_2"), nullptr);

    // The chat-notice switch: on by default, its mark follows every press.
    EXPECT_TRUE(Shown(view, "core/chatNotice/check"));
    // Each press is checked twice, in the stored setting and in the mark, so that the two cannot
    // drift apart unnoticed.
    ASSERT_TRUE(Tap(view, "core/chatNotice"));
    EXPECT_FALSE(SettingView::ChatNoticeOn());
    EXPECT_FALSE(Shown(view, "core/chatNotice/check"));
    ASSERT_TRUE(Tap(view, "core/chatNotice"));
    EXPECT_TRUE(SettingView::ChatNoticeOn());
    EXPECT_TRUE(Shown(view, "core/chatNotice/check"));

    ASSERT_TRUE(Tap(view, "core/languages/lang_3"));  // the current language: nothing happens
    // The same two frames as after the real switch below, so a restart would have had equal time
    // to show.
    world.Step(1.0 / 30, 2);
    EXPECT_EQ(world.scenesBuilt, 1);
    ASSERT_TRUE(Tap(view, "core/languages/lang_1"));
    world.Step(1.0 / 30, 2);
    // The constructor's build was the first; the restart adds the second.
    EXPECT_EQ(world.scenesBuilt, 2);
    // The choice is read from the preferences, which carry it across the restart.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Language::CURRENT_LANGUAGE_KEY),
              static_cast<int>(ELanguageType::zh_cn));
}

TEST_F(Views, TheSettingsCloseByTheirButton) {
    ToTheLoginView();
    // Opened directly, so this test does not depend on the login view's settings button.
    StartupWorld::UI()->Open<Zel::Login::SettingView>(Zel::Login::SettingView::PrefabPath);
    world.Step();
    ASSERT_TRUE(Tap(Zel::Login::SettingView::PrefabPath, "core/btnClose"));
    world.Step();
    EXPECT_FALSE(StartupWorld::UI()->IsOpening(Zel::Login::SettingView::PrefabPath));
}

// The character creation against a game server on loopback: what the player picks is what the server gets.
struct Creation : Views {
    // As a member of the derived fixture, the server is destroyed before the client world in the
    // base.
    FrameServer game{FrameServer::Framing::Game};
    int createdSeen = 0;
    uint32_t avatarWhenPublished = 0;

    bool OnCreated(Observers::INotification*) {
        ++createdSeen;
        // Taken inside the callback to record the player state at the moment of the notification;
        // reading it afterwards would show the finished state.
        avatarWhenPublished = Zel::Game::GameProxy::Instance()->GetBaseRes(Zel::Game::EBaseResType::AvatarId);
        return true;
    }

    void SetUp() override {
        // The server starts first because its port is needed for the connection below.
        ASSERT_TRUE(game.Start());
        ToTheLoginView();
        auto* proxy = Zel::Net::ProtocolProxy::Instance();
        // Set before connecting: the peer is a game server, matching the framing `game` was built
        // with.
        proxy->IsLoginServer(false);
        proxy->Connect("127.0.0.1", game.Port());
        // The connection is made over a real socket, so frames are stepped with real time between
        // them until it stands.
        ASSERT_TRUE(world.StepUntil([proxy] { return proxy->Connected(); }));
        Observers::Facade::Instance()->RegisterObserver(
            Zel::Login::Startup::NEW_HAND_CREATED_PLAYER,
            Observers::NotifyCallback(this, &Creation::OnCreated));
    }
    void TearDown() override {
        // Removal names the same object and method as the registration. The observer points at
        // this fixture, so it must go before the fixture does; GoogleTest runs TearDown even when
        // SetUp failed.
        Observers::Facade::Instance()->RemoveObserver(Zel::Login::Startup::NEW_HAND_CREATED_PLAYER,
                                                      Observers::NotifyCallback(this, &Creation::OnCreated));
    }

    P::CLIENT2LOBBY_CreateCharReq LastCreateRequest() {
        P::CLIENT2LOBBY_CreateCharReq req;
        // Later matching frames are decoded over earlier ones, so after "Badword" and "Another"
        // the result is "Another". With no matching frame the request comes back empty, so callers
        // wait for the frames first.
        for (const auto& f : game.Frames()) {
            if (f.id == 100002) {
                EXPECT_TRUE(P::Decode(&req, f.body.data(), f.body.size()));
            }
        }
        return req;
    }
    static void Name(const std::string& name) {
        Engine::SceneObject* o = In(Zel::Login::CreateView::PrefabPath, "core/nameInput");
        ASSERT_NE(o, nullptr);
        // Sets the field's value directly, without going through key input.
        o->GetComponent<Engine::UIInput>()->value(name);
    }
    // Plays the server's answer by notifying the hub, with no socket involved. Despite the
    // message's name, error 0 means success, and `photo` then becomes the avatar. Tests check the
    // outcome right after this call, without stepping a frame.
    static void Answer(uint32_t error, uint32_t photo = 0) {
        auto msg = std::make_shared<P::LOBBY2CLIENT_CreateCharFailed>();
        msg->set_error(error);
        msg->set_photo(photo);
        Observers::Facade::Notifier()->SendNotification(
            Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CREATE_CHAR_FAILED),
            Observers::NotificationBody(msg));
    }
};

// Covers the whole successful path: the server's prompt opens the view, the picks go out over the
// socket, and the answer writes them to the player state and closes the view.
TEST_F(Creation, TheChosenGenderAndNameGoOutAndAreKeptOnSuccess) {
    auto player = std::make_unique<Zel::Game::PlayerInfo>();
    // The player state has to exist beforehand, since a successful answer writes the new name into
    // it.
    Zel::Game::GameProxy::Instance()->SetPlayerInfo(std::move(player));
    Observers::Facade::Notifier()->SendNotification(Zel::Net::CommandName(
        Zel::Protocol::LOBBY2CLIENT_CREATE_CHARACTER_CMD));  // the server asks for the character
    world.Step();
    const char* view = Zel::Login::CreateView::PrefabPath;
    ASSERT_NE(StartupWorld::UI()->Get(view), nullptr);
    EXPECT_TRUE(Shown(view, "core/btnGender1/chosen"));  // gender 1 until another is picked
    ASSERT_TRUE(Tap(view, "core/btnGender2"));
    EXPECT_FALSE(Shown(view, "core/btnGender1/chosen"));
    EXPECT_TRUE(Shown(view, "core/btnGender2/chosen"));
    Name("Lanterns");
    ASSERT_TRUE(Tap(view, "core/btnCreate"));
    // Waits in real time for the frame to cross the loopback socket; the request is read only
    // after that.
    ASSERT_TRUE(game.WaitForFrames(1, 5s));
    const P::CLIENT2LOBBY_CreateCharReq req = LastCreateRequest();
    EXPECT_EQ(req.gender(), 2u);
    EXPECT_EQ(req.charname(), "Lanterns");

    // The answer carries just an error and a photo, so the name and gender checked below must come
    // from what the client itself kept.
    Answer(0, 7);
    EXPECT_EQ(createdSeen, 1);
    EXPECT_EQ(avatarWhenPublished, 0u);  // published before the player state takes the new character
    const auto* info = Zel::Game::GameProxy::Instance()->playerInfo();
    EXPECT_EQ(info->playerName, "Lanterns");
    // The photo 7 from the answer is now the avatar, where the observer still saw 0.
    EXPECT_EQ(Zel::Game::GameProxy::Instance()->GetBaseRes(Zel::Game::EBaseResType::AvatarId), 7u);
    EXPECT_EQ(Zel::Game::GameProxy::Instance()->GetBaseRes(Zel::Game::EBaseResType::PlayerGender), 2u);
    EXPECT_FALSE(StartupWorld::UI()->IsOpening(Zel::Login::CreateView::PrefabPath));
}

// A refusal must change nothing in the player state, but it must free the view for another
// request.
TEST_F(Creation, ARefusedNameLeavesThePlayerStateAndLetsThePlayerTryAgain) {
    auto player = std::make_unique<Zel::Game::PlayerInfo>();
    player->playerName = "old";
    Zel::Game::GameProxy::Instance()->SetPlayerInfo(std::move(player));
    Observers::Facade::Notifier()->SendNotification(
        Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CREATE_CHARACTER_CMD));
    world.Step();
    Name("Badword");
    ASSERT_TRUE(Tap(Zel::Login::CreateView::PrefabPath, "core/btnCreate"));
    ASSERT_TRUE(game.WaitForFrames(1, 5s));
    auto* create = StartupWorld::UI()->Get<Zel::Login::CreateView>(Zel::Login::CreateView::PrefabPath);
    ASSERT_NE(create, nullptr);
    // "Badword" is still unanswered, so this call is turned down and should send nothing.
    EXPECT_FALSE(create->Create("Another", 1));  // one request at a time
    // The refusal ends the pending request; the view stays open, so `create` can be used again
    // below.
    Answer(Zel::Login::Startup::L2C_DIRTY_WORD);
    EXPECT_EQ(createdSeen, 0);
    EXPECT_EQ(Zel::Game::GameProxy::Instance()->playerInfo()->playerName, "old");
    EXPECT_TRUE(create->Create("Another", 1));
    // Two frames in all: "Badword" and the second "Another", the one made after the refusal.
    ASSERT_TRUE(game.WaitForFrames(2, 5s));
    EXPECT_EQ(LastCreateRequest().charname(), "Another");
}

// Puts the button on an object of its own instead of a view, and drives it with the bridge
// messages the platform would send about the video.
TEST_F(Views, TheAdvertButtonFollowsTheVideoStateAndPlaysIt) {
    ToTheLoginView();
    Engine::SceneObject* holder = Engine::SceneObject::Create("btnAds");
    auto* button = holder->AddComponent<Zel::Platform::AdvertisementButton>();
    auto platformCalls = [] {
        size_t n = 0;
        // The second argument holds the name of the platform method; the size check skips calls
        // with fewer arguments, and each match adds one.
        for (const auto& call : Engine::BridgeHost::Get().calls())
            n += call.args.size() > 1 && call.args[1] == "show_videoAD";
        return n;
    };
    struct Case {
        const char* message;  // the bridge message before SetData; "" for none
        bool shown;
    };
    // The order matters, as the video state carries over from case to case: nothing loaded,
    // loaded, played, loaded again. The last case leaves a video ready for the click below.
    const Case cases[] = {
        {"", false}, {"video_did_load", true}, {"videoAD_succ", false}, {"video_did_load", true}};
    for (const Case& c : cases) {
        if (*c.message) {
            world.Bridge({{"event", c.message}});
            world.Step();
        }
        // The button is refreshed by this call, after the frame that follows the message.
        button->SetData();
        EXPECT_EQ(holder->activeSelf(), c.shown) << c.message;
    }
    button->Click();
    EXPECT_EQ(platformCalls(), 1u);
    // The played video uses up the loaded one. SetData is not called again, so it is the click
    // itself that has to notice and hide the button.
    world.Bridge({{"event", "videoAD_succ"}});
    world.Step();
    button->Click();  // the advert is gone: nothing plays, the button hides
    EXPECT_EQ(platformCalls(), 1u);
    EXPECT_FALSE(holder->activeSelf());
    // The holder was created without a parent, so the test removes it itself.
    Engine::SceneObject::DestroyImmediate(holder);
}

}  // namespace
