// The claim rules and red dots of the activity model.
#include <algorithm>
#include <limits>

#include "economy/activity/ActivityProxy.h"
#include "economy/activity/ClientData.h"
#include "economy/activity/LevelPackData.h"
#include "economy/shop/GoodsInfo.h"
#include "economy/shop/ShopProxy.h"
#include "economy/welfare/SignInProxy.h"
#include "framework/log/MDebug.h"
#include "game/EActivityType.h"
#include "game/EBaseResType.h"
#include "game/EPrizeType.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "game/OnlineRewardData.h"
#include "game/OnlineRewardInfo.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Activity::Model {

namespace {
using Game::EActivityViewType;
using Game::EBaseResType;
using GameBase::MDebug;

constexpr uint32_t DaysInWeek = 7;

// Without a game model every resource reads as 0, so a sale row then offers nothing to buy, while
// a VIP row whose target is 0 still matches.
uint32_t BaseRes(EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}

// A missing game model counts as a closed function, which keeps the dots that depend on it off.
bool FunctionOpen(uint32_t type) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->FunctionIsOpen(static_cast<Game::FunctionType>(type), false);
}

// The limit of a row still left: never below 0, never a wrap to a huge count.
uint32_t LimitLeft(const ClientData& row) {
    // The comparison comes first because the subtraction is unsigned: limit 5 with 3 taken leaves
    // 2, limit 3 with 5 taken leaves 0.
    return row.getTime > row.rewardGot ? row.getTime - row.rewardGot : 0;
}

// One progress value serves all rows, each with its own target. Reaching the target exactly is
// enough: value 100 against target 100 counts.
bool RowReachedUnclaimed(const Protocol::ClientActivity& act, int i) {
    return act.value() >= At(act.values(), i) && At(act.rewardgot(), i) == 0;
}

// Whether the activity carries the seven rows (Sunday first) that a weekday lookup needs.
bool HasWeekRows(const Protocol::ClientActivity& ca) {
    // Both lists are checked since the callers index either one with a weekday from 0 to 6, and
    // protobuf's indexed access does not report a bad index as an ordinary failure. Extra rows are
    // accepted.
    if (ca.rewards_size() >= static_cast<int>(DaysInWeek) && ca.values_size() >= static_cast<int>(DaysInWeek))
        return true;
    MDebug::LogWarning("daily activity " + std::to_string(ca.id()) + " carries " +
                       std::to_string(ca.rewards_size()) + " reward rows and " +
                       std::to_string(ca.values_size()) + " targets, not seven; no row for today");
    return false;
}
}  // namespace

// The end is exclusive: at endTime itself the countdown is already over. Widening to 64 bits keeps
// the comparison with the signed clock free of sign conversion.
bool ActivityProxy::CanShowCd(uint32_t endTime) const {
    return Now() < int64_t{endTime};
}

// Judges one row by the activity type. CanGetReward supplies the row's figures, while the progress
// value comes from the activity as a whole. Some types ignore the row arguments and give the same
// answer for each row; a type not listed here is never claimable.
bool ActivityProxy::IsReachAndGot(const Protocol::ClientActivity& data, uint32_t maxValue, uint32_t rewardGot,
                                  uint32_t shareValue, uint32_t curTimes, uint32_t maxTimes,
                                  uint32_t /*getTimes*/, int32_t /*index*/) const {
    const uint32_t v = data.value();
    const bool unclaimed = rewardGot == 0;
    switch (data.actype()) {
        case 1:
        case 2:
        case 8:
        case 13:
        case 17:
        case 18:
        case 19:
        case 32:
        case 33:
        case 45:
        case 48:
            return unclaimed && v >= maxValue;
        case 42:
        case 60:
        case 62:
            // The extra test for zero matters when a row's target is 0: without it, a player with
            // no progress could claim that row.
            return v != 0 && unclaimed && v >= maxValue;
        case 59:
        case 63:
            // Here the target is a player level. The progress value only acts as a gate that must
            // be non-zero.
            return v != 0 && unclaimed && Level() >= maxValue;
        case 41:
            // Two thresholds apply: progress must reach the first everyvalues entry, shared by all
            // rows, and the level must reach this row's own target.
            return v >= At(data.everyvalues(), 0) && unclaimed && Level() >= maxValue;
        case 24:
        case 25:
            // Equality, not "at least": a VIP 5 player matches the row for 5 but not the row for
            // 3.
            return unclaimed && BaseRes(EBaseResType::VipLevel) == maxValue;
        case 26:
        case 31:
            // A remaining count alone decides; the claimed mark is not consulted.
            return curTimes != 0;
        case 27:
            return unclaimed && curTimes >= maxTimes;
        case 4:
            return unclaimed && shareValue == 1;
        case 7:
            return unclaimed && v != 0;
        case 9:
            return CanShowReminder(ActivityFundType::OpenServer, data) ||
                   CanShowReminder(ActivityFundType::EveryOne, data);
        case 43: {
            // When the first done count equals the first target there is nothing left to claim.
            // Otherwise the third everydonevalues entry is the end of a wait, and the dot returns
            // once that time has come; with fewer than three entries there is no wait.
            const uint32_t done = At(data.everydonevalues(), 0);
            if (done == At(data.values(), 0))
                return false;
            if (data.everydonevalues_size() < 3)
                return true;
            return !CanShowCd(data.everydonevalues(2));
        }
        case 44: {
            if (data.values_size() < 4)
                return false;
            for (int r = 0; r < 4; ++r)
                if (At(data.rewardgot(), r) == 0 && v >= data.values(r))
                    return true;
            // With no progress at all, the dot also shows from level 50 on.
            return v == 0 && Level() > 49;
        }
        case 47:
            // Entry k is the end time of pack k, so the same index must address the level-pack
            // table. An expired pack is skipped even if its goods are still in stock.
            for (int k = 0; k < data.everydonevalues_size(); ++k)
                if (Now() < int64_t{data.everydonevalues(k)} && LevelPackCanBuy(static_cast<size_t>(k)))
                    return true;
            return false;
        default:
            return false;
    }
}

