/*
 * Keeps the table of recharge goods and tells the rest of the game when it changes. Configuration
 * rows and counter rows may arrive in either order; whichever comes first creates the record, and
 * the other fills in its part of the same shared object. After a change the update methods raise
 * delegates and mark reminders as changed, and the reminder feed and the platform payment code
 * read back through callbacks set in Awake. Prices and affordability are computed on demand, while
 * the activity flag is stored and only as fresh as the last RefreshCanOpenRechargeActivity call.
 */
#include "economy/recharge/RechargeShopProxy.h"

#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "game/RefreshData.h"
#include "items/rewards/GetAwardController.h"
#include "platform/SdkBase.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Recharge::Model {

using GameBase::MDebug;
namespace R = UI::Reminder::RechargeShopProxy;

// Being thread_local, the pointer is set only on the thread that ran Awake; on another thread
// Instance() gives null.
thread_local RechargeShopProxy* RechargeShopProxy::instance = nullptr;

void RechargeShopProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "RechargeShopProxy must be singleton");
    auto& feed = UI::ReminderFeed::Get();
    // The callbacks read instance when they are called instead of capturing this, so they answer 0
    // or nullopt once no proxy is registered.
    feed.Provide(R::CanBuyVipGift, [] { return instance && instance->CanBuyVipGift() ? 1 : 0; });
    feed.Provide(R::CanOpenRechargeActivity,
                 [] { return instance && instance->CanOpenRechargeActivity() ? 1 : 0; });
    Platform::SdkBase::SetGoodsLookup([](uint32_t shopId) -> std::optional<Platform::RechargeGoods> {
        if (!instance)
            return std::nullopt;
        Goods goods = instance->GetRechargeShopGoodsInfo(shopId);
        // A record made from counters alone has no price or product id yet, so it is reported as
        // not found.
        if (!goods || !goods->HasConf())
            return std::nullopt;
        Platform::RechargeGoods out;
        out.shopId = goods->shopId != 0 ? goods->shopId : goods->goodsId;
        out.priceCents = goods->basePrice.count;
        out.nameWordId = goods->goodsNameWordsId;
        out.productStringID = goods->productStringID;
        out.currency = goods->currency;
        return out;
    });
}

void RechargeShopProxy::Start() {
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &RechargeShopProxy::OnBaseRes);
        // Remembers that the handler was really added, so OnDestroy does not try to remove one
        // that never was.
        m_hookedBaseRes = true;
    }
}

void RechargeShopProxy::OnDestroy() {
    if (m_hookedBaseRes)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.Remove(this, &RechargeShopProxy::OnBaseRes);
    // Only the registered instance withdraws the callbacks; a duplicate being destroyed must not
    // cut off the live one. The test needs instance as it stands, so it comes before
    // ReleaseSingleton.
    if (instance == this) {
        auto& feed = UI::ReminderFeed::Get();
        feed.Withdraw(R::CanBuyVipGift);
        feed.Withdraw(R::CanOpenRechargeActivity);
        Platform::SdkBase::SetGoodsLookup({});
    }
    Engine::ReleaseSingleton(instance, this);
}

// --- the player and the edition

int32_t RechargeShopProxy::VipLevel() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t level = game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0;
    // The cap keeps the level non-negative, which CanBuyVipGift relies on when it casts the level
    // to size_t.
    return level > INT32_MAX ? INT32_MAX : static_cast<int32_t>(level);
}

uint32_t RechargeShopProxy::PaySign() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? static_cast<uint32_t>(game->baseConfigVO.paysign) : 0;
}

int64_t RechargeShopProxy::ServerSeconds() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}

// A new VIP level can change purchase limits, so it touches both reminders and the activity flag.
// Diamond and gold only affect what the player can afford, which matters to the gift reminder
// alone.
void RechargeShopProxy::OnBaseRes(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::VipLevel) {
        ReminderChanged();
        RefreshCanOpenRechargeActivity();
    } else if (type == Game::EBaseResType::Diamond || type == Game::EBaseResType::Gold) {
        UI::ReminderFeed::Get().Changed(R::CanBuyVipGift);
    }
}

