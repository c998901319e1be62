// Buffs on a soldier: the add, refresh, priority and clearing rules, ticks and expiry on battle time,
// freezes, attribute bonuses; passive skills lent to a side.
#include "SkillTestWorld.h"
#include "battle/BattleScreenLinks.h"
#include "battle/buff/SoldierBuffs.h"
#include "battle/soldier/ai/BattleActions.h"
#include "battle/soldier/ai/Find.h"
#include "engine/anim/Animator.h"
#include "hero/stats/BattleUtil.h"

namespace SkillTest {
namespace {

// The ids come in the order of the buff list, so comparing with a list of ids checks the order of
// the buffs as well as which ones are held.
std::vector<uint32_t> Held(const SoldierInstance* s) {
    std::vector<uint32_t> ids;
    for (BuffInstance* b : s->Buffs().BuffList()) ids.push_back(b->Data()->id);
    return ids;
}

using Ids = std::vector<uint32_t>;

TEST(BuffRulesTest, ALostBattleDropsEveryFightersBuffsAndAWonOneKeepsThem) {
    // Both rounds end the battle with the same end type and differ only in the stars, so the stars
    // alone decide whether buffs are dropped. Each round has a world of its own.
    for (int stars : {0, 3}) {
        SkillWorld w;
        auto* mine = w.Add("mine", false, Attributes(1000));
        auto* enemy = w.Add("enemy", true, Attributes(1000));
        for (SoldierInstance* s : {mine, enemy}) {
            ASSERT_NE(s->AddBuff(3030, 1), nullptr);  // a glow effect on the body
            ASSERT_NE(s->AddBuff(3055, 1), nullptr);  // attack + 10
        }
        // The base attack of 50 plus the 10 of buff 3055. This is asserted first, so the later 50
        // or 60 shows a bonus withdrawn or kept and not one that never arrived.
        ASSERT_FLOAT_EQ(mine->BattleSoldierInfo()->propertyData.basePhyAtk, 60);
        // The effect is fetched while the buff still exists, because after a loss the list is
        // empty and offers no way to reach it. Buff 3030 was added first and so is at the front.
        Engine::SceneObject* glow = mine->Buffs().BuffList().front()->effGo.get();
        ASSERT_NE(glow, nullptr);
        // The stars come from a script table, whose first entry becomes StarNum. It has to be set
        // before EndBattle.
        w.Lua("starResult = {" + std::to_string(stars) + ", 0}");
        w.battle->EndBattle(Zel::Battle::Model::EBattleEndType::Normal, 0);
        w.runtime.Step(1.0 / 30);
        ASSERT_EQ(w.battle->StarNum(), stars);
        for (SoldierInstance* s : {mine, enemy}) {
            const std::string who = s->BattleSoldierInfo()->isEnemy ? "enemy" : "mine";
            if (stars == 0) {
                EXPECT_TRUE(Held(s).empty()) << who;
                EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->propertyData.basePhyAtk, 50) << who;
            } else {
                EXPECT_EQ(Held(s), (Ids{3030, 3055})) << who;
                EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->propertyData.basePhyAtk, 60) << who;
            }
        }
        // The effect object is still there after a loss but inactive, so the test can look at it
        // through the pointer kept from before.
        EXPECT_EQ(glow->activeSelf(), stars != 0) << "the glow goes back to the cache with its buff";
    }
}

TEST(BuffRulesTest, PriorityReplacesEqualOrLowerRanksAndRefusesLower) {
    SkillWorld w;
    auto* s = w.Add("s", false, Attributes(1000));
    ASSERT_NE(s->AddBuff(3020, 1), nullptr);
    ASSERT_NE(s->AddBuff(3021, 1), nullptr);  // rank 5 replaces rank 3 of the same level
    EXPECT_EQ(Held(s), Ids{3021});
    // The refusal is seen in two ways: AddBuff gives null, and the list still holds the stronger
    // buff alone.
    EXPECT_EQ(s->AddBuff(3020, 1), nullptr);  // rank 3 is refused while rank 5 lasts
    EXPECT_EQ(Held(s), Ids{3021});
    // The value belongs to the buff that stayed, so neither the replacement nor the refused
    // attempt counted it a second time.
    EXPECT_EQ(BuffValue(s, EBuffResultType::restrictUI), 1);
}

