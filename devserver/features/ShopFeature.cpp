/*
 * Answers the client's shop requests from a configured list of shops and a per-account state of
 * purchases, refreshes, goods rotation and marks. Configure fills the shops, and OnRequest then
 * sends each known command to its handler. A purchase and a refresh both go through Pay, which
 * checks the whole price before it takes anything, and only then change the state. The list and
 * the purchase both see the goods through GoodsOf, so a slot number the client got from the list
 * means the same good when it buys. Refresh changes that order, and therefore sends the list
 * again.
 */
#include "devserver/features/ShopFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/shop.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
constexpr uint32_t kRes = 1, kItem = 2, kGold = 103, kDiamond = 104;
// Upper bound for numbers read from the data and for the gold and diamonds that Give leaves on a
// character.
constexpr uint32_t kLargest = 1'000'000'000;
// Most pieces one request may buy, also for a good without a limit.
constexpr uint32_t kMaxBuy = 1000;

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    const uint32_t v = DataNumber(j, "shop", what);
    if (v > kLargest)
        throw std::runtime_error("shop: " + what + " is larger than " + std::to_string(kLargest));
    return v;
}
// Purchases left of a good: signed, so a count above the limit reads none.
int64_t Left(uint32_t maxNum, uint32_t bought) {
    // Without a limit the bought count plays no part: each request may again take up to kMaxBuy.
    if (maxNum == 255)
        return kMaxBuy;
    // Both 0 and 254 stand for a single piece here, so with one bought nothing is left. A plain
    // limit counts down: maxNum 5 with 3 bought leaves 2.
    const int64_t limit = (maxNum == 0 || maxNum == 254) ? 1 : maxNum;
    return std::max<int64_t>(0, limit - bought);
}
}  // namespace

// Starts from the defaults, so data without a "shop" key gives no shops and a refresh price of 20
// diamonds. Wrong data throws and ends the load at that point. The accounts' states are not
// touched: rotation and bought counts carry over a second call.
void ShopFeature::Configure(const nlohmann::json& data) {
    m_shops.clear();
    m_refreshCost = {kRes, kDiamond, 20};
    m_freeRefreshes = 1;
    m_refreshLimit = 3;
    if (!data.contains("shop"))
        return;
    const nlohmann::json& c = data.at("shop");
    if (!c.is_object())
        throw std::runtime_error("shop: wants an object");
    // One reader for sold goods, costs and the refresh price, so all three keep the same form and
    // the same upper bound.
    auto source = [](const nlohmann::json& j) {
        if (!j.is_array() || j.size() != 3)
            throw std::runtime_error("shop: a good or cost wants [type, id, count]");
        return Source{Number(j[0], "type"), Number(j[1], "id"), Number(j[2], "count")};
    };
    for (const nlohmann::json& s : c.value("shops", nlohmann::json::array())) {
        if (!s.is_object() || !s.contains("type"))
            throw std::runtime_error("shop: a shop wants a type");
        Shop shop;
        shop.type = Number(s.at("type"), "type");
        // The default is passed as json so that a given and a missing value go through the same
        // check in Number.
        shop.refreshSeconds = Number(s.value("refreshSeconds", nlohmann::json(3600u)), "refreshSeconds");
        for (const nlohmann::json& g : s.value("goods", nlohmann::json::array())) {
            if (!g.is_object() || !g.contains("sell"))
                throw std::runtime_error("shop: a good wants what it sells");
            Goods goods;
            goods.sell = source(g.at("sell"));
            for (const nlohmann::json& cost : g.value("cost", nlohmann::json::array()))
                goods.cost.push_back(source(cost));
            goods.maxNum = Number(g.value("maxNum", nlohmann::json(255u)), "maxNum");
            if (goods.maxNum > 255)
                throw std::runtime_error("shop: maxNum " + std::to_string(goods.maxNum) + " is not 0 to 255");
            goods.goodsId = Number(g.value("goodsId", nlohmann::json(0u)), "goodsId");
            // An id of 0 means none was given, so it may repeat. Other ids must be unique within
            // their shop, while two shops may share one.
            if (goods.goodsId != 0 && std::any_of(shop.goods.begin(), shop.goods.end(),
                                                  [&](const Goods& o) { return o.goodsId == goods.goodsId; }))
                throw std::runtime_error("shop: goodsId " + std::to_string(goods.goodsId) +
                                         " twice in shop " + std::to_string(shop.type));
            shop.goods.push_back(goods);
        }
        m_shops.push_back(std::move(shop));
    }
    if (c.contains("refreshCost"))
        m_refreshCost = source(c.at("refreshCost"));
    m_freeRefreshes = Number(c.value("freeRefreshes", nlohmann::json(1u)), "freeRefreshes");
    m_refreshLimit = Number(c.value("refreshLimit", nlohmann::json(3u)), "refreshLimit");
}