void RechargeShopProxy::ReminderChanged() const {
    auto& feed = UI::ReminderFeed::Get();
    feed.Changed(R::CanBuyVipGift);
    feed.Changed(R::CanOpenRechargeActivity);
}

// --- queries

RechargeShopProxy::Goods RechargeShopProxy::GetRechargeShopGoodsInfo(uint32_t shopId) const {
    auto it = m_goods.find(shopId);
    return it == m_goods.end() ? nullptr : it->second;
}

std::shared_ptr<const ReChargeShopInfo> RechargeShopProxy::GetRechargeShopInfo(uint32_t shopId) const {
    auto it = m_shopInfos.find(shopId);
    return it == m_shopInfos.end() ? nullptr : it->second;
}

std::vector<RechargeShopProxy::Goods> RechargeShopProxy::GetGoodsInfos(RechargeShopType type) const {
    std::vector<Goods> out;
    // The result follows table order, and CanBuyVipGift depends on that: it treats a gift's
    // position as its VIP level.
    for (const auto& [id, goods] : m_goods)
        if (goods->shopType == type)
            out.push_back(goods);
    return out;
}

RechargeShopProxy::Goods RechargeShopProxy::GetCardByType(uint32_t cardType) const {
    const uint32_t paySign = PaySign();
    for (const auto& [id, goods] : m_goods)
        if (goods->HasConf() && goods->monthlyCardType == cardType && goods->platformtype == paySign)
            return goods;
    return nullptr;
}

RechargeShopProxy::Goods RechargeShopProxy::GetShopgoldenDataByGameResData(
    const Game::GameResData& res) const {
    for (const auto& [id, goods] : m_goods)
        if (goods->HasConf() && goods->shopType == RechargeShopType::Item && !goods->goods.empty() &&
            goods->goods.front().eGameResType == res.eGameResType && goods->goods.front().subId == res.subId)
            return goods;
    return nullptr;
}

// With alreadyBuyCount 2 and buyCount 3 this adds the steps at positions 2, 3 and 4. An unknown
// refresh type adds nothing.
uint64_t RechargeShopProxy::GetCurrentRefreshPrice(uint32_t refreshType, uint32_t alreadyBuyCount,
                                                   uint32_t buyCount) {
    std::shared_ptr<const Game::RefreshData> row = Game::RefreshData::GetRefreshData(refreshType);
    if (!row)
        return 0;
    uint64_t sum = 0;
    for (uint32_t k = 0; k < buyCount; ++k)
        sum += row->GetrefreshValueArrByIndex(size_t{alreadyBuyCount} + k);
    return sum;
}

// With unit price 100, steps 0, 10, 20 and one piece already bought, two pieces cost 2 × 100 + 10
// + 20 = 230.
uint64_t RechargeShopProxy::GetCurrentPrice(const RechargeShopGoodsInfo& goods, uint32_t buyCount) {
    uint64_t price = uint64_t{buyCount} * goods.basePrice.count;
    if (goods.priceAdd != 0)
        price += GetCurrentRefreshPrice(goods.priceAdd, goods.already, buyCount);
    return price;
}

// Counts by money alone; the purchase limit is left to the caller. The early return for a zero
// unit price also keeps the divisions below from dividing by zero.
uint32_t RechargeShopProxy::GetMaxCount(const RechargeShopGoodsInfo& goods) {
    const uint64_t unit = goods.basePrice.count;
    if (!goods.HasConf() || unit == 0)
        return 0;
    const uint64_t held = UI::GameResUtil::GetGameResCount(goods.basePrice);
    uint64_t count = 0;
    if (goods.priceAdd == 0) {
        count = held / unit;
    } else {
        std::shared_ptr<const Game::RefreshData> row = Game::RefreshData::GetRefreshData(goods.priceAdd);
        const std::vector<uint32_t> empty;
        const std::vector<uint32_t>& steps = row ? row->refreshValueArr : empty;
        uint64_t sum = 0;
        size_t position = goods.already;
        // Buys piece by piece while the steps differ. With unit 100, steps 0, 10, 20, one already
        // bought and 500 held, the pieces cost 110 and 120, so sum is 230 and count is 2.
        for (; position < steps.size(); ++position) {
            const uint64_t cost = unit + steps[position];
            if (sum + cost > held)
                return static_cast<uint32_t>(count);
            sum += cost;
            ++count;
        }
        // Past the last step each further piece costs the same, so a division replaces the loop:
        // (500 - 230) / 120 adds 2 more, 4 in all. sum never exceeds held, so the subtraction
        // cannot wrap.
        const uint64_t tail = unit + (steps.empty() ? 0 : steps.back());
        count += (held - sum) / tail;
    }
    return count > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(count);
}

