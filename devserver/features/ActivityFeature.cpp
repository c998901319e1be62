/*
 * Keeps the activities of each dev server account and answers the client's requests about them:
 * the list, claims, the fund purchase and the auction. Configure turns the data file into template
 * records, and Of gives an account its own copy of them at first use. The handlers change that
 * copy, so a later list agrees with earlier claims; the auction's counts are kept beside it, per
 * account. OnRequest picks a handler by command id, while Paid handles a month card payment that
 * arrives outside that dispatch. A successful claim is recorded first, then answered, then its
 * goods are granted, and last the changed activity is sent as a notification.
 */
#include "devserver/features/ActivityFeature.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
// The actype values treated specially below. A claim on kMonthCard or kSingleExchange leaves the
// general row path in Reward, kShare only changes how the row is found, and kLottery and kFund are
// looked up by requests of their own.
constexpr uint32_t kLottery = 39;
constexpr uint32_t kFund = 9;
constexpr uint32_t kMonthCard = 15;
constexpr uint32_t kShare = 4;
constexpr uint32_t kSingleExchange = 21;

// The server day of a second (days since the epoch, the dev server's zone being UTC).
int64_t DayOf(int64_t seconds) {
    // Whole division, so two times share a day exactly when their quotients match: 86399 is in day
    // 0 and 86400 in day 1, though only a second apart. CardClaim relies on this for "once a day"
    // and for a card's age.
    return seconds / 86400;
}

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "activities", what);
}

// A missing key leaves the field empty, and the handlers read a meaning from that: without
// getTimes a row takes a single claim, and without everyValues an auction row is limited by its
// total alone.
template <class Repeated>
void Numbers(const nlohmann::json& a, const char* key, Repeated* out) {
    if (!a.contains(key))
        return;
    if (!a.at(key).is_array())
        throw std::runtime_error(std::string("activities: ") + key + " wants a list");
    for (const auto& v : a.at(key)) out->Add(Number(v, key));
}

// Reads a list of reward lists, where the outer position is the row number. An empty inner list
// still adds an entry, so later rows keep their place: [[[1, 2, 3]], []] gives row 0 one reward
// and row 1 none.
void SourceLists(const nlohmann::json& a, const char* key,
                 google::protobuf::RepeatedPtrField<P::SourceList>* out) {
    if (!a.contains(key))
        return;
    if (!a.at(key).is_array())
        throw std::runtime_error(std::string("activities: ") + key + " wants a list of reward lists");
    for (const auto& row : a.at(key)) {
        if (!row.is_array())
            throw std::runtime_error(std::string("activities: ") + key + " wants a list of reward lists");
        P::SourceList* list = out->Add();
        for (const auto& s : row) {
            if (!s.is_array() || s.size() != 3)
                throw std::runtime_error("activities: a reward wants [type, id, count]");
            P::ClientSource* source = list->add_source();
            source->set_sourcetype(Number(s[0], "type"));
            source->set_sourceid(Number(s[1], "id"));
            source->set_sourcenum(Number(s[2], "count"));
        }
    }
}

std::string Text(const nlohmann::json& j, const char* what) {
    if (!j.is_string())
        throw std::runtime_error(std::string("activities: ") + what + " wants a text");
    return j.get<std::string>();
}

// The fallback applies only when the key is absent; a 0 in the data is kept as 0.
uint32_t Time(const nlohmann::json& a, const char* key, int64_t fallback) {
    return a.contains(key) ? Number(a.at(key), key) : static_cast<uint32_t>(fallback);
}