// True means the command belongs to this feature, even when the handler refuses the request; false
// leaves the frame unhandled here.
bool ShopFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    switch (frame.id) {
        case P::CLIENT2LOBBY_GETSHOPINFO_REQ:
            ShopList(account, reply);
            return true;
        case P::CLIENT2LOBBY_BUYGOODS_REQ:
            Buy(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_REFRESHSHOP_REQ:
            Refresh(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_MARKITEM_REQ:
            Mark(account, frame, reply);
            return true;
        default:
            return false;
    }
}

// Returns the first shop of that type, or null, which the callers turn into a kNoShop refusal. The
// pointer leads into m_shops and holds only until Configure runs again.
const ShopFeature::Shop* ShopFeature::Find(uint32_t type) const {
    for (const Shop& s : m_shops)
        if (s.type == type)
            return &s;
    return nullptr;
}

// Works on a copy, so the configured order stays as it is for the other accounts. With goods A, B,
// C a turn of 1 gives B, C, A, and a turn of 4 gives the same, as 4 % 3 is 1. An empty list must
// skip the rotation, since the modulo would divide by zero. Looking up the turn adds a 0 entry for
// a new shop, which is why the state is not const.
std::vector<ShopFeature::Goods> ShopFeature::GoodsOf(const Shop& shop, State& state) const {
    std::vector<Goods> goods = shop.goods;
    if (!goods.empty())
        std::rotate(goods.begin(), goods.begin() + static_cast<long>(state.turn[shop.type] % goods.size()),
                    goods.end());
    return goods;
}

void ShopFeature::ShopList(DevAccount& account, const Reply& reply) {
    State& state = m_states[account.accountId];
    P::LOBBY2CLIENT_GetShopInfo_Ret ret;
    for (const Shop& shop : m_shops) {
        P::ClientShopInfo* info = ret.add_shoplist();
        info->set_shoptype(shop.type);
        // The raw count of refreshes, not reduced to the number of goods.
        info->set_goodsindex(state.turn[shop.type]);
        info->set_countdown(shop.refreshSeconds);
        info->set_btoday(true);
        info->set_refresh(shop.refreshSeconds);
        const std::vector<Goods> goods = GoodsOf(shop, state);
        for (size_t i = 0; i < goods.size(); ++i) {
            P::ClientGoodsInfo* g = info->add_goodslist();
            auto set = [](P::ClientSource* s, const Source& from) {
                s->set_sourcetype(from.type);
                s->set_sourceid(from.id);
                s->set_sourcenum(from.count);
            };
            set(g->add_sell(), goods[i].sell);
            for (const Source& c : goods[i].cost) set(g->add_cost(), c);
            // Bought counts are kept by the place in the rotated list, the same key Buy uses.
            const uint32_t bought = state.bought[{shop.type, static_cast<uint32_t>(i)}];
            g->set_bsale(goods[i].maxNum != 255 && Left(goods[i].maxNum, bought) == 0);
            g->set_buyednum(bought);
            g->set_maxnum(goods[i].maxNum);
            // A good without its own id gets one from its present place: place 2 in shop 3 becomes
            // 3002. That id belongs to the place, so after a refresh it names another good.
            g->set_goodsid(goods[i].goodsId != 0 ? goods[i].goodsId
                                                 : shop.type * 1000 + static_cast<uint32_t>(i));
        }
    }
    if (event)
        event("shop: list of " + std::to_string(ret.shoplist_size()));
    reply(GameFrame(P::LOBBY2CLIENT_GETSHOPINFO_RET, ret));
}

// Runs in two passes: the first only checks, so a refusal over a later cost leaves the earlier
// ones untaken and sends no notice. The second takes each cost and tells the client the new
// amount.
bool ShopFeature::Pay(DevAccount& account, const std::vector<Source>& cost, uint64_t times,
                      const Reply& reply) {
    auto& c = account.character;
    for (const Source& s : cost) {
        // Multiplied in 64 bits, since a count near kLargest times 1000 pieces does not fit in 32.
        const uint64_t need = uint64_t{s.count} * times;
        if (s.type == kRes && s.id == kGold && c.gold < need)
            return false;
        if (s.type == kRes && s.id == kDiamond && c.diamonds < need)
            return false;
        if (s.type == kItem) {
            // The stack must exist even if the cost's count is 0.
            auto it = c.items.find(s.id);
            if (it == c.items.end() || it->second < need)
                return false;
        }
        if (s.type != kItem && !(s.type == kRes && (s.id == kGold || s.id == kDiamond)))
            return false;  // a price this server does not keep
    }
    for (const Source& s : cost) {
        const auto need = static_cast<uint32_t>(uint64_t{s.count} * times);
        if (s.type == kItem) {
            auto held = c.items.find(s.id);
            // The new total goes into the notice before the erase, which makes the iterator
            // invalid. A used-up stack is reported as 0 and then removed, so no empty stack stays
            // behind.
            held->second -= need;
            P::LOBBY2CLIENT_ReduceThings taken;
            P::ItemInfo* left = taken.add_items();
            left->set_templateid(s.id);
            left->set_totalnum(held->second);
            if (held->second == 0)
                c.items.erase(held);
            reply(GameFrame(P::LOBBY2CLIENT_REDUCE_THINGS_NTF, taken));
        } else if (s.id == kGold) {
            c.gold -= need;
            reply(BaseInfoUpdate({{P::CoinType_Copper, c.gold}}));
        } else {
            // Only diamonds can get here, as the first pass refused every other kind.
            c.diamonds -= need;
            reply(BaseInfoUpdate({{P::CoinType_Diamonds, c.diamonds}}));
        }
    }
    return true;
}

// Gold and diamonds stop at kLargest and the excess is dropped: 999,999,990 plus 50 ends at
// 1,000,000,000. A kind other than items, gold or diamonds changes nothing and sends nothing.
void ShopFeature::Give(DevAccount& account, const Source& sell, uint64_t times, const Reply& reply) {
    auto& c = account.character;
    const uint64_t n = uint64_t{sell.count} * times;
    if (sell.type == kItem) {
        reply(ItemsFeature::Grant(account,
                                  {{sell.id, static_cast<uint32_t>(std::min<uint64_t>(n, kLargest))}}));
    } else if (sell.type == kRes && sell.id == kGold) {
        c.gold = static_cast<uint32_t>(std::min<uint64_t>(c.gold + n, kLargest));
        reply(BaseInfoUpdate({{P::CoinType_Copper, c.gold}}));
    } else if (sell.type == kRes && sell.id == kDiamond) {
        c.diamonds = static_cast<uint32_t>(std::min<uint64_t>(c.diamonds + n, kLargest));
        reply(BaseInfoUpdate({{P::CoinType_Diamonds, c.diamonds}}));
    }
}

// The checks run from shop to good to limit to price, so the first that fails decides the code.
// The notices from Pay and Give go out before the purchase reply.
void ShopFeature::Buy(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_BuyGoods_Req req;
    if (!Read(req, frame, "shop: unreadable purchase"))
        return;
    State& state = m_states[account.accountId];
    P::LOBBY2CLIENT_BuyGoods_Ret ret;
    ret.set_shoptype(req.shoptype());
    ret.set_goodsindx(req.goodsindx());
    // A request without a number means one piece; an explicit 0 is refused below.
    const uint32_t num = req.has_num() ? req.num() : 1;
    ret.set_num(num);
    auto refuse = [&](uint32_t code, const std::string& why) {
        ret.set_ret(code);
        if (event)
            event("shop: purchase refused (" + why + ")");
        reply(GameFrame(P::LOBBY2CLIENT_BUYGOODS_RET, ret));
    };
    const Shop* shop = Find(req.shoptype());
    if (!shop)
        return refuse(kNoShop, "no shop " + std::to_string(req.shoptype()));
    const std::vector<Goods> goods = GoodsOf(*shop, state);
    if (req.goodsindx() >= goods.size())
        return refuse(kNoGoods, "no good " + std::to_string(req.goodsindx()));
    const Goods& g = goods[req.goodsindx()];
    // A reference into the map, so the count raised after payment is the stored one.
    uint32_t& bought = state.bought[{shop->type, req.goodsindx()}];
    // With maxNum 5 and 3 bought, a request for 3 is refused whole, not cut down to 2.
    if (num == 0 || num > kMaxBuy || num > Left(g.maxNum, bought))
        return refuse(kLimit, "over the limit");
    // Has to be the last check, because once it succeeds the price is gone.
    if (!Pay(account, g.cost, num, reply))
        return refuse(kShort, "too little to pay");
    bought += num;
    Give(account, g.sell, num, reply);
    ret.set_ret(0);
    P::ClientSource* s = ret.add_source();
    s->set_sourcetype(g.sell.type);
    s->set_sourceid(g.sell.id);
    s->set_sourcenum(g.sell.count * num);
    if (event)
        event("shop: bought " + std::to_string(num) + " of good " + std::to_string(req.goodsindx()) +
              " in shop " + std::to_string(shop->type));
    reply(GameFrame(P::LOBBY2CLIENT_BUYGOODS_RET, ret));
}

// Free refreshes are used up before paid ones. A refusal leaves the counter, the rotation and the
// bought counts as they were.
void ShopFeature::Refresh(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_RefreshShop_Req req;
    if (!Read(req, frame, "shop: unreadable refresh"))
        return;
    State& state = m_states[account.accountId];
    P::LOBBY2CLIENT_RefreshShop_Ret ret;
    ret.set_shoptype(req.shoptype());
    auto refuse = [&](uint32_t code, const std::string& why) {
        ret.set_ret(code);
        if (event)
            event("shop: refresh refused (" + why + ")");
        reply(GameFrame(P::LOBBY2CLIENT_REFRESHSHOP_RET, ret));
    };
    const Shop* shop = Find(req.shoptype());
    if (!shop)
        return refuse(kNoShop, "no shop " + std::to_string(req.shoptype()));
    uint32_t& used = state.refreshes[shop->type];
    // With 1 free and 3 paid, the first refresh costs nothing, the next three are paid, and the
    // fifth is refused because 4 - 1 reaches 3. The outer test also keeps the unsigned subtraction
    // from wrapping.
    if (used >= m_freeRefreshes) {
        if (used - m_freeRefreshes >= m_refreshLimit)
            return refuse(kNoRefresh, "no refresh left");
        if (!Pay(account, {m_refreshCost}, 1, reply))
            return refuse(kShort, "too little to pay");
    }
    ++used;
    ++state.turn[shop->type];
    // The counts belong to places, and those now hold other goods, so this shop's entries must go.
    // Other shops keep theirs.
    for (auto it = state.bought.begin(); it != state.bought.end();)
        it = it->first.first == shop->type ? state.bought.erase(it) : std::next(it);
    ret.set_ret(0);
    ret.set_refreshtimes(used);
    if (event)
        event("shop: refresh " + std::to_string(used) + " of shop " + std::to_string(shop->type));
    reply(GameFrame(P::LOBBY2CLIENT_REFRESHSHOP_RET, ret));
    // Sent after the refresh reply, so the client gets the new order and counts without asking.
    ShopList(account, reply);
}

void ShopFeature::Mark(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_MarkItem_Req req;
    if (!Read(req, frame, "shop: unreadable mark"))
        return;
    State& state = m_states[account.accountId];
    P::LOBBY2CLIENT_MarkItem_Ret ret;
    ret.set_itemid(req.itemid());
    ret.set_operate(req.operate());
    auto it = std::find(state.marks.begin(), state.marks.end(), req.itemid());
    // Operation 1 marks and 2 unmarks. Marking twice keeps a single entry, and unmarking an item
    // that is not marked does nothing; both still report success.
    if (req.operate() == 1 && it == state.marks.end())
        state.marks.push_back(req.itemid());
    else if (req.operate() == 2 && it != state.marks.end())
        state.marks.erase(it);
    // Any other operation leaves the marks alone and is answered with kNoGoods.
    ret.set_ret(req.operate() == 1 || req.operate() == 2 ? 0 : kNoGoods);
    if (event)
        event("shop: mark " + std::to_string(req.itemid()) + " op " + std::to_string(req.operate()));
    reply(GameFrame(P::LOBBY2CLIENT_MARKITEM_RET, ret));
}

}  // namespace Zel::DevServer
