/*
 * Runs four activity mini-games on the dev server by reading and changing the account's activity
 * record in place; no game state is kept in the class itself. Reward claims arrive through Claim,
 * which branches on the activity type, while OnRequest takes the welcome, the recruit and the
 * ranking as frames of their own. The generic lists of the record (values, gettimes, rewardgot,
 * everydonevalues) mean something different for each game. A successful step changes the record
 * first, then sends the result, credits the sources and pushes the changed record, so the pushed
 * copy carries the new state.
 */
#include "devserver/features/FestiveGamesFeature.h"

#include <algorithm>

#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
// Also the offset of the chest marks in rewardgot: slots 0 to 5 hold the eggs, 6 to 8 the three
// chests.
constexpr uint32_t kEggs = 6;
constexpr uint32_t kEggScore = 100;

// Lists in a record may be shorter than the game expects; an index outside the list reads as 0,
// which the callers take as not claimed, no count or no threshold.
uint32_t At(const google::protobuf::RepeatedField<uint32_t>& list, int k) {
    return k >= 0 && k < list.size() ? list.Get(k) : 0;
}

// Setting a repeated field by index needs the entry to exist, so callers grow the list first.
// Entries already there keep their values and a longer list is not cut.
void Ensure(google::protobuf::RepeatedField<uint32_t>* list, int size) {
    while (list->size() < size) list->Add(0);
}

P::ClientSource Source(uint32_t type, uint32_t id, uint32_t num) {
    P::ClientSource s;
    s.set_sourcetype(type);
    s.set_sourceid(id);
    s.set_sourcenum(num);
    return s;
}

// The dev server's clock of day (UTC) as hour * 100 + minute.
uint32_t ClockOfDay(int64_t now) {
    // For example 47100 seconds into the day is 13 * 100 + 300 / 60 = 1305.
    const int64_t second = now % 86400;
    return static_cast<uint32_t>(second / 3600 * 100 + second % 3600 / 60);
}

// Both ends count as inside. A begin later than the end wraps past midnight: 2200 to 200 holds
// 2330 and 100 but not 1200.
bool Holds(uint32_t begin, uint32_t end, uint32_t clock) {
    return begin <= end ? begin <= clock && clock <= end : clock >= begin || clock <= end;
}
}  // namespace

