/*
 * Keeps the lots and winners of a lottery activity and answers queries about them by index.
 * InitInfo must come first, because it builds the lots that UpdateInfo and UpdateSpecificItem
 * change; without them both return at once. Updates arrive as untyped value lists whose meaning
 * depends on position, and entries are read only if they hold the expected type. The getters go
 * through Lot and Winner, so a bad index gives zero, false, an empty text or no value.
 */
#include "economy/activity/ActivityLotteryInfo.h"

#include "engine/Time.h"
#include "framework/lang/Language.h"
#include "protocol/proto/activity.pb.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Activity::Model {

namespace {
// Null covers both a position past the end and a value of another type, since the pointer form of
// any_cast does not throw. The pointer refers into the given list and is valid only as long as
// that list is.
template <class T>
const T* As(const std::vector<std::any>& values, size_t k) {
    return k < values.size() ? std::any_cast<T>(&values[k]) : nullptr;
}

// Lets a missing or short list read as zeros, so the lists of one update need not be equally long.
uint32_t Entry(const std::vector<uint32_t>* list, size_t k) {
    return list && k < list->size() ? (*list)[k] : 0;
}
}  // namespace

void ActivityLotteryInfo::InitInfo(const Protocol::ClientActivity& data) {
    // Starts a new list and drops the old lots with their numbers. The list exists even when the
    // activity has no lots, which is different from never having been initialised.
    infos.emplace();
    for (int i = 0; i < data.values_size(); ++i) {
        // A lot without its limit, count or prize ends the list; one without a price has no cost.
        if (i >= data.everyvalues_size() || i >= data.gettimes_size() || i >= data.rewards_size())
            break;
        // One lot is put together from entry i of several parallel lists. With 4 values but only 2
        // rewards, the loop keeps lots 0 and 1.
        LotteryInfo lot;
        lot.totalNum = data.values(i);
        lot.buyLimit = data.everyvalues(i);
        lot.rewardsValue = data.gettimes(i);
        lot.rewards.assign(data.rewards(i).source().begin(), data.rewards(i).source().end());
        if (i < data.values2_size())
            lot.costs.assign(data.values2(i).source().begin(), data.values2(i).source().end());
        infos->push_back(std::move(lot));
    }
}

void ActivityLotteryInfo::UpdateInfo(const std::vector<std::any>& values) {
    if (!infos || values.size() < 4)
        return;
    // Stamps the time for ShouldForceRefresh. Only this full update does so; a change to a single
    // lot leaves the stamp alone.
    prevRefreshTime = Engine::Time::time();
    refreshed = true;
    // The first list sets how many lots are updated. With 3 lots and 2 numbers, lots 0 and 1
    // change and lot 2 keeps its state; a missing second or third list passes 0 for each lot.
    if (const auto* num = As<std::vector<uint32_t>>(values, 0)) {
        const auto* buy = As<std::vector<uint32_t>>(values, 1);
        const auto* win = As<std::vector<uint32_t>>(values, 2);
        for (size_t k = 0; k < num->size() && k < infos->size(); ++k)
            (*infos)[k].UpdateNums((*num)[k], Entry(buy, k), Entry(win, k));
    }
    if (const auto* info = As<std::vector<Protocol::AuctionInfo>>(values, 3)) {
        // The winners are replaced as a whole, so an empty list clears them, while an entry of
        // another type keeps the earlier ones.
        winners.emplace();
        for (const Protocol::AuctionInfo& a : *info) {
            WinnerInfo w;
            w.fullName = GameBase::Language::Language::GetLanguageById(WordWinnerName, a.serverid(),
                                                                       a.servername(), a.name());
            w.photo = a.photo();
            const Game::GameResData res = UI::GameResUtil::ConvertGameResDataFromClientSource(a.source());
            // Joins name and count without spaces: a reward named Gem with count 5 reads "Gemx5".
            w.reward = UI::GameResUtil::GetGameResName(res) + "x" + std::to_string(res.count);
            winners->push_back(std::move(w));
        }
    }
}

