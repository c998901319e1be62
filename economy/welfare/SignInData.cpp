/*
 * Reads the month rows of sign-in rewards and looks rewards up by sign-in number. A row's reward
 * cell is split into entries and then into numbers, and a malformed part throws instead of
 * yielding a partial reward. Rows are handed out as shared read-only pointers, so a holder keeps
 * its row even after Clear.
 */
#include "economy/welfare/SignInData.h"

#include <charconv>
#include <stdexcept>

#include "framework/log/MDebug.h"
#include "game/ConfigTable.h"

namespace Zel::Welfare::Model {

namespace {
// One table per thread, created on first use. Clear therefore empties only the calling thread's
// table.
Game::ConfigTable<SignInData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<SignInData, uint32_t> table(SignInData::PATH, SignInData::KEY);
    return table;
}

// The pieces are views into the text, so they must not outlive it. "a;;b;" gives "a" and "b".
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

template <class T>
T Number(std::string_view text) {
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12x", " 12" and an out-of-range value are refused, as is
    // "-1" for an unsigned type.
    if (ec != std::errc() || ptr != text.data() + text.size())
        throw std::invalid_argument("SignReward part \"" + std::string(text) + "\" is not a number");
    return value;
}
}  // namespace

std::vector<SignInReward> SignInData::ParseRewards(std::string_view cell) {
    std::vector<SignInReward> out;
    for (std::string_view entry : Pieces(cell, ';')) {
        std::vector<std::string_view> parts = Pieces(entry, ':');
        // "1:200:5:3" gives type 1, subId 200, count 5 and VIP level 3. Since empty parts are
        // dropped, "1::5:3" has only three and is refused. Parts after the fourth are ignored.
        if (parts.size() < 4)
            throw std::invalid_argument("SignReward entry \"" + std::string(entry) + "\" needs four parts");
        SignInReward reward;
        reward.resource.eGameResType = static_cast<Game::EGameResType>(Number<int32_t>(parts[0]));
        reward.resource.subId = Number<uint32_t>(parts[1]);
        reward.resource.count = Number<uint32_t>(parts[2]);
        reward.vipLevel = Number<uint32_t>(parts[3]);
        out.push_back(reward);
    }
    return out;
}

const Game::CSVBindings<SignInData>& SignInData::Bindings() {
    using R = SignInData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::id},
        {"SignReward", [](R& r, std::string_view cell) { r.signInRewards = ParseRewards(cell); }},
    };
    return bindings;
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const SignInData>>& SignInData::GetSignInDic() {
    return Table().All();
}

std::shared_ptr<const SignInData> SignInData::GetSignInDataByDate(uint32_t id) {
    return Table().Get(id);
}

void SignInData::Clear() {
    Table().Clear();
}

std::optional<SignInReward> SignInData::GetRewardInfo(uint32_t day) const {
    // Testing for 0 first keeps day - 1 from wrapping round to a huge index.
    if (day >= 1 && day <= signInRewards.size())
        return signInRewards[day - 1];
    GameBase::MDebug::LogError("parameter Invalid");
    return std::nullopt;
}

}  // namespace Zel::Welfare::Model
