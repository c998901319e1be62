// The battle's script formulas: names, argument order and the conversion of their results.
#include "SkillTestWorld.h"
#include "battle/skill/BattleFormula.h"
#include "protocol/proto/shared_records.pb.h"

namespace SkillTest {
namespace {

using Zel::Battle::BattleFormula;

// The added "return" turns an expression into a chunk with a result. It runs in the same
// interpreter as the worlds' Lua calls, so it sees globals set there, such as info and hits. Only
// the first result is kept; a chunk without results gives an empty LuaValue.
GameBase::Core::LuaValue Eval(const std::string& expression) {
    auto r = GameBase::Core::LuaInterpreter::Instance()->DoString("return " + expression, "probe");
    return r.empty() ? GameBase::Core::LuaValue() : r.front();
}

// The scripts reach the running battle: its lists, its seeded draw, its delegates and operations, and they
// write a fighter's record.
TEST(FormulaTest, ScriptsReachTheBattleAndWriteAFightersRecord) {
    // The script stores the battle, a fighter's record and a list of hits in globals, which the
    // later snippets go on using. Its handler is added before any hit point changes, so it catches
    // the loss below. Lua lists count from 1: MySoldierList[1] is "me".
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    w.Add("foe", true, Attributes(1000));
    w.Lua(
        "b = BattleProxy.instance hits = {} "
        "function onHp(s, o, n) hits[#hits + 1] = s.BattleSoldierInfo.soldierName .. ':' .. math.floor(o) .. "
        "'>' .. math.floor(n) end "
        "b.changeSoldierHpHandler:Add(onHp) "
        "info = b.MySoldierList[1].BattleSoldierInfo "
        "info.soldierModel = 'hero/x/b' info.starLevel = 4 info.pvpAtkParam = 1.5 info.playerCharId = 99");
    EXPECT_EQ(me->BattleSoldierInfo()->soldierModel, "hero/x/b");
    EXPECT_EQ(me->BattleSoldierInfo()->starLevel(), 4);
    EXPECT_FLOAT_EQ(me->BattleSoldierInfo()->pvpAtkParam, 1.5f);
    EXPECT_EQ(me->BattleSoldierInfo()->playerCharId, 99u);
    // A star level that does not fit is refused with an error and not cut down; in 8 bits, 300
    // would quietly become 44.
    EXPECT_THROW(w.Lua("info.starLevel = 300"), GameBase::Core::LuaError);
    EXPECT_EQ(Eval("info:GetLevelBySkillId(2001)").AsInteger(), 1);
    EXPECT_EQ(Eval("#b.EnemySoldierList").AsInteger(), 1);
    EXPECT_EQ(
        Eval("b:GetOpponentSoldierList(b.MySoldierList[1])[1].BattleSoldierInfo.soldierName").AsString(),
        "foe");
    // The script's draw is the battle's own: the next draw of the code follows it.
    const int64_t drawn = Eval("b.Random:Next(0, 1000)").AsInteger();
    // A second generator with the same seed must give the same first number. This holds only while
    // nothing in the battle has drawn before, so a step that draws must not be put ahead of the
    // script's draw.
    Zel::Battle::Model::BattleRandom fresh(w.seed);
    EXPECT_EQ(drawn, fresh.Next(0, 1000));
    me->ChangeHp(-100, false, false);
    // 1000 - 100 = 900. The handler's math.floor turns the amounts into integers, which Lua joins
    // as "1000" and not "1000.0".
    EXPECT_EQ(Eval("table.concat(hits, '|')").AsString(), "me:1000>900");
    w.Lua("b.Pause = true");
    EXPECT_TRUE(w.battle->Pause());
    w.Lua("b.Pause = false b.CurrentSpeed = 2");
    EXPECT_FLOAT_EQ(w.battle->CurrentSpeed(), 2.0f);
    // 9 is no end type, so the call throws; the valid call after it still ends the battle.
    EXPECT_THROW(w.Lua("b:EndBattle(9, 0)"), GameBase::Core::LuaError);
    w.Lua("b:EndBattle(EBattleEndType.Normal, 0)");
    EXPECT_EQ(w.battle->EBattleEndType(), Zel::Battle::Model::EBattleEndType::Normal);
}

// A fighter's country, gender and hero type are typed in its record and travel to the scripts as numbers.
TEST(FormulaTest, TheRecordsTypedFieldsReachTheScriptsAsNumbers) {
    SkillWorld w;
    // The last argument is the country: 2 is Shu. The reference below is to the live record, so
    // the script's writes show up in it.
    auto* me = w.Add("me", false, Attributes(1000), 2);
    const auto& info = me->BattleSoldierInfo();
    EXPECT_EQ(info->eCountry, Zel::Hero::Model::ECountry::Shu);
    EXPECT_EQ(info->eHeroType, Zel::Game::EHeroType::Null);
    w.Lua(
        "info = BattleProxy.instance.MySoldierList[1].BattleSoldierInfo info.eHeroType = 3 info.gender = 2");
    EXPECT_EQ(info->eHeroType, static_cast<Zel::Game::EHeroType>(3));
    EXPECT_EQ(info->gender, Zel::Game::EGender::Female);
    // Arithmetic works only if both fields arrive as numbers: 2 * 10 + 3 = 23.
    EXPECT_EQ(Eval("info.eCountry * 10 + info.eHeroType").AsInteger(), 23);
}

// The scripts return any Lua number and the C++ side cuts off the fraction. Nothing is clamped to
// 0..100 on the way, as the -3 shows.
TEST(FormulaTest, ChancesAndBuffValuesTruncateTowardZero) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* foe = w.Add("foe", true, Attributes(1000));
    const auto& a = me->BattleSoldierInfo();
    const auto& b = foe->BattleSoldierInfo();
    struct Case {
        const char* script;
        int32_t want;
    };
    // -3.5 tells truncation from rounding down, which would give -4.
    for (Case c : {Case{"chance.CalCrit = 12.9", 12}, Case{"chance.CalCrit = -3.5", -3},
                   Case{"chance.CalCrit = 100", 100}}) {
        w.Lua(c.script);
        EXPECT_EQ(BattleFormula::CalCrit(a, b), c.want) << c.script;
    }
    // Each formula gets a value of its own, so a wrapper that called the wrong script function
    // would return a wrong number.
    w.Lua(
        "chance.CalDodge = 0.9 chance.CalFatal = 1 chance.CalPhyReduce = 2 chance.CalMagReduce = 3 "
        "chance.CalTakeoffEquip = 4");
    EXPECT_EQ(BattleFormula::CalDodge(a, b), 0);
    EXPECT_EQ(BattleFormula::CalFatal(a, b), 1);
    EXPECT_EQ(BattleFormula::CalPhyReduce(a, b), 2);
    EXPECT_EQ(BattleFormula::CalMagReduce(a, b), 3);
    EXPECT_EQ(BattleFormula::CalTakeoffEquip(a, b), 4);
    // The three arguments differ, and 11 agrees with 3 + 2 * 4.
    EXPECT_EQ(BattleFormula::CalBuffResult(3, 2, 4), 11);
    w.Lua("function CalBuffResult(b, g, l) return -5.7 end");
    // The function was replaced after the first call, so the wrapper must look it up by name each
    // time. -5.7 gives -5; rounding down would give -6.
    EXPECT_EQ(BattleFormula::CalBuffResult(1, 1, 1), -5);
}

TEST(FormulaTest, StarsTakeTheFirstTwoResults) {
    SkillWorld w;
    struct Case {
        const char* result;
        uint8_t stars, lose;
    };
    // Both results are truncated like the chances: 2.9 and 1.7 become 2 and 1.
    for (Case c : {Case{"{3, 0}", 3, 0}, Case{"{2.9, 1.7}", 2, 1}, Case{"{0, 1}", 0, 1}}) {
        w.Lua(std::string("starResult = ") + c.result);
        auto [stars, lose] =
            BattleFormula::CalStarNum({}, {}, 3, 0, 1, Zel::Battle::Model::EBattleEndType::Normal, 10, 0, 0);
        EXPECT_EQ(stars, c.stars) << c.result;
        EXPECT_EQ(lose, c.lose) << c.result;
    }
    // The counts and the map's star values reach the script as integers, as its conditions compare them.
    w.Lua(
        "function CalStarNum(mine, enemies, raw, stage, stages, endType, left, v1, v2) "
        "local ints = math.type(raw) == 'integer' and math.type(left) == 'integer' and "
        "math.type(v1) == 'integer' and math.type(v2) == 'integer' "
        "return ints and v1 // 10 or 0, ints and v2 or 0 end");
    // With integers throughout, 30 // 10 = 3 and the second value passes through as 2. If one of
    // the checked numbers arrived as a float, the script would return 0, 0. The explicit type
    // check is needed because 30.0 // 10 is 3.0 and would truncate to the same 3.
    auto [stars, lose] =
        BattleFormula::CalStarNum({}, {}, 3, 0, 1, Zel::Battle::Model::EBattleEndType::Normal, 10, 30, 2);
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(lose, 2);
}

TEST(FormulaTest, DamageGetsTheLevelAndBothBuffTotals) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* foe = w.Add("foe", true, Attributes(1000));
    foe->AddBuff(3010, 1);  // hurtCancel: the final-value skill hits all the same
    w.Lua("chance.CalCrit = 100");
    w.Calls();
    w.Cast(2005, me, {foe}, 3)->Hit();
    // lv3 is the level given to Cast and cancel1 the total from the foe's buff 3010. The log is
    // searched, not compared, so other calls may stand in it too.
    EXPECT_NE(w.Calls().find("CalHurt 2005 lv3 100001 cancel1"), std::string::npos);
    // The scripts may ask any result of a buff total.
    w.Lua(
        "function CalHpRecovery(skill, level, caster, receiver, buff) return buff:GetBuffResultByType(42) * "
        "7 end");
    // The receiver's buff total for type 42 is 1, so 1 * 7 = 7; a total that did not reach the
    // script could not give this.
    EXPECT_FLOAT_EQ(
        BattleFormula::CalHpRecovery(*Rows::SkillData::GetSkillData(2003), 1, me->BattleSoldierInfo(),
                                     foe->BattleSoldierInfo(), &foe->BuffEffect()),
        7);
}