// Builds one activity record and throws std::runtime_error where a checked key is malformed. Only
// "id" and "actype" are required; the other keys fall back to a default or leave their field
// empty. `now` is used solely for default times.
P::ClientActivity Parse(const nlohmann::json& a, int64_t now) {
    if (!a.is_object() || !a.contains("id") || !a.contains("actype"))
        throw std::runtime_error("activities: an activity wants an object with \"id\" and \"actype\"");
    P::ClientActivity ca;
    ca.set_id(Number(a.at("id"), "id"));
    ca.set_actype(Number(a.at("actype"), "actype"));
    ca.set_closed(0);
    ca.set_sequence(a.contains("sequence") ? Number(a.at("sequence"), "sequence") : 0);
    ca.set_iconindex(a.contains("iconIndex") ? Number(a.at("iconIndex"), "iconIndex") : 1);
    ca.set_playerlev(a.contains("playerLev") ? Number(a.at("playerLev"), "playerLev") : 0);
    ca.set_value(a.contains("value") ? Number(a.at("value"), "value") : 0);
    // Without times of its own an activity is already running when it is loaded: it began a day
    // before `now` and ends 30 days after it. With now = 1000000 that is 913600 to 3592000.
    ca.set_showbegintime(Time(a, "showBeginTime", now - 86400));
    ca.set_showendtime(Time(a, "showEndTime", now + 30 * 86400));
    ca.set_begintime(Time(a, "beginTime", now - 86400));
    ca.set_endtime(Time(a, "endTime", now + 30 * 86400));
    if (a.contains("name")) {
        ca.mutable_name_l()->set_str(Text(a.at("name"), "name"));
        ca.mutable_name_l()->set_type(1);  // plain text, not a text per language
    }
    if (a.contains("desc")) {
        ca.mutable_desc_l()->set_str(Text(a.at("desc"), "desc"));
        ca.mutable_desc_l()->set_type(1);  // plain text, not a text per language
    }
    if (a.contains("childDesc"))
        for (const auto& t : a.at("childDesc")) {
            P::LString* text = ca.add_childdesc_l();
            text->set_str(Text(t, "childDesc"));
            text->set_type(1);
        }
    Numbers(a, "values", ca.mutable_values());
    Numbers(a, "rewardGot", ca.mutable_rewardgot());
    Numbers(a, "getTimes", ca.mutable_gettimes());
    Numbers(a, "everyValues", ca.mutable_everyvalues());
    Numbers(a, "everyDoneValues", ca.mutable_everydonevalues());
    SourceLists(a, "rewards", ca.mutable_rewards());
    SourceLists(a, "values2", ca.mutable_values2());
    Numbers(a, "shareValues", ca.mutable_sharevalues());
    Numbers(a, "intNumber", ca.mutable_intnumber());
    // Meal windows: [[begin, end], ...], each hour * 100 + minute.
    if (a.contains("todayTimes"))
        for (const auto& w : a.at("todayTimes")) {
            // A window from 12:30 to 14:00 is written [1230, 1400].
            if (!w.is_array() || w.size() != 2)
                throw std::runtime_error("activities: a meal window wants [begin, end]");
            P::TodayTime* t = ca.add_todaytimes();
            t->set_begintime(Number(w[0], "todayTimes"));
            t->set_endtime(Number(w[1], "todayTimes"));
        }
    if (a.contains("shareTex"))
        for (const auto& t : a.at("shareTex")) ca.add_sharetex(Text(t, "shareTex"));
    // A single exchange's stocks: [limit, got] for the whole server and for the player.
    for (const char* key : {"globalLimit", "playerLimit"}) {
        // An absent key leaves the limit list empty, which SingleExchange takes as "no limit". A
        // second number above 0 starts the stock partly used: [10, 3] leaves seven exchanges.
        if (!a.contains(key))
            continue;
        const auto& pair = a.at(key);
        if (!pair.is_array() || pair.size() != 2)
            throw std::runtime_error(std::string("activities: ") + key + " wants [limit, got]");
        P::ClientItemLimit* limit =
            std::string(key) == "globalLimit" ? ca.add_globalitemlimit() : ca.add_playeritemlimit();
        limit->set_id(1);
        limit->set_limit(Number(pair[0], key));
        limit->set_got(Number(pair[1], key));
    }
    return ca;
}
}  // namespace