TEST(BuffRulesTest, RefreshRestartsTheTimerAndKeepsTheValues) {
    SkillWorld w;
    auto* s = w.Add("s", false, Attributes(1000));
    ASSERT_NE(s->AddBuff(3054, 1), nullptr);  // pvAnger 7 every second for 5 s
    w.Step(1.0 / 30);
    // The first tick falls in the first frame after the buff is added, not one interval later.
    EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->Anger(), 7);
    // Fifteen frames are half a second, too short for the next tick, so the anger stays at 7.
    w.Step(1.0 / 30, 15);
    EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->Anger(), 7);
    // A refresh also returns null, because no new buff is created. Null therefore does not tell a
    // refusal from a refresh; the values and the list do.
    EXPECT_EQ(s->AddBuff(3054, 1), nullptr);
    // The value stays at 7; had the refresh stacked, it would be 14.
    EXPECT_EQ(BuffValue(s, EBuffResultType::pvAnger), 7);
    w.Step(1.0 / 30);  // the restarted interval ticks at once
    EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->Anger(), 14);
    // 4.9 s after the refresh it still holds; at 5 s it is gone.
    w.Step(1.0 / 30, 145);
    EXPECT_EQ(Held(s), Ids{3054});
    // One frame and then 145 make 146 frames since the refresh, 4.87 seconds. Five more make 151
    // frames, 5.03 seconds, just past the duration of 5. Counted from the first add, the buff
    // would have ended 16 frames sooner.
    w.Step(1.0 / 30, 5);
    EXPECT_TRUE(Held(s).empty());
    EXPECT_EQ(BuffValue(s, EBuffResultType::pvAnger), 0);
}

TEST(BuffRulesTest, StackedBuffLeavesNothingBehindWhenRemoved) {
    SkillWorld w;
    auto* s = w.Add("s", false, Attributes(1000, 50));
    BuffInstance* b = s->AddBuff(3055, 1);  // pvAnger 4 + 1 x level, attack + 10
    ASSERT_NE(b, nullptr);
    // This buff stacks on a second add, again with null as the result. At level 1 one layer gives
    // 4 + 1 = 5 anger and 10 attack, so two layers give 10 anger and 50 + 20 = 70 attack.
    EXPECT_EQ(s->AddBuff(3055, 1), nullptr);
    EXPECT_EQ(BuffValue(s, EBuffResultType::pvAnger), 10);
    EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->propertyData.basePhyAtk, 70);
    // One removal takes both layers away. If it took back a single layer, 5 anger and 10 attack
    // would remain.
    s->RemoveBuff(b);
    EXPECT_EQ(BuffValue(s, EBuffResultType::pvAnger), 0);
    EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->propertyData.basePhyAtk, 50);
    s->RemoveBuff(b);  // already gone: nothing
    EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->propertyData.basePhyAtk, 50);
}

TEST(BuffRulesTest, ClearBadBuffRemovesEveryBadBuffBeforeItArrives) {
    SkillWorld w;
    auto* s = w.Add("s", false, Attributes(1000));
    BuffInstance* glowing = s->AddBuff(3030, 1);
    ASSERT_NE(glowing, nullptr);
    // The pointer is taken before the clearing buff arrives, since the buff that leads to the
    // effect is removed by it.
    Engine::SceneObject* glow = glowing->effGo.get();
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->activeSelf());
    s->AddBuff(3031, 1);
    s->AddBuff(3032, 1);
    ASSERT_NE(s->AddBuff(3033, 1), nullptr);
    // 3030 and 3031 are gone while 3032 stays, so the clearing goes by the kind of buff and does
    // not empty the list. 3033 is held as well, after the one that survived.
    EXPECT_EQ(Held(s), (Ids{3032, 3033}));
    EXPECT_FALSE(glow->activeSelf());  // its effect went back to the cache
}

TEST(BuffRulesTest, FreezeHoldsWhileAnyFreezeBuffLasts) {
    SkillWorld w;
    auto* s = w.Add("s", false, Attributes(1000));
    // Two different freeze buffs are held together, so the soldier must stay frozen until the
    // second has gone. A flag simply reset by the first removal would fail here.
    BuffInstance* a = s->AddBuff(3040, 1);
    BuffInstance* b = s->AddBuff(3041, 1);
    EXPECT_TRUE(s->IsFroze());
    s->RemoveBuff(a);
    EXPECT_TRUE(s->IsFroze());
    s->RemoveBuff(b);
    EXPECT_FALSE(s->IsFroze());
    // Clearing all buffs leaves the frozen flag as it was: the battle run unfreezes.
    s->AddBuff(3040, 1);
    s->ClearBuff();
    EXPECT_TRUE(s->IsFroze());
    // The buff's value is withdrawn although the flag stays, so after ClearBuff the two no longer
    // agree. Code that asks whether a soldier is frozen has to use IsFroze.
    EXPECT_EQ(BuffValue(s, EBuffResultType::isStopAct), 0);
}

