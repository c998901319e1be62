#include "social/guild/GuildScriptTypes.h"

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

namespace Zel::Guild {

namespace {

using GameBase::Core::LuaArgs;
using GameBase::Core::LuaClass;
using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaResults;
using GameBase::Core::LuaValue;
using Model::GuildInfo;
using Model::GuildProxy;

using Member = Protocol::ClientGuildMember;

// A member record (a copy: the scripts keep no reference into the model's list): charid, name, level, vip,
// effect, online, job, devote, dailyDevote
void BindGuildMember(LuaInterpreter& lua) {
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
    if (!list)
        return {};
    std::vector<LuaValue> items;
    for (const auto& m : *list) items.push_back(LuaValue::Shared(std::make_shared<Member>(m)));
    return LuaValue(std::move(items));
}

// GuildInfo (read only): id, level, exp, maxExp, leader, leaderName, memberCount, maxMemberCount, name,
// notice, manifesto, myPosition, todayRitualProgress, techLevel, techExp, warExp
void BindGuildInfo(LuaInterpreter& lua) {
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

// GuildProxy.instance -> GuildProxy|nil; proxy.MyGuildInfo (GuildInfo|nil), proxy.GuildMembersList and
// proxy.GuildApprovalList (arrays of ClientGuildMember, nil before the first list), proxy.GuildNewsList
// (array of texts|nil), proxy.WarMessages; the red points proxy:ShowMainReminder(), ShowApprovalReminder(),
// ShowRitualReminder(), ShowTerritoryReminder(), ShowGuildWarReminder(); proxy:MySkillLevel(skillId)
void BindGuildProxy(LuaInterpreter& lua) {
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
        .Get<GuildProxy>("WarMessages",
                         [](GuildProxy& p) {
                             std::vector<LuaValue> texts(p.WarMessages().begin(), p.WarMessages().end());
                             return LuaValue(std::move(texts));
                         })
        .Call<GuildProxy>("ShowMainReminder", flag(&GuildProxy::ShowMainReminder))
        .Call<GuildProxy>("ShowApprovalReminder", flag(&GuildProxy::ShowApprovalReminder))
        .Call<GuildProxy>("ShowRitualReminder", flag(&GuildProxy::ShowRitualReminder))
        .Call<GuildProxy>("ShowTerritoryReminder", flag(&GuildProxy::ShowTerritoryReminder))
        .Call<GuildProxy>("ShowGuildWarReminder", flag(&GuildProxy::ShowGuildWarReminder))
        .Call<GuildProxy>("MySkillLevel", [](GuildProxy& p, LuaArgs a) {
            const int64_t id = a.empty() ? 0 : a[0].AsInteger();
            return LuaResults{LuaValue(id > 0 ? p.MySkillLevel(static_cast<uint32_t>(id)) : 0u)};
        });
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("GuildProxy");
    statics.StaticGet("instance", [] { return LuaValue::Object(GuildProxy::instance); });
    lua.RegisterClass(std::move(statics));
}

}  // namespace

void RegisterGuildScriptTypes() {
    GameBase::Core::AddExposedTypes("Guild", [](LuaInterpreter& lua) {
        BindGuildMember(lua);
        BindGuildInfo(lua);
        BindGuildProxy(lua);
    });
}

}  // namespace Zel::Guild
