/*
 * Carries calls from the game to the Android layer and messages back. Outgoing methods gather
 * their values, pack them as text and end in TraditionalCallSdk, except for web payments, which
 * open a page. Incoming text enters at OnBridgeMessage, which checks it, updates the public state
 * and raises the matching event, or passes it to another controller. Game server notices take a
 * second way in, through the routes registered in Start. Many methods read the player from
 * GameProxy and fall back to zero or empty values when it is absent.
 */
#include "platform/SdkBase.h"

#include <cctype>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/device/BridgeHost.h"
#include "engine/device/WebView.h"
#include "framework/crypto/RSAUtil.h"
#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/RouteTable.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "framework/net/ProtocolProxy.h"
#include "game/EBaseResType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "platform/PlatformController.h"
#include "platform/SdkChannelData.h"
#include "protocol/proto/login.pb.h"
#include "startup/LoginServerController.h"

namespace Zel::Platform {

using GameBase::MDebug;
using Json = nlohmann::json;

thread_local SdkBase* SdkBase::instance = nullptr;

namespace {
// Held per thread: a lookup installed on one thread is not seen by Recharge on another. It belongs
// to no SdkBase object and so outlives each of them.
thread_local SdkBase::GoodsLookup t_goodsLookup;

template <class T>
std::shared_ptr<T> BodyOf(Observers::INotification* n) {
    return n ? n->Body().As<T>() : nullptr;
}

// Reads a field as text and also accepts an integer, so {"userId": 42} gives "42". A missing field
// or another type, such as a boolean or a fraction, gives empty text, which callers treat as
// absent.
std::string Text(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    if (it->is_number_integer())
        return std::to_string(it->get<int64_t>());
    return {};
}

// Reads a field as an integer and also accepts one written as text. A missing or unusable field
// gives no value instead of an exception, so the caller picks the default or refuses the message.
std::optional<int64_t> Integer(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end())
        return std::nullopt;
    if (it->is_number_integer())
        return it->get<int64_t>();
    if (it->is_string()) {
        try {
            size_t used = 0;
            const std::string s = it->get<std::string>();
            int64_t v = std::stoll(s, &used);
            // The whole text must be a number: "12" gives 12, while "12x" stops after 2 of 3
            // characters and is refused. Text without digits or beyond 64 bits makes stoll throw,
            // which ends in the same empty result.
            if (used == s.size())
                return v;
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

std::string UrlEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a negative char would be outside the range isalnum accepts and
    // would index before the start of the hex table. Each byte of a multi-byte character is
    // escaped separately.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits give the first digit and the low four the second: '+' is 0x2B, so
            // it becomes "%2B".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

const Observers::Route<SdkBase> kRoutes[] = {
    {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_LOGINDATACOMPLETE_NTF),
     &SdkBase::LOBBY2CLIENT_LOGINDATACOMPLETE_NTF_Handler},
    {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_KEEP_LOGIN_NTF),
     &SdkBase::LOBBY2CLIENT_KEEP_LOGIN_NTF_Handler},
    {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_BIND_REWARDS_STATUS_NTF),
     &SdkBase::LOBBY2CLIENT_BIND_REWARDS_STATUS_NTF_Handler},
};
}  // namespace

void SdkBase::Awake() {
    Engine::ClaimSingleton(instance, this, "SdkBase must be singleton");
    if (Engine::Runtime::TryCurrent())
        Engine::BridgeHost::Get().onMessage.Add(this, &SdkBase::OnBridgeMessage);
}

void SdkBase::Start() {
    m_routes.Register(this, kRoutes, "SdkBase");
}

void SdkBase::OnDestroy() {
    // The subscription made in Awake is taken back here, so the bridge host does not call into a
    // destroyed component.
    if (Engine::Runtime::TryCurrent())
        Engine::BridgeHost::Get().onMessage.Remove(this, &SdkBase::OnBridgeMessage);
    m_routes.Remove();
    Engine::ReleaseSingleton(instance, this);
}

// --- outgoing

void SdkBase::TraditionalCallSdk(const std::string& module, const std::string& action,
                                 const std::string& params) {
    // The outgoing calls that end here are dropped silently without a runtime, so callers need no
    // check of their own.
    if (!Engine::Runtime::TryCurrent())
        return;
    Engine::BridgeHost::Get().CallPlatform(PlatformCall, {module, action, params});
}

void SdkBase::CommonUnityCallSdk(const std::string& module, const std::string& action,
                                 const std::string& text) {
    TraditionalCallSdk(module, action, text);
}

void SdkBase::CallSdkByFunctionName(const std::string& name) {
    TraditionalCallSdk(DefaultModule, name, Json{{"function", name}}.dump());
}

