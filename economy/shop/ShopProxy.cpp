/*
 * Keeps the shops by id, gathers them into groups and answers questions about refreshes, discounts
 * and marked goods. Shops go in through AddShop first; InitShopGroups then copies their pointers
 * into the groups, so a shop added or removed later changes its group only when the groups are
 * built again. Red dots are cached at shop, group and all-shops level, and the feed providers read
 * those cached flags, so each level must be recomputed before the one above it and before the feed
 * is told.
 */
#include "economy/shop/ShopProxy.h"

#include <algorithm>
#include <string>

#include "economy/shop/ShopController.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Shop::Model {

using Game::FunctionType;
using GameBase::MDebug;
namespace R = UI::Reminder::ShopProxy;

// Thread-local, so code on another thread sees its own pointer, null until a proxy is claimed
// there.
thread_local ShopProxy* ShopProxy::instance = nullptr;

namespace {
// The shop types of a group, in the order the group lists them.
std::vector<uint32_t> Members(FunctionType type) {
    // The order matters: BuildGroup fills the group's slots in the sequence given here.
    switch (static_cast<uint32_t>(type)) {
        case 26:
            return {4, 8};
        case 41:
            return {6, 11, 12, 9};
        case 44:
            return {2};
        case 55:
            return {5, 10};
        case 93:
            return {13};
        case 103:
            return {14};
        case 104:
            return {15};
        case 108:
            return {16};
        case 110:
            return {17, 19, 20, 21, 28};
        case 141:
            return {22};
        case 144:
            return {24};
        case 154:
            return {25, 26, 27};
        case 220:
            return {29};
        default:
            // Function 37 of GroupOrder has no case above and gets its single shop, type 1, from
            // here.
            return {1};
    }
}
Controller::ShopController* Controller_() {
    return Controller::ShopController::Instance();
}
}  // namespace

void ShopProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "ShopProxy must be singleton");
}

void ShopProxy::Start() {
    UI::ReminderFeed& feed = UI::ReminderFeed::Get();
    // The providers look the proxy up on each read and do not capture this, so they yield 0 when
    // there is no instance.
    feed.Provide(R::AllShopReminder, [] {
        const ShopProxy* p = ShopProxy::Instance();
        return int64_t{p && p->AllShopReminder()};
    });
    for (uint32_t f : GroupOrder) {
        const auto type = static_cast<FunctionType>(f);
        feed.Provide(R::CheckReminder(f), [type] {
            const ShopProxy* p = ShopProxy::Instance();
            return int64_t{p && p->CheckReminder(type)};
        });
        feed.Provide(R::GetShopInfosByFunc(f), [type] {
            ShopProxy* p = ShopProxy::Instance();
            // The group is checked first because at() throws for a missing key, and a read may
            // come before InitShopGroups.
            if (!p || !p->_shopGroups.count(type))
                return int64_t{0};
            const auto& shops = p->_shopGroups.at(type).Shops();
            // Empty entries are left out: a group of five slots with three shops sent reports 3.
            return static_cast<int64_t>(
                std::count_if(shops.begin(), shops.end(), [](auto& s) { return !!s; }));
        });
    }
    m_provided = true;
}

void ShopProxy::OnDestroy() {
    // Only the live instance that ran Start withdraws the providers; a duplicate being destroyed
    // must not remove those of the proxy in use. The test has to come before ReleaseSingleton, as
    // it compares against instance.
    if (m_provided && instance == this) {
        UI::ReminderFeed& feed = UI::ReminderFeed::Get();
        feed.Withdraw(R::AllShopReminder);
        for (uint32_t f : GroupOrder) {
            feed.Withdraw(R::CheckReminder(f));
            feed.Withdraw(R::GetShopInfosByFunc(f));
        }
    }
    Engine::ReleaseSingleton(instance, this);
}

// --- shops

ShopProxy::ShopPtr ShopProxy::GetShop(uint32_t id) const {
    auto it = _shopDic.find(id);
    return it == _shopDic.end() ? nullptr : it->second;
}

void ShopProxy::AddShop(ShopPtr shop) {
    if (!shop || !shop->data)
        return;
    // The key is the configured shopID, and a second shop with the same id replaces the first.
    // Shops without a row were dropped above because they have no key.
    _shopDic[shop->data->shopID] = std::move(shop);
}

