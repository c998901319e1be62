#include "devserver/features/RechargeFeature.h"

#include <chrono>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
constexpr uint32_t kRes = 1, kDiamond = 104;

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "recharge", what);
}

void Fill(P::ClientSource* s, uint32_t type, uint32_t id, uint32_t count) {
    s->set_sourcetype(type);
    s->set_sourceid(id);
    s->set_sourcenum(count);
}
}  // namespace

void RechargeFeature::Configure(const nlohmann::json& data) {
    m_goods.clear();
    m_diamonds = 0;
    m_startedAt = NowSeconds();
    if (!data.contains("recharge"))
        return;
    const nlohmann::json& c = data.at("recharge");
    if (!c.is_object())
        throw std::runtime_error("recharge: wants an object");
    auto source = [](const nlohmann::json& j) {
        if (!j.is_array() || j.size() != 3)
            throw std::runtime_error("recharge: a price or reward wants [type, id, count]");
        return Source{Number(j[0], "type"), Number(j[1], "id"), Number(j[2], "count")};
    };
    if (c.contains("diamonds"))
        m_diamonds = Number(c.at("diamonds"), "diamonds");
    if (c.contains("goods")) {
        if (!c.at("goods").is_array())
            throw std::runtime_error("recharge: goods wants a list");
        for (const nlohmann::json& g : c.at("goods")) {
            Goods goods;
            goods.id = Number(g.at("id"), "id");
            goods.type = Number(g.at("type"), "type");
            goods.price = source(g.at("price"));
            for (const nlohmann::json& r : g.value("gives", nlohmann::json::array()))
                goods.gives.push_back(source(r));
            goods.limit = g.value("limit", std::string("0"));
            goods.name = g.contains("name") ? Number(g.at("name"), "name") : 0;
            goods.priceAdd = g.contains("priceAdd") ? Number(g.at("priceAdd"), "priceAdd") : 0;
            goods.start = g.contains("start") ? Number(g.at("start"), "start") : 0;
            goods.end = g.contains("end") ? Number(g.at("end"), "end") : 0;
            m_goods.push_back(goods);
        }
    }
}

RechargeFeature::State& RechargeFeature::StateOf(const DevAccount& account) {
    auto [it, added] = m_states.try_emplace(account.accountId);
    if (added)
        it->second.diamonds = m_diamonds;
    return it->second;
}

int64_t RechargeFeature::Limit(const Goods& goods, uint32_t vip) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = goods.limit.find(';', start);
        parts.push_back(
            goods.limit.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (parts.size() == 1 && (parts[0] == "0" || parts[0].empty()))
        return INT32_MAX;
    const std::string& entry = vip < parts.size() ? parts[vip] : parts.back();
    try {
        return std::stol(entry);
    } catch (const std::exception&) {
        return 0;
    }
}

void RechargeFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    State& state = StateOf(account);
    for (const Goods& goods : m_goods) {
        P::ClientChargeShop* row = info.add_chargeshop();
        row->set_shopid(goods.id);
        row->set_already(state.already[goods.id]);
        row->set_price(goods.price.count);
    }
    P::ClientBaseAttr* diamonds = info.add_coins();
    diamonds->set_attrtype(P::CoinType_Diamonds);
    diamonds->set_attrval(state.diamonds);
}

