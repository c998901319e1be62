/*
 * Sells heroes for gold, refuses equipment sales and turns hero order items into heroes. Configure
 * loads the prices and the orders, and both tables decide what is possible later: a hero without a
 * price cannot be sold, and an item that is no order is left unclaimed by OnRequest. Sales and
 * orders change the account first, then push the new state, and send the command's own answer
 * last.
 */
#include "devserver/features/BagFeature.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "devserver/DevServer.h"
#include "protocol/Codec.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
// Gold is written as source type 1 with id 103, a hero as type 3 with its template id.
constexpr uint32_t kRes = 1, kHero = 3, kGold = 103;

// Object keys in JSON are text, so the ids used as keys have to be turned into numbers.
uint32_t Key(const std::string& text) {
    return DataKey(text, "bag", "id");
}

// Carries the whole balance, so it must be built after the gold has changed.
std::string GoldUpdate(const DevAccount& account) {
    return BaseInfoUpdate({{P::CoinType_Copper, account.character.gold}});
}
}  // namespace

// The tables are emptied first, so data without a bag section leaves no prices and no orders
// behind from an earlier call.
void BagFeature::Configure(const nlohmann::json& data) {
    m_heroSellGold.clear();
    m_heroOrders.clear();
    if (!data.contains("bag"))
        return;
    const nlohmann::json& c = data.at("bag");
    if (!c.is_object())
        throw std::runtime_error("bag: wants an object");
    if (c.contains("heroSellGold"))
        for (const auto& [id, gold] : c.at("heroSellGold").items())
            m_heroSellGold[Key(id)] = DataNumber(gold, "bag", "heroSellGold");
    if (c.contains("heroOrders"))
        for (const auto& [id, heroes] : c.at("heroOrders").items()) {
            // An empty order is refused at load; using it would take the item and give nothing.
            if (!heroes.is_array() || heroes.empty())
                throw std::runtime_error("bag: hero order " + id + " wants a list of hero ids");
            for (const auto& h : heroes) m_heroOrders[Key(id)].push_back(DataNumber(h, "bag", "hero id"));
        }
}

// True means that the command was dealt with here, a refusal included; false leaves it unclaimed.
bool BagFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    switch (frame.id) {
        case P::CLIENT2LOBBY_SALEHERO_REQ:
            SaleHero(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_SALE_EQUIP_REQ:
            SaleEquip(frame, reply);
            return true;
        case P::CLIENT2LOBBY_SYN_ITEM_REQ: {
            // Only the hero orders; every other use is the items feature's.
            P::CLIENT2LOBBY_SynItemReq req;
            // Decodes the body just to decide whose request it is; UseHeroOrder reads the same
            // frame again. The lookup in m_heroOrders also guarantees the entry that UseHeroOrder
            // fetches with at().
            if (!P::Decode(&req, frame.body.data(), frame.body.size()) || req.composetype() != 2 ||
                !m_heroOrders.contains(req.itemid()))
                return false;
            UseHeroOrder(account, frame, reply);
            return true;
        }
        default:
            return false;
    }
}

// Works in two passes: the first checks every hero and adds up the prices, the second removes
// them. One refused hero therefore leaves the whole request without effect.
void BagFeature::SaleHero(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_SaleHero_Req req;
    P::LOBBY2CLIENT_SaleHero_Ret ret;
    if (!Read(req, frame, "bag: unreadable hero sale"))
        return;
    auto& owned = account.character.heroes;
    // An empty request is refused from the start, as there is nothing to sell.
    uint32_t refusal = req.templateid_size() == 0 ? kNotHeld : 0;
    // Summed in 64 bits so that the limit check below sees the true total.
    uint64_t gold = 0;
    for (uint32_t id : req.templateid()) {
        auto price = m_heroSellGold.find(id);
        const bool held =
            std::any_of(owned.begin(), owned.end(), [id](const auto& h) { return h.templateId == id; });
        // A missing hero does not replace an earlier refusal, while a held hero without a price
        // sets kCannotSell over it.
        if (!held)
            refusal = refusal ? refusal : kNotHeld;
        else if (price == m_heroSellGold.end())
            refusal = kCannotSell;
        else
            gold += price->second;
    }
    // The balance is a 32-bit number. Holding 4294967000, a sale for 500 would pass 4294967295 and
    // wrap around, so it is refused.
    if (gold + account.character.gold > 0xffffffffULL)
        refusal = kCannotSell;
    ret.set_ret(refusal);
    if (refusal == 0) {
        for (uint32_t id : req.templateid()) {
            std::erase_if(owned, [id](const auto& h) { return h.templateId == id; });
            ret.add_heroid(id);
        }
        // The cast loses nothing, because the check above has bounded the sum.
        account.character.gold += static_cast<uint32_t>(gold);
        P::ClientSource* s = ret.add_sources();
        s->set_sourcetype(kRes);
        s->set_sourceid(kGold);
        s->set_sourcenum(static_cast<uint32_t>(gold));
        reply(GoldUpdate(account));
    }
    if (event)
        event("bag: hero sale " + (refusal ? "refused (" + std::to_string(refusal) + ")"
                                           : "for " + std::to_string(gold) + " gold"));
    reply(GameFrame(P::LOBBY2CLIENT_SALEHERO_RET, ret));
}

