#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_Recharge_Ntf;
}

namespace Zel::Platform {

// One recharge good as the payment needs it; the recharge shop installs the lookup (SetGoodsLookup).
struct RechargeGoods {
    uint32_t shopId = 0;
    uint32_t priceCents = 0;  // basePrice.count
    uint32_t nameWordId = 0;
    std::string productStringID;
    std::string currency;
};

// The bridge to the Android layer, through the engine's bridge host. Outgoing calls go to the bridge class's
// static call "platformCall" with three texts (module, action, parameters). Incoming messages are JSON
// objects whose "event" names their kind; each kind is applied here or handed to the platform controller.
// Texts that a message carries for the SDK (tokens, receipts) are never written to the log.
class SdkBase final : public Engine::Component {
    ZEL_COMPONENT(SdkBase)

public:
    static constexpr const char* BridgeClass = "com.tovrax.zel.SdkJava";
    static constexpr const char* PlatformCall = "platformCall";
    static constexpr const char* DefaultModule = "Default";
    // The edition whose card-payment shop is always on.
    static constexpr int32_t MyCardSdkSign = 1073;

    static thread_local SdkBase* instance;
    static SdkBase* Instance() { return instance; }

    // --- the edition, as the Android layer reports it
    int32_t sdkSign = 0;
    bool editionApplied = false;
    // The user id of the platform account login; empty until the SDK reports a login.
    std::string platformUserId;
    bool isGotEmailReward = false;
    bool isGotAccountReward = false;
    // Whether the platform account and the e-mail are bound to this game account.
    bool isKestrowBound = false;
    bool isEmailBound = false;
    // The voucher balance of one app-store channel edition; quorvatIconAction is raised when it is set.
    std::string Quorvat_Diamond;
    Engine::Event<> quorvatIconAction;
    // Raised once the edition's start-up message has been applied, and on every SDK login with the user id.
    Engine::Event<> editionAppliedHandler;
    Engine::Event<const std::string&> sdkLoginHandler;
    Engine::Event<> sdkLogoutHandler;
    // Raised with the type of a successful account binding (0 e-mail, other account kinds).
    Engine::Event<int32_t> bindSuccHandler;

    // --- calls into the Android layer
    // Passes the three texts to the bridge's "platformCall"; its answer is ignored. Nothing without a
    // runtime.
    void TraditionalCallSdk(const std::string& module, const std::string& action, const std::string& params);
    void CommonUnityCallSdk(const std::string& module, const std::string& action, const std::string& text);
    // Module "Default", action = name, parameters the JSON {"function": name}.
    void CallSdkByFunctionName(const std::string& name);
    // Starts the platform account login; the result comes back as an "sdk_login" message.
    void SdkLogin();
    // Reports the game login (server, character, level, fighting capacity, diamonds).
    void ReportLoginSuccess();
    // Reports the completed recharge (price `money`, goods `shopid`, amount `dollar`).
    void CallSdkRechargeComplete(const Protocol::LOBBY2CLIENT_Recharge_Ntf& msg);
    void CallSdkLoginDays(uint32_t days);
    // "ContactGM" with the server, character, name, level, creation time and VIP level.
    void CallSdkContactGM();
    // Starts the platform payment of the recharge good; the server reports the outcome (cmdId 210031). An
    // unknown good is refused with a log line. A web-payment edition opens its payment page, signed with the
    // edition's key when its row holds one.
    void Recharge(uint32_t shopId);
    using GoodsLookup = std::function<std::optional<RechargeGoods>(uint32_t shopId)>;
    static void SetGoodsLookup(GoodsLookup lookup);

    // --- price display and remote switches
    bool ShowYueNanPrice() const { return false; }
    // The dong price of a dollar price tier ("0.99" -> "22.000 VND"); other texts unchanged.
    static std::string ChangeDollorToYueNanDun(const std::string& price);
    // "1" when the card-payment shop is on: always for edition 1073, else the remote setting "ShopIsMycard".
    std::string UnityCallTraditional() const;
    // A remote setting the Android layer reported ("remote_setting"); empty when unknown.
    std::string RemoteSetting(const std::string& key) const;

    // --- incoming
    // Applies one message from the Android layer. A message without a known "event" is logged and dropped.
    void OnBridgeMessage(const std::string& message);
    // Applies the edition: the number, and the language flag of its channel row (or of the message).
    void ApplyEdition(int32_t sign, const std::string& i18nFlag);

    // The game server's notices this bridge reports on.
    bool LOBBY2CLIENT_LOGINDATACOMPLETE_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_KEEP_LOGIN_NTF_Handler(Observers::INotification* n);
    // Whether the rewards for binding the e-mail and the platform account were already taken.
    bool LOBBY2CLIENT_BIND_REWARDS_STATUS_NTF_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPause();
    void OnResume();

    std::map<std::string, std::string> m_remoteSettings;
    std::optional<double> m_pausedAt;  // real time of the last pause
    Observers::RouteTable m_routes;
};

}  // namespace Zel::Platform
