#include "crossserver/serverwar/ServerWarScriptTypes.h"

#include <cstdint>
#include <string>
#include <vector>

#include "crossserver/serverwar/ServerWarProxy.h"
#include "crossserver/serverwar/ServerWarUtil.h"
#include "framework/lua/LuaBindings.h"
#include "framework/lua/LuaClass.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"

namespace Zel::ServerWar {

namespace {

using GameBase::Core::LuaArgs;
using GameBase::Core::LuaClass;
using GameBase::Core::LuaError;
using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaResults;
using GameBase::Core::LuaValue;
using Model::ECountry;
using Model::ServerWarProxy;

uint32_t Unsigned(const LuaValue& v, const char* what) {
    const int64_t n = v.AsInteger();
    if (n < 0 || n > UINT32_MAX)
        throw LuaError(std::string(what) + ": out of range");
    return static_cast<uint32_t>(n);
}

ECountry Country(const LuaValue& v, const char* what) {
    const uint32_t n = Unsigned(v, what);
    if (n > static_cast<uint32_t>(ECountry::WeiLai))
        throw LuaError(std::string(what) + ": not a country");
    return static_cast<ECountry>(n);
}

LuaValue Players(const std::optional<Model::PlayerList>& list) {
    std::vector<LuaValue> ids;
    if (list)
        for (const Model::Player& p : *list) ids.emplace_back(p.battle_player().charid());
    return LuaValue(std::move(ids));
}

// ServerWarProxy.instance -> the model; its values read and written by name; the opponent lists as arrays of
// character ids; serverWarStatus as its phase and boundary.
void BindProxy(LuaInterpreter& lua) {
    using P = ServerWarProxy;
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
        .Get<P>("JifenRewardCount",
                [](P& p) { return LuaValue(static_cast<uint64_t>(p.JifenRewardList.size())); });
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("ServerWarProxy");
    statics.StaticGet("instance", [] { return LuaValue::Object(ServerWarProxy::instance); });
    lua.RegisterClass(std::move(statics));
}

void BindSchedule(LuaInterpreter& lua) {
    LuaClass util = LuaClass::Static("ServerWarUtil");
    util.StaticGet("ServerWarStatus",
                   [] { return LuaValue(ServerWarUtil::ServerWarStatus().eServerWarStatus); })
        .StaticCall("JifenWarLeftSecond",
                    [](LuaArgs) { return LuaResults{LuaValue(ServerWarUtil::JifenWarLeftSecond())}; })
        .StaticCall("ZhengbaWarLeftSecond",
                    [](LuaArgs) { return LuaResults{LuaValue(ServerWarUtil::ZhengbaWarLeftSecond())}; });
    lua.RegisterClass(std::move(util));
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

void RegisterServerWarScriptTypes() {
    GameBase::Core::AddExposedTypes("ServerWar", [](LuaInterpreter& lua) {
        BindProxy(lua);
        BindSchedule(lua);
    });
}

}  // namespace Zel::ServerWar
