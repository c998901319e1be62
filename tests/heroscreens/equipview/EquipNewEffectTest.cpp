// The fading markers of a row and the rotation that lets them take turns.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "heroscreens/equipview/EquipNewEffect.h"

namespace {

using Zel::EquipNew::EquipNewEffect;
using Zel::EquipNew::EquipNewEffectManager;

// Two markers under one rotation are driven frame by frame, and their alpha is read between the
// runs. Marker ties each one to the shared manager, AddItem puts it into the rotation, and the
// manager's index tells whose turn it is. Time moves only through Run, so a check depends on all
// the runs before it in its test.
struct Row {
    Engine::Runtime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("row");
    // Initialisers run in declaration order: this one needs root, and Marker below needs both root
    // and manager.
    EquipNewEffectManager* manager = root->AddComponent<EquipNewEffectManager>();
    EquipNewEffect* a = Marker("a");
    EquipNewEffect* b = Marker("b");

    Row() { runtime.Step(0.0); }
    ~Row() {
        Engine::SceneObject::Destroy(root);
        runtime.Step(0.0);
    }
    EquipNewEffect* Marker(const char* name) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name, root);
        o->AddComponent<Engine::UILabel>();
        auto* e = o->AddComponent<EquipNewEffect>();
        e->manager = manager;
        e->isOpen = true;
        return e;
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame count; a product such as 0.29 * 100 lies just
        // below 29 and would otherwise lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) runtime.Step(0.01);
    }
};

TEST(EquipNewEffect, OneMarkerWaitsInvisibleUntilASecondJoinsThenTheSecondGoesFirst) {
    Row row;
    row.manager->AddItem(row.a);
    row.Run(0.3);
    EXPECT_EQ(row.a->Alpha(), 0.0f);
    row.manager->AddItem(row.a);  // once only
    EXPECT_EQ(row.manager->Items().size(), 1u);

    row.manager->AddItem(row.b);
    EXPECT_EQ(row.manager->Index(), 1);
    // Time since b began, summed over the runs: 0.25 s is mid fade-in, 0.55 s and 1.45 s lie in
    // the hold, 1.80 s in the fade-out, and by 2.10 s the turn has passed to a.
    row.Run(0.25);  // halfway into b's fade-in: sin(pi/4)
    EXPECT_NEAR(row.b->Alpha(), 0.7071f, 0.03f);
    EXPECT_EQ(row.a->Alpha(), 0.0f);
    row.Run(0.3);  // in, then held
    EXPECT_EQ(row.b->Alpha(), 1.0f);
    row.Run(0.9);  // still held (1 s)
    EXPECT_EQ(row.b->Alpha(), 1.0f);
    row.Run(0.35);  // fading out
    EXPECT_LT(row.b->Alpha(), 1.0f);
    EXPECT_GT(row.b->Alpha(), 0.0f);
    row.Run(0.3);  // out: the turn passes to a
    EXPECT_EQ(row.b->Alpha(), 0.0f);
    EXPECT_EQ(row.manager->Index(), 0);
    EXPECT_GT(row.a->Alpha(), 0.0f);
}

TEST(EquipNewEffect, ResetShowsEveryMarkerStoppedAndHiddenAndAMarkerWithoutRotationStays) {
    Row row;
    row.manager->AddItem(row.a);
    row.manager->AddItem(row.b);
    row.Run(0.6);
    row.manager->Reset();
    EXPECT_TRUE(row.manager->Items().empty());
    for (EquipNewEffect* e : {row.a, row.b}) {
        EXPECT_EQ(e->Alpha(), 1.0f);
        EXPECT_FALSE(e->gameObject()->activeSelf());
    }
    // A marker the layout gave no rotation fades out and stays out.
    row.b->gameObject()->SetActive(true);
    // With no manager to pass the turn to, b is started by hand; 3 s outlasts its whole cycle, and
    // the extra second shows that it does not start again.
    row.b->manager = nullptr;
    row.b->Begin();
    row.Run(3.0);
    EXPECT_EQ(row.b->Alpha(), 0.0f);
    EXPECT_EQ(row.b->Phase(), 0);
    row.Run(1.0);
    EXPECT_EQ(row.b->Alpha(), 0.0f);
}

TEST(EquipNewEffect, SampleFollowsTheQuarterSine) {
    // The values fit sin((1 - x) * pi / 2): 1 gives 0, 0.5 gives sin(pi/4), and 0 gives the full
    // 1.
    EXPECT_FLOAT_EQ(EquipNewEffect::Sample(1.0f), 0.0f);
    EXPECT_NEAR(EquipNewEffect::Sample(0.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(EquipNewEffect::Sample(-2.0f), 1.0f, 1e-6f);  // clamped
    EXPECT_NEAR(EquipNewEffect::Sample(0.5f), 0.70710678f, 1e-5f);
}

}  // namespace
