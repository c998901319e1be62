// Fighters create their head views and feed them: hp bar, flying numbers, buff icons, dodge words; the head
// view goes with a dead fighter's body.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "battle/SoldierHeadView.h"
#include "battle/buff/BuffInstance.h"
#include "battle/skill/SkillInstance.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "tests/battle/BattleViewWorld.h"

using namespace BattleViewTest;
using Zel::Battle::Soldier::SoldierInstance;
using Zel::Battle::View::SoldierHeadView;

namespace {

// The result is a fresh vector, the player's side first and then the enemies, so a caller can walk
// it while the battle changes its own lists. The pointers in it are only good for the moment: the
// fight loop below asks again after every step, because fighters die and their bodies go.
std::vector<SoldierInstance*> Everyone(Zel::Battle::Model::BattleProxy* b) {
    std::vector<SoldierInstance*> all = b->MySoldierList();
    for (SoldierInstance* s : b->EnemySoldierList()) all.push_back(s);
    return all;
}

// The texts a head view is playing now.
std::vector<std::string> Playing(SoldierHeadView* head) {
    // A null head view or one without a fly root gives an empty list, so callers need no check of
    // their own.
    std::vector<std::string> out;
    if (!head || !head->flyRoot)
        return out;
    // Only active children count as playing. Texts still waiting in a queue are not read here; the
    // tests ask QueuedCount for those.
    for (const auto& child : head->flyRoot->children())
        if (child->activeSelf())
            if (auto* l = child->GetComponentInChildren<Engine::UILabel>(true))
                out.push_back(l->text());
    return out;
}

// Mirrors what the bar should show, as a fraction: 30 hp of 120 gives 0.25. A maximum of zero or
// less gives 0 instead of a division by zero.
float HpPercent(const SoldierInstance* s) {
    const auto& info = s->BattleSoldierInfo();
    return info->propertyData.hpMax > 0 ? info->Hp() / info->propertyData.hpMax : 0.0f;
}

}  // namespace

TEST(HeadViewFeedTest, FightersCarryHeadViewsThatFollowHpAndGoWithTheDead) {
    ScreensWorld world;
    ASSERT_NE(world.Start(105), nullptr);
    auto* b = world.battle.battle;
    for (SoldierInstance* s : Everyone(b)) {
        SoldierHeadView* head = s->SoldierHeadView();
        ASSERT_NE(head, nullptr) << s->gameObject()->name();
        EXPECT_TRUE(head->gameObject()->IsChildOf(s->gameObject()));
        EXPECT_EQ(head->gameObject()->name(), "SoldierHeadView");
        ASSERT_TRUE(head->nameLabel);
        EXPECT_EQ(head->nameLabel->text(), s->BattleSoldierInfo()->soldierName);
        EXPECT_TRUE(head->EnableDepth()) << "battle trees are not the display tree";
        ASSERT_TRUE(head->hpBar);
        EXPECT_TRUE(head->hpBar->gameObject()->activeSelf()) << "outside team battles every hp bar shows";
        EXPECT_TRUE(head->nameLabel->gameObject()->activeSelf());
        EXPECT_EQ(head->nameLabel->fontSize(), 45);
        EXPECT_EQ(head->gameObject()->layer(), Engine::LayerMask::NameToLayer("SoldierHeadView"));
    }

    // Held as Ref and not as raw pointers, because the test asks at its end whether these objects
    // still exist, and a raw pointer could not tell.
    std::vector<Engine::Ref<SoldierHeadView>> deadHeads;
    b->killSoldierHandler.Add(&world, [&](SoldierInstance* s) {
        EXPECT_NE(s->SoldierHeadView(), nullptr) << "the head view stays while the body fades";
        deadHeads.emplace_back(s->SoldierHeadView());
    });
    // Whole damage numbers dealt to each head view, and the texts it has played.
    std::map<SoldierHeadView*, std::set<std::string>> dealt, shown;
    // Only losses are recorded, and the number carries its sign: going from 100 to 70 looks for
    // the text of -30. The sets keep one entry for equal hits on the same fighter, so a repeated
    // number counts once in the total.
    b->changeSoldierHpHandler.Add(&world, [&](SoldierInstance* s, float o, float n) {
        if (n < o && s->SoldierHeadView())
            dealt[s->SoldierHeadView()].insert(*SoldierHeadView::NumberText(n - o));
    });
    // Mismatches are counted and checked once after the loop, so that one wrong bar does not print
    // a failure for each frame.
    int wrongBars = 0;
    // The cap of 3600 steps ends the test even if neither side wins.
    for (int i = 0; i < 30 * 120 && b->IsFighting(); ++i) {
        world.Step();
        for (SoldierInstance* s : Everyone(b)) {
            SoldierHeadView* head = s->SoldierHeadView();
            if (!head || !head->hpBar)
                continue;
            if (std::fabs(head->hpBar->value() - HpPercent(s)) > 1e-4f)
                ++wrongBars;
            // A text is active only while it plays, so the texts have to be collected after each
            // step; a look at the end of the fight would miss most of them.
            for (const std::string& t : Playing(head)) shown[head].insert(t);
        }
    }
    EXPECT_EQ(wrongBars, 0) << "every hp bar shows hp / hpMax on every frame";
    // Without a death the last loop of this test would have nothing to look at and would pass for
    // the wrong reason.
    ASSERT_FALSE(deadHeads.empty()) << "the fight killed nobody";

    // Damage numbers show on the receiver's own head view (possibly inside a critical or reduced text).
    size_t matched = 0, total = 0;
    for (const auto& [head, numbers] : dealt)
        for (const std::string& n : numbers) {
            ++total;
            // A head view that was hit but never played a text gets an empty set here, so its
            // numbers count as unmatched.
            for (const std::string& t : shown[head])
                if (t.find(n) != std::string::npos) {
                    ++matched;
                    break;
                }
        }
    ASSERT_GT(total, 0u);
    // More than half must be seen, not all, since the fight can end with numbers still queued: 6
    // of 10 passes, 5 of 10 does not.
    EXPECT_GT(matched * 2, total) << matched << " of " << total << " damage numbers seen on their receivers";

    // Another 90 steps give the last bodies time to fade and be destroyed before the references
    // are checked.
    for (int i = 0; i < 30 * 3; ++i) world.Step();
    for (const auto& ref : deadHeads)
        EXPECT_FALSE(ref) << "a dead fighter's head view is destroyed with its body";
}

