/*
 * Sells each account a sequence of wishes, one level after another, and credits the level's
 * diamonds multiplied by a drawn rate. The login notice publishes the levels as shop rows,
 * OnPayment settles a paid row, and OnRequest serves the wish panel and takes a message card for a
 * best draw. An account owns just its next level and its pending card. The draw position, total,
 * history and cards are shared, so one account's payment moves the rate the next one gets.
 */
#include "devserver/features/VotiveFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
constexpr uint32_t kRes = 1, kDiamond = 104, kMoney = 121;
constexpr uint32_t kRechargeActivity = 6;
constexpr size_t kKept = 20;  // history lines and cards kept
}  // namespace

// These defaults hold for whichever list the data leaves out. Rates are in tenths: 15 pays one and
// a half times the level's diamonds.
VotiveFeature::VotiveFeature()
    : m_levels{{9101, 60, 600}, {9102, 120, 1200}, {9103, 240, 2500}}, m_rates{10, 15, 20, 30, 50} {}

void VotiveFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("votive"))
        return;
    const nlohmann::json& c = data.at("votive");
    if (!c.is_object())
        throw std::runtime_error("votive: wants an object");
    if (c.contains("levels")) {
        // A given list replaces the defaults whole; its order fixes the level numbers.
        m_levels.clear();
        for (const auto& j : c.at("levels")) {
            if (!j.is_object() || !j.contains("goods"))
                throw std::runtime_error("votive: a level wants \"goods\"");
            // Keys left out keep the initial values of Level: 0 diamonds and 600 cents.
            Level l;
            l.goods = DataNumber(j.at("goods"), "votive", "goods");
            if (j.contains("diamonds"))
                l.diamonds = DataNumber(j.at("diamonds"), "votive", "diamonds");
            if (j.contains("cents"))
                l.cents = DataNumber(j.at("cents"), "votive", "cents");
            m_levels.push_back(l);
        }
    }
    if (c.contains("rates")) {
        m_rates.clear();
        for (const auto& j : c.at("rates")) m_rates.push_back(DataNumber(j, "votive", "rate"));
        // OnPayment takes a remainder by the size of this list and reads its largest element, so
        // it must not be empty.
        if (m_rates.empty())
            throw std::runtime_error("votive: rates wants at least one rate");
    }
}

// Levels count from 1. With three levels, 1 to 3 are passed on as they are, and 4, reached after
// the third payment, becomes VotiveType_Max.
uint32_t VotiveFeature::Type(const State& s) const {
    return s.level > m_levels.size() ? static_cast<uint32_t>(P::VotiveType_Max) : s.level;
}

void VotiveFeature::AddToLoginBundle(const DevAccount&, const Reply& reply) {
    P::LOBBY2CLIENTGlobalNtf global;
    global.set_openservertime(0);
    global.set_content("");
    global.set_merge_server_times(0);
    global.set_last_merge_time(0);
    for (const Level& l : m_levels) {
        P::ClientChargeShopConf* row = global.add_shop();
        // The goods id set here is what OnPayment later matches against the paid shop id.
        row->set_goodsid(l.goods);
        row->set_shoptype(kRechargeActivity);
        P::ClientSource* buy = row->add_buy();
        buy->set_sourcetype(kRes);
        buy->set_sourceid(kDiamond);
        buy->set_sourcenum(l.diamonds);
        row->mutable_cost()->set_sourcetype(kRes);
        row->mutable_cost()->set_sourceid(kMoney);
        row->mutable_cost()->set_sourcenum(l.cents);
        row->set_status(1);
        row->set_platformtype(0);
        row->set_limitnumber("0");
        row->set_limittype(1);
        row->set_prizefloat(0);
        row->set_isdouble(0);
        row->set_iosgoodid("");
        row->set_androidgoodid("");
        row->set_currency("CNY");
        row->set_goodgift(0);
        row->set_itemicon("");
        row->set_collectionicon("");
        row->set_strname("19310012");
        row->set_strdescription("");
        row->set_starttime(0);
        row->set_endtime(0xffffffffu);
    }
    reply(GameFrame(P::LOBBY2CLIENT_GLOBAL_NTF, global));
}

