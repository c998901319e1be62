/*
 * Keeps an account's item stacks and base balances in step with what the client shows while items
 * are sold, used, combined or bought for gold. Configure fills the price, use, recipe and shop
 * tables, and OnRequest picks the handler by frame id. Each handler settles a refusal id first,
 * changes the account only when that id is 0, sends the notices with the new totals and sends its
 * own answer last. The taking helpers rely on those earlier checks, while the granting helpers can
 * be called with any list of rewards. At login the same balances, stacks and shop rows are sent as
 * the client's starting point.
 */
#include "devserver/features/ItemsFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "protocol/Codec.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
// The first three are source types; the others are ids that mean something only under type kRes,
// where HeldBase maps them to a balance.
constexpr uint32_t kRes = 1, kItem = 2, kHero = 3, kStamina = 102, kGold = 103, kDiamond = 104, kEnergy = 115;

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "items", what);
}

uint32_t Key(const std::string& text) {
    return DataKey(text, "items", "item id");
}

void AddSource(google::protobuf::RepeatedPtrField<P::ClientSource>* out, uint32_t type, uint32_t id,
               uint32_t count) {
    P::ClientSource* s = out->Add();
    s->set_sourcetype(type);
    s->set_sourceid(id);
    s->set_sourcenum(count);
}

std::string GoldUpdate(const DevAccount& account) {
    return BaseInfoUpdate({{P::CoinType_Copper, account.character.gold}});
}

// The base resources a grant can give, with the field that reports each; others are not kept here.
template <class Account>
auto* HeldBase(Account& account, uint32_t id, P::CoinType& field) {
    // The pointer leads into the account itself, so callers change the balance in place. The field
    // is set only when a balance is found. A const account yields a const pointer, which lets
    // CostShort share this lookup with the code that spends and grants.
    switch (id) {
        case kGold:
            field = P::CoinType_Copper;
            return &account.character.gold;
        case kStamina:
            field = P::CoinType_TiLi;
            return &account.character.stamina;
        case kEnergy:
            field = P::CoinType_Energy;
            return &account.character.energy;
        case kDiamond:
            field = P::CoinType_Diamonds;
            return &account.character.diamonds;
        default:
            // The null needs the same pointer type as the other returns, or the deduced return
            // type would not compile.
            return static_cast<decltype(&account.character.gold)>(nullptr);
    }
}
}  // namespace

void ItemsFeature::Configure(const nlohmann::json& data) {
    // The tables are emptied first, so data without an "items" key turns selling, using, combining
    // and the shop off. The counts in m_bought are not touched, so purchases made before a reload
    // still count towards the limits.
    m_sellPrice.clear();
    m_use.clear();
    m_combine.clear();
    m_shop.clear();
    if (!data.contains("items"))
        return;
    const nlohmann::json& c = data.at("items");
    if (!c.is_object())
        throw std::runtime_error("items: wants an object");
    auto source = [](const nlohmann::json& j) {
        if (!j.is_array() || j.size() != 3)
            throw std::runtime_error("items: a reward wants [type, id, count]");
        return Source{Number(j[0], "type"), Number(j[1], "id"), Number(j[2], "count")};
    };
    if (c.contains("sellPrice"))
        for (const auto& [id, price] : c.at("sellPrice").items())
            m_sellPrice[Key(id)] = Number(price, "sellPrice");
    if (c.contains("use"))
        for (const auto& [id, list] : c.at("use").items()) {
            if (!list.is_array())
                throw std::runtime_error("items: use of " + id + " wants a list");
            for (const auto& entry : list) m_use[Key(id)].push_back(source(entry));
        }
    if (c.contains("combine"))
        for (const auto& [id, entry] : c.at("combine").items()) {
            if (!entry.is_object() || !entry.contains("need") || !entry.contains("gives"))
                throw std::runtime_error("items: combine of " + id +
                                         " wants {\"need\": n, \"gives\": [...]}");
            Combine combine{Number(entry.at("need"), "need"), source(entry.at("gives")), {}};
            if (entry.contains("cost")) {
                if (!entry.at("cost").is_array())
                    throw std::runtime_error("items: the cost of combining " + id + " wants a list");
                for (const auto& cost : entry.at("cost")) combine.cost.push_back(source(cost));
            }
            // Pieces spent as their own cost would be counted twice when checked.
            const uint32_t item = Key(id);
            // With a need of 5 and a cost of 3 of the same item, a stack of 5 would pass both
            // checks although 8 pieces are to be spent. Refusing such a recipe here lets the
            // handlers check pieces and cost separately.
            if (std::any_of(combine.cost.begin(), combine.cost.end(),
                            [item](const Source& s) { return s.type == kItem && s.id == item; }))
                throw std::runtime_error("items: the cost of combining " + id + " names its own pieces");
            m_combine[item] = combine;
        }
    if (c.contains("shop"))
        for (const auto& entry : c.at("shop")) {
            if (!entry.is_object() || !entry.contains("shopId") || !entry.contains("goods") ||
                !entry.contains("gold"))
                throw std::runtime_error("items: a shop good wants {\"shopId\", \"goods\", \"gold\"}");
            Goods g{Number(entry.at("shopId"), "shopId"),
                    source(entry.at("goods")),
                    Number(entry.at("gold"), "gold"),
                    {}};
            // The limit is text: "0" or a missing key means no limit, otherwise it is a list of
            // numbers split by semicolons, indexed by VIP level in ShopBuy.
            const std::string limit = entry.value("limit", std::string("0"));
            if (limit != "0") {
                size_t start = 0;
                while (start <= limit.size()) {
                    // A find that fails gives npos, which min cuts to the length so that the last
                    // number is read too. For "3;5" the first pass reads "3" and sets start to 2,
                    // the second reads "5" and sets start to 4, which is past the length of 3 and
                    // ends the loop.
                    const size_t end = std::min(limit.find(';', start), limit.size());
                    g.limits.push_back(Key(limit.substr(start, end - start)));
                    start = end + 1;
                }
            }
            // A later entry with the same shopId replaces the earlier one.
            m_shop[g.shopId] = g;
        }
}

