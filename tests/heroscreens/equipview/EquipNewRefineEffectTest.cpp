// The fly-in effect: copies fly from the shown sources to the target, and a group's callbacks follow once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/SceneObject.h"
#include "engine/motion/TweenPosition.h"
#include "heroscreens/equipview/EffectDestory.h"
#include "heroscreens/equipview/EquipNewRefineEffect.h"
#include "tests/heroscreens/equipview/EquipNewWidgetsWorld.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace {

using Zel::EquipNew::View::EffectDestory;
using Zel::EquipNew::View::EquipNewRefineEffect;

// Copies of a hidden template are sent from several sources to one target, and the tests watch
// them through the scene tree. FlyWorld lays out the target and three sources side by side under
// one stage and counts the runs of the finish callback. Play puts its flying elements under the
// sources, where Flight looks for them, and Run lets the time pass. The tests cover the path and
// content of a flight, the short-lived copy of the target, and how often the callback runs for
// each group.
struct FlyWorld : EquipNewTest::EquipWorld {
    Engine::SceneObject* stage = nullptr;
    Engine::SceneObject* target = nullptr;
    EquipNewRefineEffect* effect = nullptr;
    std::vector<Engine::SceneObject*> sources;
    int finished = 0;

    FlyWorld() {
        stage = Engine::SceneObject::Create("stage", root);
        target = Engine::SceneObject::Create("target", stage);
        target->localPosition({0, -110, 0});
        Engine::SceneObject* holder = Engine::SceneObject::Create("effect", stage);
        Engine::SceneObject* prototype = Engine::SceneObject::Create("template", holder);
        prototype->AddComponent<EffectDestory>();
        prototype->SetActive(false);
        effect = holder->AddComponent<EquipNewRefineEffect>();
        effect->templateObject = prototype;
        effect->targetTransform = target;
        effect->moveDuration = 0.5f;
        effect->scaleDuration = 0.5f;
        effect->finshDelegate.Add(this, [this] { ++finished; });
        for (int i = 0; i < 3; ++i) {
            Engine::SceneObject* s = Engine::SceneObject::Create("source" + std::to_string(i), stage);
            s->localPosition({100.0f * static_cast<float>(i + 1), 0, 0});
            sources.push_back(s);
        }
        Step();
    }
    // Gives the first live flying element under the source, or null, which the tests read as
    // "skipped" or "already gone".
    static EffectDestory* Flight(Engine::SceneObject* source) {
        for (Engine::SceneObject* c : Live(source))
            if (auto* f = c->GetComponent<EffectDestory>())
                return f;
        return nullptr;
    }
    void Run(double seconds) {
        // The sum of 1/30 steps is inexact, so a run covers the time asked and may take one frame
        // more: 0.9 s is 27 or 28 frames.
        for (double t = 0; t < seconds; t += 1.0 / 30) Step(1.0 / 30);
    }
};

TEST(EquipNewRefineEffect, HiddenSourcesAreSkippedAndTheGroupsCallbacksRunOnceAfterTheFlight) {
    FlyWorld world;
    world.sources[1]->SetActive(false);
    Engine::SceneObject* plate = Engine::SceneObject::Create("plate", world.stage);
    Engine::SceneObject::Create("name", plate);
    world.effect->Play(world.sources, {plate, plate, plate}, true);
    EffectDestory* first = world.Flight(world.sources[0]);
    ASSERT_TRUE(first);
    EXPECT_FALSE(world.Flight(world.sources[1]));
    ASSERT_TRUE(world.Flight(world.sources[2]));
    // The element carries a copy of the object and flies to the target in its source's space.
    ASSERT_EQ(world.Live(first->gameObject()).size(), 1u);
    EXPECT_TRUE(world.Live(first->gameObject())[0]->Find("name"));
    ASSERT_TRUE(first->tp);
    // Source 0 stands at (100, 0) and the target at (0, -110), so in the source's space the target
    // lies at (0 - 100, -110 - 0).
    EXPECT_NEAR(first->tp->to.x, -100, 0.01);
    EXPECT_NEAR(first->tp->to.y, -110, 0.01);
    world.Run(0.9);
    EXPECT_EQ(world.finished, 0);
    world.Run(0.3);
    // Two sources flew, yet the count is 1: the callback belongs to the group, not to each
    // element.
    EXPECT_EQ(world.finished, 1);
    // Both tweens ended: the element went away.
    world.Run(1.2);
    EXPECT_FALSE(world.Flight(world.sources[0]));
}

TEST(EquipNewRefineEffect, TheTargetPointIsACopyOfTheTargetUnderTheSourceForOneSecond) {
    FlyWorld world;
    world.target->localScale({2, 2, 2});
    Engine::SceneObject::Create("ring", world.target);
    Engine::SceneObject* plate = Engine::SceneObject::Create("plate", world.stage);
    world.effect->Play(world.sources[0], plate);
    // Searches anew at each call, so the same function serves before and after the copy is gone.
    // rfind with position 0 tests for a prefix, which still matches if the copy's name has
    // something added.
    auto copies = [&] {
        std::vector<Engine::SceneObject*> found;
        for (Engine::SceneObject* c : world.Live(world.sources[0]))
            if (c->name().rfind("target", 0) == 0)
                found.push_back(c);
        return found;
    };
    ASSERT_EQ(copies().size(), 1u);
    Engine::SceneObject* copy = copies()[0];
    EXPECT_TRUE(copy->Find("ring"));
    // The target was scaled to 2 above, so this shows that the copy does not keep that scale.
    EXPECT_FLOAT_EQ(copy->localScale().x, 1.0f);
    EXPECT_NEAR(copy->localPosition().x, -100, 0.01);
    EXPECT_NEAR(copy->localPosition().y, -110, 0.01);
    world.Run(1.1);
    EXPECT_TRUE(copies().empty());
}

TEST(EquipNewRefineEffect, WithoutTheOnceFlagNoCallbacksAndTwoCloseGroupsRunThemTwice) {
    FlyWorld world;
    Zel::UI::GameResBigView* icon = Zel::UI::GameResUtil::GetBaseResBigView(world.sources[0], true);
    ASSERT_TRUE(icon);
    icon->GameResData(Zel::Game::GameResData(Zel::Game::EGameResType::RES, 103, 5));
    std::vector<const Zel::UI::GameResBigView*> icons{icon, icon, icon};
    world.effect->Play(world.sources, icons, false);
    world.Run(1.5);
    EXPECT_EQ(world.finished, 0);
    world.effect->Play(world.sources, icons, true);
    world.Run(0.2);
    world.effect->Play(world.sources, icons, true);
    // The second group starts 0.2 s after the first, while that one is still in flight. Both must
    // be kept separately; if the later replaced the earlier, the count at the end would be 1
    // instead of 2.
    EXPECT_EQ(world.effect->PendingGroups(), 2u);
    EffectDestory* flight = world.Flight(world.sources[1]);
    ASSERT_TRUE(flight);
    ASSERT_TRUE(flight->Icon());
    EXPECT_EQ(flight->Icon()->GameResData().subId, 103u);
    world.Run(1.5);
    EXPECT_EQ(world.finished, 2);
}

}  // namespace
