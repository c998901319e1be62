// The local run's stand-in for the platform's payment: which outgoing calls become the dev server's "pay"
// command, and the client's own payment reaching it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/LocalPayment.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/hub/Facade.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "platform/SdkBase.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::BridgeHost;
using ZelApp::LocalPayment;

// Builds the call a payment makes: the module, the action "Pay" and the parameter text, in that
// order. The text goes in as given, so the tests can pass broken JSON through the same path as
// good JSON.
BridgeHost::Call PayCall(const std::string& params) {
    return {Zel::Platform::SdkBase::PlatformCall, {Zel::Platform::SdkBase::DefaultModule, "Pay", params}, 0};
}

TEST(LocalPayment, APaymentWithWellFormedNumbersBecomesThePayCommand) {
    struct Case {
        const char* params;
        const char* command;
    };
    // Each id may come as a JSON number or as a string of digits, and the two may differ in one
    // call. The command names the role first, whatever the order in the JSON: shopId 7 with roleId
    // 42 gives "pay 42 7". Price and server do not enter it. The last case holds the largest
    // values that fit, 2^32-1 for the shop and 2^64-1 for the role; the malformed list below has a
    // shop id one higher, which is refused.
    for (const Case& c : {
             Case{R"({"shopId":3501,"price":650,"roleId":"1001","serverId":1})", "pay 1001 3501"},
             Case{R"({"shopId":7,"roleId":42})", "pay 42 7"},
             Case{R"({"shopId":"3501","roleId":1001})", "pay 1001 3501"},
             Case{R"({"shopId":4294967295,"roleId":"18446744073709551615"})",
                  "pay 18446744073709551615 4294967295"},
         }) {
        EXPECT_EQ(LocalPayment::CommandFor(PayCall(c.params)), std::optional<std::string>(c.command))
            << c.params;
    }
}

// Both groups return nullopt, so only the log tells them apart: a call that is no payment stays
// silent, while a payment with unusable parameters leaves a line. A "Pay" with no parameter text
// at all counts among the silent ones.
TEST(LocalPayment, AnythingElseSendsNothingAndAMalformedPaymentIsLogged) {
    ZelTest::LogCapture log;
    // Not payments: nothing to say.
    for (const BridgeHost::Call& call :
         {BridgeHost::Call{"show_videoAD", {}, 0},
          BridgeHost::Call{"platformCall", {"Default", "RechargeComplete", R"({"shopid":1})"}, 0},
          BridgeHost::Call{"platformCall", {"Default", "Pay"}, 0},
          BridgeHost::Call{"otherCall", {"Default", "Pay", R"({"shopId":1,"roleId":"1"})"}, 0}})
        EXPECT_EQ(LocalPayment::CommandFor(call), std::nullopt) << call.function;
    // Has to come before the malformed cases, since the capture keeps their lines and this check
    // would then fail.
    EXPECT_FALSE(log.Contains("local payment dropped"));
    // Payments that cannot be reported: dropped, each with a line.
    const char* malformed[] = {
        "not json",
        R"([3501, "1001"])",
        R"({"roleId":"1001"})",
        R"({"shopId":3501})",
        R"({"shopId":-1,"roleId":"1001"})",
        R"({"shopId":35.5,"roleId":"1001"})",
        R"({"shopId":"+3501","roleId":"1001"})",
        R"({"shopId":" 3501","roleId":"1001"})",
        R"({"shopId":4294967296,"roleId":"1001"})",
        R"({"shopId":3501,"roleId":"10a"})",
        R"({"shopId":3501,"roleId":""})",
        R"({"shopId":3501,"roleId":"-1"})",
        R"({"shopId":3501,"roleId":"1001 2"})",
        R"({"shopId":3501,"roleId":"99999999999999999999"})",
    };
    for (const char* params : malformed) {
        // Counted afresh for each case: a plain Contains would be satisfied by the line of an
        // earlier one. The check below wants exactly one more line.
        const size_t before = log.Count("local payment dropped");
        EXPECT_EQ(LocalPayment::CommandFor(PayCall(params)), std::nullopt) << params;
        EXPECT_EQ(log.Count("local payment dropped"), before + 1) << params;
    }
}

