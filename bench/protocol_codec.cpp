// Encode and decode through the game codec against plain libprotobuf (classes generated for speed) on the
// same messages: a heartbeat, a hero record, the login bundle and a long repeated list. The codec's
// reflection walk, still used for types the build did not generate, runs beside them as the earlier figure.
#include <benchmark/benchmark.h>

#include <string>

#include "protocol/Codec.h"
#include "protocol/CodecSink.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/social.pb.h"

namespace {

using namespace Zel::Protocol;

// A character message as a player some weeks into the game receives it at login.
LOBBY2CLIENT_CharInfo MakeCharInfo() {
    // Setters mark a field as present even when the value is zero, so entries such as
    // set_complete(0) below still take their place in the message.
    LOBBY2CLIENT_CharInfo m;
    m.set_playerssid(9001);
    m.set_charid(0x0001000200030004ull);
    // Nine escaped bytes, so the field's content does not depend on the encoding the compiler
    // assumes for this source.
    m.set_charname("\xE5\xBC\xA0\xE4\xB8\x89\xE4\xB8\x89");
    m.set_charexp(123456);
    m.set_charlevel(62);
    m.set_vipexp(8800);
    m.set_viplevel(7);
    for (uint32_t i = 0; i < 5; ++i) m.add_formation(1001 + i);
    for (uint32_t i = 0; i < 60; ++i) {
        ClientQuest* q = m.add_quests();
        q->set_questid(5000 + i);
        q->set_complete(i % 2);
        q->set_targetvalue(100 * i);
        q->set_isshow(1);
    }
    m.set_curherobagnum(40);
    for (uint32_t i = 0; i < 40; ++i) {
        ClientHeroInfo* h = m.add_herobag();
        h->set_templateid(1001 + i);
        // Starts at 2^32, so no instance id fits in 32 bits.
        h->set_instanceid(0x100000000ull + i);
        h->set_level(60);
        h->set_exp(4000 + i);
        h->set_evolutionlevel(5);
        h->set_forcelevel(3);
        for (uint32_t s = 0; s < 4; ++s) h->add_skilllevel(10 + s);
        for (uint32_t e = 0; e < 4; ++e) {
            // i * 4 + e gives each equipped item its own id: hero 7, slot 2 gets 0x200000000 + 30.
            // The entry in equipnewlist repeats the same id, so the two lists must be changed
            // together.
            h->add_equipnew(0x200000000ull + i * 4 + e);
            HeroEquipNew* eq = h->add_equipnewlist();
            eq->set_templateid(3000 + e);
            eq->set_instanceid(0x200000000ull + i * 4 + e);
            eq->set_strenglevel(40);
            eq->set_refinelevel(5);
        }
        for (uint32_t f = 0; f < 3; ++f) h->add_fateid(700 + f);
        for (uint32_t p = 0; p < 3; ++p) {
            // mutable_property creates the submessage on the first pass and returns the same one
            // afterwards, so the three entries (0, 12.5 and 25) land in one list.
            Property* prop = h->mutable_property()->add_prop();
            prop->set_index(p);
            prop->set_base(12.5f * p);
        }
    }
    m.set_gender(1);
    m.set_photo(12);
    m.set_bitflag(0x55);
    for (uint32_t i = 0; i < 150; ++i) {
        ClientInstanceEvaluation* e = m.add_instanceevaluation();
        e->set_instanceid(10001 + i);
        e->set_evaluation(3);
        e->set_challengetimes(i % 4);
    }
    for (uint32_t i = 0; i < 83; ++i) {
        m.add_refreshprice(i % 5);
        m.add_buyedprice(i % 3);
    }
    m.set_servertime(1767139200);
    for (uint32_t i = 0; i < 20; ++i) {
        ClientChargeShop* c = m.add_chargeshop();
        c->set_shopid(i + 1);
        c->set_already(i % 2);
        c->set_price(600 * (i + 1));
    }
    for (uint32_t i = 0; i < 45; ++i) {
        ClientBaseAttr* a = m.add_coins();
        // The cast bypasses the enum's type check, so 101 to 145 must remain declared CoinType
        // values. A libprotobuf proto2 parser puts undeclared ones among the unknown fields
        // instead of in attrtype.
        a->set_attrtype(static_cast<CoinType>(101 + i));
        a->set_attrval(1000 * i);
    }
    m.mutable_rebelarmy()->set_dayharmbig(123456789);
    m.set_servertimezone(8);
    for (uint32_t i = 0; i < 10; ++i) {
        ClientHandBook* b = m.add_handbook();
        b->set_key(i);
        b->set_val(i * 3);
    }
    m.set_history_effect_max(987654321);
    return m;
}

LOBBY2CLIENTHeartNtf MakeHeartbeat() {
    LOBBY2CLIENTHeartNtf m;
    m.set_beattime(1767139200);
    return m;
}

// Builds the whole character and copies out one hero, the one with template 1008 and instance
// 0x100000007. It returns by value because the element belongs to a temporary that dies with the
// return statement.
ClientHeroInfo MakeHero() {
    return MakeCharInfo().herobag(7);
}

// A reply with a long list of records.
LOBBY2CLIENT_FriendList_Ret MakeFriendList() {
    LOBBY2CLIENT_FriendList_Ret m;
    for (uint32_t i = 0; i < 500; ++i) {
        // Indexes 0 to 299 go to friendlist and 300 to 499 to recommandlist, so one message
        // carries two repeated fields of the same record type.
        ClientFriendInfo* f = i < 300 ? m.add_friendlist() : m.add_recommandlist();
        f->set_charid(0x0001000000000000ull + i);
        // The number makes the names differ in length, from 8 characters for "friend 0" to 10 for
        // "friend 499".
        f->set_charname("friend " + std::to_string(i));
        f->set_photo(i % 20);
        f->set_charlevel(30 + i % 40);
        f->set_effect(100000 + i);
        f->set_viplevel(i % 12);
        f->set_guildname("guild of friends");
        f->set_bsend(i % 2 == 0);
        f->set_receive(i % 3 == 0);
        f->set_logintime(1767139200 - i);
        f->set_effect64(1000000ull * i);
    }
    m.set_rcvtimes(5);
    return m;
}

// Sent once through the codec, so that every required field holds a value and plain libprotobuf (which
// refuses unset required fields) writes exactly the same bytes.
template <typename T>
T Settled(const T& built) {
    std::string wire;
    Encode(built, &wire);
    // Starts from an empty message, so everything it holds afterwards came through the wire bytes
    // and not from the built object.
    T settled;
    Decode(&settled, wire.data(), wire.size());
    return settled;
}

// Declared without a body: a type gets its message only from a specialization below, so a
// benchmark for a type without one does not build.
template <typename T>
const T& Sample();
template <>
const LOBBY2CLIENT_CharInfo& Sample() {
    // The static is built on the first call and then shared by every benchmark of this type. They
    // hold it by const reference, so none of them can alter what the next one measures.
    static const auto m = Settled(MakeCharInfo());
    return m;
}
template <>
const LOBBY2CLIENT_FriendList_Ret& Sample() {
    static const auto m = Settled(MakeFriendList());
    return m;
}

template <>
const LOBBY2CLIENTHeartNtf& Sample() {
    static const auto m = Settled(MakeHeartbeat());
    return m;
}
template <>
const ClientHeroInfo& Sample() {
    static const auto m = Settled(MakeHero());
    return m;
}

template <typename T>
void EncodeReflection(benchmark::State& state) {
    // Fetched before the loop, because timing starts when the loop does; building the sample on
    // first use therefore stays out of the figure.
    const T& msg = Sample<T>();
    std::string out;
    for (auto _ : state) {
        Detail::EncodeByReflection(msg, &out, nullptr);
        // Makes the result count as used, so the compiler cannot drop the encoding as dead work.
        benchmark::DoNotOptimize(out.data());
    }
    // After the loop, out.size() is the length of one encoding. At 50 bytes and 1000 iterations
    // the reported total is 50000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}

template <typename T>
void DecodeReflection(benchmark::State& state) {
    std::string wire;
    // The input comes from the codec whichever decoder is measured, so the decoding benchmarks of
    // a type all read the same bytes.
    Encode(Sample<T>(), &wire);
    // Kept outside the loop, so creating and destroying the message object is not part of each
    // iteration.
    T msg;
    for (auto _ : state) {
        const bool ok = Detail::DecodeByReflection(&msg, wire.data(), wire.size(), nullptr);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * wire.size()));
}

template <typename T>
void EncodeCodec(benchmark::State& state) {
    const T& msg = Sample<T>();
    std::string out;
    for (auto _ : state) {
        // This is the public entry point, as callers of the codec use it, while EncodeReflection
        // goes straight to the reflection walk.
        Encode(msg, &out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}

template <typename T>
void EncodeLibprotobuf(benchmark::State& state) {
    const T& msg = Sample<T>();
    // SerializeToString replaces the content of the string, so reusing one string lets later
    // iterations work in the buffer the first one grew.
    std::string out;
    for (auto _ : state) {
        msg.SerializeToString(&out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}

template <typename T>
void EncodeLibprotobufPartial(benchmark::State& state) {
    const T& msg = Sample<T>();
    std::string out;
    for (auto _ : state) {
        // The partial call leaves out the required-field check. Set against EncodeLibprotobuf it
        // shows what that check costs in the build at hand.
        msg.SerializePartialToString(&out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}

template <typename T>
void DecodeCodec(benchmark::State& state) {
    std::string wire;
    Encode(Sample<T>(), &wire);
    T msg;
    for (auto _ : state) {
        const bool ok = Decode(&msg, wire.data(), wire.size());
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * wire.size()));
}

template <typename T>
void DecodeLibprotobuf(benchmark::State& state) {
    std::string wire;
    Encode(Sample<T>(), &wire);
    T msg;
    for (auto _ : state) {
        // ParseFromString clears the message first, so repeated lists do not grow from one
        // iteration to the next. It returns false when a required field is missing, which is why
        // the input has to come from a settled sample.
        const bool ok = msg.ParseFromString(wire);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * wire.size()));
}

template <typename T>
void DecodeLibprotobufPartial(benchmark::State& state) {
    std::string wire;
    Encode(Sample<T>(), &wire);
    T msg;
    for (auto _ : state) {
        // Parses like ParseFromString but accepts missing required fields, so the difference
        // between the two is the price of the check.
        const bool ok = msg.ParsePartialFromString(wire);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * wire.size()));
}

// Each message type has the same eight entries, four encoders and then four decoders, so results
// can be compared line by line. A further type needs its own Sample specialization as well as
// these eight lines.
BENCHMARK_TEMPLATE(EncodeCodec, LOBBY2CLIENTHeartNtf);
BENCHMARK_TEMPLATE(EncodeLibprotobuf, LOBBY2CLIENTHeartNtf);
BENCHMARK_TEMPLATE(EncodeLibprotobufPartial, LOBBY2CLIENTHeartNtf);
BENCHMARK_TEMPLATE(EncodeReflection, LOBBY2CLIENTHeartNtf);
BENCHMARK_TEMPLATE(DecodeCodec, LOBBY2CLIENTHeartNtf);
BENCHMARK_TEMPLATE(DecodeLibprotobuf, LOBBY2CLIENTHeartNtf);
BENCHMARK_TEMPLATE(DecodeLibprotobufPartial, LOBBY2CLIENTHeartNtf);
BENCHMARK_TEMPLATE(DecodeReflection, LOBBY2CLIENTHeartNtf);
BENCHMARK_TEMPLATE(EncodeCodec, ClientHeroInfo);
BENCHMARK_TEMPLATE(EncodeLibprotobuf, ClientHeroInfo);
BENCHMARK_TEMPLATE(EncodeLibprotobufPartial, ClientHeroInfo);
BENCHMARK_TEMPLATE(EncodeReflection, ClientHeroInfo);
BENCHMARK_TEMPLATE(DecodeCodec, ClientHeroInfo);
BENCHMARK_TEMPLATE(DecodeLibprotobuf, ClientHeroInfo);
BENCHMARK_TEMPLATE(DecodeLibprotobufPartial, ClientHeroInfo);
BENCHMARK_TEMPLATE(DecodeReflection, ClientHeroInfo);
BENCHMARK_TEMPLATE(EncodeCodec, LOBBY2CLIENT_CharInfo);
BENCHMARK_TEMPLATE(EncodeLibprotobuf, LOBBY2CLIENT_CharInfo);
BENCHMARK_TEMPLATE(EncodeLibprotobufPartial, LOBBY2CLIENT_CharInfo);
BENCHMARK_TEMPLATE(EncodeReflection, LOBBY2CLIENT_CharInfo);
BENCHMARK_TEMPLATE(DecodeCodec, LOBBY2CLIENT_CharInfo);
BENCHMARK_TEMPLATE(DecodeLibprotobuf, LOBBY2CLIENT_CharInfo);
BENCHMARK_TEMPLATE(DecodeLibprotobufPartial, LOBBY2CLIENT_CharInfo);
BENCHMARK_TEMPLATE(DecodeReflection, LOBBY2CLIENT_CharInfo);
BENCHMARK_TEMPLATE(EncodeCodec, LOBBY2CLIENT_FriendList_Ret);
BENCHMARK_TEMPLATE(EncodeLibprotobuf, LOBBY2CLIENT_FriendList_Ret);
BENCHMARK_TEMPLATE(EncodeLibprotobufPartial, LOBBY2CLIENT_FriendList_Ret);
BENCHMARK_TEMPLATE(EncodeReflection, LOBBY2CLIENT_FriendList_Ret);
BENCHMARK_TEMPLATE(DecodeCodec, LOBBY2CLIENT_FriendList_Ret);
BENCHMARK_TEMPLATE(DecodeLibprotobuf, LOBBY2CLIENT_FriendList_Ret);
BENCHMARK_TEMPLATE(DecodeLibprotobufPartial, LOBBY2CLIENT_FriendList_Ret);
BENCHMARK_TEMPLATE(DecodeReflection, LOBBY2CLIENT_FriendList_Ret);

}  // namespace