bool VotiveFeature::OnPayment(DevAccount& account, uint32_t shopId, const Reply& reply) {
    auto level =
        std::find_if(m_levels.begin(), m_levels.end(), [&](const Level& l) { return l.goods == shopId; });
    // Goods that are no wish level are left alone, and false reports the payment as not handled
    // here.
    if (level == m_levels.end())
        return false;
    State& s = m_states[account.accountId];
    P::LOBBY2CLIENT_Votive_Ntf ntf;
    // The list position counts from 0 and levels from 1, so the second row gives 2.
    const uint32_t index = static_cast<uint32_t>(level - m_levels.begin()) + 1;
    if (index != s.level) {
        // Not the wish on offer (a repeated payment, or another level's goods): nothing is credited.
        ntf.set_ret(kNoWish);
        reply(GameFrame(P::LOBBY2CLIENT_VOTIVE_NTF, ntf));
        return true;
    }
    // The counter moves only for an accepted wish, as refused payments have returned by now. With
    // the default five rates, draws 0 to 4 give 10, 15, 20, 30 and 50, and draw 5 wraps round to
    // 10.
    const uint32_t rate10 = m_rates[m_draw++ % m_rates.size()];
    // Widened before multiplying so the product cannot overflow 32 bits. For example, 120 diamonds
    // at rate 15 give 1800 / 10 = 180; a fraction is dropped.
    const uint64_t diamonds = uint64_t{level->diamonds} * rate10 / 10;
    // The balance stops at the 32-bit maximum instead of wrapping round to a small number.
    account.character.diamonds = static_cast<uint32_t>(
        std::min<uint64_t>(uint64_t{account.character.diamonds} + diamonds, UINT32_MAX));
    reply(BaseInfoUpdate({{P::CoinType_Diamonds, account.character.diamonds}}));
    ++s.level;
    ++m_total;
    const uint64_t instance = m_nextInstance++;
    // The highest configured rate earns the right to write one card. A later best wish replaces
    // one whose card is still unwritten.
    if (rate10 == *std::max_element(m_rates.begin(), m_rates.end()))
        s.bestWish = instance;
    P::VotiveRecord record;
    record.set_charname(account.character.name);
    record.mutable_reward()->set_sourcetype(kRes);
    record.mutable_reward()->set_sourceid(kDiamond);
    record.mutable_reward()->set_sourcenum(static_cast<uint32_t>(diamonds));
    record.set_type(static_cast<P::VotiveType>(index));
    record.set_rate10(rate10);
    // Newest goes first, so cutting the tail drops the oldest line.
    m_records.insert(m_records.begin(), record);
    if (m_records.size() > kKept)
        m_records.resize(kKept);
    ntf.set_ret(0);
    ntf.set_rate10(rate10);
    ntf.set_total_count(m_total);
    // The level has already advanced, so this names the next wish, while the record keeps the paid
    // one: after a first payment the record says 1 and the notice 2.
    ntf.set_type(static_cast<P::VotiveType>(Type(s)));
    for (const P::VotiveRecord& r : m_records) *ntf.add_records() = r;
    *ntf.mutable_source() = record.reward();
    ntf.set_instanceid(instance);
    if (event)
        event("votive: account " + std::to_string(account.accountId) + " wished at rate " +
              std::to_string(rate10));
    reply(GameFrame(P::LOBBY2CLIENT_VOTIVE_NTF, ntf));
    return true;
}

bool VotiveFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    if (frame.id == P::CLIENT2LOBBY_GETVOTIVEINFO_REQ) {
        P::LOBBY2CLIENT_GetVotiveInfo_Ret ret;
        ret.set_type(static_cast<P::VotiveType>(Type(m_states[account.accountId])));
        for (const P::VotiveCard& c : m_cards) *ret.add_cards() = c;
        for (const P::VotiveRecord& r : m_records) *ret.add_records() = r;
        ret.set_total_count(m_total);
        reply(GameFrame(P::LOBBY2CLIENT_GETVOTIVEINFO_RET, ret));
        return true;
    }
    if (frame.id != P::CLIENT2LOBBY_WRITEVOTIVEMSG_REQ)
        return false;
    P::CLIENT2LOBBY_WriteVotiveMsg_Req req;
    if (!Read(req, frame, "votive: unreadable card"))
        return true;
    State& s = m_states[account.accountId];
    P::LOBBY2CLIENT_WriteVotiveMsg_Ret ret;
    // Instance ids start at 1, so 0 can mean no card is due. Testing for it keeps a request with
    // id 0 from matching an account without a best wish.
    if (s.bestWish == 0 || req.instanceid() != s.bestWish) {
        ret.set_ret(kNotBest);
    } else {
        // Cleared at once, so the same wish cannot post a second card.
        s.bestWish = 0;
        P::VotiveCard card;
        card.set_type(P::VotiveType_Best);
        card.set_msg(req.msg().substr(0, 300));
        card.set_server_name("local");
        card.set_charname(account.character.name);
        m_cards.insert(m_cards.begin(), card);
        if (m_cards.size() > kKept)
            m_cards.resize(kKept);
        ret.set_ret(0);
    }
    // The card list goes back with a refusal too.
    for (const P::VotiveCard& c : m_cards) *ret.add_cards() = c;
    reply(GameFrame(P::LOBBY2CLIENT_WRITEVOTIVEMSG_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
