// Skill casts: the draw order of a hit, each kind of effect, anger on hit and kill, the buffs a skill hands
// out by target type, and the soldier's skill rotation.
#include <algorithm>
#include <cmath>

#include "SkillTestWorld.h"
#include "battle/buff/SoldierBuffs.h"
#include "battle/skill/BattleEff.h"

namespace SkillTest {
namespace {

bool Holds(const SoldierInstance* s, uint32_t buffId) {
    for (BuffInstance* b : s->Buffs().BuffList())
        if (b->Data()->id == buffId)
            return true;
    return false;
}

// A single hit's draws are sound, sound, dodge, then critical, fatal, reduce and take-off each right before
// its formula. Each chance is set to the value of the draw it must meet (fails: roll = chance) or one above
// it (succeeds), so a roll drawn out of place shows in the flags CalHurt receives.
struct RollCase {
    const char* name;
    uint32_t skill;
    bool dodge;
    bool succeed;
    const char* calls;
    uint64_t draws;
};

void PrintTo(const RollCase& c, std::ostream* os) {
    *os << c.name;
}

class HitRollOrder : public ::testing::TestWithParam<RollCase> {};

TEST_P(HitRollOrder, RollsInFixedOrderRightBeforeEachFormula) {
    const RollCase& c = GetParam();
    for (int32_t seed : {7, 11, 12345}) {
        SCOPED_TRACE(seed);
        SkillWorld w(Zel::Game::EMapSubType::Normal, seed);
        auto* me = w.Add("me", false, Attributes(1000));
        auto* foe = w.Add("foe", true, Attributes(1000));
        std::vector<int32_t> d = w.Draws(16);
        int up = c.succeed ? 1 : 0;
        w.Lua("chance.CalDodge = " + std::to_string(d[2] + (c.dodge ? 1 : 0)) + " chance.CalCrit = " +
              std::to_string(d[3] + up) + " chance.CalFatal = " + std::to_string(d[4] + up) +
              " chance.CalPhyReduce = " + std::to_string(d[5] + up) + " chance.CalMagReduce = " +
              std::to_string(d[5] + up) + " chance.CalTakeoffEquip = " + std::to_string(d[6] + up));
        w.Cast(c.skill, me, {foe})->Hit();
        EXPECT_EQ(w.Calls(), c.calls);
        EXPECT_EQ(w.battle->Random().draws(), c.draws);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hits, HitRollOrder,
    ::testing::Values(
        RollCase{"phyAllSucceed", 2001, false, true,
                 "CalDodge|CalCrit|CalFatal|CalPhyReduce|CalTakeoffEquip|CalHurt 2001 lv1 111011 "
                 "cancel0|CalHpSteal 100.0",
                 7},
        RollCase{"phyAllFail", 2001, false, false,
                 "CalDodge|CalCrit|CalFatal|CalPhyReduce|CalTakeoffEquip|CalHurt 2001 lv1 000001 "
                 "cancel0|CalHpSteal 100.0",
                 7},
        RollCase{"magAllSucceed", 2002, false, true,
                 "CalDodge|CalCrit|CalFatal|CalMagReduce|CalTakeoffEquip|CalHurt 2002 lv1 110110 cancel0", 7},
        RollCase{"dodged", 2001, true, true, "CalDodge", 3},
        // Receiver buffs roll after the damage: one draw per entry of the skill's buff list.
        RollCase{"withReceiverBuffs", 2006, false, false,
                 "CalDodge|CalCrit|CalFatal|CalPhyReduce|CalTakeoffEquip|CalHurt 2006 lv1 000001 "
                 "cancel0|CalHpSteal 100.0",
                 9},
        RollCase{"healDrawsSoundsOnly", 2003, false, true, "CalHpRecovery 2003", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HitRollOrderTest, SecondReceiverDrawsAfterTheFirstAndChanceBoundsHold) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* a = w.Add("a", true, Attributes(1000));
    auto* b = w.Add("b", true, Attributes(1000));
    w.Lua("chance.CalDodge = 100");  // 100 always succeeds
    auto skill = w.Cast(2001, me, {a, b});
    skill->Hit();
    EXPECT_EQ(w.Calls(), "CalDodge|CalDodge");
    EXPECT_EQ(w.battle->Random().draws(), 6u);
    EXPECT_EQ(a->BattleSoldierInfo()->Hp(), 1000);
    w.Lua("chance.CalDodge = 0");  // 0 never does
    for (int i = 0; i < 40; ++i) w.Cast(2001, me, {a})->Hit();
    EXPECT_LT(a->BattleSoldierInfo()->Hp(), 1000);
    EXPECT_EQ(a->BattleSoldierInfo()->Hp(), 0);
}

// One hit of each kind against a receiver that may hold a buff.
struct EffectCase {
    const char* name;
    uint32_t skill;
    uint32_t receiverBuff;
    float receiverHp;
    float stealPercent;
    float wantReceiverHp;
    float wantCasterHp;
    const char* wantCalls;  // the amount formulas called
};

void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << c.name;
}

class HitEffect : public ::testing::TestWithParam<EffectCase> {};

TEST_P(HitEffect, ChangesHpAsTheBuffsSay) {
    const EffectCase& c = GetParam();
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* foe = w.Add("foe", true, Attributes(1000));
    me->BattleSoldierInfo()->Hp(500);
    foe->BattleSoldierInfo()->Hp(c.receiverHp);
    if (c.receiverBuff) {
        ASSERT_NE(foe->AddBuff(c.receiverBuff, 1), nullptr);
    }
    w.Lua("stealPercent = " + std::to_string(c.stealPercent));
    w.Calls();
    w.Cast(c.skill, me, {c.skill == 2003 ? me : foe})->Hit();
    std::string calls = w.Calls();
    std::string amounts;
    for (const char* f : {"CalHurt", "CalHpSteal", "CalHpRecovery"})
        if (calls.find(f) != std::string::npos)
            amounts += std::string(amounts.empty() ? "" : ",") + f;
    EXPECT_EQ(amounts, c.wantCalls);
    if (c.skill != 2003) {
        EXPECT_FLOAT_EQ(foe->BattleSoldierInfo()->Hp(), c.wantReceiverHp);
    }
    EXPECT_FLOAT_EQ(me->BattleSoldierInfo()->Hp(), c.wantCasterHp);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, HitEffect,
    ::testing::Values(EffectCase{"phyPlain", 2001, 0, 1000, 0, 900, 500, "CalHurt,CalHpSteal"},
                      EffectCase{"phyLifeSteal", 2001, 0, 1000, 50, 900, 550, "CalHurt,CalHpSteal"},
                      EffectCase{"magNeverSteals", 2002, 0, 1000, 50, 900, 500, "CalHurt"},
                      EffectCase{"hurtCancel", 2001, 3010, 1000, 50, 1000, 500, ""},
                      EffectCase{"finalIgnoresCancel", 2005, 3010, 1000, 0, 900, 500, "CalHurt,CalHpSteal"},
                      EffectCase{"phyCancelSparesMagic", 2002, 3015, 1000, 0, 900, 500, "CalHurt"},
                      EffectCase{"magCancel", 2002, 3016, 1000, 0, 1000, 500, ""},
                      EffectCase{"defHurt2HpClampedAtZero", 2001, 3011, 500, 50, 500, 500, "CalHurt"},
                      EffectCase{"defHurt2HpHeals", 2001, 3012, 500, 50, 650, 500, "CalHurt"},
                      EffectCase{"phyBounce", 2001, 3013, 1000, 0, 900, 350, "CalHurt,CalHpSteal"},
                      EffectCase{"magAndAnyBounce", 2002, 3014, 1000, 0, 900, 340, "CalHurt"},
                      EffectCase{"anyBounceOnPhy", 2001, 3014, 1000, 0, 900, 390, "CalHurt,CalHpSteal"},
                      EffectCase{"heal", 2003, 0, 1000, 0, 0, 540, "CalHpRecovery"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HitAngerTest, ReleaseHurtAndKillAnger) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* foe = w.Add("foe", true, Attributes(1000));
    auto* enemyCaster = w.Add("enemyCaster", true, Attributes(1000));
    w.Lua("damage = 425");
    auto skill = w.Cast(2001, me, {foe});
    skill->Hit();
    // 100% to 57.5%: trunc gives 100 - 57.
    EXPECT_FLOAT_EQ(foe->BattleSoldierInfo()->Anger(), (100 - 57) * 2);
    EXPECT_FLOAT_EQ(me->BattleSoldierInfo()->Anger(), 50);
    skill->Hit();  // release anger once per cast
    EXPECT_FLOAT_EQ(me->BattleSoldierInfo()->Anger(), 50);
    // An enemy caster's release anger is raised by the map's anger parameter.
    w.Cast(2001, enemyCaster, {me})->Hit();
    EXPECT_FLOAT_EQ(enemyCaster->BattleSoldierInfo()->Anger(), 100);
    // The anger skill gives its formula's amount to the receiver.
    w.Cast(2004, me, {me})->Hit();
    EXPECT_FLOAT_EQ(me->BattleSoldierInfo()->Anger(), 50 + 30 + (100 - 57) * 2);
}

TEST(HitAngerTest, KillsRewardTheCasterOrShareAmongComboSenders) {
    {
        SkillWorld w;
        auto* me = w.Add("me", false, Attributes(1000));
        auto* a = w.Add("a", true, Attributes(50));
        auto* b = w.Add("b", true, Attributes(50));
        auto* c = w.Add("c", true, Attributes(1000));
        w.Cast(2001, me, {a, b, c})->Hit();
        EXPECT_TRUE(a->Dead());
        EXPECT_TRUE(b->Dead());
        EXPECT_FLOAT_EQ(me->BattleSoldierInfo()->Anger(), 50 + 2 * 100);
    }
    {
        SkillWorld w;
        auto* s1 = w.Add("s1", false, Attributes(1000));
        auto* s2 = w.Add("s2", false, Attributes(1000));
        auto* a = w.Add("a", true, Attributes(50));
        auto* b = w.Add("b", true, Attributes(50));
        w.Add("c", true, Attributes(1000));  // the wave goes on (a cleared wave drops my side's buffs)
        w.Lua("stealPercent = 40");
        s1->BattleSoldierInfo()->Hp(100);
        s2->BattleSoldierInfo()->Hp(100);
        SkillInstance::comboSenders = [&](uint32_t id) -> std::optional<SkillInstance::SoldierList> {
            if (id != 2007)
                return std::nullopt;
            return SkillInstance::SoldierList{s1, s2};
        };
        w.Cast(2007, s1, {a, b})->Hit();
        // No release anger for a combination; two kills x 100 shared by two; stolen 2 x 40 shared.
        EXPECT_FLOAT_EQ(s1->BattleSoldierInfo()->Anger(), 100);
        EXPECT_FLOAT_EQ(s2->BattleSoldierInfo()->Anger(), 100);
        EXPECT_FLOAT_EQ(s2->BattleSoldierInfo()->Hp(), 140);
        // Sender-targeted buffs of a combination land on every sender.
        EXPECT_TRUE(Holds(s1, 3001));
        EXPECT_TRUE(Holds(s2, 3001));
    }
}

// A caster that the reflection of its own hit kills still gains its kill anger.
TEST(HitAngerTest, ACasterKilledByReflectionInItsOwnHitGainsItsKillAnger) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* foe = w.Add("foe", true, Attributes(50));
    w.Add("other", true, Attributes(1000));     // the wave goes on
    ASSERT_NE(foe->AddBuff(3013, 1), nullptr);  // phyHurtBounce
    me->BattleSoldierInfo()->Hp(10);
    w.Cast(2001, me, {foe})->Hit();
    EXPECT_TRUE(foe->Dead());
    EXPECT_TRUE(me->Dead());
    EXPECT_FLOAT_EQ(me->BattleSoldierInfo()->Anger(), 50 + 100);
}

TEST(HitBuffTest, BuffsRollOnTheFirstHitOnlyAndNotAfterADodge) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* foe = w.Add("foe", true, Attributes(1000));
    auto skill = w.Cast(2006, me, {foe});
    skill->Hit();
    EXPECT_TRUE(Holds(foe, 3001));
    EXPECT_FALSE(Holds(foe, 3050));  // chance 0
    uint64_t before = w.battle->Random().draws();
    foe->RemoveBuff(foe->Buffs().BuffList().front());
    skill->Hit();
    EXPECT_EQ(w.battle->Random().draws() - before, 7u);
    EXPECT_FALSE(Holds(foe, 3001));

    w.Lua("chance.CalDodge = 100");
    auto dodged = w.Cast(2006, me, {foe});
    dodged->Hit();
    EXPECT_FALSE(Holds(foe, 3001));
    // The hit effect plays whatever the outcome.
    EXPECT_EQ(dodged->EffGOList().size(), 1u);
}

TEST(HitBuffTest, OverTimeAmountIsAPercentOfTheCastersAttack) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000, 50));
    auto* foe = w.Add("foe", true, Attributes(1000));
    w.Lua("damage = 0");
    w.Cast(2012, me, {foe})->Hit();
    auto list = foe->Buffs().BuffList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FLOAT_EQ(list.front()->changedHp, 20 * 50 * 0.01f);
    // Ticks on its first frame and every second until 3.5 s have passed.
    w.Step(1.0 / 30, 30 * 5);
    EXPECT_FLOAT_EQ(foe->BattleSoldierInfo()->Hp(), 1000 - 4 * 10);
    EXPECT_TRUE(foe->Buffs().BuffList().empty());
}

