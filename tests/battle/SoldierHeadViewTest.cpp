/*
 * Checks what a fighter's head view shows: flying texts, buff icons, speech, the hp bar, stars and
 * the title row, along with its depth and facing. Most tests call the view, step the battle and
 * then read the queues and the active children of the fly root. A flying text waits in the queue
 * of its kind, is played on an object taken from that kind's pool, and the object goes back when
 * the animation ends. The last two tests look at those pools from the battle's side, in C++ and
 * from a script.
 */
#include <gtest/gtest.h>

#include "BattleViewWorld.h"
#include "battle/SoldierHeadView.h"
#include "battle/buff/BuffData.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Resources.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lua/LuaInterpreter.h"
#include "guide/title/PlayerTitleData.h"
#include "heroscreens/view/StarView.h"
#include "tests/support/TestProviders.h"

using namespace BattleViewTest;
using Zel::Battle::View::SoldierHeadView;

namespace {

// The battle has to be started first, because the view is made for the first fighter on the
// player's side and that list must not be empty.
struct HeadWorld : ScreensWorld {
    SoldierHeadView* head = nullptr;
    HeadWorld() {
        Start(105);
        head = SoldierHeadView::GetSoldierHeadView(battle.battle->MySoldierList()[0], battle.battleObject);
        Step();
    }
    // The texts playing now, by their label text.
    std::vector<std::string> Playing() const {
        // Only active children count, so objects lying idle under the fly root are left out.
        std::vector<std::string> out;
        for (const auto& child : head->flyRoot->children())
            if (child->activeSelf())
                out.push_back(child->GetComponentInChildren<Engine::UILabel>(true)->text());
        return out;
    }
    // A kind is recognised by the first letter of the object's name, which works because the pool
    // templates are named A to L.
    size_t PlayingCount(char kind) const {
        size_t n = 0;
        for (const auto& child : head->flyRoot->children())
            if (child->activeSelf() && child->name().starts_with(std::string(1, kind)))
                ++n;
        return n;
    }
};

// One call of FlyHp with the queue it should land in. The sign of the change matters: losses and
// gains go to different kinds.
struct HpCase {
    float change;
    bool crit, fatal, phy, mag, takeoff;
    int kind;  // -1: nothing queued
    const char* text;
};

TEST(SoldierHeadView, HpChangesQueueTheirKindAndText) {
    HeadWorld world;
    // The sign and the fraction are dropped, so -120.7 reads "120". A gain of 0.4 still queues and
    // reads "0", while exactly 0 queues nothing even when critical and fatal are set. Where two
    // flags are set together, fatal wins over critical and the physical cut wins over the magic
    // one.
    const HpCase cases[] = {
        {-120.7f, false, false, false, false, false, SoldierHeadView::A, "120"},
        {0.4f, false, false, false, false, false, SoldierHeadView::C, "0"},
        {0.0f, true, true, false, false, false, -1, ""},
        {-300, true, false, false, false, false, SoldierHeadView::B, "Critical 300"},
        {-300, true, true, false, false, false, SoldierHeadView::B, "Fatal 300"},
        {-50, false, false, false, false, true, SoldierHeadView::B, "Armour off 50"},
        {80, true, false, false, false, false, SoldierHeadView::D, "Critical 80"},
        {-10, false, false, true, true, false, SoldierHeadView::A, "10(physical cut)"},
        {-10, false, false, false, true, false, SoldierHeadView::A, "10(magic cut)"},
    };
    for (const HpCase& c : cases) {
        // Each case must start with empty queues, otherwise the count of one below could come from
        // an earlier case.
        for (int k = 0; k < 12; ++k) ASSERT_EQ(world.head->QueuedCount(k), 0u);
        world.head->FlyHp(c.change, c.crit, c.fatal, c.phy, c.mag, c.takeoff);
        // For a change that queues nothing, all twelve kinds are checked, so a text in the wrong
        // queue is noticed too.
        if (c.kind < 0) {
            for (int k = 0; k < 12; ++k) EXPECT_EQ(world.head->QueuedCount(k), 0u) << c.change;
            continue;
        }
        EXPECT_EQ(world.head->QueuedCount(c.kind), 1u) << c.text;
        world.battle.Step(0.1);
        std::vector<std::string> playing = world.Playing();
        // The text is searched for, not compared with the whole list, since texts from earlier
        // cases may still be playing.
        EXPECT_NE(std::find(playing.begin(), playing.end(), c.text), playing.end()) << c.text;
        // With this second step, texts of the same kind are 0.2 s apart, well clear of the tenth
        // of a second the queue waits.
        world.battle.Step(0.1);
    }
}

TEST(SoldierHeadView, EachKindShowsOneTextEveryTenthOfASecondOnRealTime) {
    HeadWorld world;
    for (int i = 0; i < 20; ++i)
        world.head->FlyHp(-static_cast<float>(i + 1), false, false, false, false, false);
    // The two anger changes land in kinds E and F, so three queues are filled at once.
    world.head->FlyAnger(30, false);
    world.head->FlyAnger(-30, true);
    // Paused: the queues run on real time all the same.
    Engine::Time::timeScale(0);
    world.battle.Step(0.04);
    EXPECT_EQ(world.PlayingCount('A'), 1u);
    EXPECT_EQ(world.PlayingCount('E'), 1u) << "another kind shows at once beside the numbers";
    EXPECT_EQ(world.PlayingCount('F'), 1u);
    // One of the twenty numbers has left the queue in the first step.
    EXPECT_EQ(world.head->QueuedCount(SoldierHeadView::A), 19u);
    world.battle.Step(0.04);
    world.battle.Step(0.04);
    EXPECT_EQ(world.head->QueuedCount(SoldierHeadView::A), 19u) << "0.08 s later the next number still waits";
    // The third step brings the wait to 0.12 s, past the tenth of a second, so the next number
    // leaves.
    world.battle.Step(0.04);
    EXPECT_EQ(world.head->QueuedCount(SoldierHeadView::A), 18u);
    // With steps of 0.04 s each number needs three of them, since 0.08 s is too short and 0.12 s
    // is enough. The 18 numbers left therefore take 54 steps.
    for (int i = 0; i < 3 * 18; ++i) world.battle.Step(0.04);
    EXPECT_EQ(world.head->QueuedCount(SoldierHeadView::A), 0u);
    // Played texts go back to their pool when their animation ends, and are used again.
    auto* pool = world.battle.battle->poolA.get();
    ASSERT_NE(pool, nullptr);
    // Another 1.6 s without new texts lets the last animations run out.
    for (int i = 0; i < 40; ++i) world.battle.Step(0.04);
    EXPECT_EQ(world.PlayingCount('A'), 0u);
    // Idle and taken objects together are all the pool has made. A new number came every 0.12 s,
    // so twelve objects are enough for texts that live up to about 1.44 s.
    const size_t made = pool->InPools().size() + pool->OutPools().size();
    EXPECT_LE(made, 12u) << "at most the texts alive at once are made";
    EXPECT_EQ(pool->OutPools().size(), 0u) << "every played text is back in its pool";
    world.head->FlyHp(-5, false, false, false, false, false);
    world.battle.Step(0.04);
    // The total is unchanged, which shows the new text took an idle object and did not make
    // another.
    EXPECT_EQ(pool->InPools().size() + pool->OutPools().size(), made);
    EXPECT_EQ(pool->OutPools().size(), 1u);
    // The time scale is static, so it is put back for the tests that run afterwards.
    Engine::Time::timeScale(1);
}

TEST(SoldierHeadView, BuffIconsAndFlyWordsAndRowsHideAndShow) {
    HeadWorld world;
    Zel::Battle::Buff::BuffData poison;
    poison.id = 7;
    poison.iconAtlas = "buff";
    poison.icon = "poison";
    poison.flyWordsId = 10310053;
    poison.isDeBuff = true;
    // Adding the buff has two separate effects: an icon remembered under the buff's id, and a word
    // queued as kind J.
    world.head->AddBuff(poison);
    EXPECT_EQ(world.head->BuffIconCount(), 1u);
    EXPECT_EQ(world.head->QueuedCount(SoldierHeadView::J), 1u);
    world.battle.Step(0.1);
    std::vector<std::string> playing = world.Playing();
    // Nothing else was queued in this world, so the buff's word has to be the only text playing.
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0], "Dodge");
    Zel::Battle::Buff::BuffData plain;  // no icon, no word
    plain.id = 8;
    world.head->AddBuff(plain);
    EXPECT_EQ(world.head->BuffIconCount(), 1u);
    world.head->RemoveBuff(8);  // a buff without icon: nothing
    EXPECT_EQ(world.head->BuffIconCount(), 1u);
    // Removal goes by the buff's id, not by its icon name.
    world.head->RemoveBuff(7);
    EXPECT_EQ(world.head->BuffIconCount(), 0u);

    world.head->Talk("hello");
    EXPECT_TRUE(world.head->talkLabel->gameObject()->activeSelf());
    // An empty text hides the label again, so no separate call is needed to end the speech.
    world.head->Talk("");
    EXPECT_FALSE(world.head->talkLabel->gameObject()->activeSelf());
    world.head->ShowHpBar(true, true, true);
    EXPECT_TRUE(world.head->hpBarBossIcon->activeSelf());
    EXPECT_EQ(world.head->hpBarFill->spriteName(), "fight_monster_hpbar");
}