// Everything kept for the accounts is dropped along with the old templates, so each account starts
// again from a new copy. Pointers and references from Of or Find don't survive this call.
void ActivityFeature::Configure(const nlohmann::json& data) {
    m_activities.clear();
    m_accounts.clear();
    m_auctionBought.clear();
    m_cardDaily.clear();
    if (data.contains("activityPay")) {
        const nlohmann::json& pay = data.at("activityPay");
        if (!pay.is_object())
            throw std::runtime_error("activities: activityPay wants an object");
        m_rebateDiamonds =
            pay.contains("rebateDiamonds") ? Number(pay.at("rebateDiamonds"), "rebateDiamonds") : 0;
        m_cardDays = pay.contains("cardDays") ? Number(pay.at("cardDays"), "cardDays") : 30;
        if (pay.contains("cardDaily")) {
            google::protobuf::RepeatedPtrField<P::SourceList> lists;
            // cardDaily is a single reward list, but SourceLists wants a list of them. Wrapping it
            // in an array under the same key reuses the same checks and error texts; the result is
            // then row 0.
            const nlohmann::json wrapped = {{"cardDaily", nlohmann::json::array({pay.at("cardDaily")})}};
            SourceLists(wrapped, "cardDaily", &lists);
            if (!lists.empty())
                m_cardDaily.assign(lists[0].source().begin(), lists[0].source().end());
        }
    }
    if (!data.contains("activities"))
        return;
    const nlohmann::json& list = data.at("activities");
    if (!list.is_array())
        throw std::runtime_error("activities: wants a list");
    // The activities run around the dev server's own clock (a data file may pin it to another day).
    const int64_t now = NowSeconds();
    for (const auto& a : list) m_activities.push_back(Parse(a, now));
}

// The copy is made on the first request or payment that touches the account, and what happens to
// it later never reaches the templates. Map entries don't move when others are added, and nothing
// here adds or removes activities in a copy, so the handlers can hold pointers into it while they
// work.
std::vector<P::ClientActivity>& ActivityFeature::Of(const DevAccount& account) {
    auto it = m_accounts.find(account.accountId);
    if (it == m_accounts.end())
        it = m_accounts.emplace(account.accountId, m_activities).first;
    return it->second;
}

// The pointer leads into the account's own copy, so a change made through it shows in the next
// list. It is null when the account has no activity with this id.
P::ClientActivity* ActivityFeature::Find(const DevAccount& account, uint32_t id) {
    for (auto& a : Of(account))
        if (a.id() == id)
            return &a;
    return nullptr;
}

// True means the command id belongs to this feature, even when the handler refused the request;
// false means it was not handled here at all.
bool ActivityFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    switch (frame.id) {
        case P::CLIENT2LOBBY_GETACTIVITYDATA_REQ: {
            P::LOBBY2CLIENT_GetActivityData_Ret ret;
            for (const auto& a : Of(account)) *ret.add_acts() = a;
            reply(GameFrame(P::LOBBY2CLIENT_GETACTIVITYDATA_RET, ret));
            return true;
        }
        case P::CLIENT2LOBBY_GETACTIVITYREWARD_REQ:
            Reward(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_BUYREBATE_REQ:
            BuyRebate(account, reply);
            return true;
        case P::CLIENT2LOBBY_GET_LIST_SELF:
            AuctionList(account, reply);
            return true;
        case P::CLIENT2LOBBY_BUY_AUCTION_SELF:
            AuctionBuy(account, frame, reply);
            return true;
        default:
            return false;
    }
}