bool ItemsFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    switch (frame.id) {
        case P::CLIENT2LOBBY_SALE_ITEM_REQ:
            Sale(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_SYN_ITEM_REQ:
            UseOrCombine(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_SYN_WAKEEQUIP_REQ:
            Compound(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_SHOP_BUY_GOODS_REQ: {
            // The recharge shop answers the same request: goods not sold here are left to it.
            P::CLIENT2LOBBY_ShopBuyGoods_Req req;
            // A request that does not decode still goes to ShopBuy when there is a shop here,
            // because only a readable request can show that the goods belong elsewhere. With an
            // empty shop table every such request is passed on.
            if (m_shop.empty() || (Protocol::Decode(&req, frame.body.data(), frame.body.size()) &&
                                   m_shop.find(req.shopid()) == m_shop.end()))
                return false;
            ShopBuy(account, frame, reply);
            return true;
        }
        default:
            return false;
    }
}

void ItemsFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    P::ClientBaseAttr* gold = info.add_coins();
    gold->set_attrtype(P::CoinType_Copper);
    gold->set_attrval(account.character.gold);
    P::ClientBaseAttr* diamonds = info.add_coins();
    diamonds->set_attrtype(P::CoinType_Diamonds);
    diamonds->set_attrval(account.character.diamonds);
}

void ItemsFeature::AddToLoginBundle(const DevAccount& account, const Reply& reply) {
    P::LOBBY2CLIENT_LoadBagRet bag;
    bag.set_ret(0);
    // This counts the stacks, not the pieces in them: 10 of one item and 5 of another give 2.
    bag.set_curbagnum(static_cast<uint32_t>(account.character.items.size()));
    for (const auto& [id, count] : account.character.items) {
        P::ItemInfo* record = bag.add_propbag();
        record->set_templateid(id);
        record->set_totalnum(count);
    }
    reply(GameFrame(P::LOBBY2CLIENT_LOAD_BAG_RET, bag));
    // Without goods of its own this feature sends no global notice at all, not even an empty one.
    if (m_shop.empty())
        return;
    // The recharge shop's goods configuration comes with the global notice.
    P::LOBBY2CLIENTGlobalNtf global;
    global.set_openservertime(0);
    global.set_content("");
    global.set_merge_server_times(0);
    global.set_last_merge_time(0);
    for (const auto& [id, g] : m_shop) {
        P::ClientChargeShopConf* row = global.add_shop();
        row->set_goodsid(id);
        row->set_shoptype(2);  // item goods
        AddSource(row->mutable_buy(), g.goods.type, g.goods.id, g.goods.count);
        row->mutable_cost()->set_sourcetype(kRes);
        row->mutable_cost()->set_sourceid(kGold);
        row->mutable_cost()->set_sourcenum(g.gold);
        row->set_status(1);
        row->set_platformtype(0);
        std::string limit;
        // Rebuilds the text form that Configure took apart, so limits 3 and 5 go out as "3;5" and
        // an empty list as "0".
        for (uint32_t n : g.limits) limit += (limit.empty() ? "" : ";") + std::to_string(n);
        row->set_limitnumber(limit.empty() ? "0" : limit);
        row->set_limittype(1);
        row->set_prizefloat(0);
        row->set_isdouble(0);
        row->set_iosgoodid("");
        row->set_androidgoodid("");
        row->set_currency("");
        row->set_goodgift(0);
        row->set_itemicon("");
        row->set_collectionicon("");
        row->set_strname("0");
        row->set_strdescription("");
        row->set_starttime(0);
        row->set_endtime(0xffffffffu);
    }
    reply(GameFrame(P::LOBBY2CLIENT_GLOBAL_NTF, global));
}

void ItemsFeature::ShopBuy(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ShopBuyGoods_Req req;
    if (!Read(req, frame, "items: unreadable shop buy"))
        return;
    P::LOBBY2CLIENT_ShopBuyGoods_Ret ret;
    ret.set_shopid(req.shopid());
    auto it = m_shop.find(req.shopid());
    // The count is held per account and goods and starts at 0 on first use. It is a reference, so
    // the increase after a successful purchase is stored directly.
    uint32_t& bought = m_bought[{account.accountId, req.shopid()}];
    uint32_t refusal = it == m_shop.end() || req.number() == 0 ? kShopNoGoods : 0;
    uint64_t cost = 0;
    if (refusal == 0) {
        const Goods& g = it->second;
        if (!g.limits.empty()) {
            // A VIP level past the end of the list uses the last limit. With limits 3 and 5, level
            // 0 may buy 3 in total and level 4 may buy 5; if 4 are already bought, asking for 2
            // more makes 6 and is refused.
            const size_t vip = std::min<size_t>(account.character.vipLevel, g.limits.size() - 1);
            if (static_cast<uint64_t>(bought) + req.number() > g.limits[vip])
                refusal = kShopLimit;
        }
        // Multiplied in 64 bits so that a large number cannot wrap to a small price. Only a cost
        // that fits the gold held gets past the next check, which is why the later cast to 32 bits
        // loses nothing.
        cost = static_cast<uint64_t>(g.gold) * req.number();
        if (refusal == 0 && cost > account.character.gold)
            refusal = kShopNoGold;
    }
    ret.set_ret(refusal);
    if (refusal == 0) {
        const Goods& g = it->second;
        account.character.gold -= static_cast<uint32_t>(cost);
        bought += req.number();
        const uint32_t pieces = g.goods.count * req.number();
        if (g.goods.type == kItem)
            reply(Grant(account, {{g.goods.id, pieces}}));
        reply(GoldUpdate(account));
        AddSource(ret.mutable_source(), g.goods.type, g.goods.id, pieces);
        P::ClientChargeShop* counter = ret.add_chargeshop();
        counter->set_shopid(g.shopId);
        counter->set_already(bought);
        counter->set_price(g.gold);
    }
    if (event)
        event("items: shop buy of " + std::to_string(req.shopid()) +
              (refusal ? " refused (" + std::to_string(refusal) + ")"
                       : " for " + std::to_string(cost) + " gold"));
    reply(GameFrame(P::LOBBY2CLIENT_SHOP_BUY_GOODS_RET, ret));
}

// Adds the pieces and returns the notice for the caller to send. The notice carries new totals,
// not the amounts added: holding 3 and granting 2 reports 5. An id listed twice gets two records,
// the last one with the final total.
std::string ItemsFeature::Grant(DevAccount& account,
                                const std::vector<std::pair<uint32_t, uint32_t>>& items) {
    P::LOBBY2CLIENT_SendThings things;
    for (const auto& [id, count] : items) {
        uint32_t& total = account.character.items[id];
        total += count;
        P::ItemInfo* record = things.add_items();
        record->set_templateid(id);
        record->set_totalnum(total);
    }
    return GameFrame(P::LOBBY2CLIENT_SEND_THINGS_NTF, things);
}

// Sorts mixed rewards into item stacks, heroes and base balances, then sends at most one notice
// for each group that has something in it. The return value is the number of rewards of a kind not
// kept here, which change nothing. Balances stop at the 32-bit maximum instead of wrapping.
size_t ItemsFeature::GrantSources(DevAccount& account,
                                  const google::protobuf::RepeatedPtrField<P::ClientSource>& sources,
                                  const Reply& reply) {
    std::vector<std::pair<uint32_t, uint32_t>> items;
    std::vector<std::pair<uint32_t, uint32_t>> changed;
    std::vector<uint32_t> heroes;
    size_t skipped = 0;
    for (const P::ClientSource& s : sources) {
        P::CoinType field{};
        if (s.sourcetype() == kItem) {
            items.emplace_back(s.sourceid(), s.sourcenum());
        } else if (s.sourcetype() == kHero) {
            heroes.push_back(s.sourceid());
        } else if (uint32_t* held =
                       s.sourcetype() == kRes ? HeldBase(account, s.sourceid(), field) : nullptr) {
            *held = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{*held} + s.sourcenum(), 0xffffffffULL));
            // One line per field, with its last total.
            auto same = std::find_if(changed.begin(), changed.end(), [field](const auto& c) {
                return c.first == static_cast<uint32_t>(field);
            });
            // Two rewards for the same balance share one line: with 100 gold, rewards of 50 and 30
            // first record 150 and then overwrite it with 180.
            if (same == changed.end())
                changed.emplace_back(field, *held);
            else
                same->second = *held;
        } else {
            ++skipped;
        }
    }
    if (!items.empty())
        reply(Grant(account, items));
    if (!heroes.empty())
        reply(GrantHeroes(account, heroes));
    if (!changed.empty())
        reply(BaseInfoUpdate(changed));
    return skipped;
}