void SdkBase::SdkLogin() {
    TraditionalCallSdk(DefaultModule, "Login", "");
}

void SdkBase::ReportLoginSuccess() {
    // Starts as an empty object, so without a game proxy the report is still sent, as "{}".
    // Without a player only the role fields are left out.
    Json info = Json::object();
    if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
        const Login::ServerData& server = proxy->baseConfigVO.currentServerData;
        info["serverId"] = server.serverId;
        info["serverName"] = server.serverName;
        if (const Game::PlayerInfo* player = proxy->playerInfo()) {
            info["roleId"] = std::to_string(player->charId);
            info["roleName"] = player->playerName;
            info["fightValue"] = player->PlayerEffect;
        }
        // Level and diamonds come from the proxy's base resources and do not need the player
        // record.
        info["level"] = proxy->GetBaseRes(Game::EBaseResType::Level);
        info["diamond"] = proxy->GetBaseRes(Game::EBaseResType::Diamond);
    }
    TraditionalCallSdk(DefaultModule, "ReportLoginSuccess", info.dump());
}

void SdkBase::CallSdkRechargeComplete(const Protocol::LOBBY2CLIENT_Recharge_Ntf& msg) {
    TraditionalCallSdk(
        DefaultModule, "RechargeComplete",
        Json{{"money", msg.money()}, {"shopid", msg.shopid()}, {"dollar", msg.dollar()}}.dump());
}

void SdkBase::CallSdkLoginDays(uint32_t days) {
    TraditionalCallSdk(DefaultModule, "LoginDays", Json{{"days", days}}.dump());
}

// Unlike the JSON calls, this one sends a single text of Name=value pairs joined by '|'. Values
// that cannot be read keep their starting values, such as role "0" and level 0.
void SdkBase::CallSdkContactGM() {
    uint32_t serverId = 0;
    std::string roleId = "0", roleName;
    uint32_t level = 0, createTime = 0, vip = 0;
    if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
        serverId = proxy->baseConfigVO.currentServerData.serverId;
        if (const Game::PlayerInfo* player = proxy->playerInfo()) {
            roleId = std::to_string(player->charId);
            roleName = player->playerName;
            createTime = player->createTime;
        }
        level = proxy->GetBaseRes(Game::EBaseResType::Level);
        vip = proxy->GetBaseRes(Game::EBaseResType::VipLevel);
    }
    TraditionalCallSdk(
        DefaultModule, "ContactGM",
        Zel::Format("ServerId={0}|RoleId={1}|RoleName={2}|RoleLevel={3}|CreateTime={4}|VipLevel={5}",
                    serverId, roleId, roleName, level, createTime, vip));
}

void SdkBase::SetGoodsLookup(GoodsLookup lookup) {
    t_goodsLookup = std::move(lookup);
}

void SdkBase::Recharge(uint32_t shopId) {
    // No installed lookup and an unknown shop id end alike: an error line and no payment.
    std::optional<RechargeGoods> goods = t_goodsLookup ? t_goodsLookup(shopId) : std::nullopt;
    if (!goods) {
        MDebug::LogError("Recharge: no recharge good with shop id " + std::to_string(shopId));
        return;
    }
    std::string roleId = "0";
    uint32_t serverId = 0;
    if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
        serverId = proxy->baseConfigVO.currentServerData.serverId;
        if (const Game::PlayerInfo* player = proxy->playerInfo())
            roleId = std::to_string(player->charId);
    }
    const std::string name = GameBase::Language::Language::GetLanguageById(goods->nameWordId);
    auto row = SdkChannelData::GetSdkChannelData();
    // The edition's row decides the way of payment: a payUrl leads to the web page and returns,
    // and everything else goes on to the platform's "Pay" call below.
    if (row && !row->payUrl.empty()) {
        // The order of the fields is part of what gets signed. Currency and product id are free
        // text and are escaped; the other values are plain digits.
        std::string query =
            "shopId=" + std::to_string(goods->shopId) + "&price=" + std::to_string(goods->priceCents) +
            "&currency=" + UrlEncode(goods->currency) + "&productId=" + UrlEncode(goods->productStringID) +
            "&serverId=" + std::to_string(serverId) + "&roleId=" + roleId;
        if (!row->payPrivateKey.empty()) {
            try {
                // The signature covers the query as it stands before "&sign=" is added, with its
                // values already escaped. The signature is escaped in turn, so that characters
                // like '+' or '=' survive in the address.
                query += "&sign=" + UrlEncode(GameBase::Core::RSAUtil::sign(query, row->payPrivateKey));
            } catch (const std::exception& e) {
                // The key itself never goes to the log.
                MDebug::LogError(std::string("Recharge: the edition's payment key does not sign: ") +
                                 e.what());
                // When signing fails the payment stops here; the page is not opened with an
                // unsigned query.
                return;
            }
        }
        if (Engine::Runtime::TryCurrent())
            Engine::WebView::Get().Open(row->payUrl + "?" + query);
        return;
    }
    // The price goes out as a whole number of cents, so 4.99 is sent as 499.
    TraditionalCallSdk(DefaultModule, "Pay",
                       Json{{"shopId", goods->shopId},
                            {"price", goods->priceCents},
                            {"name", name},
                            {"productId", goods->productStringID},
                            {"currency", goods->currency},
                            {"serverId", serverId},
                            {"roleId", roleId}}
                           .dump());
}