void ShopProxy::RemoveShop(uint32_t id) {
    _shopDic.erase(id);
}

std::vector<ShopProxy::ShopPtr> ShopProxy::GetShopInfosByFunc(FunctionType type) const {
    MDebug::Log("shop function " + std::to_string(static_cast<uint32_t>(type)));
    auto it = _shopGroups.find(type);
    if (it == _shopGroups.end()) {
        MDebug::LogWarning("shop function " + std::to_string(static_cast<uint32_t>(type)) +
                           " has no shop group: no shops");
        return {};
    }
    // Returns a copy of the list, so changing it does not alter the group, though the shops
    // themselves are shared.
    return it->second.Shops();
}

ShopGroup* ShopProxy::GetShopGroup(FunctionType type) {
    auto it = _shopGroups.find(type);
    // The pointer survives a rebuild: std::map does not move its nodes, and BuildGroup assigns
    // over an existing entry.
    return it == _shopGroups.end() ? nullptr : &it->second;
}

void ShopProxy::BuildGroup(FunctionType type) {
    if (static_cast<uint32_t>(type) == 220)
        MDebug::Log("<color=#fff000>ADSHOP</color>");
    ShopGroup group(type);
    // An unsent shop still takes its slot as null, which keeps positions fixed. If only shop 8
    // arrived, the group for 26 is {null, shop 8}.
    for (uint32_t member : Members(type)) group.Shops().push_back(GetShop(member));
    if (type == FunctionType::GuildShop)
        // In a guild: the guild feature reads a level above 0.
        group.additionalReminderChecker = [] {
            return GoodsInfo::standingReader && GoodsInfo::standingReader(5) > 0;
        };
    auto [it, added] = _shopGroups.insert_or_assign(type, std::move(group));
    (void)added;
    // Runs only after the group is stored, because it notifies the feed, whose provider looks the
    // group up in _shopGroups. Called on the local group, it would make readers see the previous
    // state.
    it->second.UpdateReminderStat();
}

void ShopProxy::InitShopGroups() {
    for (uint32_t f : GroupOrder) BuildGroup(static_cast<FunctionType>(f));
    // Needs the finished groups, since it only combines their cached dots.
    CheckMainShopReminderStat();
    UI::ReminderFeed::Get().Changed(R::GetShopInfosByFuncAny);
}

GoodsInfo* ShopProxy::GetActivityShopGoodsInfo(uint32_t goodsID) const {
    if (!_activityShopInfo)
        return nullptr;
    // Matches on goodsID, while the ByIndex variant below matches on goodIndex. The first match
    // wins, and the pointer lasts only until the shop's goods are replaced.
    for (GoodsInfo& g : _activityShopInfo->goodsList)
        if (g.goodsID == goodsID)
            return &g;
    return nullptr;
}

GoodsInfo* ShopProxy::GetActivityShopGoodsInfoByIndex(uint32_t goodIndex) const {
    return _activityShopInfo ? _activityShopInfo->FindGood(goodIndex) : nullptr;
}

GoodsInfo* ShopProxy::GetGoodsInfoByShopIdAndGoodsIndex(uint32_t shopID, uint32_t goodIndex) const {
    ShopPtr shop = GetShop(shopID);
    return shop ? shop->FindGood(goodIndex) : nullptr;
}

FunctionType ShopProxy::GetFuncTypeByShopType(uint32_t t) {
    // Groups shop types the same way as Members: 17, 19, 20, 21 and 28 share one result in both. A
    // type added there without a case here falls to GeneralShop.
    switch (t) {
        case 2:
            return FunctionType::RebelArmyShop;
        case 4:
        case 8:
            return FunctionType::ArenaShop;
        case 5:
        case 10:
            return FunctionType::GuildShop;
        case 6:
        case 9:
        case 11:
        case 12:
            return FunctionType::CrusadeShop;
        case 13:
            return FunctionType::CrossServerShop;
        case 14:
            return FunctionType::ServerTeamWarShop;
        case 15:
            return FunctionType::SpanServerShop;
        case 16:
            return FunctionType::SearchDragonShop;
        case 17:
        case 19:
        case 20:
        case 21:
        case 28:
            return FunctionType::UnchartedShop;
        case 22:
            return FunctionType::HeroAwakeShop;
        case 24:
            return FunctionType::GhostShop;
        case 25:
        case 26:
        case 27:
            return FunctionType::AdventureShop;
        case 29:
            return FunctionType::AdShop;
        default:
            return FunctionType::GeneralShop;
    }
}

