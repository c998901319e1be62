/*
 * Plays the login server's part towards the controller. Answers are written field by field with
 * MBinaryWriter, decoded by Publish into their protocol class and sent through the Facade under
 * their command number: 7712 for the server list, 7718 for the earlier logins and 7714 for the
 * answer to a choice. The results are read from the controller, Startup, the views and the dialog.
 * ResUtil::dynamicSuffix is shared and outlives a single answer, so the order of answers matters
 * within a test.
 */
#include <gtest/gtest.h>

#include "engine/device/WebView.h"
#include "framework/hub/Facade.h"
#include "framework/net/MBinaryReader.h"
#include "framework/net/MBinaryWriter.h"
#include "framework/net/PLastLoginServerListRet.h"
#include "framework/net/PServerChooseRet.h"
#include "framework/net/PServerListRet.h"
#include "framework/net/ProtocolProxy.h"
#include "framework/res/ResMgr.h"
#include "framework/res/ResUtil.h"
#include "platform/SdkBase.h"
#include "startup/LoginServerController.h"
#include "startup/LoginView.h"
#include "startup/ServerListView.h"
#include "startup/Startup.h"
#include "tests/startup/StartupTestWorld.h"

namespace {

using GameBase::ResMgr::ResUtil;
using StartupTest::StartupWorld;
using Zel::Login::LoginServerController;

// Takes the body through bytes and FromBytes instead of filling the object directly, so the
// decoding of each message is tested along with its handling.
template <class T>
void Publish(const std::string& cmd, const Zel::Net::MBinaryWriter& body) {
    auto msg = std::make_shared<T>();
    // A named string that lives past FromBytes, so the reader has its bytes for as long as it
    // works.
    const std::string bytes = body.ToArray();
    Zel::Net::MBinaryReader reader(bytes);
    msg->FromBytes(reader);
    Observers::Facade::Notifier()->SendNotification(
        cmd, Observers::NotificationBody(std::shared_ptr<Zel::Net::IProtocol>(msg)));
}

// The body has no field names, so the order of the writes is the format: result 0, host, port,
// account id, resource address, resource version. Swapping two of them would shift what the reader
// finds.
Zel::Net::MBinaryWriter ChooseAccepted(const std::string& resVer) {
    Zel::Net::MBinaryWriter w;
    w.WriteByte(0);
    w.WriteStringC("127.0.0.1");
    w.WriteInt32(7001);
    // 4294967280 lies above the signed 32-bit maximum, so the account id is tried with its top bit
    // set.
    w.WriteUInt32(0xFFFFFFF0u);
    w.WriteStringC("http://127.0.0.1:1/res/");
    w.WriteStringC(resVer);
    return w;
}

// Servers 1 "Dawn" (normal), 2 "Dusk" (maintenance), 3 "Noon" (hot); the last-login id as given.
Zel::Net::MBinaryWriter ServerList(uint16_t lastLogin) {
    Zel::Net::MBinaryWriter w;
    // Must equal the number of rows below; with another count the reader would take the note and
    // the last-login id from the wrong place.
    w.WriteUInt16(3);
    const std::tuple<uint16_t, const char*, bool, uint8_t> servers[] = {
        {1, "Dawn", true, 0}, {2, "Dusk", false, 3}, {3, "Noon", true, 2}};
    for (const auto& [id, name, canLogin, status] : servers) {
        w.WriteUInt16(id);
        w.WriteStringC(name);
        w.WriteBoolean(canLogin);
        w.WriteByte(status);
    }
    // One text per language; under the English edition the controller's note becomes the en_us
    // one, "Welcome back".
    w.WriteStringC(R"({"en_us":"Welcome back","zh_cn":"欢迎"})");
    w.WriteUInt16(lastLogin);
    return w;
}

struct LoginServer : ::testing::Test {
    StartupWorld world;
    LoginServerController& login = *LoginServerController::Instance();