// Damage and the attack interval are the scripts' amounts as they come, a zero or a negative one too; only a
// number that is not finite falls back (no damage, one frame's interval).
TEST(FormulaTest, DamageAndIntervalAreTheScriptsAmountsUnlessNotFinite) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* foe = w.Add("foe", true, Attributes(1000));
    struct Case {
        const char* amount;
        // The two expectations part only for amounts that are not finite: damage falls back to 0,
        // the interval to 1/30 s.
        float want, wantInterval;
    };
    for (Case c :
         {Case{"12.5", 12.5f, 12.5f}, Case{"0", 0, 0}, Case{"-40", -40, -40}, Case{"0/0", 0, 1.0f / 30},
          Case{"math.huge", 0, 1.0f / 30}, Case{"-math.huge", 0, 1.0f / 30}}) {
        // In Lua 0/0 is not a number and math.huge is infinity. Each pass sets the damage and
        // defines CalAtkInterval anew, so one amount goes through both conversions.
        w.Lua(std::string("damage = ") + c.amount + " function CalAtkInterval(i, s) return " + c.amount +
              " end");
        EXPECT_FLOAT_EQ(
            BattleFormula::CalHurt(*Rows::SkillData::GetSkillData(2001), 1, me->BattleSoldierInfo(),
                                   foe->BattleSoldierInfo(), &me->BuffEffect(), &foe->BuffEffect(), false,
                                   false, false, false, false, true),
            c.want)
            << c.amount;
        // 0 and -40 come through unchanged, so code that uses the interval has to cope with values
        // that are not positive.
        EXPECT_FLOAT_EQ(BattleFormula::CalAtkInterval(1.5f, 100), c.wantInterval) << c.amount;
    }
}