Game::ERefershType ShopProxy::GetRefreshType(uint32_t t) {
    uint32_t k = 0;
    // Shop types that share a value also share their free allowance and their counts: 4 and 8 both
    // give 3, so a refresh counted for one uses up the other's.
    switch (t) {
        case 2:
            k = 1;
            break;
        case 4:
        case 8:
            k = 3;
            break;
        case 5:
        case 10:
            k = 4;
            break;
        case 6:
        case 9:
        case 11:
        case 12:
            k = 5;
            break;
        case 13:
            k = 36;
            break;
        case 14:
            k = 128;
            break;
        case 15:
            k = 47;
            break;
        case 16:
            k = 48;
            break;
        case 17:
        case 19:
        case 20:
        case 21:
        case 28:
            k = 51;
            break;
        case 18:
            k = 53;
            break;
        case 22:
            k = 58;
            break;
        case 24:
            k = 60;
            break;
        case 25:
        case 26:
        case 27:
            k = 61;
            break;
        default:
            k = 0;
            break;
    }
    return static_cast<Game::ERefershType>(k);
}

bool ShopProxy::ShouldCheckReminder(uint32_t t) {
    // Leaves out 0 to 7, 18, 23 and everything from 30 up; ShopInfo::SetData does not light a dot
    // for those types.
    return (t >= 8 && t <= 17) || (t >= 19 && t <= 22) || (t >= 24 && t <= 29);
}

// --- refreshes

namespace {
uint32_t VipLimit(uint32_t t) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without a GameProxy the row for VIP level 0 is used; if no row is found, the limit is 0.
    auto vip = Game::VipData::GetVipData(game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0);
    if (!vip)
        return 0;
    switch (t) {
        case 2:
            return vip->bossRefresh;
        case 4:
        case 8:
            return vip->PVPRefresh;
        case 5:
        case 10:
            return vip->guildShopRefresh;
        case 6:
        case 9:
        case 11:
        case 12:
            return vip->battleRefresh;
        case 13:
            return vip->crossServerWarShopTimes;
        case 15:
            return vip->spanServerTimes;
        case 16:
            return vip->searchDragonTimes;
        case 17:
        case 19:
        case 20:
        case 21:
        case 28:
            return vip->unchartedShopRefreshTimes;
        case 22:
            return vip->wakeRefreshTime;
        case 24:
        case 25:
        case 26:
        case 27:
            return 0;
        // Type 14 also lands here, but ReadLeftRefreshCount returns before it uses the value.
        default:
            return vip->heroRefresh;
    }
}
}  // namespace

ShopProxy::LeftRefresh ShopProxy::ReadLeftRefreshCount(const ShopInfo* shop) {
    LeftRefresh out;
    if (!shop || !shop->data)
        return out;
    const uint32_t t = shop->data->shopType;
    const int64_t limit = VipLimit(t);
    // Type 14 reports no refreshes at all, free or paid: the result keeps its zero defaults.
    if (t == 14)
        return out;
    // Types below 2 or above 28 use the general shop's counters, so 29 shares them with type 1.
    const Game::ERefershType k =
        (t == 1 || t < 2 || t > 28) ? Game::ERefershType::GeneralShop : GetRefreshType(t);
    const auto& frees = Game::GameData::GetGameData().shopFreeRefreshTimes;
    auto free = frees.find(static_cast<uint32_t>(k));
    out.totalFree = free == frees.end() ? 0 : free->second;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const int64_t bought = game ? game->GetBuyTimes(k) : 0;
    const int64_t used = game ? game->GetRefreshCount(k) : 0;
    int64_t paid = 0;
    // Signed throughout: a count the server reports above the allowance reads "none left", never a wrap.
    if (used - bought < out.totalFree) {
        // With 3 free, 1 bought and 2 used, 2 - 1 is below 3, so 1 + 3 - 2 = 2 free ones remain.
        // With 5 used, 4 is not below 3, and paid becomes 5 - 3 = 2.
        out.remainFree = bought + out.totalFree - used;
        out.isFree = true;
    } else {
        paid = used - out.totalFree;
    }
    // Shops without AutoRefreshCD are charged for paid refreshes, the others for bought ones. With
    // a limit of 10, 2 paid and 1 bought, that leaves 8 or 9.
    out.left = std::max<int64_t>(0, limit - (shop->data->AutoRefreshCD == 0 ? paid : bought));
    return out;
}