// Skills 2101..2110 hand out buff 3001 to target type 1..10. My side: the caster at 100%, p1 at 50%, p2 at
// 80%; the enemies: e1 at 70%, e2 at 30%; the cast's receiver is e1.
struct TargetCase {
    const char* name;
    uint32_t skill;
    std::vector<const char*> holders;  // exact holders, or empty with `count` for the random ones
    size_t count;
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

class BuffTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(BuffTargets, ReachTheTargetTypesSoldiers) {
    const TargetCase& c = GetParam();
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* p1 = w.Add("p1", false, Attributes(1000));
    auto* p2 = w.Add("p2", false, Attributes(1000));
    auto* e1 = w.Add("e1", true, Attributes(1000));
    auto* e2 = w.Add("e2", true, Attributes(1000));
    p1->BattleSoldierInfo()->Hp(500);
    p2->BattleSoldierInfo()->Hp(800);
    e1->BattleSoldierInfo()->Hp(800);
    e2->BattleSoldierInfo()->Hp(300);
    w.Lua("damage = 100");
    w.Cast(c.skill, me, {e1})->Hit();
    std::vector<std::string> held;
    for (auto* s : {me, p1, p2, e1, e2})
        if (Holds(s, 3001))
            held.push_back(s->BattleSoldierInfo()->soldierName);
    if (c.holders.empty()) {
        EXPECT_EQ(held.size(), c.count);
        for (const auto& n : held) EXPECT_TRUE(n == "me" || n == "p1" || n == "p2") << n;
    } else {
        std::vector<std::string> want(c.holders.begin(), c.holders.end());
        EXPECT_EQ(held, want);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, BuffTargets,
    ::testing::Values(TargetCase{"receiver", 2101, {"e1"}, 0}, TargetCase{"sender", 2102, {"me"}, 0},
                      TargetCase{"allOpponent", 2103, {"e1", "e2"}, 0},
                      TargetCase{"allPartner", 2104, {"me", "p1", "p2"}, 0},
                      TargetCase{"partnerRandom1", 2105, {}, 1}, TargetCase{"partnerRandom2", 2106, {}, 2},
                      // Partner targets are chosen before the damage, opponent targets after it.
                      TargetCase{"partnerHpLess60", 2107, {"p1"}, 0},
                      TargetCase{"opponentHpMin1", 2108, {"e2"}, 0},
                      TargetCase{"partnerHpMin3", 2109, {"me", "p1", "p2"}, 0},
                      TargetCase{"partnerRandom3", 2110, {}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuffTargetsTest, SmallSidesAndTheLiveListOrder) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* e1 = w.Add("e1", true, Attributes(1000));
    // A side of one: partnerRandom2 buffs that soldier only.
    w.Cast(2106, me, {e1})->Hit();
    EXPECT_TRUE(Holds(me, 3001));
    // partnerHpMin3 on a side of two buffs both and leaves the live list lowest hp percent first.
    auto* p = w.Add("p", false, Attributes(1000));
    p->BattleSoldierInfo()->Hp(200);
    me->RemoveBuff(me->Buffs().BuffList().front());
    w.Cast(2109, me, {e1})->Hit();
    EXPECT_TRUE(Holds(me, 3001));
    EXPECT_TRUE(Holds(p, 3001));
    ASSERT_EQ(w.battle->MySoldierList().size(), 2u);
    EXPECT_EQ(w.battle->MySoldierList().front(), p);
}

TEST(HitStateTest, NothingHappensOutsideAFightAndTeamHitsAreNotWidened) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* foe = w.Add("foe", true, Attributes(1000));
    w.Add("other", true, Attributes(1000));
    w.battle->IsFighting(false);
    auto skill = w.Cast(2001, me, {foe});
    skill->Hit();
    EXPECT_EQ(foe->BattleSoldierInfo()->Hp(), 1000);
    EXPECT_FALSE(skill->CanDispose());
    EXPECT_EQ(w.battle->Random().draws(), 0u);
    w.battle->IsFighting(true);
    skill->Hit();
    EXPECT_TRUE(skill->CanDispose());
    EXPECT_FALSE(skill->IsFirstHit());
    // A dead receiver is skipped.
    foe->ChangeHp(-5000, false, false);
    uint64_t draws = w.battle->Random().draws();
    skill->Hit();
    EXPECT_EQ(w.battle->Random().draws(), draws);
}

TEST(HitEffectsTest, ClearEffGoParksEveryEffectAndPauseHoldsTheirLife) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* foe = w.Add("foe", true, Attributes(100000));
    auto skill = w.Cast(2001, me, {foe});
    skill->Hit();
    skill->Hit();
    auto effects = skill->EffGOList();
    ASSERT_EQ(effects.size(), 2u);
    skill->IsPause(true);
    Engine::Time::timeScale(0);
    w.Step(1.0 / 30, 60);  // two real seconds, no game time: the 0.5 s hit effects stay
    EXPECT_TRUE(effects[0]->activeSelf());
    Engine::Time::timeScale(1);
    skill->IsPause(false);
    skill->ClearEffGo();
    EXPECT_TRUE(skill->EffGOList().empty());
    EXPECT_FALSE(effects[0]->activeSelf());
}

// The rotation: start skills once in order, then the normal skills for ever; onlyNormalSkill casts the
// normal attack while the rotation keeps moving.
TEST(SkillRotationTest, StartListOnceThenNormalListCycles) {
    SkillWorld w;
    auto h = std::make_shared<Rows::HeroInfo>();
    h->FullName = "r";
    h->startSkillIdArr = {2003, 2004};
    h->normalSkillIdArr = {2001, 2002};
    h->normalSkillId = 2005;
    h->skillInfoList = {{2003, 3}, {2004, 1}, {2001, 1}, {2002, 2}, {2005, 1}};
    h->ConfigPD = Attributes(1000);
    Zel::Game::PropertyData none;
    auto* s = w.Place(std::make_shared<BattleSoldierInfo>(h, none, none, none, none, 0, false), 0);
    std::vector<uint32_t> ids;
    for (int i = 0; i < 6; ++i) ids.push_back(s->PlayNextSkill()->skillData->id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{2003, 2004, 2001, 2002, 2001, 2002}));
    EXPECT_EQ(s->SkillInstance()->skillLevel, 2);
    ASSERT_NE(s->AddBuff(3057, 1), nullptr);
    EXPECT_EQ(s->PlayNextSkill()->skillData->id, 2005u);
    EXPECT_EQ(s->PlayNextSkill()->skillData->id, 2005u);
    s->ClearBuff();
    // Two casts went by under the buff: the cycle is back at its first skill.
    EXPECT_EQ(s->PlayNextSkill()->skillData->id, 2001u);
}