void RechargeFeature::AddToLoginBundle(const DevAccount&, const Reply& reply) {
    P::LOBBY2CLIENTGlobalNtf global;
    global.set_openservertime(static_cast<uint32_t>(m_startedAt));
    for (const Goods& goods : m_goods) {
        P::ClientChargeShopConf* row = global.add_shop();
        row->set_goodsid(goods.id);
        row->set_shoptype(goods.type);
        for (const Source& s : goods.gives) Fill(row->add_buy(), s.type, s.id, s.count);
        Fill(row->mutable_cost(), goods.price.type, goods.price.id, goods.price.count);
        row->set_status(1);
        row->set_platformtype(0);
        row->set_limitnumber(goods.limit);
        row->set_limittype(1);
        row->set_prizefloat(goods.priceAdd);
        row->set_isdouble(0);
        row->set_iosgoodid("");
        row->set_androidgoodid("0:local." + std::to_string(goods.id));
        row->set_currency("CNY");
        row->set_goodgift(0);
        row->set_itemicon("");
        row->set_collectionicon("");
        row->set_strname(std::to_string(goods.name));
        row->set_strdescription("");
        row->set_starttime(static_cast<uint32_t>(m_startedAt + goods.start));
        row->set_endtime(
            static_cast<uint32_t>(goods.end ? m_startedAt + goods.end : m_startedAt + 365 * 86400));
    }
    reply(GameFrame(P::LOBBY2CLIENT_GLOBAL_NTF, global));
}

bool RechargeFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    switch (frame.id) {
        case P::CLIENT2LOBBY_SHOP_BUY_GOODS_REQ:
            Buy(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_FIRSTCHARGECHOOSE_REQ:
            Choose(account, frame, reply);
            return true;
        default:
            return false;
    }
}

void RechargeFeature::Buy(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ShopBuyGoods_Req req;
    if (!Read(req, frame, "recharge: unreadable buy"))
        return;
    State& state = StateOf(account);
    P::LOBBY2CLIENT_ShopBuyGoods_Ret ret;
    ret.set_shopid(req.shopid());
    ret.set_ret(0);
    const Goods* goods = nullptr;
    for (const Goods& g : m_goods)
        if (g.id == req.shopid())
            goods = &g;
    const uint64_t cost = goods ? uint64_t{goods->price.count} * req.number() : 0;
    if (!goods || req.number() == 0 || goods->price.type != kRes || goods->price.id != kDiamond) {
        ret.set_ret(kCannotPay);
    } else if (int64_t{state.already[goods->id]} + req.number() > Limit(*goods, account.character.vipLevel)) {
        ret.set_ret(kSoldOut);
    } else if (cost > state.diamonds) {
        ret.set_ret(kCannotPay);
    } else {
        state.diamonds -= static_cast<uint32_t>(cost);
        state.already[goods->id] += req.number();
        P::ClientChargeShop* row = ret.add_chargeshop();
        row->set_shopid(goods->id);
        row->set_already(state.already[goods->id]);
        row->set_price(goods->price.count);
        for (const Source& s : goods->gives) Fill(ret.add_source(), s.type, s.id, s.count * req.number());
        P::LOBBY2CLIENT_CharBaseInfoUpdate update;
        P::ClientBaseAttr* attr = update.add_attrlist();
        attr->set_attrtype(P::CoinType_Diamonds);
        attr->set_attrval(state.diamonds);
        reply(GameFrame(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE, update));
    }
    if (event)
        event("recharge: buy " + std::to_string(req.shopid()) + " x" + std::to_string(req.number()) + " -> " +
              std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_SHOP_BUY_GOODS_RET, ret));
}

void RechargeFeature::Choose(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBYFirstChargeChooseReq req;
    if (!Read(req, frame, "recharge: unreadable camp choice"))
        return;
    State& state = StateOf(account);
    P::LOBBY2CLIENT_FirstChargeChoose_Ret ret;
    ret.set_choose(req.choose());
    ret.set_ret(state.chosen || req.choose() < 1 || req.choose() > 4 ? kChosen : 0);
    if (ret.ret() == 0) {
        state.chosen = true;
        P::LOBBY2CLIENT_RefershTimes_Ntf counter;
        counter.set_type(P::ePriceType_FirstCharge);
        counter.set_value(1);
        reply(GameFrame(P::LOBBY2CLIENT_REFERSHTIMES_NTF, counter));
    }
    reply(GameFrame(P::LOBBY2CLIENT_FIRSTCHARGECHOOSE_RET, ret));
}

}  // namespace Zel::DevServer