TEST(SoldierHeadView, TheStarRowIsAStarViewThatShowsThatManyStars) {
    HeadWorld world;
    auto* stars = dynamic_cast<Zel::Hero::View::StarView*>(world.head->starView.get());
    ASSERT_NE(stars, nullptr) << "the star row is the hero screens' star view";
    world.head->ShowStarView(true);
    EXPECT_TRUE(stars->gameObject()->activeSelf());
    // The counts rise and then fall to zero, so the row has to hide stars it showed before as well
    // as show new ones.
    for (uint32_t n : {2u, 5u, 0u}) {
        world.head->StarNum(n);
        EXPECT_EQ(stars->StarNum(), n);
        // Counting the active children checks what is really visible, not just the number the view
        // stored.
        uint32_t shown = 0;
        for (int i = 0; i < stars->gameObject()->childCount(); ++i)
            shown += stars->gameObject()->GetChild(i)->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, n) << "stars beyond the count are hidden";
    }
    world.head->ShowStarView(false);
    EXPECT_FALSE(stars->gameObject()->activeSelf());
}

TEST(SoldierHeadView, ATitleRowShowsItsBadgeAndNameInTheRowsColours) {
    HeadWorld world;
    Zel::PlayerTitle::Model::PlayerTitleData row;
    row.atlasName = "title";
    row.iconName = "title_hero";
    row.titleNameId = 10310053;
    row.titleQuality = 4;
    world.head->ShowPlayerTitle(true, &row);
    ASSERT_TRUE(world.head->sprPlayerTitle && world.head->lbTitle);
    EXPECT_TRUE(world.head->sprPlayerTitle->gameObject()->activeSelf());
    EXPECT_EQ(world.head->sprPlayerTitle->spriteName(), "title_hero");
    EXPECT_EQ(world.head->lbTitle->text(), "Dodge");
    // The expected colours come from the same helpers for the same row, so this checks that the
    // view applies them. The comparison with white further down makes sure the bottom colour is
    // not simply white.
    EXPECT_EQ(world.head->lbTitle->gradientBottom,
              Zel::PlayerTitle::Model::PlayerTitleData::GetLabelColor(row));
    EXPECT_EQ(world.head->lbTitle->effectColor,
              Zel::PlayerTitle::Model::PlayerTitleData::GetSurroundingColor(row));
    EXPECT_NE(world.head->lbTitle->gradientBottom, Engine::Color::white()) << "quality 4 has its own colour";
    // Without a row the badge is hidden even though showing was asked for.
    world.head->ShowPlayerTitle(true, nullptr);
    EXPECT_FALSE(world.head->sprPlayerTitle->gameObject()->activeSelf());
    // The badge is shown again first, so that the next call has something to hide.
    world.head->ShowPlayerTitle(true, &row);
    world.head->ShowPlayerTitle(false, &row);
    EXPECT_FALSE(world.head->sprPlayerTitle->gameObject()->activeSelf());
}