bool ActivityProxy::CanGetReward(const Protocol::ClientActivity* data) const {
    if (!data)
        return false;
    switch (data->actype()) {
        case 15:
            // Month cards ignore the activity's rows: one bought card among slots 1 to 3 with
            // today's reward still open is enough.
            for (uint32_t slot = 1; slot <= 3; ++slot) {
                const CardStatusInfo* status = GetCardStatus(slot);
                if (status && status->HasBoughtCard() && !status->AlreadyReceivedToday())
                    return true;
            }
            return false;
        case 10:
        case 11:
        case 61:
            for (int i = 0; i < data->values_size(); ++i) {
                const ClientData row(*data, i);
                if (GetSaleRealTotalLeftCount(data->values(i), &row) != 0)
                    return true;
            }
            return false;
        case 12:
        case 21:
        case 56:
            // Exchange rows are counted by values2, where their costs are, not by values as for
            // sale rows.
            for (int i = 0; i < data->values2_size(); ++i) {
                const ClientData row(*data, i);
                if (GetExchangeRealTotalLeftCount(&row) != 0)
                    return true;
            }
            return false;
        case 28: {
            // Only the first cost of the first row is looked at. Holding exactly the needed count
            // is enough.
            if (data->values2_size() == 0 || data->values2(0).source_size() == 0)
                return false;
            const Game::GameResData cost =
                UI::GameResUtil::ConvertGameResDataFromClientSource(data->values2(0).source(0));
            return UI::GameResUtil::GetGameResCount(cost, true) >= cost.count;
        }
        default:
            // Types judged as a whole, such as meals, are asked again for each row with the same
            // result, and need at least one values entry to be asked at all.
            for (int i = 0; i < data->values_size(); ++i) {
                const bool can =
                    data->actype() == 3
                        ? CanEat(*data)
                        : IsReachAndGot(*data, data->values(i), At(data->rewardgot(), i),
                                        At(data->sharevalues(), i), At(data->everydonevalues(), i),
                                        At(data->everyvalues(), i), At(data->gettimes(), i), i);
                if (can)
                    return true;
            }
            return false;
    }
}

bool ActivityProxy::CanGetReward(uint32_t id) const {
    // The handle returned by the lookup lives until the end of the full expression, so the raw
    // pointer stays valid during the call.
    return id != 0 && IsActivityShow(id) && CanGetReward(GetClientActivityById(id).get());
}

bool ActivityProxy::CanActivityGetReward(EActivityViewType viewType) {
    // All four tabs are refreshed before the lookup, which is why this query is not const.
    for (int tab = 1; tab <= 4; ++tab) SetValidClientActivityDic(static_cast<EActivityViewType>(tab));
    auto it = _validClientActivityDic.find(viewType);
    if (it != _validClientActivityDic.end())
        for (const ClientActivityPtr& ca : it->second)
            if (CanGetReward(ca->id()) && IsActivityShow(ca->id()))
                return true;
    if (viewType != EActivityViewType::Welfare)
        return false;
    if (CanGetPrize() && FunctionOpen(119))
        return true;
    // A missing sign-in model is treated like a day not yet signed, leaving the decision to
    // whether function 3 is open.
    if (Welfare::Model::SignInProxy* signIn = Welfare::Model::SignInProxy::Instance();
        signIn && signIn->CurrDayIsSign)
        return false;
    return FunctionOpen(3);
}

