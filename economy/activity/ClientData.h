#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/proto/shared_records.pb.h"

namespace Zel::Protocol {
class ClientActivity;
}

namespace Zel::Activity::Model {

// Row i of an activity, read from its parallel lists; a missing entry reads 0 or the empty text.
class ClientData {
public:
    ClientData(const Protocol::ClientActivity& data, int32_t i);

    uint32_t id = 0;
    uint32_t i = 0;
    uint32_t value = 0;
    uint32_t rewardGot = 0;
    uint32_t maxValue = 0;
    std::vector<uint32_t> values;
    std::string childdesc;
    std::vector<Protocol::ClientSource> sources;  // rewards[i]: what the row gives
    std::vector<Protocol::ClientSource> rewards;  // values2[i]: what the row costs
    uint32_t getTime = 0;
    uint32_t saleValue = 0;
    uint32_t everyValue = 0;
    uint32_t curTime = 0;
    uint32_t everyDoneValue = 0;
    uint32_t everyOneRewardGot = 0;
    uint32_t rechargeNumber = 0;
    uint32_t shareValue = 0;
    std::string sharedesc;
    uint32_t intNumber = 0;
    uint32_t endTime = 0;
};

// A server text in the player's language; a malformed one is logged and shown as sent.
std::string ActivityText(const Protocol::LString& text);
// A server text used as a format; a malformed format is logged and the text shown as it is.
std::string ActivityFormat(const std::string& format, const std::string& value);
// A server text with its placeholders "{0}", "{1}" ... replaced by the values in order; everything else,
// other braces too, is shown as written (the text is never read as a format).
std::string ActivityPlaceValues(const std::string& text, const std::vector<std::string>& values);

// Entry k of a repeated number field, 0 when it has none.
template <class Repeated>
uint32_t At(const Repeated& list, int64_t k) {
    return k >= 0 && k < list.size() ? list.Get(static_cast<int>(k)) : 0;
}

}  // namespace Zel::Activity::Model