TEST(SoldierHeadView, DepthFollowsTheModelsZAndFacingCopiesTheTarget) {
    HeadWorld world;
    auto* widget = world.head->hpBarFill.get();
    // The depth is read before depth following is switched on, so it is the widget's own value and
    // the base for the comparison.
    const int own = widget->depth();
    world.head->EnableDepth(true);
    auto* body = world.battle.battle->MySoldierList()[0]->gameObject();
    Engine::Vector3 p = body->localPosition();
    p.z = -0.0002f;
    body->localPosition(p);
    // A step of no length still runs the frame's updates, so the view follows the model without
    // any time passing.
    world.battle.Step(0.0);
    // A z of -0.0002 adds 2000, which is minus ten million per unit: the smaller the z, the higher
    // the widget is drawn.
    EXPECT_EQ(widget->depth(), own + 2000);
    Engine::SceneObject* camera = Engine::SceneObject::Create("look");
    camera->localRotation(Engine::Quaternion::Euler({0, 90, 0}));
    world.head->targetTransfrom = camera;
    world.battle.Step(0.0);
    EXPECT_NEAR(world.head->gameObject()->rotation().eulerAngles().y, 90, 0.01);
}

}  // namespace

TEST(SoldierHeadView, TheBattleSetsTwelvePoolsAndGivesTheirTemplatesItsFontWhenTheFontExists) {
    for (const bool fontShipped : {true, false}) {
        // The provider is created outside the inner block, so it outlives the world that reads
        // from it.
        auto memory = std::make_shared<ZelTest::MemoryProvider>();
        if (fontShipped)
            memory->Put(Zel::Battle::Model::BattleProxy::FLY_TEXT_FONT, "font bytes", ".ttf");
        {
            ScreensWorld world;
            Engine::Resources::Get().AddProvider(memory);
            // The provider has to be registered before the battle starts, because the templates
            // are given their font during the start.
            world.Start(105);
            auto* battle = world.battle.battle;
            for (int kind = 0; kind < 12; ++kind) {
                auto* pool = battle->FlyTextPoolOf(kind);
                ASSERT_NE(pool, nullptr) << kind;
                ASSERT_TRUE(pool->template_) << kind;
                // Kind 0 is named "A" and kind 11 "L", which is how a flying object can be traced
                // back to its kind.
                EXPECT_EQ(pool->template_->name(), std::string(1, static_cast<char>('A' + kind)));
                auto* label = pool->template_->GetComponentInChildren<Engine::UILabel>(true);
                ASSERT_NE(label, nullptr) << kind;
                EXPECT_EQ(label->font(), fontShipped ? "font/normal_fontbd" : "") << kind;
            }
            // Kinds run from 0 to 11. The first value beyond either end gives null, not another
            // kind's pool.
            EXPECT_EQ(battle->FlyTextPoolOf(12), nullptr);
            EXPECT_EQ(battle->FlyTextPoolOf(-1), nullptr);
            Engine::Resources::Get().RemoveProvider(memory.get());
        }
    }
}

TEST(SoldierHeadView, ScriptsTakeAndGiveBackTheBattlesFlyingTextObjects) {
    ScreensWorld world;
    world.Start(105);
    auto* lua = GameBase::Core::LuaInterpreter::Instance();
    ASSERT_TRUE(lua);
    auto* pool = world.battle.battle->poolL.get();
    ASSERT_NE(pool, nullptr);
    // The object is kept in a global because the second chunk has to hand the same one back. That
    // chunk then sets the global to nil, so the script no longer holds on to it.
    auto taken =
        lua->DoString("probeTaken = BattleProxy.instance.poolL:ExitPool() return probeTaken", "probe");
    ASSERT_EQ(taken.size(), 1u);
    Engine::SceneObject* o = taken[0].AsObject<Engine::SceneObject>();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->name().starts_with("L"));
    EXPECT_EQ(pool->OutPools().size(), 1u);
    lua->DoString("BattleProxy.instance.poolL:EnterPool(probeTaken) probeTaken = nil", "probe");
    EXPECT_TRUE(pool->OutPools().empty());
    // The returned object is switched off but not destroyed, so the pointer can still be read
    // here.
    EXPECT_FALSE(o->activeSelf());
}