TEST(BuffRulesTest, RefusedBuffsChangeNothing) {
    // The log is opened before the first world, so it also catches messages written while the buff
    // table loads.
    LogLines log;
    {
        // The inner block ends this world before the next one is built, because both set up the
        // same shared state.
        SkillWorld w(Zel::Game::EMapSubType::Team);
        auto* s = w.Add("s", false, Attributes(1000));
        // The same buff is accepted at the end of the test in a default battle, so the refusal
        // here comes from the Team map type.
        EXPECT_EQ(s->AddBuff(3001, 1), nullptr);
        EXPECT_TRUE(Held(s).empty());
    }
    SkillWorld w;
    auto* boss = w.AddMonster("boss", true, 1000);
    // The boss refuses the ordinary buff but takes 3056, so the rule looks at the buff's row and
    // does not keep bosses free of buffs altogether.
    EXPECT_EQ(boss->AddBuff(3001, 1), nullptr);
    EXPECT_NE(boss->AddBuff(3056, 1), nullptr);  // marked for bosses
    auto* s = w.Add("s", false, Attributes(1000));
    // An id without a row gives null and does not fail in any other way.
    EXPECT_EQ(s->AddBuff(999999, 1), nullptr);
    // A row whose results do not read is left out; the rest of the table loads.
    EXPECT_EQ(s->AddBuff(3058, 1), nullptr);
    // The message names the table and the row, so a bad row can be traced. The add that follows
    // shows that its neighbours still load.
    EXPECT_TRUE(log.Contains("config/buff 3058: BuffResult not read"));
    EXPECT_NE(s->AddBuff(3001, 1), nullptr);
}

TEST(BuffTickTest, TicksFollowScaledTimeAndStopWhilePaused) {
    SkillWorld w;
    auto* s = w.Add("s", false, Attributes(1000));
    // The hp starts far below the maximum of 1000, so none of the healing below is cut off.
    s->BattleSoldierInfo()->Hp(100);
    ASSERT_NE(s->AddBuff(3050, 1), nullptr);  // + 10 hp every second for 10 s
    w.Step(1.0 / 30);
    // As with anger, the first tick comes in the first frame: 100 + 10 = 110.
    EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->Hp(), 110);
    Engine::Time::timeScale(2);
    // At double speed 32 frames are 64/30 = 2.13 seconds of battle time, 2.17 with the first
    // frame. The ticks at 1 and 2 seconds fall inside, which gives 110 + 20 = 130.
    w.Step(1.0 / 30, 32);  // about one real second, two of battle time
    EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->Hp(), 130);
    Engine::Time::timeScale(0);
    // Twenty seconds of frames pass at scale 0, twice the buff's duration. Neither a tick nor the
    // expiry may use that time.
    w.Step(1.0 / 30, 600);
    EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->Hp(), 130);
    EXPECT_EQ(Held(s), Ids{3050});
    Engine::Time::timeScale(1);
    w.Step(1.0 / 30, 30 * 7);  // 9.2 s of battle time in all
    EXPECT_EQ(Held(s), Ids{3050});
    // One more second brings the total to 10.17 seconds, past the duration of 10, although far
    // more frame time has gone by during the pause.
    w.Step(1.0 / 30, 30);
    EXPECT_TRUE(Held(s).empty());
}

TEST(BuffTickTest, PercentTicksTruncate) {
    struct Case {
        float hp;
        float want;
    };
    // Ten percent of 55 is 5.5, cut to 5, which gives 60. Ten percent of 9 is 0.9, cut to 0, so
    // the hp stays at 9; rounding to the nearest number would give 10.
    for (Case c : {Case{55, 60}, Case{9, 9}}) {
        SkillWorld w;
        auto* s = w.Add("s", false, Attributes(1000));
        s->BattleSoldierInfo()->Hp(c.hp);
        ASSERT_NE(s->AddBuff(3051, 1), nullptr);  // + 10% of current hp every second
        w.Step(1.0 / 30);
        EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->Hp(), c.want) << c.hp;
    }
}