bool ActivityProxy::CanEat(const Protocol::ClientActivity& act) const {
    const int64_t now = Now();
    if (now < int64_t{act.begintime()} || now > int64_t{act.endtime()})
        return false;
    // MealClock returns 0 without a game model, which is also midnight and could fall into a
    // window, so that case is ruled out first.
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return false;
    const uint32_t t = MealClock();
    // Window k and claimed mark k belong together; the two lists must keep the same order.
    for (int k = 0; k < act.todaytimes_size(); ++k)
        if (MealWindowHolds(act.todaytimes(k).begintime(), act.todaytimes(k).endtime(), t) &&
            At(act.rewardgot(), k) == 0)
            return true;
    return false;
}

bool ActivityProxy::MealWindowHolds(uint32_t begin, uint32_t end, uint32_t clock) {
    // With 1130 to 1330, 1200 is inside. With 2200 to 200, 2330 passes the first test below and
    // 130 the second, while 1200 passes neither. Equal ends hold a single minute.
    if (begin <= end)
        return begin <= clock && clock <= end;
    return clock >= begin || clock <= end;
}

uint32_t ActivityProxy::MealClock() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return 0;
    const std::tm clock = game->ServerTime();
    // 18:05 becomes 1805. These numbers can be compared but not subtracted to get minutes.
    return static_cast<uint32_t>(clock.tm_hour * 100 + clock.tm_min);
}

bool ActivityProxy::CanShowReminder(ActivityFundType fundType, const Protocol::ClientActivity& act) const {
    // The two funds keep their thresholds in different lists: EveryOne compares gettimes with a
    // shared count, OpenServer compares values with the player's level.
    const auto& list = fundType == ActivityFundType::EveryOne ? act.gettimes() : act.values();
    for (int k = 0; k < list.size(); ++k) {
        const uint32_t c = list.Get(k);
        if (fundType == ActivityFundType::EveryOne) {
            // Entry 0 of everydonevalues is the shared count, so claimed marks start at 1. With
            // {120, 1, 0} and thresholds {50, 100}, the first row is claimed and skipped, and the
            // second shows the dot because 120 reaches 100.
            if (At(act.everydonevalues(), int64_t{k} + 1) != 0)
                continue;
            if (At(act.everydonevalues(), 0) >= c)
                return true;
        } else {
            // A zero activity value blocks every row of this fund, whatever the level.
            if (At(act.rewardgot(), k) != 0 || act.value() == 0)
                continue;
            if (Level() >= c)
                return true;
        }
    }
    return false;
}

uint32_t ActivityProxy::GetSaleRealTotalLeftCount(uint32_t cost, const ClientData* row) const {
    // Rejecting a zero cost also protects the division below.
    if (cost == 0 || !row)
        return 0;
    // 250 diamonds at a cost of 100 pay for 2 units; if the limit leaves 1, the result is 1.
    const uint32_t a = BaseRes(EBaseResType::Diamond) / cost;
    if (a == 0)
        return 0;
    return std::min(a, LimitLeft(*row));
}

uint32_t ActivityProxy::GetExchangeRealTotalLeftCount(const ClientData* row) const {
    if (!row || row->rewards.empty())
        return 0;
    // The scarcest cost decides: 10 held at 3 each and 4 held at 2 each allow 3 and 2, so 2. If
    // every cost is free, the bound stays at its maximum and the limit alone decides.
    uint64_t bound = std::numeric_limits<uint64_t>::max();
    for (const Protocol::ClientSource& source : row->rewards) {
        const Game::GameResData cost = UI::GameResUtil::ConvertGameResDataFromClientSource(source);
        if (cost.count == 0)
            continue;  // a free cost does not bound the count
        const uint64_t n = UI::GameResUtil::GetGameResCount(cost, false) / cost.count;
        if (n == 0)
            return 0;
        bound = std::min(bound, n);
    }
    // The minimum is taken in 64 bits before narrowing; the limit fits 32 bits, so the cast cannot
    // cut the result.
    return static_cast<uint32_t>(std::min<uint64_t>(bound, LimitLeft(*row)));
}

// Looks only at the limit, not at what the player holds, so it can exceed
// GetExchangeRealTotalLeftCount.
uint32_t ActivityProxy::GetExchangeTotalLeftCount(const ClientData* row) const {
    return row ? LimitLeft(*row) : 0;
}

bool ActivityProxy::CanGetPrize() const {
    if (!FunctionOpen(119) || CheckAllOnlinePrize())
        return false;
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return false;
    for (const auto& info : game->OnlineRewardInfoList())
        if (info && info->IsCanGet())
            return true;
    return false;
}

