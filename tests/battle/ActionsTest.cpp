/*
 * Drives single soldier behaviour nodes by hand and checks what each tick returns and how the body
 * moves. The fixture puts bodies straight into the side lists of a battle that never starts, so
 * time passes only through the delta given to a tree's update. A test places its bodies, parses a
 * small tree bound to one of them, then ticks it and compares status, position and targets.
 */
#include "BattleTestWorld.h"
#include "battle/skill/SkillInstance.h"
#include "battle/soldier/SoldierBTLib.h"

using namespace BattleTest;
using GameBase::BT::ENodeStatus;

namespace {

// Bodies on hand-filled sides of a battle that is not running; trees are given per test.
struct Actions : ::testing::Test {
    BattleWorld world{false};
    BattleProxy* battle = nullptr;

    void SetUp() override {
        Engine::SceneObject* o = Engine::SceneObject::Create("Battle");
        battle = o->AddComponent<BattleProxy>();
    }
    // Builds a living body and registers it with one side. The enemy flag sets both the record and
    // the list, and these two must agree, because the nodes look for opponents in the battle's
    // lists.
    SoldierInstance* Body(const char* name, Engine::Vector3 at, bool enemy) {
        auto rec = HeroRecord(Hero(name, {}, {1001}, Attributes(100, 10, 10)), 0);
        rec->isEnemy = enemy;
        // The distances expected below rest on this speed: a tick of 0.25 s covers 1 unit, one of
        // 0.1 s covers 0.4.
        rec->moveSpeed = 4;
        rec->Hp(100);
        SoldierInstance* s = SoldierInstance::CreateSoldierInstance(rec, "", nullptr);
        s->Position(at);
        (enemy ? battle->EnemySoldierList() : battle->MySoldierList()).push_back(s);
        return s;
    }
    // The tree gets its soldier before the first update, since the nodes act on that context. The
    // caller owns the tree and keeps it for as long as it ticks.
    std::unique_ptr<SoldierInstance::BtRoot> Tree(const char* xml, SoldierInstance* s) {
        auto tree = Zel::Battle::Soldier::SoldierBTLib::Instance().ParseBehaviourTreeFromXML(xml);
        tree->Context(s);
        return tree;
    }
};

}  // namespace

TEST_F(Actions, MoveToReadyPosOnThePlaceReportsAtOnceAndKeepsItsFacing) {
    SoldierInstance* s = Body("a", {2, 0, 1}, false);
    s->Rotation(Engine::Quaternion::Euler(0, 30, 0));
    // Same place but another facing, 90 against 30 degrees, so the last check can tell an
    // untouched rotation from a snapped one.
    s->targetMTransform = Zel::Battle::Model::MTransform{{2, 0, 1}, Engine::Quaternion::Euler(0, 90, 0)};
    auto tree = Tree("<root><move_to_ready_pos/></root>", s);
    int32_t before = battle->ReadyForFightSoldierCurrentNum();
    EXPECT_EQ(tree->Update(0.1f), ENodeStatus::Success);
    EXPECT_EQ(battle->ReadyForFightSoldierCurrentNum(), before + 1);
    EXPECT_NEAR(s->Rotation().eulerAngles().y, 30, 1e-3);
}

TEST_F(Actions, MoveToReadyPosWalksThenSnapsToThePlaceAndItsRotation) {
    SoldierInstance* s = Body("a", {0, 0, 0}, false);
    s->targetMTransform = Zel::Battle::Model::MTransform{{1, 0, 0}, Engine::Quaternion::Euler(0, 45, 0)};
    auto tree = Tree("<root><move_to_ready_pos/></root>", s);
    int ticks = 0;
    while (tree->Update(0.1f) == ENodeStatus::Running && ticks < 100) ++ticks;
    EXPECT_EQ(tree->Status(), ENodeStatus::Success);
    EXPECT_FLOAT_EQ(s->Position().x, 1);
    EXPECT_NEAR(s->Rotation().eulerAngles().y, 45, 1e-3);
    EXPECT_LE(ticks, 5);  // 1 unit at 4 per second in steps of 0.1 s, then the snap
}

TEST_F(Actions, MoveToTargetWithinReachSucceedsInItsFirstTick) {
    SoldierInstance* me = Body("me", {0, 0, 0}, false);
    SoldierInstance* foe = Body("foe", {1, 0, 0}, true);
    auto tree = Tree("<root><sequence><find/><move_to_target/></sequence></root>", me);
    // Both nodes of the sequence finish within one update: the opponent is found and, at distance
    // 1, already counts as reached.
    EXPECT_EQ(tree->Update(0.1f), ENodeStatus::Success);
    EXPECT_EQ(me->moveTarget.get(), foe);
}