TEST(BuffTickTest, BuffWithoutInitDataStaysInertAndSaysSo) {
    SkillWorld w;
    auto* s = w.Add("s", false, Attributes(1000));
    LogLines log;
    // The component is attached directly and not through AddBuff, so it never receives its data.
    // It must report this and leave the soldier alone instead of failing in its update.
    s->gameObject()->AddComponent<BuffInstance>();
    w.Step(1.0 / 30, 3);
    EXPECT_TRUE(log.Contains("you must call InitData() first"));
    EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->Hp(), 1000);
}

TEST(BuffAttributeTest, BonusesAreRecomputedOnEveryChange) {
    SkillWorld w;
    auto* s = w.Add("s", false, Attributes(1000, 50));
    BuffInstance* b = s->AddBuff(3053, 2);  // attack + 10 + 5 x level
    ASSERT_NE(b, nullptr);
    // At level 2 the bonus is 10 + 5 x 2 = 20, on a base of 50.
    EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->propertyData.basePhyAtk, 70);
    s->RemoveBuff(b);
    EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->propertyData.basePhyAtk, 50);
    s->AddBuff(3053, 2);
    // The buff is added again so that ClearBuff is checked too: it must withdraw the bonus just as
    // RemoveBuff does.
    s->ClearBuff();
    EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->propertyData.basePhyAtk, 50);
    EXPECT_TRUE(Held(s).empty());
}

TEST(BuffAttributeTest, WorldBossKeepsMyFixedAttack) {
    SkillWorld w(Zel::Game::EMapSubType::WorldBoss);
    auto* mine = w.Add("mine", false, Attributes(1000, 50));
    // The value is written straight into the current attributes. An ordinary recompute would start
    // from the base of 50 and give 70, so a remaining 9000 shows that my side's attack was left
    // out of it.
    mine->BattleSoldierInfo()->propertyData.basePhyAtk = 9000;  // fixed by the mode
    mine->AddBuff(3053, 2);
    EXPECT_FLOAT_EQ(mine->BattleSoldierInfo()->propertyData.basePhyAtk, 9000);
    // The enemy in the same battle gets the usual 50 + 20, so the exception covers one side and
    // not the whole mode.
    auto* enemy = w.Add("enemy", true, Attributes(1000, 50));
    enemy->AddBuff(3053, 2);
    EXPECT_FLOAT_EQ(enemy->BattleSoldierInfo()->propertyData.basePhyAtk, 70);
}

TEST(BuffAiTest, RestrictionsAndReversedSidesReachTheActions) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* mate = w.Add("mate", false, Attributes(1000));
    auto* foe = w.Add("foe", true, Attributes(1000));
    const Rows::SkillData* attack = Rows::SkillData::GetSkillData(2001);
    ASSERT_NE(attack, nullptr);
    // The plain choice is checked first: an enemy skill finds the foe and not the mate. The
    // reversed results below are measured against it.
    EXPECT_EQ(Zel::Battle::Soldier::AI::Find::CalReceiverList(me, attack),
              std::vector<SoldierInstance*>{foe});
    me->AddBuff(3059, 1);  // reverseFriendEnemy: an enemy skill picks among my own side, without me
    EXPECT_EQ(Zel::Battle::Soldier::AI::Find::CalReceiverList(me, attack),
              std::vector<SoldierInstance*>{mate});
    // A friend skill picks among the opponents instead; one aimed at the sender alone still is.
    Rows::SkillData help = *attack;
    // The row was copied, so changing its filters leaves the shared skill table as it was.
    help.eSkillReceiverFilter1 = Rows::ESkillReceiverFilter1::Friend;
    help.eSkillReceiverFilter2 = 13;  // All
    EXPECT_EQ(Zel::Battle::Soldier::AI::Find::CalReceiverList(me, &help), std::vector<SoldierInstance*>{foe});
    help.eSkillReceiverFilter2 = 1;  // Default
    // With the default second filter the receiver is the sender, and the reversal does not apply,
    // so the skill is not handed to an opponent.
    EXPECT_EQ(Zel::Battle::Soldier::AI::Find::CalReceiverList(me, &help), std::vector<SoldierInstance*>{me});
}