// Adds each hero at level 1 with the star from GrantStar. The ownership test looks at the list as
// it grows, so an id given twice in one call is added once. If all of them are owned already, the
// returned notice holds no heroes.
std::string ItemsFeature::GrantHeroes(DevAccount& account, const std::vector<uint32_t>& heroes) {
    P::LOBBY2CLIENT_SendThings things;
    for (uint32_t id : heroes) {
        // A hero already owned stays one hero.
        auto& owned = account.character.heroes;
        if (std::any_of(owned.begin(), owned.end(), [id](const auto& h) { return h.templateId == id; }))
            continue;
        const uint32_t star = GrantStar(id);
        owned.push_back({id, 1, star});
        P::ClientHeroInfo* h = things.add_heros();
        h->set_templateid(id);
        // Taken after the push, so the number follows the hero's place in the list: the first one
        // gets 1001.
        h->set_instanceid(1000 + owned.size());
        h->set_level(1);
        h->set_exp(0);
        h->set_evolutionlevel(star);
        h->set_forcelevel(0);
    }
    return GameFrame(P::LOBBY2CLIENT_SEND_THINGS_NTF, things);
}

// Tells whether a recipe's cost can be paid the given number of times: 0 if so, otherwise the
// refusal id. It changes nothing, so it can run before the handler has decided. Two gold entries
// of 60 at 2 times need 240 together, so 200 gold is refused with kNoGold although each entry
// alone would pass.
uint32_t ItemsFeature::CostShort(const DevAccount& account, const Combine& c, uint64_t times) {
    // A kind named twice is checked for its sum.
    std::map<std::pair<uint32_t, uint32_t>, uint64_t> needs;
    for (const Source& s : c.cost) needs[{s.type, s.id}] += uint64_t{s.count} * times;
    for (const auto& [kind, need] : needs) {
        // The map is ordered by type and then id, so when several things are short, the refusal
        // comes from the lowest pair and not from the first entry in the recipe.
        const auto [type, id] = kind;
        if (type == kRes) {
            P::CoinType field{};
            const uint32_t* held = HeldBase(account, id, field);
            if (!held || *held < need)
                return id == kGold ? kNoGold : kNotHeld;
        } else if (type == kItem) {
            auto held = account.character.items.find(id);
            if (held == account.character.items.end() || held->second < need)
                return kNotHeld;
        } else {
            return kNotHeld;  // a cost this server keeps nowhere
        }
    }
    return 0;
}

