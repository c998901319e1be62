/*
 * Tests the SDK layer from both sides: the calls it makes to the platform, read back from the
 * bridge host, and the platform messages and server notifications it reacts to. The fixture writes
 * the row of edition 7 but sends no edition message, so sdkSign is still 0 until a test sends one
 * or sets the number itself. Tests that report role data call Player() first. Recharge finds its
 * goods through a static lookup, which the tests install and take away again.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <nlohmann/json.hpp>

#include "engine/device/BridgeHost.h"
#include "engine/device/WebView.h"
#include "framework/crypto/RSAUtil.h"
#include "framework/hub/Facade.h"
#include "framework/net/CommandName.h"
#include "framework/net/ProtocolProxy.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "platform/SdkBase.h"
#include "protocol/proto/login.pb.h"
#include "tests/startup/StartupTestWorld.h"

namespace {

using Json = nlohmann::json;
using Zel::Platform::SdkBase;

struct Sdk : ::testing::Test {
    StartupTest::StartupWorld world;
    // Members are initialised in declaration order, so world has to stay above this line: the
    // instance is dereferenced here and needs the started world. After a restart of the game, ask
    // Instance() again and do not rely on this reference.
    SdkBase& sdk = *SdkBase::Instance();

    void SetUp() override {
        world.Channel(7, 1);
        Engine::BridgeHost::Get().ClearCalls();
    }
    // The platform calls made since the last clear, as (module, action, params).
    static std::vector<std::vector<std::string>> Calls() {
        std::vector<std::vector<std::string>> out;
        for (const auto& call : Engine::BridgeHost::Get().calls()) {
            // Checked inside the helper, so a test that reads its calls also proves that they went
            // through the one platform function.
            EXPECT_EQ(call.function, SdkBase::PlatformCall);
            out.push_back(call.args);
        }
        return out;
    }
    // Fills the game proxy with a player whose numbers all differ, so a report that puts a value
    // under the wrong key fails.
    static void Player() {
        auto* proxy = Zel::Game::GameProxy::Instance();
        auto info = std::make_unique<Zel::Game::PlayerInfo>();
        info->charId = 77;
        info->playerName = "Ann";
        info->createTime = 1000;
        info->PlayerEffect = 4321;
        // The proxy takes ownership and info is null afterwards, so its fields have to be set
        // before this line.
        proxy->SetPlayerInfo(std::move(info));
        proxy->SetBaseRes(Zel::Game::EBaseResType::Level, 12);
        proxy->SetBaseRes(Zel::Game::EBaseResType::VipLevel, 3);
        proxy->SetBaseRes(Zel::Game::EBaseResType::Diamond, 50);
        proxy->baseConfigVO.currentServerData.serverId = 5;
        proxy->baseConfigVO.currentServerData.serverName = "Dawn";
    }
};

TEST_F(Sdk, OutgoingCallsCarryTheirModuleActionAndText) {
    Player();
    Zel::Protocol::LOBBY2CLIENT_Recharge_Ntf recharge;
    recharge.set_money(600);
    recharge.set_shopid(3);
    recharge.set_dollar(60);
    // The expected parameters are compared as whole strings. For the recharge that fixes the key
    // order as dollar, money, shopid, although the setters above run in another order.
    struct Case {
        std::function<void()> call;
        std::vector<std::string> expected;
    } cases[] = {
        {[&] { sdk.CallSdkByFunctionName("show_bbs"); },
         {"Default", "show_bbs", R"({"function":"show_bbs"})"}},
        {[&] {
             // The parameter text of this call goes out unchanged, without being wrapped in JSON.
             sdk.TraditionalCallSdk("Default", "ReportQuilloPlayEvent",
                                    "EventId=EVENT_NAME_GAME_START|ServerId=5");
         },
         {"Default", "ReportQuilloPlayEvent", "EventId=EVENT_NAME_GAME_START|ServerId=5"}},
        {[&] { sdk.CommonUnityCallSdk("Default", "ShowAdView", ""); }, {"Default", "ShowAdView", ""}},
        {[&] { sdk.CallSdkLoginDays(4); }, {"Default", "LoginDays", R"({"days":4})"}},
        {[&] { sdk.CallSdkRechargeComplete(recharge); },
         {"Default", "RechargeComplete", R"({"dollar":60,"money":600,"shopid":3})"}},
        {[&] { sdk.CallSdkContactGM(); },
         {"Default", "ContactGM",
          "ServerId=5|RoleId=77|RoleName=Ann|RoleLevel=12|CreateTime=1000|VipLevel=3"}},
    };
    for (const Case& c : cases) {
        Engine::BridgeHost::Get().ClearCalls();
        c.call();
        // Stops the test on a wrong count, since the next line indexes the first call.
        ASSERT_EQ(Calls().size(), 1u);
        EXPECT_EQ(Calls()[0], c.expected);
    }
}

TEST_F(Sdk, LoginDataCompleteAndLoginDaysAreReported) {
    Player();
    auto* hub = Observers::Facade::Notifier();
    // The notification is sent straight through the hub under the command's name, so no server
    // connection is needed.
    hub->SendNotification(
        Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_LOGINDATACOMPLETE_NTF),
        Observers::NotificationBody(std::make_shared<Zel::Protocol::LOBBY2CLIENT_LoginDataComplete_Ntf>()));
    auto days = std::make_shared<Zel::Protocol::Lobby2Client_KeepLogin_Ntf>();
    days->set_days(9);
    hub->SendNotification(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_KEEP_LOGIN_NTF),
                          Observers::NotificationBody(days));
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0][1], "ReportLoginSuccess");
    // Parsed and not compared as text, so key order and further fields do not matter here.
    Json report = Json::parse(calls[0][2]);
    EXPECT_EQ(report["serverId"], 5);
    // The role id is sent as a string while the server id is a number; JSON comparison tells "77"
    // from 77.
    EXPECT_EQ(report["roleId"], "77");
    EXPECT_EQ(report["level"], 12);
    EXPECT_EQ(report["fightValue"], 4321);
    EXPECT_EQ(report["diamond"], 50);
    EXPECT_EQ(calls[1], (std::vector<std::string>{"Default", "LoginDays", R"({"days":9})"}));
}

TEST_F(Sdk, TheServersBindRewardStateSaysWhichRewardsWereTaken) {
    auto* hub = Observers::Facade::Notifier();
    struct Case {
        bool email, account;
    } cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    // The cases share one SDK object, so going from {true, false} to {false, true} shows that a
    // flag is cleared as well as set.
    for (const Case& c : cases) {
        auto ntf = std::make_shared<Zel::Protocol::Lobby2Client_BindRewardsStatus_Ntf>();
        ntf->set_got_email_rewards(c.email);
        ntf->set_got_kestrow_rewards(c.account);
        hub->SendNotification(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_BIND_REWARDS_STATUS_NTF),
                              Observers::NotificationBody(ntf));
        EXPECT_EQ(sdk.isGotEmailReward, c.email) << c.email << c.account;
        EXPECT_EQ(sdk.isGotAccountReward, c.account) << c.email << c.account;
    }
    // A notice without its body changes nothing.
    sdk.isGotEmailReward = true;
    hub->SendNotification(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_BIND_REWARDS_STATUS_NTF));
    EXPECT_TRUE(sdk.isGotEmailReward);
}

TEST_F(Sdk, TheEditionMessageAppliesTheNumberAndTheLanguagesOfItsRow) {
    world.Edition(7);
    world.Step();
    EXPECT_TRUE(sdk.editionApplied);
    EXPECT_EQ(sdk.sdkSign, 7);
    EXPECT_EQ(Zel::Game::GameProxy::Instance()->baseConfigVO.sdkSign, 7);
    EXPECT_EQ(Zel::Game::GameProxy::Instance()->baseConfigVO.paysign, 1);  // PaySign of the row
    auto* language = GameBase::Language::Language::instance;
    using GameBase::Language::ELanguageType;
    EXPECT_EQ(language->PreCompileLanguageTypeList(),
              (std::vector<ELanguageType>{ELanguageType::zh_cn, ELanguageType::en_us}));
    EXPECT_EQ(language->CurrentLanguage(), ELanguageType::en_us);  // from the device's language
    // Reading a word shows that the language switch reaches the word table and not just the
    // language setting.
    EXPECT_EQ(StartupTest::StartupWorld::Word(10040061), "The server is under maintenance");
    // An edition the table doesn't know keeps no pay sign of the one before.
    world.Edition(8);
    world.Step();
    EXPECT_EQ(Zel::Game::GameProxy::Instance()->baseConfigVO.sdkSign, 8);
    EXPECT_EQ(Zel::Game::GameProxy::Instance()->baseConfigVO.paysign, 0);
}

TEST_F(Sdk, MalformedMessagesAreRefusedAndChangeNothing) {
    auto* proxy = Zel::Net::ProtocolProxy::Instance();
    // One message for each way to be wrong: not an object, no event, a missing number, text for a
    // number, a negative number, a status out of range, an empty user id and an unknown kind. They
    // run against the same SDK object, so a value that slips through is caught right after its
    // message.
    for (const char* message : {R"([1,2])", R"({"sdkSign":7})", R"({"event":"edition"})",
                                R"({"event":"edition","sdkSign":"seven"})",
                                R"({"event":"edition","sdkSign":-3})", R"({"event":"network","status":7})",
                                R"({"event":"sdk_login","userId":""})", R"({"event":"no_such_kind"})"}) {
        Engine::BridgeHost::Get().Inject(message);
        world.Step();
        EXPECT_FALSE(sdk.editionApplied) << message;
        EXPECT_EQ(sdk.sdkSign, 0) << message;
        EXPECT_TRUE(sdk.platformUserId.empty()) << message;
        // WIFI is the status before any report, so the refused status 7 must leave it in place.
        EXPECT_EQ(proxy->NetStatus(), Zel::Net::ENetStatus::WIFI) << message;
    }
}

TEST_F(Sdk, TheNetworkReportBecomesTheNetStatus) {
    // Status 2 stands for a mobile network. It differs from the starting WIFI, so the check can't
    // pass unless the message was applied.
    world.Bridge({{"event", "network"}, {"status", 2}});
    world.Step();
    EXPECT_EQ(Zel::Net::ProtocolProxy::Instance()->NetStatus(), Zel::Net::ENetStatus::MOBILE);
}

TEST_F(Sdk, TheLoginTokenNeverReachesTheLog) {
    // The capture has to exist before the login message is handled, or it would miss the lines in
    // question.
    StartupTest::LogCapture log;
    world.SdkLogin("user-1", "SECRET-TOKEN-123");
    world.Step();
    EXPECT_EQ(sdk.platformUserId, "user-1");
    // The message kind is logged. Finding it proves that the capture works, which gives the
    // missing token below its meaning.
    EXPECT_TRUE(log.Contains("bridge message: sdk_login"));
    EXPECT_FALSE(log.Contains("SECRET-TOKEN-123"));
}

TEST_F(Sdk, CardShopSwitchAndDongPrices) {
    // Without the remote setting the answer is an empty string, not "0".
    EXPECT_EQ(sdk.UnityCallTraditional(), "");
    world.Bridge({{"event", "remote_setting"}, {"key", "ShopIsMycard"}, {"value", "1"}});
    world.Step();
    EXPECT_EQ(sdk.UnityCallTraditional(), "1");
    sdk.sdkSign = SdkBase::MyCardSdkSign;
    EXPECT_EQ(sdk.UnityCallTraditional(), "1");
    EXPECT_FALSE(sdk.ShowYueNanPrice());
    // Known dollar prices have fixed dong texts; no single rate gives both 22.000 for 0.99 and
    // 2.299.000 for 99.99. A price without such a text, here 3.50 or the empty string, comes back
    // unchanged.
    const std::pair<const char*, const char*> prices[] = {
        {"0.99", "22.000 VND"}, {"99.99", "2.299.000 VND"}, {"3.50", "3.50"}, {"", ""}};
    for (const auto& [dollar, dong] : prices)
        EXPECT_EQ(SdkBase::ChangeDollorToYueNanDun(dollar), dong) << dollar;
}

TEST_F(Sdk, RechargeStartsThePlatformPaymentOfAKnownGood) {
    Player();
    StartupTest::LogCapture log;
    // With no lookup installed, Recharge must log the shop id and make no platform call.
    SdkBase::SetGoodsLookup(nullptr);
    sdk.Recharge(3);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(log.Contains("no recharge good with shop id 3"));

    SdkBase::SetGoodsLookup([](uint32_t shopId) -> std::optional<Zel::Platform::RechargeGoods> {
        if (shopId != 3)
            return std::nullopt;
        return Zel::Platform::RechargeGoods{3, 600, 10040061, "zel.gems.60", "CNY"};
    });
    sdk.Recharge(3);
    // The lookup is static and would outlive this test. It is removed before the assertions,
    // because a failing ASSERT returns at once.
    SdkBase::SetGoodsLookup(nullptr);
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0][1], "Pay");
    Json pay = Json::parse(calls[0][2]);
    EXPECT_EQ(pay["shopId"], 3);
    EXPECT_EQ(pay["price"], 600);
    EXPECT_EQ(pay["productId"], "zel.gems.60");
    EXPECT_EQ(pay["currency"], "CNY");
    EXPECT_EQ(pay["roleId"], "77");
    EXPECT_EQ(pay["serverId"], 5);
}

// A payment-page edition signs the query with its configured key; a key that does not read is refused
// without opening the page and without writing the key anywhere.
TEST_F(Sdk, RechargeThroughThePaymentPageSignsTheQueryWithTheEditionsKey) {
    using GameBase::Core::Base64;
    using GameBase::Core::Bytes;
    using GameBase::Core::RSAUtil;
    // The key pair is made for this run. The shared pointer frees it through EVP_PKEY_free.
    std::shared_ptr<EVP_PKEY> pkey(EVP_RSA_gen(1024), EVP_PKEY_free);
    ASSERT_TRUE(pkey);
    // Called with a null pointer, the OpenSSL encoders allocate the buffer themselves and return
    // its length, so it is copied and then freed here. A negative length, meaning failure, gives
    // an empty string.
    auto der = [](auto encode) {
        unsigned char* bytes = nullptr;
        int n = encode(&bytes);
        Bytes out(bytes, bytes + std::max(n, 0));
        OPENSSL_free(bytes);
        return Base64::Encode(out);
    };
    PKCS8_PRIV_KEY_INFO* p8 = EVP_PKEY2PKCS8(pkey.get());
    const std::string privateKey = der([&](unsigned char** b) { return i2d_PKCS8_PRIV_KEY_INFO(p8, b); });
    // The PKCS8 object is separate from the key and is freed once its bytes have been encoded.
    PKCS8_PRIV_KEY_INFO_free(p8);
    const std::string publicKey = der([&](unsigned char** b) { return i2d_PUBKEY(pkey.get(), b); });
    const auto urlDecode = [](std::string_view text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            // Turns "%2F" into the character 0x2F, a slash, and skips the two digits. A percent
            // sign without two characters after it is copied as it is, and a plus stays a plus,
            // which matters for Base64 signatures.
            if (text[i] == '%' && i + 2 < text.size()) {
                out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    // Replaces the channel table with a single row for edition 7 that has a payment page and the
    // given key. Base64 contains no comma, so the key fits into one column.
    const auto channelWithKey = [&](const std::string& key) {
        world.overrides->Put("config/sdk_channel",
                             "SdkSign,PaySign,LoginHost,LoginPort,Logo,LoginBg,I18n,FanPageURL,ShareWordId,"
                             "CoinIcon,PasswordWord,CommentURL,CommentMode,PayUrl,PayPrivateKey\n"
                             "7,1,127.0.0.1,1,,texture/login/bg,0_1_3,,0,currency_rmb,0,,0,"
                             "https://pay.example/zel," +
                                 key + "\n");
        // Tables already read are cached; without this the second call would still work with the
        // first key.
        Zel::Game::ConfigCacheRegistry::ClearAll();
    };
    Player();
    sdk.sdkSign = 7;
    SdkBase::SetGoodsLookup([](uint32_t shopId) -> std::optional<Zel::Platform::RechargeGoods> {
        // The space and the slash in the product id are there to show the escaping: they must
        // appear as %20 and %2F in the query.
        return Zel::Platform::RechargeGoods{shopId, 600, 10040061, "zel gems/60", "CNY"};
    });
    Engine::WebView& page = Engine::WebView::Get();

    channelWithKey(privateKey);
    // Closed first, so that an open page afterwards can only come from this Recharge.
    page.Close();
    sdk.Recharge(3);
    ASSERT_TRUE(page.IsOpen());
    const std::string url = page.url();
    const std::string prefix = "https://pay.example/zel?";
    ASSERT_TRUE(url.starts_with(prefix)) << url;
    const size_t signAt = url.find("&sign=");
    ASSERT_NE(signAt, std::string::npos) << url;
    // The signature covers the text between the question mark and "&sign=", in its escaped form.
    const std::string query = url.substr(prefix.size(), signAt - prefix.size());
    EXPECT_EQ(query, "shopId=3&price=600&currency=CNY&productId=zel%20gems%2F60&serverId=5&roleId=77");
    // The 6 skips "&sign=" itself.
    const std::string signature = urlDecode(std::string_view(url).substr(signAt + 6));
    EXPECT_TRUE(RSAUtil::verify(query, signature, publicKey));
    // The same signature must fail for a changed query, which shows that the check above depends
    // on the text.
    EXPECT_FALSE(RSAUtil::verify(query + "&x=1", signature, publicKey));
    EXPECT_TRUE(Calls().empty());

    // 120 characters are whole Base64 groups and still decode, to 90 bytes, but the key structure
    // inside is cut short.
    const std::string brokenKey = privateKey.substr(0, 120);
    channelWithKey(brokenKey);
    page.Close();
    StartupTest::LogCapture log;
    sdk.Recharge(3);
    SdkBase::SetGoodsLookup(nullptr);
    EXPECT_FALSE(page.IsOpen());
    EXPECT_TRUE(log.Contains("the edition's payment key does not sign"));
    // Looks for the first 40 characters, so a partly logged key is found as well.
    EXPECT_FALSE(log.Contains(brokenKey.substr(0, 40)));
    EXPECT_TRUE(Calls().empty());
    sdk.sdkSign = 0;
}

TEST_F(Sdk, APauseLongerThanTheLogoutTimeRestartsTheGame) {
    // The pause message gets its own step before the clock moves, so that the waiting time falls
    // between pause and resume.
    const auto pauseFor = [&](double seconds) {
        world.Bridge({{"event", "pause"}});
        world.Step();
        world.Step(seconds);
        world.Bridge({{"event", "resume"}});
        world.Step();
        world.Step();
    };
    pauseFor(10.0);
    EXPECT_EQ(world.scenesBuilt, 1);
    pauseFor(61.0);  // LogoutTime is 60 s
    // 10 seconds stayed below the limit and kept the scene; 61 exceed it, so a second scene is
    // built.
    EXPECT_EQ(world.scenesBuilt, 2);
    EXPECT_NE(SdkBase::Instance(), nullptr);
}

}  // namespace
