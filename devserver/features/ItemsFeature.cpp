#include "devserver/features/ItemsFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "protocol/Codec.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
constexpr uint32_t kRes = 1, kItem = 2, kHero = 3, kGold = 103;

std::string Frame(uint32_t id, const google::protobuf::Message& msg) {
    std::string body;
    P::Encode(msg, &body);
    return FrameServer::EncodeFrame(FrameServer::Framing::Game, id, body);
}

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    if (!j.is_number_unsigned())
        throw std::runtime_error("items: " + what + " wants a number of 0 or more");
    return j.get<uint32_t>();
}

uint32_t Key(const std::string& text) {
    size_t used = 0;
    unsigned long v = 0;
    try {
        v = std::stoul(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || text.empty() || v > 0xffffffffUL)
        throw std::runtime_error("items: item id \"" + text + "\" is not a number");
    return static_cast<uint32_t>(v);
}

void AddSource(google::protobuf::RepeatedPtrField<P::ClientSource>* out, uint32_t type, uint32_t id,
               uint32_t count) {
    P::ClientSource* s = out->Add();
    s->set_sourcetype(type);
    s->set_sourceid(id);
    s->set_sourcenum(count);
}

std::string GoldUpdate(const DevAccount& account) {
    P::LOBBY2CLIENT_CharBaseInfoUpdate update;
    P::ClientBaseAttr* attr = update.add_attrlist();
    attr->set_attrtype(P::CoinType_Copper);
    attr->set_attrval(account.character.gold);
    return Frame(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE, update);
}
}  // namespace

void ItemsFeature::Configure(const nlohmann::json& data) {
    m_sellPrice.clear();
    m_use.clear();
    m_combine.clear();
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
            m_combine[Key(id)] = Combine{Number(entry.at("need"), "need"), source(entry.at("gives"))};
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
        default:
            return false;
    }
}

void ItemsFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    P::ClientBaseAttr* gold = info.add_coins();
    gold->set_attrtype(P::CoinType_Copper);
    gold->set_attrval(account.character.gold);
}

void ItemsFeature::AddToLoginBundle(const DevAccount& account, const Reply& reply) {
    P::LOBBY2CLIENT_LoadBagRet bag;
    bag.set_ret(0);
    bag.set_curbagnum(static_cast<uint32_t>(account.character.items.size()));
    for (const auto& [id, count] : account.character.items) {
        P::ItemInfo* record = bag.add_propbag();
        record->set_templateid(id);
        record->set_totalnum(count);
    }
    reply(Frame(P::LOBBY2CLIENT_LOAD_BAG_RET, bag));
}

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
    return Frame(P::LOBBY2CLIENT_SEND_THINGS_NTF, things);
}

std::string ItemsFeature::GrantHeroes(DevAccount& account, const std::vector<uint32_t>& heroes) {
    P::LOBBY2CLIENT_SendThings things;
    for (uint32_t id : heroes) {
        // A hero already owned stays one hero.
        auto& owned = account.character.heroes;
        if (std::any_of(owned.begin(), owned.end(), [id](const auto& h) { return h.templateId == id; }))
            continue;
        owned.push_back({id, 1, 0});
        P::ClientHeroInfo* h = things.add_heros();
        h->set_templateid(id);
        h->set_instanceid(1000 + owned.size());
        h->set_level(1);
        h->set_exp(0);
        h->set_evolutionlevel(0);
        h->set_forcelevel(0);
    }
    return Frame(P::LOBBY2CLIENT_SEND_THINGS_NTF, things);
}

std::string ItemsFeature::Take(DevAccount& account, uint32_t id, uint32_t count) {
    auto it = account.character.items.find(id);
    if (it == account.character.items.end() || count == 0 || it->second < count)
        return {};
    it->second -= count;
    P::LOBBY2CLIENT_ReduceThings things;
    P::ItemInfo* record = things.add_items();
    record->set_templateid(id);
    record->set_totalnum(it->second);
    if (it->second == 0)
        account.character.items.erase(it);
    return Frame(P::LOBBY2CLIENT_REDUCE_THINGS_NTF, things);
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
        if (price == m_sellPrice.end())
            refusal = kCannotSell;
        else if (held == account.character.items.end() || record.totalnum() == 0 ||
                 held->second < record.totalnum())
            refusal = refusal ? refusal : kNotHeld;
        else
            gold += static_cast<uint64_t>(price->second) * record.totalnum();
    }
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
    reply(Frame(P::LOBBY2CLIENT_SALE_ITEM_RET, ret));
}