ShopProxy::LeftRefresh ShopProxy::ReadLeftRefreshCount() const {
    const Controller::ShopController* c = Controller_();
    return ReadLeftRefreshCount(c ? c->CurrentShop().get() : nullptr);
}

bool ShopProxy::IsShopAllowAutoRefresh() const {
    const Controller::ShopController* c = Controller_();
    const auto shop = c ? c->CurrentShop() : nullptr;
    // A first refresh hour of 24 or more switches automatic refresh off for the shop.
    return shop && shop->data && shop->data->GetRefreshTimeArrByIndex(0) < 24;
}

// --- red dots

void ShopProxy::RefreshShopReminderStat(FunctionType type) {
    auto it = _shopGroups.find(type);
    if (it == _shopGroups.end()) {
        MDebug::LogWarning("shop type not found : " + std::to_string(static_cast<uint32_t>(type)));
        return;
    }
    // Must precede CheckMainShopReminderStat, which reads the group's cached flag and does not
    // recompute it.
    it->second.UpdateReminderStat();
    CheckMainShopReminderStat();
    if (Controller::ShopController* c = Controller_())
        c->refreshMainShopReminder.Invoke();
}

void ShopProxy::CheckMainShopReminderStat() {
    bool any = false;
    for (uint32_t f : GroupOrder) {
        auto it = _shopGroups.find(static_cast<FunctionType>(f));
        any = any || (it != _shopGroups.end() && it->second.ShowReminder());
    }
    // Stored before the event and the feed are told, since the feed's provider reads this field.
    // Groups not yet built count as having no dot.
    _allShopReminder = any;
    if (Controller::ShopController* c = Controller_())
        c->refreshMainShopReminder.Invoke();
    UI::ReminderFeed::Get().Changed(R::AllShopReminder);
}

bool ShopProxy::CheckReminder(FunctionType type) const {
    auto it = _shopGroups.find(type);
    return it != _shopGroups.end() && it->second.ShowReminder();
}

// --- activity discounts

void ShopProxy::AddActivityDiscountData(EShopType type, uint32_t discount, uint32_t endTime) {
    _activityDiscounts.Add(type, discount, endTime);
}

void ShopProxy::RemoveAllActivityDiscountData() {
    _activityDiscounts.RemoveAll();
}

uint32_t ShopProxy::GetActivityDiscountData(EShopType type) const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return _activityDiscounts.Get(type, game ? game->ServerTimeTicksSEC() : 0);
}

uint32_t ShopProxy::DiscountedPrice(EShopType type, uint32_t count) const {
    const uint32_t a = GetActivityDiscountData(type);
    if (a == 0)
        return count;
    // The discount is the share still paid, in ten-thousandths: 8500 on a count of 99 gives 84.15,
    // cut to 84. Keep the float arithmetic; integers or doubles could differ by one from the price
    // shown.
    return static_cast<uint32_t>(static_cast<float>(a) * static_cast<float>(count) / 10000.0f);
}

// --- marked goods

void ShopProxy::IntMarkShopList(const std::vector<uint32_t>& list) {
    // Replaces the whole list without raising refreshMarkShopIDAction, unlike the two methods
    // below.
    _markShopIDList = list;
}

void ShopProxy::AddMarkShop(uint32_t id) {
    if (std::find(_markShopIDList.begin(), _markShopIDList.end(), id) == _markShopIDList.end())
        _markShopIDList.push_back(id);
    // Raised even when the id was already marked and the list did not change.
    refreshMarkShopIDAction.Invoke(_markShopIDList);
}

void ShopProxy::RemoveMarkShop(uint32_t id) {
    auto it = std::find(_markShopIDList.begin(), _markShopIDList.end(), id);
    if (it != _markShopIDList.end())
        _markShopIDList.erase(it);
    refreshMarkShopIDAction.Invoke(_markShopIDList);
}

uint32_t ShopProxy::GetAdTimes(uint32_t shopType) const {
    auto it = _adTimes.find(shopType);
    return it == _adTimes.end() ? 0 : it->second;
}

}  // namespace Zel::Shop::Model