TEST(SkillRotationTest, TeamUltimateCounter) {
    SkillWorld w;
    auto* s = w.Add("s", false, Attributes(1000));
    int32_t start = s->TeamBattleSkillIndex();
    EXPECT_GE(start, 5);
    EXPECT_LE(start, 7);
    for (int32_t i = 0; i < start; ++i) {
        EXPECT_FALSE(s->TeamBattleSkillIndexCanDaZhao());
        s->TeamBattleSkillIndexNext();
    }
    EXPECT_TRUE(s->TeamBattleSkillIndexCanDaZhao());
    EXPECT_GE(s->TeamBattleSkillIndex(), 5);
    EXPECT_LE(s->TeamBattleSkillIndex(), 7);
}

// The death effect stands at the body under the battle's effect root, turned round for an enemy, and lasts
// one second of real time even in the red screen's slow motion.
TEST(SoldierEffects, TheDeathEffectIsMirroredForEnemiesAndLastsASecondOfRealTime) {
    SkillWorld w;
    auto& gd = Zel::Game::GameData::GetGameData();
    const std::string kept = gd.soldierDeadEff;
    gd.soldierDeadEff = "dead_smoke";
    auto* me = w.Add("me", false, Attributes(1000), 0, {}, -3);
    auto* foe = w.Add("foe", true, Attributes(1000), 0, {}, 3);
    Engine::SceneObject* root = w.battle->effectRoot.get();
    ASSERT_NE(root, nullptr);
    const int before = root->childCount();
    me->PlayDeadEff();
    foe->PlayDeadEff();
    ASSERT_EQ(root->childCount(), before + 2);
    Engine::SceneObject* mine = root->GetChild(before);
    Engine::Ref<Engine::SceneObject> theirs(root->GetChild(before + 1));
    EXPECT_NEAR(mine->localRotation().eulerAngles().y, 0, 0.01);
    EXPECT_NEAR(theirs->localRotation().eulerAngles().y, 180, 0.01);
    EXPECT_FLOAT_EQ(theirs->localPosition().x, foe->Position().x);
    Engine::Time::timeScale(0.2f);
    for (int i = 0; i < 20; ++i) w.runtime.Step(1.0 / 30);
    ASSERT_TRUE(theirs.get());
    EXPECT_TRUE(theirs->activeSelf()) << "two thirds of a second";
    for (int i = 0; i < 15; ++i) w.runtime.Step(1.0 / 30);
    EXPECT_FALSE(theirs.get() && theirs->activeSelf() && theirs->parent() == root)
        << "a second of real time: parked";
    Engine::Time::timeScale(1);
    gd.soldierDeadEff = kept;
}