TEST(HeadViewFeedTest, AHitQueuesItsNumberOnTheReceiverAndMovesItsBar) {
    ScreensWorld world;
    ASSERT_NE(world.Start(105), nullptr);
    auto* b = world.battle.battle;
    SoldierInstance* hero = b->MySoldierList()[0];
    SoldierInstance* enemy = b->EnemySoldierList()[0];
    SoldierHeadView* head = enemy->SoldierHeadView();
    ASSERT_NE(head, nullptr);
    bool landed = false;
    // A hit may leave the hp as it was, so up to 30 are tried. The world is not stepped in
    // between, so no queued text starts to play and the two counts can be compared exactly.
    for (int tries = 0; tries < 30 && !landed && !enemy->Dead(); ++tries) {
        // The two queues are added up so that the check holds whichever of them takes the number.
        const size_t queued = head->QueuedCount(SoldierHeadView::A) + head->QueuedCount(SoldierHeadView::B);
        const float before = enemy->BattleSoldierInfo()->Hp();
        auto skill = std::make_shared<Zel::Battle::Skill::SkillInstance>(1001, 1, hero);
        skill->ReceiverList({enemy});
        skill->Hit();
        const float after = enemy->BattleSoldierInfo()->Hp();
        if (!(after < before))
            continue;
        landed = true;
        EXPECT_EQ(head->QueuedCount(SoldierHeadView::A) + head->QueuedCount(SoldierHeadView::B), queued + 1);
        EXPECT_NEAR(head->hpBar->value(), HpPercent(enemy), 1e-5f);
    }
    ASSERT_TRUE(landed) << "no hit landed";
}