TEST_F(Actions, MoveToTargetRunsTowardAFarOpponentAndFailsWithNone) {
    SoldierInstance* me = Body("me", {0, 0, 0}, false);
    Body("foe", {5, 0, 0}, true);
    auto tree = Tree("<root><sequence><find/><move_to_target/></sequence></root>", me);
    EXPECT_EQ(tree->Update(0.25f), ENodeStatus::Running);
    // Two updates give just one step of movement, so the tick that begins the run does not move
    // the body yet.
    EXPECT_EQ(tree->Update(0.25f), ENodeStatus::Running);
    EXPECT_FLOAT_EQ(me->Position().x, 1);  // 0.25 s at 4 per second
    // The opponent's body still exists here; leaving the side's list is enough to make the next
    // tick fail and drop the target.
    battle->EnemySoldierList().clear();
    EXPECT_EQ(tree->Update(0.25f), ENodeStatus::Failure);
    EXPECT_EQ(me->moveTarget.get(), nullptr);
}

// An enemy skill's run walks toward the opponents' live list, which the node keeps until its reset.
TEST_F(Actions, MoveToTargetKeepsTheOpponentsListUntilItsReset) {
    SoldierInstance* me = Body("me", {0, 0, 0}, false);
    Body("foe", {5, 0, 0}, true);
    me->PlayNextSkill();
    // The node is made directly instead of from XML so that its receiver list can be read between
    // calls.
    Zel::Battle::Soldier::AI::MoveToTarget node;
    node.Context(me);
    EXPECT_EQ(node.ReceiverList(), nullptr);
    EXPECT_EQ(node.Update(0.1f), ENodeStatus::Running);
    // Addresses are compared: the node holds the battle's own list, not a copy of it.
    EXPECT_EQ(node.ReceiverList(), &battle->EnemySoldierList());
    node.Reset();
    EXPECT_EQ(node.ReceiverList(), nullptr);
    using Adjust = Zel::Battle::Soldier::AI::AdjustPos::EAdjustStatus;
    EXPECT_EQ(static_cast<int32_t>(Adjust::Waiting), 0);
    EXPECT_EQ(static_cast<int32_t>(Adjust::Adjusting), 1);
}

TEST_F(Actions, AdjustPosStepsAsideOnlyWhenAPartnerStandsTooClose) {
    SoldierInstance* me = Body("me", {0, 0, 0}, false);
    SoldierInstance* foe = Body("foe", {1.5f, 0, 0}, true);
    me->moveTarget = foe;
    auto alone = Tree("<root><adjust_pos/></root>", me);
    EXPECT_EQ(alone->Update(0.1f), ENodeStatus::Success);
    EXPECT_FLOAT_EQ(me->Position().x, 0);

    Body("mate", {0.5f, 0, 0}, false);  // within 1.5
    auto crowded = Tree("<root><adjust_pos/></root>", me);
    // The cap of 500 ticks ends the loop if the node never settles, and the status check after it
    // then fails.
    int ticks = 0;
    while (crowded->Update(0.1f) == ENodeStatus::Running && ticks < 500) ++ticks;
    EXPECT_EQ(crowded->Status(), ENodeStatus::Success);
    EXPECT_FALSE(me->isAdjustingPos);
    Engine::Vector3 mate{0.5f, 0, 0};
    EXPECT_GE(Engine::Vector3::Distance(me->Position(), mate),
              Zel::Battle::Soldier::AI::AdjustPos::BODY_SIZE);
    // It stays on the circle around the opponent.
    EXPECT_NEAR(Engine::Vector3::Distance(me->Position(), foe->Position()), 0.999f * 1.5f, 1e-3);
}

TEST_F(Actions, BattleReadyWaitsForEveryoneThenTheDelay) {
    SoldierInstance* me = Body("me", {0, 0, 0}, false);
    auto tree = Tree("<root><battle_ready/></root>", me);
    // Nobody expected yet (-1 of 0 reported): waiting.
    EXPECT_EQ(tree->Update(0.1f), ENodeStatus::Running);
    battle->OneSoldierReadyForFight();                    // 0 of 0: everyone is in place
    EXPECT_EQ(tree->Update(0.3f), ENodeStatus::Running);  // the fight is on; 0.5 s of ready delay
    EXPECT_TRUE(battle->IsFighting());
    // The tick that started the fight already counts towards the delay: 0.3 + 0.3 = 0.6 s passes
    // 0.5 s, while 0.3 s alone would not.
    EXPECT_EQ(tree->Update(0.3f), ENodeStatus::Success);
}
