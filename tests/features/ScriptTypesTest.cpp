// What the scripts see of the client, as the client registers it at start-up (this program's main runs the
// same registrations): every exposed type is a global, and the models read through them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "battle/BattleComboController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleResMgr.h"
#include "battle/BattleRows.h"
#include "battle/BattleSoldierInfo.h"
#include "battle/BattleStartInfo.h"
#include "battle/ComboSkillInfo.h"
#include "battle/SoldierHeadView.h"
#include "battle/buff/BuffData.h"
#include "battle/soldier/SoldierInstance.h"
#include "crossserver/serverwar/ServerWarProxy.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaMgr.h"
#include "framework/lua/LuaValue.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameProxy.h"
#include "game/PropertyData.h"
#include "hero/model/FashionData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/MonsterData.h"
#include "home/HomePlayerInfo.h"
#include "home/NpcData.h"
#include "modes/uncharted/UnchartedController.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildRaidProxy.h"
#include "social/guild/GuildRitualInfo.h"
#include "tests/support/SourcePaths.h"

namespace {

using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaValue;

// A fresh client for one test: a runtime, a root object with the facade, language and script
// components, and a new interpreter. The interpreter, the config caches and the system language
// are reached through static calls and outlive the object, so they are reset on both ends. Game
// models are left out; a test adds the ones it needs to root, which lets it also check what
// scripts see before a model exists.
struct ScriptWorld {
    // As a member it outlives the destructor's body, which still steps it after destroying root.
    Engine::Runtime runtime;
    Engine::SceneObject* root = nullptr;

