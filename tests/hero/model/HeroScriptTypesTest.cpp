// The hero model as the scripts see it: the hero proxy with the owned heroes and the hero enumerations.
#include <gtest/gtest.h>

#include <string>

#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"
#include "tests/hero/model/HeroTestWorld.h"

namespace {

using GameBase::Core::LuaError;
using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaValue;

// Runs the text as a Lua chunk named "probe". The added "return " makes the expression's value the
// chunk's first result, and an empty result list becomes a default LuaValue. A script error leaves
// as a LuaError, which the bad-id checks rely on.
LuaValue Eval(const std::string& expression) {
    auto values = LuaInterpreter::Instance()->DoString("return " + expression, "probe");
    return values.empty() ? LuaValue() : values.front();
}

TEST(HeroScriptTypes, ScriptsReadTheOwnedHeroesThroughTheHeroProxy) {
    // The world comes first because its constructor runs the frame that starts the scripts. No
    // login is sent, so the count begins at 0.
    HeroTest::HeroWorld world;
    ASSERT_NE(LuaInterpreter::Instance(), nullptr);
    EXPECT_EQ(Eval("HeroProxy.instance.Count").AsInteger(), 0);
    world.heroes->UpdateHeroInfo(HeroTest::HeroRecord(101, 30));
    world.heroes->UpdateHeroInfo(HeroTest::HeroRecord(102, 12));
    EXPECT_EQ(Eval("HeroProxy.instance.Count").AsInteger(), 2);
    EXPECT_EQ(Eval("HeroProxy.instance:GetHero(102).level").AsInteger(), 12);
    EXPECT_EQ(Eval("HeroProxy.instance:GetHeroByDataID(101).level").AsInteger(), 30);
    // The comparison with nil is made inside Lua, so a plain boolean comes back.
    EXPECT_TRUE(Eval("HeroProxy.instance:GetHero(999) == nil").AsBool());
    EXPECT_FALSE(Eval("HeroProxy.instance:IsAlreadyHaveHero(999)").AsBool());
    EXPECT_EQ(Eval("#HeroProxy.instance:GetHeroeIDsList()").AsInteger(), 2);
    // Summing both levels, 30 + 12 = 42, keeps the check independent of the list's order.
    EXPECT_EQ(
        Eval("HeroProxy.instance:GetHeroesList()[1].level + HeroProxy.instance:GetHeroesList()[2].level")
            .AsInteger(),
        42);
    // A bad id is the script's error, not the client's crash.
    EXPECT_THROW(Eval("HeroProxy.instance:GetHero(-1)"), LuaError);
    // A missing argument must raise the same error type as a negative id.
    EXPECT_THROW(Eval("HeroProxy.instance:GetHero()"), LuaError);
}

TEST(HeroScriptTypes, TheHeroEnumerationsAreTablesOfTheirValues) {
    HeroTest::HeroWorld world;
    EXPECT_EQ(Eval("ECountry.Shu").AsInteger(), 2);
    EXPECT_EQ(Eval("ECountry.WeiLai").AsInteger(), 5);
    EXPECT_EQ(Eval("ESkillType.DaZhao").AsInteger(), 6);
    EXPECT_EQ(Eval("ESkillReceiverFilter3.QunXiong").AsInteger(), 6);
}

}  // namespace