TEST(FormulaTest, OtherFormulasAndMissingOnes) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    Zel::Protocol::ClientBattleHero hero;
    EXPECT_FLOAT_EQ(BattleFormula::CalWorldBossBasePhyAtk(7, hero), 14);
    // The result is an optional and may be empty, so callers check it before reading the
    // attributes.
    EXPECT_FALSE(BattleFormula::CalComboSkillAddPD(1, me->BattleSoldierInfo()).has_value());
    w.Lua("stealPercent = 10");
    // 10 percent of 250 is 25.
    EXPECT_FLOAT_EQ(
        BattleFormula::CalHpSteal(250, me->BattleSoldierInfo(), *Rows::SkillData::GetSkillData(2001)), 25);
    // A missing formula is a fault of the scripts: the call fails instead of inventing a value.
    w.Lua("CalHpSteal = nil");
    EXPECT_THROW(
        BattleFormula::CalHpSteal(250, me->BattleSoldierInfo(), *Rows::SkillData::GetSkillData(2001)),
        GameBase::Core::LuaError);
}

// Lending adds the donor's attributes to the monster's record and withdrawing subtracts them
// again, so both calls must be given the same attributes for the record to return to its former
// values.
TEST(FormulaTest, ScriptsLendAndWithdrawExtraAttributes) {
    SkillWorld w;
    auto* ogre = w.AddMonster("ogre", false, 1000);
    auto* donor = w.Add("donor", false, Attributes(500, 30));
    w.Lua(
        "function Lend(a, b) a:AddElsePropertyData(b.BattleSoldierInfo.propertyData, nil) end "
        "function Withdraw(a, b) a:RemoveElsePropertyData(b.BattleSoldierInfo.propertyData, nil) end "
        "function Totals(a) return a.BuffEffect:GetBuffResultByType(42) end");
    using GameBase::Core::LuaMgr;
    using GameBase::Core::LuaValue;
    LuaMgr::CallFunction("Lend", {LuaValue::Object(ogre), LuaValue::Object(donor)});
    // 50 + 30 = 80 attack and 1000 + 500 = 1500 hit points; after the withdrawal the attack is 80
    // - 30 = 50 again.
    EXPECT_FLOAT_EQ(ogre->BattleSoldierInfo()->propertyData.basePhyAtk, 80);
    EXPECT_FLOAT_EQ(ogre->BattleSoldierInfo()->propertyData.hpMax, 1500);
    LuaMgr::CallFunction("Withdraw", {LuaValue::Object(ogre), LuaValue::Object(donor)});
    EXPECT_FLOAT_EQ(ogre->BattleSoldierInfo()->propertyData.basePhyAtk, 50);
    ogre->AddBuff(3010, 1);
    auto r = LuaMgr::CallFunction("Totals", {LuaValue::Object(ogre)});
    // front() on an empty vector is undefined, so the test has to stop here if the script returned
    // nothing.
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.front().AsInteger(), 1);
}

}  // namespace
}  // namespace SkillTest