    ScriptWorld() {
        // Drops an interpreter left by an earlier test, so globals or state from that one cannot
        // satisfy a check here.
        LuaInterpreter::Shutdown();
        GameBase::Language::Language::SystemLanguage("English");
        Engine::Resources::Get().contentRoot(std::string(ZEL_SOURCE_DIR) + "/content");
        // Rows cached by an earlier test would otherwise be served in place of those under the
        // content root just set.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        root = Engine::SceneObject::Create("Main");
        root->AddComponent<Observers::Facade>();
        root->AddComponent<GameBase::Language::Language>()->InitPreCompileLanguage("3");
        root->AddComponent<GameBase::Core::LuaMgr>();
        // One step with no elapsed time lets the runtime process the new components before a test
        // evaluates its first script.
        runtime.Step(0.0);
    }
    // Takes the world down in the reverse of its building: the objects go first, with a step to
    // let the runtime finish their removal, and the interpreter is shut down only after that,
    // while no component of this world is left to use it.
    ~ScriptWorld() {
        Engine::SceneObject::Destroy(root);
        runtime.Step(0.0);
        LuaInterpreter::Shutdown();
        Zel::Game::ConfigCacheRegistry::ClearAll();
        GameBase::Language::Language::SystemLanguage("");
    }
    // Runs the expression as a chunk by putting "return" before it, so "#list" becomes "return
    // #list". Only the first result is kept, and a chunk without results gives a default value,
    // which lets tests call script methods just for their effect. A plain statement such as an
    // assignment would not parse. Script errors pass through as LuaError, which some tests expect.
    static LuaValue Eval(const std::string& expression) {
        auto values = LuaInterpreter::Instance()->DoString("return " + expression, "probe");
        return values.empty() ? LuaValue() : values.front();
    }
};

// Every game type the scripts read: the objects' classes are known to the interpreter, and the types the
// scripts reach by name (instances, rows by id, enumerations, helpers) are globals.
TEST(ScriptTypes, EveryTypeTheScriptsReadIsExposed) {
    // No game model is added here, so what is found comes from the registrations alone and not
    // from a live instance.
    ScriptWorld w;
    LuaInterpreter* lua = LuaInterpreter::Instance();
    ASSERT_NE(lua, nullptr);
    namespace Z = Zel;
    // Classes are looked up by their C++ type, the way an object handed to a script has to find
    // its methods. The name is compared as well, so a type registered under another class's name
    // fails too.
    const std::vector<std::pair<const char*, std::type_index>> objects = {
        {"BattleSoldierInfo", typeid(Z::Battle::Model::BattleSoldierInfo)},
        {"BattleStartInfo", typeid(Z::Battle::Model::BattleStartInfo)},
        {"BuffEffect", typeid(Z::Battle::Buff::BuffEffect)},
        {"SoldierInstance", typeid(Z::Battle::Soldier::SoldierInstance)},
        {"SoldierHeadView", typeid(Z::Battle::View::SoldierHeadView)},
        {"BattleResMgr", typeid(Z::Battle::BattleResMgr)},
        {"BattleComboController", typeid(Z::Battle::Controller::BattleComboController)},
        {"BattleProxy", typeid(Z::Battle::Model::BattleProxy)},
        {"GameProxy", typeid(Z::Game::GameProxy)},
        {"PropertyData", typeid(Z::Game::PropertyData)},
        {"GuildProxy", typeid(Z::Guild::Model::GuildProxy)},
        {"GuildRaidInfo", typeid(Z::Guild::Model::GuildRaidInfo)},
        {"GuildRitualInfo", typeid(Z::Guild::Model::GuildRitualInfo)},
        {"ComboSkillInfo", typeid(Z::Battle::Controller::ComboSkillInfo)},
        {"FashionData", typeid(Z::Hero::Model::FashionData)},
        {"HeroData", typeid(Z::Hero::Model::HeroData)},
        {"HeroInfo", typeid(Z::Hero::Model::HeroInfo)},
        {"HeroProxy", typeid(Z::Hero::Model::HeroProxy)},
        {"MonsterData", typeid(Z::Hero::Model::MonsterData)},
        {"SkillData", typeid(Z::Battle::Rows::SkillData)},
        {"HomePlayerInfo", typeid(Z::Home::Model::HomePlayerInfo)},
        {"NpcData", typeid(Z::Home::Model::NpcData)},
        {"ClientBattleHero", typeid(Z::Protocol::ClientBattleHero)},
        {"ServerWarProxy", typeid(Z::ServerWar::Model::ServerWarProxy)},
        {"UnchartedController", typeid(Z::Uncharted::Controller::UnchartedController)},
    };
    // The assertion ends the test at the first missing class, because the next line reads through
    // the pointer. The loop over the globals below uses expectations instead and reports each
    // missing name.
    for (const auto& [name, type] : objects) {
        const GameBase::Core::LuaClass* cls = lua->FindClass(type);
        ASSERT_NE(cls, nullptr) << name << " is not exposed to the scripts";
        EXPECT_EQ(cls->name(), name);
    }
    // This list overlaps the one above without matching it. Enumerations and helpers appear only
    // here, while classes such as HeroData or GuildRaidInfo are checked by type alone. An
    // undefined Lua global reads as nil, so a missing name fails the expectation and raises no
    // error.
    for (const char* name : {"BattleComboController",
                             "BattleProxy",
                             "BattleResMgr",
                             "EBattleEndType",
                             "EBuffResultType",
                             "ECountry",
                             "EMapSubType",
                             "EPropertyType",
                             "ERefershType",
                             "ESkillReceiverFilter3",
                             "ESkillType",
                             "GameData",
                             "GameProxy",
                             "PropertyData",
                             "GuildProxy",
                             "HeroUtilLua",
                             "FashionData",
                             "HeroProxy",
                             "MonsterData",
                             "NpcData",
                             "EffMgr",
                             "SoundMgr",
                             "ServerWarProxy",
                             "UnchartedController",
                             "SoldierHeadView"})
        EXPECT_FALSE(w.Eval(std::string(name)).IsNil()) << name << " is no global of the scripts";
}

TEST(ScriptTypes, ScriptsReadTheOwnGuildAndTheRowsAndManagersOfTheClient) {
    ScriptWorld w;
    // The comparison needs the GuildProxy global to exist: indexing a nil global would raise a
    // LuaError. A true result therefore means that the class is exposed and its instance is nil.
    EXPECT_TRUE(w.Eval("GuildProxy.instance == nil").AsBool()) << "no guild model yet";
    auto* guilds = w.root->AddComponent<Zel::Guild::Model::GuildProxy>();
    EXPECT_TRUE(w.Eval("GuildProxy.instance.MyGuildInfo == nil").AsBool()) << "no guild";
    EXPECT_TRUE(w.Eval("GuildProxy.instance.GuildMembersList == nil").AsBool());
    Zel::Protocol::ClientGuildInfo info;
    info.mutable_info()->set_id(7);
    info.mutable_info()->set_level(3);
    info.mutable_info()->set_name("Owls");
    info.set_myjob(2);
    // The fields come from a protocol record wrapped in the client's own type, and names may
    // differ on the way: myjob 2 is read by scripts as myPosition 2.
    guilds->SetMyGuildInfo(std::make_shared<Zel::Guild::Model::GuildInfo>(info));
    EXPECT_EQ(w.Eval("GuildProxy.instance.MyGuildInfo.level").AsInteger(), 3);
    EXPECT_EQ(w.Eval("GuildProxy.instance.MyGuildInfo.name").AsString(), "Owls");
    EXPECT_EQ(w.Eval("GuildProxy.instance.MyGuildInfo.myPosition").AsInteger(), 2);
    EXPECT_FALSE(w.Eval("GuildProxy.instance:ShowApprovalReminder()").AsBool()) << "no applicants";
    Zel::Protocol::ClientGuildMember member;
    member.set_charid(42);
    member.set_name("Finn");
    member.set_level(12);
    guilds->SetGuildMemberList({member});
    EXPECT_EQ(w.Eval("#GuildProxy.instance.GuildMembersList").AsInteger(), 1);
    // Script lists count from 1, so the only member, Finn, is at index 1.
    EXPECT_EQ(w.Eval("GuildProxy.instance.GuildMembersList[1].name").AsString(), "Finn");
    // Rows of the demo tables.
    EXPECT_EQ(w.Eval("MonsterData.GetMonsterData(3001).monsterLv").AsInteger(), 5);
    EXPECT_EQ(w.Eval("MonsterData.GetMonsterData(3001).model").AsString(), "models/monster/wolf/a");
    // Index 3 is the third skill of the row, again counted from 1.
    EXPECT_EQ(w.Eval("MonsterData.GetMonsterData(3001).skillIdArr[3]").AsInteger(), 2002);
    EXPECT_EQ(w.Eval("NpcData.GetNpcData(1).FunctionIDList[2]").AsInteger(), 37);
    // A row that the table lacks is nil, not an error; a negative id is the script's error.
    EXPECT_TRUE(w.Eval("MonsterData.GetMonsterData(999999999) == nil").AsBool());
    EXPECT_TRUE(w.Eval("NpcData.GetNpcData(0) == nil").AsBool());
    EXPECT_THROW(w.Eval("MonsterData.GetMonsterData(-1)"), GameBase::Core::LuaError);
    // Only a lower bound is checked, so the test does not depend on the exact value.
    EXPECT_TRUE(w.Eval("EffMgr.FOREVER > 1e30").AsBool());
    EXPECT_TRUE(w.Eval("BattleComboController.instance == nil").AsBool()) << "no battle running";
    EXPECT_TRUE(w.Eval("UnchartedController.instance == nil").AsBool());
}

TEST(ScriptTypes, ScriptsReadTheRitualRecordAndTheWarFlagOfTheGuildModel) {
    ScriptWorld w;
    auto* guilds = w.root->AddComponent<Zel::Guild::Model::GuildProxy>();
    EXPECT_TRUE(w.Eval("GuildProxy.instance.MyRitualInfo == nil").AsBool()) << "no ritual notice yet";
    EXPECT_FALSE(w.Eval("GuildProxy.instance.CanStartGuildBattle").AsBool());
    auto ritual = std::make_shared<Zel::Guild::Model::GuildRitualInfo>();
    ritual->myRitualDays = 6;
    ritual->ritualIndex = 2;
    // Index 2 counts from 0 here. Scripts see the same flag at hasReceivedProgressReward[3], since
    // their lists start at 1, while HasReceivedChest passes its argument on in the C++ numbering
    // and takes 2.
    ritual->hasReceivedProgressReward[2] = true;
    guilds->MyRitualInfo(ritual);
    EXPECT_EQ(w.Eval("GuildProxy.instance.MyRitualInfo.myRitualDays").AsInteger(), 6);
    EXPECT_EQ(w.Eval("GuildProxy.instance.MyRitualInfo.ritualIndex").AsInteger(), 2);
    EXPECT_FALSE(w.Eval("GuildProxy.instance.MyRitualInfo.hasReceivedSevenDayReward").AsBool());
    // Four chests make 0 to 3 the valid arguments of HasReceivedChest; 9 lies outside and must
    // answer false, not raise an error.
    EXPECT_EQ(w.Eval("#GuildProxy.instance.MyRitualInfo.hasReceivedProgressReward").AsInteger(), 4);
    EXPECT_TRUE(w.Eval("GuildProxy.instance.MyRitualInfo.hasReceivedProgressReward[3]").AsBool());
    EXPECT_TRUE(w.Eval("GuildProxy.instance.MyRitualInfo:HasReceivedChest(2)").AsBool());
    EXPECT_FALSE(w.Eval("GuildProxy.instance.MyRitualInfo:HasReceivedChest(0)").AsBool());
    EXPECT_FALSE(w.Eval("GuildProxy.instance.MyRitualInfo:HasReceivedChest(9)").AsBool())
        << "past the chests";
    // The record the scripts see is the model's: the day change shows through.
    guilds->DailyRefresh();
    // ritualIndex was 2 before the refresh. A copy taken when the record was first read would
    // still show 2.
    EXPECT_EQ(w.Eval("GuildProxy.instance.MyRitualInfo.ritualIndex").AsInteger(), 0);
    // A phase reported with seconds left sets the war flag.
    guilds->RefreshWarStat(true, 30);
    EXPECT_TRUE(w.Eval("GuildProxy.instance.CanStartGuildBattle").AsBool());
    // The expected value is asked of the model, so the check is that the script call reaches the
    // same method, whatever number it gives.
    EXPECT_EQ(w.Eval("GuildProxy.instance:GetRemainWarTimes()").AsInteger(),
              static_cast<int64_t>(guilds->GetRemainWarTimes()));
}

// Raid state lives in GuildRaidProxy, yet scripts ask GuildProxy for it. Each read or call below
// goes through the guild instance and is compared with the raid model or the demo table behind it.
TEST(ScriptTypes, ScriptsReadTheRaidStateThroughTheGuildModel) {
    ScriptWorld w;
    w.root->AddComponent<Zel::Guild::Model::GuildProxy>();
    // The guild model is present at this point, so the nil comes from the absent raid model and
    // must not be an error.
    EXPECT_TRUE(w.Eval("GuildProxy.instance.PassedRaidId == nil").AsBool()) << "no raid model yet";
    auto* raid = w.root->AddComponent<Zel::Guild::Model::GuildRaidProxy>();
    // The attack's country values, set by the client and there for the scripts.
    raid->myCountryInBattle = Zel::Hero::Model::ECountry::Wu;
    // The float 0.3f is not exactly 0.3 once widened to a script number, hence the tolerance in
    // the check below.
    raid->myCountryAddPercentInBattle = 0.3f;
    EXPECT_EQ(w.Eval("GuildProxy.instance.myCountryInBattle").AsInteger(), 3);
    EXPECT_NEAR(w.Eval("GuildProxy.instance.myCountryAddPercentInBattle").AsNumber(), 0.3, 1e-6);
    EXPECT_EQ(w.Eval("GuildProxy.instance:GetRaidStagePropType(1)").AsInteger(), 1);
    EXPECT_EQ(w.Eval("GuildProxy.instance:GetRaidStagePropType(0)").AsInteger(), 2);
    // The chapters of the demo table, built on the first look-up.
    EXPECT_EQ(w.Eval("GuildProxy.instance:TryGetRaidInfo(2).TerritoryID").AsInteger(), 2);
    EXPECT_EQ(w.Eval("#GuildProxy.instance.GuildRaidInfos").AsInteger(),
              static_cast<int64_t>(raid->GuildRaidInfos().size()));
    // A raid object returned by one call is passed back as an argument to another, so this covers
    // both directions of the conversion. The chapter before 2 is 1.
    EXPECT_EQ(
        w.Eval("GuildProxy.instance:GetPrevGuildRaid(GuildProxy.instance:TryGetRaidInfo(2)).TerritoryID")
            .AsInteger(),
        1);
    // An unknown id gives nil, while a negative one raises an error because it is not a valid id
    // at all.
    EXPECT_TRUE(w.Eval("GuildProxy.instance:TryGetRaidInfo(999) == nil").AsBool());
    EXPECT_THROW(w.Eval("GuildProxy.instance:TryGetRaidInfo(-1)"), GameBase::Core::LuaError);
    EXPECT_EQ(w.Eval("GuildProxy.instance.CurrentTargetID").AsInteger(),
              static_cast<int64_t>(raid->CurrentTargetID()));
    // The scripts' writes reach the model.
    w.Eval("GuildProxy.instance:UpdatePassedRaidId(2)");
    EXPECT_EQ(raid->PassedRaidId(), 2u);
    EXPECT_EQ(w.Eval("GuildProxy.instance.PassedRaidId").AsInteger(), 2);
    // With 2 as the last passed raid, the earlier raid 1 counts as cleared.
    EXPECT_TRUE(w.Eval("GuildProxy.instance:TryGetRaidInfo(1).IsBattleCleared").AsBool());
    w.Eval("GuildProxy.instance:UpdateResetType(true)");
    EXPECT_TRUE(w.Eval("GuildProxy.instance.IsRaidResetBack").AsBool());
    EXPECT_FALSE(w.Eval("GuildProxy.instance:IsTodayActiveRaid(1)").AsBool()) << "no server record today";
    // Either boolean is accepted; only nil, meaning that the property is not exposed, fails.
    EXPECT_FALSE(w.Eval("GuildProxy.instance.ShowMapReminder").IsNil());
    // The values written above were 2 and true, so reading 0 and false from the model shows that
    // the call cleared both.
    w.Eval("GuildProxy.instance:ClearAllRaidInfo()");
    EXPECT_EQ(raid->PassedRaidId(), 0u);
    EXPECT_FALSE(raid->IsRaidResetBack());
}

}  // namespace
