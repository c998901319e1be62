/*
 * Exposes the country war's model, reward quests, ranking records and weekly schedule to Lua. Each
 * Bind function fills a LuaClass with getters, setters and calls and then moves it into the
 * interpreter; one callback runs them all. Data crosses in two ways: war records are copied in
 * both directions, so a script has to write a record back to change the model, while quests and
 * ranking replies are shared with the model. Numbers written by a script are range checked, and a
 * bad one raises a LuaError before the target is touched.
 */
#include "crossserver/serverwar/ServerWarScriptTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crossserver/serverwar/ServerWarProxy.h"
#include "crossserver/serverwar/ServerWarUtil.h"
#include "framework/lua/LuaBindings.h"
#include "framework/lua/LuaClass.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"
#include "framework/lua/ScriptDelegate.h"
#include "guide/task/TaskInfo.h"
#include "protocol/proto/cross_war.pb.h"

namespace Zel::ServerWar {

namespace {

using GameBase::Core::LuaArgs;
using GameBase::Core::LuaClass;
using GameBase::Core::LuaError;
using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaResults;
using GameBase::Core::LuaValue;
using GameBase::Core::ScriptDelegate;
using Model::ECountry;
using Model::ServerWarProxy;
using Model::TaskPtr;
using Task::Model::TaskInfo;

// Narrows a script number to 32 bits, with `what` naming the field in the error. 4294967295
// passes, while 4294967296 and -1 raise an error; a bare cast would wrap them to 0 and 4294967295.
uint32_t Unsigned(const LuaValue& v, const char* what) {
    const int64_t n = v.AsInteger();
    if (n < 0 || n > UINT32_MAX)
        throw LuaError(std::string(what) + ": out of range");
    return static_cast<uint32_t>(n);
}

// Only the upper bound is tested here because Unsigned has already turned negative numbers away.
// WeiLai serves as the highest valid value, so a country added above it needs this bound moved, or
// scripts cannot set it.
ECountry Country(const LuaValue& v, const char* what) {
    const uint32_t n = Unsigned(v, what);
    if (n > static_cast<uint32_t>(ECountry::WeiLai))
        throw LuaError(std::string(what) + ": not a country");
    return static_cast<ECountry>(n);
}

// Reduces an opponent list to character ids in list order. A list that is not there and a list
// without players both give an empty array, so a script cannot tell the two apart.
LuaValue Players(const std::optional<Model::PlayerList>& list) {
    std::vector<LuaValue> ids;
    if (list)
        for (const Model::Player& p : *list) ids.emplace_back(p.battle_player().charid());
    return LuaValue(std::move(ids));
}

// A war record as the scripts see it: a copy, so a script changes the model by writing a record back.
LuaValue Record(const std::optional<Model::Player>& player) {
    // The record is cloned into its own shared object, so a script may keep or edit it without
    // touching the model's optional. An empty optional becomes nil, which RecordArgument turns
    // back into an empty one.
    return player ? LuaValue::Shared(std::make_shared<Model::Player>(*player)) : LuaValue();
}

// The way back from Record: nil clears the slot and a record replaces it whole. `what` is the
// property name used in the error.
std::optional<Model::Player> RecordArgument(const LuaValue& v, const char* what) {
    if (v.IsNil())
        return std::nullopt;
    std::shared_ptr<Model::Player> player = v.AsShared<Model::Player>();
    if (!player)
        throw LuaError(std::string(what) + ": wants a ClientServerWarPlayer or nil");
    // Returned by value, so edits the script makes to its record after the assignment do not reach
    // the model until it assigns again.
    return *player;
}

// Copies each record into its own object, in the reply's order. The work is repeated on each read
// of the property, so a script that loops over a ranking does better to hold the array in a local.
LuaValue Records(const google::protobuf::RepeatedPtrField<Model::Player>& items) {
    std::vector<LuaValue> records;
    for (const Model::Player& p : items) records.push_back(Record(p));
    return LuaValue(std::move(records));
}

// Unlike Record this shares the pointer: a script that sets isGet on a quest changes the very
// object the model's reward list holds.
LuaValue Quest(const TaskPtr& task) {
    return LuaValue::Shared(task);
}

// A delegate of the model as the scripts see it: the shared script delegate.
template <class... Args, class ToLua>
LuaValue Delegate(ServerWarProxy& proxy, Engine::Event<Args...> ServerWarProxy::*member, ToLua toLua) {
    // The member pointer picks the event and `toLua` turns its arguments into the list of values a
    // script handler receives, so each event needs a converter that fits its argument types.
    return ScriptDelegate::Of(proxy, member, toLua, "country war");
}

// A reward quest: its id and state; the scripts may change the state and hand it to UpdateRewardStatus.
void BindQuest(LuaInterpreter& lua) {
    using T = TaskInfo;
    LuaClass cls = LuaClass::Of<T>("TaskInfo");
    // The quest id has a getter and no setter, so it stays what the constructor was given; only
    // the state fields can be written.
    cls.Get<T>("uiId", [](T& t) { return LuaValue(t.uiId); })
        .Get<T>("isShow", [](T& t) { return LuaValue(t.isShow); })
        .Set<T>("isShow", [](T& t, const LuaValue& v) { t.isShow = v.AsBool(); })
        .Get<T>("curCount", [](T& t) { return LuaValue(t.curCount); })
        .Set<T>("curCount",
                [](T& t, const LuaValue& v) {
                    // The count is unsigned 64-bit while Lua hands over a signed integer. A
                    // negative number is refused because the cast would turn -1 into the largest
                    // count there is. No upper check is needed, since each non-negative int64_t
                    // fits.
                    const int64_t n = v.AsInteger();
                    if (n < 0)
                        throw LuaError("curCount: out of range");
                    t.curCount = static_cast<uint64_t>(n);
                })
        .Get<T>("isComplete", [](T& t) { return LuaValue(t.isComplete); })
        .Set<T>("isComplete", [](T& t, const LuaValue& v) { t.isComplete = v.AsBool(); })
        .Get<T>("isGet", [](T& t) { return LuaValue(t.isGet); })
        .Set<T>("isGet", [](T& t, const LuaValue& v) { t.isGet = v.AsBool(); });
    lua.RegisterClass(std::move(cls));
    // The instance class and the static table carry the same name, TaskInfo: the first describes
    // objects, the second holds what a script calls on the name itself, here New.
    LuaClass statics = LuaClass::Static("TaskInfo");
    statics.StaticCall("New", [](LuaArgs a) {
        if (a.empty())
            throw LuaError("TaskInfo.New: wants a quest id");
        // The id goes through the same 32-bit check as the setters. The new quest belongs to the
        // script alone until it is passed to UpdateRewardStatus.
        return LuaResults{Quest(std::make_shared<TaskInfo>(Unsigned(a[0], "TaskInfo.New")))};
    });
    lua.RegisterClass(std::move(statics));
}

// What both ranking replies hold: the result, the asking player, his place and the ranked records.
template <class R>
LuaClass RankingReply(const char* name) {
    // Works for both replies because their protobuf messages have accessors of the same names. The
    // class is returned without being registered, so that the caller can add the field its own
    // reply has before it moves the class into the interpreter.
    LuaClass cls = LuaClass::Of<R>(name);
    cls.template Get<R>("ret", [](R& r) { return LuaValue(r.ret()); })
        .template Get<R>("charid", [](R& r) { return LuaValue(r.charid()); })
        .template Get<R>("myrank", [](R& r) { return LuaValue(r.myrank()); })
        .template Get<R>("item", [](R& r) { return Records(r.item()); });
    return cls;
}

// A player's war record: the shown fields of the battle player and the war's own, the latter writable.
void BindRecords(LuaInterpreter& lua) {
    using T = Model::Player;
    // Fields of the nested battle player have getters only. Country, rank, score and win belong to
    // the war record and also have setters, which act on the script's copy and not on the model.
    LuaClass cls = LuaClass::Of<T>("ClientServerWarPlayer");
    cls.Get<T>("charId", [](T& p) { return LuaValue(p.battle_player().charid()); })
        .Get<T>("charName", [](T& p) { return LuaValue(p.battle_player().charname()); })
        .Get<T>("photo", [](T& p) { return LuaValue(p.battle_player().photo()); })
        .Get<T>("server_name", [](T& p) { return LuaValue(p.battle_player().server_name()); })
        .Get<T>("effect64", [](T& p) { return LuaValue(p.battle_player().effect64()); })
        .Get<T>("nationalId", [](T& p) { return LuaValue(p.battle_player().nationalid()); })
        .Get<T>("country", [](T& p) { return LuaValue(p.country()); })
        .Set<T>("country",
                [](T& p, const LuaValue& v) { p.set_country(static_cast<uint32_t>(Country(v, "country"))); })
        .Get<T>("rank", [](T& p) { return LuaValue(p.rank()); })
        .Set<T>("rank", [](T& p, const LuaValue& v) { p.set_rank(Unsigned(v, "rank")); })
        .Get<T>("score", [](T& p) { return LuaValue(p.score()); })
        .Set<T>("score", [](T& p, const LuaValue& v) { p.set_score(Unsigned(v, "score")); })
        .Get<T>("win", [](T& p) { return LuaValue(p.win()); })
        .Set<T>("win", [](T& p, const LuaValue& v) { p.set_win(v.AsBool()); });
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("ClientServerWarPlayer");
    statics.StaticCall("New", [](LuaArgs a) {
        // The order of the tests matters: the argument is known to exist before its type is
        // checked, and to be a number before it is read as one. Zero and negative ids are refused,
        // so the cast to unsigned cannot wrap.
        if (a.empty() || !a[0].IsNumber() || a[0].AsInteger() <= 0)
            throw LuaError("ClientServerWarPlayer.New: wants a character id");
        // Only the character id is filled in; the other fields keep their protobuf defaults until
        // the script sets them.
        Model::Player player;
        player.mutable_battle_player()->set_charid(static_cast<uint64_t>(a[0].AsInteger()));
        return LuaResults{Record(player)};
    });
    lua.RegisterClass(std::move(statics));

    // The two ranking replies, whole, as the model holds them (read only: the controller writes them).
    using S = Protocol::LOBBY2CLIENT_ServerWarGetScoreRank_Ret;
    // The score ranking adds the asking player's own score to the common fields.
    LuaClass score = RankingReply<S>("ServerWarScoreRank");
    score.Get<S>("myscore", [](S& r) { return LuaValue(r.myscore()); });
    lua.RegisterClass(std::move(score));
    using F = Protocol::LOBBY2CLIENT_ServerWarGetFightRank_Ret;
    // The championship ranking adds `times` in place of a score.
    LuaClass fight = RankingReply<F>("ServerWarFightRank");
    fight.Get<F>("times", [](F& r) { return LuaValue(r.times()); });
    lua.RegisterClass(std::move(fight));
}

// The model holds its replies as pointers to const, but the script classes are bound to the plain
// message type, hence the const cast. It opens no way to write, because RankingReply and its two
// callers register getters only. A reply that has not been stored yet reads as nil.
template <class T>
LuaValue Reply(const std::shared_ptr<const T>& reply) {
    return reply ? LuaValue::Shared(std::const_pointer_cast<T>(reply)) : LuaValue();
}

// ServerWarProxy.instance -> the model; its values read and written by name; the opponent lists as arrays of
// character ids; serverWarStatus as its phase and boundary.
void BindProxy(LuaInterpreter& lua) {
    using P = ServerWarProxy;
    // Opening flag, country, ranks and score are written through the model's own methods, while
    // the number of times and the two battle countries are plain members assigned directly. Each
    // number is checked first, so a failed check leaves the old value in place.
    LuaClass cls = LuaClass::Of<P>("ServerWarProxy");
    cls.Get<P>("IsOpening", [](P& p) { return LuaValue(p.IsOpening()); })
        .Set<P>("IsOpening", [](P& p, const LuaValue& v) { p.IsOpening(v.AsBool()); })
        .Get<P>("ECountry", [](P& p) { return LuaValue(p.GetECountry()); })
        .Set<P>("ECountry", [](P& p, const LuaValue& v) { p.SetECountry(Country(v, "ECountry")); })
        .Get<P>("JifenRank", [](P& p) { return LuaValue(p.JifenRank()); })
        .Set<P>("JifenRank", [](P& p, const LuaValue& v) { p.JifenRank(Unsigned(v, "JifenRank")); })
        .Get<P>("ZhengbaRank", [](P& p) { return LuaValue(p.ZhengbaRank()); })
        .Set<P>("ZhengbaRank", [](P& p, const LuaValue& v) { p.ZhengbaRank(Unsigned(v, "ZhengbaRank")); })
        .Get<P>("Score", [](P& p) { return LuaValue(p.Score()); })
        .Set<P>("Score", [](P& p, const LuaValue& v) { p.Score(Unsigned(v, "Score")); })
        .Get<P>("ServerWarTimes", [](P& p) { return LuaValue(p.ServerWarTimes); })
        .Set<P>("ServerWarTimes",
                [](P& p, const LuaValue& v) { p.ServerWarTimes = Unsigned(v, "ServerWarTimes"); })
        .Get<P>("myCountryInBattle", [](P& p) { return LuaValue(p.myCountryInBattle); })
        .Set<P>("myCountryInBattle",
                [](P& p, const LuaValue& v) { p.myCountryInBattle = Country(v, "myCountryInBattle"); })
        .Get<P>("enemyCountryInBattle", [](P& p) { return LuaValue(p.enemyCountryInBattle); })
        .Set<P>("enemyCountryInBattle",
                [](P& p, const LuaValue& v) { p.enemyCountryInBattle = Country(v, "enemyCountryInBattle"); })
        .Get<P>("serverWarStatus", [](P& p) { return LuaValue(p.serverWarStatus.eServerWarStatus); })
        .Get<P>("serverWarStatusDateTime", [](P& p) { return LuaValue(p.serverWarStatus.dateTime); })
        .Get<P>("JifenOpponentList", [](P& p) { return Players(p.JifenOpponentList()); })
        .Get<P>("ZhengbaOpponentList", [](P& p) { return Players(p.ZhengbaOpponentList()); })
        .Get<P>("JifenRankData", [](P& p) { return Reply(p.JifenRankData()); })
        .Get<P>("ZhengbaRankData", [](P& p) { return Reply(p.ZhengbaRankData()); })
        .Get<P>("JifenRewardCount",
                [](P& p) { return LuaValue(static_cast<uint64_t>(p.JifenRewardList.size())); })
        .Get<P>("JifenRewardList",
                [](P& p) {
                    // The array is new on each read, but its elements are the model's own quests.
                    // Adding to or removing from the array leaves the model's list alone; changing
                    // a quest in it does not.
                    std::vector<LuaValue> quests;
                    for (const TaskPtr& t : p.JifenRewardList) quests.push_back(Quest(t));
                    return LuaValue(std::move(quests));
                })
        .Call<P>("UpdateRewardStatus", [](P& p, LuaArgs a) {
            // A call without arguments and an argument that yields no quest end in the same error,
            // so the model is never handed a null task.
            std::shared_ptr<TaskInfo> task = a.empty() ? nullptr : a[0].AsShared<TaskInfo>();
            if (!task)
                throw LuaError("UpdateRewardStatus: wants a TaskInfo");
            p.UpdateRewardStatus(task);
            return LuaResults{};
        });
    // The player's own record and the top players, each read as a copy and written whole (or nil).
    using Slot = std::optional<Model::Player> P::*;
    // Pairs each script name with a pointer to the member it stands for, so one loop gives all the
    // slots the same copying getter and checked setter. A further record slot needs just a new row
    // here.
    const std::pair<const char*, Slot> slots[] = {
        {"_selfPlayer", &P::_selfPlayer},
        {"JifenTopPlayerInfoWei", &P::JifenTopPlayerInfoWei},
        {"JifenTopPlayerInfoShu", &P::JifenTopPlayerInfoShu},
        {"JifenTopPlayerInfoWu", &P::JifenTopPlayerInfoWu},
        {"JifenTopPlayerInfoQunxiong", &P::JifenTopPlayerInfoQunxiong}};
    // The closures outlive this local table, so they capture the name and the member pointer by
    // value. The captured name stays valid because it points at a string literal.
    for (const auto& entry : slots) {
        const char* name = entry.first;
        const Slot slot = entry.second;
        cls.Get<P>(name, [slot](P& p) { return Record(p.*slot); })
            .Set<P>(name, [name, slot](P& p, const LuaValue& v) { p.*slot = RecordArgument(v, name); });
    }
    // Converters from an event's arguments to those of a script handler. Each result is a list:
    // one element for the events that carry a value, and an empty list for those that merely
    // announce a change, after which the handler reads the new state from the model.
    auto country = [](ECountry c) { return std::vector<LuaValue>{LuaValue(c)}; };
    auto value = [](uint32_t v) { return std::vector<LuaValue>{LuaValue(v)}; };
    auto none = [] { return std::vector<LuaValue>{}; };
    auto quest = [](const TaskPtr& t) { return std::vector<LuaValue>{Quest(t)}; };
    // The delegate is looked up when a script reads the property, on the model it reads from. The
    // converters are captured by copy because the locals above are gone by then.
    cls.Get<P>("selectedCountryHandler",
               [country](P& p) { return Delegate(p, &P::selectedCountryHandler, country); })
        .Get<P>("changeJifenRankHandler",
                [value](P& p) { return Delegate(p, &P::changeJifenRankHandler, value); })
        .Get<P>("changeZhengbaRankHandler",
                [value](P& p) { return Delegate(p, &P::changeZhengbaRankHandler, value); })
        .Get<P>("changeScoreHandler", [value](P& p) { return Delegate(p, &P::changeScoreHandler, value); })
        .Get<P>("updateIsOpening", [none](P& p) { return Delegate(p, &P::updateIsOpening, none); })
        .Get<P>("updateRewardStatusHandler",
                [quest](P& p) { return Delegate(p, &P::updateRewardStatusHandler, quest); })
        .Get<P>("updateJifenOpponentsHandler",
                [none](P& p) { return Delegate(p, &P::updateJifenOpponentsHandler, none); })
        .Get<P>("updateZhengbaOpponentsHandler",
                [none](P& p) { return Delegate(p, &P::updateZhengbaOpponentsHandler, none); })
        .Get<P>("updateJifenRankDataHandler",
                [none](P& p) { return Delegate(p, &P::updateJifenRankDataHandler, none); })
        .Get<P>("updateZhengbaRankDataHandler",
                [none](P& p) { return Delegate(p, &P::updateZhengbaRankDataHandler, none); });
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("ServerWarProxy");
    // A getter and not a constant: the instance is read at each access, so registration does not
    // depend on the model existing already.
    statics.StaticGet("instance", [] { return LuaValue::Object(ServerWarProxy::instance); });
    lua.RegisterClass(std::move(statics));
}

// Offers the schedule as plain functions and constants without an object behind them.
void BindSchedule(LuaInterpreter& lua) {
    LuaClass util = LuaClass::Static("ServerWarUtil");
    // Works the phase out from the clock at each read. This differs from serverWarStatus on the
    // model, which is a stored value that ServerWarView::InitServerWarTime overwrites, with a
    // substitute phase while the war is not open.
    util.StaticGet("ServerWarStatus",
                   [] { return LuaValue(ServerWarUtil::ServerWarStatus().eServerWarStatus); })
        .StaticCall("JifenWarLeftSecond",
                    [](LuaArgs) { return LuaResults{LuaValue(ServerWarUtil::JifenWarLeftSecond())}; })
        .StaticCall("ZhengbaWarLeftSecond",
                    [](LuaArgs) { return LuaResults{LuaValue(ServerWarUtil::ZhengbaWarLeftSecond())}; });
    lua.RegisterClass(std::move(util));
    // The constants and the phases above are made from the same enumeration, so a script can
    // compare them directly, for instance ServerWarStatus with JifenRunning, which is 2.
    LuaClass status = LuaClass::Static("EServerWarStatus");
    status.Constant("JifenWaiting", LuaValue(EServerWarStatus::JifenWaiting))
        .Constant("JifenRunning", LuaValue(EServerWarStatus::JifenRunning))
        .Constant("ZhengbaWaiting", LuaValue(EServerWarStatus::ZhengbaWaiting))
        .Constant("ZhengbaRunning", LuaValue(EServerWarStatus::ZhengbaRunning));
    lua.RegisterClass(std::move(status));
    LuaClass rank = LuaClass::Static("EServerWarRankType");
    rank.Constant("Jifen", LuaValue(EServerWarRankType::Jifen))
        .Constant("ZhengbaPersonal", LuaValue(EServerWarRankType::ZhengbaPersonal))
        .Constant("ZhengbaAllServer", LuaValue(EServerWarRankType::ZhengbaAllServer));
    lua.RegisterClass(std::move(rank));
}

}  // namespace

// Nothing is bound at the time of this call; the bindings are made when the callback is given an
// interpreter. The delegate type is registered ahead of the model, whose event properties hand out
// values of that type.
void RegisterServerWarScriptTypes() {
    GameBase::Core::AddExposedTypes("ServerWar", [](LuaInterpreter& lua) {
        ScriptDelegate::Register(lua);
        BindQuest(lua);
        BindRecords(lua);
        BindProxy(lua);
        BindSchedule(lua);
    });
}

}  // namespace Zel::ServerWar