// A fighter that dies shows the same effect 0.98 s of game time later, turned round for an enemy, after its
// body is gone.
TEST(SoldierEffects, ADyingFightersDeathEffectComesAfterItsDelayTurnedForAnEnemy) {
    SkillWorld w;
    auto& gd = Zel::Game::GameData::GetGameData();
    const std::string kept = gd.soldierDeadEff;
    gd.soldierDeadEff = "dead_smoke";
    w.Add("me", false, Attributes(1000), 0, {}, -3);
    auto* foe = w.Add("foe", true, Attributes(1000), 0, {}, 3);
    w.Add("guard", true, Attributes(1000), 0, {}, 5);  // the wave goes on
    Engine::SceneObject* root = w.battle->effectRoot.get();
    ASSERT_NE(root, nullptr);
    const float x = foe->Position().x;
    auto smoke = [&]() -> Engine::SceneObject* {
        for (int i = 0; i < root->childCount(); ++i)
            if (root->GetChild(i)->activeSelf() &&
                root->GetChild(i)->name().find("dead_smoke") != std::string::npos)
                return root->GetChild(i);
        return nullptr;
    };
    foe->ChangeHp(-5000, false, false);
    ASSERT_TRUE(foe->Dead());
    for (int i = 0; i < 28; ++i) w.runtime.Step(1.0 / 30);  // 0.93 s
    EXPECT_EQ(smoke(), nullptr);
    for (int i = 0; i < 3; ++i) w.runtime.Step(1.0 / 30);  // 1.03 s
    Engine::SceneObject* shown = smoke();
    ASSERT_NE(shown, nullptr);
    EXPECT_NEAR(shown->localRotation().eulerAngles().y, 180, 0.01);
    EXPECT_FLOAT_EQ(shown->localPosition().x, x);
    gd.soldierDeadEff = kept;
}

}  // namespace
}  // namespace SkillTest
