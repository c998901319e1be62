/*
 * Turns the recharge data into goods and an optional stepped offer, shows them to the client at
 * login, and carries out diamond purchases and reported money payments. Configure must run first:
 * it fills the goods, the VIP needs and the start time from which the sale windows are counted.
 * Both buying paths look a goods up by id, test the same per-VIP limit and raise the same counter
 * in the account's State. Buy takes diamonds on a client request, while OnPayment credits a
 * payment and marks the account as recharged, which makes AddToLoginBundle send the stepped offer
 * from then on. Account state lives only in memory, keyed by account id.
 */
#include "devserver/features/RechargeFeature.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
// Numbers the data uses in its [type, id, count] triples: kRes and kItem are types, while the
// other three are ids that count only beside type kRes.
constexpr uint32_t kRes = 1, kItem = 2, kGold = 103, kDiamond = 104, kRecharge = 121;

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
    // Everything read from the data is dropped first, so configuring again replaces the goods
    // instead of appending to them. The purchase counters in m_states are not touched here.
    m_goods.clear();
    m_vipExp.clear();
    m_continue.reset();
    // Set before the early return, because the login bundle sends this time even when the data has
    // no "recharge" key.
    m_startedAt = NowSeconds();
    if (!data.contains("recharge"))
        return;
    const nlohmann::json& c = data.at("recharge");
    if (!c.is_object())
        throw std::runtime_error("recharge: wants an object");
    for (const nlohmann::json& need : c.value("vipExp", nlohmann::json::array()))
        m_vipExp.push_back(Number(need, "vipExp"));
    // Shared by prices, goods rewards and stall rewards, so all three are held to exactly three
    // numbers and fail with the same message.
    auto source = [](const nlohmann::json& j) {
        if (!j.is_array() || j.size() != 3)
            throw std::runtime_error("recharge: a price or reward wants [type, id, count]");
        return Source{Number(j[0], "type"), Number(j[1], "id"), Number(j[2], "count")};
    };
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
            // Kept as text because it may hold one number per VIP level. Limit splits it at
            // purchase time, and the client is sent the same text.
            goods.limit = g.value("limit", std::string("0"));
            goods.name = g.contains("name") ? Number(g.at("name"), "name") : 0;
            goods.priceAdd = g.contains("priceAdd") ? Number(g.at("priceAdd"), "priceAdd") : 0;
            goods.start = g.contains("start") ? Number(g.at("start"), "start") : 0;
            goods.end = g.contains("end") ? Number(g.at("end"), "end") : 0;
            goods.platform = g.contains("platform") ? Number(g.at("platform"), "platform") : 0;
            goods.monthCard = g.contains("monthCard") ? Number(g.at("monthCard"), "monthCard") : 0;
            m_goods.push_back(goods);
        }
    }
    if (c.contains("continueCharge")) {
        const nlohmann::json& cc = c.at("continueCharge");
        if (!cc.is_object() || !cc.contains("steps") || !cc.at("steps").is_array())
            throw std::runtime_error("recharge: continueCharge wants an object with a list of steps");
        // Built in a local and moved into m_continue at the end, so an error in a step leaves the
        // offer unset rather than half filled.
        ContinueCharge charge;
        charge.index = Number(cc.value("index", nlohmann::json(1)), "index");
        charge.seconds = Number(cc.value("seconds", nlohmann::json(0)), "seconds");
        auto numbers = [](const nlohmann::json& j, const std::string& what) {
            std::vector<uint32_t> out;
            if (!j.is_array())
                throw std::runtime_error("recharge: " + what + " wants a list");
            for (const nlohmann::json& n : j) out.push_back(Number(n, what));
            return out;
        };
        for (const nlohmann::json& st : cc.at("steps")) {
            Step step;
            step.name = st.value("name", std::string());
            step.chargeType = Number(st.value("chargeType", nlohmann::json(0)), "chargeType");
            step.chargeValue = numbers(st.value("chargeValue", nlohmann::json::array()), "chargeValue");
            step.skills = numbers(st.value("skills", nlohmann::json::array()), "skills");
            // The bound of four matters later: SendContinueCharge uses the camp's position as an
            // index into an array of four message fields.
            const nlohmann::json camps = st.value("prizes", nlohmann::json::array());
            if (!camps.is_array() || camps.size() > 4)
                throw std::runtime_error("recharge: prizes wants a list of at most four camps");
            for (const nlohmann::json& camp : camps) {
                if (!camp.is_array())
                    throw std::runtime_error("recharge: a camp's prizes want a list of stalls");
                // An empty camp or stall still gets its place in the nested list, which keeps the
                // positions of those after it in step with the data.
                std::vector<std::vector<Source>>& stalls = step.prizes.emplace_back();
                for (const nlohmann::json& stall : camp) {
                    if (!stall.is_array())
                        throw std::runtime_error("recharge: a stall's prizes want a list");
                    std::vector<Source>& rewards = stalls.emplace_back();
                    for (const nlohmann::json& r : stall) rewards.push_back(source(r));
                }
            }
            charge.steps.push_back(std::move(step));
        }
        m_continue = std::move(charge);
    }
}

