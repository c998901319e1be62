/*
 * Turns payment calls seen on the bridge into text lines and hands them to callbacks. CommandFor
 * and CardPaymentFor only translate a call, while Forward and RecordCardPayments subscribe
 * handlers that run them on each call. The two accept different action names, so one call yields a
 * line from at most one of them.
 */
#include "app/LocalPayment.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/SdkBase.h"

namespace ZelApp {

namespace {

// A whole number of 0 or more, as JSON's unsigned number or as decimal text, under `key`.
bool NumberAt(const nlohmann::json& params, const char* key, uint64_t& out) {
    if (!params.contains(key))
        return false;
    const nlohmann::json& value = params.at(key);
    // A negative or fractional JSON number is not unsigned, and falls through to the refusal
    // below.
    if (value.is_number_unsigned()) {
        out = value.get<uint64_t>();
        return true;
    }
    if (!value.is_string())
        return false;
    const std::string& text = value.get_ref<const std::string&>();
    // The whole text must be digits that fit 64 bits: "42" passes, while "42x", "-1" and " 42" do
    // not. "42x" still leaves 42 in `out`, so callers must heed the result.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<std::string> LocalPayment::CommandFor(const Engine::BridgeHost::Call& call) {
    using Zel::Platform::SdkBase;
    // The argument count is tested first because the indexing relies on it.
    if (call.function != SdkBase::PlatformCall || call.args.size() != 3 || call.args[1] != "Pay")
        return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either, so one test covers both cases.
    const nlohmann::json params = nlohmann::json::parse(call.args[2], nullptr, false);
    if (!params.is_object()) {
        Engine::Log::Warning("local payment dropped: its parameters are not a JSON object");
        return std::nullopt;
    }
    uint64_t shopId = 0, roleId = 0;
    // The shop id must fit 32 bits, so 4294967296 is refused; the role id may use all 64.
    if (!NumberAt(params, "shopId", shopId) || shopId > UINT32_MAX || !NumberAt(params, "roleId", roleId)) {
        Engine::Log::Warning("local payment dropped: shopId and roleId want whole numbers, got " +
                             call.args[2].substr(0, 120));
        return std::nullopt;
    }
    // The role comes first: role 1001 buying shop item 7 gives "pay 1001 7".
    return "pay " + std::to_string(roleId) + " " + std::to_string(shopId);
}

void LocalPayment::Forward(Engine::BridgeHost& host, Send send) {
    // The handler owns `send` itself, so what has to stay alive is whatever `send` refers to.
    host.onCall.Add(&host, [send = std::move(send)](const Engine::BridgeHost::Call& call) {
        const std::optional<std::string> command = CommandFor(call);
        if (!command)
            return;
        // A failed send is logged and not tried again.
        if (send(*command))
            Engine::Log::Info("local payment reported to the dev server: " + *command);
        else
            Engine::Log::Warning("local payment lost, the dev server did not take it: " + *command);
    });
}

std::optional<std::string> LocalPayment::CardPaymentFor(const Engine::BridgeHost::Call& call) {
    using Zel::Platform::SdkBase;
    if (call.function != SdkBase::PlatformCall || call.args.size() != 3)
        return std::nullopt;
    if (call.args[1] != "PlayQuilloMycardPay" && call.args[1] != "pirn_pay")
        return std::nullopt;
    // The parameters are passed on unparsed, so malformed ones are recorded as they came.
    return call.args[1] + " " + call.args[2];
}

void LocalPayment::RecordCardPayments(Engine::BridgeHost& host, Record record) {
    host.onCall.Add(&host, [record = std::move(record)](const Engine::BridgeHost::Call& call) {
        if (const std::optional<std::string> line = CardPaymentFor(call)) {
            Engine::Log::Info("local card payment recorded: " + *line);
            record(*line);
        }
    });
}

}  // namespace ZelApp