bool FestiveGamesFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame,
                                    const Reply& reply) {
    switch (frame.id) {
        case P::CLIENT2LOBBY_DOACTIVITYOPT_REQ:
            Operate(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_CONSUMERANK_REQ:
            ConsumeRank(frame, reply);
            return true;
        default:
            return false;
    }
}

// The request's value depends on the game: an egg, chest or reset number, a recruit chest, or the
// taps of a meal; the cornucopia ignores it. True means the claim was answered, refusals included,
// and false leaves the activity to the caller.
bool FestiveGamesFeature::Claim(DevAccount& account, P::ClientActivity& act,
                                const P::CLIENT2LOBBY_GetActivityReward_Req& req, const Reply& reply) {
    switch (act.actype()) {
        case kGoldenEgg:
            // Values 0 to 5 smash an egg, 6 to 8 open chest 0 to 2, and 9 resets the eggs. The
            // order of the tests keeps the unsigned subtraction from wrapping.
            if (req.value() < kEggs)
                Smash(account, act, req.value(), reply);
            else if (req.value() < kEggs + 3)
                EggChest(account, act, req.value() - kEggs, reply);
            else if (req.value() == kEggs + 3)
                ResetEggs(act, reply);
            else
                Answer(kNotReached, reply);
            return true;
        case kRecruit:
            RecruitChest(account, act, req.value(), reply);
            return true;
        case kFeast:
            Meal(account, act, req.value(), reply);
            return true;
        case kGodOfWealth:
            Cornucopia(account, act, reply);
            return true;
        default:
            return false;
    }
}

void FestiveGamesFeature::Answer(uint32_t ret, const Reply& reply) const {
    P::LOBBY2CLIENT_GetActivityReward_Ret out;
    out.set_ret(ret);
    reply(GameFrame(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET, out));
}

void FestiveGamesFeature::Push(const P::ClientActivity& act, const Reply& reply) const {
    P::LOBBY2CLIENT_UpdateActivityData_Ntf ntf;
    *ntf.add_acts() = act;
    reply(GameFrame(P::LOBBY2CLIENT_UPDATEACTIVITYDATA_NTF, ntf));
}

void FestiveGamesFeature::Tell(const std::string& line) const {
    if (event)
        event(line);
}

// Callers must update the record before this call, since the push at the end sends it as it
// stands.
void FestiveGamesFeature::Granted(DevAccount& account,
                                  const google::protobuf::RepeatedPtrField<P::ClientSource>& sources,
                                  const P::ClientActivity& act, const Reply& reply) const {
    P::LOBBY2CLIENT_GetActivityReward_Ret out;
    out.set_ret(0);
    *out.mutable_sources() = sources;
    reply(GameFrame(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET, out));
    ItemsFeature::GrantSources(account, sources, reply);
    Push(act, reply);
}

void FestiveGamesFeature::Smash(DevAccount& account, P::ClientActivity& act, uint32_t egg,
                                const Reply& reply) {
    Ensure(act.mutable_rewardgot(), kEggs + 3);
    const int pool = act.rewards_size() > 0 ? act.rewards(0).source_size() : 0;
    // An empty prize pool is refused here too, with the same code as a smashed egg; the modulo
    // below would otherwise divide by zero.
    if (act.rewardgot(static_cast<int>(egg)) != 0 || pool == 0) {
        Answer(kAlreadyGot, reply);
        return;
    }
    // Prizes in a fixed order: the egg's place shifted by the resets done.
    const uint32_t prize = (egg + At(act.everydonevalues(), 0)) % static_cast<uint32_t>(pool);
    // Stored one higher than the prize index so that 0 keeps meaning an unsmashed egg. With a pool
    // of 4 and one reset, egg 4 gets prize (4 + 1) % 4 = 1 and stores 2.
    act.set_rewardgot(static_cast<int>(egg), prize + 1);
    act.set_value(act.value() + kEggScore);
    google::protobuf::RepeatedPtrField<P::ClientSource> won;
    *won.Add() = act.rewards(0).source(static_cast<int>(prize));
    Granted(account, won, act, reply);
    Tell("festive: egg " + std::to_string(egg) + " of activity " + std::to_string(act.id()) +
         " smashed, prize " + std::to_string(prize + 1));
}

// Chests open by the score that smashes add up, compared with gettimes; opening one spends no
// score. They pay 1000, 2000 and 3000.
void FestiveGamesFeature::EggChest(DevAccount& account, P::ClientActivity& act, uint32_t chest,
                                   const Reply& reply) {
    Ensure(act.mutable_rewardgot(), kEggs + 3);
    const int mark = static_cast<int>(kEggs + chest);
    if (act.value() < At(act.gettimes(), static_cast<int>(chest)) || act.rewardgot(mark) != 0) {
        Answer(act.rewardgot(mark) != 0 ? kAlreadyGot : kNotReached, reply);
        return;
    }
    act.set_rewardgot(mark, 1);
    google::protobuf::RepeatedPtrField<P::ClientSource> won;
    *won.Add() = Source(1, 103, 1000 * (chest + 1));
    Granted(account, won, act, reply);
    Tell("festive: egg chest " + std::to_string(chest + 1) + " opened");
}

// Clears the egg slots but keeps the score and the chest marks, so smashing goes on towards the
// same chests and an opened chest stays claimed. The raised reset count moves each egg one prize
// further on in the next round.
void FestiveGamesFeature::ResetEggs(P::ClientActivity& act, const Reply& reply) {
    bool any = false;
    for (int i = 0; i < static_cast<int>(kEggs); ++i) any = any || At(act.rewardgot(), i) != 0;
    if (!any) {
        Answer(kNothingSmashed, reply);
        return;
    }
    for (int i = 0; i < static_cast<int>(kEggs); ++i) act.set_rewardgot(i, 0);
    Ensure(act.mutable_everydonevalues(), 1);
    act.set_everydonevalues(0, act.everydonevalues(0) + 1);
    Answer(0, reply);
    Push(act, reply);
    Tell("festive: eggs of activity " + std::to_string(act.id()) + " reset");
}

void FestiveGamesFeature::RecruitChest(DevAccount& account, P::ClientActivity& act, uint32_t chest,
                                       const Reply& reply) {
    const int k = static_cast<int>(chest);
    // Here value counts the recruits done and values(k) is the number chest k needs. The size test
    // comes first because values(k) is read directly.
    if (k >= act.values_size() || act.value() < act.values(k) || At(act.rewardgot(), k) != 0) {
        Answer(At(act.rewardgot(), k) != 0 ? kAlreadyGot : kNotReached, reply);
        return;
    }
    Ensure(act.mutable_rewardgot(), k + 1);
    act.set_rewardgot(k, 1);
    google::protobuf::RepeatedPtrField<P::ClientSource> won;
    // A chest without a reward entry is still marked and answered as a success, with no sources.
    if (k < act.rewards_size())
        won = act.rewards(k).source();
    Granted(account, won, act, reply);
    Tell("festive: recruit chest " + std::to_string(chest + 1) + " opened");
}

void FestiveGamesFeature::Meal(DevAccount& account, P::ClientActivity& act, uint32_t taps,
                               const Reply& reply) {
    const uint32_t clock = ClockOfDay(NowSeconds());
    // Takes the first window that holds the clock and is not yet eaten, so overlapping windows can
    // each give a meal. The gain is 10 per tap up to 200 taps: 150 taps give 1500, 300 give 2000,
    // and 0 taps still use up the meal.
    for (int i = 0; i < act.todaytimes_size(); ++i) {
        if (!Holds(act.todaytimes(i).begintime(), act.todaytimes(i).endtime(), clock) ||
            At(act.rewardgot(), i) != 0)
            continue;
        Ensure(act.mutable_rewardgot(), i + 1);
        act.set_rewardgot(i, 1);
        google::protobuf::RepeatedPtrField<P::ClientSource> won;
        *won.Add() = Source(1, 103, 10 * std::min<uint32_t>(taps, 200));
        Granted(account, won, act, reply);
        Tell("festive: meal " + std::to_string(i) + " eaten with " + std::to_string(taps) + " taps");
        return;
    }
    Answer(kNoMeal, reply);
}

void FestiveGamesFeature::Cornucopia(DevAccount& account, P::ClientActivity& act, const Reply& reply) {
    // The welcomes since the last claim must equal values(1); Operate refuses further welcomes
    // once that number is reached.
    if (act.everydonevalues_size() < 2 || act.everydonevalues(1) != At(act.values(), 1)) {
        Answer(kNotReached, reply);
        return;
    }
    google::protobuf::RepeatedPtrField<P::ClientSource> won;
    *won.Add() = Source(1, 103, act.value());
    // The payout above has to be built before value is cleared. Zeroing the count lets welcomes
    // start again, while the day's count and the waiting time stay as they were.
    act.set_everydonevalues(1, 0);
    act.set_value(0);
    Granted(account, won, act, reply);
    Tell("festive: cornucopia claimed");
}

void FestiveGamesFeature::Operate(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_DoActivityOpt_Req req;
    if (!Read(req, frame, "festive: unreadable activity operation refused"))
        return;
    P::LOBBY2CLIENT_DoActivityOpt_Ret out;
    out.set_act_id(req.act_id());
    out.set_opt(req.opt());
    // The pointer is to the record itself, so the changes below last beyond this request. An unset
    // hook and an unknown id are refused alike.
    P::ClientActivity* act = activityOf ? activityOf(account, req.act_id()) : nullptr;
    const int64_t now = NowSeconds();
    if (!act || (act->actype() != kGodOfWealth && act->actype() != kRecruit)) {
        out.set_ret(kNotReached);
        reply(GameFrame(P::LOBBY2CLIENT_DOACTIVITYOPT_RET, out));
        return;
    }
    if (act->actype() == kGodOfWealth) {
        // Slot 0 counts the day's welcomes, slot 1 those since the last cornucopia, and slot 2
        // holds the earliest second of the next welcome.
        Ensure(act->mutable_everydonevalues(), 3);
        const bool used = act->everydonevalues(0) >= At(act->values(), 0);
        if (used || now < int64_t{act->everydonevalues(2)} ||
            act->everydonevalues(1) >= At(act->values(), 1)) {
            out.set_ret(kWelcomesUsed);
            reply(GameFrame(P::LOBBY2CLIENT_DOACTIVITYOPT_RET, out));
            return;
        }
        act->set_everydonevalues(0, act->everydonevalues(0) + 1);
        act->set_everydonevalues(1, act->everydonevalues(1) + 1);
        act->set_everydonevalues(2, static_cast<uint32_t>(now + kGodCooldown));
        // The gold gathers in value for Cornucopia to pay out, besides the same amount granted for
        // this welcome.
        act->set_value(act->value() + kGodGold);
        *out.add_sources() = Source(1, 103, kGodGold);
        Tell("festive: the god of wealth welcomed " + std::to_string(act->everydonevalues(0)) +
             " times today");
    } else {
        const auto& limits = act->gettimes();
        const uint32_t vip = account.character.vipLevel;
        // The limit is looked up by VIP level, and levels past the end use the last entry: with
        // limits 1, 2, 3, level 5 may recruit 3 times. An empty list allows none.
        const uint32_t limit =
            limits.empty() ? 0 : limits.Get(static_cast<int>(std::min<uint32_t>(vip, limits.size() - 1)));
        if (act->value() >= limit) {
            out.set_ret(kWelcomesUsed);
            reply(GameFrame(P::LOBBY2CLIENT_DOACTIVITYOPT_RET, out));
            return;
        }
        const auto& prices = act->everyvalues();
        const uint32_t done = act->value();
        // The first recruit is free; later ones use the entry at the count already done, held at
        // the last entry.
        const uint32_t price =
            done == 0 || prices.empty()
                ? 0
                : prices.Get(static_cast<int>(std::min<uint32_t>(done, prices.size() - 1)));
        const uint32_t crit = done % 2 == 0 ? 1 : 2;  // every second recruit crits
        // With prices 0, 50, 80 the second recruit pays (50 + 100) * 2 = 300 and the third (80 +
        // 100) * 1 = 180.
        const uint32_t money = (price + 100) * crit;
        // Each recruit appends four numbers in this order: time, price, crit, money.
        for (uint32_t v : {static_cast<uint32_t>(now), price, crit, money}) act->add_everydonevalues(v);
        act->set_value(done + 1);
        *out.add_sources() = Source(1, 103, money);
        out.set_rate(crit);
        Tell("festive: recruit " + std::to_string(done + 1) + " paid " + std::to_string(money));
    }
    out.set_ret(0);
    reply(GameFrame(P::LOBBY2CLIENT_DOACTIVITYOPT_RET, out));
    // Both games end here, so the sources shown in the answer are exactly those credited.
    ItemsFeature::GrantSources(account, out.sources(), reply);
    Push(*act, reply);
}

// The ranking is a fixed table of 30000, 20000 and 10000 that echoes the activity id asked for;
// the player's own rank is sent as 0.
void FestiveGamesFeature::ConsumeRank(const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ConsumeRank_Req req;
    if (!Read(req, frame, "festive: unreadable consumption ranking request refused"))
        return;
    P::LOBBY2CLIENT_ConsumeRank_Ret out;
    out.set_ret(0);
    out.set_actid(req.actid());
    out.set_myrank(0);
    const char* names[] = {"Ayla", "Borin", "Cato"};
    for (uint32_t k = 0; k < 3; ++k) {
        P::CenterRankInfo* row = out.add_rank_info();
        row->set_type(P::ECenterRankType_DiamondConsume);
        row->set_value(30000 - 10000 * k);
        row->set_charname(names[k]);
        row->set_servername("Dev");
        row->set_rank(k + 1);
    }
    reply(GameFrame(P::LOBBY2CLIENT_CONSUMERANK_RET, out));
}

}  // namespace Zel::DevServer