// Sends nothing when the data has no continueCharge. It does not look at the account, so the
// callers decide who gets the notice: OnPayment after a credit, AddToLoginBundle for accounts that
// have already paid.
void RechargeFeature::SendContinueCharge(const Reply& reply) const {
    if (!m_continue)
        return;
    P::LOBBY2CLIENTContinueChargeNtf ntf;
    for (size_t k = 0; k < m_continue->steps.size(); ++k) {
        const Step& step = m_continue->steps[k];
        P::ClientContinueCharge* conf = ntf.add_conf();
        // Steps are numbered from 1 for the client, matching the "index" of the data, so the step
        // at k = 0 goes out as index 1.
        conf->set_index(static_cast<uint32_t>(k + 1));
        conf->set_cd(static_cast<uint32_t>(m_continue->seconds));
        conf->set_name(step.name);
        for (uint32_t v : step.chargeValue) conf->add_chargevalue(v);
        for (uint32_t v : step.skills) conf->add_skillindex(v);
        conf->set_chargetype(step.chargeType);
        // The message has a separate repeated field for each camp instead of a nested list.
        // Gathering their pointers lets the camp's position choose the field: prizes[0] fills
        // chargeprize, prizes[2] fills chargeprize3.
        google::protobuf::RepeatedPtrField<P::SourceList>* camps[4] = {
            conf->mutable_chargeprize(), conf->mutable_chargeprize2(), conf->mutable_chargeprize3(),
            conf->mutable_chargeprize4()};
        for (size_t camp = 0; camp < step.prizes.size(); ++camp)
            for (const std::vector<Source>& stall : step.prizes[camp]) {
                P::SourceList* list = camps[camp]->Add();
                for (const Source& s : stall) Fill(list->add_source(), s.type, s.id, s.count);
            }
    }
    // The time left is held at zero once the step has run out, since a negative value would become
    // a huge unsigned one. With a start at 1000 and 600 seconds, the end is 1600: at 1250 the
    // client is told 350, at 1700 it is told 0.
    const int64_t left = std::max<int64_t>(0, m_startedAt + m_continue->seconds - NowSeconds());
    ntf.set_starttime(static_cast<uint32_t>(m_startedAt));
    ntf.set_endtime(static_cast<uint32_t>(m_startedAt + m_continue->seconds));
    ntf.set_index(m_continue->index);
    ntf.set_gettime(static_cast<uint32_t>(left));
    ntf.set_value(0);
    ntf.set_complete(0);
    reply(GameFrame(P::LOBBY2CLIENT_CONTINUE_CHARGE_NTF, ntf));
}

// The first use of an account id creates its State with zero counters and no choice made, so
// callers need no check for a new account. References into the map stay valid when other accounts
// are added.
RechargeFeature::State& RechargeFeature::StateOf(const DevAccount& account) {
    return m_states[account.accountId];
}

// Gives how many times a goods may be bought in total at a VIP level. The text is split at
// semicolons and indexed by level, and levels past the end use the last entry. With "0;5", level 0
// may buy none, while level 1 and level 7 may buy five.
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
    // A lone "0" or an empty text means no limit, whereas a "0" inside a list means none may be
    // bought at that level.
    if (parts.size() == 1 && (parts[0] == "0" || parts[0].empty()))
        return INT32_MAX;
    const std::string& entry = vip < parts.size() ? parts[vip] : parts.back();
    try {
        return std::stol(entry);
    } catch (const std::exception&) {
        // An entry that does not start with a number, or is too large to convert, counts as 0, so
        // the goods cannot be bought at that level.
        return 0;
    }
}