// A claim is offered to the hooks first, then to the month card and single exchange handlers, and
// only then treated as a claim on a row. The first hook to return true ends the method with
// nothing more sent from here, so that hook has to answer the client itself.
void ActivityFeature::Reward(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GetActivityReward_Req req;
    if (!Read(req, frame, "activities: unreadable claim refused"))
        return;
    P::LOBBY2CLIENT_GetActivityReward_Ret ret;
    P::ClientActivity* act = nullptr;
    for (auto& a : Of(account))
        if (a.id() == req.id())
            act = &a;
    if (act)
        for (const ClaimHook& hook : claimHooks)
            if (hook && hook(account, *act, req, reply))
                return;
    if (act && act->actype() == kMonthCard) {
        CardClaim(account, *act, req.value(), reply);
        return;
    }
    if (act && act->actype() == kSingleExchange) {
        SingleExchange(account, *act, reply);
        return;
    }
    int row = static_cast<int>(req.value());
    // A share is claimed by its row's value, not by its place.
    if (act && act->actype() == kShare) {
        // Starts one past the last row, so a value without a match falls into the kNoSuchRow
        // branch below. With values 1, 3, 7 and shareValues 1, 1, 0, a claim for 3 finds row 1,
        // while a claim for 7 stays at row 3 and is refused because its share value is 0.
        row = act->values_size();
        for (int i = 0; i < act->values_size(); ++i)
            if (act->values(i) == req.value() && i < act->sharevalues_size() && act->sharevalues(i) != 0) {
                row = i;
                break;
            }
    }
    if (!act || row >= act->values_size()) {
        ret.set_ret(kNoSuchRow);
        reply(GameFrame(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET, ret));
        return;
    }
    while (act->rewardgot_size() < act->values_size()) act->add_rewardgot(0);
    // A request without a number counts as one claim. With a limit of 5 and 3 already taken, two
    // more pass (5 > 5 is false) and three are refused (6 > 5). The sum is made in 64 bits so that
    // a large number can't wrap round below the limit. Reading rewardgot(row) relies on the zeros
    // filled in just above, since the data may give fewer entries than there are rows.
    const uint32_t number = req.number() == 0 ? 1 : req.number();
    // A row with a limit takes claims up to it; any other row one claim.
    const bool used = row < act->gettimes_size() ? uint64_t{act->rewardgot(row)} + number > act->gettimes(row)
                                                 : act->rewardgot(row) != 0;
    if (used) {
        ret.set_ret(kAlreadyGot);
        reply(GameFrame(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET, ret));
        return;
    }
    act->set_rewardgot(row, act->rewardgot(row) + number);
    ret.set_ret(0);
    // A row without a reward list is still claimed, with no goods in the answer. Otherwise each
    // count is multiplied by the number claimed: 10 of an item claimed 3 times gives 30.
    if (row < act->rewards_size())
        for (const auto& s : act->rewards(row).source()) {
            P::ClientSource* out = ret.add_sources();
            *out = s;
            out->set_sourcenum(s.sourcenum() * number);
        }
    reply(GameFrame(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET, ret));
    // Grants the very list that was answered, multiplied counts included, so what the client shows
    // and what the account receives come from one place.
    ItemsFeature::GrantSources(account, ret.sources(), reply);
    P::LOBBY2CLIENT_UpdateActivityData_Ntf ntf;
    P::ClientActivity* changed = ntf.add_acts();
    changed->set_id(act->id());
    *changed->mutable_rewardgot() = act->rewardgot();
    reply(GameFrame(P::LOBBY2CLIENT_UPDATEACTIVITYDATA_NTF, ntf));
    if (event)
        event("activity " + std::to_string(act->id()) + " row " + std::to_string(row) + " claimed");
}

// One request is one exchange of reward list 0; a number in the request plays no part. A used-up
// stock, a used-up player limit and an activity without rewards all get kAlreadyGot.
void ActivityFeature::SingleExchange(DevAccount& account, P::ClientActivity& act, const Reply& reply) {
    P::LOBBY2CLIENT_GetActivityReward_Ret ret;
    const auto left = [](const P::ClientItemLimit& l) { return l.limit() > l.got(); };
    const bool stock = act.globalitemlimit_size() == 0 || left(act.globalitemlimit(0));
    const bool mine = act.playeritemlimit_size() == 0 || left(act.playeritemlimit(0));
    if (!stock || !mine || act.rewards_size() == 0) {
        ret.set_ret(kAlreadyGot);
        reply(GameFrame(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET, ret));
        return;
    }
    // Both counters rise only after both checks have passed, so a refused exchange uses up
    // neither. An activity without one of the limits skips that counter.
    for (auto* limits : {act.mutable_globalitemlimit(), act.mutable_playeritemlimit()})
        if (!limits->empty())
            limits->Mutable(0)->set_got(limits->Get(0).got() + 1);
    ret.set_ret(0);
    *ret.mutable_sources() = act.rewards(0).source();
    reply(GameFrame(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET, ret));
    ItemsFeature::GrantSources(account, ret.sources(), reply);
    P::LOBBY2CLIENT_UpdateActivityData_Ntf ntf;
    P::ClientActivity* changed = ntf.add_acts();
    *changed = act;
    reply(GameFrame(P::LOBBY2CLIENT_UPDATEACTIVITYDATA_NTF, ntf));
    if (event)
        event("activity " + std::to_string(act.id()) + " exchanged");
}

