/*
 * Carries the shop's dialogue with the server: requests go out through
 * GameController::SendProtocol, and replies come back through the route table into handlers that
 * update the goods held by ShopProxy and then fire events for the views. Sending changes no local
 * count; stock and refresh counts move when the reply arrives. The current shop is a shared
 * pointer taken from the proxy, so a fresh shop list has to replace it as well. Callbacks
 * installed in Start look up the singleton claimed in Awake, and OnDestroy takes back what Start
 * registered.
 */
#include "economy/shop/ShopController.h"

#include <algorithm>
#include <string>

#include "economy/shop/ShopData.h"
#include "economy/shop/ShopProxy.h"
#include "economy/shop/ShopView.h"
#include "engine/SceneObject.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/RefreshData.h"
#include "game/ResTipsType.h"
#include "items/model/ItemProxy.h"
#include "items/rewards/GetAwardController.h"
#include "items/rewards/GetHeroView.h"
#include "items/tips/ResSystemTips.h"
#include "platform/SdkBase.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shop.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Shop::Controller {

using Game::FunctionType;
using GameBase::MDebug;
using GameBase::Language::Language;
using Model::GoodsInfo;
using Model::ShopInfo;
using Model::ShopProxy;
namespace P = Zel::Protocol;

// Being thread_local, these exist once per thread: a hook installed on one thread is not seen from
// another. Both hooks start empty, and calling an empty std::function throws, so callers test them
// first.
thread_local ShopController* ShopController::instance = nullptr;
thread_local std::function<uint32_t()> ShopController::specificItemID;
thread_local std::function<bool()> ShopController::quietLackTips;

namespace {
// The server's return codes are passed in unchanged, so a code doubles as the id of its language
// text.
void FlyErr(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
void LackTips(const Game::GameResData& res) {
    ResSystemTips::ResSystemTips::ShowResTips(res, Game::ResTipsType::Lack, std::nullopt);
}
}  // namespace

const std::vector<ShopController::Route>& ShopController::Routes() {
    using C = ShopController;
    // Built on the first call and then reused. The entries hold member pointers without an object,
    // which Start supplies when it registers them.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GETSHOPINFO_RET), &C::GetShopInfoRet},
        {Net::CommandName(P::LOBBY2CLIENT_BUYGOODS_RET), &C::BuyGoodsRet},
        {Net::CommandName(P::LOBBY2CLIENT_REFRESHSHOP_RET), &C::RefreshShopRet},
        {Net::CommandName(P::LOBBY2CLIENT_MARKITEM_RET), &C::MarkItemRet},
        {Net::CommandName(P::LOBBY2CLIENT_GET_REWARDS_FOR_AD_RET), &C::GetRewardsForADRet},
        {Net::CommandName(P::LOBBY2CLIENT_TIMES_SHOP_TIMES_NTF), &C::TimesShopADNtf},
    };
    return routes;
}

void ShopController::Awake() {
    Engine::ClaimSingleton(instance, this, "ShopController must be singleton.");
}

void ShopController::Start() {
    m_routes.Register(this, Routes(), "ShopController");
    // The provider looks the controller up at each call instead of capturing this, so after the
    // controller is gone it gives 0 and touches no dead object. Otherwise it gives 1 or 0 for the
    // flag.
    UI::ReminderFeed::Get().Provide(UI::Reminder::ShopController::ArenaReminder, [] {
        const ShopController* c = ShopController::Instance();
        return int64_t{c && c->ArenaReminder()};
    });
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        for (uint32_t f : ShopFunctions) {
            const auto type = static_cast<FunctionType>(f);
            // Only the function type is captured, and the controller and proxy are looked up when
            // the window is asked for. The tab goes to the proxy before OpenShopView, so the
            // choice is already in place when the view appears.
            game->RegisterFunctionWindow(type, [type](uint64_t tab) {
                ShopController* c = ShopController::Instance();
                if (!c)
                    return;
                if (ShopProxy* shops = ShopProxy::Instance())
                    shops->ChosenDefaultTab(static_cast<int32_t>(tab));
                c->OpenShopView(type);
            });
        }
    if (Game::GameController* game = Game::GameController::Instance()) {
        game->charInfoModelsHandler.Add(this, &ShopController::OnCharInfo);
        game->newDayModelsHandler.Add(this, &ShopController::OnNewDay);
        game->loginCompleteHandler.Add(this, &ShopController::OnLoginComplete);
        game->refreshShopGoodsRestrictHandler.Add(this, &ShopController::RefreshShopGoodsRestrict);
        // Records that the four handlers were really added. If the game controller was absent
        // here, or Start never ran, OnDestroy must not try to remove them.
        m_hooked = true;
    }
}