int64_t RechargeFeature::StartOf(const Goods& goods) const {
    return m_startedAt + goods.start;
}

// An end of 0 stands for 365 days, or 31,536,000 seconds, after the configured start. The end
// itself is exclusive: OnPayment refuses a payment arriving exactly at this second.
int64_t RechargeFeature::EndOf(const Goods& goods) const {
    return goods.end ? m_startedAt + goods.end : m_startedAt + 365 * 86400;
}

void RechargeFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    State& state = StateOf(account);
    for (const Goods& goods : m_goods) {
        P::ClientChargeShop* row = info.add_chargeshop();
        row->set_shopid(goods.id);
        // Indexing the counter map adds a zero for a goods never bought, so each configured goods
        // gets a row, bought or not.
        row->set_already(state.already[goods.id]);
        row->set_price(goods.price.count);
    }
}

// Sends the whole goods list in one notice. Rows outside their sale window are included too, with
// their start and end as absolute times.
void RechargeFeature::AddToLoginBundle(const DevAccount& account, const Reply& reply) {
    P::LOBBY2CLIENTGlobalNtf global;
    global.set_openservertime(static_cast<uint32_t>(m_startedAt));
    for (const Goods& goods : m_goods) {
        P::ClientChargeShopConf* row = global.add_shop();
        row->set_goodsid(goods.id);
        row->set_shoptype(goods.type);
        for (const Source& s : goods.gives) Fill(row->add_buy(), s.type, s.id, s.count);
        Fill(row->mutable_cost(), goods.price.type, goods.price.id, goods.price.count);
        row->set_status(1);
        row->set_platformtype(goods.platform);
        if (goods.monthCard != 0)
            row->set_monthcardtype(goods.monthCard);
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
        // The name is a word id, sent as its decimal digits in a text field.
        row->set_strname(std::to_string(goods.name));
        row->set_strdescription("");
        row->set_starttime(static_cast<uint32_t>(StartOf(goods)));
        row->set_endtime(static_cast<uint32_t>(EndOf(goods)));
    }
    reply(GameFrame(P::LOBBY2CLIENT_GLOBAL_NTF, global));
    // The flag is raised by OnPayment, so an account that has bought only with diamonds does not
    // get this notice.
    if (StateOf(account).recharged)
        SendContinueCharge(reply);
}

bool RechargeFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    switch (frame.id) {
        case P::CLIENT2LOBBY_SHOP_BUY_GOODS_REQ:
            Buy(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_FIRSTCHARGECHOOSE_REQ:
            Choose(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_CONTINUE_CHARGE_CHOOSE_REQ:
            ContinueChoose(frame, reply);
            return true;
        default:
            return false;
    }
}

void RechargeFeature::Buy(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ShopBuyGoods_Req req;
    // An unreadable request ends here without a reply and before any state is touched.
    if (!Read(req, frame, "recharge: unreadable buy"))
        return;
    State& state = StateOf(account);
    P::LOBBY2CLIENT_ShopBuyGoods_Ret ret;
    ret.set_shopid(req.shopid());
    ret.set_ret(0);
    const Goods* goods = nullptr;
    // The loop runs to the end without stopping at a match, so if two goods share an id the later
    // one in the data is used. OnPayment searches the same way.
    for (const Goods& g : m_goods)
        if (g.id == req.shopid())
            goods = &g;
    // Widened to 64 bits before multiplying: 3,000,000 diamonds times 2,000 is 6,000,000,000,
    // which would wrap in 32 bits and look cheaper than it is.
    const uint64_t cost = goods ? uint64_t{goods->price.count} * req.number() : 0;
    // The tests are ordered: the goods must be known to exist before its limit is read, and money
    // goods are turned away here because they are credited through OnPayment.
    if (!goods || req.number() == 0 || goods->price.type != kRes || goods->price.id != kDiamond) {
        ret.set_ret(kCannotPay);
    } else if (int64_t{state.already[goods->id]} + req.number() > Limit(*goods, account.character.vipLevel)) {
        // The requested number counts in full against the limit. With 3 bought and a limit of 5,
        // asking for 3 more gives 6 and is refused whole; no smaller amount is sold instead.
        ret.set_ret(kSoldOut);
    } else if (cost > account.character.diamonds) {
        ret.set_ret(kCannotPay);
    } else {
        // The cast loses nothing, because the branch above has ruled out a cost greater than the
        // 32-bit balance.
        account.character.diamonds -= static_cast<uint32_t>(cost);
        state.already[goods->id] += req.number();
        P::ClientChargeShop* row = ret.add_chargeshop();
        row->set_shopid(goods->id);
        row->set_already(state.already[goods->id]);
        row->set_price(goods->price.count);
        for (const Source& s : goods->gives) Fill(ret.add_source(), s.type, s.id, s.count * req.number());
        P::LOBBY2CLIENT_CharBaseInfoUpdate update;
        P::ClientBaseAttr* attr = update.add_attrlist();
        attr->set_attrtype(P::CoinType_Diamonds);
        attr->set_attrval(account.character.diamonds);
        // The new balance goes out before the purchase answer. It is sent only on success, whereas
        // the answer at the end is sent for refusals as well.
        reply(GameFrame(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE, update));
    }
    if (event)
        event("recharge: buy " + std::to_string(req.shopid()) + " x" + std::to_string(req.number()) + " -> " +
              std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_SHOP_BUY_GOODS_RET, ret));
}