// Reports on the account's first lottery activity. When there is none, the answer still goes out,
// with activity id 0 and empty lists.
void ActivityFeature::AuctionList(DevAccount& account, const Reply& reply) {
    P::LOBBY2CLIENT_Auction_Info_Ret ret;
    ret.set_activityid(0);
    for (const auto& a : Of(account)) {
        if (a.actype() != kLottery)
            continue;
        ret.set_activityid(a.id());
        std::vector<uint32_t>& bought = m_auctionBought[account.accountId];
        // Brings the counts to one per row: new rows start at 0 and existing counts stay. An
        // account that has bought nothing yet has an empty vector here, which the loop below could
        // not index.
        bought.resize(static_cast<size_t>(a.values_size()), 0);
        for (int i = 0; i < a.values_size(); ++i) {
            ret.add_num(bought[static_cast<size_t>(i)]);
            ret.add_buynum(bought[static_cast<size_t>(i)]);
            ret.add_win(0);
        }
        break;
    }
    reply(GameFrame(P::LOBBY2CLIENT_GET_LIST_SELF, ret));
}

void ActivityFeature::AuctionBuy(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBYBUY_BuyAuction_Req req;
    if (!Read(req, frame, "activities: unreadable auction buy refused"))
        return;
    P::LOBBY2CLIENT_Buy_Auction_Ret ret;
    // The answer starts out as a refusal that echoes the index. The activity id is filled in once
    // the row is known to exist, and the bought number only on success.
    ret.set_index(req.index());
    ret.set_buynum(0);
    ret.set_activityid(0);
    const P::ClientActivity* lot = nullptr;
    for (const auto& a : Of(account))
        if (a.actype() == kLottery) {
            lot = &a;
            break;
        }
    std::vector<uint32_t>& bought = m_auctionBought[account.accountId];
    if (!lot || static_cast<int>(req.index()) >= lot->values_size()) {
        ret.set_ret(kNoSuchRow);
    } else {
        ret.set_activityid(lot->id());
        bought.resize(static_cast<size_t>(lot->values_size()), 0);
        uint32_t& mine = bought[req.index()];
        const uint32_t total = lot->values(static_cast<int>(req.index()));
        // The row's everyValues entry caps what the account may buy, and the row's total stands in
        // where there is none. With total 10, limit 4 and 3 bought, one more passes and two give
        // 360.
        const uint32_t limit = static_cast<int>(req.index()) < lot->everyvalues_size()
                                   ? lot->everyvalues(static_cast<int>(req.index()))
                                   : total;
        // Tested before the limit, because a row bought up to its total would fail that test too
        // and get 360 instead of 361.
        if (mine >= total) {
            ret.set_ret(361);
        } else if (mine + req.buynum() > limit) {
            ret.set_ret(360);
        } else {
            mine += req.buynum();
            ret.set_ret(0);
            ret.set_buynum(req.buynum());
        }
    }
    reply(GameFrame(P::LOBBY2CLIENT_BUY_AUCTION_SELF, ret));
}

// Sends the record just as given. The callers here fill in the id and the fields they changed, not
// the whole activity.
void ActivityFeature::Push(const P::ClientActivity& changed, const Reply& reply) const {
    P::LOBBY2CLIENT_UpdateActivityData_Ntf ntf;
    *ntf.add_acts() = changed;
    reply(GameFrame(P::LOBBY2CLIENT_UPDATEACTIVITYDATA_NTF, ntf));
}

// The fund's value field marks it as bought: 0 means not yet, so a data file can start an account
// with the fund by setting "value". The answer code is settled first, and diamonds and fund change
// only when it is 0.
void ActivityFeature::BuyRebate(DevAccount& account, const Reply& reply) {
    P::LOBBY2CLIENT_BuyRebate_Ret ret;
    P::ClientActivity* fund = nullptr;
    for (auto& a : Of(account))
        if (a.actype() == kFund) {
            fund = &a;
            break;
        }
    if (!fund)
        ret.set_ret(kNoSuchRow);
    else if (fund->value() != 0)
        ret.set_ret(kBought);
    else if (account.character.diamonds < m_rebateDiamonds)
        ret.set_ret(kNoMoney);
    else
        ret.set_ret(0);
    if (ret.ret() == 0) {
        // The check above keeps this from going below zero: with a price of 500, a balance of 500
        // passes and leaves 0, while 499 gets kNoMoney.
        account.character.diamonds -= m_rebateDiamonds;
        fund->set_value(1);
        // Everyone's welfare counts this buyer.
        if (fund->everydonevalues_size() == 0)
            fund->add_everydonevalues(0);
        fund->set_everydonevalues(0, fund->everydonevalues(0) + 1);
        // The new balance goes out ahead of the purchase answer, and the changed fund follows
        // after it.
        reply(BaseInfoUpdate({{P::CoinType_Diamonds, account.character.diamonds}}));
    }
    reply(GameFrame(P::LOBBY2CLIENT_BUYREBATE_RET, ret));
    if (ret.ret() == 0) {
        P::ClientActivity changed;
        changed.set_id(fund->id());
        changed.set_value(fund->value());
        *changed.mutable_everydonevalues() = fund->everydonevalues();
        Push(changed, reply);
    }
    if (event)
        event("activity fund bought -> " + std::to_string(ret.ret()));
}

