#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/device/BridgeHost.h"

namespace ZelApp {

// The local run's stand-in for the platform's payment: where the platform would take the money and tell the
// game server, each payment the client asks of the platform goes to the dev server as the command
// "pay <character id> <shop id>". Nothing is charged.
class LocalPayment {
public:
    // Writes one command line to the dev server; false when it could not.
    using Send = std::function<bool(const std::string& line)>;

    // The dev server's command for an outgoing call: none for a call that is not a payment, and none (logged)
    // for a payment whose shop id or role id is not a well-formed number.
    static std::optional<std::string> CommandFor(const Engine::BridgeHost::Call& call);

    // Forwards every later payment made through `host`. `send` must outlive the host.
    static void Forward(Engine::BridgeHost& host, Send send);

    // The card-payment calls of the card editions ("PlayQuilloMycardPay" or "pirn_pay"): the platform's own
    // card store would take them, so the stand-in only records them, as "<action> <parameters>". None for
    // any other call.
    static std::optional<std::string> CardPaymentFor(const Engine::BridgeHost::Call& call);
    using Record = std::function<void(const std::string& line)>;
    static void RecordCardPayments(Engine::BridgeHost& host, Record record);
};

}  // namespace ZelApp
