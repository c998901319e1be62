#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/net/FrameServer.h"
#include "protocol/Codec.h"

namespace Zel::Protocol {
class ClientSource;
class LOBBY2CLIENT_CharInfo;
}  // namespace Zel::Protocol

namespace Zel::DevServer {

struct DevAccount;

// A game-connection frame carrying a message.
std::string GameFrame(uint32_t id, const google::protobuf::Message& msg);
// The star (evolution level) at which the server hands out a hero that a draw or an item's use gives, as the
// data file names it under "hero": {"grantStars": {"<heroId>": star}} (the server reads no hero table); 0
// for a hero not named there.
uint32_t GrantStar(uint32_t heroId);
// Takes those stars from the whole data file, when a dev server starts (none named: every hero comes at 0);
// std::runtime_error on a malformed key.
void SetGrantStars(const nlohmann::json& file);
// The dev server's clock for its answers: seconds since the epoch, from the clock start of the running dev
// server's data on (the real clock without one).
int64_t NowSeconds();
// Lets the clock run from `start` (Unix seconds) on from now; none: the real clock again.
void StartClockAt(std::optional<int64_t> start);
// A number of 0 or more from a feature's key of the data file; otherwise std::runtime_error naming the
// feature and the value ("recharge: goods id wants a number of 0 or more").
uint32_t DataNumber(const nlohmann::json& j, std::string_view feature, const std::string& what);
// A list of (item id, count) from a feature's key, written [[itemId, count], ...]; otherwise
// std::runtime_error naming the feature and the key ("arena: rewards wants [[itemId, count], ...]").
std::vector<std::pair<uint32_t, uint32_t>> DataItems(const nlohmann::json& list, std::string_view feature,
                                                     const std::string& what);
// Adds each (item id, count) to a reply's list of sources, as items.
void AddItemSources(google::protobuf::RepeatedPtrField<Protocol::ClientSource>* out,
                    const std::vector<std::pair<uint32_t, uint32_t>>& items);
// The base-info update frame reporting each (coin type, value).
std::string BaseInfoUpdate(const std::vector<std::pair<uint32_t, uint32_t>>& values);
// The notice of a counter's new value (an `eRefershType` counter: attacks used, refreshes, ...).
std::string RefreshTimesNotice(uint32_t type, uint32_t value);
// An object key of the data file read as a 32-bit id; anything else throws "<feature>: <what> "<text>" is not
// a number".
uint32_t DataKey(const std::string& text, std::string_view feature, std::string_view what);

// One feature's answers on the dev server's game connection (the campaign, the formation, ...). Each feature
// keeps its own per-account state and reads its own key of the data file. Calls come on the connection's
// reader thread with the dev server's lock held, so a feature needs no lock of its own; `reply` only queues
// bytes on the connection.
class DevFeature {
public:
    using Reply = std::function<void(std::string bytes)>;

    virtual ~DevFeature() = default;

    // The feature's key of the data file ("" or absent: defaults). Throws std::runtime_error when malformed.
    virtual void Configure(const nlohmann::json& data) { (void)data; }
    // Reads what the feature takes from the content pack it serves (its root folder), before Configure.
    // Throws std::runtime_error when a table it needs is malformed.
    virtual void ReadContent(const std::string& contentDir) { (void)contentDir; }
    // Answers a request of this feature; false when the command id is not one of its own.
    virtual bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) = 0;
    // Adds this feature's fields to the character message of the login bundle, before it is sent.
    virtual void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) {
        (void)account;
        (void)info;
    }
    // Sends this feature's part of the login bundle, before the login-data-complete notification.
    virtual void AddToLoginBundle(const DevAccount& account, const Reply& reply) {
        (void)account;
        (void)reply;
    }
    // After a request of any feature raised the account's level: sends what follows the level.
    virtual void OnLevelChanged(DevAccount& account, const Reply& reply) {
        (void)account;
        (void)reply;
    }
    // A payment the platform reports for goods `shopId` (the local run's stand-in for the platform's payment
    // backend): credits it and sends what changed on `reply`, the paying account's connection, or refuses it
    // with a line. False when the goods is not this feature's.
    virtual bool OnPayment(DevAccount& account, uint32_t shopId, const Reply& reply) {
        (void)account;
        (void)shopId;
        (void)reply;
        return false;
    }
    // A line for the dev server's output, set by the server before the first request.
    std::function<void(std::string)> event;
    // Sends bytes to every open game connection (a notice for every account), set by the server.
    std::function<void(std::string bytes)> broadcast;

protected:
    // Decodes a request's body; an unreadable one puts `refusal` on the output.
    template <class Request>
    bool Read(Request& req, const FrameServer::Frame& frame, const char* refusal) const {
        if (Protocol::Decode(&req, frame.body.data(), frame.body.size()))
            return true;
        if (event)
            event(refusal);
        return false;
    }
};

// One entry of a feature's table of handlers: a command id and the member function answering it. A handler
// returns false for a request that turns out not to be the feature's (another feature's kind of a shared id).
template <class F>
struct DevRoute {
    uint32_t id;
    bool (F::*handler)(DevAccount& account, const FrameServer::Frame& frame, const DevFeature::Reply& reply);
};

// Whether no command id stands twice in a table: a second entry would never be reached.
template <class F, size_t N>
constexpr bool DistinctIds(const DevRoute<F> (&routes)[N]) {
    for (size_t i = 0; i < N; ++i)
        for (size_t k = i + 1; k < N; ++k)
            if (routes[i].id == routes[k].id)
                return false;
    return true;
}

// Answers a request through the handler of its command id in `routes`; false when the table has none.
template <class F, size_t N>
bool Answer(F& feature, const DevRoute<F> (&routes)[N], DevAccount& account, const FrameServer::Frame& frame,
            const DevFeature::Reply& reply) {
    for (const DevRoute<F>& route : routes)
        if (route.id == frame.id)
            return (feature.*route.handler)(account, frame, reply);
    return false;
}

// Every feature the dev server answers for; the list lives in DevFeatures.cpp.
std::vector<std::unique_ptr<DevFeature>> MakeDevFeatures();

}  // namespace Zel::DevServer