// Must follow a CostShort that returned 0 for the same recipe and times, with no change to the
// account in between, as the balances are reduced here without another check. That check also
// keeps every need within a 32-bit holding, so the cast does not cut it. Item costs send a notice
// each; base balances are gathered into one at the end.
void ItemsFeature::TakeCost(DevAccount& account, const Combine& c, uint64_t times, const Reply& reply) {
    std::vector<std::pair<uint32_t, uint32_t>> changed;
    for (const Source& s : c.cost) {
        const auto need = static_cast<uint32_t>(uint64_t{s.count} * times);
        P::CoinType field{};
        if (s.type == kItem) {
            reply(Take(account, s.id, need));
        } else if (uint32_t* held = HeldBase(account, s.id, field)) {
            *held -= need;
            auto same = std::find_if(changed.begin(), changed.end(), [field](const auto& f) {
                return f.first == static_cast<uint32_t>(field);
            });
            if (same == changed.end())
                changed.emplace_back(field, *held);
            else
                same->second = *held;
        }
    }
    if (!changed.empty())
        reply(BaseInfoUpdate(changed));
}

// Takes all of the count or nothing: a missing stack, a count of 0 or too few pieces changes
// nothing and gives an empty string. Otherwise the notice carries what is left, so taking 2 from 5
// reports 3.
std::string ItemsFeature::Take(DevAccount& account, uint32_t id, uint32_t count) {
    auto it = account.character.items.find(id);
    if (it == account.character.items.end() || count == 0 || it->second < count)
        return {};
    it->second -= count;
    P::LOBBY2CLIENT_ReduceThings things;
    P::ItemInfo* record = things.add_items();
    record->set_templateid(id);
    record->set_totalnum(it->second);
    // An emptied stack leaves the map, so it no longer counts in the bag sent at login. The erase
    // comes after the notice is filled because that reads the count through the iterator.
    if (it->second == 0)
        account.character.items.erase(it);
    return GameFrame(P::LOBBY2CLIENT_REDUCE_THINGS_NTF, things);
}