TEST(BuffAiTest, AttackAndMoveFailUnderTheirRestrictions) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* foe = w.Add("foe", true, Attributes(1000), 0, {}, 30);  // far beyond reach
    // The receiver is set by hand, since no search runs in this test. Without a target the actions
    // could fail for a reason other than the buff.
    me->PlayNextSkill()->ReceiverList({foe});
    using GameBase::BT::ENodeStatus;
    struct Case {
        uint32_t buff;
        bool attack;  // which action is checked
        ENodeStatus want;
    };
    // Each action is run once without a buff and once with its restriction. The Running result
    // first shows that the situation itself allows the action, so the Failure can only come from
    // the buff.
    for (Case c : {Case{0, true, ENodeStatus::Running}, Case{3060, true, ENodeStatus::Failure},
                   Case{0, false, ENodeStatus::Running}, Case{3061, false, ENodeStatus::Failure}}) {
        // The soldier is shared by all cases, so the buff of the previous one has to be removed
        // first.
        me->ClearBuff();
        if (c.buff)
            me->AddBuff(c.buff, 1);
        std::unique_ptr<Zel::Battle::Soldier::AI::SoldierAction> node;
        if (c.attack)
            node = std::make_unique<Zel::Battle::Soldier::AI::Attack>();
        else
            node = std::make_unique<Zel::Battle::Soldier::AI::MoveToTarget>();
        // The action works on the soldier given here, so this has to come before Update.
        node->Context(me);
        EXPECT_EQ(node->Update(1.0f / 30), c.want) << c.buff;
    }
}

TEST(BuffAiTest, ARootedFighterStopsRunningAndStands) {
    SkillWorld w;
    // A model whose animator knows the two clips the walk switches between.
    Engine::Resources::Get().RegisterTemplate("test/runner", [](Engine::SceneObject* parent) {
        // The template makes its object under the parent it is given and returns it, so
        // ChangeModel can load it by path like a real model. It is registered before that call.
        Engine::SceneObject* o = Engine::SceneObject::Create("runner", parent);
        o->AddComponent<Engine::Animator>()->runtimeAnimatorController(Engine::AnimatorController::Parse(
            R"({"default": "idle_attack", "states": [{"name": "idle_attack", "length": 1, "loop": true},
                                                    {"name": "run", "length": 1, "loop": true}]})",
            "runner"));
        return o;
    });
    auto* me = w.Add("me", false, Attributes(1000));
    w.Add("foe", true, Attributes(1000), 0, {}, 30);  // far beyond reach
    me->ChangeModel("test/runner");
    auto* animator = me->SoldierModel()->GetComponentInChildren<Engine::Animator>(true);
    ASSERT_NE(animator, nullptr);
    me->PlayNextSkill();
    Zel::Battle::Soldier::AI::MoveToTarget node;
    node.Context(me);
    using GameBase::BT::ENodeStatus;
    // The clip is read from the animator on each call, so the same helper shows the state before
    // and after the buff.
    auto clip = [&] { return animator->GetCurrentAnimatorStateInfo(0).name; };
    ASSERT_EQ(node.Update(1.0f / 30), ENodeStatus::Running);
    EXPECT_EQ(clip(), "run");
    // The buff arrives while the soldier is already running. The action must therefore undo what
    // it started, the clip and the move target, and not merely refuse to begin.
    me->AddBuff(3061, 1);  // restrictMove
    EXPECT_EQ(node.Update(1.0f / 30), ENodeStatus::Failure);
    EXPECT_EQ(clip(), "idle_attack") << "a rooted fighter does not run on the spot";
    EXPECT_EQ(me->moveTarget.get(), nullptr);
}

// Soldiers of my side built from monster rows, whose attributes follow their bonuses (heroes with fixed
// attributes keep them).
SoldierInstance* Fighter(SkillWorld& w, const std::string& name, bool enemy, uint32_t country,
                         std::vector<uint32_t> skills) {
    // The row is built in code with the id 600 and does not come from the tables. The record is
    // made from it, so a test can choose country and skills freely.
    auto row = std::make_shared<Rows::MonsterData>();
    row->id = 600;
    row->monsterLv = 1;
    row->eCountry = static_cast<Zel::Hero::Model::ECountry>(country);
    row->normalSkillIdArr = {2001};
    row->normalSkillId = 2001;
    row->skillIdArr = skills;
    // Each skill gets level 2, so the level part of a bonus shows in the results: 10 + 1 x 2 is 12
    // and not 11.
    row->skillLevelArr.assign(skills.size(), 2);
    row->propertyData = Attributes(1000, 50);
    Zel::Game::PropertyData none;
    auto rec = std::make_shared<BattleSoldierInfo>(row, none, none, 0, enemy);
    rec->soldierName = name;
    return w.Place(rec, 0);
}