// Returns false only when no goods here has the id. A refused payment also returns true, because
// the goods was recognised and the refusal was reported as an event. The checks run first, then
// the totals, then the changes and notices.
bool RechargeFeature::OnPayment(DevAccount& account, uint32_t shopId, const Reply& reply) {
    const Goods* goods = nullptr;
    for (const Goods& g : m_goods)
        if (g.id == shopId)
            goods = &g;
    if (!goods)
        return false;
    const std::string what = "recharge: payment for goods " + std::to_string(shopId) + " of account " +
                             std::to_string(account.accountId);
    // Returning true from the lambda lets each check report its reason and leave the method in one
    // statement. No reply goes to the client on this path.
    auto refuse = [&](const std::string& why) {
        if (event)
            event(what + " refused: " + why);
        return true;
    };
    if (goods->price.type != kRes || goods->price.id != kRecharge)
        return refuse("not paid with money");
    const int64_t now = NowSeconds();
    // The window includes its start and excludes its end.
    if (now < StartOf(*goods) || now >= EndOf(*goods))
        return refuse("not on offer");
    State& state = StateOf(account);
    // A reported payment is always for one piece, so one is added to the counter. The sum is done
    // in 64 bits so that a counter at its largest value cannot wrap to 0 and pass.
    if (int64_t{state.already[goods->id]} + 1 > Limit(*goods, account.character.vipLevel))
        return refuse("sold out");
    // Everything is summed before anything changes: a payment that cannot be credited whole changes nothing.
    uint64_t diamonds = account.character.diamonds, gold = account.character.gold, dollar = 0;
    // Remembered separately because the gold balance is reported to the client only when the goods
    // gives gold, while diamonds are reported after every credit.
    bool givesGold = false;
    std::map<uint32_t, uint64_t> items;
    for (const Source& s : goods->gives) {
        if (s.type == kRes && s.id == kDiamond) {
            diamonds += s.count;
            dollar += s.count;
        } else if (s.type == kRes && s.id == kGold) {
            gold += s.count;
            givesGold = true;
        } else if (s.type == kItem) {
            // The total starts from what the account holds when an item is first seen, and later
            // rows of the same item only add to it. Holding 5, rewards of 10 and 20 give 15 and
            // then 35.
            auto held = account.character.items.find(s.id);
            items.try_emplace(s.id, held == account.character.items.end() ? 0 : held->second).first->second +=
                s.count;
        }
    }
    // The sums are 64-bit, so passing the 32-bit limit shows as a larger number instead of
    // wrapping: 4,294,967,290 diamonds plus 10 is over 4,294,967,295, and the payment is refused.
    bool overflow = diamonds > UINT32_MAX || gold > UINT32_MAX || dollar > UINT32_MAX;
    for (const auto& [id, total] : items) overflow = overflow || total > UINT32_MAX;
    if (overflow)
        return refuse("a balance would pass its largest value");

    // From here on nothing can be refused. The new count is copied for the notice and the event
    // further down.
    const uint32_t already = ++state.already[goods->id];
    account.character.diamonds = static_cast<uint32_t>(diamonds);
    account.character.gold = static_cast<uint32_t>(gold);
    // VIP exp grows by the diamonds given, not by the price paid. Unlike the balances it stops at
    // the 32-bit maximum, so it is never a reason to refuse a payment.
    state.vipExp = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{state.vipExp} + dollar, UINT32_MAX));
    // One payment may raise several levels. The exp is a running total that levels do not use up:
    // with needs of 100 and 500, an account at level 0 reaching 600 passes both and stops at level
    // 2, where the list ends.
    while (account.character.vipLevel < m_vipExp.size() &&
           state.vipExp >= m_vipExp[account.character.vipLevel])
        ++account.character.vipLevel;
    P::LOBBY2CLIENT_CharBaseInfoUpdate update;
    P::ClientBaseAttr* attr = update.add_attrlist();
    attr->set_attrtype(P::CoinType_Diamonds);
    attr->set_attrval(account.character.diamonds);

    if (givesGold) {
        P::ClientBaseAttr* coins = update.add_attrlist();
        coins->set_attrtype(P::CoinType_Copper);
        coins->set_attrval(account.character.gold);
    }
    // The VIP exp is followed only where the data names the levels' needs.
    if (!m_vipExp.empty()) {
        P::ClientBaseAttr* vipExp = update.add_attrlist();
        vipExp->set_attrtype(P::CoinType_VipExp);
        vipExp->set_attrval(state.vipExp);
        P::ClientBaseAttr* vipLevel = update.add_attrlist();
        vipLevel->set_attrtype(P::CoinType_VipLevel);
        vipLevel->set_attrval(account.character.vipLevel);
    }
    reply(GameFrame(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE, update));
    if (!items.empty()) {
        // The grant lists the amounts to add, row by row. The totals summed above served only for
        // the overflow check.
        std::vector<std::pair<uint32_t, uint32_t>> grant;
        for (const Source& s : goods->gives)
            if (s.type == kItem)
                grant.emplace_back(s.id, s.count);
        reply(ItemsFeature::Grant(account, grant));
    }
    P::LOBBY2CLIENT_Recharge_Ntf notice;
    notice.set_dollar(static_cast<uint32_t>(dollar));
    P::ClientChargeShop* row = notice.add_chargeshop();
    row->set_shopid(goods->id);
    row->set_already(already);
    row->set_price(goods->price.count);
    for (const Source& s : goods->gives) Fill(notice.add_iapprize(), s.type, s.id, s.count);
    notice.set_money(goods->price.count);
    notice.set_shopid(goods->id);
    reply(GameFrame(P::LOBBY2CLIENT_RECHARGE_NTF, notice));
    // Raised before the callback below, so the account already counts as recharged when other
    // features are told of the payment.
    state.recharged = true;
    SendContinueCharge(reply);
    if (event)
        event(what + " credited: " + std::to_string(dollar) + " diamonds, bought " + std::to_string(already));
    // The callback is optional and runs last, after the balances are changed and the client has
    // its notices.
    if (paid)
        paid(account, goods->id, goods->monthCard, reply);
    return true;
}