bool ActivityProxy::CheckAllOnlinePrize() const {
    return Game::OnlineRewardData::AllOnlinePrizesGot();
}

bool ActivityProxy::CanEveryDayRechargeRewardGetReward() const {
    // The first type found decides alone: a type 50 activity with nothing to claim hides a
    // claimable one of type 57 or 58.
    ClientActivityPtr ca = GetClientActivityByType(50);
    if (!ca)
        ca = GetClientActivityByType(57);
    if (!ca)
        ca = GetClientActivityByType(58);
    return ca && HasRewardToClaim(*ca);
}

bool ActivityProxy::HasRewardToClaim(const Protocol::ClientActivity& act) {
    for (int i = 0; i < act.values_size(); ++i)
        if (RowReachedUnclaimed(act, i))
            return true;
    return false;
}

bool ActivityProxy::IsNewFirstRechargeRewardActivityActived(const Protocol::ClientActivity* act) const {
    if (!act || act->actype() < 51 || act->actype() > 53)
        return false;
    // Stays active while some row is unreached or unclaimed, and ends once all rows are both
    // reached and claimed. Without rows it is not active.
    for (int i = 0; i < act->values_size(); ++i)
        if (act->value() < act->values(i) || At(act->rewardgot(), i) == 0)
            return true;
    return false;
}

ClientActivityPtr ActivityProxy::GetActivedNewFirstRechargeRewardActivity() const {
    ClientActivityPtr seen[3];
    for (const ClientActivityPtr& ca : m_clientActivityList) {
        // Sorting by type makes 51 win over 52 and 52 over 53, whatever the list order. Types not
        // found leave a null slot, which the activity test rejects.
        if (ca->actype() >= 51 && ca->actype() <= 53)
            seen[ca->actype() - 51] = ca;
        if (seen[0] && seen[1] && seen[2])
            break;
    }
    for (const ClientActivityPtr& ca : seen)
        if (IsNewFirstRechargeRewardActivityActived(ca.get()))
            return ca;
    return nullptr;
}

bool ActivityProxy::CanNewFirstRechargeRewardGetReward() const {
    // Only the first active activity is asked, so a claimable later type shows no dot until the
    // earlier ones are finished.
    ClientActivityPtr ca = GetActivedNewFirstRechargeRewardActivity();
    return ca && HasRewardToClaim(*ca);
}

const google::protobuf::RepeatedPtrField<Protocol::ClientSource>* ActivityProxy::GetFirstPayReward() const {
    ClientActivityPtr ca = GetClientActivityById(FirstPayActivityId);
    if (!ca || ca->rewards_size() == 0)
        return nullptr;
    // The result points into the activity record and the local handle ends here, so it may be used
    // only while the record is still held elsewhere.
    return &ca->rewards(0).source();
}

int32_t ActivityProxy::ServerWeekDay() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without a game model the day reads as Sunday.
    return game ? game->ServerTime().tm_wday : 0;
}

const google::protobuf::RepeatedPtrField<Protocol::ClientSource>* ActivityProxy::GetEveryDayReward(
    const Protocol::ClientActivity* ca) const {
    if (!ca || ca->rewards_size() == 0 || !HasWeekRows(*ca))
        return nullptr;
    // The weekday indexes the row directly, Wednesday being row 3. HasWeekRows must have passed
    // first.
    return &ca->rewards(ServerWeekDay()).source();
}

uint32_t ActivityProxy::GetEveryDayRechargeTarget(const Protocol::ClientActivity* ca) const {
    if (!ca || ca->rewards_size() == 0 || !HasWeekRows(*ca))
        return 0;
    return ca->values(ServerWeekDay());
}

bool ActivityProxy::LevelPackCanBuy(const LevelPackData& pack) const {
    const Shop::Model::ShopProxy* shops = Shop::Model::ShopProxy::Instance();
    if (!shops)
        return false;
    // Goods the activity shop does not know are skipped, so a pack made up only of those cannot be
    // bought.
    for (uint32_t goodsId : pack.GoodsIds())
        if (const Shop::Model::GoodsInfo* goods = shops->GetActivityShopGoodsInfo(goodsId);
            goods && goods->remainCanBuyNum > 0)
            return true;
    return false;
}

bool ActivityProxy::LevelPackCanBuy(size_t k) const {
    // An installed hook replaces the shop check entirely. Otherwise an index without a pack in the
    // table counts as not buyable.
    if (levelPackCanBuy)
        return levelPackCanBuy(k);
    const auto pack = LevelPackData::GetLevelPackDataAt(k);
    return pack && LevelPackCanBuy(*pack);
}

}  // namespace Zel::Activity::Model