// Starts or renews month card 1, 2 or 3 for a payment; any other number is ignored without an
// event. shopId only appears in the event line. No goods are granted here: the daily reward is
// fetched through CardClaim.
void ActivityFeature::Paid(DevAccount& account, uint32_t shopId, uint32_t monthCard, const Reply& reply) {
    if (monthCard < 1 || monthCard > 3)
        return;
    P::ClientActivity* cards = nullptr;
    for (auto& a : Of(account))
        if (a.actype() == kMonthCard)
            cards = &a;
    if (!cards) {
        if (event)
            event("activity: month card " + std::to_string(monthCard) + " paid without a card activity");
        return;
    }
    const int64_t now = NowSeconds();
    P::ClientMonthCard* card = nullptr;
    for (auto& c : *cards->mutable_card())
        if (c.index() == monthCard)
            card = &c;
    if (!card) {
        card = cards->add_card();
        card->set_index(monthCard);
        // 0 means never claimed, so a new card can be claimed on the day it is bought. A renewed
        // card keeps its last claim time, and one already claimed today has to wait for the next
        // day.
        card->set_gettime(0);
    }
    // A running card is renewed from now; the days counted are the card's.
    card->set_starttime(static_cast<uint32_t>(now));
    P::ClientActivity changed;
    // The notification carries all the account's cards, not just the paid one.
    changed.set_id(cards->id());
    *changed.mutable_card() = cards->card();
    Push(changed, reply);
    if (event)
        event("activity: month card " + std::to_string(monthCard) + " bought with goods " +
              std::to_string(shopId));
}

// A card lasts m_cardDays server days, counting the day it starts. With 30 days and a start on day
// 100, claims pass on days 100 to 129 and are refused from day 130. A card never bought and one
// that has run out both get kNoSuchRow.
void ActivityFeature::CardClaim(DevAccount& account, P::ClientActivity& act, uint32_t slot,
                                const Reply& reply) {
    P::LOBBY2CLIENT_GetActivityReward_Ret ret;
    P::ClientMonthCard* card = nullptr;
    for (auto& c : *act.mutable_card())
        if (c.index() == slot)
            card = &c;
    const int64_t now = NowSeconds();
    if (!card || DayOf(now) - DayOf(card->starttime()) >= m_cardDays)
        ret.set_ret(kNoSuchRow);
    else if (card->gettime() != 0 && DayOf(card->gettime()) == DayOf(now))
        ret.set_ret(kAlreadyGot);
    else
        ret.set_ret(0);
    if (ret.ret() == 0) {
        // Set before the cards are copied into the notification below, so the client is told about
        // this claim as well.
        card->set_gettime(static_cast<uint32_t>(now));
        for (const P::ClientSource& s : m_cardDaily) *ret.add_sources() = s;
    }
    reply(GameFrame(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET, ret));
    // A refusal has been answered by now and ends here, with nothing granted or pushed.
    if (ret.ret() != 0)
        return;
    ItemsFeature::GrantSources(account, ret.sources(), reply);
    P::ClientActivity changed;
    changed.set_id(act.id());
    *changed.mutable_card() = act.card();
    Push(changed, reply);
    if (event)
        event("activity " + std::to_string(act.id()) + " card " + std::to_string(slot) + " claimed");
}

}  // namespace Zel::DevServer