void RechargeFeature::Choose(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBYFirstChargeChooseReq req;
    if (!Read(req, frame, "recharge: unreadable camp choice"))
        return;
    State& state = StateOf(account);
    P::LOBBY2CLIENT_FirstChargeChoose_Ret ret;
    ret.set_choose(req.choose());
    // The whole condition belongs to the conditional operator: an earlier choice, or a camp
    // outside 1 to 4, both answer kChosen. Only an accepted choice sets the flag, so an
    // out-of-range request does not use up the single choice.
    ret.set_ret(state.chosen || req.choose() < 1 || req.choose() > 4 ? kChosen : 0);
    if (ret.ret() == 0) {
        state.chosen = true;
        reply(RefreshTimesNotice(P::ePriceType_FirstCharge, 1));
    }
    reply(GameFrame(P::LOBBY2CLIENT_FIRSTCHARGECHOOSE_RET, ret));
}

// Accepts a tier below 4 and echoes it back. Nothing is stored, so no account is needed and the
// same tier may be chosen repeatedly.
void RechargeFeature::ContinueChoose(const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBYContinueChargeChooseReq req;
    if (!Read(req, frame, "recharge: unreadable continued-recharge choice"))
        return;
    P::LOBBY2CLIENTContinueChargeChooseRet ret;
    ret.set_choose(req.choose());
    ret.set_ret(req.choose() < 4 ? 0 : kChosen);
    if (event)
        event("recharge: continued-recharge tier " + std::to_string(req.choose()) + " -> " +
              std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_CONTINUE_CHARGE_CHOOSE_RET, ret));
}

}  // namespace Zel::DevServer