bool RechargeShopProxy::CanBuyVipGift() const {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || m_goods.empty() || !game->FunctionIsOpen(Game::FunctionType::RechargeGift, false))
        return false;
    const std::vector<Goods> gifts = GetGoodsInfos(RechargeShopType::Gift);
    const int32_t vip = VipLevel();
    // Gift i belongs to VIP level i, so a player at VIP 2 has the first three gifts checked. The
    // limit, however, is read at the player's own level for each of them.
    for (size_t i = 0; i < gifts.size() && i <= static_cast<size_t>(vip); ++i) {
        const RechargeShopGoodsInfo& gift = *gifts[i];
        if (int64_t{gift.already} < gift.GetTimesLimitByIndex(vip) && GetMaxCount(gift) > 0)
            return true;
    }
    return false;
}

// Looks at the limit only, not at whether the player can pay. An unknown shop id gives false.
bool RechargeShopProxy::CanBuyVipGift(uint32_t shopId) const {
    Goods goods = GetRechargeShopGoodsInfo(shopId);
    return goods && int64_t{goods->already} < goods->GetTimesLimitByIndex(VipLevel());
}

// endIncluded decides the last second: with endTime 1000 and now 1000, GetChargeActivityList still
// lists the goods, while the activity flag no longer counts it. The pay sign must match exactly
// here, although SetServerConf also stores rows with other signs.
bool RechargeShopProxy::IsActivityOnOffer(const RechargeShopGoodsInfo& goods, bool endIncluded) const {
    const int64_t now = ServerSeconds();
    return goods.HasConf() && now >= goods.startTime &&
           (endIncluded ? now <= goods.endTime : now < goods.endTime) && goods.status == 1 &&
           goods.shopType == RechargeShopType::Activity && goods.platformtype == PaySign();
}

std::vector<RechargeShopProxy::Goods> RechargeShopProxy::GetChargeActivityList() const {
    std::vector<Goods> out;
    for (const auto& [id, goods] : m_goods)
        if (IsActivityOnOffer(*goods, true))
            out.push_back(goods);
    return out;
}

void RechargeShopProxy::RefreshCanOpenRechargeActivity() {
    bool open = false;
    const int32_t vip = VipLevel();
    for (const auto& [id, goods] : m_goods)
        if (IsActivityOnOffer(*goods, false) && int64_t{goods->already} < goods->GetTimesLimitByIndex(vip)) {
            open = true;
            break;
        }
    if (open == canOpenRechargeActivity)
        return;
    // The new value is stored before the event is raised, so listeners that ask
    // CanOpenRechargeActivity() get the current answer. An unchanged result returns above without
    // notifying.
    canOpenRechargeActivity = open;
    changeRechargeActicity.Invoke();
    UI::ReminderFeed::Get().Changed(R::CanOpenRechargeActivity);
}

// --- updates

void RechargeShopProxy::SetRechargeConf(const ConfRows& rows) {
    // Rows are merged into the table; goods that the message does not name stay. The flag and the
    // reminder are updated once, after the last row.
    for (const Protocol::ClientChargeShopConf& row : rows) SetServerConf(row);
    RefreshCanOpenRechargeActivity();
    UI::ReminderFeed::Get().Changed(R::CanBuyVipGift);
}