// Answers each readable request with kNotHeld and changes nothing, so it needs no account.
void BagFeature::SaleEquip(const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_SaleEquip_Req req;
    P::LOBBY2CLIENT_SaleEquip_Ret ret;
    if (!Read(req, frame, "bag: unreadable equipment sale"))
        return;
    ret.set_ret(kNotHeld);
    if (event)
        event("bag: equipment sale refused (no pieces on the dev server)");
    reply(GameFrame(P::LOBBY2CLIENT_SALE_EQUIP_RET, ret));
}

// Expects an item listed in m_heroOrders, which OnRequest has checked. Takes one piece, pushes
// what is left, adds the heroes that are new and then answers.
void BagFeature::UseHeroOrder(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_SynItemReq req;
    P::LOBBY2CLIENT_SynItemRet ret;
    if (!Read(req, frame, "bag: unreadable use"))
        return;
    ret.set_type(req.composetype());
    ret.set_useditemid(req.itemid());
    auto held = account.character.items.find(req.itemid());
    // A stored count of 0 is treated like a missing entry, which also keeps the subtraction below
    // from wrapping.
    if (held == account.character.items.end() || held->second == 0) {
        ret.set_ret(kNotHeld);
        reply(GameFrame(P::LOBBY2CLIENT_SYN_ITEM_RET, ret));
        return;
    }
    ret.set_ret(0);
    held->second -= 1;
    P::LOBBY2CLIENT_ReduceThings taken;
    P::ItemInfo* left = taken.add_items();
    left->set_templateid(req.itemid());
    // Sends the number left, not the number taken: using one of 2 sends 1. It has to be read
    // before the erase below, which invalidates the iterator.
    left->set_totalnum(held->second);
    if (held->second == 0)
        account.character.items.erase(held);
    reply(GameFrame(P::LOBBY2CLIENT_REDUCE_THINGS_NTF, taken));
    P::LOBBY2CLIENT_SendThings things;
    auto& owned = account.character.heroes;
    // The answer names every hero of the order, while the push gets just those the account did not
    // hold.
    for (uint32_t id : m_heroOrders.at(req.itemid())) {
        P::ClientSource* s = ret.add_items();
        s->set_sourcetype(kHero);
        s->set_sourceid(id);
        s->set_sourcenum(1);
        // A hero already held is not added again and nothing is given in its place. As owned grows
        // inside the loop, this also catches a hero listed twice in one order.
        if (std::any_of(owned.begin(), owned.end(), [id](const auto& h) { return h.templateId == id; }))
            continue;
        owned.push_back({id, 1, 0});
        P::ClientHeroInfo* h = things.add_heros();
        h->set_templateid(id);
        // The template id doubles as the instance id; the check above keeps the heroes added here
        // to one for each template.
        h->set_instanceid(id);
        h->set_level(1);
        h->set_exp(0);
        h->set_evolutionlevel(0);
        h->set_forcelevel(0);
    }
    // If all the heroes were held before, there is nothing to add and no push is sent.
    if (things.heros_size() > 0)
        reply(GameFrame(P::LOBBY2CLIENT_SEND_THINGS_NTF, things));
    if (event)
        event("bag: hero order " + std::to_string(req.itemid()) + " used");
    reply(GameFrame(P::LOBBY2CLIENT_SYN_ITEM_RET, ret));
}

}  // namespace Zel::DevServer