void ShopController::OnDestroy() {
    m_routes.Remove();
    // The reminder and the function windows are registered by name and by type, not by owner. A
    // controller that is not the current instance must leave them alone, or it would take them
    // from the one in use.
    if (instance == this) {
        UI::ReminderFeed::Get().Withdraw(UI::Reminder::ShopController::ArenaReminder);
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            for (uint32_t f : ShopFunctions) game->RemoveFunctionWindow(static_cast<FunctionType>(f));
    }
    if (m_hooked)
        if (Game::GameController* game = Game::GameController::Instance()) {
            game->charInfoModelsHandler.Remove(this, &ShopController::OnCharInfo);
            game->newDayModelsHandler.Remove(this, &ShopController::OnNewDay);
            game->loginCompleteHandler.Remove(this, &ShopController::OnLoginComplete);
            game->refreshShopGoodsRestrictHandler.Remove(this, &ShopController::RefreshShopGoodsRestrict);
        }
    m_hooked = false;
    // Kept last because the ownership test above compares against instance.
    Engine::ReleaseSingleton(instance, this);
}

void ShopController::OnCharInfo(const P::LOBBY2CLIENT_CharInfo& msg) {
    if (ShopProxy* shops = ShopProxy::Instance())
        shops->IntMarkShopList({msg.marklist().begin(), msg.marklist().end()});
}

// A new day sends no request from here; it only fires refreshShopHandler, and the listeners decide
// what to update.
void ShopController::OnNewDay(const P::LOBBY2CLIENT_NewDayUpdate_Ntf&) {
    DailyRefresh();
}

void ShopController::OnLoginComplete() {
    // The shops are asked for once the login bundle is in, so the buttons' red dots have their goods.
    SendGetShopInfo();
}

// --- current shop

void ShopController::LoadShops(FunctionType type) {
    const ShopProxy* shops = ShopProxy::Instance();
    // Without a proxy the list becomes empty instead of keeping the previous function's shops. The
    // current shop is not touched here, so callers choose it afterwards with
    // SetCurrentShopByIndex.
    _currentShopList = shops ? shops->GetShopInfosByFunc(type) : std::vector<ShopPtr>{};
}

void ShopController::SetCurrentShopByIndex(int32_t i) {
    // The sign is tested before the cast, since -1 as size_t would be a huge number. An index
    // outside the list passes null, which clears the current shop.
    CurrentShop(i >= 0 && static_cast<size_t>(i) < _currentShopList.size() ? _currentShopList[i] : nullptr);
}

void ShopController::SetRetrunShop() {
    const ShopProxy* shops = ShopProxy::Instance();
    CurrentShop(shops ? shops->GetShop(18) : nullptr);
}

void ShopController::CurrentShop(ShopPtr shop) {
    _currentShop = std::move(shop);
    // The aliasing constructor points at goodsList while sharing ownership of the whole ShopInfo,
    // so no goods are copied and the list outlives the shop's removal from the proxy. After a null
    // shop, CurrentShop() is null while CurrentGoodsList() may still give goods, so test the two
    // separately.
    if (_currentShop)
        _currentGoodsList =
            std::shared_ptr<const std::vector<GoodsInfo>>(_currentShop, &_currentShop->goodsList);
}

// Null until a shop has first been made current. Fetch the pointer anew for each use, because a
// later CurrentShop or InitShops can release the list behind it.
const std::vector<GoodsInfo>* ShopController::CurrentGoodsList() const {
    return _currentGoodsList.get();
}