void RechargeShopProxy::SetServerConf(const Protocol::ClientChargeShopConf& row) {
    const uint32_t paySign = PaySign();
    // Accepts rows for platform type 0, for this edition's pay sign and for the fund goods. Any
    // other row is dropped before the table is touched.
    if (row.platformtype() != 0 && row.platformtype() != paySign &&
        row.platformtype() != RechargeBuyFundPaySign)
        return;
    // operator[] inserts a null pointer for a new id, so the slot is filled at once; the loops
    // over the table dereference its entries unchecked. An existing object is updated in place, so
    // holders of shared references see the new configuration.
    Goods& goods = m_goods[row.goodsid()];
    if (!goods)
        goods = std::make_shared<RechargeShopGoodsInfo>();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    goods->SetServerConf(row, game ? game->baseConfigVO.sdkSign : 0);
}

void RechargeShopProxy::AddRechargeShopGoodsInfos(const CounterRows& rows, bool) {
    for (const Protocol::ClientChargeShop& row : rows) {
        Goods& slot = m_goods[row.shopid()];
        if (!slot)
            slot = std::make_shared<RechargeShopGoodsInfo>();
        // This copy keeps the goods alive during the event, even if a listener removes it from the
        // table. The same event is raised for new and known goods, and the goods may not have a
        // configuration yet.
        Goods goods = slot;
        goods->shopId = row.shopid();
        goods->already = row.already();
        goods->price = row.price();
        updateRechargeShopGoodsInfoHandler.Invoke(goods);
    }
    if (!rows.empty())
        UI::ReminderFeed::Get().Changed(R::CanBuyVipGift);
}

void RechargeShopProxy::UpdateRechargeShopGoodsInfo(const CounterRows& rows) {
    for (const Protocol::ClientChargeShop& row : rows) {
        Goods goods = GetRechargeShopGoodsInfo(row.shopid());
        // Unlike AddRechargeShopGoodsInfos, this creates no record: counters for an unknown shop
        // id are skipped.
        if (!goods)
            continue;
        goods->already = row.already();
        goods->price = row.price();
        goods->shopId = row.shopid();
        // Runs before the event so that listeners see an activity flag that already reflects the
        // new counter.
        RefreshCanOpenRechargeActivity();
        updateRechargeShopGoodsInfoHandler.Invoke(goods);
    }
    UI::ReminderFeed::Get().Changed(R::CanBuyVipGift);
}

void RechargeShopProxy::AddRechargeShopInfo(const ReChargeShopInfo& info,
                                            const std::vector<Game::GameResData>& rewards) {
    auto stored = std::make_shared<const ReChargeShopInfo>(info);
    // The erase count tells a repeat purchase from a first one and so picks the event. Listeners
    // should use the argument they get, since the table holds no entry for this shop id until the
    // line after the events. Storing it again moves the entry to the end.
    if (m_shopInfos.erase(info.shopId()) > 0)
        updateRechargeShopHandler.Invoke(*stored);
    else
        addRechargeShopHandler.Invoke(*stored);
    m_shopInfos[info.shopId()] = stored;
    if (rewards.empty())
        return;
    const UI::UIMgr* ui = UI::UIMgr::Instance();
    // While the treasure view is open the reward pop-up is skipped; the result has been stored and
    // announced by then.
    if (ui && ui->IsOpen(TREASURE_VIEW))
        return;
    if (auto* award = GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(rewards);
    else
        MDebug::LogWarning("recharge shop rewards without the reward pop-up");
}

void RechargeShopProxy::RemoveChargeActivity(uint32_t shopId) {
    auto it = m_goods.find(shopId);
    if (it != m_goods.end()) {
        // The copy keeps the goods alive after the erase, so listeners get a valid object that the
        // table no longer lists. An unknown id raises no removal event, but the flag is still
        // recomputed.
        Goods goods = it->second;
        m_goods.erase(it);
        removeRechargeShopGoodsInfoHandler.Invoke(goods);
    }
    RefreshCanOpenRechargeActivity();
}

// Changes no counters itself; it only passes the day change on to listeners.
void RechargeShopProxy::DailyRefresh() {
    DailyRefreshHandler.Invoke();
}

void RechargeShopProxy::RefreshRechargeShopGoods() {
    refreshRechargeGoodsHandler.Invoke();
}

}  // namespace Zel::Recharge::Model
