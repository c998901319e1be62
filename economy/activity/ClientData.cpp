/*
 * Turns one row of an activity's parallel lists into a self-contained record, and prepares server
 * texts for display. The constructor reads its numbers through At and its source lists through
 * Sources, both of which accept a row outside the list. The text helpers log a failed translation
 * or format and fall back to the raw text, so bad server text does not stop a page.
 */
#include "economy/activity/ClientData.h"

#include "framework/lang/Format.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "protocol/proto/activity.pb.h"

namespace Zel::Activity::Model {

namespace {
// Returns copies, so the record stays valid after the message is gone.
std::vector<Protocol::ClientSource> Sources(
    const google::protobuf::RepeatedPtrField<Protocol::SourceList>& lists, int32_t i) {
    if (i < 0 || i >= lists.size())
        return {};
    const auto& list = lists.Get(i).source();
    return {list.begin(), list.end()};
}
}  // namespace

std::string ActivityText(const Protocol::LString& text) {
    if (text.str().empty())
        return {};
    try {
        return GameBase::Language::Language::GetLanguageFromI18N(text);
    } catch (const std::exception& e) {
        GameBase::MDebug::LogWarning(std::string("activity text: ") + e.what());
        return text.str();
    }
}

std::string ActivityFormat(const std::string& format, const std::string& value) {
    try {
        return Zel::Format(format, value);
    } catch (const std::exception& e) {
        GameBase::MDebug::LogWarning(std::string("activity text format: ") + e.what());
        return format;
    }
}

// Goes through the text once and does not look again at what it inserted: "{0}{1}" with the values
// "{1}" and "x" gives "{1}x". A placeholder without a value, such as "{2}" here, stays as written.
std::string ActivityPlaceValues(const std::string& text, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        bool placed = false;
        if (text[i] == '{')
            for (size_t k = 0; k < values.size() && !placed; ++k) {
                const std::string token = "{" + std::to_string(k) + "}";
                if (text.compare(i, token.size(), token) == 0) {
                    out += values[k];
                    i += token.size();
                    placed = true;
                }
            }
        if (!placed)
            out += text[i++];
    }
    return out;
}

// Several fields share a list. In everydonevalues, row 2 takes curTime and everyDoneValue from
// entry 2 and everyOneRewardGot from entry 3, while rechargeNumber is entry 0 for every row. The
// sum is made in 64 bits so that the largest row cannot overflow.
ClientData::ClientData(const Protocol::ClientActivity& data, int32_t row)
    : id(data.id()),
      i(static_cast<uint32_t>(row)),
      value(data.value()),
      rewardGot(At(data.rewardgot(), row)),
      maxValue(At(data.values(), row)),
      values(data.values().begin(), data.values().end()),
      sources(Sources(data.rewards(), row)),
      rewards(Sources(data.values2(), row)),
      getTime(At(data.gettimes(), row)),
      saleValue(At(data.everyvalues(), row)),
      everyValue(At(data.everyvalues(), row)),
      curTime(At(data.everydonevalues(), row)),
      everyDoneValue(At(data.everydonevalues(), row)),
      everyOneRewardGot(At(data.everydonevalues(), int64_t{row} + 1)),
      rechargeNumber(At(data.everydonevalues(), 0)),
      shareValue(At(data.sharevalues(), row)),
      intNumber(At(data.intnumber(), row)),
      endTime(data.endtime()) {
    if (row >= 0 && row < data.childdesc_l().size())
        childdesc = ActivityText(data.childdesc_l(row));
    if (row >= 0 && row < data.sharetex().size())
        sharedesc = data.sharetex(row);
}

}  // namespace Zel::Activity::Model