void ShopController::ArenaReminder(bool value) {
    const bool changed = value != isShowArenaReminder;
    // Stored before Changed is called, because the provider from Start reads this field when the
    // feed asks for the value. Setting the same value again notifies nobody.
    isShowArenaReminder = value;
    if (changed)
        UI::ReminderFeed::Get().Changed(UI::Reminder::ShopController::ArenaReminder);
}

// --- opening

bool ShopController::CanOpenShopView(FunctionType type) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->FunctionIsOpen(type, false);
}

void ShopController::OpenShopView(FunctionType type) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !game->FunctionIsOpen(type))
        return;
    // Kept while the opening is delayed, so that a view coming up before SetData can fetch its
    // function through TakePendingFunction.
    m_pending = type;
    UI::UIUtil::OpenViewAfterWalk(1, ShopViewPath, [this, type] { OpenShopViewDirect(type); });
}

void ShopController::OpenShopViewDirect(FunctionType type) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    // Tested again although OpenShopView has done so: this may run later, after the walk, and it
    // is also called directly.
    if (!game || !game->FunctionIsOpen(type))
        return;
    // Cleared before opening because SetData hands the type over on this path. Left set, it would
    // be returned by some later TakePendingFunction for an unrelated window.
    m_pending = static_cast<FunctionType>(0);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* view = ui ? ui->Open<View::ShopView>(ShopViewPath) : nullptr)
        view->SetData(type);
}

void ShopController::OpenShopViewDirect(const std::vector<std::any>* args) {
    FunctionType type = FunctionType::GeneralShop;
    if (args && !args->empty()) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
        // match is exact: a FunctionType or a uint32_t is accepted, while a plain int falls
        // through to GeneralShop.
        if (const auto* t = std::any_cast<FunctionType>(&args->front()))
            type = *t;
        else if (const auto* n = std::any_cast<uint32_t>(&args->front()))
            type = static_cast<FunctionType>(*n);
    }
    OpenShopViewDirect(type);
}

FunctionType ShopController::TakePendingFunction() {
    const FunctionType type = m_pending;
    m_pending = static_cast<FunctionType>(0);
    return type;
}

// --- requests

void ShopController::SendGetShopInfo() {
    P::CLIENT2LOBBY_GetShopInfo_Req req;
    req.set_shoptype(0);
    Game::GameController::SendProtocol(req);
}

void ShopController::SendRefreshShopWhenVipLevelUP() {
    SendGetShopInfo();
}

// Tests each price against what the player holds and only then sends. Nothing is deducted and no
// stock changes here; that waits for BuyGoodsRet.
void ShopController::SendBuyGoodRequest(const GoodsInfo& goods, uint32_t count) {
    if (count == 0) {
        MDebug::LogWarning("shop: a purchase of 0 is not sent");
        return;
    }
    for (const Game::GameResDataForSorting& price : goods.priceTypes()) {
        // The product is taken in 64 bits: 100000 times 50000 is 5000000000, which 32 bits would
        // wrap to 705032704 and so accept too small a balance. The first price that falls short
        // ends the purchase, so at most one tip shows.
        if (UI::GameResUtil::GetGameResCount(price) < uint64_t{price.count} * count) {
            // A guide's step under its mask drops the purchase quietly: a tip would open beneath the mask.
            if (!(quietLackTips && quietLackTips()))
                LackTips(price);
            return;
        }
    }
    P::CLIENT2LOBBY_BuyGoods_Req req;
    req.set_shoptype(goods.shopType);
    req.set_goodsindx(goods.goodIndex);
    req.set_num(count);
    Game::GameController::SendProtocol(req);
}