void ItemsFeature::Sale(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_SaleItemReq req;
    P::LOBBY2CLIENT_SaleItemRet ret;
    if (!Read(req, frame, "items: unreadable sale"))
        return;
    // The whole sale is checked before anything changes.
    uint32_t refusal = req.items_size() == 0 ? kNotHeld : 0;
    uint64_t gold = 0;
    for (const P::ItemInfo& record : req.items()) {
        auto price = m_sellPrice.find(record.templateid());
        auto held = account.character.items.find(record.templateid());
        // An item without a price overrides any earlier refusal, while a shortage is recorded only
        // if nothing was refused before it.
        if (price == m_sellPrice.end())
            refusal = kCannotSell;
        else if (held == account.character.items.end() || record.totalnum() == 0 ||
                 held->second < record.totalnum())
            refusal = refusal ? refusal : kNotHeld;
        else
            gold += static_cast<uint64_t>(price->second) * record.totalnum();
    }
    // The new balance has to fit in 32 bits, so a sale that would pass the maximum is refused
    // instead of wrapping. With 4294967200 gold, a sale for 100 is one such case.
    if (gold + account.character.gold > 0xffffffffULL)
        refusal = kCannotSell;
    ret.set_ret(refusal);
    if (refusal == 0) {
        for (const P::ItemInfo& record : req.items()) {
            uint32_t& total = account.character.items[record.templateid()];
            total -= record.totalnum();
            P::ItemInfo* left = ret.add_items();
            left->set_templateid(record.templateid());
            left->set_totalnum(total);
            // The total is a reference into the map, so it has to be reported before the erase
            // ends its life.
            if (total == 0)
                account.character.items.erase(record.templateid());
        }
        account.character.gold += static_cast<uint32_t>(gold);
        AddSource(ret.mutable_sources(), kRes, kGold, static_cast<uint32_t>(gold));
    }
    if (event)
        event("items: sale " + (refusal ? "refused (" + std::to_string(refusal) + ")"
                                        : "for " + std::to_string(gold) + " gold"));
    if (refusal == 0)
        reply(GoldUpdate(account));
    reply(GameFrame(P::LOBBY2CLIENT_SALE_ITEM_RET, ret));
}