std::string SdkBase::ChangeDollorToYueNanDun(const std::string& price) {
    static const std::pair<const char*, const char*> tiers[] = {
        {"0.99", "22.000 VND"},   {"1.99", "45.000 VND"},     {"2.99", "69.000 VND"},
        {"4.99", "115.000 VND"},  {"9.99", "229.000 VND"},    {"19.99", "459.000 VND"},
        {"29.99", "689.000 VND"}, {"49.99", "1.149.000 VND"}, {"99.99", "2.299.000 VND"},
    };
    // The price is compared as text, not as a number: "4.99" gives "115.000 VND", but "4.990" or
    // "$4.99" comes back unchanged.
    for (const auto& [dollar, dong] : tiers)
        if (price == dollar)
            return dong;
    return price;
}

std::string SdkBase::UnityCallTraditional() const {
    if (sdkSign == MyCardSdkSign)
        return "1";
    return RemoteSetting("ShopIsMycard");
}

std::string SdkBase::RemoteSetting(const std::string& key) const {
    auto it = m_remoteSettings.find(key);
    return it == m_remoteSettings.end() ? std::string() : it->second;
}

// --- incoming

void SdkBase::ApplyEdition(int32_t sign, const std::string& i18nFlag) {
    sdkSign = sign;
    // The row may be missing for an unknown edition. The sign is applied all the same, with
    // paysign 0.
    auto row = SdkChannelData::GetSdkChannelData(sign);
    if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
        proxy->baseConfigVO.sdkSign = sign;
        proxy->baseConfigVO.paysign = row ? row->paysign : 0;
    }
    if (Login::LoginServerController* login = Login::LoginServerController::Instance())
        login->sdkSign = sign;
    // The language flag is chosen in three steps: the message's own flag, then the row's i18n,
    // then "0" with a warning.
    std::string flag = i18nFlag;
    if (flag.empty() && row)
        flag = row->i18n;
    if (flag.empty()) {
        MDebug::LogWarning("edition " + std::to_string(sign) +
                           " names no languages; the device's language decides");
        flag = "0";
    }
    if (GameBase::Language::Language* language = GameBase::Language::Language::instance) {
        try {
            language->InitPreCompileLanguage(flag);
        } catch (const std::exception& e) {
            // A flag the language module rejects is only logged. The edition still counts as
            // applied, so code waiting for editionAppliedHandler goes on.
            MDebug::LogError("edition " + std::to_string(sign) + ": bad language flag: " + e.what());
        }
    }
    // Set before the event is raised, so handlers that test the flag find it true. Sign, payment
    // sign and language have been dealt with by then too.
    editionApplied = true;
    editionAppliedHandler.Invoke();
}