// Gives the price of the next paid refresh in three steps: shop type to refresh kind, kind to its
// table row, and refreshes already used to a place in that row. For shop type 8 with 2 refreshes
// used, the kind is 3 and the price at index 2 is asked for. NoRefreshPrice stands for every
// failure, so callers can compare a balance with the result directly.
uint32_t ShopController::Confirm(uint32_t shopType) {
    int k = -1;
    // Several shops share a kind, and with it one price row and one used count: types 6, 9, 11 and
    // 12 all give 5. A type not listed, such as 13, has no refresh price.
    switch (shopType) {
        case 1:
            k = 0;
            break;
        case 2:
            k = 1;
            break;
        case 3:
            k = 2;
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
        case 7:
            k = 6;
            break;
        case 15:
            k = 47;
            break;
        case 16:
            k = 48;
            break;
        case 17:
            k = 51;
            break;
        case 22:
            k = 58;
            break;
        case 24:
            k = 60;
            break;
        case 25:
            k = 61;
            break;
        default:
            return NoRefreshPrice;
    }
    const auto kind = static_cast<Game::ERefershType>(k);
    auto row = Game::RefreshData::GetRefreshData(kind);
    if (!row || row->refreshValueArr.empty())
        return NoRefreshPrice;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without the game proxy the count reads 0, which asks for the first price. The mask keeps the
    // low 8 bits and changes none of the kinds above, the largest being 61.
    const uint32_t used =
        game ? game->GetRefreshCount(static_cast<Game::ERefershType>(static_cast<uint32_t>(k) & 0xFF)) : 0;
    return row->GetrefreshValueArrByIndex(used);
}

// Not a pure query: when neither a counted nor a free refresh is left and VIP is shown, it also
// opens the lack tip for the VIP level. Call it in answer to a player's action, not to poll a
// button's state.
bool ShopController::CanRefresh() {
    const ShopProxy::LeftRefresh left = ShopProxy::ReadLeftRefreshCount(_currentShop.get());
    if (left.left > 0 || left.remainFree > 0)
        return true;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (game && game->ShowVip())
        LackTips({Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::VipLevel), 0});
    return false;
}

void ShopController::SendRefreshGoodsListRequest() {
    if (!_currentShop || !_currentShop->data)
        return;
    const Model::ShopData& data = *_currentShop->data;
    // With a refresh left the request goes out at once. Otherwise the player needs the first
    // refreshCost item or, failing that, enough of the shop's base money.
    if (!CanRefresh()) {
        bool canPay = false;
        if (data.refreshCost && !data.refreshCost->empty()) {
            const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
            canPay = items && items->GetItemInfo(data.refreshCost->front().subId) != nullptr;
        }
        const Game::GameProxy* game = Game::GameProxy::Instance();
        // Tried only when the item did not serve and the shop names a base money. A shop type
        // without a price gets 2147483647 from Confirm, so any smaller balance is turned down.
        if (!canPay && data.moneyType > 0 && game)
            canPay =
                game->GetBaseRes(static_cast<Game::EBaseResType>(data.moneyType)) >= Confirm(data.shopType);
        if (!canPay) {
            LackTips({Game::EGameResType::RES, data.moneyType, 0});
            return;
        }
    }
    P::CLIENT2LOBBY_RefreshShop_Req req;
    req.set_shoptype(data.shopID);
    Game::GameController::SendProtocol(req);
}

// The mark list is not touched here. MarkItemRet changes it once the server accepts, reading
// operate 1 as add and 2 as remove.
void ShopController::DoOperateMarkShopList(uint32_t itemId, uint32_t operate) {
    P::CLIENT2LOBBY_MarkItem_Req req;
    req.set_itemid(itemId);
    req.set_operate(operate);
    Game::GameController::SendProtocol(req);
}

void ShopController::RefreshShopGoodsRestrict(FunctionType type) {
    if (ShopProxy* shops = ShopProxy::Instance())
        shops->RefreshShopReminderStat(type);
}

// --- sorting

int ShopController::CustomSortByCanBuyCount(const GoodsInfo& a, const GoodsInfo& b) {
    // Only whether anything is left counts, not how much: goods with 1 and with 500 left compare
    // equal. Callers therefore need a stable sort to keep the order within each group.
    const bool aLeft = a.remainCanBuyNum > 0, bLeft = b.remainCanBuyNum > 0;
    if (!aLeft && bLeft)
        return 1;
    if (aLeft && !bLeft)
        return -1;
    return 0;
}

