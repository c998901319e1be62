/*
 * Exposes the guild models to Lua scripts. RegisterGuildScriptTypes hands a callback to the script
 * layer; when it runs with an interpreter, each class is described through a LuaClass builder and
 * moved into RegisterClass. Scripts start at GuildProxy.instance and reach the other types through
 * its members. Member records are copied for scripts, while guild, ritual and raid objects are
 * passed as shared pointers to the model's own. The raid state lives in a separate GuildRaidProxy,
 * yet scripts see it as further members of GuildProxy.
 */
#include "social/guild/GuildScriptTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/lua/LuaBindings.h"
#include "framework/lua/LuaClass.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"
#include "protocol/proto/guild.pb.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildRaidInfo.h"
#include "social/guild/GuildRaidProxy.h"
#include "social/guild/GuildRitualInfo.h"

namespace Zel::Guild {

namespace {

using GameBase::Core::LuaArgs;
using GameBase::Core::LuaClass;
using GameBase::Core::LuaError;
using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaResults;
using GameBase::Core::LuaValue;
using Model::GuildInfo;
using Model::GuildProxy;
using Model::GuildRaidInfo;
using Model::GuildRaidProxy;
using Model::GuildRitualInfo;
using RaidPtr = GuildRaidProxy::InfoPtr;

using Member = Protocol::ClientGuildMember;

// A member record (a copy: the scripts keep no reference into the model's list): charid, name, level, vip,
// effect, online, job, devote, dailyDevote
void BindGuildMember(LuaInterpreter& lua) {
    // Script names need not match the accessor's spelling: dailyDevote reads dailydevote(). job is
    // cast so that scripts get a plain integer.
    LuaClass cls = LuaClass::Of<Member>("ClientGuildMember");
    cls.Get<Member>("charid", [](Member& m) { return LuaValue(m.charid()); })
        .Get<Member>("name", [](Member& m) { return LuaValue(m.name()); })
        .Get<Member>("level", [](Member& m) { return LuaValue(m.level()); })
        .Get<Member>("vip", [](Member& m) { return LuaValue(m.vip()); })
        .Get<Member>("effect", [](Member& m) { return LuaValue(m.effect()); })
        .Get<Member>("online", [](Member& m) { return LuaValue(m.online()); })
        .Get<Member>("job", [](Member& m) { return LuaValue(static_cast<int64_t>(m.job())); })
        .Get<Member>("devote", [](Member& m) { return LuaValue(m.devote()); })
        .Get<Member>("dailyDevote", [](Member& m) { return LuaValue(m.dailydevote()); });
    lua.RegisterClass(std::move(cls));
}

LuaValue Members(const std::optional<GuildProxy::MemberList>& list) {
    // No list yet and an empty list differ for scripts: the first gives nil, the second an array
    // without items.
    if (!list)
        return {};
    std::vector<LuaValue> items;
    // Each record gets its own copy, so it stays valid when the model replaces its list. The
    // copying repeats on every read of the property, so a script looping over members does best to
    // read the list once into a local.
    for (const auto& m : *list) items.push_back(LuaValue::Shared(std::make_shared<Member>(m)));
    return LuaValue(std::move(items));
}

// GuildInfo (read only): id, level, exp, maxExp, leader, leaderName, memberCount, maxMemberCount, name,
// notice, manifesto, myPosition, todayRitualProgress, techLevel, techExp, warExp
void BindGuildInfo(LuaInterpreter& lua) {
    // The getters read the object at the moment a script asks, so a script that keeps a GuildInfo
    // sees later changes made to that same object.
    LuaClass cls = LuaClass::Of<GuildInfo>("GuildInfo");
    cls.Get<GuildInfo>("id", [](GuildInfo& g) { return LuaValue(g.id); })
        .Get<GuildInfo>("level", [](GuildInfo& g) { return LuaValue(g.level); })
        .Get<GuildInfo>("exp", [](GuildInfo& g) { return LuaValue(g.exp); })
        .Get<GuildInfo>("maxExp", [](GuildInfo& g) { return LuaValue(g.maxExp); })
        .Get<GuildInfo>("leader", [](GuildInfo& g) { return LuaValue(g.leader); })
        .Get<GuildInfo>("leaderName", [](GuildInfo& g) { return LuaValue(g.leaderName); })
        .Get<GuildInfo>("memberCount", [](GuildInfo& g) { return LuaValue(g.memberCount); })
        .Get<GuildInfo>("maxMemberCount", [](GuildInfo& g) { return LuaValue(g.maxMemberCount); })
        .Get<GuildInfo>("name", [](GuildInfo& g) { return LuaValue(g.name); })
        .Get<GuildInfo>("notice", [](GuildInfo& g) { return LuaValue(g.notice); })
        .Get<GuildInfo>("manifesto", [](GuildInfo& g) { return LuaValue(g.manifesto); })
        .Get<GuildInfo>("myPosition", [](GuildInfo& g) { return LuaValue(g.myPosition); })
        .Get<GuildInfo>("todayRitualProgress", [](GuildInfo& g) { return LuaValue(g.todayRitualProgress); })
        .Get<GuildInfo>("techLevel", [](GuildInfo& g) { return LuaValue(g.techLevel); })
        .Get<GuildInfo>("techExp", [](GuildInfo& g) { return LuaValue(g.techExp); })
        .Get<GuildInfo>("warExp", [](GuildInfo& g) { return LuaValue(g.warExp); });
    lua.RegisterClass(std::move(cls));
}

// The member's ritual of the day (read only): myRitualDays, hasReceivedSevenDayReward, ritualIndex,
// hasReceivedProgressReward (array of the four chest flags), r:HasReceivedChest(index from 0)
void BindGuildRitualInfo(LuaInterpreter& lua) {
    using I = GuildRitualInfo;
    LuaClass cls = LuaClass::Of<I>("GuildRitualInfo");
    cls.Get<I>("myRitualDays", [](I& r) { return LuaValue(r.myRitualDays); })
        .Get<I>("hasReceivedSevenDayReward", [](I& r) { return LuaValue(r.hasReceivedSevenDayReward); })
        .Get<I>("ritualIndex", [](I& r) { return LuaValue(r.ritualIndex); })
        .Get<I>("hasReceivedProgressReward",
                [](I& r) {
                    std::vector<LuaValue> flags(r.hasReceivedProgressReward.begin(),
                                                r.hasReceivedProgressReward.end());
                    return LuaValue(std::move(flags));
                })
        .Call<I>("HasReceivedChest", [](I& r, LuaArgs a) {
            // A missing argument turns into -1 and, like other negatives, gives false. From 4 up
            // HasReceivedChest itself answers false, so only 0 to 3 can give true.
            const int64_t index = a.empty() ? -1 : a[0].AsInteger();
            return LuaResults{LuaValue(index >= 0 && r.HasReceivedChest(static_cast<size_t>(index)))};
        });
    lua.RegisterClass(std::move(cls));
}

// A raid chapter (the model's own, read only): TerritoryID, mIsCurrentGuildBattleTarget, IsTargetCompleted,
// IsReceivedCompleteReward, IsBattleCleared, HasTookPart, IsFirstStage, GuildLvExceed, FullName,
// CurrentChapterProgress, StageCount
void BindGuildRaidInfo(LuaInterpreter& lua) {
    using I = GuildRaidInfo;
    // Most of these call a method of the model at each read, though scripts see them as plain
    // properties. The cast on StageCount gives the size one fixed width, as size_t differs between
    // platforms.
    LuaClass cls = LuaClass::Of<I>("GuildRaidInfo");
    cls.Get<I>("TerritoryID", [](I& i) { return LuaValue(i.TerritoryID()); })
        .Get<I>("mIsCurrentGuildBattleTarget", [](I& i) { return LuaValue(i.mIsCurrentGuildBattleTarget); })
        .Get<I>("IsTargetCompleted", [](I& i) { return LuaValue(i.IsTargetCompleted()); })
        .Get<I>("IsReceivedCompleteReward", [](I& i) { return LuaValue(i.IsReceivedCompleteReward()); })
        .Get<I>("IsBattleCleared", [](I& i) { return LuaValue(i.IsBattleCleared()); })
        .Get<I>("HasTookPart", [](I& i) { return LuaValue(i.HasTookPart()); })
        .Get<I>("IsFirstStage", [](I& i) { return LuaValue(i.IsFirstStage()); })
        .Get<I>("GuildLvExceed", [](I& i) { return LuaValue(i.GuildLvExceed()); })
        .Get<I>("FullName", [](I& i) { return LuaValue(i.FullName()); })
        .Get<I>("CurrentChapterProgress", [](I& i) { return LuaValue(i.CurrentChapterProgress()); })
        .Get<I>("StageCount", [](I& i) { return LuaValue(static_cast<uint64_t>(i.mRaidStages.size())); });
    lua.RegisterClass(std::move(cls));
}

LuaValue Raid(const RaidPtr& info) {
    return info ? LuaValue::Shared(info) : LuaValue();
}

// A script's chapter id or stage index: a whole number from 0 up.
uint32_t Number(const LuaArgs& a, size_t i, const char* what) {
    // A missing argument becomes -1 and so fails the same range test as a negative one. The upper
    // bound keeps the cast from wrapping: 4294967296 would otherwise turn into 0. The text in what
    // names the script call in the error.
    const int64_t n = i < a.size() ? a[i].AsInteger() : -1;
    if (n < 0 || n > UINT32_MAX)
        throw LuaError(std::string(what) + ": wants a number from 0 up");
    return static_cast<uint32_t>(n);
}

// The raid state beside the guild model, as members of GuildProxy: nil (or no result) before the raid model
// exists. The two country values are set when an attack starts; the client itself never reads them.
void BindRaidMembers(LuaClass& cls) {
    using R = GuildRaidProxy;
    // Wraps a raid reader as a GuildProxy property. The proxy argument is ignored and the raid
    // model is looked up at each read, so binding may happen before the model exists and scripts
    // get nil until then. read is captured by value because this parameter is gone by the time
    // scripts run; cls is used only while binding, so a reference is enough.
    auto get = [&cls](const char* name, std::function<LuaValue(R&)> read) {
        cls.Get<GuildProxy>(name, [read](GuildProxy&) {
            R* raid = R::Instance();
            return raid ? read(*raid) : LuaValue();
        });
    };
    // The same for methods: without a raid model the body does not run, so nothing is returned and
    // bad arguments raise no error either.
    auto call = [&cls](const char* name, std::function<LuaResults(R&, LuaArgs)> run) {
        cls.Call<GuildProxy>(name, [run](GuildProxy&, LuaArgs a) {
            R* raid = R::Instance();
            return raid ? run(*raid, a) : LuaResults{};
        });
    };
    get("myCountryInBattle", [](R& r) { return LuaValue(r.myCountryInBattle); });
    get("myCountryAddPercentInBattle", [](R& r) { return LuaValue(r.myCountryAddPercentInBattle); });
    get("PassedRaidId", [](R& r) { return LuaValue(r.PassedRaidId()); });
    get("CurrentBattleInfo", [](R& r) { return Raid(r.CurrentBattleInfo()); });
    get("GuildRaidInfos", [](R& r) {
        // The array follows the order in which the model's container yields the chapters; the ids
        // that serve as keys are left out.
        std::vector<LuaValue> infos;
        for (const auto& [id, info] : r.GuildRaidInfos()) infos.push_back(Raid(info));
        return LuaValue(std::move(infos));
    });
    get("CurrentTargetID", [](R& r) { return LuaValue(r.CurrentTargetID()); });
    get("IsRaidResetBack", [](R& r) { return LuaValue(r.IsRaidResetBack()); });
    get("HasReceivedTargetClearReward", [](R& r) { return LuaValue(r.HasReceivedTargetClearReward()); });
    get("ShowFistClearRewardRemind", [](R& r) { return LuaValue(r.ShowFistClearRewardRemind()); });
    get("ShowMapReminder", [](R& r) { return LuaValue(r.ShowMapReminder()); });
    call("ClearAllRaidInfo", [](R& r, LuaArgs) {
        r.ClearAllRaidInfo();
        return LuaResults{};
    });
    call("TryGetRaidInfo",
         [](R& r, LuaArgs a) { return LuaResults{Raid(r.TryGetRaidInfo(Number(a, 0, "TryGetRaidInfo")))}; });
    call("UpdatePassedRaidId", [](R& r, LuaArgs a) {
        r.UpdatePassedRaidId(Number(a, 0, "UpdatePassedRaidId"));
        return LuaResults{};
    });
    call("UpdateResetType", [](R& r, LuaArgs a) {
        // A call without an argument counts as false rather than as an error, unlike the numeric
        // calls around it.
        r.UpdateResetType(!a.empty() && a[0].AsBool());
        return LuaResults{};
    });
    call("IsTodayActiveRaid", [](R& r, LuaArgs a) {
        return LuaResults{LuaValue(r.IsTodayActiveRaid(Number(a, 0, "IsTodayActiveRaid")))};
    });
    // This one asks a static function and needs no raid object, yet as it goes through call it
    // still gives no result until the raid model exists. The same holds for
    // IsChapterStageRewardReceived and GetRaidStagePropType.
    call("IsFirstClearRewardReceived", [](R&, LuaArgs a) {
        return LuaResults{
            LuaValue(R::IsFirstClearRewardReceived(Number(a, 0, "IsFirstClearRewardReceived")))};
    });
    call("IsChapterStageRewardReceived", [](R&, LuaArgs a) {
        // Read into locals one after the other, because C++ leaves the order of function arguments
        // open; with both missing, the error is always raised for the chapter.
        const uint32_t chapter = Number(a, 0, "IsChapterStageRewardReceived");
        const uint32_t stage = Number(a, 1, "IsChapterStageRewardReceived");
        return LuaResults{LuaValue(R::IsChapterStageRewardReceived(chapter, stage))};
    });
    call("GetPrevGuildRaid", [](R& r, LuaArgs a) {
        // Takes a chapter object, such as one from GuildRaidInfos, and not an id. The null test
        // has to come before the dereference below.
        std::shared_ptr<GuildRaidInfo> info = a.empty() ? nullptr : a[0].AsShared<GuildRaidInfo>();
        if (!info)
            throw LuaError("GetPrevGuildRaid: wants a GuildRaidInfo");
        return LuaResults{Raid(r.GetPrevGuildRaid(*info))};
    });
    call("GetRaidStagePropType", [](R&, LuaArgs a) {
        return LuaResults{LuaValue(R::GetRaidStagePropType(Number(a, 0, "GetRaidStagePropType")))};
    });
    call("ShowRaidTreasureRemind", [](R& r, LuaArgs a) {
        return LuaResults{LuaValue(r.ShowRaidTreasureRemind(Number(a, 0, "ShowRaidTreasureRemind")))};
    });
}

// GuildProxy.instance -> GuildProxy|nil; proxy.MyGuildInfo (GuildInfo|nil), proxy.GuildMembersList and
// proxy.GuildApprovalList (arrays of ClientGuildMember, nil before the first list), proxy.GuildNewsList
// (array of texts|nil), proxy.MyRitualInfo (GuildRitualInfo|nil), proxy.WarMessages, the war flag
// proxy.CanStartGuildBattle and proxy:GetRemainWarTimes(); the red points proxy:ShowMainReminder(),
// ShowApprovalReminder(), ShowRitualReminder(), ShowTerritoryReminder(), ShowGuildWarReminder();
// proxy:MySkillLevel(skillId); and the raid members of BindRaidMembers
void BindGuildProxy(LuaInterpreter& lua) {
    // Turns a const bool method of GuildProxy into a script method that ignores its arguments. The
    // member pointer is copied into the inner lambda, since the parameter test ends with the call
    // to flag.
    auto flag = [](bool (GuildProxy::*test)() const) {
        return [test](GuildProxy& p, LuaArgs) { return LuaResults{LuaValue((p.*test)())}; };
    };
    LuaClass cls = LuaClass::Of<GuildProxy>("GuildProxy");
    cls.Get<GuildProxy>(
           "MyGuildInfo",
           [](GuildProxy& p) { return p.MyGuildInfo() ? LuaValue::Shared(p.MyGuildInfo()) : LuaValue(); })
        .Get<GuildProxy>("GuildMembersList", [](GuildProxy& p) { return Members(p.GuildMembersList()); })
        .Get<GuildProxy>("GuildApprovalList", [](GuildProxy& p) { return Members(p.GuildApprovalList()); })
        .Get<GuildProxy>("GuildNewsList",
                         [](GuildProxy& p) {
                             if (!p.GuildNewsList())
                                 return LuaValue();
                             std::vector<LuaValue> texts(p.GuildNewsList()->begin(),
                                                         p.GuildNewsList()->end());
                             return LuaValue(std::move(texts));
                         })
        .Get<GuildProxy>(
            "MyRitualInfo",
            [](GuildProxy& p) { return p.MyRitualInfo() ? LuaValue::Shared(p.MyRitualInfo()) : LuaValue(); })
        .Get<GuildProxy>("CanStartGuildBattle",
                         [](GuildProxy& p) { return LuaValue(p.CanStartGuildBattle()); })
        .Call<GuildProxy>("GetRemainWarTimes",
                          [](GuildProxy& p, LuaArgs) { return LuaResults{LuaValue(p.GetRemainWarTimes())}; })
        .Get<GuildProxy>("WarMessages",
                         [](GuildProxy& p) {
                             // No nil case here: scripts get an array even when there are no
                             // messages, so they can loop over it untested.
                             std::vector<LuaValue> texts(p.WarMessages().begin(), p.WarMessages().end());
                             return LuaValue(std::move(texts));
                         })
        .Call<GuildProxy>("ShowMainReminder", flag(&GuildProxy::ShowMainReminder))
        .Call<GuildProxy>("ShowApprovalReminder", flag(&GuildProxy::ShowApprovalReminder))
        .Call<GuildProxy>("ShowRitualReminder", flag(&GuildProxy::ShowRitualReminder))
        .Call<GuildProxy>("ShowTerritoryReminder", flag(&GuildProxy::ShowTerritoryReminder))
        .Call<GuildProxy>("ShowGuildWarReminder", flag(&GuildProxy::ShowGuildWarReminder))
        .Call<GuildProxy>("MySkillLevel", [](GuildProxy& p, LuaArgs a) {
            // A missing, zero or negative id gives level 0 without asking the model; the test
            // before the cast keeps -1 from becoming 4294967295.
            const int64_t id = a.empty() ? 0 : a[0].AsInteger();
            return LuaResults{LuaValue(id > 0 ? p.MySkillLevel(static_cast<uint32_t>(id)) : 0u)};
        });
    // Has to come before RegisterClass, which is given cls by move; members added afterwards would
    // not reach the registered class.
    BindRaidMembers(cls);
    lua.RegisterClass(std::move(cls));
    // A second class of the same name carries the static side: GuildProxy.instance is read afresh
    // at each access, so scripts see the current instance, while members such as MyGuildInfo
    // belong to the object it returns.
    LuaClass statics = LuaClass::Static("GuildProxy");
    statics.StaticGet("instance", [] { return LuaValue::Object(GuildProxy::instance); });
    lua.RegisterClass(std::move(statics));
}

}  // namespace

void RegisterGuildScriptTypes() {
    // The types that the proxy's members return are registered ahead of GuildProxy itself; a new
    // Bind function has to be called here to reach scripts.
    GameBase::Core::AddExposedTypes("Guild", [](LuaInterpreter& lua) {
        BindGuildMember(lua);
        BindGuildInfo(lua);
        BindGuildRaidInfo(lua);
        BindGuildRitualInfo(lua);
        BindGuildProxy(lua);
    });
}

}  // namespace Zel::Guild