    void SetUp() override {
        // A single step leaves the logos still showing. Tests that need the login view step ten
        // seconds further.
        world.Channel(7, 1);
        world.Edition(7);
        world.Step();
    }
};

// The rows build on each other. A version that begins with s or S sets the suffix to a dot and the
// version, so S7 gives .S7; the plain 21 after it leaves .S7 standing, which a run of that row
// alone would not show.
TEST_F(LoginServer, TheAcceptedChoiceSetsTheResourceBaseTheSuffixAndTheGameServer) {
    struct Case {
        const char* resVer;
        const char* suffix;  // after this answer
    } cases[] = {{"20", ""}, {"s20", ".s20"}, {"S7", ".S7"}, {"21", ".S7"}};
    for (const Case& c : cases) {
        Publish<Zel::Net::PServerChooseRet>("7714", ChooseAccepted(c.resVer));
        EXPECT_EQ(GameBase::ResMgr::ResMgr::instance->basePath,
                  std::string("http://127.0.0.1:1/res/") + c.resVer + "/");
        EXPECT_EQ(ResUtil::dynamicSuffix, c.suffix) << c.resVer;  // never set back to empty
        auto* startup = Zel::Login::Startup::Instance();
        EXPECT_EQ(startup->resVersion, c.resVer);
        EXPECT_EQ(startup->gameHost, "127.0.0.1");
        EXPECT_EQ(startup->gamePort, 7001);
        EXPECT_EQ(startup->accountId, 0xFFFFFFF0u);
        // Accepting a choice also moves the protocol proxy off the login server.
        EXPECT_FALSE(Zel::Net::ProtocolProxy::Instance()->IsLoginServer());
    }
}

// Result 2 is followed by the version needed and a download address, and confirming its dialog
// opens that address. Code 5 comes with no further fields and is shown by its number.
TEST_F(LoginServer, RefusedChoicesShowTheirWords) {
    Zel::Net::MBinaryWriter tooOld;
    tooOld.WriteByte(2);
    tooOld.WriteStringC("2.0.0");
    tooOld.WriteStringC("https://download.example/zel");
    Publish<Zel::Net::PServerChooseRet>("7714", tooOld);
    ASSERT_NE(StartupWorld::Dialog(), nullptr);
    EXPECT_EQ(StartupWorld::Dialog()->content, "Please update to version 2.0.0");
    StartupWorld::Dialog()->Confirm();
    EXPECT_EQ(Engine::WebView::Get().record().back().url, "https://download.example/zel");
    world.Step();
    // Only a web address goes to the browser.
    const size_t opened = Engine::WebView::Get().record().size();
    for (const char* address : {"javascript:alert(1)", "file:///data/zel", "intent://x#Intent;end", ""}) {
        Zel::Net::MBinaryWriter odd;
        odd.WriteByte(2);
        odd.WriteStringC("2.0.0");
        odd.WriteStringC(address);
        Publish<Zel::Net::PServerChooseRet>("7714", odd);
        ASSERT_NE(StartupWorld::Dialog(), nullptr);
        StartupWorld::Dialog()->Confirm();
        // Gives an opening that is put off to the next frame the chance to happen before the count
        // is compared.
        world.Step();
        EXPECT_EQ(Engine::WebView::Get().record().size(), opened) << address;
    }

    Zel::Net::MBinaryWriter refused;
    refused.WriteByte(5);
    Publish<Zel::Net::PServerChooseRet>("7714", refused);
    ASSERT_NE(StartupWorld::Dialog(), nullptr);
    EXPECT_EQ(StartupWorld::Dialog()->content, "Cannot enter the server (5)");
    EXPECT_EQ(ResUtil::dynamicSuffix, "");
}

TEST_F(LoginServer, TheServerListChoosesTheLastLoginAndMarksEarlierOnes) {
    world.Step(10.0);  // past the logos: the login view is open
    ASSERT_NE(Zel::Login::LoginView::Get(), nullptr);
    // One entry, for server 3. It is published before the server list, so the controller has to
    // keep it until there are servers to mark.
    Zel::Net::MBinaryWriter last;
    last.WriteUInt16(1);
    last.WriteUInt16(3);
    last.WriteUInt32(12345);
    Publish<Zel::Net::PLastLoginServerListRet>("7718", last);
    Publish<Zel::Net::PServerListRet>("7712", ServerList(0));
    ASSERT_EQ(login.ServerDataList().size(), 3u);
    EXPECT_EQ(login.SelectedServerId(), 3);  // 0 means the last of the list
    EXPECT_TRUE(login.FindServer(3)->hasLogined);
    EXPECT_FALSE(login.FindServer(1)->hasLogined);
    EXPECT_EQ(login.Note(), "Welcome back");
    auto* view = Zel::Login::LoginView::Get();
    EXPECT_EQ(view->ServerName(), "Noon");
    EXPECT_EQ(view->Note(), "Welcome back");
    EXPECT_TRUE(view->StartEnabled());

    // Any id other than 0 names the server itself: 1 moves the choice from Noon to Dawn.
    Publish<Zel::Net::PServerListRet>("7712", ServerList(1));
    EXPECT_EQ(login.SelectedServerId(), 1);

    // The list view: one entry per server; pressing one picks it and closes the list.
    view->ClickServerList();
    world.Step();
    auto* list = StartupWorld::UI()->Get<Zel::Login::ServerListView>(Zel::Login::ServerListView::PrefabPath);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Entries(), (std::vector<uint16_t>{1, 2, 3}));
    ASSERT_NE(list->gameObject()->Find("core/grid/server_2"), nullptr);
    // Dusk cannot be entered, yet it can be picked; the refusal comes only when the start button
    // is pressed.
    list->ClickServer(2);
    EXPECT_EQ(view->ServerName(), "Dusk");
    EXPECT_FALSE(StartupWorld::UI()->IsOpening(Zel::Login::ServerListView::PrefabPath));

    // A server under maintenance is refused with a flying word.
    view->ClickStart();
    EXPECT_EQ(StartupWorld::FlyTexts(), std::vector<std::string>{"The server is under maintenance"});
}

TEST_F(LoginServer, ALoginServerThatCannotBeReachedIsReported) {
    world.Step(10.0);
    login.StartLogin();  // the row's port 1: nothing listens
    ASSERT_NE(StartupWorld::Dialog(), nullptr);
    EXPECT_EQ(StartupWorld::Dialog()->content, "Cannot connect to the server");
    // A failed attempt must take its handler off again, or a later connection would still call
    // this controller.
    EXPECT_FALSE(Zel::Net::ProtocolProxy::Instance()->connectedHandler.Contains(
        &login, &LoginServerController::ConnectConfigServerComplete));
}

// Here the lookup of the login server fails before there is an address to connect to, and it has a
// message different from that of a failed connection.
TEST_F(LoginServer, AnEditionWithoutALoginServerIsRefused) {
    world.Channel(8, 1);
    Zel::Platform::SdkBase::Instance()->sdkSign = 7;  // the table has no row 7 now
    login.StartLogin();
    ASSERT_NE(StartupWorld::Dialog(), nullptr);
    EXPECT_EQ(StartupWorld::Dialog()->content, "No login server for this edition");
}

}  // namespace