int ShopController::CustomSortForGoodsList(const GoodsInfo* a, const GoodsInfo* b) {
    if (!a || !b)
        return 0;
    // The rules run in turn: the guide's item first, then goods still for sale, then the shop
    // index. With no guide item and goods 1 (sold out), 2 and 3, the order is 2, 3, 1. Because the
    // guide's rule comes first, its item leads even when sold out.
    const uint32_t item = specificItemID ? specificItemID() : 0;
    if (item != 0) {
        const bool aIs = !a->resDatas.empty() && a->resDatas.front().subId == item;
        const bool bIs = !b->resDatas.empty() && b->resDatas.front().subId == item;
        // Both or neither: the next rules decide, so the order stays consistent.
        if (bIs && !aIs)
            return 1;
        if (aIs && !bIs)
            return -1;
    }
    const bool aOut = a->SoldOut(), bOut = b->SoldOut();
    if (aOut != bOut)
        return aOut ? 1 : -1;
    // Sold-out goods too keep their shop order.
    if (a->goodIndex == b->goodIndex)
        return 0;
    // Compared instead of subtracted: the indexes are unsigned, and 2 - 5 would wrap to
    // 4294967293.
    return a->goodIndex < b->goodIndex ? -1 : 1;
}

// --- replies

bool ShopController::GetShopInfoRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetShopInfo_Ret>(n);
    if (!msg)
        return true;
    ShopProxy* shops = ShopProxy::Instance();
    std::vector<ShopPtr> list;
    for (const P::ClientShopInfo& info : msg->shoplist()) {
        auto row = Model::ShopData::GetShopData(info.shoptype());
        // A shop type without a table row is logged and skipped, so the remaining shops of the
        // reply still load.
        if (!row) {
            MDebug::LogError("ShopID:" + std::to_string(info.shoptype()) + "Error");
            continue;
        }
        auto shop = std::make_shared<ShopInfo>(row);
        shop->SetData(info);
        // Goods with purchases left move to the front, and stability keeps the server's order
        // inside both groups.
        std::stable_sort(
            shop->goodsList.begin(), shop->goodsList.end(),
            [](const GoodsInfo& a, const GoodsInfo& b) { return CustomSortByCanBuyCount(a, b) < 0; });
        // The activity shop is stored apart from the ordinary ones and never joins the list. It
        // fires initedShopHandler itself, and InitShops fires it again afterwards, so listeners
        // must cope with several calls for one reply.
        if (info.shoptype() == static_cast<uint32_t>(Model::EShopType::ActivityShop)) {
            if (shops)
                shops->InitActivityShop(shop);
            initedShopHandler.Invoke();
            continue;
        }
        list.push_back(std::move(shop));
    }
    InitShops(std::move(list));
    return true;
}

void ShopController::InitShops(std::vector<ShopPtr> list) {
    ShopProxy* shops = ShopProxy::Instance();
    if (!shops)
        return;
    for (ShopPtr& shop : list) {
        // The old copy goes before the new one is added, so that the proxy does not hold two shops
        // under one id.
        if (shops->GetShop(shop->data->shopID)) {
            MDebug::Log("<color=#ff00ff>" + std::to_string(shop->data->shopType) + "</color>");
            shops->RemoveShop(shop->data->shopID);
        }
        shops->AddShop(shop);
    }
    // An open window may still hold the previous ShopInfo objects. Purchases are applied to the
    // goods found through the proxy, so without this exchange the window would go on showing the
    // old counts.
    if (_currentShop && _currentShop->data) {
        if (ShopPtr again = shops->GetShop(_currentShop->data->shopType))
            CurrentShop(again);
        // The window's tab list follows the new copies too.
        for (ShopPtr& s : _currentShopList)
            if (s && s->data)
                if (ShopPtr fresh = shops->GetShop(s->data->shopID))
                    s = fresh;
    }
    // Groups are rebuilt after all replacements, and the event comes last, so listeners see the
    // finished set of shops.
    shops->InitShopGroups();
    initedShopHandler.Invoke();
}