// Handles two actions in one request: composetype 1 combines pieces by recipe, anything else uses
// the item. Both are reduced to a number of pieces to take and a list of rewards, so the checks,
// the taking and the granting below are shared.
void ItemsFeature::UseOrCombine(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_SynItemReq req;
    P::LOBBY2CLIENT_SynItemRet ret;
    if (!Read(req, frame, "items: unreadable use"))
        return;
    ret.set_type(req.composetype());
    ret.set_useditemid(req.itemid());
    const bool combine = req.composetype() == 1;
    // A combine is done once whatever number was sent. A use with the number 0 counts as one.
    const uint32_t times = combine ? 1 : std::max<uint32_t>(req.itemnum(), 1);
    std::vector<Source> gives;
    // One piece goes per use; for a combine this is replaced by the recipe's need.
    uint32_t cost = times;
    const Combine* recipe = nullptr;
    if (combine) {
        auto c = m_combine.find(req.itemid());
        if (c != m_combine.end()) {
            recipe = &c->second;
            gives.push_back(c->second.gives);
            cost = c->second.need;
        }
    } else if (auto u = m_use.find(req.itemid()); u != m_use.end() && !u->second.empty()) {
        // A choose-one item gives the chosen entry (counted from 1); any other item gives every entry.
        if (req.usegotidx() > 0) {
            // An index past the list leaves the rewards empty, which the check below refuses
            // before anything is taken. With 3 entries, index 3 picks the last and index 4 is
            // refused.
            if (req.usegotidx() <= u->second.size())
                gives.push_back(u->second[req.usegotidx() - 1]);
        } else {
            gives = u->second;
        }
    }
    auto held = account.character.items.find(req.itemid());
    uint32_t refusal = 0;
    // Empty rewards stand for an item with no recipe, no use entry or a bad choice. This is tested
    // first, so such an item gets kCannotSell even when none is held.
    if (gives.empty())
        refusal = kCannotSell;
    else if (held == account.character.items.end() || held->second < cost)
        refusal = kNotHeld;
    else if (recipe)
        refusal = CostShort(account, *recipe, 1);
    ret.set_ret(refusal);
    if (refusal == 0) {
        if (recipe)
            TakeCost(account, *recipe, 1, reply);
        reply(Take(account, req.itemid(), cost));
        for (const Source& s : gives) {
            // Rewards grow with the number of uses: using 3 of an item that gives 4 pieces takes 3
            // and gives 12. The product is limited to the 32-bit maximum when it is stored.
            const uint64_t n = static_cast<uint64_t>(s.count) * times;
            AddSource(ret.mutable_items(), s.type, s.id,
                      static_cast<uint32_t>(std::min<uint64_t>(n, 0xffffffffULL)));
        }
        // The grant reads the list already written into the answer, so both work from the same
        // amounts.
        GrantSources(account, ret.items(), reply);
    }
    if (event)
        event("items: " + std::string(combine ? "combine" : "use") + " of " + std::to_string(req.itemid()) +
              (refusal ? " refused (" + std::to_string(refusal) + ")" : " accepted"));
    reply(GameFrame(P::LOBBY2CLIENT_SYN_ITEM_RET, ret));
}

// Combines the same recipe several times in one request, where UseOrCombine does it once. The
// pieces are checked first, then the extra cost for all the times, and only then is anything
// taken. A request that does not decode ends without an answer or an event.
void ItemsFeature::Compound(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_SynWakeEquip_Req req;
    P::LOBBY2CLIENT_SynWakeEquip_Ret ret;
    if (!P::Decode(&req, frame.body.data(), frame.body.size()))
        return;
    auto c = m_combine.find(req.itemid());
    const uint32_t times = std::max<uint32_t>(req.itemnum(), 1);
    // A need of 5 at 3 times takes 15 pieces. The 64-bit product keeps a huge number from wrapping
    // to a small need; a need beyond 32 bits is refused as not held, since no stack can be that
    // large.
    const uint64_t need = c == m_combine.end() ? 0 : static_cast<uint64_t>(c->second.need) * times;
    auto held = account.character.items.find(req.itemid());
    if (c == m_combine.end() || need > 0xffffffffULL || held == account.character.items.end() ||
        held->second < need) {
        // A missing recipe and missing pieces share this branch, so the recipe is looked at again
        // to choose the refusal id.
        ret.set_ret(c == m_combine.end() ? kCannotSell : kNotHeld);
    } else if (const uint32_t refusal = CostShort(account, c->second, times); refusal != 0) {
        ret.set_ret(refusal);
    } else {
        ret.set_ret(0);
        TakeCost(account, c->second, times, reply);
        reply(Take(account, req.itemid(), static_cast<uint32_t>(need)));
        const Source& g = c->second.gives;
        const uint32_t n =
            static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(g.count) * times, 0xffffffffULL));
        AddSource(ret.mutable_sources(), g.type, g.id, n);
        if (g.type == kItem)
            reply(Grant(account, {{g.id, n}}));
    }
    reply(GameFrame(P::LOBBY2CLIENT_SYN_WAKEEQUIP_RET, ret));
}

}  // namespace Zel::DevServer