TEST(HeadViewFeedTest, BuffsShowAndDropTheirIcons) {
    ScreensWorld world;
    // The table is put in place before the battle starts, so that the rows exist when the buffs
    // are added. Rows 9001 and 9002 name an icon and an atlas, while 9003 leaves both cells empty.
    world.content->texts["config/buff"] =
        "BuffID,BuffIcon,BuffDrawings,PriorityLv,PriorityNum,EffectRes,EffectDummy,BuffTime,SpaceTime,"
        "ISBuffAdd,IsToBoss,"
        "IsGood,IsBad,BuffAddPro,BuffResult\n"
        "9001,buff_atk,battle,1,1,,1,30,0,0,0,0,0,0,25:1:0\n"
        "9002,buff_def,battle,2,1,,1,30,0,0,0,0,0,0,25:1:0\n"
        "9003,,,3,1,,1,30,0,0,0,0,0,0,25:1:0\n";
    ASSERT_NE(world.Start(105), nullptr);
    SoldierInstance* hero = world.battle.battle->MySoldierList()[0];
    SoldierHeadView* head = hero->SoldierHeadView();
    ASSERT_NE(head, nullptr);
    auto* first = hero->AddBuff(9001, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(hero->AddBuff(9002, 1), nullptr);
    ASSERT_NE(hero->AddBuff(9003, 1), nullptr);
    EXPECT_EQ(head->BuffIconCount(), 2u) << "a buff without an icon atlas shows none";
    // The count goes 2, 1, 0: removing the first buff must leave the icon of 9002 alone, and
    // clearing must drop the rest.
    hero->RemoveBuff(first);
    EXPECT_EQ(head->BuffIconCount(), 1u);
    hero->ClearBuff();
    EXPECT_EQ(head->BuffIconCount(), 0u);
}

TEST(HeadViewFeedTest, DodgeWordsShowOnlyOverThePlayersSide) {
    ScreensWorld world;
    ASSERT_NE(world.Start(105), nullptr);
    auto* b = world.battle.battle;
    struct Case {
        SoldierInstance* s;
        // How much the queue must grow: one word for each of the two dodge calls on the player's
        // fighter, none on the enemy.
        size_t expected;
    };
    for (const Case& c : {Case{b->MySoldierList()[0], 2u}, Case{b->EnemySoldierList()[0], 0u}}) {
        SoldierHeadView* head = c.s->SoldierHeadView();
        ASSERT_NE(head, nullptr);
        const size_t before = head->QueuedCount(SoldierHeadView::G);
        c.s->DodgeReceiverEff();
        c.s->DodgeSenderEff();
        EXPECT_EQ(head->QueuedCount(SoldierHeadView::G) - before, c.expected) << c.s->gameObject()->name();
    }
}

TEST(HeadViewFeedTest, ModelSizeScalesTheBodyButNotItsHeadView) {
    ScreensWorld world;
    ASSERT_NE(world.Start(105), nullptr);
    struct Case {
        // The hp node takes the inverse of the body's scale, so 2 times 0.5 leaves the head view
        // at its normal size. A size of 0 has no inverse, and the node then stays at 1.
        float size, body, hpNode;
    };
    for (const Case& c : {Case{2, 2, 0.5f}, Case{0, 0, 1}, Case{1, 1, 1}}) {
        // The record is copied so that the new size and model do not reach the fighter already in
        // the battle.
        auto rec = std::make_shared<Zel::Battle::Model::BattleSoldierInfo>(
            *world.battle.battle->MySoldierList()[0]->BattleSoldierInfo());
        rec->modelSize = c.size;
        rec->soldierModel = "no/such/model";  // a model that cannot be loaded: a cube with its hp-bar node
        SoldierInstance* s = SoldierInstance::CreateSoldierInstance(rec, "common_soldier", nullptr);
        SoldierHeadView* head = s->SoldierHeadView();
        ASSERT_NE(head, nullptr);
        EXPECT_FLOAT_EQ(s->gameObject()->localScale().x, c.body) << c.size;
        EXPECT_FLOAT_EQ(head->gameObject()->parent()->localScale().x, c.hpNode) << c.size;
        // A new model (one that cannot be loaded stands in as a cube) keeps the head view and the hp-bar
        // node's scale.
        s->ChangeModel("no/such/model");
        EXPECT_EQ(s->SoldierHeadView(), head);
        EXPECT_FLOAT_EQ(head->gameObject()->parent()->localScale().x, c.hpNode) << c.size;
        EXPECT_TRUE(head->gameObject()->IsChildOf(s->gameObject()));
        // Destroyed at once, so that the fighters of the three cases do not pile up in the scene.
        Engine::SceneObject::DestroyImmediate(s->gameObject());
    }
}