// The result points into goods owned by the proxy's shop and is null when the good is not held.
// Use it at once and do not store it, since the next shop list can replace that shop.
GoodsInfo* ShopController::FindGood(uint32_t shopType, uint32_t goodsIndx) const {
    const ShopProxy* shops = ShopProxy::Instance();
    if (!shops)
        return nullptr;
    if (shopType == static_cast<uint32_t>(Model::EShopType::ActivityShop))
        return shops->GetActivityShopGoodsInfoByIndex(goodsIndx);
    return shops->GetGoodsInfoByShopIdAndGoodsIndex(shopType, goodsIndx);
}

bool ShopController::TellGoodsSellOut(uint32_t shopType, uint32_t goodsIndx,
                                      const std::vector<Game::GameResData>& awards, uint32_t num,
                                      uint32_t globalNum) {
    GoodsInfo* good = FindGood(shopType, goodsIndx);
    if (!good) {
        MDebug::LogError("错误消息");
        return false;
    }
    // The way a good is sold decides what a purchase leaves. Unlimited goods return to the full
    // Unlimited count, and one-time goods drop to 0 whatever num says.
    switch (good->goodsSellType) {
        case Model::enmGoodsSellType::NO_LIMIT:
            good->remainCanBuyNum = GoodsInfo::Unlimited;
            good->sale = false;
            break;
        case Model::enmGoodsSellType::ONCE_PER_REFRESH:
        case Model::enmGoodsSellType::ONCE_FOREVER:
            good->remainCanBuyNum = 0;
            good->sale = true;
            break;
        default:
            // Strictly less, so that buying the last ones takes the other branch and the count
            // cannot go negative. With 5 left, buying 2 leaves 3 and the good stays on sale;
            // buying 5 or more leaves 0 and marks it sold.
            if (int64_t{num} < good->remainCanBuyNum) {
                good->remainCanBuyNum -= num;
                good->sale = false;
            } else {
                good->remainCanBuyNum = 0;
                good->sale = true;
            }
            break;
    }
    // The global count is the server's own figure and replaces the held one; it is not reduced by
    // num. It is set before the event so that listeners read the finished good.
    good->globalNum = globalNum;
    refreshPurchaseGoodsHandler.Invoke(*good, awards);
    RefreshShopGoodsRestrict(ShopProxy::GetFuncTypeByShopType(shopType));
    return true;
}

bool ShopController::BuyGoodsRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_BuyGoods_Ret>(n);
    if (!msg)
        return true;
    // A refused purchase shows the server's text and stops here, with stock and reminders
    // unchanged.
    if (msg->ret() != 0) {
        FlyErr(msg->ret());
        MDebug::Log("购买失败");
        return true;
    }
    TellGoodsSellOut(msg->shoptype(), msg->goodsindx(),
                     UI::GameResUtil::ConvertGameResDataFromClientSource(&msg->source()), msg->num(),
                     msg->globalnum());
    UI::SoundMgr::PlayEff(gameObject(), Game::GameData::GetGameData().soundUIsoldout);
    ReportPurchase(msg->shoptype(), msg->goodsindx());
    return true;
}

// Sends a purchase event to the platform SDK, using only the first price and the first thing sold.
// A good lacking either is not reported.
void ShopController::ReportPurchase(uint32_t shopType, uint32_t goodsIndx) {
    const GoodsInfo* good = FindGood(shopType, goodsIndx);
    if (!good)
        return;
    const auto prices = good->priceTypes();
    if (prices.empty() || good->resDatas.empty())
        return;
    int type = -1;
    // Only the listed currencies are reported: 104 as type 1, the other six as type 0, anything
    // else not at all. A good priced at 50 of 104 that sells item 2001 gives Type=1, Amount=50 and
    // ItemId=2001.
    switch (prices.front().subId) {
        case 104:
            type = 1;
            break;
        case 103:
        case 105:
        case 106:
        case 120:
        case 123:
        case 127:
            type = 0;
            break;
        default:
            return;
    }
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        sdk->CommonUnityCallSdk("Default", "ReportQuilloPlayEvent",
                                "EventId=EVENT_NAME_PURCHASE_ITEM|Type=" + std::to_string(type) +
                                    "|Amount=" + std::to_string(prices.front().count) +
                                    "|ItemId=" + std::to_string(good->resDatas.front().subId));
}