TEST(PassiveSkillTest, CountryBonusReachesOnlyThatCountryOfTheSide) {
    SkillWorld w;
    auto* source =
        Fighter(w, "shuSource", false, 2, {2008});  // Friend side, Shu only: attack + 10 + 1 x level
    auto* shu = Fighter(w, "shu", false, 2, {});
    auto* wei = Fighter(w, "wei", false, 1, {});
    auto* enemyShu = Fighter(w, "enemyShu", true, 2, {});
    auto all = Zel::Battle::BattleUtil::CalPassiveSkill();
    // Four fighters are on the field and the result has four entries, so it covers both sides and
    // also those without a passive skill.
    EXPECT_EQ(all.size(), 4u);
    // 50 + 10 + 1 x 2 = 62. The source belongs to the country itself and so gets its own bonus
    // too.
    EXPECT_FLOAT_EQ(source->BattleSoldierInfo()->propertyData.basePhyAtk, 62);
    EXPECT_FLOAT_EQ(shu->BattleSoldierInfo()->propertyData.basePhyAtk, 62);
    // The two left out fail on different grounds: this one has another country, the next has the
    // right country but stands on the other side.
    EXPECT_FLOAT_EQ(wei->BattleSoldierInfo()->propertyData.basePhyAtk, 50);
    EXPECT_FLOAT_EQ(enemyShu->BattleSoldierInfo()->propertyData.basePhyAtk, 50);
    EXPECT_EQ(shu->Buffs().PassiveSkillEffectCount(2008), 1u);
    // Applying everything again does not add up.
    Zel::Battle::BattleUtil::CalPassiveSkill();
    // A second run must replace the first. If the bonus were added again, the attack would be 74
    // and the effect count 2.
    EXPECT_FLOAT_EQ(shu->BattleSoldierInfo()->propertyData.basePhyAtk, 62);
    EXPECT_EQ(shu->Buffs().PassiveSkillEffectCount(2008), 1u);
    // The source's death withdraws it.
    Zel::Battle::BattleUtil::CalPassiveSkill(source, false);
    EXPECT_FLOAT_EQ(shu->BattleSoldierInfo()->propertyData.basePhyAtk, 50);
    EXPECT_EQ(shu->Buffs().PassiveSkillEffectCount(2008), 0u);
}

TEST(PassiveSkillTest, EnemySideBonusWithPercent) {
    SkillWorld w;
    Fighter(w, "source", false, 1, {2009});  // Enemy side, all: attack - 5 and + 10%
    auto* e1 = Fighter(w, "e1", true, 3, {});
    auto* mine = Fighter(w, "mine", false, 1, {});
    Zel::Battle::BattleUtil::CalPassiveSkill();
    // The flat part comes first and the percentage acts on the result: (50 - 5) x 1.1 = 49.5. The
    // other order would give 50 x 1.1 - 5 = 50, which looks like no change at all.
    EXPECT_FLOAT_EQ(e1->BattleSoldierInfo()->propertyData.basePhyAtk, 45 * 1.1f);
    // The source's side is left alone, although this fighter shares its country.
    EXPECT_FLOAT_EQ(mine->BattleSoldierInfo()->propertyData.basePhyAtk, 50);
}

TEST(BuffRulesTest, TheHeroItemReadsTheBuffsThatRestrictIt) {
    SkillWorld w;
    auto* s = w.Add("s", false, Attributes(1000));
    // The client's links as the battle screens ask them.
    Zel::Battle::View::BattleScreenLinks& links = Zel::Battle::View::BattleScreenLinks::Get();
    EXPECT_TRUE(links.RestrictingBuffs(s).empty());
    // This buff stays on the soldier for the rest of the test, so the later result of exactly one
    // entry shows that the list is filtered and not simply copied.
    ASSERT_NE(s->AddBuff(3054, 1), nullptr);  // anger over time: restricts nothing
    EXPECT_TRUE(links.RestrictingBuffs(s).empty());
    ASSERT_NE(s->AddBuff(3021, 1), nullptr);  // restrictUI
    auto buffs = links.RestrictingBuffs(s);
    ASSERT_EQ(buffs.size(), 1u);
    ASSERT_TRUE(buffs[0]->Data());
    EXPECT_EQ(buffs[0]->Data()->id, 3021u);
    s->ClearBuff();
    EXPECT_TRUE(links.RestrictingBuffs(s).empty());
    // A missing soldier counts as one without restrictions, so the screens can ask without
    // checking first.
    EXPECT_TRUE(links.RestrictingBuffs(nullptr).empty());
}

}  // namespace
}  // namespace SkillTest