// The client's own payment: the recharge good's shop id and the player's character id reach the dev server.
TEST(LocalPayment, TheClientsPaymentIsForwardedWithItsCharacterAndGoods) {
    Engine::Runtime runtime;
    ZelTest::LogCapture log;
    Engine::SceneObject* root = Engine::SceneObject::Create("root");
    root->AddComponent<Observers::Facade>();
    auto* game = root->AddComponent<Zel::Game::GameProxy>();
    auto* sdk = root->AddComponent<Zel::Platform::SdkBase>();
    auto player = std::make_unique<Zel::Game::PlayerInfo>();
    // Set before the move below, which leaves this pointer null. This id becomes the role in the
    // expected "pay 1001 3501".
    player->charId = 1001;
    game->SetPlayerInfo(std::move(player));
    runtime.Step(0.0);
    // The lookup is set on the class, not on this object, so it would outlast the test; it is
    // emptied again at the end.
    Zel::Platform::SdkBase::SetGoodsLookup(
        [](uint32_t shopId) -> std::optional<Zel::Platform::RechargeGoods> {
            // Only 3501 is a known good. For 3999 the empty result stops the recharge before a
            // payment goes out.
            if (shopId != 3501)
                return std::nullopt;
            Zel::Platform::RechargeGoods goods;
            goods.shopId = shopId;
            goods.priceCents = 650;
            return goods;
        });
    std::vector<std::string> sent;
    bool devServerTakes = true;
    // The callback holds both locals by reference, so changing devServerTakes later changes its
    // answer without a second Forward. Its return value decides whether the payment is logged as
    // reported or as lost.
    LocalPayment::Forward(BridgeHost::Get(), [&](const std::string& line) {
        sent.push_back(line);
        return devServerTakes;
    });
    sdk->Recharge(3501);
    sdk->Recharge(3999);  // no such good: no payment at all
    sdk->CallSdkLoginDays(3);
    // Comparing the whole list also proves that neither the unknown good nor the login-days call
    // added a line.
    EXPECT_EQ(sent, (std::vector<std::string>{"pay 1001 3501"}));
    EXPECT_TRUE(log.Contains("local payment reported to the dev server: pay 1001 3501"));
    devServerTakes = false;
    sdk->Recharge(3501);
    // The refused line was still handed to the callback, once: two entries in all, so a loss is
    // logged and not tried again here.
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_TRUE(log.Contains("local payment lost"));
    Zel::Platform::SdkBase::SetGoodsLookup({});
    Engine::SceneObject::Destroy(root);
    runtime.Step(0.0);
}

}  // namespace

namespace {

// The card editions' card-store calls are recorded as "<action> <parameters>"; no other call is.
TEST(LocalPayment, TheCardStoreCallsAreRecordedAndNothingElse) {
    using Zel::Platform::SdkBase;
    // Not JSON, unlike the parameters of "Pay": the text is carried over unchanged after the
    // action and one space.
    const std::string params = "Type=card|ServerId=1|RoleId=1001|PayDescription=x";
    EXPECT_EQ(LocalPayment::CardPaymentFor({SdkBase::PlatformCall, {"Default", "pirn_pay", params}, 0}),
              std::optional<std::string>("pirn_pay " + params));
    EXPECT_EQ(
        LocalPayment::CardPaymentFor({SdkBase::PlatformCall, {"Default", "PlayQuilloMycardPay", params}, 0}),
        std::optional<std::string>("PlayQuilloMycardPay " + params));
    // Each call misses one condition: a different action, no parameter text, a different function
    // name.
    for (const BridgeHost::Call& call :
         {BridgeHost::Call{SdkBase::PlatformCall, {"Default", "Pay", R"({"shopId":1,"roleId":"1"})"}, 0},
          BridgeHost::Call{SdkBase::PlatformCall, {"Default", "pirn_pay"}, 0},
          BridgeHost::Call{"otherCall", {"Default", "pirn_pay", params}, 0}})
        EXPECT_EQ(LocalPayment::CardPaymentFor(call), std::nullopt) << call.function;

    Engine::Runtime runtime;
    std::vector<std::string> recorded;
    LocalPayment::RecordCardPayments(BridgeHost::Get(),
                                     [&recorded](const std::string& line) { recorded.push_back(line); });
    BridgeHost::Get().CallPlatform(SdkBase::PlatformCall, {"Default", "pirn_pay", params});
    // This one must leave no trace: the list compared below holds the card-store call alone.
    BridgeHost::Get().CallPlatform(SdkBase::PlatformCall, {"Default", "Pay", "{}"});
    EXPECT_EQ(recorded, std::vector<std::string>{"pirn_pay " + params});
}

}  // namespace