bool ShopController::RefreshShopRet(Observers::INotification* n) {
    // On a refusal the callback shows the server's text, and the null test below then ends the
    // handler with the refresh count untouched.
    auto msg =
        Observers::AcceptedMessageOf<P::LOBBY2CLIENT_RefreshShop_Ret>(n, [&](auto ret) { FlyErr(ret); });
    if (!msg)
        return true;
    // The server's total is stored, not a step of one, so a repeated reply does no harm to the
    // count. It is stored before the event, so that listeners asking for a refresh price see the
    // new count.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->SetRefreshCount(ShopProxy::GetRefreshType(msg->shoptype()), msg->refreshtimes());
    refreshShopHandler.Invoke();
    return true;
}

bool ShopController::MarkItemRet(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_MarkItem_Ret>(n, [&](auto ret) { FlyErr(ret); });
    if (!msg)
        return true;
    ShopProxy* shops = ShopProxy::Instance();
    if (!shops)
        return true;
    // Any other operate value leaves the marks as they are.
    if (msg->operate() == 1)
        shops->AddMarkShop(msg->itemid());
    else if (msg->operate() == 2)
        shops->RemoveMarkShop(msg->itemid());
    return true;
}

bool ShopController::GetRewardsForADRet(Observers::INotification* n) {
    auto msg =
        Observers::AcceptedMessageOf<P::Lobby2Client_GetRewardsForAD_Ret>(n, [&](auto ret) { FlyErr(ret); });
    if (!msg)
        return true;
    // The shop type is optional in the message. Without this test an absent field would read as
    // its default and the count would go to the wrong shop. It runs before the rewards are looked
    // at, so the count is updated even when none came.
    if (msg->has_shop_type())
        if (ShopProxy* shops = ShopProxy::Instance())
            shops->SetAdTimes(static_cast<uint32_t>(msg->shop_type()), msg->times());
    const std::vector<Game::GameResData> rewards = UI::GameResUtil::ParseGameResDataList(&msg->sources());
    if (rewards.empty())
        return true;
    // Both conditions matter: two heroes, or a hero with an item, go to the reward pop-up, since
    // the hero view is given a single id.
    if (rewards.size() == 1 && rewards.front().eGameResType == Game::EGameResType::HERO) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        if (auto* view =
                ui ? ui->Open<Item::View::GetHeroView>(Item::View::GetHeroView::m_strPrefabPath) : nullptr)
            view->ShowModelInterface(rewards.front().subId, static_cast<int32_t>(Game::EGameResType::HERO),
                                     0);
        else
            MDebug::LogWarning("an advert's hero reward came but the new-hero view did not open");
        return true;
    }
    if (GetAward::Controller::GetAwardController* award =
            GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(rewards);
    else
        MDebug::LogWarning("an advert's rewards came without the reward pop-up");
    return true;
}

bool ShopController::TimesShopADNtf(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_TimesShopAD_Ntf>(n);
    ShopProxy* shops = ShopProxy::Instance();
    // Either one missing ends the handler with the held counts unchanged. Otherwise the entries go
    // through SetAdTimes, as the count in GetRewardsForADRet does.
    if (!msg || !shops)
        return true;
    for (const P::ShopAD& ad : msg->shop_ad())
        shops->SetAdTimes(static_cast<uint32_t>(ad.shop_type()), ad.times());
    return true;
}

void AddShopComponents(Engine::SceneObject* root) {
    if (!root)
        return;
    // An existing proxy is kept, so shops it already holds are not lost, and a new one is added
    // ahead of the controller that looks it up. The controller is added without such a test, so
    // call this once per scene: it claims a singleton in Awake.
    if (!root->GetComponent<ShopProxy>())
        root->AddComponent<ShopProxy>();
    root->AddComponent<ShopController>();
}

}  // namespace Zel::Shop::Controller
