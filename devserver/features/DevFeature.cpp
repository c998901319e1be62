/*
 * Builds the frames and reads the data-file values that the dev server's features share, and keeps
 * two process-wide settings: a clock offset and the star of each granted hero. The frame builders
 * fill a protobuf message and hand it to GameFrame, which encodes it and adds the game framing.
 * The readers throw std::runtime_error with the feature's name in front, so that a bad data file
 * points to the key at fault. Both settings are written at server start and read from other
 * threads, hence the atomic and the mutex.
 */
#include "devserver/features/DevFeature.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>

#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

std::string GameFrame(uint32_t id, const google::protobuf::Message& msg) {
    std::string body;
    Protocol::Encode(msg, &body);
    return FrameServer::EncodeFrame(FrameServer::Framing::Game, id, body);
}

namespace {
int64_t RealSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
// Read by the features' threads and the server's; set when a dev server starts.
std::atomic<int64_t> g_clockOffset{0};
}  // namespace

int64_t NowSeconds() {
    return RealSeconds() + g_clockOffset.load();
}

void StartClockAt(std::optional<int64_t> start) {
    // Only the distance to the real clock is kept, so time goes on running by itself. With a start
    // of 1000 while the real clock reads 5000 the offset is -4000, and ten seconds later
    // NowSeconds gives 1010.
    g_clockOffset = start ? *start - RealSeconds() : 0;
}

namespace {
std::mutex g_starLock;
std::map<uint32_t, uint32_t> g_grantStars;  // set when a dev server starts, read on its connections
}  // namespace

uint32_t GrantStar(uint32_t heroId) {
    std::lock_guard lock(g_starLock);
    auto it = g_grantStars.find(heroId);
    return it == g_grantStars.end() ? 0 : it->second;
}

void SetGrantStars(const nlohmann::json& file) {
    // Filled aside and swapped in at the end: a malformed entry throws before the shared table is
    // touched, and the lock is held only for the swap. Without the key the empty map replaces the
    // stars of an earlier start.
    std::map<uint32_t, uint32_t> stars;
    if (file.is_object() && file.contains("hero") && file.at("hero").is_object() &&
        file.at("hero").contains("grantStars")) {
        const nlohmann::json& named = file.at("hero").at("grantStars");
        if (!named.is_object())
            throw std::runtime_error("hero: grantStars wants {\"heroId\": star, ...}");
        for (const auto& [id, star] : named.items())
            stars[DataKey(id, "hero", "grantStars hero")] = DataNumber(star, "hero", "grantStars star");
    }
    std::lock_guard lock(g_starLock);
    g_grantStars = std::move(stars);
}

uint32_t DataNumber(const nlohmann::json& j, std::string_view feature, const std::string& what) {
    // Refuses negative numbers, fractions and numbers written as text; 5.0 counts as a fraction
    // here.
    if (!j.is_number_unsigned())
        throw std::runtime_error(std::string(feature) + ": " + what + " wants a number of 0 or more");
    return j.get<uint32_t>();
}

std::vector<std::pair<uint32_t, uint32_t>> DataItems(const nlohmann::json& list, std::string_view feature,
                                                     const std::string& what) {
    const std::string wanted = std::string(feature) + ": " + what + " wants [[itemId, count], ...]";
    if (!list.is_array())
        throw std::runtime_error(wanted);
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (const auto& j : list) {
        if (!j.is_array() || j.size() != 2)
            throw std::runtime_error(wanted);
        out.emplace_back(DataNumber(j[0], feature, what), DataNumber(j[1], feature, what));
    }
    return out;
}

void AddItemSources(google::protobuf::RepeatedPtrField<Protocol::ClientSource>* out,
                    const std::vector<std::pair<uint32_t, uint32_t>>& items) {
    constexpr uint32_t kItem = 2;
    for (const auto& [id, count] : items) {
        Protocol::ClientSource* s = out->Add();
        s->set_sourcetype(kItem);
        s->set_sourceid(id);
        s->set_sourcenum(count);
    }
}

std::string BaseInfoUpdate(const std::vector<std::pair<uint32_t, uint32_t>>& values) {
    Protocol::LOBBY2CLIENT_CharBaseInfoUpdate update;
    for (const auto& [type, value] : values) {
        Protocol::ClientBaseAttr* attr = update.add_attrlist();
        attr->set_attrtype(static_cast<Protocol::CoinType>(type));
        attr->set_attrval(value);
    }
    return GameFrame(Protocol::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE, update);
}

std::string RefreshTimesNotice(uint32_t type, uint32_t value) {
    Protocol::LOBBY2CLIENT_RefershTimes_Ntf times;
    times.set_type(static_cast<Protocol::eRefershType>(type));
    times.set_value(value);
    return GameFrame(Protocol::LOBBY2CLIENT_REFERSHTIMES_NTF, times);
}

uint32_t DataKey(const std::string& text, std::string_view feature, std::string_view what) {
    size_t used = 0;
    unsigned long v = 0;
    try {
        v = std::stoul(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stoul stops at the first character that is no digit, so "12a" leaves `used` at 2 of 3 and is
    // refused. The range test matters where unsigned long has 64 bits, and the test for empty text
    // is needed because a failed parse also leaves `used` at 0.
    if (used != text.size() || text.empty() || v > 0xffffffffUL)
        throw std::runtime_error(std::string(feature) + ": " + std::string(what) + " \"" + text +
                                 "\" is not a number");
    return static_cast<uint32_t>(v);
}

}  // namespace Zel::DevServer