void ItemsFeature::UseOrCombine(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_SynItemReq req;
    P::LOBBY2CLIENT_SynItemRet ret;
    if (!Read(req, frame, "items: unreadable use"))
        return;
    ret.set_type(req.composetype());
    ret.set_useditemid(req.itemid());
    const bool combine = req.composetype() == 1;
    const uint32_t times = combine ? 1 : std::max<uint32_t>(req.itemnum(), 1);
    std::vector<Source> gives;
    uint32_t cost = times;
    if (combine) {
        auto c = m_combine.find(req.itemid());
        if (c != m_combine.end()) {
            gives.push_back(c->second.gives);
            cost = c->second.need;
        }
    } else if (auto u = m_use.find(req.itemid()); u != m_use.end() && !u->second.empty()) {
        // A choose-one item gives the chosen entry (counted from 1); any other item gives every entry.
        if (req.usegotidx() > 0) {
            if (req.usegotidx() <= u->second.size())
                gives.push_back(u->second[req.usegotidx() - 1]);
        } else {
            gives = u->second;
        }
    }
    auto held = account.character.items.find(req.itemid());
    uint32_t refusal = 0;
    if (gives.empty())
        refusal = kCannotSell;
    else if (held == account.character.items.end() || held->second < cost)
        refusal = kNotHeld;
    ret.set_ret(refusal);
    if (refusal == 0) {
        reply(Take(account, req.itemid(), cost));
        std::vector<std::pair<uint32_t, uint32_t>> items;
        bool goldChanged = false;
        std::vector<uint32_t> heroes;
        for (const Source& s : gives) {
            const uint64_t n = static_cast<uint64_t>(s.count) * times;
            AddSource(ret.mutable_items(), s.type, s.id,
                      static_cast<uint32_t>(std::min<uint64_t>(n, 0xffffffffULL)));
            if (s.type == kItem)
                items.emplace_back(s.id, static_cast<uint32_t>(std::min<uint64_t>(n, 0xffffffffULL)));
            if (s.type == kRes && s.id == kGold) {
                account.character.gold =
                    static_cast<uint32_t>(std::min<uint64_t>(account.character.gold + n, 0xffffffffULL));
                goldChanged = true;
            }
            if (s.type == kHero)
                heroes.push_back(s.id);
        }
        if (!items.empty())
            reply(Grant(account, items));
        if (!heroes.empty())
            reply(GrantHeroes(account, heroes));
        if (goldChanged)
            reply(GoldUpdate(account));
    }
    if (event)
        event("items: " + std::string(combine ? "combine" : "use") + " of " + std::to_string(req.itemid()) +
              (refusal ? " refused (" + std::to_string(refusal) + ")" : " accepted"));
    reply(Frame(P::LOBBY2CLIENT_SYN_ITEM_RET, ret));
}

void ItemsFeature::Compound(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_SynWakeEquip_Req req;
    P::LOBBY2CLIENT_SynWakeEquip_Ret ret;
    if (!P::Decode(&req, frame.body.data(), frame.body.size()))
        return;
    auto c = m_combine.find(req.itemid());
    const uint32_t times = std::max<uint32_t>(req.itemnum(), 1);
    const uint64_t need = c == m_combine.end() ? 0 : static_cast<uint64_t>(c->second.need) * times;
    auto held = account.character.items.find(req.itemid());
    if (c == m_combine.end() || need > 0xffffffffULL || held == account.character.items.end() ||
        held->second < need) {
        ret.set_ret(c == m_combine.end() ? kCannotSell : kNotHeld);
    } else {
        ret.set_ret(0);
        reply(Take(account, req.itemid(), static_cast<uint32_t>(need)));
        const Source& g = c->second.gives;
        const uint32_t n =
            static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(g.count) * times, 0xffffffffULL));
        AddSource(ret.mutable_sources(), g.type, g.id, n);
        if (g.type == kItem)
            reply(Grant(account, {{g.id, n}}));
    }
    reply(Frame(P::LOBBY2CLIENT_SYN_WAKEEQUIP_RET, ret));
}

}  // namespace Zel::DevServer