void SdkBase::OnBridgeMessage(const std::string& message) {
    // With exceptions switched off, malformed text yields a discarded value, which the next test
    // refuses along with arrays and bare values.
    Json j = Json::parse(message, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        MDebug::LogWarning("bridge message refused: not a JSON object");
        return;
    }
    const std::string kind = Text(j, "event");
    // Only the kind is logged (cut short): messages carry account tokens and receipts.
    MDebug::Log("bridge message: " + kind.substr(0, 40));
    if (kind == "edition") {
        auto sign = Integer(j, "sdkSign");
        // The 64-bit value is checked against the int32_t range before the cast; a larger number
        // would otherwise turn into a different edition.
        if (!sign || *sign < 0 || *sign > INT32_MAX) {
            MDebug::LogWarning("bridge message edition refused: no valid sdkSign");
            return;
        }
        ApplyEdition(static_cast<int32_t>(*sign), Text(j, "i18n"));
    } else if (kind == "sdk_login" || kind == "account_login") {
        // Both login kinds are handled alike. An empty id is refused because an empty
        // platformUserId stands for "not logged in".
        std::string userId = Text(j, "userId");
        if (userId.empty()) {
            MDebug::LogWarning("bridge message " + kind + " refused: no user id");
            return;
        }
        platformUserId = userId;
        sdkLoginHandler.Invoke(platformUserId);
    } else if (kind == "sdk_logout") {
        // The id is cleared before the handlers run, so they already see the logged-out state; the
        // game reload comes last, after they have finished.
        platformUserId.clear();
        sdkLogoutHandler.Invoke();
        Game::GameController::ReLoadGame();
    } else if (kind == "network") {
        auto status = Integer(j, "status");
        // Only 0, 1 and 2 pass, so the cast to ENetStatus below gets no other number.
        if (!status || *status < 0 || *status > 2) {
            MDebug::LogWarning("bridge message network refused: status out of range");
            return;
        }
        if (Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance())
            proxy->NetStatus(static_cast<Net::ENetStatus>(*status));
    } else if (kind == "video_did_load" || kind == "videoAD_succ") {
        if (PlatformController* pc = PlatformController::Instance())
            pc->OnVideoMessage(kind);
    } else if (kind == "share_result") {
        if (PlatformController* pc = PlatformController::Instance())
            pc->OnShareResult(static_cast<int32_t>(Integer(j, "platform").value_or(0)),
                              static_cast<int32_t>(Integer(j, "stCode").value_or(0)), Text(j, "errorMsg"));
    } else if (kind == "pay_result") {
        // The payment's result is only logged here and changes no state; a missing code shows as
        // -1.
        MDebug::Log("platform payment ended with code " + std::to_string(Integer(j, "code").value_or(-1)));
    } else if (kind == "bind_succ") {
        bindSuccHandler.Invoke(static_cast<int32_t>(Integer(j, "type").value_or(0)));
    } else if (kind == "quorvat_diamond") {
        // Stored before the event is raised, since the event carries no value and handlers have to
        // read it from the member.
        Quorvat_Diamond = Text(j, "value");
        quorvatIconAction.Invoke();
    } else if (kind == "remote_setting") {
        const std::string key = Text(j, "key");
        if (key.empty())
            return;
        // A later report replaces the earlier one. A message without a value stores empty text,
        // which RemoteSetting returns just as it does for an unknown key.
        m_remoteSettings[key] = Text(j, "value");
    } else if (kind == "pause") {
        OnPause();
    } else if (kind == "resume") {
        OnResume();
    } else {
        MDebug::LogWarning("bridge message of unknown kind dropped: " + kind.substr(0, 40));
    }
}

void SdkBase::OnPause() {
    // A second pause without a resume between them moves the start forward, so only the time since
    // the latest pause counts.
    m_pausedAt = Engine::Time::realtimeSinceStartup();
}

void SdkBase::OnResume() {
    // A resume with no recorded pause does nothing. The record is cleared before the check below,
    // so each pause is judged at most once.
    if (!m_pausedAt)
        return;
    const double paused = Engine::Time::realtimeSinceStartup() - *m_pausedAt;
    m_pausedAt.reset();
    const float limit = Game::GameData::GetGameData().logoutTime;
    // The limit is in seconds and must be exceeded: with 300, a pause of 300 s continues and one
    // of 301 s restarts the game. A limit of 0 or less switches the restart off.
    if (limit > 0 && paused > limit) {
        MDebug::Log("paused for " + std::to_string(paused) + " s: restarting");
        Game::GameController::ReLoadGame();
    }
}

bool SdkBase::LOBBY2CLIENT_LOGINDATACOMPLETE_NTF_Handler(Observers::INotification*) {
    // The notice's content is not read; its arrival is the signal, and the values come from
    // GameProxy.
    ReportLoginSuccess();
    return true;
}

bool SdkBase::LOBBY2CLIENT_KEEP_LOGIN_NTF_Handler(Observers::INotification* n) {
    auto msg = BodyOf<Protocol::Lobby2Client_KeepLogin_Ntf>(n);
    if (!msg)
        return false;
    CallSdkLoginDays(msg->days());
    return true;
}

bool SdkBase::LOBBY2CLIENT_BIND_REWARDS_STATUS_NTF_Handler(Observers::INotification* n) {
    auto msg = BodyOf<Protocol::Lobby2Client_BindRewardsStatus_Ntf>(n);
    // Without a readable body both flags keep their earlier values instead of falling back to
    // false.
    if (!msg)
        return false;
    isGotEmailReward = msg->got_email_rewards();
    isGotAccountReward = msg->got_kestrow_rewards();
    return true;
}

}  // namespace Zel::Platform