// Changes one lot after a purchase count arrives. Index and amount are required; the two flags
// after them are optional, which is why a list of two values is enough.
void ActivityLotteryInfo::UpdateSpecificItem(const std::vector<std::any>& values) {
    if (!infos || values.size() < 2)
        return;
    const auto* index = As<uint32_t>(values, 0);
    const auto* add = As<uint32_t>(values, 1);
    if (!index || !add || *index >= infos->size())
        return;
    LotteryInfo& lot = (*infos)[*index];
    lot.AddMyBuyNum(*add);
    // The flags are applied after the amount has been added, so a full mark has the last word over
    // the sum.
    if (const auto* full = As<uint8_t>(values, 2); full && *full != 0)
        lot.SetTotalNumFull();
    if (const auto* mine = As<uint8_t>(values, 3); mine && *mine != 0)
        lot.SetMyBuyNumFull();
}

// The pointer refers into the list and becomes invalid when InitInfo builds a new one, so callers
// should not keep it.
const ActivityLotteryInfo::LotteryInfo* ActivityLotteryInfo::Lot(int i) const {
    return infos && i >= 0 && i < static_cast<int>(infos->size()) ? &(*infos)[static_cast<size_t>(i)]
                                                                  : nullptr;
}

const ActivityLotteryInfo::WinnerInfo* ActivityLotteryInfo::Winner(int index) const {
    return winners && index >= 0 && index < static_cast<int>(winners->size())
               ? &(*winners)[static_cast<size_t>(index)]
               : nullptr;
}

// Only the first reward of a lot is reported, even if it has several; Cost does the same with the
// prices.
std::optional<Game::GameResData> ActivityLotteryInfo::Reward(int i) const {
    const LotteryInfo* lot = Lot(i);
    if (!lot || lot->rewards.empty())
        return std::nullopt;
    return UI::GameResUtil::ConvertGameResDataFromClientSource(lot->rewards.front());
}

std::optional<Game::GameResData> ActivityLotteryInfo::Cost(int i) const {
    const LotteryInfo* lot = Lot(i);
    if (!lot || lot->costs.empty())
        return std::nullopt;
    return UI::GameResUtil::ConvertGameResDataFromClientSource(lot->costs.front());
}

uint32_t ActivityLotteryInfo::TotalNum(int i) const {
    const LotteryInfo* lot = Lot(i);
    return lot ? lot->totalNum : 0;
}
uint32_t ActivityLotteryInfo::BuyLimit(int i) const {
    const LotteryInfo* lot = Lot(i);
    return lot ? lot->buyLimit : 0;
}
uint32_t ActivityLotteryInfo::JoinedNum(int i) const {
    const LotteryInfo* lot = Lot(i);
    return lot ? lot->joinedNum : 0;
}
uint32_t ActivityLotteryInfo::RewardsValue(int i) const {
    const LotteryInfo* lot = Lot(i);
    return lot ? lot->rewardsValue : 0;
}
uint32_t ActivityLotteryInfo::MyBuyNum(int i) const {
    const LotteryInfo* lot = Lot(i);
    return lot ? lot->myBuyNum : 0;
}
bool ActivityLotteryInfo::IsMyWin(int i) const {
    const LotteryInfo* lot = Lot(i);
    return lot && lot->myWin;
}
// The comparison prevents unsigned wraparound. With a total of 100, 30 joined leaves 70, while 100
// or 120 joined gives 0.
uint32_t ActivityLotteryInfo::RemainNum(int i) const {
    const LotteryInfo* lot = Lot(i);
    return lot && lot->joinedNum < lot->totalNum ? lot->totalNum - lot->joinedNum : 0;
}

// Measures on the engine clock that UpdateInfo stamps, not on server time. Reaching
// ForceRefreshSeconds exactly already counts as due.
bool ActivityLotteryInfo::ShouldForceRefresh() const {
    // A record that never had a list has nothing to draw yet.
    return !refreshed || Engine::Time::time() - prevRefreshTime >= ForceRefreshSeconds;
}

std::string ActivityLotteryInfo::FullName(int index) const {
    const WinnerInfo* w = Winner(index);
    return w ? w->fullName : std::string();
}
uint32_t ActivityLotteryInfo::Photo(int index) const {
    const WinnerInfo* w = Winner(index);
    return w ? w->photo : 0;
}
std::string ActivityLotteryInfo::WinReward(int index) const {
    const WinnerInfo* w = Winner(index);
    return w ? w->reward : std::string();
}

}  // namespace Zel::Activity::Model
